// The end of the autopilot deploy handle: a grey shaft with a red cap
// labelled PUSH, on black.
#include "painter.h"

PAINT_BITMAP(ap_deploy_handle, "bitmaps", 0x100, 106, 130, 8, paint::keyed) {
  c.rect(40, 70, 26, 60, paint::plate_grey);
  c.line(44, 70, 44, 130, 2, paint::colour{150, 154, 158});
  c.disc(53, 58, 46, paint::colour{120, 20, 18});
  c.disc(53, 56, 42, paint::colour{196, 30, 26});
  c.label(53, 56, "PUSH", paint::font{18, true});
}
