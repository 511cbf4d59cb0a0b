// The low fuel pressure lamps' bitmap ids and size, shared by the gauge
// source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace fuelpress_low {

inline constexpr uint32_t DARK_LAMPS_BITMAP = 0x1300;
inline constexpr uint32_t LAMPS_BITMAP = 0x1200;  // lit, then all black
inline constexpr int32_t LAMPS_IMAGES = 2;

// Every picture is both lamps, one above the other.
inline constexpr extent SIZE = {40, 86};
inline constexpr place LAMPS_AT = {0, 0};

}  // namespace fuelpress_low
