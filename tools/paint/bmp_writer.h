// BMP files as the modules carry them: a 14-byte file header, a 40-byte info
// header, no compression, rows bottom-up padded to 4 bytes; 8 bits per pixel
// with a full 256-entry palette, or 24 bits. Also the quantiser that takes a
// picture to 256 colours. No Cairo here: the module builds test this code.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

namespace bmp {

struct rgb {
  uint8_t r, g, b;
  bool operator==(const rgb&) const = default;
};

// A picture, rows top-down.
struct image {
  int width = 0;
  int height = 0;
  std::vector<rgb> pixels;  // width * height
  rgb& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const rgb& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// A picture of at most 256 colours. Entry 0 is pure black, and a pixel uses
// it exactly when it is pure black; entries past `used` are (0,0,0) and no
// pixel uses them.
struct paletted {
  int width = 0;
  int height = 0;
  rgb palette[256] = {};
  int used = 1;
  std::vector<uint8_t> index;  // width * height, rows top-down
};

// Colours that cover at least 1/PINNED_SHARE of the picture keep their
// exact value (flat fills, the face, the marks); the rest share the
// remaining entries by median cut.
inline constexpr int PINNED_SHARE = 64;
inline constexpr int MAX_PINNED = 64;

paletted quantise(const image& picture);

// The whole file, file header included. bpp is 8 or 24.
std::vector<uint8_t> encode(const image& picture, int bpp);
std::vector<uint8_t> encode(const paletted& picture);

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace bmp
