// The airspeed dial's geometry: bitmap ids and sizes, element positions, the
// needle's pivot and calibration table, and the drum strip's layout. The
// gauge source and the paint source both read these numbers, so the painted
// marks sit where the host puts the needle and the drum.
#pragma once

#include <stdint.h>

#include "dial_point.h"
#include "geometry.h"

namespace asi {

// Dial face, the root image.
inline constexpr uint32_t FACE_ID = 0x1400;
inline constexpr extent FACE_SIZE = {175, 175};

// Window of the face through which the tens drum shows; the drum image sits
// at its top-left corner and its mask is exactly the window.
inline constexpr box WINDOW_BOX = {73, 65, 31, 15};
inline constexpr place DRUM_AT = {WINDOW_BOX.x, WINDOW_BOX.y};

// Tens drum: a strip moved horizontally behind its mask (mask id = strip id + 1).
inline constexpr uint32_t DRUM_STRIP_ID = 0x1200;
inline constexpr uint32_t DRUM_MASK_ID = DRUM_STRIP_ID + 1;
inline constexpr extent DRUM_STRIP_SIZE = {1603, WINDOW_BOX.h};
inline constexpr extent DRUM_MASK_SIZE = {WINDOW_BOX.w, WINDOW_BOX.h};
inline constexpr double DRUM_X_MAX = 629.0;  // knots at the end of the strip's travel
inline constexpr double DRUM_PIXELS_PER_KNOT = 2.5;
inline constexpr int32_t DRUM_ZERO_X = 15;         // centre of the first figure 0
inline constexpr int32_t DRUM_FIGURE_STEP = 25;    // 10 knots between figures
inline constexpr int32_t DRUM_TICK_STEP = 5;       // 2 knots between short ticks
inline constexpr int32_t DRUM_REPEAT = 250;        // 100 knots: the figures repeat
inline constexpr int32_t DRUM_FIGURE_COUNT = 64;   // figures 0 to 630 knots
// The colour every mask pixel holds: one step above the host's transparent black.
inline constexpr uint8_t DRUM_MASK_LEVEL = 1;

// Needle: pivot on the face (the dial's centre) and inside the bitmap,
// clamp range, table.
inline constexpr uint32_t NEEDLE_ID = 0x1100;
inline constexpr extent NEEDLE_SIZE = {75, 9};
inline constexpr place DIAL_CENTRE = {90, 96};
inline constexpr needle_place needle = {NEEDLE_ID, DIAL_CENTRE.x, DIAL_CENTRE.y, 14, 6};
inline constexpr double NEEDLE_MIN_KNOTS = 70.0;
inline constexpr double NEEDLE_MAX_KNOTS = 630.0;

// Dial points of the needle's marks, knots ascending.
inline constexpr dial_point needle_points[] = {
    {105, 33, 70.0},  {124, 40, 100.0}, {156, 96, 200.0}, {124, 153, 300.0},
    {57, 153, 400.0}, {25, 96, 500.0},  {60, 40, 600.0},  {79, 36, 630.0},
};
inline constexpr int32_t NEEDLE_POINT_COUNT = sizeof needle_points / sizeof needle_points[0];

static_assert(DRUM_STRIP_SIZE.w - WINDOW_BOX.w == 1572, "the strip travels 1572 pixels");
static_assert(DRUM_ZERO_X + DRUM_FIGURE_STEP * (DRUM_FIGURE_COUNT - 1) < DRUM_STRIP_SIZE.w);
static_assert(needle_points[0].value == NEEDLE_MIN_KNOTS &&
                  needle_points[NEEDLE_POINT_COUNT - 1].value == NEEDLE_MAX_KNOTS,
              "every clamped needle value lies on the table");

}  // namespace asi
