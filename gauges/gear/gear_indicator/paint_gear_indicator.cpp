// The gear position plate with its four striped sockets, and each lamp's
// red (up), empty (in transit) and green (down) pictures.
#include <math.h>

#include <initializer_list>

#include "gear_indicator_layout.h"
#include "painter.h"

using namespace gear_indicator;

namespace {

// Paints a fixed plate and, for each lamp, three pictures that the gauge lays over it. The plate
// carries the striped sockets, so a lamp whose picture draws nothing lets its stripes show
// through. Sockets and lit discs share LENS_CENTRE, measured from the lamp's top-left, which keeps
// a disc exactly over its lens.
constexpr double PI = 3.14159265358979323846;
constexpr paint::colour plate_colour{8, 8, 8};
constexpr paint::colour stripe_yellow{232, 200, 30};
constexpr paint::colour stripe_dark{14, 14, 12};
constexpr paint::colour lamp_red{220, 30, 24};
constexpr paint::colour lamp_green{40, 200, 60};
// The lens stays inside the red picture; both discs cover it.
constexpr double LENS_R = 6.2;
constexpr double DISC_R = 7.0;

// Works in plate pixels: FWD at {42, 26} puts the centre at (49, 33). The bezel reaches 9.7 pixels
// out, so it still shows around a lit disc of radius 7.
void socket(paint::canvas& c, const lamp_place& lamp) {
  const double cx = lamp.at.x + LENS_CENTRE, cy = lamp.at.y + LENS_CENTRE;
  c.disc(cx, cy, LENS_R + 3.5, paint::dark_grey);
  c.ring(cx, cy, LENS_R + 3.0, 1.0, paint::grey);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, LENS_R, 0, 2 * PI);
  cairo_clip(cr);
  c.disc(cx, cy, LENS_R, stripe_yellow);
  // Nine 45-degree stripes overrun the lens on purpose; the clip trims them to the circle.
  for (double d = -16; d <= 16; d += 4)
    c.line(cx + d - 8, cy + 8, cx + d + 8, cy - 8, 2.0, stripe_dark);
  // Lifts the clip first, as the legend lies below the lens and would be cut away.
  cairo_restore(cr);
  c.label(cx, lamp.at.y + UP_SIZE.h + 9, lamp.legend, paint::font{9, true, false}, paint::white);
}

// Works in the lamp picture's own pixels, so one centre serves both the 14 and the 16 pixel
// square.
void lit(paint::canvas& c, paint::colour colour) {
  c.fringe(paint::dark_grey);
  cairo_t* cr = c.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(LENS_CENTRE - 2, LENS_CENTRE - 2, 0.5,
                                                      LENS_CENTRE, LENS_CENTRE, DISC_R);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 1.0, 0.9);
  cairo_pattern_add_color_stop_rgb(glow, 0.45, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  // Dividing by 400 instead of 255 darkens the rim: red 220 falls from about 0.86 to 0.55.
  cairo_pattern_add_color_stop_rgb(glow, 1, colour.r / 400.0, colour.g / 400.0, colour.b / 400.0);
  cairo_set_source(cr, glow);
  cairo_new_path(cr);
  cairo_arc(cr, LENS_CENTRE, LENS_CENTRE, DISC_R, 0, 2 * PI);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so this releases only the local one.
  cairo_pattern_destroy(glow);
}

}  // namespace

PAINT_BITMAP(gear_indicator_plate, "bitmaps", PLATE_ID, PLATE_SIZE.w, PLATE_SIZE.h, 24,
             paint::cover) {
  c.fill(paint::grey);
  c.rect(1, 1, PLATE_SIZE.w - 2, 1, paint::colour{190, 190, 190});
  c.rect(5, 5, PLATE_SIZE.w - 10, PLATE_SIZE.h - 10, plate_colour);
  for (double x : {11.0, PLATE_SIZE.w - 11.0})
    for (double y : {11.0, PLATE_SIZE.h - 11.0}) c.screw(x, y, 3.2);
  for (const lamp_place* lamp : {&FWD, &LFT, &RT, &AFT}) socket(c, *lamp);
}

// The id offsets must follow the image numbers in gear_lamp_rules: for FWD, 0x1100 is up, 0x1101
// in transit and 0x1102 down.
#define GEAR_LAMP(name, lamp)                                                                      \
  PAINT_BITMAP(name##_up, "bitmaps", lamp.bitmap_id, UP_SIZE.w, UP_SIZE.h, 24, paint::keyed) {     \
    lit(c, lamp_red);                                                                              \
  }                                                                                                \
  PAINT_BLACK(name##_transit, "bitmaps", lamp.bitmap_id + 1, LAMP_SIZE.w, LAMP_SIZE.h, 24);        \
  PAINT_BITMAP(name##_down, "bitmaps", lamp.bitmap_id + 2, LAMP_SIZE.w, LAMP_SIZE.h, 24,           \
               paint::keyed) {                                                                     \
    lit(c, lamp_green);                                                                            \
  }

GEAR_LAMP(gear_fwd, FWD)
GEAR_LAMP(gear_lft, LFT)
GEAR_LAMP(gear_rt, RT)
GEAR_LAMP(gear_aft, AFT)
