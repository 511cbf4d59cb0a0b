// Electrical system and lighting: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Lever switches of the lights and the anti-ice heat (the surface heat's
// variable is shared with sub-panel 2, in host_ids.h).
inline constexpr int32_t VAR_PANEL_LIGHTS_ON = 10;  // panel lights switch, 0 off, 1 on
inline constexpr int32_t VAR_PITOT_HEAT_ON = 13;  // pitot heat switch, 0 off, 1 on
inline constexpr int32_t VAR_LANDING_LIGHTS_ON = 14;  // landing lights switch, 0 off, 1 on
inline constexpr int32_t VAR_INLET_HEAT_ON = 365;  // engine inlet heat (anti-ice) switch, 0 off, 1 on
inline constexpr int32_t VAR_BEACON_LIGHTS_ON = 368;  // beacon lights switch, 0 off, 1 on
inline constexpr int32_t VAR_TAXI_LIGHTS_ON = 369;  // taxi light switch, 0 off, 1 on
inline constexpr int32_t VAR_NAV_LIGHTS_ON = 619;  // navigation lights switch, 0 off, 1 on
inline constexpr int32_t VAR_RECOGNITION_LIGHTS_ON = 622;  // recognition lights switch, 0 off, 1 on
inline constexpr uint32_t EVT_INLET_HEAT_TOGGLE = 0x10023;  // toggle the engine inlet heat
inline constexpr uint32_t EVT_PANEL_LIGHTS_TOGGLE = 0x100D6;  // toggle the panel lights
inline constexpr uint32_t EVT_LANDING_LIGHTS_TOGGLE = 0x100D7;  // toggle the landing lights
inline constexpr uint32_t EVT_PITOT_HEAT_TOGGLE = 0x10142;  // toggle the pitot heat
inline constexpr uint32_t EVT_BEACON_LIGHTS_TOGGLE = 0x102BF;  // toggle the beacon lights
inline constexpr uint32_t EVT_TAXI_LIGHTS_TOGGLE = 0x102C0;  // toggle the taxi light
inline constexpr uint32_t EVT_SURFACE_HEAT_TOGGLE = 0x10321;  // toggle the surface heat
inline constexpr uint32_t EVT_RECOGNITION_LIGHTS_TOGGLE = 0x10349;  // toggle the recognition lights
inline constexpr uint32_t EVT_NAV_LIGHTS_TOGGLE = 0x1034B;  // toggle the navigation lights

// Battery master (its variable is in host_ids.h; the generator lamps read
// it with the engine speeds).
inline constexpr uint32_t EVT_BATTERY_MASTER_TOGGLE = 0x102C1;  // toggle the battery master
