// Host simulator variables (tokens, decimal) and key events (ids, hex).
// Every gauge names them through these constants; each is defined once here.
#pragma once

#include <stdint.h>

// Variables.
inline constexpr int32_t VAR_NONE = 0;  // no variable
inline constexpr int32_t VAR_TICK_COUNT = 1;  // the host's tick counter

// Shared by several subsystems.
inline constexpr int32_t VAR_BATTERY_MASTER_ON = 364;  // battery master switch, 0 off, 1 on
inline constexpr int32_t VAR_RADIO_MASTER_ON = 773;  // radio master switch, 0 off, 1 on
// The fuel shut-off valves, switched by the fuel panel and the fire handles.
inline constexpr uint32_t EVT_ENGINE1_FUEL_SHUTOFF_TOGGLE = 0x103BE;  // toggle engine 1's valve
inline constexpr uint32_t EVT_ENGINE2_FUEL_SHUTOFF_TOGGLE = 0x103BF;  // toggle engine 2's valve
inline constexpr uint32_t EVT_ENGINE3_FUEL_SHUTOFF_TOGGLE = 0x103C0;  // toggle engine 3's valve
inline constexpr uint32_t EVT_ENGINE4_FUEL_SHUTOFF_TOGGLE = 0x103C1;  // toggle engine 4's valve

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

// Flight: airspeed indicator and take-off callouts.
inline constexpr int32_t VAR_AIRSPEED_KNOTS = 61;  // indicated airspeed, knots
inline constexpr int32_t VAR_ENGINE1_INJECTION_ON = 632;  // engine 1 water injection, 1 on

// Engine instruments: dials of engines 1 to 4 (oil pressure and exhaust
// temperature step by 10 per engine, speed and fuel flow by 19).
inline constexpr int32_t VAR_ENGINE1_OIL_PRESSURE = 562;  // engine 1 oil pressure, host units
inline constexpr int32_t VAR_ENGINE2_OIL_PRESSURE = 572;  // engine 2 oil pressure, host units
inline constexpr int32_t VAR_ENGINE3_OIL_PRESSURE = 582;  // engine 3 oil pressure, host units
inline constexpr int32_t VAR_ENGINE4_OIL_PRESSURE = 592;  // engine 4 oil pressure, host units
inline constexpr int32_t VAR_ENGINE1_EGT_RANKINE = 567;  // engine 1 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE2_EGT_RANKINE = 577;  // engine 2 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE3_EGT_RANKINE = 587;  // engine 3 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE4_EGT_RANKINE = 597;  // engine 4 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE1_RPM_PERCENT = 624;  // engine 1 speed, percent
inline constexpr int32_t VAR_ENGINE2_RPM_PERCENT = 643;  // engine 2 speed, percent
inline constexpr int32_t VAR_ENGINE3_RPM_PERCENT = 662;  // engine 3 speed, percent
inline constexpr int32_t VAR_ENGINE4_RPM_PERCENT = 681;  // engine 4 speed, percent
inline constexpr int32_t VAR_ENGINE1_FUEL_FLOW_PPH = 638;  // engine 1 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE2_FUEL_FLOW_PPH = 657;  // engine 2 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE3_FUEL_FLOW_PPH = 676;  // engine 3 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE4_FUEL_FLOW_PPH = 695;  // engine 4 fuel flow, pounds per hour

// Panel window click spots. The window events are one family: window n is
// 0x10171 + n, for windows 2 to 7.
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_2 = 0x10173;  // open or close window 2, the fuel panel
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_5 = 0x10176;  // open or close window 5, the electrical panel
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_7 = 0x10178;  // open or close panel window 7
inline constexpr uint32_t EVT_PANEL7_TEST_CLICK = 0x103CB;  // the "TEST CLICK" spot's event

// Each subsystem's own constants.
#include "host_ids_flight.h"
#include "host_ids_engine_specials.h"
#include "host_ids_fuel.h"
#include "host_ids_mission.h"
#include "host_ids_gear.h"
#include "host_ids_electrical.h"
#include "host_ids_radio_nav.h"
