// Mission equipment and sub-panels: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// The supply voltage both sub-panels' lamps read.
inline constexpr int32_t VAR_BUS_VOLTAGE = 755;  // electrical supply voltage

// Sub-panel 2: bomb doors, timed bomb release, annunciators.
inline constexpr int32_t VAR_DIRECTIONAL_DAMPER_ON = 114;  // yaw damper, 0 off, 1 on
inline constexpr int32_t VAR_OVERHEAT_LIGHT_INPUT = 341;  // temperature-like overheat input
inline constexpr int32_t VAR_BOMB_DOORS_POSITION = 807;  // below 1 closed, above 12 open
inline constexpr int32_t VAR_BOMBS_ABOARD = 903;  // 1 aboard, 0 released
inline constexpr uint32_t EVT_DIRECTIONAL_DAMPER_TOGGLE = 0x10101;  // toggle the yaw damper
inline constexpr uint32_t EVT_BOMB_DOORS_OPEN = 0x1034F;  // open the bomb doors
inline constexpr uint32_t EVT_BOMB_DOORS_CLOSE = 0x10350;  // close the bomb doors
inline constexpr uint32_t EVT_BOMBS_ABOARD_TOGGLE = 0x103B2;  // toggle the bombs-aboard variable

// Sub-panel 1: anti-skid and supply-power lamps, the course selector.
inline constexpr int32_t VAR_ANTISKID_LIGHT_INPUT = 320;  // lights ANTI-SKID INOPER above 30000
inline constexpr uint32_t EVT_COURSE_SELECTOR_LOWER = 0x1007E;  // course-selector step, lower zone
inline constexpr uint32_t EVT_COURSE_SELECTOR_UPPER = 0x1007F;  // course-selector step, upper zone

// The smoke gauge.
inline constexpr uint32_t EVT_SMOKE_ON = 0x10201;  // smoke effect on
inline constexpr uint32_t EVT_SMOKE_OFF = 0x10202;  // smoke effect off
