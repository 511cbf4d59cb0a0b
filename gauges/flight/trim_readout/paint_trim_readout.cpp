// The trim readout's plain grey box.
#include "painter.h"
#include "trim_readout_layout.h"

using namespace trim_readout;

PAINT_BITMAP(trim_readout_box, "bitmaps", BOX_BITMAP, BOX_SIZE.w, BOX_SIZE.h, 24, paint::cover) {
  c.fill(paint::colour{64, 64, 64});
}
