// Host simulator variables (tokens, decimal) and key events (ids, hex).
// Every gauge names them through these constants; each is defined once here.
#pragma once

#include <stdint.h>

// Variables.
inline constexpr int32_t VAR_NONE = 0;  // no variable
inline constexpr int32_t VAR_TICK_COUNT = 1;  // the host's tick counter

// Key events.
