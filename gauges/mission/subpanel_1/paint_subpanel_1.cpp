// Sub-panel 1's pictures: the panel with its four fields, sockets, painted
// knobs and labels; the course-selector lever up and down; the lit lamps.
#include "painter.h"
#include "subpanel_1_layout.h"

using namespace subpanel_1;

namespace {

constexpr paint::colour panel_colour{34, 35, 38};
constexpr paint::colour divider{96, 98, 102};
constexpr paint::colour knob_grey{150, 152, 156};
constexpr paint::colour knob_dark{60, 61, 64};

// The same lever as sub-panel 2's: base nut radius and bat length.
constexpr double LEVER_BASE_R = 8.5;
constexpr double LEVER_LENGTH = 23;

// The three fields' dividers and the outline's corners.
constexpr double CHUTE_FIELD_RIGHT = 118;
constexpr double ANTISKID_FIELD_RIGHT = 226;
constexpr double AC_POWER_FIELD_RIGHT = 334;
constexpr double CHUTE_FIELD_TOP = 40;
constexpr double SELECTOR_FIELD_BOTTOM = 236;

const paint::font text{9.5, true, true};
const paint::font title{10.5, true, true};

struct point {
  double x, y;
};

// Centre of a lamp picture of `size` at `at`, in cairo coordinates.
point lamp_centre(place at, extent size) { return {at.x + size.w / 2.0, at.y + size.h / 2.0}; }

// An unlit lamp socket under a lamp of radius r.
void socket(paint::canvas& c, point centre, double r, paint::colour lens) {
  c.ring(centre.x, centre.y, r + 1.5, 1.5, paint::dark_grey);
  c.round_lamp(centre.x, centre.y, r, lens, false);
}

// A small painted knob with its pointer line.
void knob(paint::canvas& c, double cx, double cy) {
  c.disc(cx, cy, 6.5, knob_dark);
  c.disc(cx, cy, 5, knob_grey);
  c.line(cx, cy, cx, cy - 5, 1.5, knob_dark);
}

void arrow_left(paint::canvas& c, double x, double y, double length) {
  c.line(x + 6, y, x + length, y, 2.0, paint::white);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + 9, y - 5);
  cairo_line_to(cr, x + 9, y + 5);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, paint::white.r / 255.0, paint::white.g / 255.0, paint::white.b / 255.0);
  cairo_fill(cr);
}

void lit_lamp(paint::canvas& c, extent size, paint::colour lamp) {
  c.fringe(paint::dark_grey);
  c.round_lamp(size.w / 2.0, size.h / 2.0, size.w / 2.0 - 0.5, lamp, true);
}

void lever(paint::canvas& c, bool up) {
  c.fringe(paint::plate_grey);
  c.lever_switch(LEVER_BASE.x, LEVER_BASE.y, LEVER_BASE_R, LEVER_LENGTH, up);
}

}  // namespace

// The panel's outline is cut irregularly; outside it the panel is
// transparent and whatever lies behind shows.
PAINT_BITMAP(subpanel_1_panel, "bitmaps", BACKGROUND_ID, PANEL_SIZE.w, PANEL_SIZE.h, 8,
             paint::keyed) {
  const double w = PANEL_SIZE.w, h = PANEL_SIZE.h;
  const point outline[] = {
      {0, CHUTE_FIELD_TOP + 8},  {8, CHUTE_FIELD_TOP},
      {CHUTE_FIELD_RIGHT, CHUTE_FIELD_TOP},
      {CHUTE_FIELD_RIGHT + 10, 0}, {w - 8, 0},
      {w, 8},                    {w, SELECTOR_FIELD_BOTTOM - 24},
      {w - 24, SELECTOR_FIELD_BOTTOM}, {AC_POWER_FIELD_RIGHT + 8, SELECTOR_FIELD_BOTTOM},
      {AC_POWER_FIELD_RIGHT, SELECTOR_FIELD_BOTTOM + 10}, {AC_POWER_FIELD_RIGHT, h},
      {8, h},                    {0, h - 8},
  };
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  for (const point& p : outline) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, panel_colour.r / 255.0, panel_colour.g / 255.0, panel_colour.b / 255.0);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.0);
  cairo_set_source_rgb(cr, divider.r / 255.0, divider.g / 255.0, divider.b / 255.0);
  cairo_stroke(cr);

  // Thin lines between the four fields.
  c.line(CHUTE_FIELD_RIGHT + 0.5, CHUTE_FIELD_TOP, CHUTE_FIELD_RIGHT + 0.5, h, 1.0, divider);
  c.line(ANTISKID_FIELD_RIGHT + 0.5, 0, ANTISKID_FIELD_RIGHT + 0.5, h, 1.0, divider);
  c.line(AC_POWER_FIELD_RIGHT + 0.5, 0, AC_POWER_FIELD_RIGHT + 0.5, h, 1.0, divider);

  // Approach chute: labels only, the handle is a gauge of its own.
  const double chute_x = CHUTE_FIELD_RIGHT / 2;
  c.label(chute_x, 66, "APPROACH", title);
  c.label(chute_x, 80, "CHUTE", title);
  arrow_left(c, 14, 130, 30);
  c.label(80, 130, "CLOSED", text);
  c.label(chute_x, 256, "DEPLOY", title);

  // Anti-skid: the socket over its legend, a knob beside the last word.
  const point antiskid = lamp_centre(ANTISKID_AT, ANTISKID_LIT_SIZE);
  socket(c, antiskid, ANTISKID_LIT_SIZE.w / 2.0 - 0.5, paint::red);
  c.label(antiskid.x, 138, "STEADY LITE", text);
  c.label(antiskid.x, 152, "ANTI-SKID", text);
  c.label(antiskid.x, 166, "INOPER", text);
  knob(c, antiskid.x + 36, 166);

  // AC power: a knob over the legend, the socket below it.
  const point ac = lamp_centre(AC_POWER_OFF_AT, AC_POWER_OFF_LIT_SIZE);
  knob(c, ac.x, 60);
  c.label(ac.x, 98, "INST AC", text);
  c.label(ac.x, 112, "POWER", text);
  c.label(ac.x, 126, "OFF", text);
  socket(c, ac, AC_POWER_OFF_LIT_SIZE.w / 2.0 - 0.5, paint::red);

  // Course selector: its legend over the lever's base, then the light.
  const double base_x = SELECTOR_LEVER_AT.x + LEVER_BASE.x + 0.5;
  const double base_y = SELECTOR_LEVER_AT.y + LEVER_BASE.y + 0.5;
  c.label(base_x, 15, "ID249", text);
  c.label(base_x, 29, "COURSE", text);
  c.label(base_x, 43, "SELECTOR", text);
  c.plate(base_x - 13, base_y - 13, 26, 26, paint::plate_grey, false);
  c.screw(base_x - 9.5, base_y - 9.5, 1.6);
  c.screw(base_x + 9.5, base_y + 9.5, 1.6);
  const point light = lamp_centre(SELECTOR_LIGHT_AT, SELECTOR_LIGHT_SIZE);
  c.label(light.x, 132, "LIGHT ON", text);
  c.label(light.x, 146, "SELECTOR ON", text);
  socket(c, light, SELECTOR_LIGHT_SIZE.w / 2.0 - 0.5, paint::green);
}

PAINT_BITMAP(subpanel_1_lever_up, "bitmaps", SELECTOR_LEVER_ID, LEVER_SIZE.w, LEVER_SIZE.h, 8,
             paint::keyed) {
  lever(c, true);
}
PAINT_BITMAP(subpanel_1_lever_down, "bitmaps", SELECTOR_LEVER_ID + 1, LEVER_SIZE.w, LEVER_SIZE.h,
             8, paint::keyed) {
  lever(c, false);
}

PAINT_BITMAP(subpanel_1_selector_lit, "bitmaps", SELECTOR_LIGHT_ID, SELECTOR_LIGHT_SIZE.w,
             SELECTOR_LIGHT_SIZE.h, 24, paint::keyed) {
  lit_lamp(c, SELECTOR_LIGHT_SIZE, paint::green);
}
PAINT_BLACK(subpanel_1_selector_dark, "bitmaps", SELECTOR_LIGHT_ID + 1, SELECTOR_LIGHT_SIZE.w,
            SELECTOR_LIGHT_SIZE.h, 24);

PAINT_BITMAP(subpanel_1_ac_power_lit, "bitmaps", AC_POWER_OFF_ID, AC_POWER_OFF_LIT_SIZE.w,
             AC_POWER_OFF_LIT_SIZE.h, 24, paint::keyed) {
  lit_lamp(c, AC_POWER_OFF_LIT_SIZE, paint::red);
}
PAINT_BLACK(subpanel_1_ac_power_dark, "bitmaps", AC_POWER_OFF_ID + 1, RED_LAMP_DARK_SIZE.w,
            RED_LAMP_DARK_SIZE.h, 24);

PAINT_BITMAP(subpanel_1_antiskid_lit, "bitmaps", ANTISKID_ID, ANTISKID_LIT_SIZE.w,
             ANTISKID_LIT_SIZE.h, 24, paint::keyed) {
  lit_lamp(c, ANTISKID_LIT_SIZE, paint::red);
}
PAINT_BLACK(subpanel_1_antiskid_dark, "bitmaps", ANTISKID_ID + 1, RED_LAMP_DARK_SIZE.w,
            RED_LAMP_DARK_SIZE.h, 24);
