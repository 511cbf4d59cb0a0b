// The BRAKE CHUTE / DEPLOY T-handle, pushed in (low, left) and pulled (up,
// right, its shaft showing); the backdrop draws nothing.
#include "brake_chute_layout.h"
#include "painter.h"

using namespace brake_chute;

namespace {

constexpr paint::colour handle_grey{150, 152, 156};
constexpr paint::colour handle_dark{92, 94, 98};
constexpr paint::colour shaft_bright{214, 216, 220};
constexpr paint::colour lettering{20, 20, 22};

// Short enough that the grip stays in the click box (x 24 to 213, y 9 to
// 55) pushed in, low and to the left, and pulled, up and to the right.
constexpr double HANDLE_W = 164, HANDLE_H = 26;
constexpr double IN_X = 26, IN_Y = 29, OUT_X = 48, OUT_Y = 10;

// The handle's bar with its top-left at (x, y).
void handle(paint::canvas& c, double x, double y) {
  c.fringe(paint::panel_black);
  c.rect(x, y, HANDLE_W, HANDLE_H, handle_grey);
  c.frame(x + 0.5, y + 0.5, HANDLE_W - 1, HANDLE_H - 1, 1.5, handle_dark);
  c.rect(x + 2, y + 2, HANDLE_W - 4, 2, paint::colour{200, 202, 206});
  const paint::font small{10, true, true};
  c.label(x + 34, y + 8, "BRAKE", small, lettering);
  c.label(x + 34, y + 18, "CHUTE", small, lettering);
  c.line(x + 64, y + 4, x + 64, y + HANDLE_H - 4, 1, handle_dark);
  c.label(x + 114, y + HANDLE_H / 2, "DEPLOY", paint::font{13, true, false}, lettering);
}

}  // namespace

PAINT_BLACK(brake_chute_backdrop, "bitmaps", BACKDROP_ID, SIZE.w, SIZE.h, 8);

PAINT_BITMAP(brake_chute_in, "bitmaps", HANDLE_ID, SIZE.w, SIZE.h, 8, paint::keyed) {
  handle(c, IN_X, IN_Y);
}

PAINT_BITMAP(brake_chute_out, "bitmaps", HANDLE_ID + 1, SIZE.w, SIZE.h, 8, paint::keyed) {
  const double x = OUT_X, y = OUT_Y;
  // The shaft below the handle's middle, drawn out of the panel.
  c.fringe(paint::panel_black);
  c.rect(x + HANDLE_W / 2 - 5, y + HANDLE_H, 10, SIZE.h - y - HANDLE_H, shaft_bright);
  c.rect(x + HANDLE_W / 2 + 3, y + HANDLE_H, 2, SIZE.h - y - HANDLE_H, paint::grey);
  handle(c, x, y);
}
