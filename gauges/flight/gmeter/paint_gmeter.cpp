// Acceleration meter: the square-framed face with figures -2 to 5 g, the
// 'PUSH TO SET' knob, and the needles. Marks follow the current needle's
// table, on top of the others; the extremes' tables differ by a pixel or two.
#include "gmeter_dial.h"
#include "painter.h"

using namespace gmeter_dial;

namespace {
constexpr double TIP = NEEDLE_SIZE.w - NEEDLE_PIVOT.x - 2;
constexpr double FACE_R = 205;
constexpr paint::colour frame_grey{64, 66, 70};
}  // namespace

PAINT_BITMAP(gmeter_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  c.fill(frame_grey);
  c.frame(2, 2, DIAL_SIZE.w - 4, DIAL_SIZE.h - 4, 3, paint::dark_grey);
  c.face(PIVOT.x + 0.5, PIVOT.y + 0.5, FACE_R);
  const paint::dial d(current_points, PIVOT.x, PIVOT.y);

  // Yellow mark between 2 and 3 g, under the ticks.
  c.band(d, 2.45 * UNITS_PER_G, 2.55 * UNITS_PER_G, TIP - 4, TIP + 14, paint::yellow);
  c.ticks(d, -2 * UNITS_PER_G, 5 * UNITS_PER_G, 0.2 * UNITS_PER_G, TIP + 2, TIP + 9, 1.4);
  c.ticks(d, -1.5 * UNITS_PER_G, 4.5 * UNITS_PER_G, UNITS_PER_G, TIP - 1, TIP + 11, 2.0);
  static const char* figures[] = {"-2", "-1", "0", "1", "2", "3", "4", "5"};
  for (int g = -2; g <= 5; ++g) {
    c.tick(d, g * UNITS_PER_G, TIP - 4, TIP + 14, 3.5);
    c.numeral(d, g * UNITS_PER_G, TIP - 30, figures[g + 2], 30);
  }
  // Double arc over the gap from 5 back round to -2.
  const dial_point gap[] = {{current_points[6].x, current_points[6].y, 0.0},
                           {current_points[0].x, current_points[0].y, 1.0}};
  const paint::dial g(gap, PIVOT.x, PIVOT.y);
  c.band(g, 0.0, 1.0, TIP + 4, TIP + 7, paint::white);
  c.band(g, 0.0, 1.0, TIP + 11, TIP + 14, paint::white);

  c.label(PIVOT.x + 0.5, PIVOT.y - 62, "ACCELERATION", paint::font{18, true, false});
  c.label(PIVOT.x + 0.5, PIVOT.y - 38, "g UNITS", paint::font{18, true, false});

  // The knob in the lower-left corner, over its click box.
  const double kx = KNOB_BOX.x + KNOB_BOX.w / 2.0, ky = KNOB_BOX.y + KNOB_BOX.h / 2.0;
  c.disc(kx, ky, 31, paint::dark_grey);
  c.ring(kx, ky, 30, 2, paint::grey);
  c.disc(kx, ky, 24, paint::colour{52, 52, 54});
  c.label(kx, ky - 9, "PUSH", paint::font{10, true, true});
  c.label(kx, ky + 1, "TO", paint::font{10, true, true});
  c.label(kx, ky + 11, "SET", paint::font{10, true, true});
}

namespace {
// A grey needle on the pivot's row with a circular hub; the last `blade`
// pixels before the tip white (a short tip on the extremes, most of the
// length on the current needle).
void gmeter_needle(paint::canvas& c, double blade) {
  const paint::colour needle_grey{150, 150, 150};
  const double px = NEEDLE_PIVOT.x + 0.5, py = NEEDLE_PIVOT.y + 0.5;
  c.needle(NEEDLE_PIVOT.x, NEEDLE_PIVOT.y, TIP, 40, 7, needle_grey);
  const double from = px + TIP - blade, half = 3.5 * blade / TIP;
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, paint::needle_white.r / 255.0, paint::needle_white.g / 255.0,
                       paint::needle_white.b / 255.0);
  cairo_move_to(cr, px + TIP, py - 0.6);
  cairo_line_to(cr, from, py - half - 0.6);
  cairo_line_to(cr, from, py + half + 0.6);
  cairo_line_to(cr, px + TIP, py + 0.6);
  cairo_close_path(cr);
  cairo_fill(cr);
  c.disc(px, py, 17, paint::hub_dark);
  c.ring(px, py, 16, 2, needle_grey);
}
}  // namespace

PAINT_BITMAP(gmeter_extreme_b, "bitmaps", extreme_b.bitmap_id, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  gmeter_needle(c, 24);
}
PAINT_BITMAP(gmeter_extreme_a, "bitmaps", extreme_a.bitmap_id, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  gmeter_needle(c, 24);
}
PAINT_BITMAP(gmeter_current, "bitmaps", current.bitmap_id, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  gmeter_needle(c, TIP - 20);
}
