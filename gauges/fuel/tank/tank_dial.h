// Tank quantity dial: what the gauge source and the paint source share. The
// needle's table runs from the tank's full mark (minus the full quantity in
// the host's units) to '0'. Plain data, nothing 32-bit.
#pragma once

#include "dial_point.h"
#include "geometry.h"

namespace tank_dial {

inline constexpr extent SIZE = {299, 299};       // dial bitmap, 8 bpp
inline constexpr extent NEEDLE_SIZE = {140, 9};  // 8 bpp, the same in every tank gauge

// The needle turns about the dial's centre; its pivot pixel lies in the tail.
inline constexpr place CENTRE = {150, 150};
inline constexpr place NEEDLE_PIVOT = {32, 7};
inline constexpr int32_t TAIL_COLUMNS = 56;  // grey, then the white pointer

// The needle of a tank whose needle bitmap is `bitmap_id`.
constexpr needle_place needle(uint32_t bitmap_id) {
  return {bitmap_id, CENTRE.x, CENTRE.y, NEEDLE_PIVOT.x, NEEDLE_PIVOT.y};
}

// The '0' mark at the lower left of the scale.
inline constexpr dial_point zero = {76, 233, 0.0};

// The short yellow mark at each tank's full point, and the needle value
// that stands on it.
inline constexpr dial_point drop_full = {98, 52, -18700000.0};     // between '10' and '12'
inline constexpr dial_point main_full = {234, 212, -3000000.0};    // between '26' and '28'
inline constexpr dial_point centre_full = {249, 119, -5800000.0};  // between '20' and '22'

// The scale: '0' to '28' clockwise over the top, symmetric about the
// vertical, '0' on the zero mark's direction.
inline constexpr int SCALE_MAX = 28;

}  // namespace tank_dial
