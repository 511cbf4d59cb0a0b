// Where things lie on a gauge, in gauge pixels: a picture's top-left corner
// (place), a picture's size (extent), a click or text box (box), and a
// needle's bitmap with its pivot on the gauge and inside the bitmap. A design
// writes its layout in these, so its gauge source, its paint source and its
// tests read the same numbers. This header depends on nothing 32-bit.
#pragma once

#include <stdint.h>

struct place {
  int32_t x;
  int32_t y;
};

struct extent {
  int32_t w;
  int32_t h;
};

struct box {
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
};

struct needle_place {
  uint32_t bitmap_id;
  int32_t x, y;
  int32_t pivot_x, pivot_y;
};
