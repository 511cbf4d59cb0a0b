// The approach-chute plate with its red-ringed handle, and the green guard
// closed over it or swung up with the handle pulled. Both guard pictures
// cover the whole plate.
#include "appr_chute_layout.h"
#include "painter.h"

using namespace appr_chute;

namespace {

constexpr paint::colour plate_colour{108, 112, 116};
constexpr paint::colour guard_green{46, 140, 60};
constexpr paint::colour guard_light{100, 190, 110};
constexpr paint::colour guard_dark{24, 80, 32};
constexpr paint::colour ring_red{200, 32, 28};
constexpr paint::colour handle_grey{170, 172, 176};

constexpr double CX = SIZE.w / 2.0, CY = SIZE.h / 2.0 + 4;
constexpr double HINGE_Y = 12;

void plate(paint::canvas& c) {
  c.plate(0, 0, SIZE.w, SIZE.h, plate_colour, true);
  c.rect(CX - 12, HINGE_Y - 3, 24, 6, paint::dark_grey);  // the guard's hinge
}

void handle(paint::canvas& c, double r) {
  c.disc(CX, CY, r + 4, ring_red);
  c.disc(CX, CY, r, handle_grey);
  c.ring(CX, CY, r - 2, 1.5, paint::dark_grey);
  c.disc(CX, CY, r * 0.35, paint::dark_grey);
}

}  // namespace

PAINT_BITMAP(appr_chute_plate, "bitmaps", PLATE_ID, SIZE.w, SIZE.h, 8, paint::cover) {
  plate(c);
  handle(c, 10);
}

PAINT_BITMAP(appr_chute_guard_closed, "bitmaps", GUARD_ID, SIZE.w, SIZE.h, 8, paint::cover) {
  plate(c);
  c.rect(6, HINGE_Y, SIZE.w - 12, SIZE.h - HINGE_Y - 10, guard_green);
  c.frame(6.5, HINGE_Y + 0.5, SIZE.w - 13, SIZE.h - HINGE_Y - 11, 1, guard_dark);
  c.rect(8, HINGE_Y + 2, SIZE.w - 16, 2, guard_light);
  c.rect(CX - 12, HINGE_Y - 3, 24, 6, paint::dark_grey);
}

PAINT_BITMAP(appr_chute_guard_open, "bitmaps", GUARD_ID + 1, SIZE.w, SIZE.h, 8, paint::cover) {
  plate(c);
  // The guard seen edge-on above its hinge.
  c.rect(6, 2, SIZE.w - 12, HINGE_Y - 3, guard_green);
  c.rect(6, 2, SIZE.w - 12, 2, guard_light);
  // The handle pulled towards the viewer: larger, its shaft showing below.
  c.rect(CX - 3, CY, 6, 26, paint::grey);
  handle(c, 13);
}
