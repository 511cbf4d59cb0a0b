// Exhaust-gas-temperature dial: what the gauge source and the paint source
// both need to agree on. The dial reads hundreds of degrees Celsius; the
// variable is in degrees Rankine, so the marks '1' to '10' stand 180 apart
// and '0' stands 212 below '1'. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace egt_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr extent DIAL_SIZE = {299, 299};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;
inline constexpr extent NEEDLE_SIZE = {138, 21};  // 24 bpp

// The needle: its pivot on the gauge, then inside its bitmap.
inline constexpr needle_place needle = {NEEDLE_BITMAP, 150, 150, 15, 15};

// Dial marks, in table order: '0' to '6', the red limit mark in place of
// '7', then '8' to '10'.
inline constexpr dial_point needle_points[] = {
    {249, 104, 460.0},  {257, 194, 672.0},  {192, 257, 852.0},  {148, 265, 1032.0},
    {104, 257, 1212.0}, {66, 231, 1392.0},  {40, 194, 1572.0},  {29, 150, 1752.0},
    {39, 104, 1932.0},  {66, 66, 2112.0},   {103, 39, 2292.0},
};
inline constexpr int RED_LIMIT_ROW = 7;  // the mark that stands for '7'

// The needle's limits, degrees Rankine: the floor lies below the '0' mark,
// the ceiling is the '10' mark.
inline constexpr double NEEDLE_MIN = 420.0;
inline constexpr double NEEDLE_MAX = 2292.0;
static_assert(NEEDLE_MIN < first_value(needle_points), "the floor lies below the first mark");
static_assert(NEEDLE_MAX == last_value(needle_points), "the ceiling is the last mark");

}  // namespace egt_dial
