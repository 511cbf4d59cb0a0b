// Flap position indicator: the dark face with its scale from UP to DOWN on
// the right half, and the needle. The variable is 163.84 per percent; marks
// are placed through the needle's table.
#include <stdio.h>

#include "flap_dial.h"
#include "painter.h"

using namespace flap_dial;

namespace {
constexpr double TIP = NEEDLE_W - needle.pivot_x - 2;
constexpr double PX = needle.x + 0.5, PY = needle.y + 0.5;
constexpr double PER_PERCENT = FULLY_DOWN / 100.0;
constexpr paint::colour face{22, 22, 24};
}  // namespace

PAINT_BITMAP(flap_face, "bitmaps", DIAL_BITMAP, SIZE, SIZE, 8, paint::keyed) {
  c.fringe(paint::panel_black);
  c.face(PX, PY - 1, 116, face, paint::dark_grey);
  c.screw(PX - 78, PY - 80, 7);
  c.screw(PX - 78, PY + 80, 7);
  const paint::dial d(needle_points, needle.x, needle.y);

  c.ticks(d, 0, FULLY_DOWN, 5 * PER_PERCENT, TIP + 1, TIP + 7, 1.3);
  for (int p = 0; p <= 100; p += 20) {
    c.tick(d, p * PER_PERCENT, TIP - 3, TIP + 9, 3.0);
    char figure[8];
    const char* text = p == 0 ? "UP" : p == 100 ? "DOWN" : figure;
    if (p > 0 && p < 100) snprintf(figure, sizeof figure, "%d", p);
    c.numeral(d, p * PER_PERCENT, p == 0 || p == 100 ? TIP - 18 : TIP - 16, text, p % 100 ? 15 : 13);
  }
  c.label(PX - 48, PY - 10, "FLAPS", paint::font{15, true, false});
  c.label(PX - 48, PY + 10, "PERCENT", paint::font{10, true, true});
  c.label(PX - 48, PY + 22, "EXTENDED", paint::font{10, true, true});
}

// White blade along the pivot's row, a dark tail to its left.
PAINT_BITMAP(flap_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_W, NEEDLE_H, 8, paint::keyed) {
  c.needle(needle.pivot_x, needle.pivot_y, TIP, 0, 5, paint::needle_white, 5, paint::hub_dark);
  c.rect(1, needle.pivot_y - 2, needle.pivot_x - 5, 5, paint::dark_grey);
}
