// The generator lamp picture, shared by the gauge source and its paint
// source.
#pragma once

#include <stdint.h>

namespace gen_light_face {

inline constexpr int32_t SIZE = 40;
inline constexpr uint32_t LENS_BITMAP = 0x100;  // unlit lens
inline constexpr uint32_t LAMP_BITMAP = 0x1100;  // 0 dark (all black), 1 red, 2 green
inline constexpr int32_t LAMP_IMAGES = 3;

}  // namespace gen_light_face
