// The lever switch picture, shared by the gauge source and its paint source.
#pragma once

#include <stdint.h>

namespace lever_face {

inline constexpr int32_t WIDTH = 33, HEIGHT = 93;
inline constexpr uint32_t PLATE_BITMAP = 0x100;  // lever down
inline constexpr uint32_t LEVER_BITMAP = 0x1100;  // image 0: all black; image 1: lever up
inline constexpr int32_t LEVER_IMAGES = 2;

}  // namespace lever_face
