// The battery master picture, shared by the gauge source and its paint
// source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace battery_master_face {

inline constexpr extent SIZE = {93, 93};  // every picture
inline constexpr uint32_t FACE_BITMAP = 0x100;  // knob off, lamp grey
inline constexpr uint32_t KNOB_BITMAP = 0x1100;  // image 0: all black; image 1: knob on, lamp green
inline constexpr int32_t KNOB_IMAGES = 2;
inline constexpr place KNOB_AT = {0, 0};

// The click box: the knob.
inline constexpr box KNOB_BOX = {7, 6, 81, 82};

}  // namespace battery_master_face
