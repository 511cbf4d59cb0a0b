// bomb_preload shows nothing: its background is all pure black.
#include "painter.h"

PAINT_BLACK(bomb_preload_background, "bitmaps", 0x100, 15, 15, 24);
