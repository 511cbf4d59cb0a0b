// paint_bitmaps [folder...]: paints every registered bitmap (or only those
// whose paint source lies under one of the folders) into its design's
// bitmaps folder, and prints each file written. Run from the repository root.
#include <stdio.h>
#include <string.h>

#include <filesystem>
#include <set>
#include <string>

#include "bmp_writer.h"
#include "paint_registry.h"

namespace fs = std::filesystem;

namespace {

// Blends a premultiplied channel over an opaque background, with 127 added to round to nearest.
// Premultiplied 64 at alpha 128 over 255 gives 64 + (255 * 127 + 127) / 255 = 191; at alpha 255
// the background adds nothing.
uint8_t channel_over(uint32_t premultiplied, uint32_t alpha, uint8_t under) {
  return static_cast<uint8_t>(premultiplied + (under * (255 - alpha) + 127) / 255);
}

// The cairo picture as the file's pixels, under the picture's rule.
bmp::image map_pixels(cairo_surface_t* surface, const paint::bitmap_spec& spec,
                      paint::colour fringe) {
  bmp::image out;
  out.width = spec.width;
  out.height = spec.height;
  // Every pixel starts as pure black, which stands for transparent, so the loop below only writes
  // painted ones.
  out.pixels.assign(static_cast<size_t>(spec.width) * spec.height, bmp::rgb{0, 0, 0});
  if (spec.mapping == paint::rule::all_black) return out;
  // Cairo requires pending drawing to be flushed before the pixel memory is read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  paint::colour under =
      spec.mapping == paint::rule::cover ? paint::near_black : fringe;
  for (int y = 0; y < spec.height; ++y) {
    // The stride is in bytes and comes from Cairo, so rows are found through it and not through
    // the width. ARGB32 pixels are native 32-bit words, which makes the shifts independent of byte
    // order.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < spec.width; ++x) {
      uint32_t p = row[x];
      uint32_t a = p >> 24;
      // Coverage under a third is dropped: alpha 84 gives 252 and is skipped, 85 gives 255 and is
      // kept, then blended to full opacity.
      if (spec.mapping == paint::rule::keyed && a * 3 < 255) continue;  // stays transparent
      bmp::rgb c{channel_over((p >> 16) & 0xFF, a, under.r), channel_over((p >> 8) & 0xFF, a, under.g),
                 channel_over(p & 0xFF, a, under.b)};
      if (c.r == 0 && c.g == 0 && c.b == 0) c = bmp::rgb{1, 1, 1};  // painted: never transparent
      out.at(x, y) = c;
    }
  }
  return out;
}

// Compares whole path components after resolving both paths, so a folder "ab" does not match the
// prefix "a". Without arguments everything is selected.
bool selected(const fs::path& source, int argc, char** argv) {
  if (argc <= 1) return true;
  fs::path src = fs::weakly_canonical(source);
  for (int i = 1; i < argc; ++i) {
    fs::path prefix = fs::weakly_canonical(fs::path(argv[i]));
    auto mismatch = std::mismatch(prefix.begin(), prefix.end(), src.begin(), src.end());
    if (mismatch.first == prefix.end()) return true;
  }
  return false;
}

}  // namespace

// A failing bitmap is reported and counted, and the loop goes on to the next; the exit code is 1
// if there was at least one failure.
int main(int argc, char** argv) {
  std::set<std::string> written;
  int failures = 0, count = 0;
  for (const paint::bitmap_spec& spec : paint::registry()) {
    fs::path source(spec.source_file);
    if (!selected(source, argc, argv)) continue;
    char name[24];
    snprintf(name, sizeof name, "0x%X.bmp", spec.id);
    // The output folder hangs off the source file's own folder: source a/b.cpp with folder "out"
    // and id 26 gives a/out/0x1A.bmp.
    fs::path out = fs::absolute(source).parent_path() / spec.folder / name;
    std::string shown = fs::relative(out).string();
    // Keyed by the resolved path, so different spellings of one file still collide. The first
    // registration keeps the file.
    if (!written.insert(fs::weakly_canonical(out).string()).second) {
      fprintf(stderr, "%s: painted twice (%s)\n", shown.c_str(), spec.source_file);
      ++failures;
      continue;
    }
    // Only the all_black rule may come without a paint function, since its mapping never reads the
    // surface.
    if ((spec.bpp != 8 && spec.bpp != 24) || spec.width <= 0 || spec.height <= 0 ||
        (spec.paint == nullptr && spec.mapping != paint::rule::all_black)) {
      fprintf(stderr, "%s: bad registration\n", shown.c_str());
      ++failures;
      continue;
    }
    // A new image surface starts fully transparent, so places the paint function leaves alone have
    // alpha 0.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, spec.width, spec.height);
    cairo_t* cr = cairo_create(surface);
    // Unhinted outlines: the same shapes at every size, no grid fitting.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    paint::canvas canvas(cr, spec.width, spec.height);
    if (spec.paint != nullptr) spec.paint(canvas);
    // Cairo contexts keep their first error, so one check after painting covers the earlier calls
    // on it. It has to be read before the context is destroyed.
    cairo_status_t status = cairo_status(cr);
    bmp::image picture = map_pixels(surface, spec, canvas.fringe_colour());
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
      fprintf(stderr, "%s: cairo: %s\n", shown.c_str(), cairo_status_to_string(status));
      ++failures;
      continue;
    }
    std::error_code ec;
    // An error here is not reported by itself; if the folder is missing, the write below fails and
    // reports it.
    fs::create_directories(out.parent_path(), ec);
    if (!bmp::write_file(out.string(), bmp::encode(picture, spec.bpp))) {
      fprintf(stderr, "%s: cannot write\n", shown.c_str());
      ++failures;
      continue;
    }
    printf("%s  %dx%d %d bpp\n", shown.c_str(), spec.width, spec.height, spec.bpp);
    ++count;
  }
  printf("%d bitmaps painted\n", count);
  return failures == 0 ? 0 : 1;
}
