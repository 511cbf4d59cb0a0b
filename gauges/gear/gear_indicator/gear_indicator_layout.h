// The gear position indicator's bitmap ids and lamp places, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace gear_indicator {

struct lamp_place {
  uint32_t bitmap_id;  // images: up (red), in transit (nothing), down (green)
  place at;            // top-left of every image
  const char* legend;
};
inline constexpr int32_t LAMP_IMAGES = 3;

inline constexpr uint32_t PLATE_ID = 0x100;
inline constexpr extent PLATE_SIZE = {100, 207};

inline constexpr lamp_place FWD = {0x1100, {42, 26}, "FWD"};
inline constexpr lamp_place LFT = {0x1200, {13, 95}, "LFT"};
inline constexpr lamp_place RT = {0x1300, {72, 95}, "RT"};
inline constexpr lamp_place AFT = {0x1500, {43, 167}, "AFT"};

// The red picture is 14 pixels square, the two others 16; all three are
// drawn from the lamp's top-left, so the socket's lens and both discs are
// centred LENS_CENTRE pixels from it, inside the smaller picture.
inline constexpr extent UP_SIZE = {14, 14};
inline constexpr extent LAMP_SIZE = {16, 16};
inline constexpr double LENS_CENTRE = 7.0;

}  // namespace gear_indicator
