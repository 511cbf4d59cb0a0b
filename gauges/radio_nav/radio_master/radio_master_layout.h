// The radio master knob's bitmap ids, size and click box, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace radio_master {

inline constexpr extent SIZE = {93, 93};        // every picture
inline constexpr uint32_t FACE_BITMAP = 0x100;  // knob off, lamp grey
// Image 0 all black (the background's off position shows), image 1 the
// knob turned on with the lamp green.
inline constexpr uint32_t KNOB_BITMAP = 0x1100;
inline constexpr int32_t KNOB_IMAGES = 2;
inline constexpr place KNOB_AT = {0, 0};

// The click box: the knob.
inline constexpr box KNOB_BOX = {5, 6, 86, 83};

}  // namespace radio_master
