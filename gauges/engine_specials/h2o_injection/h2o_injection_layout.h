// The WATER INJECTION panel's geometry, shared by the gauge and its paint
// source: the plate, the six lamp lenses and the unmarked click gap.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace h2o_injection {

inline constexpr uint32_t PANEL_BITMAP = 0x1700;
inline constexpr extent PANEL_SIZE = {294, 92};

inline constexpr extent LAMP_SIZE = {12, 12};  // each lamp picture
inline constexpr int32_t LAMP_IMAGES = 2;      // dark, lit
inline constexpr int32_t LAMP_Y = 62;          // the row all lamps sit on

struct lamp_place {
  uint32_t bitmap;  // image 0 (dark); image 1 (lit) is the next id
  place at;
  int32_t engine;   // the simulator engine it shows, 1 to 4
};

// Lamps 1 to 6, left to right: the panel draws six engines, the simulator
// has four.
inline constexpr lamp_place lamps[6] = {
    {0x1100, {18, LAMP_Y}, 1},  {0x1200, {59, LAMP_Y}, 2},  {0x1300, {101, LAMP_Y}, 2},
    {0x1400, {180, LAMP_Y}, 3}, {0x1500, {222, LAMP_Y}, 3}, {0x1600, {264, LAMP_Y}, 4},
};

// The gap between the two groups of lamps, below the title.
inline constexpr box GAP_BOX = {121, 27, 43, 62};

}  // namespace h2o_injection
