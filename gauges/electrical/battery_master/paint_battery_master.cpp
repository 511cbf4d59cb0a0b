// The battery master: a round knob with a white index mark at its top and a
// bar across it, and a small lamp in the upper left corner. Off: the bar
// horizontal, its arrow pointing right, the lamp grey. On: the bar upright,
// its arrow pointing up to the mark, the lamp green; that picture covers
// the whole gauge.
#include <math.h>

#include "battery_master_face.h"
#include "painter.h"

using namespace battery_master_face;

namespace {

constexpr double CX = KNOB_BOX.x + KNOB_BOX.w / 2.0, CY = KNOB_BOX.y + KNOB_BOX.h / 2.0;
constexpr double KNOB_R = 36;
constexpr double LAMP_X = 10, LAMP_Y = 10, LAMP_R = 7;

void paint_face(paint::canvas& c, bool on) {
  c.fill(paint::panel_black);
  // Knob: a dark skirt, a grey body, a lighter top.
  c.disc(CX, CY, KNOB_R, paint::dark_grey);
  c.ring(CX, CY, KNOB_R - 0.5, 1.0, paint::grey);
  c.disc(CX, CY, KNOB_R - 5, paint::colour{118, 120, 124});
  c.ring(CX, CY, KNOB_R - 5, 1.0, paint::colour{160, 162, 166});
  // The index mark at the knob's top.
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_move_to(cr, CX - 4, CY - KNOB_R + 0.5);
  cairo_line_to(cr, CX + 4, CY - KNOB_R + 0.5);
  cairo_line_to(cr, CX, CY - KNOB_R + 5.5);
  cairo_close_path(cr);
  cairo_fill(cr);

  // The bar with its arrow, drawn pointing right and turned up when on.
  cairo_save(cr);
  cairo_translate(cr, CX, CY);
  if (on) cairo_rotate(cr, -M_PI / 2);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.17);
  cairo_rectangle(cr, -25, -7, 50, 14);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.40, 0.40, 0.42);
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, -25, -7, 50, 14);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_set_line_width(cr, 3.0);
  cairo_move_to(cr, -14, 0);
  cairo_line_to(cr, 13, 0);
  cairo_stroke(cr);
  cairo_move_to(cr, 22, 0);
  cairo_line_to(cr, 11, -5.5);
  cairo_line_to(cr, 11, 5.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_restore(cr);

  // The corner lamp.
  if (on)
    c.round_lamp(LAMP_X, LAMP_Y, LAMP_R, paint::green, true);
  else
    c.grey_lamp(LAMP_X, LAMP_Y, LAMP_R);
}

}  // namespace

PAINT_BITMAP(battery_master_off, "bitmaps", FACE_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_face(c, false);
}

PAINT_BLACK(battery_master_none, "bitmaps", KNOB_BITMAP, SIZE.w, SIZE.h, 8);  // the background shows

PAINT_BITMAP(battery_master_on, "bitmaps", KNOB_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_face(c, true);
}
