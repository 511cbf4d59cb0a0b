// Acceleration meter: three needles on one pivot, each with its own table
// (the values agree, 624 units per g; the dial points differ a little), and
// the 'PUSH TO SET' knob. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace gmeter_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x100;
inline constexpr extent DIAL_SIZE = {450, 450};   // 8 bpp
inline constexpr place PIVOT = {223, 223};        // the needles' pivot on the dial
inline constexpr extent NEEDLE_SIZE = {248, 39};  // 8 bpp
inline constexpr place NEEDLE_PIVOT = {80, 19};   // the pivot inside each needle bitmap

// Extreme B and A share one picture under two ids; the current needle is
// drawn last, on top.
inline constexpr needle_place extreme_b = {0x1100, PIVOT.x, PIVOT.y, NEEDLE_PIVOT.x, NEEDLE_PIVOT.y};
inline constexpr needle_place extreme_a = {0x1200, PIVOT.x, PIVOT.y, NEEDLE_PIVOT.x, NEEDLE_PIVOT.y};
inline constexpr needle_place current = {0x1300, PIVOT.x, PIVOT.y, NEEDLE_PIVOT.x, NEEDLE_PIVOT.y};

inline constexpr double UNITS_PER_G = 624.0;

// -2, -1, 0, 1, 2, 3 and 5 g (no point for 4 g).
inline constexpr dial_point extreme_b_points[] = {
    {331, 361, -1248.0}, {197, 377, -624.0}, {83, 338, 0.0},    {64, 221, 624.0},
    {117, 106, 1248.0},  {234, 65, 1872.0},  {387, 243, 3120.0},
};
inline constexpr dial_point extreme_a_points[] = {
    {335, 365, -1248.0}, {195, 391, -624.0}, {84, 338, 0.0},    {42, 221, 624.0},
    {115, 104, 1248.0},  {234, 63, 1872.0},  {384, 241, 3120.0},
};
inline constexpr dial_point current_points[] = {
    {323, 353, -1248.0}, {192, 398, -624.0}, {84, 338, 0.0},    {43, 220, 624.0},
    {107, 96, 1248.0},   {233, 64, 1872.0},  {399, 244, 3120.0},
};

// The knob's click box.
inline constexpr box KNOB_BOX = {33, 348, 65, 66};

}  // namespace gmeter_dial
