// Oil-pressure dial and its needle.
#include <stdio.h>

#include "../engine_art.h"
#include "oilpress_dial.h"
#include "painter.h"

using namespace oilpress_dial;

namespace {
constexpr int rows = sizeof needle_points / sizeof needle_points[0];

// The same marks by psi: between two rows the needle turns linearly in the
// variable, so it turns linearly in psi as well.
struct psi_table {
  dial_point points[rows];
};
constexpr psi_table by_psi() {
  psi_table t{};
  for (int i = 0; i < rows; ++i)
    t.points[i] = {needle_points[i].x, needle_points[i].y, static_cast<double>(row_psi[i])};
  return t;
}
constexpr psi_table psi = by_psi();
}  // namespace

PAINT_BITMAP(oilpress_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  engine_art::paint_face(c);
  paint::dial d(psi.points, needle.x, needle.y);
  const double tip = engine_art::tip_radius(needle.pivot_x);

  // Normal range along the bottom, between the two red limit marks.
  c.band(d, 2, 22, tip - 19, tip - 13, paint::green);
  c.ticks(d, 0, 50, 1, tip - 5, tip + 3, 1.0);
  c.ticks(d, 0, 50, 5, tip - 12, tip + 3, 2.5);
  c.tick(d, 2, tip - 12, tip + 3, 3.5, paint::red);
  c.tick(d, 22, tip - 12, tip + 3, 3.5, paint::red);
  for (int p = 0; p <= 50; p += 10) {
    char figure[4];
    snprintf(figure, sizeof figure, "%d", p);
    c.numeral(d, p, tip - 33, figure, 18);
  }

  c.label(150, 112, "OIL PRESS", 14);
  c.label(150, 196, "PSI", 13);
}

PAINT_BITMAP(oilpress_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 24, paint::keyed) {
  engine_art::paint_needle(c, needle.pivot_x, needle.pivot_y);
}
