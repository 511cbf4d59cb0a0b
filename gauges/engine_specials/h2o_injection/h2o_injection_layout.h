// The WATER INJECTION panel's geometry, shared by the gauge and its paint
// source: the plate, the six lamp lenses and the unmarked click gap.
#pragma once

#include <stdint.h>

namespace h2o_injection {

inline constexpr int32_t PANEL_W = 294, PANEL_H = 92;
inline constexpr uint32_t PANEL_BITMAP = 0x1700;

inline constexpr int32_t LAMP_SIZE = 12;  // each lamp picture is 12 x 12
inline constexpr int32_t LAMP_Y = 62;

struct lamp_place {
  uint32_t bitmap;  // image 0 (dark); image 1 (lit) is the next id
  int32_t x;
  int32_t engine;   // the simulator engine it shows, 1 to 4
};

// Lamps 1 to 6, left to right: the panel draws six engines, the simulator
// has four.
inline constexpr lamp_place lamps[6] = {
    {0x1100, 18, 1},  {0x1200, 59, 2},  {0x1300, 101, 2},
    {0x1400, 180, 3}, {0x1500, 222, 3}, {0x1600, 264, 4},
};

// The gap between the two groups of lamps, below the title.
inline constexpr int32_t GAP_X = 121, GAP_Y = 27, GAP_W = 43, GAP_H = 62;

}  // namespace h2o_injection
