// Panel window click spots: the key events of their clicks (window 7's,
// which the refuelling spots send too, is in host_ids.h).
#pragma once

#include <stdint.h>

inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_2 = 0x10173;  // open or close window 2, the fuel panel
inline constexpr uint32_t EVT_TOGGLE_PANEL_WINDOW_5 = 0x10176;  // open or close window 5, the electrical panel
inline constexpr uint32_t EVT_PANEL7_TEST_CLICK = 0x103CB;  // the "TEST CLICK" spot's event
