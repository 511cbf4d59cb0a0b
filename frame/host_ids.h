// Host simulator variables (tokens, decimal) and key events (ids, hex).
// Every gauge names them through these constants; each is defined once here.
#pragma once

#include <stdint.h>

// Variables.
inline constexpr int32_t VAR_NONE = 0;  // no variable
inline constexpr int32_t VAR_TICK_COUNT = 1;  // the host's tick counter

// Key events.

// Mission: sub-panel 2 (bomb doors, timed bomb release, annunciators).
inline constexpr int32_t VAR_DIRECTIONAL_DAMPER_ON = 114;  // yaw damper, 0 off, 1 on
inline constexpr int32_t VAR_OVERHEAT_LIGHT_INPUT = 341;  // temperature-like overheat input
inline constexpr int32_t VAR_BUS_VOLTAGE = 755;  // electrical supply voltage
inline constexpr int32_t VAR_BOMB_DOORS_POSITION = 807;  // below 1 closed, above 12 open
inline constexpr int32_t VAR_BOMBS_ABOARD = 903;  // 1 aboard, 0 released
inline constexpr int32_t VAR_SURFACE_HEAT_ON = 905;  // structural de-ice heat, 0 off, 1 on
inline constexpr uint32_t EVT_DIRECTIONAL_DAMPER_TOGGLE = 0x10101;  // toggle the yaw damper
inline constexpr uint32_t EVT_BOMB_DOORS_OPEN = 0x1034F;  // open the bomb doors
inline constexpr uint32_t EVT_BOMB_DOORS_CLOSE = 0x10350;  // close the bomb doors
inline constexpr uint32_t EVT_BOMBS_ABOARD_TOGGLE = 0x103B2;  // toggle the bombs-aboard variable
