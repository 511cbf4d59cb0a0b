// The trim readout's plain grey box.
#include "painter.h"

PAINT_BITMAP(trim_readout_box, "bitmaps", 0x1100, 160, 50, 24, paint::cover) {
  c.fill(paint::colour{64, 64, 64});
}
