// The airspeed dial's bitmaps: the face with its marks and window, the tens
// drum strip and its mask, and the needle. Marks are placed through the
// needle's own table, so the needle points at them.
#include <stdio.h>

#include "asi_design.h"
#include "painter.h"

namespace {

const paint::dial dial(asi::needle_points, asi::DIAL_CENTRE.x, asi::DIAL_CENTRE.y);

// Radii from the needle's pivot: the needle's tip reaches the ticks' inner end.
constexpr double TICK_IN = 61, TICK_OUT = 69, TICK_MID_IN = 64, TICK_SHORT_IN = 66;
constexpr double NUMERAL_R = 48;
constexpr double FACE_R = 78;

}  // namespace

// The round face covers what is under it; the corners outside it stay see-through.
PAINT_BITMAP(asi_face, "bitmaps", asi::FACE_ID, asi::FACE_SIZE.w, asi::FACE_SIZE.h, 8, paint::keyed) {
  c.fringe(paint::panel_black);
  c.face(asi::DIAL_CENTRE.x, asi::DIAL_CENTRE.y, FACE_R);

  // Every 10 knots, longer at 50, longest at each hundred and at the ends.
  c.ticks(dial, 70, 630, 10, TICK_SHORT_IN, TICK_OUT, 1.2);
  c.ticks(dial, 150, 550, 100, TICK_MID_IN, TICK_OUT, 1.6);
  c.ticks(dial, 100, 600, 100, TICK_IN, TICK_OUT, 2.4);
  c.tick(dial, asi::NEEDLE_MIN_KNOTS, TICK_IN, TICK_OUT, 2.0);
  c.tick(dial, asi::NEEDLE_MAX_KNOTS, TICK_IN, TICK_OUT, 2.0);
  char figure[4];
  for (int hundreds = 1; hundreds <= 6; ++hundreds) {
    snprintf(figure, sizeof figure, "%d", hundreds);
    c.numeral(dial, hundreds * 100.0, NUMERAL_R, figure, 17);
  }

  c.label(asi::DIAL_CENTRE.x, asi::DIAL_CENTRE.y + 22, "100 KNOTS", paint::font{8.5, true, true});

  // The drum's window: a grey frame round a dark interior the mask covers
  // exactly, and a pointer over the reading line (the strip's figure 0 sits
  // under it at 0 knots).
  constexpr box window = asi::WINDOW_BOX;
  c.frame(window.x - 2, window.y - 2, window.w + 4, window.h + 4, 2, paint::grey);
  c.rect(window.x, window.y, window.w, window.h, paint::near_black);
  double read_x = window.x + asi::DRUM_ZERO_X + 0.5;
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_move_to(cr, read_x - 3, window.y - 7);
  cairo_line_to(cr, read_x + 3, window.y - 7);
  cairo_line_to(cr, read_x, window.y - 3);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// White figures on transparent black: 2.5 pixels per knot, a short tick
// every 2 knots, a figure every 10, repeating every 100 knots.
PAINT_BITMAP(asi_drum_strip, "bitmaps", asi::DRUM_STRIP_ID, asi::DRUM_STRIP_SIZE.w,
             asi::DRUM_STRIP_SIZE.h, 24, paint::keyed) {
  c.fringe(paint::near_black);  // it shows through a (1,1,1) mask
  paint::canvas::strip_layout s{};
  s.first_x = asi::DRUM_ZERO_X + 0.5;  // pixel centres
  s.spacing = asi::DRUM_TICK_STEP;
  s.major_every = asi::DRUM_FIGURE_STEP / asi::DRUM_TICK_STEP;
  s.count = (asi::DRUM_FIGURE_COUNT - 1) * s.major_every + 1;
  s.first_label = 0;
  s.label_step = 10;
  s.label_wrap = 100;
  s.minor_len = 2;
  s.major_len = 3.5;
  s.figure_size = 11;
  s.figure_y = 9;
  c.strip(s);
}

PAINT_BITMAP(asi_drum_mask, "bitmaps", asi::DRUM_MASK_ID, asi::DRUM_MASK_SIZE.w,
             asi::DRUM_MASK_SIZE.h, 24, paint::cover) {
  c.fill(paint::near_black);
}

// Pointing right from a dark hub on the pivot: a blade of nearly even width
// from the hub to x 74, the bitmap's last column, with a short point.
PAINT_BITMAP(asi_needle, "bitmaps", asi::NEEDLE_ID, asi::NEEDLE_SIZE.w, asi::NEEDLE_SIZE.h, 8,
             paint::keyed) {
  const double px = asi::needle.pivot_x + 0.5, py = asi::needle.pivot_y + 0.5;
  const double tip = asi::NEEDLE_SIZE.w - px;  // to the right edge of the last column
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, paint::needle_white.r / 255.0, paint::needle_white.g / 255.0,
                       paint::needle_white.b / 255.0);
  cairo_move_to(cr, px + tip, py);
  cairo_line_to(cr, px + tip - 7, py - 1.2);
  cairo_line_to(cr, px, py - 1.7);
  cairo_line_to(cr, px, py + 1.7);
  cairo_line_to(cr, px + tip - 7, py + 1.2);
  cairo_close_path(cr);
  cairo_fill(cr);
  c.disc(px, py, 2.6, paint::hub_dark);
  c.ring(px, py, 2.1, 0.9, paint::dark_grey);
}
