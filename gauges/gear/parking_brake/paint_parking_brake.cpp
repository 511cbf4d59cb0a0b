// The PARK BRAKE T-handle, pushed in and pulled; its backdrop draws nothing.
#include <math.h>

#include "painter.h"
#include "parking_brake_layout.h"

using namespace parking_brake;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr paint::colour grip_grey{150, 152, 156};
constexpr paint::colour grip_dark{96, 98, 102};
constexpr paint::colour shaft_bright{226, 228, 232};
constexpr paint::colour lettering{24, 24, 26};

// The upright grip on the right; the shaft leaves it at mid-height.
constexpr double GRIP_X = 40, GRIP_W = 26, GRIP_TOP = 4, GRIP_H = 139;
constexpr double SHAFT_Y = SIZE.h / 2.0, SHAFT_H = 10;

void grip(paint::canvas& c, double shaft_from_x) {
  c.fringe(paint::panel_black);
  cairo_t* cr = c.cr();
  // The shaft, drawn out to the left of the grip.
  c.rect(shaft_from_x, SHAFT_Y - SHAFT_H / 2, GRIP_X + 2 - shaft_from_x, SHAFT_H, shaft_bright);
  c.rect(shaft_from_x, SHAFT_Y + SHAFT_H / 2 - 2, GRIP_X + 2 - shaft_from_x, 2, paint::grey);
  // The grip, rounded at both ends.
  const double r = GRIP_W / 2;
  cairo_new_path(cr);
  cairo_arc(cr, GRIP_X + r, GRIP_TOP + r, r, PI, 2 * PI);
  cairo_arc(cr, GRIP_X + r, GRIP_TOP + GRIP_H - r, r, 0, PI);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, grip_grey.r / 255.0, grip_grey.g / 255.0, grip_grey.b / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, grip_dark.r / 255.0, grip_dark.g / 255.0, grip_dark.b / 255.0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // PARK BRAKE, read from top to bottom.
  cairo_save(cr);
  cairo_translate(cr, GRIP_X + r, GRIP_TOP + GRIP_H / 2);
  cairo_rotate(cr, PI / 2);
  c.label(0, 0, "PARK BRAKE", paint::font{12, true, true}, lettering);
  cairo_restore(cr);
}

}  // namespace

PAINT_BLACK(parking_brake_backdrop, "bitmaps", BACKDROP_ID, SIZE.w, SIZE.h, 8);

PAINT_BITMAP(parking_brake_in, "bitmaps", HANDLE_ID, SIZE.w, SIZE.h, 24, paint::keyed) {
  grip(c, GRIP_X - 8);
}

PAINT_BITMAP(parking_brake_out, "bitmaps", HANDLE_ID + 1, SIZE.w, SIZE.h, 24, paint::keyed) {
  grip(c, 2);
}
