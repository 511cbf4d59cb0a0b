// Flap position indicator: the dark face with its scale from UP to DOWN on
// the right half, and the needle. The variable is 163.84 per percent; marks
// are placed through the needle's table.
#include <stdio.h>

#include "flap_dial.h"
#include "painter.h"

using namespace flap_dial;

namespace {
constexpr double TIP = NEEDLE_SIZE.w - needle.pivot_x - 2;
constexpr double PX = needle.x + 0.5, PY = needle.y + 0.5;
constexpr double PER_PERCENT = FULLY_DOWN / 100.0;
constexpr double LEGEND_OFFSET = 5;  // from the needle's line to a legend's left edge
constexpr double FIGURE_TICK_IN = TIP - 3, FIGURE_GAP = 5;  // figures keep clear of their ticks
constexpr paint::colour face{22, 22, 24};
}  // namespace

PAINT_BITMAP(flap_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::keyed) {
  c.fringe(paint::panel_black);
  c.face(PX, PY - 1, 116, face, paint::dark_grey);
  c.screw(PX - 78, PY - 80, 7);
  c.screw(PX - 78, PY + 80, 7);
  const paint::dial d(needle_points, needle.x, needle.y);

  c.ticks(d, 0, FULLY_DOWN, 5 * PER_PERCENT, TIP + 1, TIP + 7, 1.3);
  for (int p = 0; p <= 100; p += 20) {
    c.tick(d, p * PER_PERCENT, FIGURE_TICK_IN, TIP + 9, 3.0);
    if (p == 0 || p == 100) continue;
    char figure[8];
    snprintf(figure, sizeof figure, "%d", p);
    c.numeral_inside(d, p * PER_PERCENT, FIGURE_TICK_IN - FIGURE_GAP, figure, 15);
  }
  // The end legends stand beside their marks, right of the needle resting
  // there, so the needle at a stop points past its legend, not across it.
  // Condensed and small, so 'DOWN' fits between '80' and the ticks below.
  const paint::font legend{12, true, true};
  c.label(PX + LEGEND_OFFSET, PY - TIP + 16, "UP", legend, paint::white, paint::align::left);
  c.label(PX + LEGEND_OFFSET, PY + TIP - 16, "DOWN", legend, paint::white, paint::align::left);
  c.label(PX - 48, PY - 10, "FLAPS", paint::font{15, true, false});
  c.label(PX - 48, PY + 10, "PERCENT", paint::font{10, true, true});
  c.label(PX - 48, PY + 22, "EXTENDED", paint::font{10, true, true});
}

// White blade along the pivot's row, a dark tail to its left; the hub is
// as large as the rows below the pivot allow, so it stays whole.
PAINT_BITMAP(flap_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8, paint::keyed) {
  constexpr double hub_r = NEEDLE_SIZE.h - (needle.pivot_y + 0.5) - 0.1;
  c.rect(1, needle.pivot_y - 1, needle.pivot_x - 1, 3, paint::dark_grey);
  c.needle(needle.pivot_x, needle.pivot_y, TIP, 0, 5, paint::needle_white, hub_r, paint::hub_dark);
}
