// The trim readout's box and text box, shared by the gauge source and the
// paint source. Plain data, nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace trim_readout {

inline constexpr uint32_t BOX_BITMAP = 0x1100;
inline constexpr extent BOX_SIZE = {160, 50};  // 24 bpp, all (64,64,64)

// The text box overhangs the background, 2 pixels right and 4 down, as stored.
inline constexpr box TEXT_BOX = {17, 36, 145, 18};

}  // namespace trim_readout
