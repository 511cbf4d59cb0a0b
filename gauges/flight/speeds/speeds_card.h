// The speed card's artwork: weights and speeds as the card prints them.
// Plain data for the paint source; no value of it reaches the gauge.
#pragma once

#include <stdint.h>

namespace speeds_card {

inline constexpr uint32_t CARD_BITMAP = 0x1100;
inline constexpr int32_t CARD_W = 500, CARD_H = 457;  // 8 bpp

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
