// Radio, navigation and autopilot: the four radio heads and their frequency
// texts, the TACAN distance dial, the radio master with its battery
// interlock, the autopilot platform and its deploy handle, driven through
// the stand-in host. The texts are checked on both builds: under Wine they
// come from the runtime the modules ship with.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "click_checks.h"
#include "host.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Tokens and events as the simulator knows them.
constexpr int32_t ADF_FREQ = 16, ADF_EXT = 18, COM_FREQ = 23, ILS_FREQ = 24, TACAN_FREQ = 27,
                  TACAN_DISTANCE = 35, AP_MASTER = 103, AP_ALT = 108, AP_APPROACH = 111,
                  AP_NAV = 112, BATTERY = 364, RADIO_MASTER = 773;
constexpr uint32_t RADIO_MASTER_TOGGLE = 0x102F5, WINDOW_4 = 0x10175;

struct box {
  int32_t x, y, w, h;
};

// The module file of a shipped gauge; for orvik_tacan the one in `folder`.
std::string module_file(const std::string& gauge, const std::string& folder = "") {
  for (const host::module_entry& m : host::built_modules()) {
    if (m.name != gauge) continue;
    if (folder.empty()) return m.file;
    std::string dir = m.file.substr(0, m.file.find_last_of("/\\"));
    if (dir.substr(dir.find_last_of("/\\") + 1) == folder) return m.file;
  }
  return {};
}

// A bitmap resource as the host reads it.
struct dib {
  std::vector<uint8_t> bytes;
  int32_t width = 0, height = 0;
  uint16_t bpp = 0;

  explicit dib(std::vector<uint8_t> b) : bytes(std::move(b)) {
    if (bytes.size() < 40) return;
    memcpy(&width, &bytes[4], 4);
    memcpy(&height, &bytes[8], 4);
    memcpy(&bpp, &bytes[14], 2);
  }
  size_t palette() const { return bpp == 8 ? 1024 : 0; }
  size_t stride() const { return (static_cast<size_t>(width) * bpp / 8 + 3) & ~size_t{3}; }
  bool complete() const {
    return bytes.size() >= 40 && (bpp == 8 || bpp == 24) &&
           bytes.size() == 40 + palette() + stride() * static_cast<size_t>(height);
  }
  // The colour at (x, y), top-down, as 0xRRGGBB.
  uint32_t at(int32_t x, int32_t y) const {
    const uint8_t* row = &bytes[40 + palette() + stride() * static_cast<size_t>(height - 1 - y)];
    const uint8_t* c = bpp == 8 ? &bytes[40 + 4 * row[x]] : &row[3 * x];
    return (uint32_t{c[2]} << 16) | (uint32_t{c[1]} << 8) | c[0];
  }
  int black_pixels() const {
    int n = 0;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x) n += at(x, y) == 0;
    return n;
  }
};

void expect_bitmap(host::module& m, uint32_t id, int32_t w, int32_t h, uint16_t bpp) {
  SCOPED_TRACE(testing::Message() << "bitmap 0x" << std::hex << id);
  dib d(m.bitmap(id));
  ASSERT_TRUE(d.complete());
  EXPECT_EQ(d.width, w);
  EXPECT_EQ(d.height, h);
  EXPECT_EQ(d.bpp, bpp);
}

// Clicks at the corners and the middle of the box each send `event` once,
// with value 0.
void expect_zone(host::module& m, box b, uint32_t event) {
  SCOPED_TRACE(testing::Message() << "zone " << b.x << "," << b.y << " event 0x" << std::hex << event);
  auto& events = simulator::get().events;
  const int32_t inside[][2] = {{b.x, b.y},
                               {b.x + b.w - 1, b.y},
                               {b.x, b.y + b.h - 1},
                               {b.x + b.w - 1, b.y + b.h - 1},
                               {b.x + b.w / 2, b.y + b.h / 2}};
  for (const auto& p : inside) {
    events.clear();
    int32_t result = -1;
    ASSERT_EQ(m.click(p[0], p[1], MOUSE_FLAGS_CLICK, &result), 1) << p[0] << "," << p[1];
    EXPECT_EQ(result, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, event);
    EXPECT_EQ(events[0].value, 0u);
  }
}

class RadioNav : public ::testing::Test {
 protected:
  void SetUp() override { host::reset(); }
  void TearDown() override {
    if (m.loaded()) {
      m.kill();
      m.unload();
    }
    sl::force_unload();
    sl::use(sl::full);
  }
  void load(const std::string& gauge, const std::string& folder = "") {
    std::string file = module_file(gauge, folder);
    ASSERT_FALSE(file.empty()) << gauge << " " << folder << " not built";
    ASSERT_TRUE(m.load(file)) << m.error();
  }
  simulator& sim = simulator::get();
  host::module m;
};

// ---- the radio heads ----

struct zone {
  box b;
  uint32_t event;
};

struct head {
  const char* gauge;
  const char* folder;  // the TACAN head's output folder
  int32_t token;
  int32_t text_x, text_y, box_w;
  int32_t weight;
  uint32_t bg, hilite;
  uint16_t face_bpp;
  std::vector<zone> zones;  // list order
  std::vector<int32_t> records;  // stand-alone records, refresh order
};

const head heads[] = {
    {"orvik_vhf_com", "", COM_FREQ, 68, 52, 190, 700, 0, 0, 8,
     {{{34, 115, 39, 125}, 0x10064},
      {{181, 115, 45, 124}, 0x10065},
      {{91, 157, 39, 68}, 0x10066},
      {{148, 160, 28, 63}, 0x10067}},
     {}},
    {"orvik_ils", "", ILS_FREQ, 68, 52, 190, 700, 0, 0, 8,
     {{{31, 119, 41, 120}, 0x10068},
      {{181, 121, 47, 117}, 0x10069},
      {{74, 160, 35, 69}, 0x1006A},
      {{126, 160, 35, 68}, 0x1006B},
      {{208, 56, 38, 51}, 0x1000F}},
     {}},
    {"orvik_tacan", "head", TACAN_FREQ, 63, 52, 195, 900, 0x010101, 0x010101, 24,
     {{{30, 118, 42, 120}, 0x1006C},
      {{182, 120, 55, 119}, 0x1006D},
      {{80, 157, 29, 67}, 0x1006E},
      {{117, 154, 35, 67}, 0x1006F},
      {{212, 68, 28, 28}, 0x10133}},
     {}},
    // All left halves (down), then all right halves (up), then ID.
    {"orvik_adf", "", ADF_FREQ, 63, 52, 322, 700, 0, 0, 8,
     {{{10, 138, 33, 69}, 0x10082},
      {{89, 137, 34, 74}, 0x10083},
      {{167, 132, 34, 84}, 0x10084},
      {{47, 133, 37, 84}, 0x10070},
      {{128, 132, 34, 86}, 0x10071},
      {{205, 132, 32, 80}, 0x10072},
      {{211, 68, 30, 29}, 0x10136}},
     {ADF_EXT}},
};

void PrintTo(const head& h, std::ostream* os) { *os << h.gauge; }

class RadioHead : public RadioNav, public ::testing::WithParamInterface<head> {
 protected:
  void SetUp() override {
    RadioNav::SetUp();
    load(GetParam().gauge, GetParam().folder);
  }
  ELEMENT_STRING* text_element() { return reinterpret_cast<ELEMENT_STRING*>(m.element(1)); }
};

TEST_P(RadioHead, FaceAndTextElementAsGiven) {
  const head& h = GetParam();
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(chain[0]->bitmap_id, 0x1200u);
  EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
  const ELEMENT_STRING* s = text_element();
  EXPECT_EQ(s->header.element_type, ELEMENT_TYPE_STRING);
  EXPECT_EQ(s->header.bitmap_id, 0xFFFFFFFFu);
  EXPECT_EQ(s->header.pos_x, h.text_x);
  EXPECT_EQ(s->header.pos_y, h.text_y);
  EXPECT_EQ(s->header.next_list, nullptr);
  EXPECT_EQ(s->string_var.token, h.token);
  EXPECT_EQ(s->box_w, h.box_w);
  EXPECT_EQ(s->box_h, 50);
  EXPECT_EQ(s->fg_colour, 0x00FFFFFFu);
  EXPECT_EQ(s->bg_colour, h.bg);
  EXPECT_EQ(s->hilite_colour, h.hilite);
  EXPECT_STREQ(s->font_face, "Courier New");
  EXPECT_EQ(s->font_weight, h.weight);
  EXPECT_EQ(s->charset, 1u);
  EXPECT_EQ(s->text_flags, 0x4240u);
  EXPECT_EQ(s->text_buffer, nullptr);

  EXPECT_EQ(m.bitmap_ids(), std::vector<uint32_t>{0x1200});
  expect_bitmap(m, 0x1200, 256, 256, h.face_bpp);
}

TEST_P(RadioHead, ZonesInListOrderEachSendItsEvent) {
  const head& h = GetParam();
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), h.zones.size() + 3);  // no tooltip
  EXPECT_EQ(m.tooltip(), nullptr);
  m.start();
  for (size_t i = 0; i < h.zones.size(); ++i) {
    SCOPED_TRACE(i);
    expect_child(list[1 + i], h.zones[i].b);
    expect_zone(m, h.zones[i].b, h.zones[i].event);
  }
}

TEST_P(RadioHead, PaintedOnlyControlsAndTheWindowTakeNoClick) {
  m.start();
  sim.events.clear();
  // The VOL knob, the middle of the window, the title; on the COM head the
  // SQ button, where the others have their ID button.
  std::vector<std::pair<int32_t, int32_t>> points = {{29, 58}, {130, 70}, {128, 20}};
  if (GetParam().token == COM_FREQ) points.push_back({226, 81});
  for (auto [x, y] : points) EXPECT_EQ(m.click(x, y), 0) << x << "," << y;
  EXPECT_TRUE(sim.events.empty());
}

TEST_P(RadioHead, RefreshesOnlyItsOwnRecordsAndSendsNothingUnclicked) {
  m.install();
  m.initialize();
  for (int i = 0; i < 3; ++i) {
    m.update();
    m.evaluate(1);
  }
  m.draw();
  std::vector<int32_t> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), GetParam().records.begin(), GetParam().records.end());
  EXPECT_EQ(sim.lookups, expected);
  EXPECT_TRUE(sim.events.empty());
  EXPECT_TRUE(sim.played_paths().empty());
}

// A null buffer gets nothing and the callback still returns 0.0.
TEST_P(RadioHead, NullTextBufferGetsNothing) {
  m.start();
  sim.set_bits(GetParam().token, 0xFFFF);
  sim.set_bits(ADF_EXT, 0xFFF);
  m.update();
  m.set_null_text_buffer(true);
  EXPECT_EQ(m.evaluate(1), 0.0);
  EXPECT_FALSE(m.text_overrun());
}

INSTANTIATE_TEST_SUITE_P(Heads, RadioHead, ::testing::ValuesIn(heads),
                         [](const auto& info) { return std::string(info.param.gauge); });

// The COM, ILS and TACAN texts: "1", four nibbles as decimal numbers, atof,
// the 32-bit float, "%.2f". The value is a raw 64-bit pattern; only its low
// 32 bits are the BCD word.
struct bcd_case {
  uint64_t bits;
  const char* shown;
};

const bcd_case bcd_cases[] = {
    {0x1850, "118.50"},
    {0x3697, "136.97"},
    {0x0000, "100.00"},
    {0x9999, "199.99"},
    // Bits above 15 change nothing, even when the word is a NaN as a double.
    {0x71850, "118.50"},
    {0xFFFF1234, "112.34"},
    {0x7FF8000000001850, "118.50"},
    {0xFFF0000100000000, "100.00"},
    // Nibbles of 10 to 15 print two digits and move the rest.
    {0x1A50, "1110.50"},
    {0xB000, "1110.00"},
    {0xF000, "1150.00"},
    {0x0C00, "1012.00"},
    {0x0F00, "1015.00"},
    {0x00D0, "100.13"},
    {0x00F0, "100.15"},
    // A fraction nibble above 9 gives three or four decimals, rounded after
    // the float step: the unrounded double would show 100.02 for 0x000F.
    {0x18A3, "118.10"},
    {0x000F, "100.01"},
    {0x000E, "100.01"},
    {0x000A, "100.01"},
    {0x00AB, "100.10"},
    {0xFFFF, "11515.15"},
};

TEST_F(RadioNav, ComIlsAndTacanHeadTextsFromTheirBcdWords) {
  for (const head& h : heads) {
    if (h.token == ADF_FREQ) continue;
    SCOPED_TRACE(h.gauge);
    host::reset();
    host::module head_module;
    ASSERT_TRUE(head_module.load(module_file(h.gauge, h.folder))) << head_module.error();
    head_module.start();
    for (const bcd_case& c : bcd_cases) {
      SCOPED_TRACE(testing::Message() << "0x" << std::hex << c.bits);
      sim.set_bits(h.token, c.bits);
      head_module.update();
      EXPECT_EQ(head_module.evaluate(1), 0.0);
      EXPECT_EQ(head_module.text(), c.shown);
      EXPECT_FALSE(head_module.text_overrun());
    }
    head_module.kill();
  }
}

// The ADF text: thousands and tenths from the extension record (E), the
// hundreds, tens and units from the element's own variable (F), "%.1f".
struct adf_case {
  uint64_t e, f;
  const char* shown;
};

const adf_case adf_cases[] = {
    {0x000, 0x000, "0.0"},
    {0x000, 0x345, "345.0"},  // leading zeros drop out
    {0x000, 0x012, "12.0"},
    {0x105, 0x712, "1712.5"},
    {0x207, 0x135, "2135.7"},  // digit order: E thousands, F hundreds tens units, E tenths
    {0x999, 0x999, "9999.9"},
    // Bits 12 to 15 of F and 4 to 7 of E (and all above) change nothing.
    {0x1F5, 0xF712, "1712.5"},
    {0xFFFFF0F5, 0x7FF8000000000712, "712.5"},
    // Nibbles of 10 to 15: rounded after the float step.
    {0x00F, 0x000, "0.2"},  // '0000.15'; the unrounded double would show 0.1
    {0x00E, 0x000, "0.1"},
    {0xA00, 0x000, "10000.0"},
    {0x000, 0xB00, "1100.0"},
    {0x000, 0x0C0, "120.0"},
    {0x000, 0x00D, "13.0"},
    {0xA0A, 0xAAA, "10101010.0"},
    {0xF0F, 0xFFF, "15151515.0"},
};

TEST_F(RadioNav, AdfTextFromItsTwoBcdWords) {
  load("orvik_adf");
  m.start();
  for (const adf_case& c : adf_cases) {
    SCOPED_TRACE(testing::Message() << "E 0x" << std::hex << c.e << " F 0x" << c.f);
    sim.set_bits(ADF_EXT, c.e);
    sim.set_bits(ADF_FREQ, c.f);
    m.update();
    EXPECT_EQ(m.evaluate(1), 0.0);
    EXPECT_EQ(m.text(), c.shown);
    EXPECT_FALSE(m.text_overrun());
  }
}

// E is the record as the latest pre-update refreshed it; F is the element's
// own variable, refreshed by the host for the element.
TEST_F(RadioNav, AdfReadsItsExtensionAsOfTheLatestUpdate) {
  load("orvik_adf");
  m.start();
  sim.set_bits(ADF_EXT, 0x105);
  sim.set_bits(ADF_FREQ, 0x712);
  m.update();
  sim.set_bits(ADF_EXT, 0x900);
  sim.set_bits(ADF_FREQ, 0x345);
  m.evaluate(1);
  EXPECT_EQ(m.text(), "1345.5");
  m.update();
  m.evaluate(1);
  EXPECT_EQ(m.text(), "9345.0");
}

#ifdef _WIN32
// The functions a loaded module imports from `dll`, read from its import
// directory in memory.
std::set<std::string> imports_from(HMODULE module, const char* dll) {
  std::set<std::string> names;
  auto* base = reinterpret_cast<const uint8_t*>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (dir.VirtualAddress == 0) return names;
  for (auto* d = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name != 0; ++d) {
    if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0) continue;
    auto* thunk = reinterpret_cast<const IMAGE_THUNK_DATA32*>(base + d->OriginalFirstThunk);
    for (; thunk->u1.AddressOfData != 0; ++thunk) {
      if (thunk->u1.Ordinal & IMAGE_ORDINAL_FLAG32) {
        names.insert("#" + std::to_string(thunk->u1.Ordinal & 0xFFFF));
        continue;
      }
      auto* by_name = reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + thunk->u1.AddressOfData);
      names.insert(reinterpret_cast<const char*>(by_name->Name));
    }
  }
  return names;
}

// Only the four heads import USER32, and only wsprintfA; the C runtime's
// part is atof and sprintf.
TEST_F(RadioNav, OnlyTheHeadsImportUser32AndOnlyWsprintfA) {
  const std::string heads_files[] = {module_file("orvik_vhf_com"), module_file("orvik_ils"),
                                     module_file("orvik_tacan", "head"), module_file("orvik_adf")};
  const std::string others[] = {module_file("orvik_tacan", "dial"), module_file("tarn_radio_master5"),
                                module_file("tarn_autopilot"), module_file("ap_platform_deploy")};
  for (const std::string& f : heads_files) {
    SCOPED_TRACE(f);
    host::module head_module;
    ASSERT_TRUE(head_module.load(f)) << head_module.error();
    HMODULE h = static_cast<HMODULE>(head_module.os_handle());
    EXPECT_EQ(imports_from(h, "USER32.dll"), std::set<std::string>{"wsprintfA"});
    EXPECT_EQ(imports_from(h, "msvcrt.dll"), (std::set<std::string>{"atof", "sprintf"}));
  }
  for (const std::string& f : others) {
    SCOPED_TRACE(f);
    host::module other;
    ASSERT_TRUE(other.load(f)) << other.error();
    EXPECT_TRUE(imports_from(static_cast<HMODULE>(other.os_handle()), "USER32.dll").empty());
    EXPECT_TRUE(imports_from(static_cast<HMODULE>(other.os_handle()), "msvcrt.dll").empty());
  }
}
#endif

// ---- the TACAN distance dial ----

TEST_F(RadioNav, TacanModulesShareTheirNameAndLandInTwoFolders) {
  std::string head_file = module_file("orvik_tacan", "head");
  std::string dial_file = module_file("orvik_tacan", "dial");
  ASSERT_FALSE(head_file.empty());
  ASSERT_FALSE(dial_file.empty());
  EXPECT_NE(head_file, dial_file);
  auto base_name = [](const std::string& f) { return f.substr(f.find_last_of("/\\") + 1); };
  EXPECT_EQ(base_name(head_file), base_name(dial_file));
  for (const std::string& f : {head_file, dial_file}) {
    host::module t(f);
    ASSERT_TRUE(t.loaded()) << t.error();
    EXPECT_STREQ(t.header()->gauge_name, "orvik_tacan");
  }
}

TEST_F(RadioNav, TacanDialRecordsAsGiven) {
  load("orvik_tacan", "dial");
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0]->bitmap_id, 0x1200u);
  const auto* n = reinterpret_cast<const ELEMENT_NEEDLE*>(chain[1]);
  EXPECT_EQ(n->header.element_type, ELEMENT_TYPE_NEEDLE);
  EXPECT_EQ(n->header.bitmap_id, 0x1100u);
  EXPECT_EQ(n->header.pos_x, 168);
  EXPECT_EQ(n->header.pos_y, 182);
  EXPECT_EQ(n->header.pivot_x, 20);
  EXPECT_EQ(n->header.pivot_y, 5);
  EXPECT_EQ(n->needle_var.token, TACAN_DISTANCE);
  const NONLINEARITY table[] = {{47, 218, 0.0, 0.0},   {46, 137, 10.0, 0.0},  {98, 74, 20.0, 0.0},
                                {179, 62, 30.0, 0.0},  {210, 74, 40.0, 0.0},  {256, 121, 60.0, 0.0},
                                {268, 186, 80.0, 0.0}, {243, 246, 100.0, 0.0}};
  ASSERT_EQ(n->nonlinearity_count, 8);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(n->nonlinearity[i].x, table[i].x);
    EXPECT_EQ(n->nonlinearity[i].y, table[i].y);
    EXPECT_EQ(n->nonlinearity[i].value, table[i].value);
    EXPECT_EQ(n->nonlinearity[i].host_work, 0.0);
  }
  EXPECT_EQ(m.mouse_list().size(), 3u);  // takes no clicks

  EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{0x1100, 0x1200}));
  expect_bitmap(m, 0x1200, 327, 327, 24);
  expect_bitmap(m, 0x1100, 132, 7, 24);
  // The needle: white along its axis to the tip, pure black around it.
  dib needle(m.bitmap(0x1100));
  ASSERT_TRUE(needle.complete());
  EXPECT_GT(needle.at(100, 5) & 0xFF, 0xC0u);
  EXPECT_EQ(needle.at(0, 0), 0u);
  EXPECT_EQ(needle.at(131, 0), 0u);
  EXPECT_EQ(needle.at(131, 6), 0u);
  // Pure black outside the case, near black (not transparent) on the face.
  dib face(m.bitmap(0x1200));
  EXPECT_EQ(face.at(0, 0), 0u);
  EXPECT_NE(face.at(168, 120), 0u);
}

TEST_F(RadioNav, TacanNeedleHeldWithinTheScale) {
  load("orvik_tacan", "dial");
  m.start();
  const struct {
    double own, shown;
  } cases[] = {
      {150.0, 100.0}, {-5.0, 0.0}, {INF, 100.0}, {-INF, 0.0}, {0.0, 0.0}, {100.0, 100.0},
      {100.00000000000001, 100.0}, {55.0, 55.0}, {1e-300, 1e-300}, {-1e-300, 0.0},
  };
  for (const auto& c : cases) {
    sim.set(TACAN_DISTANCE, c.own);
    EXPECT_EQ(m.evaluate(1), c.shown) << c.own;
  }
  sim.set(TACAN_DISTANCE, -0.0);
  EXPECT_TRUE(signbit(m.evaluate(1)));  // equal to the limit: passes unchanged
  sim.set(TACAN_DISTANCE, NaN);
  EXPECT_TRUE(isnan(m.evaluate(1)));
  sim.events.clear();
  EXPECT_EQ(m.click(168, 182), 0);
  EXPECT_TRUE(sim.lookups.empty());
}

// ---- the radio master ----

TEST_F(RadioNav, RadioMasterRecordsAsGiven) {
  load("tarn_radio_master5");
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
  const auto* icon = reinterpret_cast<const ELEMENT_ICON*>(chain[1]);
  EXPECT_EQ(icon->header.element_type, ELEMENT_TYPE_ICON);
  EXPECT_EQ(icon->header.bitmap_id, 0x1100u);
  EXPECT_EQ(icon->header.pos_x | icon->header.pos_y, 0);
  EXPECT_EQ(icon->icon_var.token, RADIO_MASTER);
  EXPECT_EQ(icon->image_count, 2);
  EXPECT_EQ(icon->icon_mode, 3u);
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), 4u);
  expect_child(list[1], {5, 6, 86, 83});

  EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{0x100, 0x1100, 0x1101}));
  for (uint32_t id : {0x100u, 0x1100u, 0x1101u}) expect_bitmap(m, id, 93, 93, 8);
  dib off(m.bitmap(0x1100)), on(m.bitmap(0x1101));
  EXPECT_EQ(off.black_pixels(), 93 * 93);  // the background's off position shows
  EXPECT_EQ(on.black_pixels(), 0);         // covers it entirely
  // The corner lamp: a grey lens on the background, green in the on picture.
  uint32_t grey = dib(m.bitmap(0x100)).at(12, 12), green = on.at(12, 12);
  int r = grey >> 16, g = (grey >> 8) & 0xFF, b = grey & 0xFF;
  EXPECT_TRUE(std::min({r, g, b}) >= 80 && std::max({r, g, b}) - std::min({r, g, b}) <= 12)
      << std::hex << grey;
  EXPECT_GT((green >> 8 & 0xFF), (green >> 16) + 60) << std::hex << green;
}

// The toggle goes out at every update at which the battery reads exactly
// 0 and the radio master exactly 1, after both records are refreshed.
TEST_F(RadioNav, RadioMasterInterlockOnExactValuesOnly) {
  load("tarn_radio_master5");
  m.start();
  const struct {
    double battery, radio;
    bool sends;
  } cases[] = {
      {0.0, 1.0, true},        {-0.0, 1.0, true},        {1.0, 1.0, false},
      {1.0, 0.0, false},       {0.0, 0.0, false},        {0.5, 1.0, false},
      {NaN, 1.0, false},       {0.0, 2.0, false},        {0.0, NaN, false},
      {0.0, 1.0000001, false}, {5e-324, 1.0, false},     {0.0, 0.9999999999999999, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "battery " << c.battery << " radio " << c.radio);
    sim.set(BATTERY, c.battery);
    sim.set(RADIO_MASTER, c.radio);
    sim.events.clear();
    sim.lookups.clear();
    for (int i = 0; i < 3; ++i) m.update();
    EXPECT_EQ(sim.lookups, (std::vector<int32_t>{BATTERY, RADIO_MASTER, BATTERY, RADIO_MASTER, BATTERY, RADIO_MASTER}));
    ASSERT_EQ(sim.events.size(), c.sends ? 3u : 0u);  // again at every update: no latch
    for (const auto& e : sim.events) {
      EXPECT_EQ(e.id, RADIO_MASTER_TOGGLE);
      EXPECT_EQ(e.value, 0u);
    }
    // Nothing but an update sends it.
    sim.events.clear();
    m.draw();
    m.evaluate(1);
    EXPECT_TRUE(sim.events.empty());
  }
}

// With the battery off a click turns the radio master on, and the next
// update turns it off again; with the battery on it stays.
TEST_F(RadioNav, RadioMasterClickAndDropOut) {
  load("tarn_radio_master5");
  m.start();
  sim.set(BATTERY, 0.0);
  sim.set(RADIO_MASTER, 0.0);
  m.update();
  sim.events.clear();
  expect_zone(m, {5, 6, 86, 83}, RADIO_MASTER_TOGGLE);  // one event per click, the interlock adds none
  for (auto [x, y] : {std::pair{4, 6}, {91, 6}, {5, 5}, {5, 89}}) EXPECT_EQ(m.click(x, y), 0) << x << "," << y;
  sim.set(RADIO_MASTER, 1.0);  // the simulator applied the click
  sim.events.clear();
  m.update();
  ASSERT_EQ(sim.events.size(), 1u);
  EXPECT_EQ(sim.events[0].id, RADIO_MASTER_TOGGLE);
  sim.set(BATTERY, 1.0);
  sim.events.clear();
  m.update();
  EXPECT_TRUE(sim.events.empty());
  // The icon shows the radio master's value itself.
  for (double v : {0.0, 1.0, 0.5}) {
    sim.set(RADIO_MASTER, v);
    EXPECT_EQ(m.evaluate(1), v);
  }
}

// ---- the autopilot platform ----

constexpr size_t MSTR_LEVER = 1, ALT_LEVER = 2, SELECTOR = 3;

struct ap_zone {
  const char* name;
  box b;
  uint32_t event;
};

// List order: MSTR, ALT, PUSH, LOC, APPR, OFF. OFF sends the approach-hold
// toggle, as APPR does.
const ap_zone ap_zones[] = {
    {"MSTR", {264, 309, 103, 154}, 0x1002C}, {"ALT", {521, 354, 107, 137}, 0x100BE},
    {"PUSH", {534, 508, 79, 121}, WINDOW_4},  {"LOC", {101, 243, 59, 160}, 0x100BB},
    {"APPR", {179, 252, 65, 149}, 0x100BC},  {"OFF", {21, 273, 61, 143}, 0x100BC},
};

TEST_F(RadioNav, AutopilotRecordsAsGiven) {
  load("tarn_autopilot");
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 4u);
  EXPECT_EQ(chain[0]->bitmap_id, 0x1400u);
  const struct {
    uint32_t id;
    int32_t x, y, token, images;
  } icons[] = {{0x1100, 283, 322, AP_MASTER, 2}, {0x1200, 548, 358, AP_ALT, 2}, {0x1300, 3, 163, 0, 3}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto* icon = reinterpret_cast<const ELEMENT_ICON*>(chain[i + 1]);
    EXPECT_EQ(icon->header.element_type, ELEMENT_TYPE_ICON);
    EXPECT_EQ(icon->header.bitmap_id, icons[i].id);
    EXPECT_EQ(icon->header.pos_x, icons[i].x);
    EXPECT_EQ(icon->header.pos_y, icons[i].y);
    EXPECT_EQ(icon->icon_var.token, icons[i].token);
    EXPECT_EQ(icon->image_count, icons[i].images);
    EXPECT_EQ(icon->icon_mode, 3u);
  }
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), 9u);
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(ap_zones[i].name);
    expect_child(list[1 + i], ap_zones[i].b);
  }

  EXPECT_EQ(m.bitmap_ids(),
            (std::vector<uint32_t>{0x1100, 0x1101, 0x1200, 0x1201, 0x1300, 0x1301, 0x1302, 0x1400}));
  expect_bitmap(m, 0x1400, 820, 785, 24);
  expect_bitmap(m, 0x1100, 57, 127, 8);
  expect_bitmap(m, 0x1101, 57, 127, 8);
  expect_bitmap(m, 0x1200, 57, 117, 8);
  expect_bitmap(m, 0x1201, 57, 127, 8);
  for (uint32_t id : {0x1300u, 0x1301u, 0x1302u}) expect_bitmap(m, id, 250, 265, 8);
  EXPECT_EQ(dib(m.bitmap(0x1100)).black_pixels(), 57 * 127);
  EXPECT_EQ(dib(m.bitmap(0x1200)).black_pixels(), 57 * 117);
  // Pictures drawn over the platform cover what is under them.
  for (uint32_t id : {0x1101u, 0x1201u, 0x1300u, 0x1301u, 0x1302u})
    EXPECT_EQ(dib(m.bitmap(id)).black_pixels(), 0) << std::hex << id;
  EXPECT_EQ(dib(m.bitmap(0x1400)).at(0, 0), 0u);  // the surround is transparent
}

TEST_F(RadioNav, AutopilotZonesSendTheirEvents) {
  load("tarn_autopilot");
  m.start();
  for (const ap_zone& z : ap_zones) {
    SCOPED_TRACE(z.name);
    expect_zone(m, z.b, z.event);
  }
  // The trim window, the knob on top of the controller and the AILERON knob.
  sim.events.clear();
  for (auto [x, y] : {std::pair{450, 210}, {450, 82}, {445, 395}}) EXPECT_EQ(m.click(x, y), 0) << x << "," << y;
  EXPECT_TRUE(sim.events.empty());
}

// The selector's picture from the NAV hold (A) and approach hold (B) records
// as the latest update refreshed them; otherwise its own value.
TEST_F(RadioNav, AutopilotSelectorShowsThePairOfHolds) {
  load("tarn_autopilot");
  m.start();
  constexpr double OWN = 0.25;  // what the host holds for the selector's VAR_NONE
  sim.set_none_value(OWN);
  const struct {
    double nav, approach, shown;
  } cases[] = {
      {0.0, 0.0, 0.0},  {1.0, 0.0, 1.0},  {1.0, 1.0, 2.0},  {-0.0, -0.0, 0.0}, {1.0, -0.0, 1.0},
      {0.0, 1.0, OWN},  {2.0, 0.0, OWN},  {2.0, 1.0, OWN},  {NaN, 0.0, OWN},   {1.0, NaN, OWN},
      {0.5, 0.0, OWN},  {1.0, 0.999, OWN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "NAV " << c.nav << " approach " << c.approach);
    sim.set(AP_NAV, c.nav);
    sim.set(AP_APPROACH, c.approach);
    sim.lookups.clear();
    m.update();
    EXPECT_EQ(sim.lookups, (std::vector<int32_t>{AP_NAV, AP_APPROACH}));
    EXPECT_EQ(m.evaluate(SELECTOR), c.shown);
  }
  // Values set after the update count only from the next one.
  sim.set(AP_NAV, 1.0);
  sim.set(AP_APPROACH, 1.0);
  EXPECT_EQ(m.evaluate(SELECTOR), OWN);
  m.update();
  EXPECT_EQ(m.evaluate(SELECTOR), 2.0);
}

// OFF sends the approach-hold toggle: from LOC it turns approach hold on
// (APPR), from APPR off again (LOC).
TEST_F(RadioNav, AutopilotOffPositionTogglesApproachHold) {
  load("tarn_autopilot");
  m.start();
  sim.set(AP_NAV, 1.0);
  sim.set(AP_APPROACH, 0.0);
  m.update();
  EXPECT_EQ(m.evaluate(SELECTOR), 1.0);
  for (double after : {1.0, 0.0}) {
    sim.events.clear();
    ASSERT_EQ(m.click(50, 340), 1);
    ASSERT_EQ(sim.events.size(), 1u);
    ASSERT_EQ(sim.events[0].id, 0x100BCu);
    sim.set(AP_APPROACH, after);  // the simulator applied the toggle
    m.update();
    EXPECT_EQ(m.evaluate(SELECTOR), after == 1.0 ? 2.0 : 1.0);
  }
}

TEST_F(RadioNav, AutopilotLeversShowTheirSwitches) {
  load("tarn_autopilot");
  m.start();
  for (double v : {0.0, 1.0, 0.5, NaN}) {
    sim.set(AP_MASTER, v);
    sim.set(AP_ALT, v);
    double master = m.evaluate(MSTR_LEVER), alt = m.evaluate(ALT_LEVER);
    if (isnan(v)) {
      EXPECT_TRUE(isnan(master) && isnan(alt));
    } else {
      EXPECT_EQ(master, v);
      EXPECT_EQ(alt, v);
    }
  }
  EXPECT_TRUE(sim.events.empty());
}

// ---- the deploy handle ----

TEST_F(RadioNav, DeployHandleTooltipBoxAndEvent) {
  load("ap_platform_deploy");
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
  EXPECT_EQ(m.bitmap_ids(), std::vector<uint32_t>{0x100});
  expect_bitmap(m, 0x100, 106, 130, 8);

  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), 5u);
  const MOUSERECT* t = list[1];
  EXPECT_EQ(t->rect_type, MOUSE_RECT_TOOLTIP);
  ASSERT_NE(t->action.tooltip_text, nullptr);
  EXPECT_EQ(std::string(t->action.tooltip_text), "Deploy Autopilot");
  ASSERT_NE(t->arg, nullptr);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(static_cast<const uint32_t*>(t->arg)[w], 0u);
  expect_child(list[2], {1, 0, 102, 127});

  m.start();
  expect_zone(m, {1, 0, 102, 127}, WINDOW_4);
  sim.events.clear();
  for (auto [x, y] : {std::pair{0, 0}, {103, 0}, {1, 127}, {105, 129}}) EXPECT_EQ(m.click(x, y), 0) << x << "," << y;
  EXPECT_TRUE(sim.events.empty());
}

// Deploying and stowing are one toggle: the handle opens the platform's
// window and its PUSH button closes it.
TEST_F(RadioNav, DeployAndStowSendTheSameWindowToggle) {
  host::module platform(module_file("tarn_autopilot"));
  load("ap_platform_deploy");
  ASSERT_TRUE(platform.loaded()) << platform.error();
  m.start();
  platform.start();
  sim.events.clear();
  m.click(50, 60);
  platform.click(573, 568);
  ASSERT_EQ(sim.events.size(), 2u);
  EXPECT_EQ(sim.events[0].id, WINDOW_4);
  EXPECT_EQ(sim.events[1].id, WINDOW_4);
  platform.kill();
}

}  // namespace
