// Radio, navigation and autopilot: host variables and key events of its gauges.
// Included by this subsystem's sources only; shared constants are in host_ids.h.
#pragma once

#include <stdint.h>

// Radio control heads. A frequency variable holds BCD digits, one per
// nibble, in the low 32 bits of its value.
inline constexpr int32_t VAR_ADF_FREQUENCY_BCD = 16;  // ADF kHz: hundreds bits 8-11, tens 4-7, units 0-3
inline constexpr int32_t VAR_ADF_FREQUENCY_EXT_BCD = 18;  // ADF kHz: thousands bits 8-11, tenths 0-3
inline constexpr int32_t VAR_COM_FREQUENCY_BCD = 23;  // COM MHz: four digits below the hundreds digit 1
inline constexpr int32_t VAR_ILS_FREQUENCY_BCD = 24;  // the NAV receiver the ILS head tunes, as token 23
inline constexpr int32_t VAR_TACAN_FREQUENCY_BCD = 27;  // the NAV receiver the TACAN head tunes, as token 23
inline constexpr uint32_t EVT_ILS_ID_BUTTON = 0x1000F;  // the ILS head's ID button
inline constexpr uint32_t EVT_COM_WHOLE_DEC = 0x10064;  // COM whole MHz down
inline constexpr uint32_t EVT_COM_WHOLE_INC = 0x10065;  // COM whole MHz up
inline constexpr uint32_t EVT_COM_FRACT_DEC = 0x10066;  // COM fraction down
inline constexpr uint32_t EVT_COM_FRACT_INC = 0x10067;  // COM fraction up
inline constexpr uint32_t EVT_ILS_WHOLE_DEC = 0x10068;  // ILS-head NAV whole MHz down
inline constexpr uint32_t EVT_ILS_WHOLE_INC = 0x10069;  // ILS-head NAV whole MHz up
inline constexpr uint32_t EVT_ILS_FRACT_DEC = 0x1006A;  // ILS-head NAV fraction down
inline constexpr uint32_t EVT_ILS_FRACT_INC = 0x1006B;  // ILS-head NAV fraction up
inline constexpr uint32_t EVT_TACAN_WHOLE_DEC = 0x1006C;  // TACAN-head NAV whole MHz down
inline constexpr uint32_t EVT_TACAN_WHOLE_INC = 0x1006D;  // TACAN-head NAV whole MHz up
inline constexpr uint32_t EVT_TACAN_FRACT_DEC = 0x1006E;  // TACAN-head NAV fraction down
inline constexpr uint32_t EVT_TACAN_FRACT_INC = 0x1006F;  // TACAN-head NAV fraction up
inline constexpr uint32_t EVT_ADF_HUNDREDS_INC = 0x10070;  // ADF hundreds digit up
inline constexpr uint32_t EVT_ADF_TENS_INC = 0x10071;  // ADF tens digit up
inline constexpr uint32_t EVT_ADF_UNITS_INC = 0x10072;  // ADF units digit up
inline constexpr uint32_t EVT_ADF_HUNDREDS_DEC = 0x10082;  // ADF hundreds digit down
inline constexpr uint32_t EVT_ADF_TENS_DEC = 0x10083;  // ADF tens digit down
inline constexpr uint32_t EVT_ADF_UNITS_DEC = 0x10084;  // ADF units digit down
inline constexpr uint32_t EVT_TACAN_IDENT = 0x10133;  // ident of the TACAN head's receiver
inline constexpr uint32_t EVT_ADF_IDENT = 0x10136;  // ADF ident

// TACAN distance dial.
inline constexpr int32_t VAR_TACAN_DISTANCE_NM = 35;  // TACAN distance, nautical miles

// Radio master switch.
inline constexpr uint32_t EVT_RADIO_MASTER_TOGGLE = 0x102F5;  // toggle the radio master (token 773)

// Autopilot panel and its deploy handle.
inline constexpr int32_t VAR_AP_MASTER_ON = 103;  // autopilot master, 0 off, 1 on
inline constexpr int32_t VAR_AP_ALT_HOLD_ON = 108;  // altitude hold, 0 off, 1 on
inline constexpr int32_t VAR_AP_APPROACH_HOLD_ON = 111;  // approach (glide path) hold, 0 off, 1 on
inline constexpr int32_t VAR_AP_NAV_HOLD_ON = 112;  // localizer (NAV) hold, 0 off, 1 on
inline constexpr uint32_t EVT_AP_MASTER_TOGGLE = 0x1002C;  // toggle the autopilot master
inline constexpr uint32_t EVT_AP_NAV_HOLD_TOGGLE = 0x100BB;  // toggle localizer (NAV) hold
inline constexpr uint32_t EVT_AP_APPROACH_HOLD_TOGGLE = 0x100BC;  // toggle approach hold
inline constexpr uint32_t EVT_AP_ALT_HOLD_TOGGLE = 0x100BE;  // toggle altitude hold
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_4 = 0x10175;  // open or close window 4, the autopilot platform
