// The generator lamp picture, shared by the gauge source and its paint
// source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace gen_light_face {

inline constexpr extent SIZE = {40, 40};  // every picture
inline constexpr uint32_t LENS_BITMAP = 0x100;  // unlit lens
inline constexpr uint32_t LAMP_BITMAP = 0x1100;  // 0 dark (all black), 1 red, 2 green
inline constexpr int32_t LAMP_IMAGES = 3;
inline constexpr place LAMP_AT = {0, 0};

}  // namespace gen_light_face
