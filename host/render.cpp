/*
 * Turns a loaded gauge module into a picture and a picture into a PNG file, using only memory
 * buffers and standard file output. render walks the element chain, runs each drawable element's
 * callback, decodes its bitmap with decode_dib and paints it over what is already there.
 * Transparency travels in the picture's shown flags: decoding leaves black pixels unset, blitting
 * skips unset ones, and the PNG writer turns them into alpha 0 or a backdrop. The PNG is built
 * whole in memory from checksummed chunks, with the pixel data stored uncompressed.
 */
#include "render.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "font5x7.h"
#include "needle_angle.h"

namespace host {

namespace {

// Reads a little-endian number: bytes 28 00 00 00 give 40. There is no range check, so the caller
// must know that at + bytes lies within b.
uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

uint32_t colourref_to_rgb(uint32_t c) {  // 0x00BBGGRR to 0x00RRGGBB
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

picture bitmap_of(const module& m, uint32_t id) { return decode_dib(m.bitmap(id)); }

// Lays the shown pixels of `src` with their top-left at (x, y).
void blit(picture& dst, const picture& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i)
      if (src.is_shown(i, j)) dst.put(x + i, y + j, src.at(i, j));
}

// Goes over gauge pixels and looks each one up in the bitmap, rather than the reverse, so that
// turning leaves no holes in the needle.
void draw_needle(picture& dst, const picture& bmp, const ELEMENT_NEEDLE* n, double value) {
  double a = needle_angle_of(n, value);
  double c = cos(a), s = sin(a);
  // The half pixel turns about pixel centres, so the pivot pixel lands exactly on the position
  // pixel.
  double px = n->header.pivot_x + 0.5, py = n->header.pivot_y + 0.5;
  double gx = n->header.pos_x + 0.5, gy = n->header.pos_y + 0.5;
  // Every gauge pixel within reach of the bitmap, mapped back into it.
  double reach = hypot(std::max(px, bmp.width - px), std::max(py, bmp.height - py)) + 1;
  // reach is the distance from the pivot to the farthest bitmap corner plus 1, so this square
  // holds the needle at any angle. The loops then cut it to the picture.
  int x0 = static_cast<int>(floor(gx - reach)), x1 = static_cast<int>(ceil(gx + reach));
  int y0 = static_cast<int>(floor(gy - reach)), y1 = static_cast<int>(ceil(gy + reach));
  for (int y = std::max(y0, 0); y <= std::min(y1, dst.height - 1); ++y) {
    for (int x = std::max(x0, 0); x <= std::min(x1, dst.width - 1); ++x) {
      double dx = x + 0.5 - gx, dy = y + 0.5 - gy;
      // At a quarter turn (c = 0, s = 1) a gauge pixel 10 below the position reads the bitmap 10
      // to the right of the pivot. Since y grows downwards, a positive angle turns clockwise on
      // screen.
      double sx = px + dx * c + dy * s;  // turned back by -a
      double sy = py - dx * s + dy * c;
      // floor is needed because a plain cast would turn -0.5 into 0 and smear the bitmap's edge
      // outwards.
      int i = static_cast<int>(floor(sx)), j = static_cast<int>(floor(sy));
      if (bmp.inside(i, j) && bmp.is_shown(i, j)) dst.put(x, y, bmp.at(i, j));
    }
  }
}

void draw_moving(picture& dst, const picture& strip, const picture& mask,
                 const ELEMENT_MOVING_IMAGE* e, double x_value) {
  int travel = std::max(0, strip.width - mask.width);
  // The self-comparison is false for NaN, which clamp would let through to lround. With a strip of
  // 300, a mask of 100 and x_max 50, a value of 25 gives t = 0.5 and offset 100.
  double t = e->x_max > 0 && x_value == x_value ? x_value / e->x_max : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  int offset = static_cast<int>(lround(t * travel));
  for (int j = 0; j < mask.height; ++j) {
    for (int i = 0; i < mask.width; ++i) {
      // Black mask pixels leave what earlier elements drew there.
      if (!mask.is_shown(i, j)) continue;
      int si = offset + i;
      // inside comes first because is_shown does no range check and the strip may be smaller than
      // the mask.
      bool from_strip = strip.inside(si, j) && strip.is_shown(si, j);
      dst.put(e->header.pos_x + i, e->header.pos_y + j, from_strip ? strip.at(si, j) : mask.at(i, j));
    }
  }
}

void draw_string(picture& dst, const ELEMENT_STRING* e, const std::string& text) {
  // Only the part of the box on the gauge is drawn, so the text fits that part.
  int x0 = std::max(e->header.pos_x, 0), y0 = std::max(e->header.pos_y, 0);
  int x1 = std::min(e->header.pos_x + e->box_w, dst.width);
  int y1 = std::min(e->header.pos_y + e->box_h, dst.height);
  // Also keeps negative sizes out of the picture constructor below.
  if (x1 <= x0 || y1 <= y0) return;
  int w = x1 - x0, h = y1 - y0;
  // Text is drawn into a picture of its own so that put clips it to the box. With a black
  // background the rest stays unset and the gauge shows through.
  picture box(w, h);
  if ((e->bg_colour & 0xFFFFFF) != 0)
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) box.put(i, j, colourref_to_rgb(e->bg_colour));
  int scale = text_scale(text, w, h);
  int tw = text_width(text, scale);
  // Text wider than the box gets a negative start and loses both ends: 41 pixels in a box of 20
  // start at -10.
  draw_text(box, (w - tw) / 2, (h - FONT_H * scale) / 2, text, scale, colourref_to_rgb(e->fg_colour));
  blit(dst, box, x0, y0);
}

}  // namespace

picture decode_dib(const std::vector<uint8_t>& dib) {
  // The size test must come first, since le reads header fields unchecked.
  if (dib.size() < 40 || le(dib, 0, 4) != 40) return {};
  int32_t w = static_cast<int32_t>(le(dib, 4, 4));
  int32_t h = static_cast<int32_t>(le(dib, 8, 4));
  uint32_t bpp = le(dib, 14, 2);
  // The size limits also keep the negation of h and the size arithmetic below from overflowing.
  if (le(dib, 16, 4) != 0 || (bpp != 8 && bpp != 24) || w <= 0 || h == 0 || w > 4096 ||
      h > 4096 || h < -4096)
    return {};
  bool bottom_up = h > 0;
  int height = bottom_up ? h : -h;
  // A count of 0 in an 8-bit DIB stands for the full 256 entries, which puts the rows at 40 + 1024
  // = 1064.
  uint32_t colours = bpp == 8 ? le(dib, 32, 4) : 0;
  if (bpp == 8 && (colours == 0 || colours > 256)) colours = 256;
  size_t palette_at = 40, rows_at = 40 + 4 * static_cast<size_t>(colours);
  // Rows are padded to 4 bytes: 5 pixels of 24 bits take 15 bytes, and the stride is 16.
  size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
  if (dib.size() < rows_at + stride * height) return {};
  picture p(w, height);
  for (int y = 0; y < height; ++y) {
    size_t row = rows_at + stride * (bottom_up ? height - 1 - y : y);
    for (int x = 0; x < w; ++x) {
      uint32_t rgb;
      if (bpp == 8) {
        uint32_t index = dib[row + x];
        // An index past the palette falls back to entry 0, which keeps the read inside the
        // palette.
        if (index >= colours) index = 0;
        size_t e = palette_at + 4 * index;
        rgb = (uint32_t{dib[e + 2]} << 16) | (uint32_t{dib[e + 1]} << 8) | dib[e];
      } else {
        size_t e = row + 3 * static_cast<size_t>(x);
        rgb = (uint32_t{dib[e + 2]} << 16) | (uint32_t{dib[e + 1]} << 8) | dib[e];
      }
      if (rgb != 0) p.put(x, y, rgb);
    }
  }
  return p;
}

// The result is in radians; draw_needle passes it straight to cos and sin.
double needle_angle_of(const ELEMENT_NEEDLE* n, double value) {
  return needle_angle::for_value(n->nonlinearity, n->nonlinearity_count, value, n->header.pos_x,
                                 n->header.pos_y);
}

picture render(module& m, const render_overrides& overrides) {
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  if (chain.empty()) return {};
  // The first element's bitmap sets the picture size whatever its type, and is reused below if
  // that element is a static image.
  picture root = bitmap_of(m, chain[0]->bitmap_id);
  picture out(root.width, root.height);
  for (size_t k = 0; k < chain.size(); ++k) {
    ELEMENT_HEADER* e = chain[k];
    switch (e->element_type) {
      case ELEMENT_TYPE_STATIC_IMAGE:
        blit(out, k == 0 ? root : bitmap_of(m, e->bitmap_id), e->pos_x, e->pos_y);
        break;
      case ELEMENT_TYPE_NEEDLE: {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        // The callback runs even when an override replaces its result, so the gauge's own logic
        // still executes.
        double v = m.evaluate(e);
        if (auto it = overrides.needle_value.find(k); it != overrides.needle_value.end())
          v = it->second;
        draw_needle(out, bitmap_of(m, e->bitmap_id), n, v);
        break;
      }
      case ELEMENT_TYPE_ICON: {
        auto* icon = reinterpret_cast<ELEMENT_ICON*>(e);
        int image = icon_image(m.evaluate(e), icon->image_count);
        // With 3 images an override of 5 shows image 2. The inner max keeps the upper bound from
        // dropping below 0, which clamp does not allow.
        if (auto it = overrides.icon_image.find(k); it != overrides.icon_image.end())
          image = std::clamp(it->second, 0, std::max(icon->image_count - 1, 0));
        blit(out, bitmap_of(m, e->bitmap_id + static_cast<uint32_t>(image)), e->pos_x, e->pos_y);
        break;
      }
      case ELEMENT_TYPE_MOVING_IMAGE: {
        auto* mi = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        double x = m.evaluate(e);
        m.evaluate_y(e);  // called as the host does; there is no vertical travel
        draw_moving(out, bitmap_of(m, e->bitmap_id), bitmap_of(m, e->bitmap_id + 1), mi, x);
        break;
      }
      case ELEMENT_TYPE_STRING:
        // Evaluated before m.text() is read, as the callback can change the text; its return value
        // is not used.
        m.evaluate(e);
        draw_string(out, reinterpret_cast<ELEMENT_STRING*>(e), m.text());
        break;
      default:
        break;
    }
  }
  return out;
}

int text_width(const std::string& text, int scale) {
  if (text.empty()) return 0;
  // Each character takes its width plus one gap column, and the last gap is dropped: 7 characters
  // at scale 2 take 7 * 6 * 2 - 2 = 82.
  return static_cast<int>(text.size()) * (FONT_W + 1) * scale - scale;
}

int text_scale(const std::string& text, int w, int h) {
  int scale = h / FONT_H;
  // Width grows in exact proportion to scale, so one division suffices: 5 characters are 29 wide,
  // and a box of 50 x 20 allows 2 by height but 1 by width.
  if (!text.empty()) scale = std::min(scale, w / text_width(text, 1));
  return std::max(scale, 1);
}

void draw_text(picture& p, int x, int y, const std::string& text, int scale, uint32_t rgb) {
  for (size_t n = 0; n < text.size(); ++n) {
    int ch = static_cast<unsigned char>(text[n]);
    if (ch < FONT_FIRST || ch > FONT_LAST) ch = '?';
    // In each glyph row, bit 0x10 is the leftmost of the five columns.
    const uint8_t* glyph = font5x7[ch - FONT_FIRST];
    int left = x + static_cast<int>(n) * (FONT_W + 1) * scale;
    for (int row = 0; row < FONT_H; ++row)
      for (int col = 0; col < FONT_W; ++col)
        if (glyph[row] & (0x10 >> col))
          for (int j = 0; j < scale; ++j)
            for (int i = 0; i < scale; ++i) p.put(left + col * scale + i, y + row * scale + j, rgb);
  }
}

// ---- PNG: RGBA, one IDAT of stored deflate blocks ----
namespace {

uint32_t crc_table_entry(uint32_t n) {
  for (int k = 0; k < 8; ++k) n = (n & 1) ? 0xEDB88320u ^ (n >> 1) : n >> 1;
  return n;
}

// Returns the running value without the final inversion, which chunk applies.
uint32_t crc32_of(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) table[i] = crc_table_entry(i);
    ready = true;
  }
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void put_be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  put_be32(out, static_cast<uint32_t>(data.size()));
  // Taken after the length field, because the CRC covers the type and data but not the length.
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put_be32(out, crc32_of(&out[start], out.size() - start) ^ 0xFFFFFFFFu);
}

std::vector<uint8_t> zlib_stored(const std::vector<uint8_t>& raw) {
  std::vector<uint8_t> z{0x78, 0x01};
  size_t at = 0;
  // A stored block holds at most 65535 bytes, so 100000 bytes become 65535 and 34465. Empty input
  // still gets the one final block the format needs.
  do {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(n));
    z.push_back(static_cast<uint8_t>(n >> 8));
    // A stored block repeats its length inverted, low byte first.
    z.push_back(static_cast<uint8_t>(~n));
    z.push_back(static_cast<uint8_t>(~n >> 8));
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
  } while (at < raw.size());
  // The Adler-32 of the uncompressed bytes; reducing at each step keeps both sums within 32 bits.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  put_be32(z, (b << 16) | a);
  return z;
}

bool write_png_rgba(const std::string& path, const picture& p, bool has_backdrop, uint32_t backdrop) {
  std::vector<uint8_t> raw;
  raw.reserve(static_cast<size_t>(p.height) * (1 + 4 * static_cast<size_t>(p.width)));
  for (int y = 0; y < p.height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < p.width; ++x) {
      bool shown = p.is_shown(x, y);
      uint32_t c = shown ? p.at(x, y) : backdrop;
      raw.push_back(static_cast<uint8_t>(c >> 16));
      raw.push_back(static_cast<uint8_t>(c >> 8));
      raw.push_back(static_cast<uint8_t>(c));
      raw.push_back(shown || has_backdrop ? 255 : 0);
    }
  }
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> ihdr;
  put_be32(ihdr, static_cast<uint32_t>(p.width));
  put_be32(ihdr, static_cast<uint32_t>(p.height));
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
  chunk(out, "IHDR", ihdr);
  chunk(out, "IDAT", zlib_stored(raw));
  chunk(out, "IEND", {});
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
  // fclose comes first so that the file is closed even after a short write. It can itself fail
  // while flushing, which also counts as a failure.
  return fclose(f) == 0 && ok;
}

}  // namespace

bool write_png(const std::string& path, const picture& p) { return write_png_rgba(path, p, false, 0); }
bool write_png(const std::string& path, const picture& p, uint32_t backdrop) {
  return write_png_rgba(path, p, true, backdrop);
}

}  // namespace host
