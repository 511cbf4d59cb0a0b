// The speed card: best take-off and best flare speeds by weight, light
// yellow on dark grey, in three ruled columns.
#include <stdio.h>

#include "painter.h"
#include "speeds_card.h"

using namespace speeds_card;

namespace {
// Paints the whole card as one bitmap: field, frame and rules first, then a loop over the shared
// rows, then the headings. Row positions come from the loop index, while the headings sit at fixed
// row offsets in cells the loop leaves blank, so table and headings must change together.
constexpr paint::colour field{22, 22, 22};
constexpr paint::colour ink{255, 255, 216};
constexpr double LEFT_X = 90, MIDDLE_X = 250, RIGHT_X = 410;  // column centres
constexpr double HEAD_Y = 34, FIRST_ROW_Y = 82, ROW_STEP = 28;
constexpr double RULE_1 = 170, RULE_2 = 330;

// Draws a shaft from y0 to y1 and a head whose tip lies 8 pixels past y1. The order of y0 and y1
// sets the direction, as y grows downwards. The head's base starts 4 pixels before y1, so it
// overlaps the shaft without a gap.
void arrow(paint::canvas& c, double x, double y0, double y1) {
  c.line(x, y0, x, y1, 2.5, ink);
  double dir = y1 > y0 ? 1 : -1;
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, ink.r / 255.0, ink.g / 255.0, ink.b / 255.0);
  cairo_move_to(cr, x, y1 + dir * 8);
  cairo_line_to(cr, x - 7, y1 - dir * 4);
  cairo_line_to(cr, x + 7, y1 - dir * 4);
  cairo_close_path(cr);
  cairo_fill(cr);
}
}  // namespace

PAINT_BITMAP(speeds_card_face, "bitmaps", CARD_BITMAP, CARD_SIZE.w, CARD_SIZE.h, 8, paint::cover) {
  c.fill(field);
  c.frame(6, 6, CARD_SIZE.w - 12, CARD_SIZE.h - 12, 2, ink);
  c.line(RULE_1, 14, RULE_1, CARD_SIZE.h - 14, 1.5, ink);
  c.line(RULE_2, 14, RULE_2, CARD_SIZE.h - 14, 1.5, ink);
  c.line(14, HEAD_Y + 20, CARD_SIZE.w - 14, HEAD_Y + 20, 1.5, ink);
  const paint::font head{20, true, false}, figures{19, true, false}, note{14, true, true};
  c.label(LEFT_X, HEAD_Y, "KIAS", head, ink);
  c.label(MIDDLE_X, HEAD_Y, "LBS", head, ink);
  c.label(RIGHT_X, HEAD_Y, "KIAS", head, ink);

  char text[16];
  int i = 0;
  for (const row& r : rows) {
    double y = FIRST_ROW_Y + i++ * ROW_STEP;
    // The remainder is padded to three digits: 80000 gives 80 and 0, printed as "80,000".
    snprintf(text, sizeof text, "%d,%03d", r.pounds / 1000, r.pounds % 1000);
    c.label(MIDDLE_X, y, text, figures, ink);
    if (r.takeoff_kias) {
      snprintf(text, sizeof text, "%d", r.takeoff_kias);
      c.label(LEFT_X, y, text, figures, ink);
    }
    if (r.flare_kias) {
      snprintf(text, sizeof text, "%d", r.flare_kias);
      c.label(RIGHT_X, y, text, figures, ink);
    }
  }
  // Headings in the rows the columns leave free: take-off over 80,000 and
  // 90,000, pointing down; flare in 170,000 to 200,000, pointing up.
  c.label(LEFT_X - 22, FIRST_ROW_Y - 4, "BEST T/O", note, ink);
  c.label(LEFT_X - 22, FIRST_ROW_Y + 14, "SPEED", note, ink);
  arrow(c, LEFT_X + 42, FIRST_ROW_Y - 10, FIRST_ROW_Y + ROW_STEP + 4);
  // Index 9 is 170,000 lb, the first row with no flare speed: 82 + 9 * 28 = 334.
  const double flare_y = FIRST_ROW_Y + 9 * ROW_STEP;
  arrow(c, RIGHT_X, flare_y + 14, flare_y - 4);
  c.label(RIGHT_X, flare_y + 34, "BEST FLARE", note, ink);
  c.label(RIGHT_X, flare_y + 52, "SPEED", note, ink);
  c.label(RIGHT_X, flare_y + 70, "(FULL FLAP)", note, ink);
}
