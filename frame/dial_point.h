// A needle calibration point as plain data: the dial point of a mark in
// gauge pixels and the variable value at it. A design keeps its tables in a
// header of such points, so that its gauge source (which turns them into the
// host's NONLINEARITY records) and its paint source (which paints the marks)
// read the same numbers. This header depends on nothing 32-bit.
#pragma once

#include <stddef.h>
#include <stdint.h>

struct dial_point {
  int32_t x;
  int32_t y;
  double value;
};

// The values at a table's two ends, to tie a needle's limits to them.
template <size_t N>
constexpr double first_value(const dial_point (&points)[N]) {
  return points[0].value;
}
template <size_t N>
constexpr double last_value(const dial_point (&points)[N]) {
  return points[N - 1].value;
}

// Where a picture sits, how large it is, and a click box, in gauge pixels.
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

// A needle's bitmap and where it turns: the pivot on the gauge and inside
// the needle bitmap.
struct needle_place {
  uint32_t bitmap_id;
  int32_t x, y;
  int32_t pivot_x, pivot_y;
};
