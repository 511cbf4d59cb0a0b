// The change detector of the gear handle's sound and the brake chute's
// handle: it remembers a variable's previous value, as a 32-bit float, once
// for its fall test and once for its rise test, and reports a value below
// or above it. A value exactly at the high end of the variable's range is
// never a fall, one exactly at the low end never a rise. A NaN fails every
// test, and is remembered, so the run after it sees no change either.
#pragma once

#include "nearest_float.h"

namespace gear {

// Module state: zero at load, cleared at the first draw.
struct change_detector {
  float prev_fall;
  float prev_rise;
};

inline void clear(change_detector& d) {
  d.prev_fall = 0.0f;
  d.prev_rise = 0.0f;
}

// True when v fell since the last run. The end test is on the double v; the
// comparison is between 32-bit floats, so a step finer than a float's
// resolution goes unseen.
inline bool fall_test(change_detector& d, double v, double high) {
  const float f = frame::nearest_float(v);
  if (v == high) d.prev_fall = frame::nearest_float(high);
  const bool fell = d.prev_fall > f;
  d.prev_fall = f;
  return fell;
}

// True when v rose since the last run.
inline bool rise_test(change_detector& d, double v, double low) {
  const float f = frame::nearest_float(v);
  if (v == low) d.prev_rise = frame::nearest_float(low);
  const bool rose = f > d.prev_rise;
  d.prev_rise = f;
  return rose;
}

}  // namespace gear
