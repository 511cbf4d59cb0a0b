// Radio control heads: the face and the click boxes, shared by the gauge
// source and the paint source (which paints the knobs and the ID button
// under them). Plain data, nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace radio_head {

inline constexpr uint32_t FACE_BITMAP = 0x1200;
inline constexpr extent FACE_SIZE = {256, 256};

// COM, ILS and TACAN: one concentric knob, an outer ring and an inner knob,
// each with a left (down) and a right (up) half; list order.
struct knob_boxes {
  box outer_left, outer_right, inner_left, inner_right;
};
inline constexpr knob_boxes com_knob = {{34, 115, 39, 125}, {181, 115, 45, 124}, {91, 157, 39, 68}, {148, 160, 28, 63}};
inline constexpr knob_boxes ils_knob = {{31, 119, 41, 120}, {181, 121, 47, 117}, {74, 160, 35, 69}, {126, 160, 35, 68}};
inline constexpr knob_boxes tacan_knob = {{30, 118, 42, 120}, {182, 120, 55, 119}, {80, 157, 29, 67}, {117, 154, 35, 67}};

inline constexpr box ils_ident = {208, 56, 38, 51};
inline constexpr box tacan_ident = {212, 68, 28, 28};

// ADF: three knobs (hundreds, tens, units from left to right), each with
// a left (down) and a right (up) half.
inline constexpr box adf_left[3] = {{10, 138, 33, 69}, {89, 137, 34, 74}, {167, 132, 34, 84}};
inline constexpr box adf_right[3] = {{47, 133, 37, 84}, {128, 132, 34, 86}, {205, 132, 32, 80}};
inline constexpr box adf_ident = {211, 68, 30, 29};

}  // namespace radio_head
