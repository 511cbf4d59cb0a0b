// Fuel system: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Tank quantities, host units and sign.
inline constexpr int32_t VAR_FUEL_CENTER_TANK = 289;  // fuel in the centre tank
inline constexpr int32_t VAR_FUEL_LEFT_MAIN_TANK = 291;  // fuel in the left main tank
inline constexpr int32_t VAR_FUEL_LEFT_DROP_TANK = 293;  // fuel in the left drop tank
inline constexpr int32_t VAR_FUEL_RIGHT_MAIN_TANK = 297;  // fuel in the right main tank
inline constexpr int32_t VAR_FUEL_RIGHT_DROP_TANK = 299;  // fuel in the right drop tank

// Fuel shut-off valves of engines 1 to 4, 0 or 1 (the toggle events are in
// host_ids.h: the fire handles send them too).
inline constexpr int32_t VAR_ENGINE1_FUEL_SHUTOFF = 895;  // engine 1's valve
inline constexpr int32_t VAR_ENGINE2_FUEL_SHUTOFF = 896;  // engine 2's valve
inline constexpr int32_t VAR_ENGINE3_FUEL_SHUTOFF = 897;  // engine 3's valve
inline constexpr int32_t VAR_ENGINE4_FUEL_SHUTOFF = 898;  // engine 4's valve

// Drop-tank boost pumps.
inline constexpr int32_t VAR_UNREAD_367 = 367;  // carried by tarn_droptank_boost's icon, never read
inline constexpr int32_t VAR_DROPTANK_BOOST_ON = 891;  // boost pump state, lever up only at exactly 1
inline constexpr uint32_t EVT_DROPTANK_BOOST_TOGGLE = 0x10323;  // toggle the drop-tank boost pump
inline constexpr uint32_t EVT_RIGHT_DROPTANK_BOOST_TOGGLE = 0x10325;  // toggle the right drop-tank boost pump

// Refuelling.
inline constexpr int32_t VAR_ON_GROUND = 60;  // on-ground flag, 0 airborne
inline constexpr uint32_t EVT_ADD_FUEL = 0x10429;  // the host fills the tanks
