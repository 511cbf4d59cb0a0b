// The FIRE WARNING AND FUEL SHUTOFF strip's geometry, shared by the gauge
// and its paint source.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace fire_warn {

inline constexpr uint32_t STRIP_BITMAP = 0x100;
inline constexpr extent STRIP_SIZE = {600, 90};

// The overlay covers the whole strip: image 0 dark, image 1 the lit handles.
inline constexpr uint32_t OVERLAY_BITMAP = 0x1200;
inline constexpr int32_t OVERLAY_IMAGES = 2;
inline constexpr place OVERLAY_AT = {0, 0};
inline constexpr extent OVERLAY_SIZE = STRIP_SIZE;

// The TEST ALL push-button's centre and radius, and its click box.
inline constexpr place BUTTON_CENTRE = {145, 20};
inline constexpr double BUTTON_R = 10;
inline constexpr box TEST_BOX = {133, 8, 23, 24};

// Centres of the six handles, left to right; the overlay's discs sit on them.
inline constexpr place handle_centres[6] = {
    {20, 67}, {102, 55}, {181, 55}, {418, 54}, {498, 54}, {579, 71},
};
inline constexpr double HANDLE_LIT_R = 15;  // the lit discs, about 30 pixels across

// The handles' click boxes and the simulator engine each shuts off:
// handles 2 and 3 share a box, and so do handles 4 and 5. The last box
// reaches one row below the strip, stored as the panel has it.
struct handle_box {
  ::box box;
  int32_t engine;
};
inline constexpr handle_box handle_boxes[4] = {
    {{1, 41, 43, 48}, 1},
    {{79, 34, 126, 45}, 2},
    {{392, 31, 131, 49}, 3},
    {{555, 45, 45, 46}, 4},
};

}  // namespace fire_warn
