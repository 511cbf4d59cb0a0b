// Writing a string element's text into the buffer the host supplies.
#pragma once

#include "gauge_records.h"

namespace frame {

// What a string element shows in place of a text too long for the host's
// buffer: a cut number would read like a smaller valid one.
inline constexpr char TEXT_DOES_NOT_FIT[] = "###";

// Copies `text` into the host's buffer of TEXT_BUFFER_CAPACITY bytes, or
// TEXT_DOES_NOT_FIT when the text would not fit with its NUL. A null buffer
// gets nothing.
inline void put_text(char* buffer, const char* text) {
  if (buffer == nullptr) return;
  uint32_t n = 0;
  while (n < TEXT_BUFFER_CAPACITY && text[n] != '\0') ++n;
  if (n == TEXT_BUFFER_CAPACITY) text = TEXT_DOES_NOT_FIT;
  uint32_t i = 0;
  do {
    buffer[i] = text[i];
  } while (text[i++] != '\0');
}

}  // namespace frame
