// The gear handle's bitmap ids and geometry, shared by the gauge source and
// the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace gear_handle {

inline constexpr uint32_t PLATE_ID = 0x1300;
inline constexpr uint32_t HANDLE_ID = 0x1100;  // up, down
inline constexpr int32_t HANDLE_IMAGES = 2;

inline constexpr extent PLATE_SIZE = {156, 440};
// The handle pictures start on the plate's rail and reach 44 pixels past
// its right edge.
inline constexpr place HANDLE_AT = {90, 0};
inline constexpr extent HANDLE_SIZE = {110, 440};

// The click box: the lettering and arrows on the plate.
inline constexpr box LETTERING_BOX = {4, 68, 122, 288};

}  // namespace gear_handle
