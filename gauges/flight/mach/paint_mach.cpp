// Mach meter: the face with its figures .3 to 1.0 and the needle. The
// variable is Mach x 20480; marks are placed through the needle's table, and
// 1.0, beyond the table's end, on the last segment carried on.
#include <math.h>

#include "mach_dial.h"
#include "painter.h"

using namespace mach_dial;

namespace {
constexpr double UNITS_PER_MACH = 20480.0;
constexpr double TIP = NEEDLE_SIZE.w - needle.pivot_x - 2;  // the needle's reach from the pivot
constexpr double FACE_R = 146;
}  // namespace

PAINT_BITMAP(mach_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::keyed) {
  c.fringe(paint::panel_black);
  c.face(needle.x + 0.5, needle.y + 0.5, FACE_R);

  // The table and one more point: the last segment carried on to Mach 1.0.
  constexpr int n = sizeof needle_points / sizeof needle_points[0];
  dial_point extended[n + 1];
  for (int i = 0; i < n; ++i) extended[i] = needle_points[i];
  const paint::dial table(needle_points, needle.x, needle.y);
  const double a0 = table.angle(needle_points[n - 2].value), a1 = table.angle(needle_points[n - 1].value);
  const double a = a1 + needle_angle::short_turn(a0, a1) * (UNITS_PER_MACH - needle_points[n - 1].value) /
                            (needle_points[n - 1].value - needle_points[n - 2].value);
  extended[n] = {static_cast<int32_t>(lround(needle.x + 134 * cos(a))),
                 static_cast<int32_t>(lround(needle.y + 134 * sin(a))), UNITS_PER_MACH};
  const paint::dial d(extended, n + 1, needle.x, needle.y);

  // A mark every .01, longer at each .x5, longest at the figures.
  c.ticks(d, 0.30 * UNITS_PER_MACH, 1.0 * UNITS_PER_MACH, 0.01 * UNITS_PER_MACH, TIP + 1, TIP + 7, 1.2);
  c.ticks(d, 0.35 * UNITS_PER_MACH, 0.95 * UNITS_PER_MACH, 0.1 * UNITS_PER_MACH, TIP - 2, TIP + 10, 1.8);
  static const char* figures[] = {".3", ".4", ".5", ".6", ".7", ".8", ".9", "1.0"};
  for (int i = 0; i < 8; ++i) {
    double v = (0.3 + 0.1 * i) * UNITS_PER_MACH;
    c.tick(d, v, TIP - 4, TIP + 10, 3.0);
    c.numeral(d, v, TIP - 22, figures[i], 20);
  }
  c.label(needle.x + 0.5, needle.y + 52, "MACH METER", paint::font{15, true, false});
}

// White blade along the pivot's row, a dark tail to its left; the hub is
// as large as the rows below the pivot allow, so it stays whole.
PAINT_BITMAP(mach_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  constexpr double hub_r = NEEDLE_SIZE.h - (needle.pivot_y + 0.5) - 0.1;
  c.rect(1, needle.pivot_y - 1, needle.pivot_x - 1, 3, paint::dark_grey);
  c.needle(needle.pivot_x, needle.pivot_y, TIP, 0, 5, paint::needle_white, hub_r, paint::hub_dark);
}
