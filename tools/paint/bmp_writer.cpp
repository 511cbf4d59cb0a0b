/*
 * Turns a picture into the bytes of a BMP file, first reducing it to 256 colours when 8 bits per
 * pixel are wanted. The quantiser counts the non-black colours, fills the palette with them
 * directly or through median cut, then maps each pixel to its nearest entry. Both encoders start
 * from the same header bytes and append pixel rows from the last to the first. Palette entry 0
 * stays reserved for pure black throughout, so no other colour may end up there. Nothing touches
 * the disk until the finished bytes are handed to the file writer.
 */
#include "bmp_writer.h"

#include <stdio.h>

#include <algorithm>
#include <map>

namespace bmp {
namespace {

constexpr uint32_t FILE_HEADER_SIZE = 14;
constexpr uint32_t INFO_HEADER_SIZE = 40;
constexpr int32_t PIXELS_PER_METRE = 2835;  // 72 dpi

// Packs red, green and blue as 0xRRGGBB, so (1, 2, 3) gives 0x010203 and maps keyed by it iterate
// by red, then green, then blue. from_key is the exact inverse.
uint32_t key(rgb c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }
rgb from_key(uint32_t k) {
  return rgb{static_cast<uint8_t>(k >> 16), static_cast<uint8_t>(k >> 8), static_cast<uint8_t>(k)};
}
bool is_black(rgb c) { return c.r == 0 && c.g == 0 && c.b == 0; }

// Low byte first, as BMP requires, whatever the byte order of the machine.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// Rounds the row's bits up to whole 32-bit words: 5 pixels at 24 bpp are 120 bits, (120 + 31) / 32
// = 4 words, so 16 bytes with one of padding.
size_t stride_of(int width, int bpp) { return (static_cast<size_t>(width) * bpp + 31) / 32 * 4; }

// Pixel data starts at byte 54 for 24 bpp and at 1078 for 8 bpp. The palette is counted but not
// written here: the caller must append its 1024 bytes before any row.
std::vector<uint8_t> headers(int width, int height, int bpp) {
  uint32_t palette_bytes = bpp == 8 ? 256 * 4 : 0;
  uint32_t image_bytes = static_cast<uint32_t>(stride_of(width, bpp) * height);
  uint32_t offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + palette_bytes;
  std::vector<uint8_t> out;
  out.reserve(offset + image_bytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + image_bytes);
  put32(out, 0);
  put32(out, offset);
  put32(out, INFO_HEADER_SIZE);
  put32(out, static_cast<uint32_t>(width));
  put32(out, static_cast<uint32_t>(height));  // positive: bottom-up
  put16(out, 1);                              // planes
  put16(out, static_cast<uint32_t>(bpp));
  put32(out, 0);  // BI_RGB
  put32(out, image_bytes);
  put32(out, PIXELS_PER_METRE);
  put32(out, PIXELS_PER_METRE);
  put32(out, bpp == 8 ? 256 : 0);
  put32(out, 0);
  return out;
}

struct weighted {
  rgb c;
  uint32_t count;
};

// A median-cut box over a run of the colour list.
struct box {
  size_t begin, end;
};

int channel(rgb c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

// Boxes are index ranges into the shared list. A split reorders colours only inside its own box,
// so the ranges of the other boxes stay valid.
struct cutter {
  std::vector<weighted>& colours;

  int range(const box& b, int axis) const {
    int lo = 255, hi = 0;
    for (size_t i = b.begin; i < b.end; ++i) {
      lo = std::min(lo, channel(colours[i].c, axis));
      hi = std::max(hi, channel(colours[i].c, axis));
    }
    return hi - lo;
  }
  // The strict comparison settles ties in favour of red, then green.
  int axis_of(const box& b) const {
    int best = 0;
    for (int a = 1; a < 3; ++a)
      if (range(b, a) > range(b, best)) best = a;
    return best;
  }
  uint64_t weight(const box& b) const {
    uint64_t w = 0;
    for (size_t i = b.begin; i < b.end; ++i) w += colours[i].count;
    return w;
  }
  // Splits at the weighted median of the longest axis; false if the box
  // holds one colour.
  bool split(const box& b, box& low, box& high) {
    if (b.end - b.begin < 2) return false;
    int axis = axis_of(b);
    std::sort(colours.begin() + b.begin, colours.begin() + b.end,
              [axis](const weighted& x, const weighted& y) {
                int cx = channel(x.c, axis), cy = channel(y.c, axis);
                // The key breaks ties between equal channel values. Colours in the list are
                // distinct, so the order is total and the same picture gives the same palette.
                return cx != cy ? cx < cy : key(x.c) < key(y.c);
              });
    // Counts 5, 1, 1, 1 give half = 4, reached at the first colour, so the cut leaves one colour
    // low and three high. The loop stops short of the last colour, which keeps the high side from
    // being empty.
    uint64_t half = weight(b) / 2, run = 0;
    size_t cut = b.begin + 1;
    for (size_t i = b.begin; i + 1 < b.end; ++i) {
      run += colours[i].count;
      cut = i + 1;
      if (run >= half) break;
    }
    low = {b.begin, cut};
    high = {cut, b.end};
    return true;
  }
  // Averages by pixel count, rounding to nearest. One pixel each of (1,0,0), (0,1,0) and (0,0,1)
  // gives (1 + 1) / 3 = 0 in every channel; the box's most frequent colour then stands in, because
  // black belongs to entry 0.
  rgb mean(const box& b) const {
    uint64_t w = 0, r = 0, g = 0, bl = 0;
    uint32_t top = 0;
    rgb most = colours[b.begin].c;
    for (size_t i = b.begin; i < b.end; ++i) {
      const weighted& c = colours[i];
      w += c.count;
      r += uint64_t{c.c.r} * c.count;
      g += uint64_t{c.c.g} * c.count;
      bl += uint64_t{c.c.b} * c.count;
      if (c.count > top) top = c.count, most = c.c;
    }
    rgb m{static_cast<uint8_t>((r + w / 2) / w), static_cast<uint8_t>((g + w / 2) / w),
          static_cast<uint8_t>((bl + w / 2) / w)};
    return is_black(m) ? most : m;  // a box of colours is never pure black
  }
};

// Squared distance with green weighted most and red least. The largest result, 9 * 255 * 255 =
// 585225, fits an int.
int distance(rgb a, rgb b) {
  int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 2 * dr * dr + 4 * dg * dg + 3 * db * db;
}

}  // namespace

paletted quantise(const image& picture) {
  paletted out;
  out.width = picture.width;
  out.height = picture.height;
  // Black pixels are settled here: they keep index 0 and are skipped by the mapping below.
  out.index.assign(picture.pixels.size(), 0);

  std::map<uint32_t, uint32_t> histogram;
  for (const rgb& c : picture.pixels)
    if (!is_black(c)) ++histogram[key(c)];

  std::vector<rgb> entries;
  // Entry 0 is taken by black, so up to 255 other colours fit without loss.
  if (histogram.size() <= 255) {
    for (const auto& [k, n] : histogram) entries.push_back(from_key(k));
  } else {
    std::vector<weighted> pinned, rest;
    for (const auto& [k, n] : histogram) {
      // Multiplying instead of dividing avoids rounding: in a picture of 6400 pixels, a colour
      // with 100 of them just qualifies.
      bool large = uint64_t{n} * PINNED_SHARE >= picture.pixels.size();
      (large ? pinned : rest).push_back({from_key(k), n});
    }
    std::stable_sort(pinned.begin(), pinned.end(),
                     [](const weighted& a, const weighted& b) { return a.count > b.count; });
    if (pinned.size() > MAX_PINNED) {
      rest.insert(rest.end(), pinned.begin() + MAX_PINNED, pinned.end());
      pinned.resize(MAX_PINNED);
    }
    for (const weighted& p : pinned) entries.push_back(p.c);

    cutter cut{rest};
    std::vector<box> boxes{{0, rest.size()}};
    size_t slots = 255 - entries.size();
    while (boxes.size() < slots) {
      // Split the heaviest box that still holds more than one colour.
      size_t pick = boxes.size();
      uint64_t heaviest = 0;
      for (size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].end - boxes[i].begin < 2) continue;
        // The score is pixel count times the longest range plus one: 100 pixels spanning 3 score
        // 400 and go before 150 pixels spanning 1, which score 300.
        uint64_t w = cut.weight(boxes[i]) * (cut.range(boxes[i], cut.axis_of(boxes[i])) + 1);
        if (w > heaviest) heaviest = w, pick = i;
      }
      box low, high;
      if (pick == boxes.size() || !cut.split(boxes[pick], low, high)) break;
      // The low half takes the parent's place and the high half goes to the end, so the boxes
      // still cover the list without overlap.
      boxes[pick] = low;
      boxes.push_back(high);
    }
    for (const box& b : boxes)
      if (b.end > b.begin) entries.push_back(cut.mean(b));
  }

  out.used = 1 + static_cast<int>(entries.size());
  for (size_t i = 0; i < entries.size(); ++i) out.palette[i + 1] = entries[i];

  // Remembers the entry chosen for each colour, so the palette search runs once per distinct
  // colour.
  std::map<uint32_t, uint8_t> mapping;
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    rgb c = picture.pixels[i];
    if (is_black(c)) continue;
    auto found = mapping.find(key(c));
    if (found == mapping.end()) {
      // Starting at 1 keeps a non-black pixel off the black entry. Ties keep the lower index, and
      // a colour held exactly in the palette has distance 0.
      int best = 1;
      for (int e = 2; e < out.used; ++e)
        if (distance(c, out.palette[e]) < distance(c, out.palette[best])) best = e;
      found = mapping.emplace(key(c), static_cast<uint8_t>(best)).first;
    }
    out.index[i] = found->second;
  }
  return out;
}

std::vector<uint8_t> encode(const paletted& picture) {
  std::vector<uint8_t> out = headers(picture.width, picture.height, 8);
  // All 256 entries are written, used or not, to match the size counted in the headers.
  for (const rgb& c : picture.palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  size_t stride = stride_of(picture.width, 8);
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = &picture.index[static_cast<size_t>(y) * picture.width];
    out.insert(out.end(), row, row + picture.width);
    out.resize(out.size() + stride - picture.width, 0);
  }
  return out;
}

// A depth other than 8 takes the 24-bit path.
std::vector<uint8_t> encode(const image& picture, int bpp) {
  if (bpp == 8) return encode(quantise(picture));
  std::vector<uint8_t> out = headers(picture.width, picture.height, 24);
  size_t stride = stride_of(picture.width, 24);
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const rgb& c = picture.at(x, y);
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.resize(out.size() + stride - static_cast<size_t>(picture.width) * 3, 0);
  }
  return out;
}

bool write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  // The file is closed even after a short write, and since buffered data may only reach the disk
  // at the close, a failing fclose also counts as failure.
  bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return fclose(f) == 0 && ok;
}

}  // namespace bmp
