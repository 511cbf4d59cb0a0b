// Longitudinal trim indicator: the dark face in its blue rim with figures
// -5 to 10 on the left half, and the needle. One figure step is 0.02 of the
// variable; marks are placed through the needle's table.
#include "painter.h"
#include "trim_dial.h"

using namespace trim_dial;

namespace {
constexpr double TIP = NEEDLE_SIZE.w - needle.pivot_x - 2;
constexpr double PX = needle.x + 0.5, PY = needle.y + 0.5;
constexpr double FACE_R = 136;
constexpr double STEP = 0.02;      // one figure
constexpr double FIGURE_0 = -0.05;  // where '0' stands
constexpr paint::colour rim_blue{40, 70, 150};
constexpr paint::colour face{20, 22, 26};
}  // namespace

PAINT_BITMAP(trim_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::keyed) {
  c.fringe(paint::panel_black);
  c.disc(PX, PY, FACE_R + 11, rim_blue);
  c.ring(PX, PY, FACE_R + 10, 2, paint::colour{90, 120, 200});
  c.disc(PX, PY, FACE_R, face);
  c.screw(PX - 98, PY - 98, 8);
  c.screw(PX + 98, PY + 98, 8);
  const paint::dial d(needle_points, needle.x, needle.y);

  c.band(d, FIGURE_0 + 0.002, FIGURE_0 + 2 * STEP, TIP - 8, TIP + 2, paint::green);
  c.ticks(d, -0.15, 0.19, STEP / 2, TIP + 1, TIP + 7, 1.2);
  c.ticks(d, -0.15, 0.19, STEP, TIP - 1, TIP + 10, 1.8);
  static const char* figures[] = {"-5", "0", "5", "10"};
  for (int i = 0; i < 4; ++i) {
    double v = FIGURE_0 + (i - 1) * 5 * STEP;
    c.tick(d, v, TIP - 4, TIP + 12, 3.0);
    c.numeral(d, v, TIP - 20, figures[i], 18);
  }
  c.label(PX + 62, PY - 70, "NOSE UP", paint::font{13, true, false});
  c.label(PX + 58, PY, "LONG. TRIM", paint::font{13, true, false});
  c.label(PX + 62, PY + 70, "NOSE DN.", paint::font{13, true, false});
}

// White blade along the pivot's row from a dark round hub on the pivot;
// nothing behind the hub.
PAINT_BITMAP(trim_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  c.needle(needle.pivot_x, needle.pivot_y, TIP, 0, 6, paint::needle_white, 10, paint::hub_dark);
}
