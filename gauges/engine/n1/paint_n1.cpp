// Engine-speed dial with its vernier sub-dial, and both needles. The dial
// is painted once as 0x1800; the build gives engine 1's module the same
// file as 0x1700.
#include <stdio.h>

#include "../engine_art.h"
#include "n1_dial.h"
#include "painter.h"

using namespace n1_dial;

PAINT_BITMAP(n1_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  engine_art::paint_face(c);
  paint::dial d(needle_points, needle.x, needle.y);
  const double tip = engine_art::tip_radius(needle.pivot_x);

  // Main scale: green from 60 to the red mark, ticks every 5, figures every
  // 10, the white zero mark and the red mark at 100.
  c.band(d, 60, 100, tip + 4, tip + 9, paint::green);
  c.ticks(d, 5, 95, 10, tip - 6, tip + 3, 1.5);
  for (int v = 10; v <= 90; v += 10) {
    c.tick(d, v, tip - 12, tip + 3, 2.5);
    char figure[4];
    snprintf(figure, sizeof figure, "%d", v);
    c.numeral(d, v, tip - 28, figure, 17);
  }
  c.tick(d, 0, tip - 4, tip + 5, 5);  // clear of the sub-dial's ring
  c.tick(d, 100, tip - 14, tip + 9, 5, paint::red);

  // The vernier's sub-dial: a white ring, a mark under the vernier's tip
  // for each figure, the figures beyond.
  paint::dial v(vernier_points, vernier.x, vernier.y);
  const double vtip = VERNIER_SIZE.w - 1 - vernier.pivot_x;
  c.ring(vernier.x + 0.5, vernier.y + 0.5, 45, 1.5, paint::white);
  for (int f = 0; f <= 9; ++f) {
    c.tick(v, f, vtip - 6, vtip + 1, 1.5);
    char figure[2] = {static_cast<char>('0' + f), 0};
    c.numeral(v, f, vtip + 4.5, figure, 9.5);
  }

  c.label(149, 200, "PERCENT RPM", 12);
}

PAINT_BITMAP(n1_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 24, paint::keyed) {
  engine_art::paint_needle(c, needle.pivot_x, needle.pivot_y);
}

// A 5-pixel yellow bar on rows 2 to 6, pointed on the pivot's row.
PAINT_BITMAP(n1_vernier, "bitmaps", VERNIER_BITMAP, VERNIER_SIZE.w, VERNIER_SIZE.h, 24, paint::keyed) {
  c.fringe(engine_art::face);
  cairo_t* cr = c.cr();
  const paint::colour y = engine_art::needle_yellow;
  cairo_set_source_rgb(cr, y.r / 255.0, y.g / 255.0, y.b / 255.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 2);
  cairo_line_to(cr, VERNIER_SIZE.w - 8, 2);
  cairo_line_to(cr, VERNIER_SIZE.w, vernier.pivot_y + 0.5);
  cairo_line_to(cr, VERNIER_SIZE.w - 8, 7);
  cairo_line_to(cr, 0, 7);
  cairo_close_path(cr);
  cairo_fill(cr);
  engine_art::hub(c, vernier.pivot_x, vernier.pivot_y, 2.5);
}
