// Flap position indicator: 0 is up, 16384 fully down; the table's points lie
// at 0, 15, 25, 50, 75 and 100 percent. What the gauge source and the paint
// source share; plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace flap_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1200;
inline constexpr extent DIAL_SIZE = {238, 238};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1300;
inline constexpr extent NEEDLE_SIZE = {130, 10};  // 8 bpp
inline constexpr needle_place needle = {NEEDLE_BITMAP, 120, 121, 36, 6};

inline constexpr double FULLY_UP = 0.0;
inline constexpr double FULLY_DOWN = 16384.0;

inline constexpr dial_point needle_points[] = {
    {120, 23, 0.0}, {167, 28, 2458.0}, {194, 48, 4096.0}, {222, 120, 8192.0}, {194, 194, 12288.0}, {120, 224, 16384.0},
};

// Click zones; rows 83 to 147 between them take no click.
inline constexpr box UP_BOX = {4, 1, 233, 82};
inline constexpr box DOWN_BOX = {1, 148, 235, 89};

}  // namespace flap_dial
