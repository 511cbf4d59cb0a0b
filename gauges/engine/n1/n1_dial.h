// Engine-speed dial in percent with its vernier sub-dial: what the gauge
// source and the paint source both need to agree on. Plain data, nothing
// 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace n1_dial {

// One picture under two ids: engine 1's module carries it as 0x1700, the
// other engines' modules as 0x1800.
inline constexpr uint32_t DIAL_BITMAP_ENGINE1 = 0x1700;
inline constexpr uint32_t DIAL_BITMAP = 0x1800;
inline constexpr extent DIAL_SIZE = {299, 299};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;
inline constexpr extent NEEDLE_SIZE = {138, 21};  // 24 bpp
inline constexpr uint32_t VERNIER_BITMAP = 0x1300;
inline constexpr extent VERNIER_SIZE = {40, 7};  // 24 bpp

// Main needle: its pivot on the gauge, then inside its bitmap.
inline constexpr needle_place needle = {NEEDLE_BITMAP, 149, 150, 32, 14};

// Vernier needle: its pivot at the sub-dial's centre, then inside its bitmap.
inline constexpr needle_place vernier = {VERNIER_BITMAP, 113, 86, 5, 5};

// Main scale: the white mark at the top (0), '10' to '90', the red mark
// at 100.
inline constexpr dial_point needle_points[] = {
    {146, 38, 0.0},   {205, 52, 10.0},  {246, 94, 20.0},  {260, 148, 30.0},
    {248, 206, 40.0}, {206, 248, 50.0}, {148, 265, 60.0}, {88, 253, 70.0},
    {44, 210, 80.0},  {27, 150, 90.0},  {46, 97, 100.0},
};

// The main needle's limits, percent: the white mark and the red mark.
inline constexpr double NEEDLE_MIN = 0.0;
inline constexpr double NEEDLE_MAX = 100.0;
static_assert(NEEDLE_MIN == first_value(needle_points), "the floor is the first mark");
static_assert(NEEDLE_MAX == last_value(needle_points), "the ceiling is the last mark");

// Sub-dial figures '0' to '9'.
inline constexpr dial_point vernier_points[] = {
    {111, 45, 0.0}, {134, 55, 1.0}, {148, 73, 2.0}, {149, 95, 3.0}, {135, 115, 4.0},
    {111, 123, 5.0}, {86, 115, 6.0}, {73, 95, 7.0}, {74, 72, 8.0}, {88, 53, 9.0},
};

}  // namespace n1_dial
