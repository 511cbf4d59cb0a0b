// Fuel-flow dial: what the gauge source and the paint source both need to
// agree on. The variable is pounds per hour; the dial's figures are
// thousands. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace ff_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr extent DIAL_SIZE = {299, 299};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;  // the long-tapered needle
inline constexpr extent NEEDLE_SIZE = {138, 21};  // 24 bpp

// The needle: its pivot on the gauge, then inside its bitmap.
inline constexpr needle_place needle = {NEEDLE_BITMAP, 149, 150, 14, 11};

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
