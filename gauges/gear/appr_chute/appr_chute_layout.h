// The approach-chute handle's bitmap ids and size, shared by the gauge
// source and the paint source.
#pragma once

#include <stdint.h>

namespace appr_chute {

inline constexpr uint32_t PLATE_ID = 0x1200;
inline constexpr uint32_t GUARD_ID = 0x1100;  // guard closed, guard open and handle pulled
inline constexpr int32_t WIDTH = 45, HEIGHT = 95;

}  // namespace appr_chute
