// TACAN distance dial: the numbers the gauge source and the paint source
// share. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace tacan_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr extent SIZE = {327, 327};  // 24 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;
inline constexpr extent NEEDLE_SIZE = {132, 7};  // 24 bpp

// The needle, with its pivot on the gauge (168, 182) and inside its bitmap.
inline constexpr needle_place needle = {NEEDLE_BITMAP, 168, 182, 20, 5};

// The numbered marks, nautical miles; not linear: 0 to 30 take the left
// half of the arc, and there is no mark for 50, 70 or 90.
inline constexpr dial_point needle_points[] = {
    {47, 218, 0.0},   {46, 137, 10.0},  {98, 74, 20.0},   {179, 62, 30.0},
    {210, 74, 40.0},  {256, 121, 60.0}, {268, 186, 80.0}, {243, 246, 100.0},
};

}  // namespace tacan_dial
