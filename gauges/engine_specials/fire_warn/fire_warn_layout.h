// The FIRE WARNING AND FUEL SHUTOFF strip's geometry, shared by the gauge
// and its paint source.
#pragma once

#include <stdint.h>

namespace fire_warn {

inline constexpr int32_t STRIP_W = 600, STRIP_H = 90;
inline constexpr uint32_t STRIP_BITMAP = 0x100;
inline constexpr uint32_t OVERLAY_BITMAP = 0x1200;  // image 0 dark, image 1 the lit handles

// The TEST ALL push-button and its click box.
inline constexpr double BUTTON_X = 145, BUTTON_Y = 20, BUTTON_R = 10;
inline constexpr int32_t TEST_BOX_X = 133, TEST_BOX_Y = 8, TEST_BOX_W = 23, TEST_BOX_H = 24;

// Centres of the six handles, left to right; the overlay's discs sit on them.
struct point {
  double x, y;
};
inline constexpr point handle_centres[6] = {
    {20, 67}, {102, 55}, {181, 55}, {418, 54}, {498, 54}, {579, 71},
};
inline constexpr double HANDLE_LIT_R = 15;  // the lit discs, about 30 pixels across

// The handles' click boxes and the simulator engine each shuts off:
// handles 2 and 3 share a box, and so do handles 4 and 5. The last box
// reaches one row below the strip, stored as the panel has it.
struct handle_box {
  int32_t x, y, w, h;
  int32_t engine;
};
inline constexpr handle_box handle_boxes[4] = {
    {1, 41, 43, 48, 1},
    {79, 34, 126, 45, 2},
    {392, 31, 131, 49, 3},
    {555, 45, 45, 46, 4},
};

}  // namespace fire_warn
