// The painter's BMP writers and quantiser (no Cairo), read back byte by
// byte, and through the stand-in host's own bitmap reader.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <set>

#include "bmp_writer.h"
#include "render.h"

namespace {

uint32_t le(const std::vector<uint8_t>& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// A picture whose every pixel differs, with pure black and near black in it.
bmp::image sample(int w, int h) {
  bmp::image p;
  p.width = w;
  p.height = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.pixels.push_back(bmp::rgb{static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 60),
                                  static_cast<uint8_t>(x + y)});
  p.at(0, 0) = {0, 0, 0};
  p.at(1, 0) = {1, 1, 1};
  p.at(2, 0) = {0, 0, 1};
  return p;
}

// What a reader sees at (x, y) of a file: rows bottom-up, 4-byte padded.
bmp::rgb pixel_of(const std::vector<uint8_t>& file, int x, int y) {
  int w = static_cast<int>(le(file, 18, 4)), h = static_cast<int>(le(file, 22, 4));
  int bpp = static_cast<int>(le(file, 28, 2));
  size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
  size_t row = le(file, 10, 4) + stride * static_cast<size_t>(h - 1 - y);
  if (bpp == 24) return {file[row + 3 * x + 2], file[row + 3 * x + 1], file[row + 3 * x]};
  size_t e = 54 + 4 * static_cast<size_t>(file[row + x]);
  return {file[e + 2], file[e + 1], file[e]};
}

TEST(BmpWriter, HeadersAndRowsOfBothDepths) {
  // Widths 5 and 7 need row padding at both depths.
  for (int bpp : {8, 24}) {
    for (int w : {5, 7, 8}) {
      SCOPED_TRACE("bpp " + std::to_string(bpp) + " width " + std::to_string(w));
      bmp::image picture = sample(w, 3);
      std::vector<uint8_t> file = bmp::encode(picture, bpp);
      size_t stride = (static_cast<size_t>(w) * bpp + 31) / 32 * 4;
      size_t palette = bpp == 8 ? 1024 : 0;
      ASSERT_EQ(file.size(), 14 + 40 + palette + stride * 3);
      EXPECT_EQ(file[0], 'B');
      EXPECT_EQ(file[1], 'M');
      EXPECT_EQ(le(file, 2, 4), file.size());
      EXPECT_EQ(le(file, 6, 4), 0u);
      EXPECT_EQ(le(file, 10, 4), 14 + 40 + palette);
      EXPECT_EQ(le(file, 14, 4), 40u);
      EXPECT_EQ(le(file, 18, 4), static_cast<uint32_t>(w));
      EXPECT_EQ(le(file, 22, 4), 3u);  // positive: bottom-up
      EXPECT_EQ(le(file, 26, 2), 1u);
      EXPECT_EQ(le(file, 28, 2), static_cast<uint32_t>(bpp));
      EXPECT_EQ(le(file, 30, 4), 0u);  // no compression
      EXPECT_EQ(le(file, 34, 4), stride * 3);
      EXPECT_EQ(le(file, 46, 4), bpp == 8 ? 256u : 0u);
      for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < w; ++x) {
          bmp::rgb c = pixel_of(file, x, y);
          EXPECT_TRUE(c == picture.at(x, y)) << x << "," << y;
        }
        size_t row = le(file, 10, 4) + stride * (2 - y);
        for (size_t pad = static_cast<size_t>(w) * bpp / 8; pad < stride; ++pad)
          EXPECT_EQ(file[row + pad], 0) << "padding of row " << y;
      }
      if (bpp == 8) {
        EXPECT_EQ(le(file, 54, 4), 0u) << "entry 0 is pure black";
        for (int e = 0; e < 256; ++e) EXPECT_EQ(file[54 + 4 * e + 3], 0);
      }
      // The host reads what the writer wrote (the DIB without the file header).
      host::picture read = host::decode_dib(std::vector<uint8_t>(file.begin() + 14, file.end()));
      ASSERT_EQ(read.width, w);
      ASSERT_EQ(read.height, 3);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < w; ++x) {
          bmp::rgb c = picture.at(x, y);
          uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
          EXPECT_EQ(read.is_shown(x, y), rgb != 0);
          if (rgb != 0) EXPECT_EQ(read.at(x, y), rgb);
        }
    }
  }
}

// A dial-like picture with far more than 256 colours: a smooth gradient, a
// flat (1,1,1) fill over a quarter, pure black and near-black specks.
bmp::image busy_picture() {
  bmp::image p;
  p.width = 96;
  p.height = 80;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      bmp::rgb c{static_cast<uint8_t>(x * 255 / 95), static_cast<uint8_t>(y * 3),
                 static_cast<uint8_t>((x + 2 * y) % 200 + 20)};
      if (x < 48 && y < 40) c = {1, 1, 1};
      if ((x + y) % 17 == 0) c = {0, 0, 0};
      if ((x * 3 + y) % 29 == 0) c = {0, 1, 0};
      p.pixels.push_back(c);
    }
  return p;
}

TEST(Quantiser, KeepsPureBlackApartAndFlatFillsExact) {
  bmp::image picture = busy_picture();
  std::set<uint32_t> distinct;
  for (const bmp::rgb& c : picture.pixels) distinct.insert(c.r << 16 | c.g << 8 | c.b);
  ASSERT_GT(distinct.size(), 1000u) << "the quantiser must reduce";

  bmp::paletted q = bmp::quantise(picture);
  ASSERT_EQ(q.index.size(), picture.pixels.size());
  EXPECT_TRUE((q.palette[0] == bmp::rgb{0, 0, 0}));
  EXPECT_LE(q.used, 256);
  double squared = 0;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    bmp::rgb in = picture.pixels[i];
    bmp::rgb out = q.palette[q.index[i]];
    bool black = in == bmp::rgb{0, 0, 0};
    ASSERT_EQ(q.index[i] == 0, black) << "pixel " << i;
    ASSERT_LT(q.index[i], q.used);
    ASSERT_FALSE(!black && out == (bmp::rgb{0, 0, 0})) << "pixel " << i << " turned transparent";
    if (in == bmp::rgb{1, 1, 1}) ASSERT_TRUE(out == in) << "the flat fill moved";
    squared += (in.r - out.r) * (in.r - out.r) + (in.g - out.g) * (in.g - out.g) +
               (in.b - out.b) * (in.b - out.b);
  }
  double psnr = 10 * log10(255.0 * 255.0 * 3 / (squared / picture.pixels.size()));
  EXPECT_GT(psnr, 35.0);

  // The same picture gives the same file.
  EXPECT_EQ(bmp::encode(picture, 8), bmp::encode(busy_picture(), 8));
}

TEST(Quantiser, FewColoursStayExact) {
  bmp::image picture = sample(6, 4);
  bmp::paletted q = bmp::quantise(picture);
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    EXPECT_TRUE(q.palette[q.index[i]] == picture.pixels[i]) << i;
  // An all-black picture uses entry 0 only.
  bmp::image black;
  black.width = 18;
  black.height = 18;
  black.pixels.assign(18 * 18, bmp::rgb{0, 0, 0});
  std::vector<uint8_t> file = bmp::encode(black, 8);
  for (size_t i = 54 + 1024; i < file.size(); ++i) ASSERT_EQ(file[i], 0) << i;
}

}  // namespace
