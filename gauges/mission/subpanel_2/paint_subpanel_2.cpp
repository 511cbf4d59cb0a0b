// Sub-panel 2's pictures: the panel with its sockets, lever bases and
// labels; the door-position discs; the levers; the READINESS guard lowered
// and raised; the lamps.
#include <math.h>

#include <initializer_list>

#include "painter.h"
#include "subpanel_2_layout.h"

using namespace subpanel_2;

namespace {

constexpr paint::colour strip_colour{36, 37, 40};     // the upper strip
constexpr paint::colour lower_colour{30, 31, 34};     // the lower part
constexpr paint::colour housing_colour{24, 25, 27};   // the guard housing
constexpr paint::colour well_colour{10, 10, 12};      // inside the switch well
constexpr paint::colour socket_grey{120, 122, 126};
constexpr paint::colour socket_inner{52, 53, 56};
constexpr paint::colour pink{226, 168, 178};
constexpr paint::colour guard_green{44, 138, 58};
constexpr paint::colour guard_dark{26, 84, 36};
constexpr paint::colour guard_light{96, 188, 104};
constexpr paint::colour disc_red{200, 34, 28};
constexpr paint::colour disc_green{40, 170, 60};
constexpr paint::colour lamp_neutral{170, 170, 160};  // BOMBS AWAY's unlit lens

constexpr double PI = 3.14159265358979323846;
// Leaves half a pixel free around the lens in the 18 x 18 lamp picture, whose centre is at 9. A
// larger radius would be cut off at the picture's edge unless LAMP_SIZE grows too.
constexpr double LAMP_R = 8.5;
constexpr double LEVER_BASE_R = 8.5;
// Counted from the base at row 30 of the 60-row picture, 23 reaches row 7 upward and row 53
// downward, so both positions stay inside.
constexpr double LEVER_LENGTH = 23;

const paint::font small{8.5, true, true};
const paint::font text{9.5, true, true};
const paint::font title{10.5, true, true};

// Centre of an element's picture on the panel, in cairo coordinates.
double centre_x(place at, extent size) { return at.x + size.w / 2.0; }
// Dividing by 2.0 keeps the half pixel of an odd size: a height of 17 gives 8.5.
double centre_y(place at, extent size) { return at.y + size.h / 2.0; }

// Fills a triangle with its tip at (x, y), pointing along (dx, dy), which must have length 1 for
// size to be in pixels. The base lies size behind the tip and reaches 0.6 * size to each side
// along the normal (nx, ny). The canopy arrow, with tip (72, 314), direction (-1, 0) and size 12,
// has its base at x = 84 from y = 306.8 to 321.2, just where its shaft starts.
void arrow_head(paint::canvas& c, double x, double y, double dx, double dy, double size,
                paint::colour col) {
  cairo_t* cr = c.cr();
  double nx = -dy, ny = dx;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x - dx * size + nx * size * 0.6, y - dy * size + ny * size * 0.6);
  cairo_line_to(cr, x - dx * size - nx * size * 0.6, y - dy * size - ny * size * 0.6);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, col.r / 255.0, col.g / 255.0, col.b / 255.0);
  cairo_fill(cr);
}

// An unlit lamp socket under an 18 x 18 lamp picture.
void socket(paint::canvas& c, place at, paint::colour lens) {
  double cx = centre_x(at, LAMP_SIZE), cy = centre_y(at, LAMP_SIZE);
  c.ring(cx, cy, LAMP_R + 1.5, 1.5, paint::dark_grey);
  c.round_lamp(cx, cy, LAMP_R, lens, false);
}

// The square plate a lever's base nut sits on.
void lever_mount(paint::canvas& c, place at) {
  // The plate is centred on the lever's turning point, not on its picture. The door lever at {299,
  // 192} turns at (309, 222), so its plate spans 296 to 322 across and 209 to 235 down.
  double cx = at.x + LEVER_BASE.x, cy = at.y + LEVER_BASE.y;
  c.plate(cx - 13, cy - 13, 26, 26, paint::plate_grey, false);
  c.screw(cx - 9.5, cy - 9.5, 1.6);
  c.screw(cx + 9.5, cy + 9.5, 1.6);
}

void lever(paint::canvas& c, bool up) {
  // The fringe colour is that of the mounting plate the panel paints beneath the lever; change the
  // two together.
  c.fringe(paint::plate_grey);
  c.lever_switch(LEVER_BASE.x, LEVER_BASE.y, LEVER_BASE_R, LEVER_LENGTH, up);
}

void lit_lamp(paint::canvas& c, paint::colour lamp) {
  c.fringe(paint::dark_grey);
  c.round_lamp(LAMP_SIZE.w / 2.0, LAMP_SIZE.h / 2.0, LAMP_R, lamp, true);
}

// A door-position disc with a letter.
void door_disc(paint::canvas& c, paint::colour fill, const char* letter) {
  // The 16.5 disc sits inside the radius-18 well that the panel paints at the same centre, so a
  // thin rim of socket_inner stays visible around it.
  double cx = DOOR_INDICATOR_SIZE.w / 2.0, cy = DOOR_INDICATOR_SIZE.h / 2.0;
  c.fringe(socket_inner);
  c.disc(cx, cy, 16.5, fill);
  c.ring(cx, cy, 16, 1.0, paint::colour{70, 20, 16});
  c.label(cx, cy, letter, paint::font{22, true, false}, paint::white);
}

}  // namespace

// Later calls paint over earlier ones, so the plates come first and the sockets, mounts and labels
// follow. Positions taken from the layout constants follow an element when it moves; the literal
// coordinates must be adjusted by hand.
PAINT_BITMAP(subpanel_2_panel, "bitmaps", BACKGROUND_ID, PANEL_SIZE.w, PANEL_SIZE.h, 8,
             paint::cover) {
  const paint::colour label = paint::white;
  // Two parts: the lamp strip above, the controls below.
  c.plate(0, 0, PANEL_SIZE.w, 110, strip_colour, true);
  // The lower plate starts at row 112 while the strip ends at 110, which leaves a two-row seam
  // between them.
  c.plate(0, 112, PANEL_SIZE.w, PANEL_SIZE.h - 112, lower_colour, false);
  // Both list entries must be double for the braced list to have one element type. The loops place
  // four screws, at x 12 and 738 and y 124 and 363.
  for (double x : {12.0, PANEL_SIZE.w - 12.0})
    for (double y : {124.0, PANEL_SIZE.h - 12.0}) c.screw(x, y, 4);

  // Upper strip: the annunciator sockets.
  socket(c, WING_OVERHEAT_AT, paint::red);
  socket(c, EMPENNAGE_OVERHEAT_AT, paint::red);
  socket(c, BOMBS_AWAY_AT, lamp_neutral);
  socket(c, COMPASS_INOP_AT, paint::red);
  double wing_x = centre_x(WING_OVERHEAT_AT, LAMP_SIZE);
  double emp_x = centre_x(EMPENNAGE_OVERHEAT_AT, LAMP_SIZE);
  c.label(wing_x, 34, "WING", text, label);
  c.label(emp_x, 34, "EMPENNAGE", text, label);
  // This bracket joins the two lamps that share the OVERHEAT label: wing_x is 62 and emp_x 150, so
  // the label is centred at 106. The end ticks run to 76.5 to cover the full thickness of this
  // one-pixel line.
  c.line(wing_x, 76, emp_x, 76, 1.0, paint::grey);
  c.line(wing_x, 72, wing_x, 76.5, 1.0, paint::grey);
  c.line(emp_x, 72, emp_x, 76.5, 1.0, paint::grey);
  c.label((wing_x + emp_x) / 2, 86, "OVERHEAT", text, label);
  c.label(centre_x(BOMBS_AWAY_AT, LAMP_SIZE), 84, "BOMBS AWAY", text, label);
  c.label(centre_x(COMPASS_INOP_AT, LAMP_SIZE), 84, "N-1 COMPASS INOP", text, label);

  // Lower left: the blank pink placard and the canopy-release notice.
  c.rect(40, 146, 96, 44, pink);
  // The half-pixel inset puts the one-pixel stroke on whole pixels, just inside the 96 x 44
  // placard's edge.
  c.frame(40.5, 146.5, 95, 43, 1.0, paint::colour{150, 110, 118});
  c.label(140, 292, "CANOPY RELEASE INSIDE DOOR", title, label);
  c.line(84, 314, 196, 314, 2.0, label);
  arrow_head(c, 72, 314, -1, 0, 12, label);

  // The door-position indicator's socket.
  double ind_x = centre_x(DOOR_INDICATOR_AT, DOOR_INDICATOR_SIZE);
  double ind_y = centre_y(DOOR_INDICATOR_AT, DOOR_INDICATOR_SIZE);
  c.disc(ind_x, ind_y, 21, socket_grey);
  c.ring(ind_x, ind_y, 20.5, 1.0, paint::colour{170, 172, 176});
  c.disc(ind_x, ind_y, 18, socket_inner);
  c.label(ind_x, 202, "BOMB DOORS", small, label);
  c.label(ind_x, 213, "POSITION IND", small, label);

  // The bomb-door lever: OPEN above, CLOSED below its base.
  double door_x = DOOR_LEVER_AT.x + LEVER_BASE.x + 0.5;
  c.label(door_x, 128, "BOMB DOORS", title, label);
  c.label(door_x, 172, "OPEN", text, label);
  arrow_head(c, door_x, 180, 0, -1, 5, paint::grey);
  lever_mount(c, DOOR_LEVER_AT);
  c.label(door_x, 260, "CLOSED", text, label);

  // The directional damper lever: ON above, OFF below.
  double damper_x = DAMPER_LEVER_AT.x + LEVER_BASE.x + 0.5;
  c.label(damper_x, 136, "DIRECTIONAL", title, label);
  c.label(damper_x, 149, "DAMPER", title, label);
  c.label(damper_x, 176, "ON", text, label);
  lever_mount(c, DAMPER_LEVER_AT);
  c.label(damper_x, 253, "OFF", text, label);

  // Right: the guard housing, its empty switch well and the SAFE / READY placard.
  c.plate(550, 150, 164, 194, housing_colour, false);
  const char* readiness = "READINESS";
  // Stacks the word one letter at a time, each as its own terminated string. Nine letters at a
  // pitch of 16.5 run from y = 184 to 316, within the housing's 150 to 344.
  for (int i = 0; readiness[i] != '\0'; ++i) {
    char letter[2] = {readiness[i], '\0'};
    c.label(564, 184 + i * 16.5, letter, text, label);
  }
  c.rect(GUARD_AT.x, GUARD_AT.y, GUARD_SIZE.w, GUARD_SIZE.h, well_colour);
  c.frame(GUARD_AT.x + 0.5, GUARD_AT.y + 0.5, GUARD_SIZE.w - 1, GUARD_SIZE.h - 1, 1.0,
          paint::grey);
  // The placard is as tall as the well and starts two columns to its right. READINESS_BOX spans
  // both, so moving either means changing that box too.
  c.rect(660, 167, 44, 166, paint::dark_grey);
  c.frame(660.5, 167.5, 43, 165, 1.0, paint::grey);
  c.label(682, 180, "SAFE", small, label);
  c.label(682, 320, "READY", small, label);
  // The shaft ends at 200 and 300, exactly at the bases of the two size-8 heads whose tips are at
  // 192 and 308.
  c.line(682, 200, 682, 300, 1.5, label);
  arrow_head(c, 682, 192, 0, -1, 8, label);
  arrow_head(c, 682, 308, 0, 1, 8, label);
}

PAINT_BITMAP(subpanel_2_doors_closed, "bitmaps", DOOR_INDICATOR_ID, DOOR_INDICATOR_SIZE.w,
             DOOR_INDICATOR_SIZE.h, 8, paint::keyed) {
  door_disc(c, disc_red, "C");
}

// Shown between the closed and open limits, for example at door position 6.
PAINT_BITMAP(subpanel_2_doors_moving, "bitmaps", DOOR_INDICATOR_ID + 1, DOOR_INDICATOR_SIZE.w,
             DOOR_INDICATOR_SIZE.h, 8, paint::keyed) {
  double cx = DOOR_INDICATOR_SIZE.w / 2.0, cy = DOOR_INDICATOR_SIZE.h / 2.0;
  c.fringe(socket_inner);
  c.disc(cx, cy, 16.5, paint::white);
  cairo_t* cr = c.cr();
  // The save and restore pair confines the circular clip to the stripes, so the rim drawn
  // afterwards is not clipped.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, 16.5, 0, 2 * PI);
  cairo_clip(cr);
  // Ten 45-degree stripes, d from -48 to 42, overshoot the disc on every side and rely on the clip
  // to trim them. They are 10 apart horizontally, about 7.1 across the slope, so 5-wide red leaves
  // roughly 2 of white.
  for (double d = -48; d < 48; d += 10) c.line(cx + d - 24, cy + 24, cx + d + 24, cy - 24, 5, disc_red);
  cairo_restore(cr);
  c.ring(cx, cy, 16, 1.0, paint::colour{70, 20, 16});
}

PAINT_BITMAP(subpanel_2_doors_open, "bitmaps", DOOR_INDICATOR_ID + 2, DOOR_INDICATOR_SIZE.w,
             DOOR_INDICATOR_SIZE.h, 8, paint::keyed) {
  door_disc(c, disc_green, "O");
}

PAINT_BITMAP(subpanel_2_door_lever_down, "bitmaps", DOOR_LEVER_ID, LEVER_SIZE.w, LEVER_SIZE.h, 8,
             paint::keyed) {
  lever(c, false);
}
// At door position 6 both lever rules hold and the later one picks this image, so the lever is up
// while the doors still travel.
PAINT_BITMAP(subpanel_2_door_lever_up, "bitmaps", DOOR_LEVER_ID + 1, LEVER_SIZE.w, LEVER_SIZE.h,
             8, paint::keyed) {
  lever(c, true);
}
PAINT_BITMAP(subpanel_2_damper_lever_off, "bitmaps", DAMPER_LEVER_ID, LEVER_SIZE.w, LEVER_SIZE.h,
             8, paint::keyed) {
  lever(c, false);
}
PAINT_BITMAP(subpanel_2_damper_lever_on, "bitmaps", DAMPER_LEVER_ID + 1, LEVER_SIZE.w,
             LEVER_SIZE.h, 8, paint::keyed) {
  lever(c, true);
}

// SAFE: the green guard lowered over the switch, hinged at the top.
PAINT_BITMAP(subpanel_2_guard_safe, "bitmaps", GUARD_ID, GUARD_SIZE.w, GUARD_SIZE.h, 8,
             paint::keyed) {
  c.fringe(well_colour);
  c.rect(5, 4, 69, 10, paint::grey);  // hinge
  c.line(5, 9, 74, 9, 1.0, paint::dark_grey);
  // The green face laid over this rectangle leaves a dark border two pixels wide at the sides and
  // three at the bottom.
  c.rect(7, 13, 65, 148, guard_dark);
  c.rect(9, 14, 61, 144, guard_green);
  c.rect(9, 14, 3, 144, guard_light);
  for (double y = 40; y <= 130; y += 18) c.line(20, y, 59, y, 2.0, guard_dark);
  c.rect(30, 148, 19, 8, guard_light);  // finger lip
}

// READY: the guard swung up against its hinge, the switch under it thrown down.
PAINT_BITMAP(subpanel_2_guard_ready, "bitmaps", GUARD_ID + 1, GUARD_SIZE.w, GUARD_SIZE.h, 8,
             paint::keyed) {
  c.fringe(well_colour);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 5, 14);
  cairo_line_to(cr, 74, 14);
  cairo_line_to(cr, 70, 34);
  cairo_line_to(cr, 9, 34);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, guard_dark.r / 255.0, guard_dark.g / 255.0, guard_dark.b / 255.0);
  cairo_fill(cr);
  c.rect(11, 16, 57, 14, guard_green);
  // Same hinge coordinates as in the SAFE picture, so the hinge stays put when the guard image
  // changes. It is drawn after the flap to cover the flap's top edge.
  c.rect(5, 4, 69, 10, paint::grey);  // hinge
  c.line(5, 9, 74, 9, 1.0, paint::dark_grey);
  c.rect(20, 60, 39, 39, paint::plate_grey);
  c.frame(20.5, 60.5, 38, 38, 1.0, paint::grey);
  // Turns at the centre of the 39 x 39 plate above, which starts at (20, 60).
  c.lever_switch(39.5, 79.5, 11, 62, false);
}

// Here the dark image is number 0, whereas the compass and overheat lamps have theirs at number 1.
// The order must match the gauge's icon rules. The unlit lens itself is drawn by socket() on the
// panel.
PAINT_BLACK(subpanel_2_bombs_away_dark, "bitmaps", BOMBS_AWAY_ID, LAMP_SIZE.w, LAMP_SIZE.h, 8);
PAINT_BITMAP(subpanel_2_bombs_away_green, "bitmaps", BOMBS_AWAY_ID + 1, LAMP_SIZE.w, LAMP_SIZE.h,
             8, paint::keyed) {
  lit_lamp(c, paint::green);
}
PAINT_BITMAP(subpanel_2_bombs_away_red, "bitmaps", BOMBS_AWAY_ID + 2, LAMP_SIZE.w, LAMP_SIZE.h, 8,
             paint::keyed) {
  lit_lamp(c, paint::red);
}

PAINT_BITMAP(subpanel_2_compass_lit, "bitmaps", COMPASS_INOP_ID, LAMP_SIZE.w, LAMP_SIZE.h, 8,
             paint::keyed) {
  lit_lamp(c, paint::red);
}
PAINT_BLACK(subpanel_2_compass_dark, "bitmaps", COMPASS_INOP_ID + 1, LAMP_SIZE.w, LAMP_SIZE.h, 8);
// The overheat lamps share one input but not one limit: with surface heat on and an input of 30,
// this lamp is lit (above 28) while the wing lamp is dark (below 32).
PAINT_BITMAP(subpanel_2_empennage_lit, "bitmaps", EMPENNAGE_OVERHEAT_ID, LAMP_SIZE.w, LAMP_SIZE.h,
             8, paint::keyed) {
  lit_lamp(c, paint::red);
}
PAINT_BLACK(subpanel_2_empennage_dark, "bitmaps", EMPENNAGE_OVERHEAT_ID + 1, LAMP_SIZE.w,
            LAMP_SIZE.h, 8);
PAINT_BITMAP(subpanel_2_wing_lit, "bitmaps", WING_OVERHEAT_ID, LAMP_SIZE.w, LAMP_SIZE.h, 8,
             paint::keyed) {
  lit_lamp(c, paint::red);
}
PAINT_BLACK(subpanel_2_wing_dark, "bitmaps", WING_OVERHEAT_ID + 1, LAMP_SIZE.w, LAMP_SIZE.h, 8);
