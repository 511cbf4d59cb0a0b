// Longitudinal trim indicator: what the gauge source and the paint source
// share. One figure step of the dial is 0.02 of the variable. Plain data,
// nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace trim_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr extent DIAL_SIZE = {299, 299};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1100;
inline constexpr extent NEEDLE_SIZE = {125, 31};  // 8 bpp
inline constexpr needle_place needle = {NEEDLE_BITMAP, 147, 148, 25, 19};

// Figures -5, 0, half-way to 5, 5, 10, and a last point near the top.
inline constexpr dial_point needle_points[] = {
    {138, 255, -0.15}, {58, 208, -0.05}, {44, 163, 0.0}, {54, 121, 0.05}, {108, 61, 0.15}, {140, 52, 0.19},
};

// Click zones; the band between them takes no click.
inline constexpr box NOSE_UP_BOX = {5, 1, 290, 107};
inline constexpr box NOSE_DOWN_BOX = {3, 175, 292, 101};

}  // namespace trim_dial
