// The fuel shut-off handle's bitmap ids and size, shared by the gauge source
// and the paint source. Each engine's click box is in its row. Depends on
// nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace shutoff {

inline constexpr uint32_t BACKDROP_BITMAP = 0x100;  // all black: the panel behind shows
inline constexpr uint32_t HANDLE_BITMAP = 0x1100;   // across, then upright
inline constexpr int32_t HANDLE_IMAGES = 2;

// Both pictures are the whole gauge.
inline constexpr extent SIZE = {100, 100};
inline constexpr place HANDLE_AT = {0, 0};

}  // namespace shutoff
