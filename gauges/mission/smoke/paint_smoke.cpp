// smoke shows nothing: its background is all pure black, as bomb_preload's.
#include "painter.h"

PAINT_BLACK(smoke_background, "bitmaps", 0x100, 15, 15, 24);
