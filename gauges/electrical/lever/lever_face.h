// The lever switch picture, shared by the gauge source and its paint source.
// Each switch's click box is in its row. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace lever_face {

inline constexpr extent SIZE = {33, 93};  // every picture
inline constexpr uint32_t PLATE_BITMAP = 0x100;  // lever down
inline constexpr uint32_t LEVER_BITMAP = 0x1100;  // image 0: all black; image 1: lever up
inline constexpr int32_t LEVER_IMAGES = 2;
inline constexpr place LEVER_AT = {0, 0};

}  // namespace lever_face
