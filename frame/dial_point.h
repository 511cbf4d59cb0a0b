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
