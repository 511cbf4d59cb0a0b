// Sub-panel 1's geometry and bitmap ids as plain data, read by the gauge
// source (element places, click boxes) and by the paint source (sockets,
// lever base and labels that must line up under the elements). This header
// depends on nothing 32-bit.
#pragma once

#include <stdint.h>

#include "geometry.h"

namespace subpanel_1 {

// Bitmap ids and image counts; an icon's image n is its id + n.
inline constexpr uint32_t BACKGROUND_ID = 0x100;
inline constexpr uint32_t SELECTOR_LEVER_ID = 0x1100;  // up, down
inline constexpr int32_t SELECTOR_LEVER_IMAGES = 2;
inline constexpr uint32_t SELECTOR_LIGHT_ID = 0x1200;  // lit green, dark
inline constexpr int32_t SELECTOR_LIGHT_IMAGES = 2;
inline constexpr uint32_t AC_POWER_OFF_ID = 0x1300;    // lit red, dark
inline constexpr int32_t AC_POWER_OFF_IMAGES = 2;
inline constexpr uint32_t ANTISKID_ID = 0x1400;        // lit red, dark
inline constexpr int32_t ANTISKID_IMAGES = 2;

// Picture sizes. The red lamps' dark images are a pixel larger or smaller
// than their lit ones; both sit at the icon's place.
inline constexpr extent PANEL_SIZE = {435, 273};
inline constexpr extent LEVER_SIZE = {20, 60};
inline constexpr extent SELECTOR_LIGHT_SIZE = {16, 16};
inline constexpr extent AC_POWER_OFF_LIT_SIZE = {18, 18};
inline constexpr extent ANTISKID_LIT_SIZE = {16, 16};
inline constexpr extent RED_LAMP_DARK_SIZE = {17, 17};

// Element places: each icon's top-left on the panel.
inline constexpr place SELECTOR_LEVER_AT = {368, 53};
inline constexpr place SELECTOR_LIGHT_AT = {371, 163};
inline constexpr place AC_POWER_OFF_AT = {270, 162};
inline constexpr place ANTISKID_AT = {157, 99};

// Where the lever turns inside its picture: the centre of its base nut,
// the same as on sub-panel 2's levers.
inline constexpr place LEVER_BASE = {10, 30};

// The course selector's click boxes, in list order. Rows 72 to 75 between
// them take no click.
inline constexpr box SELECTOR_UPPER_BOX = {342, 8, 81, 64};
inline constexpr box SELECTOR_LOWER_BOX = {340, 76, 82, 46};

}  // namespace subpanel_1
