// The drop-tank boost switch: the background has the lever down and both
// lamps red; image 1 is the whole switch again with the lever up and the
// lamps green, covering the background; image 0 is all black.
#include "droptank_boost_layout.h"
#include "painter.h"

using namespace droptank_boost;

namespace {

constexpr paint::colour panel{38, 39, 42};
constexpr paint::colour slot_dark{10, 10, 12};
// The lever and its slot lie inside the click box (x 27 to 85, y 0 to 88).
constexpr double LEVER_X = 56, LEVER_Y = 46;
constexpr double SLOT_TOP = 10, SLOT_BOTTOM = 82, SLOT_HALF_W = 8;
constexpr double LAMP_Y = 114, LAMP_DX = 21, LAMP_R = 12;

void boost_switch(paint::canvas& c, bool up, paint::colour lamps) {
  c.fill(panel);
  c.plate(LEVER_X - 22, SLOT_TOP - 6, 44, SLOT_BOTTOM - SLOT_TOP + 12, paint::plate_grey, false);
  c.rect(LEVER_X - SLOT_HALF_W, SLOT_TOP, 2 * SLOT_HALF_W, SLOT_BOTTOM - SLOT_TOP, slot_dark);
  c.frame(LEVER_X - SLOT_HALF_W, SLOT_TOP, 2 * SLOT_HALF_W, SLOT_BOTTOM - SLOT_TOP, 1.0,
          paint::dark_grey);
  c.lever_switch(LEVER_X, LEVER_Y, 8, 30, up);
  c.label(LEVER_X, 94, "OFF", paint::font{11});
  c.round_lamp(LEVER_X - LAMP_DX, LAMP_Y, LAMP_R, lamps, true);
  c.round_lamp(LEVER_X + LAMP_DX, LAMP_Y, LAMP_R, lamps, true);
  c.line(LEVER_X, LAMP_Y - 9, LEVER_X, LAMP_Y + 9, 1.5, paint::white);
}

}  // namespace

PAINT_BITMAP(boost_down, "bitmaps", LEVER_DOWN_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  boost_switch(c, false, paint::red);
}
PAINT_BLACK(boost_clear, "bitmaps", LEVER_BITMAP, SIZE.w, SIZE.h, 8);
PAINT_BITMAP(boost_up, "bitmaps", LEVER_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::cover) {
  boost_switch(c, true, paint::green);
}
