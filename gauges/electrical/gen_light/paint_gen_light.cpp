// The generator lamp: a round lens in its bezel, unlit with a dark (not
// black) centre; the lit images paint only the lens, red or green, a little
// larger than the unlit one so that it hides it.
#include "gen_light_face.h"
#include "painter.h"

using namespace gen_light_face;

namespace {

constexpr double C = SIZE.w / 2.0;
constexpr double BEZEL_R = 19, LENS_R = 12.5, LIT_R = 14;
constexpr paint::colour bezel{70, 70, 72};

void paint_lit(paint::canvas& c, paint::colour lamp) {
  c.fringe(bezel);
  cairo_t* cr = c.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(C - 4, C - 4, 1.5, C, C, LIT_R);
  cairo_pattern_add_color_stop_rgb(glow, 0, (lamp.r + 255) / 510.0, (lamp.g + 255) / 510.0,
                                   (lamp.b + 240) / 510.0);
  cairo_pattern_add_color_stop_rgb(glow, 0.45, lamp.r / 255.0, lamp.g / 255.0, lamp.b / 255.0);
  cairo_pattern_add_color_stop_rgb(glow, 1, lamp.r * 0.7 / 255.0, lamp.g * 0.7 / 255.0,
                                   lamp.b * 0.7 / 255.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, C, C, LIT_R, 0, 2 * 3.14159265358979323846);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

PAINT_BITMAP(gen_light_lens, "bitmaps", LENS_BITMAP, SIZE.w, SIZE.h, 8, paint::cover) {
  c.fill(paint::panel_black);
  c.disc(C, C, BEZEL_R, bezel);
  c.ring(C, C, BEZEL_R - 0.5, 1.0, paint::grey);
  c.ring(C, C, LENS_R + 2.5, 1.0, paint::colour{40, 40, 42});
  c.disc(C, C, LENS_R, paint::colour{14, 12, 12});
  // A faint reflection, so the dark lens reads as glass.
  c.disc(C - 4.5, C - 4.5, 2.8, paint::colour{52, 52, 54});
}

PAINT_BLACK(gen_light_dark, "bitmaps", LAMP_BITMAP, SIZE.w, SIZE.h, 8);  // the unlit lens shows

PAINT_BITMAP(gen_light_red, "bitmaps", LAMP_BITMAP + 1, SIZE.w, SIZE.h, 8, paint::keyed) {
  paint_lit(c, paint::red);
}

PAINT_BITMAP(gen_light_green, "bitmaps", LAMP_BITMAP + 2, SIZE.w, SIZE.h, 8, paint::keyed) {
  paint_lit(c, paint::green);
}
