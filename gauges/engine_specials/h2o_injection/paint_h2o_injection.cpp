// The WATER INJECTION panel and its six lamps.
#include <math.h>
#include <stdio.h>

#include "h2o_injection_layout.h"
#include "painter.h"

using namespace h2o_injection;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr paint::colour plate_colour{40, 41, 44};
constexpr paint::colour lens_dark{78, 18, 16};   // an unlit red lens
constexpr paint::colour lamp_red{232, 40, 30};
constexpr paint::colour lamp_hot{255, 196, 170};
// The unlit lens spans 0.4 to 11.6 of the 12-pixel lamp picture, so a lit picture laid over it can
// hide it whole.
constexpr double LENS_R = 5.6;  // inside the 12 x 12 lamp picture

// Leaves the path current for the caller to fill or stroke. Cairo joins each arc to the previous
// one with a straight line, so the four corners, taken clockwise from the top right, also make the
// sides. r must not exceed half of w or h.
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
  cairo_close_path(cr);
}

void set(cairo_t* cr, paint::colour c) {
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// Lamp 1 at x 18 has its lens centre at 24; the lit picture draws its disc round the same point, 6
// pixels in.
double lens_x(const lamp_place& l) { return l.at.x + LAMP_SIZE.w / 2.0; }
constexpr double LENS_Y = LAMP_Y + LAMP_SIZE.h / 2.0;

}  // namespace

PAINT_BITMAP(h2o_panel, "bitmaps", PANEL_BITMAP, PANEL_SIZE.w, PANEL_SIZE.h, 8, paint::cover) {
  cairo_t* cr = c.cr();
  // Inset by half a pixel so the 1-pixel outline fills whole border pixels instead of straddling
  // the bitmap's edge.
  rounded_rect(cr, 0.5, 0.5, PANEL_SIZE.w - 1, PANEL_SIZE.h - 1, 9);
  set(cr, plate_colour);
  // Keeps the path, which the stroke below needs for the outline.
  cairo_fill_preserve(cr);
  set(cr, paint::dark_grey);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  c.screw(9, 9, 3.2);
  c.screw(PANEL_SIZE.w - 9, 9, 3.2);
  c.label(PANEL_SIZE.w / 2.0, 13, "WATER INJECTION", paint::font{11, true, false});
  // Runs from x 24 to 270, the lens centres of lamps 1 and 6.
  c.line(24, 24, PANEL_SIZE.w - 24, 24, 1.0, paint::dark_grey);

  // Sockets with unlit lenses, numbered above; the gap between the groups
  // stays blank.
  for (int i = 0; i < 6; ++i) {
    const lamp_place& l = lamps[i];
    double cx = lens_x(l);
    // Painted from the outside in: the socket's radius of 9.1 reaches beyond the lamp picture, so
    // its rim stays visible when the lamp is lit.
    c.disc(cx, LENS_Y, LENS_R + 3.5, paint::dark_grey);
    c.ring(cx, LENS_Y, LENS_R + 3.0, 1.0, paint::grey);
    c.disc(cx, LENS_Y, LENS_R, lens_dark);
    c.disc(cx - 1.8, LENS_Y - 1.8, 1.2, paint::colour{110, 56, 52});
    // One digit and its terminator, enough for 1 to 6.
    char figure[2] = {static_cast<char>('1' + i), 0};
    c.label(cx, LAMP_Y - 14, figure, paint::font{10, true, false});
  }
}

// Image 0 of each lamp draws nothing: the background's unlit lens shows.
PAINT_BLACK(h2o_lamp_1_dark, "bitmaps", lamps[0].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);
PAINT_BLACK(h2o_lamp_2_dark, "bitmaps", lamps[1].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);
PAINT_BLACK(h2o_lamp_3_dark, "bitmaps", lamps[2].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);
PAINT_BLACK(h2o_lamp_4_dark, "bitmaps", lamps[3].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);
PAINT_BLACK(h2o_lamp_5_dark, "bitmaps", lamps[4].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);
PAINT_BLACK(h2o_lamp_6_dark, "bitmaps", lamps[5].bitmap, LAMP_SIZE.w, LAMP_SIZE.h, 24);

// Image 1: a lit red disc over the lens, the corners pure black.
static void lit_lamp(paint::canvas& c) {
  cairo_t* cr = c.cr();
  c.fringe(paint::dark_grey);
  double m = LAMP_SIZE.w / 2.0;
  // The glow starts up and left of centre, on the side of the unlit lens's highlight, and reaches
  // full red at radius 6.0, the picture's edge.
  cairo_pattern_t* glow = cairo_pattern_create_radial(m - 1.5, m - 1.5, 0.5, m, m, LENS_R + 0.4);
  cairo_pattern_add_color_stop_rgb(glow, 0, lamp_hot.r / 255.0, lamp_hot.g / 255.0, lamp_hot.b / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 1, lamp_red.r / 255.0, lamp_red.g / 255.0, lamp_red.b / 255.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, m, m, LENS_R + 0.4, 0, 2 * PI);
  cairo_fill(cr);
  // Drops this function's own reference; the context holds another while the pattern is its
  // source.
  cairo_pattern_destroy(glow);
}

// Lamp 1's lit picture gets id 0x1101, next to its dark one at 0x1100.
PAINT_BITMAP(h2o_lamp_1_lit, "bitmaps", lamps[0].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
PAINT_BITMAP(h2o_lamp_2_lit, "bitmaps", lamps[1].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
PAINT_BITMAP(h2o_lamp_3_lit, "bitmaps", lamps[2].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
PAINT_BITMAP(h2o_lamp_4_lit, "bitmaps", lamps[3].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
PAINT_BITMAP(h2o_lamp_5_lit, "bitmaps", lamps[4].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
PAINT_BITMAP(h2o_lamp_6_lit, "bitmaps", lamps[5].bitmap + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24, paint::keyed) { lit_lamp(c); }
