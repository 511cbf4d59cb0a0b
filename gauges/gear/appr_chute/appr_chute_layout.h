// The approach-chute handle's bitmap ids, size and click box, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace appr_chute {

inline constexpr uint32_t PLATE_ID = 0x1200;
inline constexpr uint32_t GUARD_ID = 0x1100;  // guard closed, guard open and handle pulled
inline constexpr int32_t GUARD_IMAGES = 2;

// Every picture is the whole plate.
inline constexpr extent SIZE = {45, 95};
inline constexpr place GUARD_AT = {0, 0};

// The click box: the guard.
inline constexpr box GUARD_BOX = {4, 3, 37, 86};

}  // namespace appr_chute
