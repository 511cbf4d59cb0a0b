// The lever switch: a plate with a vertical slot, the lever's knob in the
// lower half (off) or the upper half (on). Both pictures cover the whole
// gauge, so the lever-up image hides the lever-down background.
#include "lever_face.h"
#include "painter.h"

using namespace lever_face;

namespace {

constexpr double SLOT_X = 12.5, SLOT_W = 8, SLOT_TOP = 12, SLOT_BOTTOM = 81;
constexpr double KNOB_W = 23, KNOB_H = 15;
constexpr double KNOB_UP_Y = 29, KNOB_DOWN_Y = 64;  // the knob's centre

void paint_lever(paint::canvas& c, bool up) {
  c.plate(0, 0, SIZE.w, SIZE.h, paint::panel_black, false);
  c.screw(16.5, 5.5, 2.5);
  c.screw(16.5, 87.5, 2.5);
  // The slot, with a faint stripe of light down its middle.
  c.rect(SLOT_X, SLOT_TOP, SLOT_W, SLOT_BOTTOM - SLOT_TOP, paint::colour{10, 10, 12});
  c.frame(SLOT_X, SLOT_TOP, SLOT_W, SLOT_BOTTOM - SLOT_TOP, 1.0, paint::dark_grey);
  c.line(16.5, SLOT_TOP + 3, 16.5, SLOT_BOTTOM - 3, 1.0, paint::colour{28, 28, 30});

  // The knob: a ridged grey block across the slot.
  double cy = up ? KNOB_UP_Y : KNOB_DOWN_Y;
  double x = 16.5 - KNOB_W / 2, y = cy - KNOB_H / 2;
  c.rect(x, y, KNOB_W, KNOB_H, paint::colour{168, 168, 170});
  c.frame(x, y, KNOB_W, KNOB_H, 1.0, paint::colour{90, 90, 92});
  for (double ry = y + 3.5; ry < y + KNOB_H - 2; ry += 3)
    c.line(x + 3, ry, x + KNOB_W - 3, ry, 1.0, paint::colour{112, 112, 114});
  c.rect(x + 1, y + 1, KNOB_W - 2, 1.5, paint::colour{215, 215, 215});
}

}  // namespace

PAINT_BITMAP(lever_down, "bitmaps", PLATE_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_lever(c, false);
}

PAINT_BLACK(lever_none, "bitmaps", LEVER_BITMAP, SIZE.w, SIZE.h, 8);  // the background shows

PAINT_BITMAP(lever_up, "bitmaps", LEVER_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_lever(c, true);
}
