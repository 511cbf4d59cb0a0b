// The callback shapes the gauges share. A gauge's callback is one
// declaration naming its shape and constants, for example
//   static constexpr ELEMENT_CALLBACK asi_needle_callback = frame::needle_clamp<70.0, 630.0>;
//
// Comparison rules of every callback: values compare as doubles (float state
// widened first), < and > are strict, == is exact, and any comparison with a
// NaN is false, so a NaN takes the shape's fall-back. No fmin/fmax/clamp
// helpers here: they would not pass a NaN through unchanged.
#pragma once

#include "frame.h"
#include "nearest_float.h"

namespace frame {

// ---- conditions on stand-alone record values ----

enum class compare : uint32_t { less, greater, equal };

struct condition {
  const MODULE_VAR* record;
  compare op;
  double constant;
};

constexpr condition below(const MODULE_VAR* record, double constant) {
  return {record, compare::less, constant};
}
constexpr condition above(const MODULE_VAR* record, double constant) {
  return {record, compare::greater, constant};
}
constexpr condition equals(const MODULE_VAR* record, double constant) {
  return {record, compare::equal, constant};
}

inline bool holds(const condition& c) {
  double v = c.record->value;
  switch (c.op) {
    case compare::less: return v < c.constant;
    case compare::greater: return v > c.constant;
    case compare::equal: return v == c.constant;
  }
  return false;
}

inline constexpr uint32_t MAX_TERMS = 4;

// A conjunction of up to MAX_TERMS conditions.
struct conjunction {
  condition terms[MAX_TERMS];
  uint32_t count;
};

template <typename... C>
constexpr conjunction all_of(C... c) {
  static_assert(sizeof...(C) >= 1 && sizeof...(C) <= MAX_TERMS);
  return conjunction{{c...}, sizeof...(C)};
}

inline bool holds(const conjunction& all) {
  for (uint32_t i = 0; i < all.count; ++i)
    if (!holds(all.terms[i])) return false;
  return true;
}

// One rule of an icon's rule list: when the conditions hold, show `image`.
struct rule {
  conjunction when;
  double image;
};

template <typename... C>
constexpr rule show(double image, C... c) {
  return rule{all_of(c...), image};
}

// ---- element callbacks ----

// The own value unchanged, NaN and out-of-range values included.
inline double GAUGE_CALL return_own_value(ELEMENT_HEADER* element) { return own_value(element); }

// The own value held within [MIN, MAX]; MAX is tested first, both tests
// strict, so the limits and NaN pass unchanged.
template <double MIN, double MAX>
double GAUGE_CALL needle_clamp(ELEMENT_HEADER* element) {
  double r = own_value(element);
  if (own_value(element) > MAX) r = MAX;
  if (MIN > r) r = MIN;
  return r;
}

// The image of the last rule that holds, in list order; the own value when
// none does.
template <const auto& RULES>
double GAUGE_CALL icon_rule_list(ELEMENT_HEADER* element) {
  double r = own_value(element);
  for (const rule& x : RULES)
    if (holds(x.when)) r = x.image;
  return r;
}

// 1.0 when every condition holds, else 0.0; never the own value.
template <const conjunction& CONDITIONS>
double GAUGE_CALL boolean_lamp(ELEMENT_HEADER*) {
  return holds(CONDITIONS) ? 1.0 : 0.0;
}

// ---- mouse callbacks ----

template <uint32_t EVENT>
int32_t GAUGE_CALL key_event_click(PIXPOINT*, uint32_t) {
  trigger_key_event(EVENT);
  return 0;
}

// S := 0 when S == 1, else 1.
template <int32_t& FLAG>
int32_t GAUGE_CALL toggle_flag_click(PIXPOINT*, uint32_t) {
  FLAG = FLAG == 1 ? 0 : 1;
  return 0;
}

// ---- logic ----

// One evaluation of a one-shot tick timer with armed flag `armed` and
// deadline `deadline` (module state, cleared by the gauge's first-draw
// resets). Returns true when the caller must run its fire actions. The
// deadline is tick + delay rounded to the nearest 32-bit float; a NaN tick
// never fires. Firing clears neither the flag nor the deadline.
inline bool one_shot_tick_timer(bool trigger, double tick, double delay, int32_t& armed,
                                float& deadline) {
  if (trigger && armed == 0) {
    deadline = nearest_float(tick + delay);
    armed = 1;
  }
  if (!trigger) {
    if (armed == 1) armed = 0;
    return false;
  }
  return armed == 1 && tick > static_cast<double>(deadline);
}

}  // namespace frame
