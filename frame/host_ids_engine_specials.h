// Engine specials and fire warning: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Water injection of engines 2 to 4 (engine 1's flag, 632, is shared with the
// airspeed indicator); the flags step by 19 per engine like the speeds.
inline constexpr int32_t VAR_ENGINE2_INJECTION_ON = 651;  // engine 2 water injection, 1 on
inline constexpr int32_t VAR_ENGINE3_INJECTION_ON = 670;  // engine 3 water injection, 1 on
inline constexpr int32_t VAR_ENGINE4_INJECTION_ON = 689;  // engine 4 water injection, 1 on
// One toggle for every engine's water injection.
inline constexpr uint32_t EVT_INJECTION_TOGGLE = 0x102F8;  // toggle water injection
