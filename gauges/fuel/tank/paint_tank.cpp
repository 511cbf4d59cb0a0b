// The tank dials and their needle. Each module's folder holds its dial and
// the needle under the ids its chain names; the dial pictures differ only
// in the place of the yellow full mark.
#include <math.h>
#include <stdio.h>

#include "painter.h"
#include "tank_dial.h"

using namespace tank_dial;

namespace {

constexpr paint::colour bezel_blue{22, 34, 74};
constexpr paint::colour bezel_rim{50, 70, 122};
constexpr paint::colour face{8, 8, 10};
constexpr paint::colour tail_grey{128, 128, 132};
constexpr double PI = 3.14159265358979323846;

// Cairo coordinates of the pivot pixel's centre.
constexpr double CX = CENTRE.x + 0.5, CY = CENTRE.y + 0.5;
constexpr double FACE_R = 136;
constexpr double TICK_IN = 96, MINOR_IN = 104, TICK_OUT = 114;

// The direction of a dial point from the pivot, as the host turns the
// needle towards it (radians, clockwise from pointing right).
double direction(const dial_point& p) { return atan2(p.y - CENTRE.y, p.x - CENTRE.x); }
double radius(const dial_point& p) { return hypot(p.x - CENTRE.x, p.y - CENTRE.y); }

// The scale: '0' on the zero mark's direction, '28' mirrored about the
// vertical, clockwise over the top.
const double ZERO_ANGLE = direction(zero);
const double UNIT = (3 * PI - 2 * ZERO_ANGLE) / SCALE_MAX;
double scale_angle(double units) { return ZERO_ANGLE + units * UNIT; }

void radial(paint::canvas& c, double angle, double r_in, double r_out, double width,
            paint::colour col) {
  c.line(CX + r_in * cos(angle), CY + r_in * sin(angle), CX + r_out * cos(angle),
         CY + r_out * sin(angle), width, col);
}

void paint_dial(paint::canvas& c, const dial_point& full) {
  c.fill(bezel_blue);
  c.ring(CX, CY, FACE_R + 3, 4, bezel_rim);
  c.disc(CX, CY, FACE_R, face);
  c.screw(22, 22, 8);
  c.screw(277, 277, 8);

  for (int u = 0; u <= SCALE_MAX; ++u) {
    bool major = u % 2 == 0;
    radial(c, scale_angle(u), major ? TICK_IN : MINOR_IN, TICK_OUT, major ? 3.0 : 1.8, paint::white);
    if (!major) continue;
    char figure[4];
    snprintf(figure, sizeof figure, "%d", u);
    double a = scale_angle(u);
    c.label(CX + 79 * cos(a), CY + 79 * sin(a), figure, 15);
  }

  // The full mark, short and across the scale, centred on its table point.
  double r = radius(full);
  radial(c, direction(full), r - 8, r + 6, 4, paint::yellow);

  c.label(CX, 120, "FUEL QUANTITY", paint::font{12});
  c.label(CX, 194, "LBS X 1000", paint::font{11});
}

// Grey tail, then a white pointer tapering to its tip in the last column;
// the body is centred on the pivot's row, so it turns about its centre line.
void paint_needle(paint::canvas& c) {
  c.fringe(face);
  constexpr double axis = NEEDLE_PIVOT.y + 0.5, half = 1.5;
  cairo_t* cr = c.cr();
  c.rect(1.5, axis - half, TAIL_COLUMNS - 1.5, 2 * half, tail_grey);
  c.disc(1.5, axis, half, tail_grey);
  cairo_set_source_rgb(cr, paint::needle_white.r / 255.0, paint::needle_white.g / 255.0,
                       paint::needle_white.b / 255.0);
  cairo_new_path(cr);
  cairo_move_to(cr, TAIL_COLUMNS, axis - half);
  cairo_line_to(cr, NEEDLE_SIZE.w, axis - 0.6);
  cairo_line_to(cr, NEEDLE_SIZE.w, axis + 0.6);
  cairo_line_to(cr, TAIL_COLUMNS, axis + half);
  cairo_close_path(cr);
  cairo_fill(cr);
}

}  // namespace

// Drop tanks: dial 0x1200, needle 0x1300.
PAINT_BITMAP(tank_drop_dial, "bitmaps/drop", 0x1200, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_dial(c, drop_full);
}
PAINT_BITMAP(tank_drop_needle, "bitmaps/drop", 0x1300, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8,
             paint::keyed) {
  paint_needle(c);
}

// Left main tank: dial 0x1200, needle 0x1300.
PAINT_BITMAP(tank_left_main_dial, "bitmaps/left_main", 0x1200, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_dial(c, main_full);
}
PAINT_BITMAP(tank_left_main_needle, "bitmaps/left_main", 0x1300, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8,
             paint::keyed) {
  paint_needle(c);
}

// Right main tank: the left main tank's dial under 0x1300, needle 0x1400.
PAINT_BITMAP(tank_right_main_dial, "bitmaps/right_main", 0x1300, SIZE.w, SIZE.h, 8,
             paint::cover) {
  paint_dial(c, main_full);
}
PAINT_BITMAP(tank_right_main_needle, "bitmaps/right_main", 0x1400, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8,
             paint::keyed) {
  paint_needle(c);
}

// Centre tank: dial 0x1400, needle 0x1500.
PAINT_BITMAP(tank_centre_dial, "bitmaps/centre", 0x1400, SIZE.w, SIZE.h, 8, paint::cover) {
  paint_dial(c, centre_full);
}
PAINT_BITMAP(tank_centre_needle, "bitmaps/centre", 0x1500, NEEDLE_SIZE.w, NEEDLE_SIZE.h, 8,
             paint::keyed) {
  paint_needle(c);
}
