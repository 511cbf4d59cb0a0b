// Exhaust-gas-temperature dial and its needle.
#include <stdio.h>

#include "../engine_art.h"
#include "egt_dial.h"
#include "painter.h"

using namespace egt_dial;

PAINT_BITMAP(egt_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  engine_art::paint_face(c);
  paint::dial d(needle_points, needle.x, needle.y);
  // The arcs, ticks and figures below take their radii as offsets from this one, so they move
  // together; the two labels stay at fixed positions.
  const double tip = engine_art::tip_radius(needle.pivot_x);

  // Range arcs just inside the marks: caution from '0' to '2', normal from
  // '2' to the limit.
  c.band(d, needle_points[0].value, needle_points[2].value, tip - 20, tip - 14, paint::yellow);
  c.band(d, needle_points[2].value, needle_points[RED_LIMIT_ROW].value, tip - 20, tip - 14,
         paint::green);

  constexpr int rows = sizeof needle_points / sizeof needle_points[0];
  for (int i = 0; i < rows; ++i) {
    double v = needle_points[i].value;
    // Half-way tick, 566 between 460 and 672. The last row has no successor to read. Drawn before
    // the limit test, so the limit row keeps its tick too.
    if (i + 1 < rows) c.tick(d, (v + needle_points[i + 1].value) / 2, tip - 8, tip + 2, 1.5);
    if (i == RED_LIMIT_ROW) {
      c.tick(d, v, tip - 22, tip + 3, 5, paint::red);
      continue;
    }
    c.tick(d, v, tip - 13, tip + 3, 2.5);
    char figure[4];
    // The row index is the figure, which holds for '8' to '10' only because the limit mark
    // occupies row 7.
    snprintf(figure, sizeof figure, "%d", i);
    c.numeral(d, v, tip - 36, figure, 19);
  }

  // The second red mark, in the gap between '10' and '0'.
  const dial_point gap[] = {{needle_points[rows - 1].x, needle_points[rows - 1].y, 0.0},
                           {needle_points[0].x, needle_points[0].y, 1.0}};
  // The gap lies off the temperature scale, so its ends get the values 0 and 1, and 0.5 means
  // midway.
  paint::dial g(gap, needle.x, needle.y);
  c.tick(g, 0.5, tip - 22, tip + 3, 5, paint::red);

  c.label(150, 196, "EXH TEMP", 14);
  c.label(150, 215, "\u00b0Cx100", 12);
}

PAINT_BITMAP(egt_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 24, paint::keyed) {
  // Pivot inside the needle's bitmap (15, 15), not on the gauge.
  engine_art::paint_needle(c, needle.pivot_x, needle.pivot_y);
}
