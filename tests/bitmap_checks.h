// Expectations on a bitmap resource that the behaviour suites share: the
// DIB layout the host reads, and the pixels it draws.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>

#include <vector>

struct dib_layout {
  int32_t width = 0, height = 0;
  uint16_t bpp = 0;
  size_t palette = 0, stride = 0;
  bool complete = false;  // header and pixel bytes all there
};

inline dib_layout layout_of(const std::vector<uint8_t>& dib) {
  dib_layout d;
  if (dib.size() < 40) return d;
  memcpy(&d.width, &dib[4], 4);
  memcpy(&d.height, &dib[8], 4);
  memcpy(&d.bpp, &dib[14], 2);
  if (d.width <= 0 || d.height <= 0 || (d.bpp != 8 && d.bpp != 24)) return d;
  d.palette = d.bpp == 8 ? 256 * 4 : 0;
  d.stride = (static_cast<size_t>(d.width) * d.bpp / 8 + 3) & ~size_t{3};
  d.complete = dib.size() == 40 + d.palette + d.stride * static_cast<size_t>(d.height);
  return d;
}

// A 40-byte header, uncompressed, rows bottom-up (positive height), this
// size and depth, and exactly the pixel bytes that gives.
inline void expect_dib(const std::vector<uint8_t>& dib, int32_t width, int32_t height, uint16_t bpp) {
  ASSERT_GE(dib.size(), 40u);
  uint32_t header_size, compression;
  memcpy(&header_size, &dib[0], 4);
  memcpy(&compression, &dib[16], 4);
  EXPECT_EQ(header_size, 40u);
  EXPECT_EQ(compression, 0u);
  dib_layout d = layout_of(dib);
  EXPECT_EQ(d.width, width);
  EXPECT_EQ(d.height, height);
  EXPECT_EQ(d.bpp, bpp);
  EXPECT_TRUE(d.complete) << dib.size() << " bytes";
}

// Pixels the host draws: all but pure black (on 8 bpp, the colour the index
// names). 0 for an all-black picture; SIZE_MAX for an unreadable one.
inline size_t drawn_pixels(const std::vector<uint8_t>& dib) {
  dib_layout d = layout_of(dib);
  if (!d.complete) return SIZE_MAX;
  size_t drawn = 0;
  for (int32_t y = 0; y < d.height; ++y) {
    const uint8_t* row = &dib[40 + d.palette + d.stride * static_cast<size_t>(y)];
    for (int32_t x = 0; x < d.width; ++x) {
      const uint8_t* colour = d.bpp == 8 ? &dib[40 + 4 * row[x]] : &row[3 * x];
      if ((colour[0] | colour[1] | colour[2]) != 0) ++drawn;
    }
  }
  return drawn;
}
