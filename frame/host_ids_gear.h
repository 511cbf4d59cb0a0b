// Landing gear, brakes and parachutes: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Landing gear: positions run from 0 (up) to 16384 (down).
inline constexpr int32_t VAR_GEAR_HANDLE_POSITION = 331;  // gear handle, 0 up, 16384 down
inline constexpr int32_t VAR_GEAR_CENTER_POSITION = 332;  // centre gear, 0 up, 16384 down
inline constexpr int32_t VAR_GEAR_LEFT_POSITION = 333;  // left gear, 0 up, 16384 down
inline constexpr int32_t VAR_GEAR_RIGHT_POSITION = 334;  // right gear, 0 up, 16384 down
inline constexpr uint32_t EVT_GEAR_TOGGLE = 0x10022;  // landing gear up/down toggle

// Parking brake and parachutes.
inline constexpr int32_t VAR_PARKING_BRAKE_POSITION = 323;  // parking brake, 0 released, large values set
inline constexpr int32_t VAR_APPROACH_CHUTE_POSITION = 325;  // approach chute, 0 stowed, above 0 deployed
inline constexpr int32_t VAR_BRAKE_CHUTE_STATE = 869;  // brake chute state; rises when deployed
inline constexpr uint32_t EVT_APPROACH_CHUTE_TOGGLE = 0x10035;  // approach chute toggle
inline constexpr uint32_t EVT_PARKING_BRAKE_TOGGLE = 0x100D8;  // parking brake set/release toggle
inline constexpr uint32_t EVT_BRAKE_CHUTE_TOGGLE = 0x10357;  // brake chute deploy toggle
