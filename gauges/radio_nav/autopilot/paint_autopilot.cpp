// The autopilot platform: the olive plate and swing arm with the red PUSH
// button, the controller box with its knurled knob, trim window, MSTR and
// ALT switches (levers down) and AILERON knob, and the AUTOMATIC APPROACH
// box that the selector's pictures cover; the levers up; the selector with
// its pointer at OFF, LOC and APPR.
#include <math.h>

#include <initializer_list>

#include "autopilot_layout.h"
#include "painter.h"

using namespace autopilot;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr paint::colour olive{92, 98, 52};
constexpr paint::colour olive_dark{62, 66, 34};
constexpr paint::colour olive_light{124, 130, 74};
constexpr paint::colour box_colour{54, 56, 60};     // the controller box
constexpr paint::colour box_light{84, 86, 92};
constexpr paint::colour approach_colour{40, 41, 44};  // the AUTOMATIC APPROACH box
constexpr paint::colour knob_grey{120, 122, 126};
constexpr paint::colour push_red{196, 30, 26};

void set(cairo_t* cr, paint::colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// A shaded knob with a knurled rim.
void knurled_knob(paint::canvas& c, double cx, double cy, double r) {
  cairo_t* cr = c.cr();
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.75, 0.76, 0.78);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.28, 0.29, 0.31);
  cairo_arc(cr, cx, cy, r, 0, 2 * PI);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, paint::colour{30, 30, 32});
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 60; ++i) {
    double a = 2 * PI * i / 60;
    cairo_move_to(cr, cx + r * 0.85 * cos(a), cy + r * 0.85 * sin(a));
    cairo_line_to(cr, cx + r * cos(a), cy + r * sin(a));
  }
  cairo_stroke(cr);
}

// A toggle switch's bat in a lever picture's own coordinates: the base nut
// at the picture's middle, the bat up or down.
void toggle(paint::canvas& c, double cx, double cy, bool up) {
  c.lever_switch(cx, cy, 14, 52, up);
}

// The AUTOMATIC APPROACH box in its own coordinates (the selector's
// pictures, or the background at SELECTOR_AT).
void approach_box(paint::canvas& c, double ox, double oy, int pointer, bool pictures) {
  c.plate(ox, oy, SELECTOR_SIZE.w, SELECTOR_SIZE.h, approach_colour, true);
  const double lamp_x = ox + SELECTOR_SIZE.w / 2.0, lamp_y = oy + 42;
  if (pictures) {
    c.label(lamp_x - 62, lamp_y, "APPROACH", paint::font{11, true});
    c.label(lamp_x + 62, lamp_y, "READY", paint::font{11, true});
    paint::colour lamp = pointer == 2 ? paint::green : paint::yellow;
    c.ring(lamp_x, lamp_y, 16, 3, paint::grey);
    c.round_lamp(lamp_x, lamp_y, 14, pointer == 0 ? paint::grey : lamp, pointer != 0);
  } else {
    c.label(lamp_x, lamp_y - 18, "AUTOMATIC PILOT", paint::font{10, true});
    c.label(lamp_x, lamp_y, "LOCALIZER", paint::font{10, true});
    c.label(lamp_x, lamp_y + 18, "APPROACH", paint::font{10, true});
  }
  // The position words over their click zones.
  const box words[3] = {OFF_BOX, LOC_BOX, APPR_BOX};
  const char* text[3] = {"OFF", "LOC", "APPR"};
  const double word_y = oy + 118;
  double wx[3];
  for (int i = 0; i < 3; ++i) {
    wx[i] = words[i].x + words[i].w / 2.0 - SELECTOR_AT.x + ox;
    c.label(wx[i], word_y, text[i], paint::font{15, true});
  }
  c.label(ox + SELECTOR_SIZE.w / 2.0, oy + SELECTOR_SIZE.h - 18, "AUTOMATIC APPROACH",
          paint::font{13, true});
  if (!pictures) return;
  // The pointer knob and its pointer towards the selected word.
  const double kx = ox + SELECTOR_SIZE.w / 2.0, ky = oy + 190;
  knurled_knob(c, kx, ky, 30);
  double a = atan2(word_y + 12 - ky, wx[pointer] - kx);
  c.line(kx, ky, kx + 58 * cos(a), ky + 58 * sin(a), 7, paint::white);
  c.disc(kx, ky, 9, paint::dark_grey);
}

}  // namespace

PAINT_BITMAP(autopilot_platform, "bitmaps", PLATFORM_BITMAP, PLATFORM_SIZE.w, PLATFORM_SIZE.h, 24,
             paint::keyed) {
  cairo_t* cr = c.cr();
  // The platform plate, shaded to look like a photograph of painted metal.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 440, 0, 770);
  cairo_pattern_add_color_stop_rgb(g, 0, olive_light.r / 255.0, olive_light.g / 255.0, olive_light.b / 255.0);
  cairo_pattern_add_color_stop_rgb(g, 1, olive_dark.r / 255.0, olive_dark.g / 255.0, olive_dark.b / 255.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 440);
  cairo_line_to(cr, 790, 440);
  cairo_line_to(cr, 800, 700);
  cairo_line_to(cr, 700, 770);
  cairo_line_to(cr, 40, 770);
  cairo_line_to(cr, 20, 700);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double x : {50.0, 770.0}) c.screw(x, 460, 6);
  for (double x : {60.0, 760.0}) c.screw(x, 745, 6);

  // The swing arm, from the plate's left to the PUSH button at the lower right.
  const double px = PUSH_BOX.x + PUSH_BOX.w / 2.0, py = PUSH_BOX.y + PUSH_BOX.h / 2.0;
  c.line(120, 690, px - 20, py + 30, 34, olive_dark);
  c.line(120, 690, px - 20, py + 30, 24, olive);
  c.disc(120, 690, 24, olive_dark);
  c.disc(120, 690, 10, knob_grey);
  c.disc(px, py, 46, olive_dark);
  c.disc(px, py, 38, paint::colour{120, 20, 18});
  c.disc(px, py - 2, 34, push_red);
  c.label(px, py - 2, "PUSH", paint::font{16, true});

  // The controller box with the knurled knob on top; wide enough that its
  // lower right screw stands clear of the ALT mount.
  knurled_knob(c, 466, 82, 44);
  c.plate(256, 118, 420, 390, box_colour, true);
  c.frame(262, 124, 408, 378, 2, box_light);
  // The trim window with its three indicators.
  c.rect(336, 150, 260, 120, paint::colour{16, 16, 18});
  c.frame(336, 150, 260, 120, 3, paint::grey);
  const char* trims[3] = {"RUD", "AIL", "EL"};
  for (int i = 0; i < 3; ++i) {
    double x = 379 + 87 * i;
    c.rect(x - 4, 165, 8, 70, paint::colour{200, 200, 190});
    c.line(x - 16, 200, x + 16, 200, 3, paint::red);
    c.label(x, 254, trims[i], paint::font{12, true});
  }

  // MSTR and ALT with their levers down; the icons cover them with the lever
  // up. Up is on, so each 'ON' stands just above its lever picture, under
  // the switch's name.
  const double mx = MASTER_LEVER_AT.x + MASTER_LEVER_SIZE.w / 2.0;
  const double my = MASTER_LEVER_AT.y + MASTER_LEVER_SIZE.h / 2.0;
  const double ax = ALT_LEVER_AT.x + ALT_LEVER_SIZE.w / 2.0;
  const double ay = ALT_LEVER_AT.y + ALT_LEVER_SIZE.h / 2.0;
  c.label(mx, MASTER_LEVER_AT.y - 28, "MSTR", paint::font{14, true});
  c.label(mx, MASTER_LEVER_AT.y - 9, "ON", paint::font{12, true});
  c.fringe(box_colour);
  toggle(c, mx, my, false);
  // ALT stands on its own mount inside the box, around its lever picture.
  const double mount_x = ALT_LEVER_AT.x - 14, mount_y = ALT_LEVER_AT.y - 42;
  c.plate(mount_x, mount_y, ALT_LEVER_SIZE.w + 28, ALT_LEVER_SIZE.h + 48, box_colour, false);
  c.label(ax, ALT_LEVER_AT.y - 28, "ALT", paint::font{14, true});
  c.label(ax, ALT_LEVER_AT.y - 9, "ON", paint::font{12, true});
  toggle(c, ax, ay, false);
  // The AILERON knob between them.
  knurled_knob(c, 445, 395, 38);
  c.line(445, 362, 445, 378, 4, paint::white);
  c.label(445, 448, "AILERON", paint::font{12, true});

  approach_box(c, SELECTOR_AT.x, SELECTOR_AT.y, 0, false);
}

// Lever up, on the controller box's colour so it hides the lever down.
PAINT_BLACK(master_lever_down, "bitmaps", MASTER_LEVER_ID, MASTER_LEVER_SIZE.w,
            MASTER_LEVER_SIZE.h, 8);
PAINT_BITMAP(master_lever_up, "bitmaps", MASTER_LEVER_ID + 1, MASTER_LEVER_SIZE.w,
             MASTER_LEVER_SIZE.h, 8,
             paint::cover) {
  c.fill(box_colour);
  toggle(c, MASTER_LEVER_SIZE.w / 2.0, MASTER_LEVER_SIZE.h / 2.0, true);
}
PAINT_BLACK(alt_lever_down, "bitmaps", ALT_LEVER_ID, ALT_LEVER_BLANK_SIZE.w,
            ALT_LEVER_BLANK_SIZE.h, 8);
PAINT_BITMAP(alt_lever_up, "bitmaps", ALT_LEVER_ID + 1, ALT_LEVER_SIZE.w, ALT_LEVER_SIZE.h, 8,
             paint::cover) {
  c.fill(box_colour);
  toggle(c, ALT_LEVER_SIZE.w / 2.0, ALT_LEVER_SIZE.h / 2.0, true);
}

PAINT_BITMAP(selector_off, "bitmaps", SELECTOR_ID, SELECTOR_SIZE.w, SELECTOR_SIZE.h, 8,
             paint::cover) {
  approach_box(c, 0, 0, 0, true);
}
PAINT_BITMAP(selector_loc, "bitmaps", SELECTOR_ID + 1, SELECTOR_SIZE.w, SELECTOR_SIZE.h, 8,
             paint::cover) {
  approach_box(c, 0, 0, 1, true);
}
PAINT_BITMAP(selector_appr, "bitmaps", SELECTOR_ID + 2, SELECTOR_SIZE.w, SELECTOR_SIZE.h, 8,
             paint::cover) {
  approach_box(c, 0, 0, 2, true);
}
