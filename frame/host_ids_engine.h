// Engine instruments: host variables of their dials (the engine speeds,
// which other subsystems read too, are in host_ids.h).
#pragma once

#include <stdint.h>

// Dials of engines 1 to 4 (oil pressure and exhaust temperature step by 10
// per engine, fuel flow by 19).
inline constexpr int32_t VAR_ENGINE1_OIL_PRESSURE = 562;  // engine 1 oil pressure, host units
inline constexpr int32_t VAR_ENGINE2_OIL_PRESSURE = 572;  // engine 2 oil pressure, host units
inline constexpr int32_t VAR_ENGINE3_OIL_PRESSURE = 582;  // engine 3 oil pressure, host units
inline constexpr int32_t VAR_ENGINE4_OIL_PRESSURE = 592;  // engine 4 oil pressure, host units
inline constexpr int32_t VAR_ENGINE1_EGT_RANKINE = 567;  // engine 1 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE2_EGT_RANKINE = 577;  // engine 2 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE3_EGT_RANKINE = 587;  // engine 3 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE4_EGT_RANKINE = 597;  // engine 4 exhaust gas temperature, degrees Rankine
inline constexpr int32_t VAR_ENGINE1_FUEL_FLOW_PPH = 638;  // engine 1 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE2_FUEL_FLOW_PPH = 657;  // engine 2 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE3_FUEL_FLOW_PPH = 676;  // engine 3 fuel flow, pounds per hour
inline constexpr int32_t VAR_ENGINE4_FUEL_FLOW_PPH = 695;  // engine 4 fuel flow, pounds per hour
