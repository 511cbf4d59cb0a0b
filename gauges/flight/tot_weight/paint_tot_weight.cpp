// The total-weight readout's field: dark grain in a 1-pixel white frame.
// The grain never reaches pure black, which would show through.
#include "painter.h"
#include "tot_weight_layout.h"

using namespace tot_weight;

PAINT_BITMAP(tot_weight_field, "bitmaps", FIELD_BITMAP, FIELD_SIZE.w, FIELD_SIZE.h, 8, paint::cover) {
  uint32_t seed = 0x2545F491u;  // fixed, so the field repaints the same
  for (int y = 1; y < FIELD_SIZE.h - 1; ++y)
    for (int x = 1; x < FIELD_SIZE.w - 1; ++x) {
      seed = seed * 1664525u + 1013904223u;
      uint8_t level = static_cast<uint8_t>(14 + (seed >> 24) % 22);
      c.rect(x, y, 1, 1, paint::colour{level, level, level});
    }
  cairo_t* cr = c.cr();
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  c.frame(0, 0, FIELD_SIZE.w, FIELD_SIZE.h, 1, paint::white);  // the picture's outermost pixels
}
