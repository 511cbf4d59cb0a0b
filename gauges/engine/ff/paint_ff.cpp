// Fuel-flow dial and its long-tapered needle.
#include <stdio.h>

#include "../engine_art.h"
#include "ff_dial.h"
#include "painter.h"

using namespace ff_dial;

// Draws the scale from the same needle_points and pivot that the gauge calibrates its needle with,
// so a mark moved in the table moves here too. Radii hang on the needle's reach, 136 - 14 = 122,
// and marks run out to 125, just past the tip.
PAINT_BITMAP(ff_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  engine_art::paint_face(c);
  paint::dial d(needle_points, needle.x, needle.y);
  const double tip = engine_art::tip_radius(needle.pivot_x);

  // Every 250 pph over the open first thousands, every 1000 over the
  // crowded rest.
  c.ticks(d, 250, 2750, 250, tip - 6, tip + 3, 1.2);
  // Only 5000, 7000, 9000 and 11000: the even thousands are table rows and get longer marks in the
  // loop below.
  c.ticks(d, 5000, 11000, 2000, tip - 6, tip + 3, 1.2);
  constexpr int rows = sizeof needle_points / sizeof needle_points[0];
  for (int i = 0; i < rows; ++i) {
    double v = needle_points[i].value;
    bool large = i < LARGE_FIGURES;
    c.tick(d, v, tip - (large ? 14 : 11), tip + 3, large ? 3 : 2);
    char figure[4];
    snprintf(figure, sizeof figure, "%d", static_cast<int>(v / 1000));
    if (large)
      c.numeral(d, v, tip - 34, figure, 26);
    else
      c.numeral(d, v, tip - 24, figure, 12);
  }

  c.label(149, 110, "X 1000", 11);
  c.label(149, 192, "FUEL FLOW", 14);
  c.label(149, 210, "PPH", 12);
}

PAINT_BITMAP(ff_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 24, paint::keyed) {
  engine_art::paint_long_taper_needle(c, needle.pivot_x, needle.pivot_y);
}
