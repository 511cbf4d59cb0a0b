// The text readouts' shape: a value rounded to a 32-bit float and written as
// fixed-point text with the runtime's own sprintf (msvcrt's on win32, as the
// simulator's users see it), within the host's text bound.
//
// Include this header first in its source: the C library's stdio.h must come
// before any C++ header (<math.h> included, which is libstdc++'s wrapper),
// which on win32 would otherwise switch sprintf to mingw's own formatting.
// Were that to happen, the module would not link: mingw's formatting is not
// among the libraries a module links.
#pragma once

#include <stdio.h>

#include <float.h>

#include "frame.h"
#include "nearest_float.h"
#include "text.h"

namespace flight {

struct fixed_point {
  const char* format;
  int decimals;
};
inline constexpr fixed_point two_decimals = {"%.2f", 2};
inline constexpr fixed_point no_decimals = {"%.0f", 0};

// Writes v into the string element's buffer; returns 0.0. The text is
// formatted locally first, in room for any float: sign, 39 digits before the
// point (FLT_MAX is 3.4e38), the point, the decimals and the NUL. A text too
// long for the host's buffer shows the frame's marker, and a null buffer
// gets nothing.
//
// An infinity or a NaN has no digits to show and gets the marker too:
// msvcrt would write "1" or "-1" for it under "%.0f" ("1.#J" under "%.2f"),
// which reads like a real weight.
template <const fixed_point& FORMAT>
double numeric_text(ELEMENT_HEADER* element, double v) {
  char* buffer = reinterpret_cast<ELEMENT_STRING*>(element)->text_buffer;
  if (buffer == nullptr) return 0.0;
  const double f = frame::nearest_float(v);
  if (!(f >= -FLT_MAX && f <= FLT_MAX)) {  // false for NaN too
    frame::put_text(buffer, frame::TEXT_DOES_NOT_FIT);
    return 0.0;
  }
  char text[1 + 39 + 1 + FORMAT.decimals + 1];
  sprintf(text, FORMAT.format, f);
  frame::put_text(buffer, text);
  return 0.0;
}

}  // namespace flight
