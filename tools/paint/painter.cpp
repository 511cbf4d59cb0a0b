/*
 * Draws instrument faces, needles, lamps and panel hardware as vector shapes through cairo, and
 * keeps the list of bitmaps to be painted. Compound pictures are layered from the plain shapes,
 * later layers covering earlier ones, so the order of calls inside a method shapes the result.
 * Marks on a dial go from value to angle through the calibration table, then to a point about the
 * pivot. The shapes share one cairo context, and each sets the colour, line width or font it
 * depends on before drawing.
 */
#include "painter.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>

#include <vector>

#include "paint_registry.h"

namespace paint {

namespace {
constexpr double PI = needle_angle::PI;
constexpr const char* FONT_FAMILY = "DejaVu Sans";
constexpr const char* CONDENSED_FAMILY = "DejaVu Sans Condensed";

// Linear blend per channel: t = 0 gives a, t = 1 gives b. The subtraction is done in int, so a
// falling channel works too; t must stay within 0 to 1 or the result may not fit a byte. Going
// from 40 to 236 at 0.35 gives 108.6, rounded to 109.
colour mix(colour a, colour b, double t) {
  auto m = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(lround(x + (y - x) * t));
  };
  return colour{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}
}  // namespace

// Pixel (i, j) of a record is the square from (i, j) to (i + 1, j + 1): its
// centre is half a pixel in.
double dial::x_at(double value, double radius) const {
  return pivot_x + 0.5 + radius * cos(angle(value));
}
double dial::y_at(double value, double radius) const {
  return pivot_y + 0.5 + radius * sin(angle(value));
}

// The context is borrowed: the canvas neither references nor destroys it, so it must outlive the
// canvas.
canvas::canvas(cairo_t* cr, int width, int height) : cr_(cr), width_(width), height_(height) {}

void canvas::set(colour c) { cairo_set_source_rgb(cr_, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void canvas::fill(colour c) {
  cairo_save(cr_);
  set(c);
  // SOURCE replaces the pixels instead of blending over them. The surrounding save and restore
  // keep this operator from leaking into later shapes.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void canvas::rect(double x, double y, double w, double h, colour c) {
  set(c);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

void canvas::frame(double x, double y, double w, double h, double line_width, colour c) {
  set(c);
  cairo_set_line_width(cr_, line_width);
  // A stroke straddles its path, so the path is moved in by half the line width to keep the ink
  // inside the w by h box. A 1-pixel frame at x = 10 runs along 10.5 and inks 10 to 11.
  double i = line_width / 2;
  cairo_rectangle(cr_, x + i, y + i, w - line_width, h - line_width);
  cairo_stroke(cr_);
}

void canvas::line(double x0, double y0, double x1, double y1, double width, colour c) {
  set(c);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

void canvas::disc(double cx, double cy, double r, colour c) {
  set(c);
  // Without a fresh sub-path cairo_arc would draw a straight line from any current point to the
  // start of the circle.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * PI);
  cairo_fill(cr_);
}

void canvas::ring(double cx, double cy, double r, double width, colour c) {
  set(c);
  cairo_set_line_width(cr_, width);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * PI);
  cairo_stroke(cr_);
}

void canvas::face(double cx, double cy, double r, colour fill_colour, colour bezel) {
  // For r = 78 the bezel is 3 wide: its stroke runs at radius 76.5 and covers 75 to 78, and the
  // face fills the inner 75. The darker disc goes first, so it lies beneath both.
  double bezel_w = r > 40 ? 3.0 : 2.0;
  disc(cx, cy, r, mix(bezel, colour{20, 20, 20}, 0.45));
  ring(cx, cy, r - bezel_w / 2, bezel_w, bezel);
  disc(cx, cy, r - bezel_w, fill_colour);
}

void canvas::tick(const dial& d, double value, double r_in, double r_out, double width,
                  colour c) {
  line(d.x_at(value, r_in), d.y_at(value, r_in), d.x_at(value, r_out), d.y_at(value, r_out),
       width, c);
}

void canvas::ticks(const dial& d, double from, double to, double step, double r_in, double r_out,
                   double width, colour c) {
  if (!(step > 0)) return;
  // The small addend rescues quotients that land just under a whole number: 0.3 / 0.1 is slightly
  // below 3 in doubles and would lose the last tick. From 70 to 630 by 10 gives n = 56, hence 57
  // ticks. A `to` clearly below `from` makes n negative and draws nothing.
  int n = static_cast<int>(floor((to - from) / step + 1e-9));
  for (int i = 0; i <= n; ++i) tick(d, from + i * step, r_in, r_out, width, c);
}

void canvas::band(const dial& d, double from, double to, double r_in, double r_out, colour c) {
  // Follows the table segment by segment, in small steps of value.
  const int steps = 96;
  set(c);
  cairo_new_path(cr_);
  for (int i = 0; i <= steps; ++i) {
    double v = from + (to - from) * i / steps;
    cairo_line_to(cr_, d.x_at(v, r_out), d.y_at(v, r_out));
  }
  // The inner edge is walked backwards so that the outline closes as a band; walking it forwards
  // would make the two edges cross.
  for (int i = steps; i >= 0; --i) {
    double v = from + (to - from) * i / steps;
    cairo_line_to(cr_, d.x_at(v, r_in), d.y_at(v, r_in));
  }
  cairo_close_path(cr_);
  cairo_fill(cr_);
}

void canvas::numeral(const dial& d, double value, double radius, const char* text, double size,
                     colour c) {
  label(d.x_at(value, radius), d.y_at(value, radius), text, font{size}, c, align::centre);
}

void canvas::numeral_inside(const dial& d, double value, double radius, const char* text,
                            double size, colour c) {
  // Extents are measured in the current font, so this must match the font that numeral() will use.
  select(font{size});
  cairo_text_extents_t e, caps;
  cairo_text_extents(cr_, text, &e);
  cairo_text_extents(cr_, "H", &caps);
  // label() centres on the advance and the capitals' height.
  const double a = d.angle(value), half_w = e.x_advance / 2, half_h = -caps.y_bearing / 2;
  // The bracket is how far the text box reaches along the ray from its centre. With half_w = 10,
  // half_h = 6 and radius 60, the centre lands at 50 when the ray is horizontal and at 54 when it
  // is vertical.
  numeral(d, value, radius - (half_w * fabs(cos(a)) + half_h * fabs(sin(a))), text, size, c);
}

void canvas::select(font f) {
  cairo_select_font_face(cr_, f.condensed ? CONDENSED_FAMILY : FONT_FAMILY,
                         CAIRO_FONT_SLANT_NORMAL,
                         f.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, f.size);
}

// Returns the advance, the same measure label() aligns by, and leaves f selected in the context.
double canvas::text_width(const char* text, font f) {
  select(f);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, text, &e);
  return e.x_advance;
}

void canvas::label(double x, double y, const char* text, font f, colour c, align a) {
  select(f);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, text, &e);
  cairo_text_extents_t caps;
  // Measuring a fixed capital instead of the text gives all strings of one font the same baseline
  // for a given y. y_bearing is negative above the baseline: at -12 the baseline falls at y + 6
  // and capitals span y - 6 to y + 6.
  cairo_text_extents(cr_, "H", &caps);
  double left = a == align::left ? x : a == align::right ? x - e.x_advance : x - e.x_advance / 2;
  // Digits and capitals sit with their middle on y.
  double baseline = y - (caps.y_bearing / 2);
  set(c);
  cairo_move_to(cr_, left, baseline);
  cairo_show_text(cr_, text);
  // cairo_show_text leaves a current point after the text; clearing it keeps a later path from
  // starting there.
  cairo_new_path(cr_);
}

void canvas::needle(double px, double py, double length, double tail, double width, colour body,
                    double hub_radius, colour hub) {
  px += 0.5;  // about the pivot pixel's centre
  py += 0.5;
  double half = width / 2;
  // A blunt tip a pixel wide, so that the tip's last pixel is solid and the
  // needle reaches its full length on the screen.
  double tip = std::min(half, 0.6);
  set(body);
  cairo_new_path(cr_);
  cairo_move_to(cr_, px + length, py - tip);
  cairo_line_to(cr_, px + length, py + tip);
  cairo_line_to(cr_, px, py + half);
  cairo_line_to(cr_, px - tail, py + half * 0.8);
  cairo_line_to(cr_, px - tail, py - half * 0.8);
  cairo_line_to(cr_, px, py - half);
  cairo_close_path(cr_);
  cairo_fill(cr_);
  // The hub comes after the body to cover its widest part. Its rim is stroked half a pixel in, so
  // it stays within hub_radius; a radius of 0 leaves the hub out.
  if (hub_radius > 0) {
    disc(px, py, hub_radius, hub);
    ring(px, py, hub_radius - 0.5, 1.0, mix(hub, white, 0.35));
  }
}

void canvas::grey_lamp(double cx, double cy, double r) {
  disc(cx, cy, r, dark_grey);
  ring(cx, cy, r - 0.5, 1.0, grey);
  disc(cx, cy, r * 0.78, colour{104, 104, 106});
}

void canvas::round_lamp(double cx, double cy, double r, colour lamp, bool lit) {
  disc(cx, cy, r, dark_grey);  // the bezel
  ring(cx, cy, r - 0.5, 1.0, grey);
  double lens = r * 0.78;
  if (lit) {
    // The inner circle sits up and left of the centre by a quarter of the lens radius, which puts
    // the hot spot off centre.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx - lens * 0.25, cy - lens * 0.25,
                                                        lens * 0.1, cx, cy, lens);
    colour hot = mix(lamp, colour{255, 255, 240}, 0.6);
    cairo_pattern_add_color_stop_rgb(glow, 0, hot.r / 255.0, hot.g / 255.0, hot.b / 255.0);
    cairo_pattern_add_color_stop_rgb(glow, 1, lamp.r / 255.0, lamp.g / 255.0, lamp.b / 255.0);
    cairo_set_source(cr_, glow);
    cairo_arc(cr_, cx, cy, lens, 0, 2 * PI);
    cairo_fill(cr_);
    // The context holds its own reference to the pattern, so this only gives up the one from
    // creation.
    cairo_pattern_destroy(glow);
  } else {
    // Greyed first, then darkened: red (214, 36, 28) becomes (64, 28, 26), still faintly red.
    colour dim = mix(mix(lamp, colour{60, 60, 60}, 0.55), colour{10, 10, 10}, 0.55);
    disc(cx, cy, lens, dim);
    // A faint reflection, so the dark lens reads as glass.
    disc(cx - lens * 0.35, cy - lens * 0.35, lens * 0.22, mix(dim, white, 0.18));
  }
}

void canvas::square_lamp(double x, double y, double w, double h, colour lamp, bool lit,
                         const char* legend, double legend_size) {
  rect(x, y, w, h, dark_grey);
  frame(x, y, w, h, 1.0, grey);
  // A 30 by 20 lamp gets an inset of 2.4, so its lens is 25.2 by 15.2 and a legend without a given
  // size is set at 8.36.
  double inset = std::max(1.5, std::min(w, h) * 0.12);
  colour lens = lit ? lamp : mix(mix(lamp, colour{60, 60, 60}, 0.55), colour{10, 10, 10}, 0.55);
  rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, lens);
  if (lit) {
    colour hot = mix(lamp, colour{255, 255, 240}, 0.45);
    rect(x + inset + 1, y + inset + 1, w - 2 * inset - 2, (h - 2 * inset) * 0.35, hot);
  }
  if (legend != nullptr && legend[0] != '\0') {
    double size = legend_size > 0 ? legend_size : (h - 2 * inset) * 0.55;
    colour ink = lit ? colour{30, 20, 10} : mix(lens, white, 0.35);
    label(x + w / 2, y + h / 2, legend, font{size, true, true}, ink);
  }
}

void canvas::lever_switch(double cx, double cy, double base_r, double length, bool up) {
  // Base nut, then the bat, thick at the base and with a ball end.
  disc(cx, cy, base_r, dark_grey);
  ring(cx, cy, base_r - 0.5, 1.0, grey);
  disc(cx, cy, base_r * 0.55, colour{170, 170, 170});
  // y grows downwards, so up is negative.
  double dir = up ? -1.0 : 1.0;
  double tip_y = cy + dir * length;
  double w = std::max(2.0, base_r * 0.55);
  cairo_new_path(cr_);
  cairo_move_to(cr_, cx - w / 2, cy);
  cairo_line_to(cr_, cx - w * 0.3, tip_y);
  cairo_line_to(cr_, cx + w * 0.3, tip_y);
  cairo_line_to(cr_, cx + w / 2, cy);
  cairo_close_path(cr_);
  // The gradient runs only in x, across the bat's width, so its y values have no effect on the
  // shading.
  cairo_pattern_t* metal = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  cairo_pattern_add_color_stop_rgb(metal, 0, 0.55, 0.55, 0.56);
  cairo_pattern_add_color_stop_rgb(metal, 0.4, 0.92, 0.92, 0.93);
  cairo_pattern_add_color_stop_rgb(metal, 1, 0.45, 0.45, 0.46);
  cairo_set_source(cr_, metal);
  cairo_fill(cr_);
  cairo_pattern_destroy(metal);
  disc(cx, tip_y, w * 0.55, colour{215, 215, 215});
  ring(cx, tip_y, w * 0.55 - 0.4, 0.8, colour{120, 120, 120});
}

void canvas::screw(double cx, double cy, double r) {
  disc(cx, cy, r, colour{150, 150, 150});
  ring(cx, cy, r - 0.4, 0.8, colour{60, 60, 60});
  line(cx - r * 0.7, cy + r * 0.2, cx + r * 0.7, cy - r * 0.2, std::max(0.8, r * 0.3),
       colour{50, 50, 50});
}

void canvas::plate(double x, double y, double w, double h, colour c, bool screws) {
  rect(x, y, w, h, c);
  // A 200 by 120 plate gets edges 3 pixels wide. The edges overlap at the corners, where the one
  // painted last shows.
  double edge = std::max(1.0, std::min(w, h) / 40);
  rect(x, y, w, edge, mix(c, white, 0.3));
  rect(x, y, edge, h, mix(c, white, 0.2));
  rect(x, y + h - edge, w, edge, mix(c, colour{10, 10, 10}, 0.5));
  rect(x + w - edge, y, edge, h, mix(c, colour{10, 10, 10}, 0.4));
  if (screws) {
    double r = std::max(1.5, std::min(w, h) / 22);
    // Leaves 2 pixels between the bevel and the rim of each screw.
    double m = r + edge + 2;
    screw(x + m, y + m, r);
    screw(x + w - m, y + m, r);
    screw(x + m, y + h - m, r);
    screw(x + w - m, y + h - m, r);
  }
}

void canvas::strip(const strip_layout& s, colour c) {
  char text[16];
  for (int i = 0; i < s.count; ++i) {
    double x = s.first_x + i * s.spacing;
    // The test for a positive major_every comes first to avoid a modulo by zero; at 0 or below the
    // strip has only short ticks and no figures.
    bool major = s.major_every > 0 && i % s.major_every == 0;
    line(x, 0, x, major ? s.major_len : s.minor_len, major ? 1.4 : 1.0, c);
    if (major) {
      int n = s.first_label + (i / s.major_every) * s.label_step;
      // With first_label 340, label_step 10 and label_wrap 360, the third figure is 360 and shows
      // as 0.
      if (s.label_wrap > 0) n %= s.label_wrap;
      snprintf(text, sizeof text, "%d", n);
      label(x, s.figure_y, text, font{s.figure_size, true, true}, c);
    }
  }
}

// The spec is copied but its strings are not, so they must live as long as the list; the macros'
// __FILE__ and literal arguments do.
registration::registration(const bitmap_spec& spec) { registry().push_back(spec); }

std::vector<bitmap_spec>& registry() {
  // Built on the first call, so registrations running during static initialisation find a live
  // list whichever source file starts first. Order between source files is not fixed by the
  // language.
  static std::vector<bitmap_spec> specs;
  return specs;
}

}  // namespace paint
