// Narrowing a host double to the 32-bit float the gauges keep or show.
// A plain conversion of a value beyond the float range is undefined in C++,
// so the range is tested first.
#pragma once

#include <float.h>
#include <math.h>

namespace frame {

// Half a float step above FLT_MAX: from here on, round to nearest gives
// infinity (the tie goes to the even neighbour, 2^128).
inline constexpr double FLOAT_OVERFLOW_EDGE = 0x1.ffffffp127;

// The nearest 32-bit float to v, as IEEE round to nearest gives it: a value
// within half a step above FLT_MAX is FLT_MAX, one beyond that the infinity
// of its sign; NaN stays NaN. The modules do float maths in SSE registers,
// so the conversion really rounds (x87 could keep the extra digits).
inline float nearest_float(double v) {
  if (v >= FLOAT_OVERFLOW_EDGE) return INFINITY;
  if (v <= -FLOAT_OVERFLOW_EDGE) return -INFINITY;
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

}  // namespace frame
