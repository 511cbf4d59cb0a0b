// The speed card: its bitmap and click box, which the gauge source reads,
// and the weights and speeds the paint source prints on it. Plain data,
// nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace speeds_card {

inline constexpr uint32_t CARD_BITMAP = 0x1100;
inline constexpr extent CARD_SIZE = {500, 457};  // 8 bpp

// The click box: the whole card but a 2-pixel margin at the left and top.
inline constexpr box CARD_BOX = {2, 2, 498, 455};

// One row per 10,000 lb from 80,000 to 200,000; 0 where the column's
// heading stands instead of a speed.
struct row {
  int32_t pounds;
  int32_t takeoff_kias;
  int32_t flare_kias;
};
inline constexpr row rows[] = {
    {80000, 0, 115},    {90000, 0, 122},    {100000, 120, 128}, {110000, 122, 134}, {120000, 125, 140},
    {130000, 131, 146}, {140000, 136, 151}, {150000, 141, 157}, {160000, 146, 161}, {170000, 150, 0},
    {180000, 155, 0},   {190000, 159, 0},   {200000, 163, 0},
};

}  // namespace speeds_card
