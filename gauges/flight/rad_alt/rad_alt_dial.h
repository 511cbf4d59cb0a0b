// Radar altimeter: the dial is painted in feet, the variables are metres.
// Pointer and index turn on one pivot, each on its own table with the same
// values. What the gauge source and the paint source share; plain data,
// nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace rad_alt_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x100;
inline constexpr int32_t SIZE = 450;  // square, 8 bpp
inline constexpr int32_t PIVOT_X = 228, PIVOT_Y = 223;

// Power flag: image 0 'OFF', image 1 'ON'.
inline constexpr uint32_t FLAG_BITMAP = 0x1400;
inline constexpr int32_t FLAG_X = 193, FLAG_Y = 105, FLAG_W = 64, FLAG_H = 32;

inline constexpr int32_t POINTER_W = 193, POINTER_H = 45;
inline constexpr int32_t INDEX_W = 196, INDEX_H = 25;
inline constexpr needle_place pointer = {0x1100, PIVOT_X, PIVOT_Y, 25, 24};
inline constexpr needle_place index = {0x1200, PIVOT_X, PIVOT_Y, 3, 14};

// Both needles are held within the tables' range.
inline constexpr double NEEDLE_MIN = 0.0;
inline constexpr double NEEDLE_MAX = 1524.35;

// 0, 50, 100, 200, 500, 1000, 3000 and 5000 feet.
inline constexpr double FEET_AT_POINT[] = {0, 50, 100, 200, 500, 1000, 3000, 5000};
inline constexpr dial_point pointer_points[] = {
    {224, 402, 0.0},    {93, 350, 15.243},   {39, 220, 30.487},   {224, 55, 60.976},
    {309, 56, 152.435}, {399, 164, 304.87},  {407, 259, 914.61},  {362, 345, 1524.35},
};
inline constexpr dial_point index_points[] = {
    {225, 392, 0.0},    {94, 351, 15.243},   {41, 220, 30.487},   {225, 58, 60.976},
    {299, 75, 152.435}, {401, 163, 304.87},  {407, 259, 914.61},  {363, 345, 1524.35},
};

// The knob's two zones, x, y, w, h; columns 73 to 84 between them take no click.
inline constexpr int32_t KNOB_LEFT_X = 8, KNOB_LEFT_Y = 339, KNOB_LEFT_W = 65, KNOB_LEFT_H = 84;
inline constexpr int32_t KNOB_RIGHT_X = 85, KNOB_RIGHT_Y = 339, KNOB_RIGHT_W = 61, KNOB_RIGHT_H = 84;

}  // namespace rad_alt_dial
