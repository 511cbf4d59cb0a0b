// The fuel shut-off valve handle, across and upright, over an all-black
// backdrop (the panel behind shows).
#include <math.h>

#include "painter.h"
#include "shutoff_layout.h"

using namespace shutoff;

namespace {

constexpr double CX = 50, CY = 50;
constexpr double BASE_R = 17;
constexpr double PI = 3.14159265358979323846;
constexpr paint::colour base_dark{62, 62, 66};

// A pointed handle on its round base, pointing along `angle` (0 right,
// clockwise): a broad grip behind the base, a point ahead of it.
void handle(paint::canvas& c, double angle) {
  c.fringe(paint::panel_black);
  cairo_t* cr = c.cr();
  c.disc(CX, CY, BASE_R, base_dark);
  c.ring(CX, CY, BASE_R - 0.75, 1.5, paint::grey);

  cairo_save(cr);
  cairo_translate(cr, CX, CY);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, 35, 0);     // the point
  cairo_line_to(cr, 8, -9);
  cairo_line_to(cr, -28, -9);
  cairo_line_to(cr, -34, -5);
  cairo_line_to(cr, -34, 5);
  cairo_line_to(cr, -28, 9);
  cairo_line_to(cr, 8, 9);
  cairo_close_path(cr);
  cairo_pattern_t* metal = cairo_pattern_create_linear(0, -9, 0, 9);
  cairo_pattern_add_color_stop_rgb(metal, 0, 0.52, 0.52, 0.54);
  cairo_pattern_add_color_stop_rgb(metal, 0.35, 0.80, 0.80, 0.82);
  cairo_pattern_add_color_stop_rgb(metal, 1, 0.40, 0.40, 0.42);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  cairo_set_source_rgb(cr, 0.30, 0.30, 0.32);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  // A ridge along the handle's middle.
  cairo_move_to(cr, -30, 0);
  cairo_line_to(cr, 30, 0);
  cairo_set_source_rgb(cr, 0.90, 0.90, 0.92);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);

  c.disc(CX, CY, 4, paint::dark_grey);  // the spindle
  c.ring(CX, CY, 3.5, 1.0, paint::grey);
}

}  // namespace

PAINT_BLACK(shutoff_backdrop, "bitmaps", BACKDROP_BITMAP, SIZE.w, SIZE.h, 8);
PAINT_BITMAP(shutoff_across, "bitmaps", HANDLE_BITMAP, SIZE.w, SIZE.h, 8, paint::keyed) {
  handle(c, PI);
}
PAINT_BITMAP(shutoff_upright, "bitmaps", HANDLE_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::keyed) {
  handle(c, -PI / 2);
}
