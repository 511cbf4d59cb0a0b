// The four radio head faces: panel, title, VOL knob, FREQ window, the ID
// (or SQ) button and the tuning knobs under their click zones.
#include <math.h>

#include <initializer_list>

#include "painter.h"
#include "radio_head_layout.h"

using namespace radio_head;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr paint::colour panel{38, 39, 42};
constexpr paint::colour knob_dark{28, 28, 30};
constexpr paint::colour knob_face{58, 58, 62};
constexpr paint::colour knob_edge{96, 96, 100};
constexpr paint::colour window_grey{150, 150, 150};

// The FREQ window, gauge pixels.
constexpr double WIN_X = 58, WIN_Y = 44, WIN_W = 144, WIN_H = 53;

enum class window_fill { pure_black, near_black, mixed };

void set(cairo_t* cr, paint::colour c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// An ellipse path; cairo has only circles.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
  cairo_restore(cr);
}

// A knob seen from the front: a dark skirt with knurled edge and a lighter top.
void knob(paint::canvas& c, double cx, double cy, double rx, double ry, paint::colour top) {
  cairo_t* cr = c.cr();
  ellipse(cr, cx, cy, rx, ry);
  set(cr, knob_dark);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.2);
  set(cr, knob_edge);
  for (int i = 0; i < 48; ++i) {
    double a = 2 * PI * i / 48;
    cairo_move_to(cr, cx + rx * 0.86 * cos(a), cy + ry * 0.86 * sin(a));
    cairo_line_to(cr, cx + rx * cos(a), cy + ry * sin(a));
  }
  cairo_stroke(cr);
  ellipse(cr, cx, cy - ry * 0.06, rx * 0.78, ry * 0.74);
  set(cr, top);
  cairo_fill(cr);
}

// Panel with chamfered corners and screws, title, VOL knob, FREQ window.
void head_face(paint::canvas& c, const char* title, const char* unit, window_fill fill) {
  cairo_t* cr = c.cr();
  const double s = FACE_SIZE.w, k = 14;
  cairo_new_path(cr);
  cairo_move_to(cr, k, 0);
  cairo_line_to(cr, s - k, 0);
  cairo_line_to(cr, s, k);
  cairo_line_to(cr, s, s - k);
  cairo_line_to(cr, s - k, s);
  cairo_line_to(cr, k, s);
  cairo_line_to(cr, 0, s - k);
  cairo_line_to(cr, 0, k);
  cairo_close_path(cr);
  set(cr, panel);
  cairo_fill(cr);
  for (double x : {22.0, s - 22.0})
    for (double y : {22.0, s - 22.0}) c.screw(x, y, 4);

  c.label(s / 2, 20, title, paint::font{22, true});

  // VOL knob, painted only.
  knob(c, 29, 58, 17, 17, knob_face);
  c.line(29, 45, 29, 52, 2, paint::white);
  c.label(29, 84, "OFF", paint::font{8, true});
  c.label(29, 94, "VOL", paint::font{7, true});

  // The window; the host writes the frequency over it.
  if (fill != window_fill::pure_black) {
    c.rect(WIN_X, WIN_Y, WIN_W, WIN_H, paint::near_black);
    // The ADF window: a near-black frame around a pure-black centre.
    if (fill == window_fill::mixed) {
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_rectangle(cr, WIN_X + 10, WIN_Y + 8, WIN_W - 20, WIN_H - 16);
      cairo_fill(cr);
      cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
  } else {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, WIN_X, WIN_Y, WIN_W, WIN_H);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  }
  c.frame(WIN_X - 1.5, WIN_Y - 1.5, WIN_W + 3, WIN_H + 3, 2, window_grey);
  c.label(WIN_X + 22, 106, "FREQ", paint::font{9, true});
  c.label(WIN_X + WIN_W - 20, 106, unit, paint::font{9, true});
}

// The round button at the upper right, centred in its click box.
void button(paint::canvas& c, box b, const char* legend) {
  double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0;
  double r = (b.w < b.h ? b.w : b.h) / 2.0 - 2;
  c.disc(cx, cy, r + 1.5, paint::grey);
  c.disc(cx, cy, r, paint::dark_grey);
  c.label(cx, cy, legend, paint::font{r * 0.8, true});
}

// An SQ button where the other heads have their ID button.
constexpr box com_squelch = {212, 66, 30, 30};

// One concentric knob: the outer ring spans the outer zones, the inner knob
// the inner ones.
void tuning_knob(paint::canvas& c, const knob_boxes& k) {
  double left = k.outer_left.x, right = k.outer_right.x + k.outer_right.w;
  double top = k.outer_left.y < k.outer_right.y ? k.outer_left.y : k.outer_right.y;
  double bottom = k.outer_left.y + k.outer_left.h;
  knob(c, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, knob_face);
  double il = k.inner_left.x, ir = k.inner_right.x + k.inner_right.w;
  double it = k.inner_left.y < k.inner_right.y ? k.inner_left.y : k.inner_right.y;
  double ib = k.inner_left.y + k.inner_left.h;
  knob(c, (il + ir) / 2, (it + ib) / 2, (ir - il) / 2, (ib - it) / 2, paint::colour{82, 82, 88});
  c.label(left + 8, bottom + 8, "-", paint::font{10, true});
  c.label(right - 8, bottom + 8, "+", paint::font{10, true});
}

}  // namespace

PAINT_BITMAP(com_face, "bitmaps/com", FACE_BITMAP, FACE_SIZE.w, FACE_SIZE.h, 8, paint::keyed) {
  head_face(c, "VHF COMM", "MHz", window_fill::near_black);
  button(c, com_squelch, "SQ");
  tuning_knob(c, com_knob);
}

PAINT_BITMAP(ils_face, "bitmaps/ils", FACE_BITMAP, FACE_SIZE.w, FACE_SIZE.h, 8, paint::keyed) {
  head_face(c, "ILS", "MHz", window_fill::pure_black);
  button(c, ils_ident, "ID");
  tuning_knob(c, ils_knob);
}

PAINT_BITMAP(tacan_face, "bitmaps/tacan", FACE_BITMAP, FACE_SIZE.w, FACE_SIZE.h, 24, paint::keyed) {
  head_face(c, "TACAN", "MHz", window_fill::pure_black);
  button(c, tacan_ident, "ID");
  tuning_knob(c, tacan_knob);
}

// Three knobs: hundreds, tens and units, each spanning its two zones.
PAINT_BITMAP(adf_face, "bitmaps/adf", FACE_BITMAP, FACE_SIZE.w, FACE_SIZE.h, 8, paint::keyed) {
  head_face(c, "ADF", "KHz", window_fill::mixed);
  button(c, adf_ident, "ID");
  const char* digit[3] = {"100", "10", "1"};
  for (int i = 0; i < 3; ++i) {
    double left = adf_left[i].x, right = adf_right[i].x + adf_right[i].w;
    double cx = (left + right) / 2, cy = 175, r = (right - left) / 2;
    knob(c, cx, cy, r, r, knob_face);
    c.line(cx, cy - r * 0.7, cx, cy - r * 0.3, 2.5, paint::white);
    c.label(cx, cy + r + 9, digit[i], paint::font{9, true});
  }
}
