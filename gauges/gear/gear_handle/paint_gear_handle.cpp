// The LNDG GEAR plate and the handle up and down: a wheel-shaped knob on a
// cranked lever whose foot runs in the plate's rail.
#include <math.h>

#include "gear_handle_layout.h"
#include "painter.h"

using namespace gear_handle;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr paint::colour plate_colour{30, 31, 33};
constexpr paint::colour rail_colour{58, 60, 64};
constexpr paint::colour slot_colour{8, 8, 9};
constexpr paint::colour tyre_colour{52, 53, 56};
constexpr paint::colour wheel_grey{150, 152, 156};
constexpr paint::colour wheel_light{196, 198, 202};
constexpr paint::colour lever_grey{120, 122, 126};

// The rail's slot, in gauge pixels; the lever's foot rides in it.
constexpr double SLOT_X = 128, SLOT_W = 10, SLOT_TOP = 44, SLOT_BOTTOM = 396;
// The knob: columns 2 to 109 of the handle picture.
constexpr double KNOB_CX = 56, KNOB_R = 54;
constexpr double KNOB_UP_CY = 62, KNOB_DOWN_CY = HANDLE_SIZE.h - 62;

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
  cairo_close_path(cr);
}

void set(cairo_t* cr, paint::colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void arrow(paint::canvas& c, double x, double tip_y, double tail_y) {
  double dir = tip_y < tail_y ? 1 : -1;  // 1: pointing up
  c.line(x, tail_y, x, tip_y + dir * 10, 3, paint::white);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, tip_y);
  cairo_line_to(cr, x - 8, tip_y + dir * 14);
  cairo_line_to(cr, x + 8, tip_y + dir * 14);
  cairo_close_path(cr);
  set(cr, paint::white);
  cairo_fill(cr);
}

// The handle with its knob centred at knob_cy; the lever's foot sits in
// the slot near the middle of the rail.
void handle(paint::canvas& c, double knob_cy) {
  cairo_t* cr = c.cr();
  c.fringe(plate_colour);
  const double slot_cx = SLOT_X + SLOT_W / 2 - HANDLE_AT.x;  // in the handle picture
  const double up = knob_cy < HANDLE_SIZE.h / 2 ? 1 : -1;
  const double foot_y = HANDLE_SIZE.h / 2 + up * 24;
  const double bend_y = knob_cy + up * 90;
  // The cranked lever: down the rail from the foot, then out to the knob's hub.
  cairo_new_path(cr);
  cairo_move_to(cr, slot_cx, foot_y);
  cairo_line_to(cr, slot_cx, bend_y);
  cairo_line_to(cr, KNOB_CX, knob_cy);
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, lever_grey);
  cairo_stroke(cr);
  c.line(slot_cx - 4, foot_y, slot_cx - 4, bend_y, 2, wheel_light);
  c.disc(slot_cx, foot_y, 9, paint::dark_grey);
  c.screw(slot_cx, foot_y, 5);
  // The wheel: tyre, rim, spokes and hub.
  c.disc(KNOB_CX, knob_cy, KNOB_R, tyre_colour);
  c.ring(KNOB_CX, knob_cy, KNOB_R - 1, 2, paint::grey);
  c.disc(KNOB_CX, knob_cy, KNOB_R - 12, wheel_grey);
  c.ring(KNOB_CX, knob_cy, KNOB_R - 13, 2, wheel_light);
  for (int i = 0; i < 6; ++i) {
    double a = i * PI / 3 + PI / 6;
    c.line(KNOB_CX + cos(a) * 12, knob_cy + sin(a) * 12, KNOB_CX + cos(a) * (KNOB_R - 16),
           knob_cy + sin(a) * (KNOB_R - 16), 7, paint::dark_grey);
  }
  c.disc(KNOB_CX, knob_cy, 13, paint::dark_grey);
  c.disc(KNOB_CX, knob_cy, 8, wheel_light);
}

}  // namespace

PAINT_BITMAP(gear_handle_plate, "bitmaps", PLATE_ID, PLATE_SIZE.w, PLATE_SIZE.h, 8,
             paint::keyed) {
  cairo_t* cr = c.cr();
  c.fringe(paint::panel_black);
  rounded_rect(cr, 0.5, 0.5, PLATE_SIZE.w - 1, PLATE_SIZE.h - 1, 14);
  set(cr, plate_colour);
  cairo_fill_preserve(cr);
  set(cr, paint::dark_grey);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  c.screw(PLATE_SIZE.w / 2.0 - 20, 14, 5);
  c.screw(PLATE_SIZE.w / 2.0 - 20, PLATE_SIZE.h - 14, 5);

  // L N D G over G E A R down the left.
  const paint::font letters{17, true, false};
  const char* word = "LNDGGEAR";
  for (int i = 0; i < 8; ++i) {
    char letter[2] = {word[i], '\0'};
    double y = 92 + i * 26 + (i >= 4 ? 26 : 0);
    c.label(24, y, letter, letters, paint::white);
  }
  // UP above, DN below, with their arrows.
  const paint::font marks{16, true, false};
  c.label(72, 90, "UP", marks, paint::white);
  arrow(c, 72, 108, 176);
  arrow(c, 72, 332, 264);
  c.label(72, 350, "DN", marks, paint::white);

  // The slotted rail along the right edge.
  c.rect(SLOT_X - 10, 30, SLOT_W + 20, PLATE_SIZE.h - 60, rail_colour);
  c.frame(SLOT_X - 9.5, 30.5, SLOT_W + 19, PLATE_SIZE.h - 61, 1, paint::grey);
  c.rect(SLOT_X, SLOT_TOP, SLOT_W, SLOT_BOTTOM - SLOT_TOP, slot_colour);
}

PAINT_BITMAP(gear_handle_up, "bitmaps", HANDLE_ID, HANDLE_SIZE.w, HANDLE_SIZE.h, 8,
             paint::keyed) {
  handle(c, KNOB_UP_CY);
}

PAINT_BITMAP(gear_handle_down, "bitmaps", HANDLE_ID + 1, HANDLE_SIZE.w, HANDLE_SIZE.h, 8,
             paint::keyed) {
  handle(c, KNOB_DOWN_CY);
}
