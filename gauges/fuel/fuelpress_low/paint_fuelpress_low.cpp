// The low fuel pressure lamps: two round lamps one above the other, dark on
// the background, lit on image 0; image 1 is all black (the dark lamps show).
#include <initializer_list>

#include "fuelpress_low_layout.h"
#include "painter.h"

using namespace fuelpress_low;

namespace {

constexpr double LAMP_R = 17;
constexpr double UPPER_Y = 21.5, LOWER_Y = 64.5;
constexpr paint::colour panel{26, 26, 28};

void lamps(paint::canvas& c, bool lit) {
  c.fill(panel);
  for (double y : {UPPER_Y, LOWER_Y}) c.round_lamp(SIZE.w / 2.0, y, LAMP_R, paint::red, lit);
}

}  // namespace

PAINT_BITMAP(fuelpress_dark, "bitmaps", DARK_LAMPS_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  lamps(c, false);
}
PAINT_BITMAP(fuelpress_lit, "bitmaps", LAMPS_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  lamps(c, true);
}
PAINT_BLACK(fuelpress_clear, "bitmaps", LAMPS_BITMAP + 1, SIZE.w, SIZE.h, 8);
