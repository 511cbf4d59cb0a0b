// Oil-pressure dial: what the gauge source and the paint source both need
// to agree on. The dial reads psi; the table holds the variable's values at
// the marks in the host's units ('50' psi is 27940). Plain data, nothing
// 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace oilpress_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1300;
inline constexpr extent DIAL_SIZE = {299, 299};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1400;
inline constexpr extent NEEDLE_SIZE = {138, 21};  // 24 bpp

// The needle: its pivot on the gauge, then inside its bitmap.
inline constexpr needle_place needle = {NEEDLE_BITMAP, 150, 150, 22, 15};

// Marks every 5 psi from 0 to 25 ('0', '10' and '20' carry figures, 5, 15
// and 25 long ticks), then the figures '30', '40' and '50'.
inline constexpr dial_point needle_points[] = {
    {245, 201, 0.0},     {203, 242, 2794.0},  {148, 257, 5588.0},
    {90, 243, 8382.0},   {45, 199, 11176.0},  {36, 147, 13970.0},
    {49, 91, 16765.0},   {145, 33, 22353.0},  {245, 89, 27940.0},
};
// The psi each row stands for.
inline constexpr int row_psi[] = {0, 5, 10, 15, 20, 25, 30, 40, 50};

// The needle's limits, host units: the floor is the '0' mark, the ceiling
// lies far above the '50' mark; where the needle stands beyond that mark is
// the host's placement.
inline constexpr double NEEDLE_MIN = 0.0;
inline constexpr double NEEDLE_MAX = 135710.0;
static_assert(NEEDLE_MIN == first_value(needle_points), "the floor is the first mark");
static_assert(NEEDLE_MAX > last_value(needle_points), "the ceiling lies above the last mark");

}  // namespace oilpress_dial
