// Sub-panel 2's geometry and bitmap ids as plain data, read by the gauge
// source (element places, click boxes) and by the paint source (sockets,
// lever bases and labels that must line up under the elements). This
// header depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace subpanel_2 {

// Bitmap ids and image counts; an icon's image n is its id + n.
inline constexpr uint32_t BACKGROUND_ID = 0x100;
inline constexpr uint32_t DOOR_INDICATOR_ID = 0x1100;  // closed, in transit, open
inline constexpr int32_t DOOR_INDICATOR_IMAGES = 3;
inline constexpr uint32_t DOOR_LEVER_ID = 0x1200;      // down, up
inline constexpr int32_t DOOR_LEVER_IMAGES = 2;
inline constexpr uint32_t GUARD_ID = 0x1300;           // SAFE, READY
inline constexpr int32_t GUARD_IMAGES = 2;
inline constexpr uint32_t BOMBS_AWAY_ID = 0x1600;      // dark, green, red
inline constexpr int32_t BOMBS_AWAY_IMAGES = 3;
inline constexpr uint32_t COMPASS_INOP_ID = 0x1800;    // lit, dark
inline constexpr int32_t COMPASS_INOP_IMAGES = 2;
inline constexpr uint32_t EMPENNAGE_OVERHEAT_ID = 0x1900;  // lit, dark
inline constexpr int32_t EMPENNAGE_OVERHEAT_IMAGES = 2;
inline constexpr uint32_t WING_OVERHEAT_ID = 0x2000;   // lit, dark
inline constexpr int32_t WING_OVERHEAT_IMAGES = 2;
inline constexpr uint32_t DAMPER_LEVER_ID = 0x2100;    // down (OFF), up (ON)
inline constexpr int32_t DAMPER_LEVER_IMAGES = 2;

// Picture sizes.
inline constexpr extent PANEL_SIZE = {750, 375};
inline constexpr extent DOOR_INDICATOR_SIZE = {36, 36};
inline constexpr extent LEVER_SIZE = {20, 60};
inline constexpr extent GUARD_SIZE = {79, 166};
inline constexpr extent LAMP_SIZE = {18, 18};

// Element places: each icon's top-left on the panel.
inline constexpr place DOOR_INDICATOR_AT = {165, 148};
inline constexpr place DOOR_LEVER_AT = {299, 192};
inline constexpr place GUARD_AT = {579, 167};
inline constexpr place BOMBS_AWAY_AT = {292, 48};
inline constexpr place COMPASS_INOP_AT = {518, 48};
inline constexpr place EMPENNAGE_OVERHEAT_AT = {141, 48};
inline constexpr place WING_OVERHEAT_AT = {53, 48};
inline constexpr place DAMPER_LEVER_AT = {432, 186};

// Where a lever turns inside its 20 x 60 picture: the centre of its base
// nut, which the background's mounting plate surrounds.
inline constexpr place LEVER_BASE = {10, 30};

// Click boxes, in list order. The two door boxes leave rows 202 to 219 dead.
inline constexpr box DOORS_OPEN_BOX = {270, 137, 80, 65};
inline constexpr box DOORS_CLOSE_BOX = {271, 220, 79, 47};
inline constexpr box READINESS_BOX = {579, 166, 126, 167};
inline constexpr box DAMPER_BOX = {411, 167, 65, 93};

}  // namespace subpanel_2
