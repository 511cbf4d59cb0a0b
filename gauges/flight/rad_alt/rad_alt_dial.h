// Radar altimeter: the dial is painted in feet, the variables are metres.
// Pointer and index turn on one pivot, each on its own table with the same
// values. What the gauge source and the paint source share; plain data,
// nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace rad_alt_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x100;
inline constexpr extent DIAL_SIZE = {450, 450};  // 8 bpp
inline constexpr place PIVOT = {228, 223};       // pointer's and index's pivot on the dial

// Power flag: image 0 'OFF', image 1 'ON'.
inline constexpr uint32_t FLAG_BITMAP = 0x1400;
inline constexpr int32_t FLAG_IMAGES = 2;
inline constexpr place FLAG_AT = {193, 105};
inline constexpr extent FLAG_SIZE = {64, 32};

inline constexpr extent POINTER_SIZE = {193, 45};
inline constexpr extent INDEX_SIZE = {196, 25};
inline constexpr needle_place pointer = {0x1100, PIVOT.x, PIVOT.y, 25, 24};
inline constexpr needle_place index = {0x1200, PIVOT.x, PIVOT.y, 3, 14};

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

// The knob's two zones; columns 73 to 84 between them take no click.
inline constexpr box KNOB_LEFT_BOX = {8, 339, 65, 84};
inline constexpr box KNOB_RIGHT_BOX = {85, 339, 61, 84};

}  // namespace rad_alt_dial
