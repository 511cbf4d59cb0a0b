// Host simulator variables (tokens, decimal) and key events (ids, hex) that
// more than one subsystem uses, and the frame's own. Every gauge names them
// through these constants; each is defined once. A subsystem's other
// constants are in its own host_ids_<subsystem>.h, which only its designs
// (and their tests) include, so changing them rebuilds that subsystem alone.
#pragma once

#include <stdint.h>

// Variables.
inline constexpr int32_t VAR_NONE = 0;  // no variable
inline constexpr int32_t VAR_TICK_COUNT = 1;  // the host's tick counter

// Master switches: the battery's read by the electrical panel and the radio
// master, the radio master's by itself and the radar altimeter.
inline constexpr int32_t VAR_BATTERY_MASTER_ON = 364;  // battery master switch, 0 off, 1 on
inline constexpr int32_t VAR_RADIO_MASTER_ON = 773;  // radio master switch, 0 off, 1 on

// The fuel shut-off valves, switched by the fuel panel and the fire handles.
inline constexpr uint32_t EVT_ENGINE1_FUEL_SHUTOFF_TOGGLE = 0x103BE;  // toggle engine 1's valve
inline constexpr uint32_t EVT_ENGINE2_FUEL_SHUTOFF_TOGGLE = 0x103BF;  // toggle engine 2's valve
inline constexpr uint32_t EVT_ENGINE3_FUEL_SHUTOFF_TOGGLE = 0x103C0;  // toggle engine 3's valve
inline constexpr uint32_t EVT_ENGINE4_FUEL_SHUTOFF_TOGGLE = 0x103C1;  // toggle engine 4's valve

// Structural de-ice heat: the electrical panel's lever and sub-panel 2's lamp.
inline constexpr int32_t VAR_SURFACE_HEAT_ON = 905;  // structural de-ice heat, 0 off, 1 on

// Engine 1's water injection: its lamp, the afterburner cut-off and the
// airspeed indicator's take-off callouts.
inline constexpr int32_t VAR_ENGINE1_INJECTION_ON = 632;  // engine 1 water injection, 1 on

// Engine speeds of engines 1 to 4 (steps of 19 per engine): the speed dials,
// the injection, low-pressure and generator lamps and the smoke gauge.
inline constexpr int32_t VAR_ENGINE1_RPM_PERCENT = 624;  // engine 1 speed, percent
inline constexpr int32_t VAR_ENGINE2_RPM_PERCENT = 643;  // engine 2 speed, percent
inline constexpr int32_t VAR_ENGINE3_RPM_PERCENT = 662;  // engine 3 speed, percent
inline constexpr int32_t VAR_ENGINE4_RPM_PERCENT = 681;  // engine 4 speed, percent

// Panel window 7: a click spot and the refuelling spots open it. The window
// events are one family: window n is 0x10171 + n, for windows 2 to 7.
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_7 = 0x10178;  // open or close panel window 7
