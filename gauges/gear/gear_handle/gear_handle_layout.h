// The gear handle's bitmap ids and geometry, shared by the gauge source and
// the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

namespace gear_handle {

inline constexpr uint32_t PLATE_ID = 0x1300;
inline constexpr uint32_t HANDLE_ID = 0x1100;  // up, down

inline constexpr int32_t PLATE_W = 156, PLATE_H = 440;
// The handle pictures start on the plate's rail and reach 44 pixels past
// its right edge.
inline constexpr int32_t HANDLE_X = 90, HANDLE_Y = 0;
inline constexpr int32_t HANDLE_W = 110, HANDLE_H = 440;

// The click box: the lettering and arrows on the plate.
inline constexpr int32_t BOX_X = 4, BOX_Y = 68, BOX_W = 122, BOX_H = 288;

}  // namespace gear_handle
