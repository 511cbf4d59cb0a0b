// The brake-chute handle's bitmap ids, size and click box, shared by the
// gauge source and the paint source. Depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace brake_chute {

inline constexpr uint32_t BACKDROP_ID = 0x1300;  // draws nothing
inline constexpr uint32_t HANDLE_ID = 0x1200;    // pushed in, pulled
inline constexpr int32_t HANDLE_IMAGES = 2;

// Every picture is the whole gauge.
inline constexpr extent SIZE = {260, 60};
inline constexpr place HANDLE_AT = {0, 0};

// The click box: the handle's grip, pushed in or pulled.
inline constexpr box HANDLE_BOX = {24, 9, 190, 47};

}  // namespace brake_chute
