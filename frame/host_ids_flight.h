// Flight instruments: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Airspeed indicator.
inline constexpr int32_t VAR_AIRSPEED_KNOTS = 61;  // indicated airspeed, knots

// Mach, acceleration and trim dials.
inline constexpr int32_t VAR_MACH_X20480 = 64;  // Mach number, host's scaled units
inline constexpr int32_t VAR_G_FORCE = 351;  // normal acceleration, 624 units per g
inline constexpr int32_t VAR_G_FORCE_EXTREME_A = 605;  // one recorded g extreme, 624 units per g
inline constexpr int32_t VAR_G_FORCE_EXTREME_B = 606;  // the other recorded g extreme, 624 units per g
inline constexpr int32_t VAR_ELEVATOR_TRIM = 783;  // elevator (longitudinal) trim position
inline constexpr uint32_t EVT_ELEVATOR_TRIM_NOSE_DOWN = 0x10047;  // trim one step nose down
inline constexpr uint32_t EVT_ELEVATOR_TRIM_NOSE_UP = 0x1004F;  // trim one step nose up
inline constexpr uint32_t EVT_G_METER_RESET = 0x10414;  // reset the recorded g extremes

// Radar altimeter and flap indicator.
inline constexpr int32_t VAR_FLAPS_POSITION = 329;  // flaps, 0 up to 16384 down
inline constexpr int32_t VAR_RADAR_ALTITUDE_METERS = 614;  // radar altitude, metres
inline constexpr int32_t VAR_DECISION_HEIGHT_METERS = 615;  // decision height set, metres
inline constexpr uint32_t EVT_FLAPS_DOWN = 0x100DE;  // flaps one step toward down
inline constexpr uint32_t EVT_FLAPS_UP = 0x100DF;  // flaps one step toward up
inline constexpr uint32_t EVT_DECISION_HEIGHT_KNOB_RIGHT = 0x10311;  // index knob, right zone: one step
inline constexpr uint32_t EVT_DECISION_HEIGHT_KNOB_LEFT = 0x10312;  // index knob, left zone: one step

// Text readouts and speed card.
inline constexpr int32_t VAR_TOTAL_WEIGHT_ADDEND = 791;  // added to 97632 for the total weight
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_3 = 0x10174;  // open or close panel window 3
