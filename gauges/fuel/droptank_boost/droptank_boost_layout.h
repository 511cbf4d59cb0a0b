// The drop-tank boost switch's bitmap ids, size and click box, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace droptank_boost {

inline constexpr uint32_t LEVER_DOWN_BITMAP = 0x100;  // lever down, lamps red
inline constexpr uint32_t LEVER_BITMAP = 0x1100;      // all black, then lever up with green lamps
inline constexpr int32_t LEVER_IMAGES = 2;

// Every picture is the whole switch.
inline constexpr extent SIZE = {106, 135};
inline constexpr place LEVER_AT = {0, 0};

// The click box: the lever and its slot.
inline constexpr box LEVER_BOX = {27, 0, 59, 89};

}  // namespace droptank_boost
