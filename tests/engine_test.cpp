// The engine dials: every module of the four designs, driven through the
// stand-in host. Cases are tables over the designs and their four engines.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dial_point.h"
#include "geometry.h"
#include "host.h"

using host::simulator;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double TINY = std::numeric_limits<double>::denorm_min();

// What one needle of a design must carry.
struct needle_layout {
  uint32_t bitmap;
  int32_t x, y;              // pivot on the gauge
  int32_t pivot_x, pivot_y;  // pivot inside the needle bitmap
  std::vector<dial_point> points;  // the painted marks, in table order
};

struct design {
  const char* prefix;  // module name without the engine digit
  int32_t tokens[4];   // engines 1 to 4
  uint32_t dials[4];
  std::vector<needle_layout> needles;
  bool refreshes_speed;  // keeps the speed as a stand-alone record
};

const std::vector<design>& designs() {
  static const std::vector<design> all = {
      // Hundreds of degrees Celsius on the face, Rankine in the variable:
      // '1' to '10' stand 180 apart, '0' stands 212 below '1'.
      {"orvik_egt_",
       {567, 577, 587, 597},
       {0x1200, 0x1200, 0x1200, 0x1200},
       {{0x1100, 150, 150, 15, 15,
         {{249, 104, 460.0},    // '0'
          {257, 194, 672.0},    // '1'
          {192, 257, 852.0},    // '2'
          {148, 265, 1032.0},   // '3'
          {104, 257, 1212.0},   // '4'
          {66, 231, 1392.0},    // '5'
          {40, 194, 1572.0},    // '6'
          {29, 150, 1752.0},    // red limit mark in place of '7'
          {39, 104, 1932.0},    // '8'
          {66, 66, 2112.0},     // '9'
          {103, 39, 2292.0}}}},  // '10'
       false},
      {"orvik_n1_",
       {624, 643, 662, 681},
       {0x1700, 0x1800, 0x1800, 0x1800},
       {{0x1100, 149, 150, 32, 14,
         {{146, 38, 0.0},  // white mark at the top
          {205, 52, 10.0},
          {246, 94, 20.0},
          {260, 148, 30.0},
          {248, 206, 40.0},
          {206, 248, 50.0},
          {148, 265, 60.0},
          {88, 253, 70.0},
          {44, 210, 80.0},
          {27, 150, 90.0},
          {46, 97, 100.0}}},  // red mark
        // The sub-dial's figures '0' to '9'.
        {0x1300, 113, 86, 5, 5,
         {{111, 45, 0.0},
          {134, 55, 1.0},
          {148, 73, 2.0},
          {149, 95, 3.0},
          {135, 115, 4.0},
          {111, 123, 5.0},
          {86, 115, 6.0},
          {73, 95, 7.0},
          {74, 72, 8.0},
          {88, 53, 9.0}}}},
       true},
      // Pounds per hour; the face's figures are thousands.
      {"orvik_ff_",
       {638, 657, 676, 695},
       {0x1200, 0x1200, 0x1200, 0x1200},
       {{0x1100, 149, 150, 14, 11,
         {{149, 34, 0.0},
          {261, 133, 1000.0},
          {184, 261, 2000.0},
          {42, 198, 3000.0},  // last large figure
          {35, 179, 4000.0},  // first small figure
          {30, 144, 6000.0},
          {37, 107, 8000.0},
          {54, 75, 10000.0},
          {82, 51, 12000.0}}}},
       false},
      // The face reads psi; the variable is in the host's units.
      {"orvik_oilpress_",
       {562, 572, 582, 592},
       {0x1300, 0x1300, 0x1300, 0x1300},
       {{0x1400, 150, 150, 22, 15,
         {{245, 201, 0.0},      // '0'
          {203, 242, 2794.0},   // long tick at 5
          {148, 257, 5588.0},   // '10'
          {90, 243, 8382.0},    // long tick at 15
          {45, 199, 11176.0},   // '20'
          {36, 147, 13970.0},   // long tick at 25
          {49, 91, 16765.0},    // '30', not 16764
          {145, 33, 22353.0},   // '40', not 22352
          {245, 89, 27940.0}}}},  // '50'
       false},
  };
  return all;
}

const design& design_named(const std::string& prefix) {
  for (const design& d : designs())
    if (prefix == d.prefix) return d;
  throw std::runtime_error(prefix);
}

std::string module_name(const design& d, int engine) { return d.prefix + std::to_string(engine); }

// Every token any engine dial reads.
std::vector<int32_t> all_tokens() {
  std::vector<int32_t> tokens;
  for (const design& d : designs()) tokens.insert(tokens.end(), d.tokens, d.tokens + 4);
  return tokens;
}

bool same(double a, double b) {
  if (isnan(a) || isnan(b)) return isnan(a) && isnan(b);
  return a == b && signbit(a) == signbit(b);
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    simulator::get().reset();
    host::sound_library::use(host::sound_library::full);
  }
  void TearDown() override {
    for (auto& m : loaded) m->unload();
    host::sound_library::force_unload();
  }
  host::module& load(const std::string& name) {
    loaded.push_back(std::make_unique<host::module>());
    host::module& m = *loaded.back();
    EXPECT_TRUE(m.load(host::module_path(name))) << name << ": " << m.error();
    return m;
  }
  // Every engine token reads `decoy`, the module's own token `value`.
  static void set_engine(const design& d, int engine, double value, double decoy) {
    for (int32_t t : all_tokens()) simulator::get().set(t, decoy);
    simulator::get().set(d.tokens[engine - 1], value);
  }
  std::vector<std::unique_ptr<host::module>> loaded;
};

TEST_F(EngineTest, EachModuleCarriesItsDesignsElements) {
  for (const design& d : designs()) {
    for (int engine = 1; engine <= 4; ++engine) {
      std::string name = module_name(d, engine);
      SCOPED_TRACE(name);
      host::module& m = load(name);
      if (!m.loaded()) continue;
      std::vector<ELEMENT_HEADER*> chain = m.chain();
      ASSERT_EQ(chain.size(), 1 + d.needles.size());
      EXPECT_EQ(chain[0]->bitmap_id, d.dials[engine - 1]);
      for (size_t k = 0; k < d.needles.size(); ++k) {
        const needle_layout& s = d.needles[k];
        SCOPED_TRACE("needle " + std::to_string(k));
        ASSERT_EQ(chain[k + 1]->element_type, ELEMENT_TYPE_NEEDLE);
        auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(chain[k + 1]);
        EXPECT_EQ(n->header.bitmap_id, s.bitmap);
        EXPECT_EQ(n->header.pos_x, s.x);
        EXPECT_EQ(n->header.pos_y, s.y);
        EXPECT_EQ(n->header.pivot_x, s.pivot_x);
        EXPECT_EQ(n->header.pivot_y, s.pivot_y);
        EXPECT_EQ(n->needle_var.token, d.tokens[engine - 1]);
        // The host places the needle on the marks the dial is painted with.
        ASSERT_EQ(n->nonlinearity_count, static_cast<int32_t>(s.points.size()));
        for (size_t r = 0; r < s.points.size(); ++r) {
          EXPECT_EQ(n->nonlinearity[r].x, s.points[r].x) << "row " << r;
          EXPECT_EQ(n->nonlinearity[r].y, s.points[r].y) << "row " << r;
          EXPECT_EQ(n->nonlinearity[r].value, s.points[r].value) << "row " << r;
          EXPECT_EQ(n->nonlinearity[r].host_work, 0.0) << "row " << r;
        }
        // Each needle's other words are zero.
        for (uint32_t w : n->reserved_23_28) EXPECT_EQ(w, 0u);
        for (uint32_t w : n->reserved_31_56) EXPECT_EQ(w, 0u);
        for (uint32_t w : n->reserved_58_59) EXPECT_EQ(w, 0u);
      }
      // A display only: no click area.
      EXPECT_EQ(m.mouse_list().size(), 3u);
      EXPECT_EQ(m.tooltip(), nullptr);
    }
  }
}

TEST_F(EngineTest, MainNeedlesHoldTheirLimitsAndPassNaN) {
  struct clamp_case {
    const char* design;
    double own;
    double expected;
  } cases[] = {
      {"orvik_egt_", 300.0, 420.0},  // below the first mark (460)
      {"orvik_egt_", 420.0, 420.0},
      {"orvik_egt_", 1752.0, 1752.0},
      {"orvik_egt_", 2292.0, 2292.0},
      {"orvik_egt_", nextafter(2292.0, INFINITY), 2292.0},
      {"orvik_egt_", 3000.0, 2292.0},
      {"orvik_egt_", -INFINITY, 420.0},
      {"orvik_egt_", NaN, NaN},
      {"orvik_n1_", -0.5, 0.0},
      {"orvik_n1_", 0.0, 0.0},
      {"orvik_n1_", -0.0, -0.0},  // equal to the floor: passes unchanged
      {"orvik_n1_", 100.0, 100.0},
      {"orvik_n1_", nextafter(100.0, INFINITY), 100.0},
      {"orvik_n1_", 105.0, 100.0},
      {"orvik_n1_", NaN, NaN},
      {"orvik_ff_", -1.0, 0.0},
      {"orvik_ff_", 12500.0, 12500.0},  // above the last mark, below the ceiling
      {"orvik_ff_", 13000.0, 13000.0},
      {"orvik_ff_", 20000.0, 13000.0},
      {"orvik_ff_", NaN, NaN},
      {"orvik_oilpress_", -1.0, 0.0},
      {"orvik_oilpress_", 30000.0, 30000.0},  // above '50'
      {"orvik_oilpress_", 135710.0, 135710.0},
      {"orvik_oilpress_", 200000.0, 135710.0},
      {"orvik_oilpress_", INFINITY, 135710.0},
      {"orvik_oilpress_", NaN, NaN},
  };
  for (const design& d : designs()) {
    for (int engine = 1; engine <= 4; ++engine) {
      std::string name = module_name(d, engine);
      host::module& m = load(name);
      if (!m.loaded()) continue;
      m.start();
      for (const clamp_case& c : cases) {
        if (d.prefix != std::string(c.design)) continue;
        // The other engines read a value that would show through the clamp.
        set_engine(d, engine, c.own, isnan(c.own) ? 50.0 : NaN);
        m.update();
        double got = m.evaluate(1);
        EXPECT_TRUE(same(got, c.expected)) << name << " own " << c.own << " gave " << got;
      }
      m.kill();
    }
  }
}

TEST_F(EngineTest, VernierOffsetsTheSpeedAboveZeroElseShowsItsOwnValue) {
  const design& n1 = design_named("orvik_n1_");
  // The record is what the latest pre-update fetched; the own value is what
  // the host refreshed for the vernier just before it asked.
  struct vernier_case {
    double record;
    double own;
    double expected;
  } cases[] = {
      {0.0, 42.0, 42.0},  {-0.0, 42.0, 42.0}, {-3.0, 42.0, 42.0}, {NaN, 42.0, 42.0},
      {-INFINITY, 42.0, 42.0},
      {0.0, NaN, NaN},    {-0.0, -0.0, -0.0},  // the own value, sign and all
      {TINY, 42.0, 6.0},  {1.0, 42.0, 7.0},   {3.0, 42.0, 9.0},  // 9: the sub-dial's last mark
      {60.0, 42.0, 66.0}, {100.0, 42.0, 106.0},  // no wrap onto the sub-dial
      {250.0, 42.0, 256.0},                      // nor a clamp at full speed
      {INFINITY, 42.0, INFINITY},
  };
  for (int engine = 1; engine <= 4; ++engine) {
    std::string name = module_name(n1, engine);
    host::module& m = load(name);
    if (!m.loaded()) continue;
    m.start();
    for (const vernier_case& c : cases) {
      set_engine(n1, engine, c.record, 77.0);
      m.update();
      set_engine(n1, engine, c.own, 77.0);
      double got = m.evaluate(2);
      EXPECT_TRUE(same(got, c.expected))
          << name << " record " << c.record << " own " << c.own << " gave " << got;
      // The main needle reads only its own value (every own value here
      // lies within its limits).
      EXPECT_TRUE(same(m.evaluate(1), c.own)) << name;
    }
    m.kill();
  }
}

TEST_F(EngineTest, VernierShowsItsOwnValueUntilTheFirstUpdate) {
  const design& n1 = design_named("orvik_n1_");
  for (int engine = 1; engine <= 4; ++engine) {
    std::string name = module_name(n1, engine);
    host::module& m = load(name);
    if (!m.loaded()) continue;
    m.install();
    m.initialize();
    m.draw();
    for (double own : {55.0, 0.0, -1.0, 250.0}) {
      set_engine(n1, engine, own, 77.0);
      EXPECT_EQ(m.evaluate(2), own) << name;
    }
    // The first update fetches the speed, and from then on the vernier
    // follows the record, not its own value.
    set_engine(n1, engine, 2.0, 77.0);
    m.update();
    set_engine(n1, engine, 55.0, 77.0);
    EXPECT_EQ(m.evaluate(2), 8.0) << name;
    m.kill();
  }
}

// A module bitmap's pixel as 0x00RRGGBB, rows top-down (8-bit with its
// palette, or 24-bit).
struct dib_view {
  std::vector<uint8_t> bytes;
  int32_t width = 0, height = 0;
  uint16_t bpp = 0;
  explicit dib_view(std::vector<uint8_t> b) : bytes(std::move(b)) {
    if (bytes.size() < 40) return;
    memcpy(&width, &bytes[4], 4);
    memcpy(&height, &bytes[8], 4);
    memcpy(&bpp, &bytes[14], 2);
  }
  uint32_t at(int x, int y) const {
    size_t stride = (static_cast<size_t>(width) * bpp + 31) / 32 * 4;
    size_t row = 40 + (bpp == 8 ? 1024 : 0) + stride * static_cast<size_t>(height - 1 - y);
    const uint8_t* p;
    if (bpp == 8)
      p = &bytes[40 + 4 * bytes[row + x]];
    else
      p = &bytes[row + 3 * static_cast<size_t>(x)];
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
  }
};

bool bright(uint32_t rgb) {
  return ((rgb >> 16) & 0xFF) > 120 || ((rgb >> 8) & 0xFF) > 120 || (rgb & 0xFF) > 120;
}

// At each table value the host turns the needle towards that row's point;
// the dial must show a mark where the needle's tip then lies.
TEST_F(EngineTest, AMarkLiesUnderTheNeedleTipAtEveryTableRow) {
  for (const design& d : designs()) {
    for (int engine = 1; engine <= 2; ++engine) {  // both speed-dial ids
      std::string name = module_name(d, engine);
      SCOPED_TRACE(name);
      host::module& m = load(name);
      if (!m.loaded()) continue;
      dib_view dial(m.bitmap(d.dials[engine - 1]));
      ASSERT_EQ(dial.bpp, 8);
      for (const needle_layout& s : d.needles) {
        SCOPED_TRACE("needle " + std::to_string(s.bitmap));
        // The tip: the needle's rightmost painted pixel.
        dib_view needle(m.bitmap(s.bitmap));
        ASSERT_EQ(needle.bpp, 24);
        int tip_x = 0;
        for (int y = 0; y < needle.height; ++y)
          for (int x = 0; x < needle.width; ++x)
            if (needle.at(x, y) != 0 && x > tip_x) tip_x = x;
        double length = tip_x - s.pivot_x;
        EXPECT_GT(length, 20);
        for (size_t r = 0; r < s.points.size(); ++r) {
          double a = atan2(s.points[r].y - s.y, s.points[r].x - s.x);
          int hits = 0;
          for (double back : {1.0, 2.0, 3.0}) {
            int x = static_cast<int>(floor(s.x + 0.5 + (length - back) * cos(a)));
            int y = static_cast<int>(floor(s.y + 0.5 + (length - back) * sin(a)));
            if (bright(dial.at(x, y))) ++hits;
          }
          EXPECT_GE(hits, 2) << "row " << r << " value " << s.points[r].value;
        }
      }
    }
  }
}

TEST_F(EngineTest, OnlyTheSpeedDialsLookUpAndOnlyTheirOwnEngine) {
  simulator& sim = simulator::get();
  for (const design& d : designs()) {
    for (int engine = 1; engine <= 4; ++engine) {
      std::string name = module_name(d, engine);
      SCOPED_TRACE(name);
      host::module& m = load(name);
      if (!m.loaded()) continue;
      sim.lookups.clear();
      m.start();
      m.update();
      m.draw();
      m.kill();
      std::vector<int32_t> expected;
      if (d.refreshes_speed) expected.assign(2, d.tokens[engine - 1]);  // one per update
      EXPECT_EQ(sim.lookups, expected);
      EXPECT_TRUE(sim.events.empty());
      EXPECT_TRUE(sim.named.empty());
      EXPECT_EQ(sim.count_sounds(host::sound_call::play), 0);
    }
  }
}

}  // namespace
