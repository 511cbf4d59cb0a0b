// The radio master knob: off (bar across, arrow right, lamp grey) on the
// background, on (bar upright, arrow up at the index, lamp green) as the
// icon's second image, which covers the whole off picture.
#include <math.h>

#include "painter.h"
#include "radio_master_layout.h"

using namespace radio_master;

namespace {

constexpr paint::colour panel{36, 37, 40};
constexpr paint::colour knob_grey{150, 152, 156};
constexpr paint::colour bar_dark{44, 44, 48};
constexpr double CX = 48, CY = 52, R = 31;

void knob(paint::canvas& c, bool on) {
  c.fill(panel);
  c.line(CX, CY - R - 9, CX, CY - R - 2, 3, paint::white);  // index mark
  c.disc(CX, CY, R + 2, paint::dark_grey);
  c.disc(CX, CY, R, knob_grey);
  // The bar with its arrow at the pointing end.
  double dx = on ? 0 : 1, dy = on ? -1 : 0, nx = -dy, ny = dx;
  c.line(CX - dx * (R - 3), CY - dy * (R - 3), CX + dx * (R - 14), CY + dy * (R - 14), 12, bar_dark);
  cairo_t* cr = c.cr();
  double tx = CX + dx * (R - 4), ty = CY + dy * (R - 4);
  cairo_new_path(cr);
  cairo_move_to(cr, tx, ty);
  cairo_line_to(cr, tx - dx * 13 + nx * 7, ty - dy * 13 + ny * 7);
  cairo_line_to(cr, tx - dx * 13 - nx * 7, ty - dy * 13 - ny * 7);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_fill(cr);
  c.line(CX - dx * (R - 6), CY - dy * (R - 6), CX + dx * (R - 16), CY + dy * (R - 16), 2.5, paint::white);
  if (on)
    c.round_lamp(12, 12, 6, paint::green, true);
  else
    c.grey_lamp(12, 12, 6);
}

}  // namespace

PAINT_BITMAP(radio_master_off, "bitmaps", FACE_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  knob(c, false);
}
PAINT_BLACK(radio_master_blank, "bitmaps", KNOB_BITMAP, SIZE.w, SIZE.h, 8);
PAINT_BITMAP(radio_master_on, "bitmaps", KNOB_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::cover) {
  knob(c, true);
}
