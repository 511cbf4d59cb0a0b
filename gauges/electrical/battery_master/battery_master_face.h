// The battery master picture, shared by the gauge source and its paint
// source.
#pragma once

#include <stdint.h>

namespace battery_master_face {

inline constexpr int32_t SIZE = 93;
inline constexpr uint32_t FACE_BITMAP = 0x100;  // knob off, lamp grey
inline constexpr uint32_t KNOB_BITMAP = 0x1100;  // image 0: all black; image 1: knob on, lamp green
inline constexpr int32_t KNOB_IMAGES = 2;

// The click box: the knob.
inline constexpr int32_t KNOB_X = 7, KNOB_Y = 6, KNOB_W = 81, KNOB_H = 82;

}  // namespace battery_master_face
