// The painter's API. A design's paint source (gauges/<subsystem>/<design>/
// paint_<design>.cpp) includes this header and registers each bitmap it
// paints with PAINT_BITMAP or PAINT_BLACK; tools/paint builds every such
// source into one program, which writes each bitmap as <folder>/0x<ID>.bmp
// next to the paint source.
//
//   #include "painter.h"
//   #include "asi_design.h"  // the design's layout, shared with the gauge source
//
//   PAINT_BITMAP(asi_face, "bitmaps", asi::FACE_ID, 175, 175, 8, paint::keyed) {
//     c.face(asi::needle.x, asi::needle.y, 78);
//     paint::dial d(asi::needle_points, asi::needle.x, asi::needle.y);
//     c.ticks(d, 70, 630, 10, 66, 69, 1.2);
//     c.numeral(d, 100, 48, "1", 17);
//   }
//   PAINT_BLACK(panel_hotspot_window, "bitmaps/window", 0x100, 40, 40, 8);
//
// Inside PAINT_BITMAP the canvas is `c`: w x h gauge pixels, origin top-left,
// y down, fully transparent at the start. What a transparent pixel becomes
// depends on the picture's rule (paint::rule below). Angles are radians with
// 0 pointing right and growing clockwise, as in host/needle_angle.h.
#pragma once

#include <cairo.h>
#include <stddef.h>
#include <stdint.h>

#include "dial_point.h"
#include "needle_angle.h"

namespace paint {

// A colour from 0-255 components.
struct colour {
  uint8_t r, g, b;
};

// The panel's colours. None of them is pure black.
inline constexpr colour face_black{22, 22, 22};     // dial faces
inline constexpr colour panel_black{34, 34, 36};    // panel plates
inline constexpr colour white{236, 236, 228};       // marks and numerals
inline constexpr colour grey{140, 140, 140};        // bezels, frames
inline constexpr colour dark_grey{70, 70, 72};
inline constexpr colour plate_grey{92, 96, 100};
inline constexpr colour needle_white{245, 245, 240};
inline constexpr colour hub_dark{40, 40, 40};
inline constexpr colour red{214, 36, 28};
inline constexpr colour amber{240, 160, 24};
inline constexpr colour green{48, 196, 64};
inline constexpr colour blue{60, 120, 230};
inline constexpr colour yellow{236, 210, 40};
inline constexpr colour near_black{1, 1, 1};        // one step above black: opaque

// How the painted picture is mapped to the file's pixels (pure black is
// transparent to the host).
enum class rule {
  // Covers what is under it: no pixel is pure black. Transparent parts are
  // laid on (1,1,1); anything that would come out (0,0,0) becomes (1,1,1).
  cover,
  // Only what is painted shows: pixels less than a third opaque become pure
  // black (transparent); the others are laid on the fringe colour (default
  // face_black, see canvas::fringe) and are never pure black.
  keyed,
  // Invisible: every pixel is pure black, whatever was painted.
  all_black,
};
inline constexpr rule cover = rule::cover;
inline constexpr rule keyed = rule::keyed;
inline constexpr rule all_black = rule::all_black;

enum class align { left, centre, right };

// A dial: the design's calibration table and the needle's pivot, in the
// picture's pixels (for a face at (0,0) these are gauge pixels). Places
// marks by value with the host's own interpolation. Pivots and table points
// are pixel numbers as in the records; marks are drawn about pixel centres
// (x_at and y_at return cairo coordinates, half a pixel in).
struct dial {
  const dial_point* table;
  int count;
  double pivot_x, pivot_y;

  template <size_t N>
  dial(const dial_point (&points)[N], double px, double py)
      : table(points), count(static_cast<int>(N)), pivot_x(px), pivot_y(py) {}
  dial(const dial_point* points, int n, double px, double py)
      : table(points), count(n), pivot_x(px), pivot_y(py) {}

  double angle(double value) const {
    return needle_angle::for_value(table, count, value, pivot_x, pivot_y);
  }
  // The point at `radius` from the pivot in the direction of `value`.
  double x_at(double value, double radius) const;
  double y_at(double value, double radius) const;
};

// Text style: DejaVu Sans (condensed when asked), bold by default.
struct font {
  double size = 12;  // pixels, em height
  bool bold = true;
  bool condensed = false;
};

class canvas {
 public:
  canvas(cairo_t* cr, int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  cairo_t* cr() const { return cr_; }  // for drawing of one's own

  // For a keyed picture: the colour its antialiased edges are laid on (the
  // colour of what it will be drawn over).
  void fringe(colour c) { fringe_ = c; }
  colour fringe_colour() const { return fringe_; }

  // Plain shapes.
  void fill(colour c);                                            // the whole picture
  void rect(double x, double y, double w, double h, colour c);    // filled
  void frame(double x, double y, double w, double h, double line_width, colour c);
  void line(double x0, double y0, double x1, double y1, double width, colour c);
  void disc(double cx, double cy, double r, colour c);
  void ring(double cx, double cy, double r, double width, colour c);  // r to the line's middle

  // A round dial face: a black disc of radius r with a grey bezel ring.
  void face(double cx, double cy, double r, colour fill_colour = face_black,
            colour bezel = grey);

  // Marks placed by value through the dial's table.
  void tick(const dial& d, double value, double r_in, double r_out, double width,
            colour c = white);
  // Ticks from `from` to `to` (both included when on the step) every `step`.
  void ticks(const dial& d, double from, double to, double step, double r_in, double r_out,
             double width, colour c = white);
  // A coloured band between two values (range markings), r_in to r_out.
  void band(const dial& d, double from, double to, double r_in, double r_out, colour c);
  // Text centred on the point at `radius` in the direction of `value`.
  void numeral(const dial& d, double value, double radius, const char* text, double size,
               colour c = white);
  // The same text on the same ray, as far out as it goes while its box
  // reaches no further along the ray than `radius`: wide figures near 3 and
  // 9 o'clock stand further in than those near 12 and 6, so each keeps the
  // same distance from a tick that starts beyond `radius`.
  void numeral_inside(const dial& d, double value, double radius, const char* text, double size,
                      colour c = white);

  // Text; (x, y) is the anchor: by `a` horizontally, the middle of the
  // capitals vertically.
  void label(double x, double y, const char* text, font f, colour c = white,
             align a = align::centre);
  void label(double x, double y, const char* text, double size, colour c = white,
             align a = align::centre) {
    label(x, y, text, font{size}, c, a);
  }
  // Width in pixels `text` takes in font f.
  double text_width(const char* text, font f);

  // A needle pointing right from the pivot pixel (px, py) of its bitmap (the
  // element's pivot_x, pivot_y), about that pixel's centre: its tip
  // `length` pixels right of the pivot, a tail `tail` pixels left of it,
  // `width` pixels wide at the hub tapering to a point; a hub disc on top.
  void needle(double px, double py, double length, double tail, double width,
              colour body = needle_white, double hub_radius = 0, colour hub = hub_dark);

  // Lamps: a lit lamp glows in its colour with a bright centre; a dark one
  // is the same lens unlit (dim, desaturated), so both read at a glance.
  void round_lamp(double cx, double cy, double r, colour lamp, bool lit);
  // A small unlit lamp that reads grey: a dark rim, a grey ring, a mid-grey lens.
  void grey_lamp(double cx, double cy, double r);
  void square_lamp(double x, double y, double w, double h, colour lamp, bool lit,
                   const char* legend = nullptr, double legend_size = 0);

  // A toggle lever in a round base at (cx, cy): the bat points up (up =
  // true) or down, `length` pixels from the base's centre.
  void lever_switch(double cx, double cy, double base_r, double length, bool up);

  // A plate with a bevelled edge and, when `screws`, a screw in each corner.
  void plate(double x, double y, double w, double h, colour c = plate_grey, bool screws = true);
  void screw(double cx, double cy, double r);

  // A drum strip: figures on black along x. From strip x `first_x`, a short
  // tick every `spacing` pixels and a long one with a figure every
  // `major_every` ticks; figures count `label_step` up from `first_label`
  // and wrap at `label_wrap` (0: never). `count` ticks in all.
  struct strip_layout {
    double first_x;
    double spacing;
    int count;
    int major_every;
    int first_label;
    int label_step;
    int label_wrap;
    double minor_len, major_len;  // tick lengths from the strip's top edge
    double figure_size;
    double figure_y;              // the figures' vertical middle
  };
  void strip(const strip_layout& s, colour c = white);

 private:
  void set(colour c);
  void select(font f);
  cairo_t* cr_;
  int width_, height_;
  colour fringe_ = face_black;
};

using paint_function = void (*)(canvas& c);

// One bitmap a paint source makes.
struct bitmap_spec {
  const char* source_file;  // the paint source; its folder holds `folder`
  const char* folder;       // relative to the paint source's folder, usually "bitmaps"
  uint32_t id;
  int width, height;
  int bpp;  // 8 or 24
  rule mapping;
  paint_function paint;  // null for all_black
};

// Registration at static-initialisation time; the program paints them all.
struct registration {
  explicit registration(const bitmap_spec& spec);
};

}  // namespace paint

#define PAINT_CONCAT_(a, b) a##b
#define PAINT_BITMAP(name, folder, id, w, h, bpp, mapping)                       \
  static void PAINT_CONCAT_(paint_fn_, name)(paint::canvas & c);                  \
  static const paint::registration PAINT_CONCAT_(paint_reg_, name)(               \
      paint::bitmap_spec{__FILE__, folder, id, w, h, bpp, mapping,                \
                         PAINT_CONCAT_(paint_fn_, name)});                        \
  static void PAINT_CONCAT_(paint_fn_, name)([[maybe_unused]] paint::canvas & c)

#define PAINT_BLACK(name, folder, id, w, h, bpp)                                  \
  static const paint::registration PAINT_CONCAT_(paint_reg_, name)(               \
      paint::bitmap_spec{__FILE__, folder, id, w, h, bpp, paint::all_black, nullptr})
