// The parking brake handle's bitmap ids, size and click box, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace parking_brake {

inline constexpr uint32_t BACKDROP_ID = 0x100;  // draws nothing
inline constexpr uint32_t HANDLE_ID = 0x1100;   // pushed in, pulled
inline constexpr int32_t HANDLE_IMAGES = 2;

// Every picture is the whole gauge.
inline constexpr extent SIZE = {71, 147};
inline constexpr place HANDLE_AT = {0, 0};

// The click box, one column in from either side and one row short of the
// bottom.
inline constexpr box HANDLE_BOX = {1, 0, 69, 146};

}  // namespace parking_brake
