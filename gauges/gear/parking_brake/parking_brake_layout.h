// The parking brake handle's bitmap ids and size, shared by the gauge
// source and the paint source.
#pragma once

#include <stdint.h>

namespace parking_brake {

inline constexpr uint32_t BACKDROP_ID = 0x100;  // draws nothing
inline constexpr uint32_t HANDLE_ID = 0x1100;   // pushed in, pulled
inline constexpr int32_t WIDTH = 71, HEIGHT = 147;

}  // namespace parking_brake
