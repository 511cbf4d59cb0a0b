// The cut-off timer draws nothing: its one bitmap is all pure black.
#include "painter.h"

PAINT_BLACK(aburner_cutoff_background, "bitmaps", 0x100, 12, 12, 24);
