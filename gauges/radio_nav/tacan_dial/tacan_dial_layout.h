// TACAN distance dial: the numbers the gauge source and the paint source
// share. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace tacan_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr int32_t SIZE = 327;  // square, 24 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;
inline constexpr int32_t NEEDLE_W = 132, NEEDLE_H = 7;  // 24 bpp

// The needle's pivot on the gauge and inside its bitmap.
inline constexpr int32_t PIVOT_X = 168, PIVOT_Y = 182;
inline constexpr int32_t NEEDLE_PIVOT_X = 20, NEEDLE_PIVOT_Y = 5;
inline constexpr needle_place needle = {NEEDLE_BITMAP, PIVOT_X, PIVOT_Y, NEEDLE_PIVOT_X, NEEDLE_PIVOT_Y};

// The numbered marks, nautical miles; not linear: 0 to 30 take the left
// half of the arc, and there is no mark for 50, 70 or 90.
inline constexpr dial_point needle_points[] = {
    {47, 218, 0.0},   {46, 137, 10.0},  {98, 74, 20.0},   {179, 62, 30.0},
    {210, 74, 40.0},  {256, 121, 60.0}, {268, 186, 80.0}, {243, 246, 100.0},
};

}  // namespace tacan_dial
