// Drawing a gauge the way the stand-in host shows it, into a picture and a
// PNG file. No platform graphics: portable C++ on both builds.
//
// The host's drawing rules:
// - The picture has the background's size (the root element's bitmap);
//   elements are drawn in chain order, each over those before it, and
//   clipped to the picture. Pure black (0,0,0) pixels of a bitmap are not
//   drawn (transparent); a pixel nothing covers stays transparent.
// - Static image: its bitmap with its top-left at the element's position.
// - Needle: its bitmap points right (+x) from its pivot pixel (pivot_x,
//   pivot_y); it is turned about that pixel to the angle the calibration
//   table gives for the callback's value (host/needle_angle.h: linear
//   between neighbouring points, clamped to the end points) and the pivot
//   pixel is laid on the element's position. Nearest-pixel sampling, so no
//   colour is blended into black.
// - Icon: the bitmap `bitmap_id` + icon_image(value, image_count) (host.h).
// - Moving image: the mask (bitmap_id + 1) lies at the element's position;
//   the strip (bitmap_id) slides behind it. The x value maps linearly from
//   0 .. x_max onto a strip offset of 0 .. strip width - mask width pixels
//   (rounded to the nearest pixel; clamped at both ends, NaN and x_max <= 0
//   give 0); there is no vertical travel (the records give no y range).
//   Where the mask is not pure black, the strip's pixel shows, or the
//   mask's own colour where the strip is pure black.
// - String: the box, as far as it lies on the gauge, is filled with
//   bg_colour (unless pure black) and the text drawn centred in it in
//   fg_colour with the host's 5 x 7 font, at the largest whole-pixel scale
//   at which the whole text fits that box in width and height (scale 1 when
//   none does), clipped to it.
#pragma once

#include <stdint.h>

#include <map>
#include <string>
#include <vector>

#include "host.h"

namespace host {

// A picture, rows top-down. `shown` is false where nothing was drawn.
struct picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB
  std::vector<uint8_t> shown;

  picture() = default;
  picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0),
                          shown(static_cast<size_t>(w) * h, 0) {}
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool is_shown(int x, int y) const { return shown[static_cast<size_t>(y) * width + x] != 0; }
  void put(int x, int y, uint32_t rgb) {
    if (!inside(x, y)) return;
    pixels[static_cast<size_t>(y) * width + x] = rgb;
    shown[static_cast<size_t>(y) * width + x] = 1;
  }
};

// A module bitmap (a DIB: info header, palette, rows) as a picture, pure
// black pixels not shown. Empty when the bytes are not an uncompressed 8 or
// 24-bit DIB.
picture decode_dib(const std::vector<uint8_t>& dib);

// Values forced in place of element callbacks (by chain index), for
// previews that show each image or table value whatever the gauge logic.
struct render_overrides {
  std::map<size_t, double> needle_value;
  std::map<size_t, int> icon_image;
};

// Draws the module's chain at the simulator's current values, calling each
// element's callback through the module's records.
picture render(module& m, const render_overrides& overrides = {});

// Where the needle's tip is for `value`: the point `length` pixels from
// the pivot at the table's angle (for tests and previews).
double needle_angle_of(const ELEMENT_NEEDLE* needle, double value);

// Text in the host's font at (x, y), scale whole pixels per font pixel.
void draw_text(picture& p, int x, int y, const std::string& text, int scale, uint32_t rgb);
int text_width(const std::string& text, int scale);
// The largest scale at which `text` fits w x h pixels, at least 1.
int text_scale(const std::string& text, int w, int h);

// RGBA PNG; pixels not shown are fully transparent, or laid on `backdrop`
// when one is given.
bool write_png(const std::string& path, const picture& p);
bool write_png(const std::string& path, const picture& p, uint32_t backdrop);

}  // namespace host
