// What the engine dials' paint sources share: the face and bezel of every
// dial and the needle shapes. Paint sources only (Cairo through the
// painter).
#pragma once

#include "painter.h"

namespace engine_art {

inline constexpr paint::colour bezel_blue{24, 36, 70};
inline constexpr paint::colour bezel_rim{52, 72, 120};
inline constexpr paint::colour face{18, 18, 20};
inline constexpr paint::colour needle_yellow = paint::yellow;

// Every engine dial: 299 x 299, centre pixel (149, 149).
inline constexpr double CENTRE = 149.5;
inline constexpr double FACE_R = 138;

// The dark circular face in its dark blue bezel, a screw head in the
// upper-left and lower-right corners.
inline void paint_face(paint::canvas& c) {
  c.fill(bezel_blue);
  c.ring(CENTRE, CENTRE, FACE_R + 2, 4, bezel_rim);
  c.disc(CENTRE, CENTRE, FACE_R, face);
  c.screw(24, 24, 9);
  c.screw(275, 275, 9);
}

// Both dial needles end in their tip at x 136 of a 138 x 21 bitmap, with
// the body on rows 5 to 18.
inline constexpr double NEEDLE_TIP_X = 136;
inline constexpr double BODY_TOP = 5, BODY_BOTTOM = 19;

// The needle's length from its pivot pixel to its tip, which the dial's
// marks are painted to reach.
inline double tip_radius(int pivot_x) { return NEEDLE_TIP_X - pivot_x; }

inline void hub(paint::canvas& c, int pivot_x, int pivot_y, double r) {
  c.disc(pivot_x + 0.5, pivot_y + 0.5, r, paint::hub_dark);
  c.ring(pivot_x + 0.5, pivot_y + 0.5, r - 0.5, 1.0, paint::grey);
}

// The body tapers from full width to a tip on the pivot's row, so the tip
// points where the host turns the needle, whatever row the pivot is on.
inline void taper_to_tip(paint::canvas& c, int pivot_y, double taper_from) {
  cairo_t* cr = c.cr();
  double tip_y = pivot_y + 0.5;
  cairo_set_source_rgb(cr, needle_yellow.r / 255.0, needle_yellow.g / 255.0,
                       needle_yellow.b / 255.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 1, BODY_TOP + 2);
  cairo_line_to(cr, 3, BODY_TOP);
  cairo_line_to(cr, taper_from, BODY_TOP);
  cairo_line_to(cr, NEEDLE_TIP_X + 1, tip_y);
  cairo_line_to(cr, taper_from, BODY_BOTTOM);
  cairo_line_to(cr, 3, BODY_BOTTOM);
  cairo_line_to(cr, 1, BODY_BOTTOM - 2);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The standard needle: yellow, 14 pixels thick, tapering over most of its
// length; its hub on the pivot and the one white pixel at (30, 12).
inline void paint_needle(paint::canvas& c, int pivot_x, int pivot_y) {
  c.fringe(face);
  taper_to_tip(c, pivot_y, pivot_x + 12);
  hub(c, pivot_x, pivot_y, 5);
  c.rect(30, 12, 1, 1, paint::white);
}

// The fuel-flow needle: the same body, narrowing soon after the hub into a
// long thin taper.
inline void paint_long_taper_needle(paint::canvas& c, int pivot_x, int pivot_y) {
  c.fringe(face);
  cairo_t* cr = c.cr();
  double tip_y = pivot_y + 0.5;
  double neck = pivot_x + 8, shaft = pivot_x + 26;
  cairo_set_source_rgb(cr, needle_yellow.r / 255.0, needle_yellow.g / 255.0,
                       needle_yellow.b / 255.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 1, BODY_TOP + 2);
  cairo_line_to(cr, 3, BODY_TOP);
  cairo_line_to(cr, neck, BODY_TOP);
  cairo_line_to(cr, shaft, tip_y - 2);
  cairo_line_to(cr, NEEDLE_TIP_X + 1, tip_y);
  cairo_line_to(cr, shaft, tip_y + 2);
  cairo_line_to(cr, neck, BODY_BOTTOM);
  cairo_line_to(cr, 3, BODY_BOTTOM);
  cairo_line_to(cr, 1, BODY_BOTTOM - 2);
  cairo_close_path(cr);
  cairo_fill(cr);
  hub(c, pivot_x, pivot_y, 5);
  c.rect(30, 12, 1, 1, paint::white);
}

}  // namespace engine_art
