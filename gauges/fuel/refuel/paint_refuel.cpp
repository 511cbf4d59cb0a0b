// The refuelling spots show nothing: the background is all pure black.
#include "painter.h"

PAINT_BLACK(refuel_spot, "bitmaps", 0x1100, 30, 40, 24);
