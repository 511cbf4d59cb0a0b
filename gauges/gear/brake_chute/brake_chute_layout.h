// The brake-chute handle's bitmap ids and size, shared by the gauge source
// and the paint source.
#pragma once

#include <stdint.h>

namespace brake_chute {

inline constexpr uint32_t BACKDROP_ID = 0x1300;  // draws nothing
inline constexpr uint32_t HANDLE_ID = 0x1200;    // pushed in, pulled
inline constexpr int32_t WIDTH = 260, HEIGHT = 60;

}  // namespace brake_chute
