// Fuel-flow dial: what the gauge source and the paint source both need to
// agree on. The variable is pounds per hour; the dial's figures are
// thousands. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace ff_dial {

inline constexpr int32_t SIZE = 299;  // dial bitmap, square, 8 bpp
inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;  // the long-tapered needle
inline constexpr int32_t NEEDLE_W = 138, NEEDLE_H = 21;  // 24 bpp

// The needle's pivot on the gauge and inside its bitmap.
inline constexpr int32_t NEEDLE_X = 149, NEEDLE_Y = 150;
inline constexpr int32_t NEEDLE_PIVOT_X = 14, NEEDLE_PIVOT_Y = 11;
inline constexpr needle_place needle = {NEEDLE_BITMAP, NEEDLE_X, NEEDLE_Y, NEEDLE_PIVOT_X, NEEDLE_PIVOT_Y};

// Large figures '0' to '3', then small '4' to '12' in steps of 2.
inline constexpr dial_point needle_points[] = {
    {149, 34, 0.0},   {261, 133, 1000.0}, {184, 261, 2000.0}, {42, 198, 3000.0},
    {35, 179, 4000.0}, {30, 144, 6000.0}, {37, 107, 8000.0},  {54, 75, 10000.0},
    {82, 51, 12000.0},
};
inline constexpr int LARGE_FIGURES = 4;  // rows '0' to '3'

// The needle's limits, pounds per hour: the floor is the '0' mark, the
// ceiling lies above the '12' mark.
inline constexpr double NEEDLE_MIN = 0.0;
inline constexpr double NEEDLE_MAX = 13000.0;
static_assert(NEEDLE_MIN == first_value(needle_points), "the floor is the first mark");
static_assert(NEEDLE_MAX > last_value(needle_points), "the ceiling lies above the last mark");

}  // namespace ff_dial
