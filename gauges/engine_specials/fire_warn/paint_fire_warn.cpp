// The fire-warning strip on its pure-black ground, and the overlay that
// lights the six handles.
#include <initializer_list>

#include "fire_warn_layout.h"
#include "painter.h"

using namespace fire_warn;

namespace {

// One list of handle centres drives both bitmaps: the strip paints unlit handles there and the
// overlay paints glowing discs at the same coordinates, so changing the overlay's image seems to
// light the handles in place.
constexpr paint::colour handle_dark_red{92, 20, 18};   // an unlit handle centre
constexpr paint::colour grip_grey{150, 152, 156};
constexpr paint::colour lit_red{255, 34, 24};
constexpr paint::colour lit_hot{255, 150, 120};
constexpr double HANDLE_R = 13;

// A round fire handle between two grey grip brackets.
void handle(paint::canvas& c, place at) {
  for (double side : {-1.0, 1.0}) {
    // Brackets stand 17.5 either side of the centre. The outermost handles just fit: at x 20 the
    // left caps start at 0, at x 579 the right caps end at 599 of 600.
    double x = at.x + side * (HANDLE_R + 4.5);
    c.rect(x - 1.5, at.y - 15, 3, 30, grip_grey);
    c.rect(x - 2.5, at.y - 15, 5, 3, grip_grey);
    c.rect(x - 2.5, at.y + 12, 5, 3, grip_grey);
  }
  // Painted back to front: each smaller shape leaves a rim of the one before it showing.
  c.disc(at.x, at.y, HANDLE_R + 1.5, paint::dark_grey);
  c.ring(at.x, at.y, HANDLE_R + 0.8, 1.4, paint::grey);
  c.disc(at.x, at.y, HANDLE_R - 1, handle_dark_red);
  c.disc(at.x - 4, at.y - 4, 2.2, paint::colour{130, 60, 56});
}

}  // namespace

PAINT_BITMAP(fire_warn_strip, "bitmaps", STRIP_BITMAP, STRIP_SIZE.w, STRIP_SIZE.h, 8, paint::keyed) {
  c.fringe(paint::face_black);
  const paint::font small{10, true, false};
  constexpr place button = BUTTON_CENTRE;
  // Right-aligned to end at x 107; the pointer line then runs from 112 to 131, short of the
  // button's edge at 135.
  c.label(button.x - 38, button.y, "TEST ALL", small, paint::white, paint::align::right);
  c.line(button.x - 33, button.y, button.x - BUTTON_R - 4, button.y, 2, paint::white);
  c.disc(button.x, button.y, BUTTON_R, paint::grey);
  c.disc(button.x, button.y, BUTTON_R - 3, paint::plate_grey);
  c.ring(button.x, button.y, BUTTON_R - 0.5, 1, paint::dark_grey);

  const paint::font title{12, true, false};
  c.label(STRIP_SIZE.w / 2.0, 24, "FIRE WARNING", title);
  c.label(STRIP_SIZE.w / 2.0, 42, "AND", title);
  c.label(STRIP_SIZE.w / 2.0, 60, "FUEL SHUTOFF", title);

  for (const place& at : handle_centres) handle(c, at);
}

// Image 0 draws nothing: the unlit handles of the strip show.
PAINT_BLACK(fire_warn_overlay_dark, "bitmaps", OVERLAY_BITMAP, OVERLAY_SIZE.w, OVERLAY_SIZE.h, 24);

// Image 1: six bright red discs over the handle centres, black elsewhere.
PAINT_BITMAP(fire_warn_overlay_lit, "bitmaps", OVERLAY_BITMAP + 1, OVERLAY_SIZE.w, OVERLAY_SIZE.h, 8,
             paint::keyed) {
  c.fringe(handle_dark_red);
  cairo_t* cr = c.cr();
  for (const place& at : handle_centres) {
    // The inner circle sits up and left by 4, where the unlit handle has its highlight. The outer
    // one matches the arc's radius of 15, which hides the handle's 14.5 disc, so the last colour
    // stop falls on the rim.
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(at.x - 4, at.y - 4, 1, at.x, at.y, HANDLE_LIT_R);
    cairo_pattern_add_color_stop_rgb(glow, 0, lit_hot.r / 255.0, lit_hot.g / 255.0, lit_hot.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 0.45, lit_red.r / 255.0, lit_red.g / 255.0, lit_red.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 1, 0.80, 0.10, 0.08);
    cairo_set_source(cr, glow);
    cairo_arc(cr, at.x, at.y, HANDLE_LIT_R, 0, 6.283185307179586);
    cairo_fill(cr);
    // Drops this loop's own reference; the context holds another while the pattern is its source.
    cairo_pattern_destroy(glow);
  }
}
