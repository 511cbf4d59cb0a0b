// The click spots show nothing: each background is all pure black.
#include "painter.h"

PAINT_BLACK(panel_hotspot_window, "bitmaps/window", 0x100, 40, 40, 8);
PAINT_BLACK(panel_hotspot_fuel_panel, "bitmaps/fuel_panel", 0x100, 25, 25, 24);
