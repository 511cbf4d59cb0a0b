// tarn_load_bomb shows nothing: its background is all pure black.
#include "painter.h"

PAINT_BLACK(load_bomb_background, "bitmaps", 0x100, 18, 18, 8);
