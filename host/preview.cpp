// preview [gauge...]: renders every built module (or the named ones) at a few
// telling states, one PNG per module under <build>/preview/, side by side
// with captions, and all of them on one overview sheet, overview.png.
// States: a dial at each calibration value of its table, a lamp or lever
// at each of its images, a drum across its travel. Transparent parts show
// the slate backdrop.
#include <stdio.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "render.h"

namespace {

// Stays 0x00RRGGBB, the order picture::put stores. lay paints it as an ordinary shown pixel, so
// the finished sheets carry no transparency.
constexpr uint32_t BACKDROP = 0x34485C;  // slate: where the gauge draws nothing
constexpr uint32_t CAPTION = 0xE0E0E0;
constexpr int GAP = 6;
constexpr int CAPTION_H = 12;

struct state_shot {
  host::picture picture;
  std::string caption;
};

// Each source pixel becomes a scale x scale block: at scale 2, target column 5 reads source column
// 2. Parts that fall outside the sheet are clipped by put.
void lay(host::picture& sheet, const host::picture& p, int x, int y, int scale) {
  for (int j = 0; j < p.height * scale; ++j)
    for (int i = 0; i < p.width * scale; ++i) {
      int sx = i / scale, sy = j / scale;
      sheet.put(x + i, y + j, p.is_shown(sx, sy) ? p.at(sx, sy) : BACKDROP);
    }
}

host::picture blank(int w, int h, uint32_t c) {
  host::picture p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) p.put(x, y, c);
  return p;
}

// Works in two passes over the chain: the first finds how many states the most demanding element
// needs, the second sets and renders them one by one. The module must be loaded and started. At
// least one shot comes back, even for a chain with nothing to vary.
std::vector<state_shot> shoot(host::module& m) {
  host::simulator& sim = host::simulator::get();
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  int states = 1;
  std::set<int32_t> needle_tokens;
  for (ELEMENT_HEADER* e : chain) {
    if (e->element_type == ELEMENT_TYPE_NEEDLE) {
      auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
      states = std::max(states, static_cast<int>(n->nonlinearity_count));
      // Remembered so that a moving image driven by the same variable does not overwrite the
      // calibration value set for the needle.
      needle_tokens.insert(n->needle_var.token);
    } else if (e->element_type == ELEMENT_TYPE_ICON) {
      states = std::max(states, static_cast<int>(reinterpret_cast<ELEMENT_ICON*>(e)->image_count));
    } else if (e->element_type == ELEMENT_TYPE_MOVING_IMAGE) {
      // Three states put x at 0, half and all of x_max.
      states = std::max(states, 3);
    }
  }
  std::vector<state_shot> shots;
  for (int s = 0; s < states; ++s) {
    host::render_overrides o;
    std::string caption;
    for (size_t k = 0; k < chain.size(); ++k) {
      ELEMENT_HEADER* e = chain[k];
      if (e->element_type == ELEMENT_TYPE_NEEDLE) {
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
        // A needle without a table gets no override, so render uses what its callback returns.
        if (n->nonlinearity_count <= 0 || n->nonlinearity == nullptr) continue;
        // A needle with fewer points than there are states rests on its last one: 3 points over 5
        // states give indices 0, 1, 2, 2, 2.
        double v = n->nonlinearity[std::min(s, static_cast<int>(n->nonlinearity_count) - 1)].value;
        if (n->needle_var.token != 0) sim.set(n->needle_var.token, v);
        // The override makes the needle point exactly at the table value whatever the callback
        // computes from the variable. The key is the chain index, which render counts the same
        // way.
        o.needle_value[k] = v;
        if (caption.empty()) {
          char text[32];
          snprintf(text, sizeof text, "%g", v);
          caption = text;
        }
      } else if (e->element_type == ELEMENT_TYPE_ICON) {
        // May pass the icon's last image when another element needs more states; render clamps it.
        o.icon_image[k] = s;
      } else if (e->element_type == ELEMENT_TYPE_MOVING_IMAGE) {
        auto* mi = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
        // With x_max 100 and 3 states this sets 0, 50 and 100. A moving image forces at least 3
        // states, so the divisor is never 0 here.
        if (mi->x_var.token != 0 && !needle_tokens.count(mi->x_var.token))
          sim.set(mi->x_var.token, states > 1 ? mi->x_max * s / (states - 1) : 0.0);
      }
    }
    if (caption.empty()) caption = states > 1 ? "image " + std::to_string(s) : "";
    // Runs after all variables of this state are set and before render, so the gauge code works on
    // this state's values.
    m.update();
    m.draw();
    shots.push_back({host::render(m, o), caption});
  }
  return shots;
}

// One module's strip of states, with its name above.
host::picture sheet_of(const std::string& name, const std::vector<state_shot>& shots) {
  // The first shot's size serves for all, since render sizes each picture by the same root bitmap.
  int gw = shots.empty() ? 0 : shots[0].picture.width;
  int gh = shots.empty() ? 0 : shots[0].picture.height;
  // A gauge whose larger side is 99 is doubled to 198, while one of 100 stays as it is.
  int scale = std::max(gw, gh) < 100 ? 2 : 1;
  int cell_w = std::max(gw * scale, host::text_width("image 0", 1)) + GAP;
  int width = std::max(GAP + cell_w * static_cast<int>(shots.size()), host::text_width(name, 1) + 2 * GAP);
  // A gauge 60 pixels high at scale 2 gives 6 + 12 + 120 + 12 + 6 = 156.
  int height = GAP + CAPTION_H + gh * scale + CAPTION_H + GAP;
  host::picture sheet = blank(width, height, 0x202428);
  host::draw_text(sheet, GAP, GAP, name, 1, CAPTION);
  for (size_t i = 0; i < shots.size(); ++i) {
    int x = GAP + cell_w * static_cast<int>(i);
    lay(sheet, shots[i].picture, x, GAP + CAPTION_H, scale);
    host::draw_text(sheet, x, GAP + CAPTION_H + gh * scale + 3, shots[i].caption, 1, CAPTION);
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  std::set<std::string> wanted(argv + 1, argv + argc);
  std::string dir = host::build_path("preview");
  std::filesystem::create_directories(dir);
  host::sound_library::use(host::sound_library::full);
  std::vector<host::picture> sheets;
  int failures = 0;
  for (const host::module_entry& entry : host::built_modules()) {
    if (!wanted.empty() && !wanted.count(entry.name)) continue;
    const std::string& file_name = entry.label;
    // shoot leaves the last state's values in the shared simulator, so it is reset before the next
    // module loads.
    host::simulator::get().reset();
    host::module m;
    if (!m.load(entry.file)) {
      fprintf(stderr, "%s: %s\n", entry.name.c_str(), m.error().c_str());
      // A failure does not stop the run; it only turns the exit code to 1 at the end.
      ++failures;
      continue;
    }
    m.start();
    std::vector<state_shot> shots = shoot(m);
    // The shots own their pixels, so the sheet can be built after the module is stopped.
    m.kill();
    host::picture sheet = sheet_of(entry.name, shots);
    std::string path = dir + "/" + file_name + ".png";
    if (!host::write_png(path, sheet)) {
      fprintf(stderr, "%s: cannot write\n", path.c_str());
      ++failures;
    }
    printf("%s  %d states\n", path.c_str(), static_cast<int>(shots.size()));
    sheets.push_back(std::move(sheet));
  }
  // The overview: the module sheets in rows, left to right.
  constexpr int OVERVIEW_W = 1600;
  struct spot { int x, y; };
  std::vector<spot> spots;
  int x = 0, y = 0, row_h = 0, width = 1;
  for (const host::picture& s : sheets) {
    // At x = 1500 a sheet 200 wide starts a new row. The x > 0 test lets a sheet wider than the
    // limit take a row of its own without leaving an empty one before it.
    if (x > 0 && x + s.width > OVERVIEW_W) x = 0, y += row_h, row_h = 0;
    spots.push_back({x, y});
    x += s.width;
    row_h = std::max(row_h, s.height);
    width = std::max(width, x);
  }
  host::picture overview = blank(width, std::max(y + row_h, 1), 0x101214);
  // Copied without asking is_shown, because blank has put every pixel of a sheet.
  for (size_t n = 0; n < sheets.size(); ++n)
    for (int j = 0; j < sheets[n].height; ++j)
      for (int i = 0; i < sheets[n].width; ++i)
        overview.put(spots[n].x + i, spots[n].y + j, sheets[n].at(i, j));
  std::string path = dir + "/overview.png";
  if (!host::write_png(path, overview)) ++failures;
  printf("%s  %d modules\n", path.c_str(), static_cast<int>(sheets.size()));
  return failures == 0 ? 0 : 1;
}
