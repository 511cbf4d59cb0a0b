// Autopilot platform: where its pictures and click boxes lie, shared by the
// gauge source and the paint source. Plain data, nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace autopilot {

inline constexpr uint32_t PLATFORM_BITMAP = 0x1400;  // 24 bpp
inline constexpr extent PLATFORM_SIZE = {820, 785};

// The levers: image 0 all black (the background's lever down shows),
// image 1 the lever up.
inline constexpr uint32_t MASTER_LEVER_ID = 0x1100;
inline constexpr int32_t MASTER_LEVER_IMAGES = 2;
inline constexpr place MASTER_LEVER_AT = {283, 322};
inline constexpr extent MASTER_LEVER_SIZE = {57, 127};
inline constexpr uint32_t ALT_LEVER_ID = 0x1200;
inline constexpr int32_t ALT_LEVER_IMAGES = 2;
inline constexpr place ALT_LEVER_AT = {548, 358};
inline constexpr extent ALT_LEVER_SIZE = {57, 127};
inline constexpr extent ALT_LEVER_BLANK_SIZE = {57, 117};  // image 0 only

// The approach selector: three pictures of the AUTOMATIC APPROACH box,
// pointer at OFF, LOC and APPR.
inline constexpr uint32_t SELECTOR_ID = 0x1300;
inline constexpr int32_t SELECTOR_IMAGES = 3;
inline constexpr place SELECTOR_AT = {3, 163};
inline constexpr extent SELECTOR_SIZE = {250, 265};

// Click boxes.
inline constexpr box MASTER_BOX = {264, 309, 103, 154};
inline constexpr box ALT_BOX = {521, 354, 107, 137};
inline constexpr box PUSH_BOX = {534, 508, 79, 121};
inline constexpr box LOC_BOX = {101, 243, 59, 160};
inline constexpr box APPR_BOX = {179, 252, 65, 149};
inline constexpr box OFF_BOX = {21, 273, 61, 143};

}  // namespace autopilot
