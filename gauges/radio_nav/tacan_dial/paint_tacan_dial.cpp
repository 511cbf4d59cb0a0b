// TACAN distance dial and its needle. The numbered marks stand on the
// calibration points themselves, at each point's own distance from the
// pivot; the minor marks between follow at interpolated distances.
#include <math.h>

#include <initializer_list>
#include <stdio.h>

#include "painter.h"
#include "tacan_dial_layout.h"

using namespace tacan_dial;

namespace {

constexpr int ROWS = sizeof needle_points / sizeof needle_points[0];
constexpr paint::colour case_colour{44, 45, 48};

double radius_of(int i) {
  return hypot(needle_points[i].x + 0.5 - (needle.x + 0.5),
               needle_points[i].y + 0.5 - (needle.y + 0.5));
}

// The distance from the pivot of the scale at `value`.
double scale_radius(double value) {
  for (int i = 0; i + 1 < ROWS; ++i)
    if (value <= needle_points[i + 1].value) {
      double t = (value - needle_points[i].value) / (needle_points[i + 1].value - needle_points[i].value);
      return radius_of(i) + t * (radius_of(i + 1) - radius_of(i));
    }
  return radius_of(ROWS - 1);
}

void mark(paint::canvas& c, const paint::dial& d, double value, double length, double width) {
  double r = scale_radius(value);
  c.tick(d, value, r - length, r + 2, width);
}

}  // namespace

PAINT_BITMAP(tacan_dial_face, "bitmaps", DIAL_BITMAP, SIZE.w, SIZE.h, 24, paint::keyed) {
  cairo_t* cr = c.cr();
  // The case, with rounded corners outside which the picture stays black.
  const double r = 22, x0 = 2, y0 = 2, x1 = SIZE.w - 2, y1 = SIZE.h - 2;
  cairo_new_path(cr);
  cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
  cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, case_colour.r / 255.0, case_colour.g / 255.0, case_colour.b / 255.0);
  cairo_fill(cr);
  for (double x : {20.0, SIZE.w - 20.0})
    for (double y : {20.0, SIZE.h - 20.0}) c.screw(x, y, 6);

  c.face(needle.x + 0.5, needle.y + 0.5, 141);
  paint::dial d(needle_points, needle.x, needle.y);
  // Minor marks every 2 miles up to 40, every 5 above; numbered marks long.
  for (double v = 0; v <= 40; v += 2) mark(c, d, v, 7, 1.5);
  for (double v = 45; v <= 100; v += 5) mark(c, d, v, 7, 1.5);
  for (int i = 0; i < ROWS; ++i) {
    double v = needle_points[i].value;
    mark(c, d, v, 15, 3);
    char figure[8];
    snprintf(figure, sizeof figure, "%d", static_cast<int>(v));
    c.numeral(d, v, scale_radius(v) - 27, figure, 14);
  }

  c.label(needle.x + 0.5, 236, "TACAN", paint::font{16, true});
  // The emblem: a small diamond with a dot.
  double ex = needle.x + 0.5, ey = 256;
  cairo_new_path(cr);
  cairo_move_to(cr, ex, ey - 8);
  cairo_line_to(cr, ex + 9, ey);
  cairo_line_to(cr, ex, ey + 8);
  cairo_line_to(cr, ex - 9, ey);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  c.disc(ex, ey, 2, paint::white);
  c.label(needle.x + 0.5, 276, "NAUTICAL MILES", paint::font{10, true});

  c.disc(needle.x + 0.5, needle.y + 0.5, 4, paint::grey);
}

// White, pointing right from its pivot; everything else pure black.
PAINT_BITMAP(tacan_dial_needle, "bitmaps", NEEDLE_BITMAP, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 24,
             paint::keyed) {
  c.needle(needle.pivot_x, needle.pivot_y, NEEDLE_SIZE.w - needle.pivot_x - 1, needle.pivot_x - 2,
           3, paint::needle_white, 1.5, paint::hub_dark);
}
