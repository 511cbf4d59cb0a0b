// Flap position indicator: 0 is up, 16384 fully down; the table's points lie
// at 0, 15, 25, 50, 75 and 100 percent. What the gauge source and the paint
// source share; plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace flap_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr int32_t SIZE = 238;  // square, 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1300;
inline constexpr int32_t NEEDLE_W = 130, NEEDLE_H = 10;  // 8 bpp
inline constexpr needle_place needle = {NEEDLE_BITMAP, 120, 121, 36, 6};

inline constexpr double FULLY_UP = 0.0;
inline constexpr double FULLY_DOWN = 16384.0;

inline constexpr dial_point needle_points[] = {
    {120, 23, 0.0}, {167, 28, 2458.0}, {194, 48, 4096.0}, {222, 120, 8192.0}, {194, 194, 12288.0}, {120, 224, 16384.0},
};

// Click zones, x, y, w, h; rows 83 to 147 between them take no click.
inline constexpr int32_t UP_X = 4, UP_Y = 1, UP_W = 233, UP_H = 82;
inline constexpr int32_t DOWN_X = 1, DOWN_Y = 148, DOWN_W = 235, DOWN_H = 89;

}  // namespace flap_dial
