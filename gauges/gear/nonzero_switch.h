// The picture rule of the gear handle and the approach chute: image 0 while
// the record reads 0 (-0 included), image 1 while it is above 0; a negative
// value or a NaN shows the icon's own value.
#pragma once

#include "templates.h"

namespace gear {

template <MODULE_VAR* RECORD>
inline constexpr frame::rule nonzero_switch_rules[] = {
    frame::show(0, frame::equals(RECORD, 0.0)),
    frame::show(1, frame::above(RECORD, 0.0)),
};

template <MODULE_VAR* RECORD>
inline constexpr ELEMENT_CALLBACK nonzero_switch = frame::icon_rule_list<nonzero_switch_rules<RECORD>>;

}  // namespace gear
