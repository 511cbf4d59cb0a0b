// The total-weight readout's field and text box, shared by the gauge source
// and the paint source. Plain data, nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace tot_weight {

inline constexpr uint32_t FIELD_BITMAP = 0x1400;
inline constexpr extent FIELD_SIZE = {105, 38};  // 8 bpp

// The text box reaches 2 pixels past the field's right edge, as stored.
inline constexpr box TEXT_BOX = {9, 5, 98, 32};

}  // namespace tot_weight
