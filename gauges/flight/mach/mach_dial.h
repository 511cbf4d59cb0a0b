// Mach meter: what the gauge source and the paint source share. The variable
// is the Mach number in the host's scaled units; the table ties them to the
// dial's figures. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace mach_dial {

inline constexpr uint32_t DIAL_BITMAP = 0x1400;
inline constexpr extent DIAL_SIZE = {300, 300};  // 8 bpp
inline constexpr uint32_t NEEDLE_BITMAP = 0x1300;
inline constexpr extent NEEDLE_SIZE = {155, 10};  // 8 bpp
inline constexpr needle_place needle = {NEEDLE_BITMAP, 152, 152, 26, 6};

// The needle passes values up to NEEDLE_MAX, beyond the table's last point.
inline constexpr double NEEDLE_MIN = 5760.0;
inline constexpr double NEEDLE_MAX = 20614.0;

inline constexpr dial_point needle_points[] = {
    {186, 22, 5760.0}, {201, 30, 6063.0}, {152, 286, 13137.0}, {30, 102, 18108.0}, {102, 30, 20210.0},
};

}  // namespace mach_dial
