// Mission equipment and sub-panels: host variables and key events of its gauges.
// Included by host_ids.h; a constant more than one subsystem uses lives there.
#pragma once

#include <stdint.h>

// Sub-panel 1: anti-skid and supply-power lamps, the course selector.
inline constexpr int32_t VAR_ANTISKID_LIGHT_INPUT = 320;  // lights ANTI-SKID INOPER above 30000
inline constexpr uint32_t EVT_COURSE_SELECTOR_LOWER = 0x1007E;  // course-selector step, lower zone
inline constexpr uint32_t EVT_COURSE_SELECTOR_UPPER = 0x1007F;  // course-selector step, upper zone

// The smoke gauge.
inline constexpr uint32_t EVT_SMOKE_ON = 0x10201;  // smoke effect on
inline constexpr uint32_t EVT_SMOKE_OFF = 0x10202;  // smoke effect off
