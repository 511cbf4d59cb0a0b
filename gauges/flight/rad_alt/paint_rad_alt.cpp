// Radar altimeter: the square-framed face painted in feet, the knurled knob,
// the power flag's two pictures, the pointer and the index. The variables
// are metres; a figure is placed at the metres the tables give for its feet,
// linearly between the tables' points.
#include <math.h>
#include <stdio.h>

#include "painter.h"
#include "rad_alt_dial.h"

using namespace rad_alt_dial;

namespace {
constexpr double POINTER_TIP = POINTER_SIZE.w - pointer.pivot_x - 2;
constexpr double PX = PIVOT.x + 0.5, PY = PIVOT.y + 0.5;
constexpr paint::colour frame_grey{64, 66, 70};
constexpr paint::colour face{24, 24, 26};
constexpr int POINTS = sizeof pointer_points / sizeof pointer_points[0];

// The knob sits whole in the corner under its two click zones: centred on
// the columns between them, its knurl 2 pixels above the zones' bottom.
constexpr double KNOB_R = 30;
constexpr double KNOB_X = (KNOB_LEFT_BOX.x + KNOB_LEFT_BOX.w + KNOB_RIGHT_BOX.x) / 2.0;
constexpr double KNOB_Y = KNOB_LEFT_BOX.y + KNOB_LEFT_BOX.h - 2 - KNOB_R;
// The face stops short of the knob (224.5 pixels from the pivot to its
// centre) and still clears the longest ticks, which end at the tip + 16.
constexpr double FACE_R = 192;
static_assert(FACE_R > POINTER_TIP + 16 + 4);

// Figures keep this many pixels from the inner end of their ticks.
constexpr double FIGURE_GAP = 5;
constexpr double FIGURE_TICK_IN = POINTER_TIP - 3;

double metres(double feet) {
  for (int i = 0; i + 1 < POINTS; ++i)
    if (feet <= FEET_AT_POINT[i + 1])
      return pointer_points[i].value + (pointer_points[i + 1].value - pointer_points[i].value) *
                                           (feet - FEET_AT_POINT[i]) /
                                           (FEET_AT_POINT[i + 1] - FEET_AT_POINT[i]);
  return pointer_points[POINTS - 1].value;
}

}  // namespace

PAINT_BITMAP(rad_alt_face, "bitmaps", DIAL_BITMAP, DIAL_SIZE.w, DIAL_SIZE.h, 8, paint::cover) {
  c.fill(frame_grey);
  c.frame(2, 2, DIAL_SIZE.w - 4, DIAL_SIZE.h - 4, 3, paint::dark_grey);
  // The knurled index knob.
  c.disc(KNOB_X, KNOB_Y, KNOB_R, paint::dark_grey);
  for (int i = 0; i < 40; ++i) {
    double a = i * 2 * needle_angle::PI / 40;
    c.line(KNOB_X + (KNOB_R - 6) * cos(a), KNOB_Y + (KNOB_R - 6) * sin(a), KNOB_X + KNOB_R * cos(a),
           KNOB_Y + KNOB_R * sin(a), 1.8, paint::grey);
  }
  c.disc(KNOB_X, KNOB_Y, KNOB_R - 8, paint::colour{56, 56, 58});
  c.ring(KNOB_X, KNOB_Y, KNOB_R - 8, 1.5, paint::grey);
  c.face(PX, PY, FACE_R, face);
  const paint::dial d(pointer_points, PIVOT.x, PIVOT.y);

  // Every 5 feet up to 200, then every 100 to 1000 and every 500 to 5000.
  for (int ft = 0; ft <= 200; ft += 5)
    c.tick(d, metres(ft), POINTER_TIP + 1, POINTER_TIP + (ft % 25 ? 7 : 11), ft % 25 ? 1.3 : 2.2);
  for (int ft = 300; ft <= 1000; ft += 100) c.tick(d, metres(ft), POINTER_TIP + 1, POINTER_TIP + 8, 1.6);
  for (int ft = 1500; ft <= 5000; ft += 500) c.tick(d, metres(ft), POINTER_TIP + 1, POINTER_TIP + 8, 1.6);
  const int figures[] = {0, 25, 50, 75, 100, 125, 150, 175, 200, 500, 1000, 3000, 5000};
  for (int ft : figures) {
    char text[8];
    snprintf(text, sizeof text, "%d", ft);
    const double size = ft >= 1000 ? 17 : 19;
    c.tick(d, metres(ft), FIGURE_TICK_IN, POINTER_TIP + 16, 3.0);
    c.numeral_inside(d, metres(ft), FIGURE_TICK_IN - FIGURE_GAP, text, size);
  }
  c.label(PX, PY + 48, "RADAR", paint::font{16, true, false});
  c.label(PX, PY + 68, "ALTITUDE", paint::font{16, true, false});
  c.label(PX, PY + 94, "FEET", paint::font{13, true, false});
}

// The flag window: 'OFF' on red with the radio master off, 'ON' on light grey.
PAINT_BITMAP(rad_alt_flag_off, "bitmaps", FLAG_BITMAP, FLAG_SIZE.w, FLAG_SIZE.h, 8, paint::cover) {
  c.fill(paint::red);
  c.label(FLAG_SIZE.w / 2.0, FLAG_SIZE.h / 2.0, "OFF", paint::font{20, true, false}, paint::near_black);
}
PAINT_BITMAP(rad_alt_flag_on, "bitmaps", FLAG_BITMAP + 1, FLAG_SIZE.w, FLAG_SIZE.h, 8, paint::cover) {
  c.fill(paint::colour{200, 200, 196});
  c.label(FLAG_SIZE.w / 2.0, FLAG_SIZE.h / 2.0, "ON", paint::font{20, true, false}, paint::colour{30, 30, 30});
}

// White blade along the pivot's row, a dark circular hub on the pivot.
PAINT_BITMAP(rad_alt_pointer, "bitmaps", pointer.bitmap_id, POINTER_SIZE.w, POINTER_SIZE.h, 8, paint::keyed) {
  c.needle(pointer.pivot_x, pointer.pivot_y, POINTER_TIP, 12, 7, paint::needle_white, 14, paint::hub_dark);
}

// Transparent but for a small white triangle at the rim, pointing inwards.
PAINT_BITMAP(rad_alt_index, "bitmaps", index.bitmap_id, INDEX_SIZE.w, INDEX_SIZE.h, 8, paint::keyed) {
  const double py = index.pivot_y + 0.5, tip = INDEX_SIZE.w - 14.0;
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_move_to(cr, tip, py);
  cairo_line_to(cr, INDEX_SIZE.w - 1.0, py - 8);
  cairo_line_to(cr, INDEX_SIZE.w - 1.0, py + 8);
  cairo_close_path(cr);
  cairo_fill(cr);
}
