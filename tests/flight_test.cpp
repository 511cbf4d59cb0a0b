// Flight instruments through the stand-in host: the airspeed indicator's
// take-off callouts, its needle and drum values, and the dial-only module.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "host.h"
#include "host_ids.h"
#include "render.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

const std::string S60 = "sound\\60kts.wav";
const std::string S70 = "sound\\70kts.wav";
const std::string GO = "sound\\go.wav";
const std::string ABORT = "sound\\abort.wav";
using sounds = std::vector<std::string>;

const double NaN = nan("");

// Chain positions of the airspeed dial.
constexpr size_t DRUM = 1, NEEDLE = 2;

// A shown airspeed module and the pre-updates that drive it.
class airspeed_module {
 public:
  airspeed_module() = default;
  explicit airspeed_module(const std::string& name) { load(name); }
  bool load(const std::string& name) { return m_.load(host::module_path(name)); }
  host::module& module() { return m_; }

  // One pre-update at `knots`, `injection`; returns the sounds it requested.
  sounds update(double knots, double injection = 0.0) {
    simulator& sim = simulator::get();
    sim.set(VAR_AIRSPEED_KNOTS, knots);
    sim.set(VAR_ENGINE1_INJECTION_ON, injection);
    size_t before = sim.sounds.size();
    m_.update();
    sounds played;
    for (size_t i = before; i < sim.sounds.size(); ++i) {
      const host::sound_call& call = sim.sounds[i];
      if (call.kind != host::sound_call::play) continue;
      EXPECT_TRUE(call.text_empty) << call.path;  // every request passes "" and 0
      EXPECT_EQ(call.number, 0) << call.path;
      played.push_back(call.path);
    }
    return played;
  }
  sounds run(const std::vector<double>& knots, double injection = 0.0) {
    sounds all;
    for (double v : knots)
      for (const std::string& s : update(v, injection)) all.push_back(s);
    return all;
  }
  // `n` updates; fails the test if any but the last requests a sound.
  sounds run_quiet_then_last(int n, double knots, double injection) {
    for (int i = 1; i < n; ++i) {
      sounds s = update(knots, injection);
      if (!s.empty()) {
        ADD_FAILURE() << "sound " << s[0] << " at update " << i << " of " << n;
        return s;
      }
    }
    return update(knots, injection);
  }

 private:
  host::module m_;
};

// ---- take-off callouts, on both callout modules ----

class Callouts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    host::reset();
    ASSERT_TRUE(asi.load(GetParam())) << asi.module().error();
    asi.module().start();
  }
  void TearDown() override {
    asi.module().kill();
    asi.module().unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  // Arms the decision at exactly 121 knots: 351 counted updates, no sound.
  void arm_at_121() {
    EXPECT_EQ(asi.run_quiet_then_last(351, 121.0, 1.0), sounds{});
  }
  airspeed_module asi;
};

TEST_P(Callouts, SixtyAndSeventyKnotWindows) {
  struct {
    const char* name;
    std::vector<double> knots;
    sounds expected;
  } cases[] = {
      {"59", {59}, {S60}},
      {"window edges", {58, 60, 58, 60}, {}},
      {"held inside", {59, 59, 59}, {S60}},
      {"out above and back", {59, 61, 59}, {S60, S60}},
      {"out below and back", {59, 57, 59}, {S60, S60}},
      {"60 keeps the flag", {59, 60, 59}, {S60}},
      {"58 keeps the flag", {59, 58, 59}, {S60}},
      {"NaN keeps the flag", {59, NaN, 59}, {S60}},
      {"69, 71, 69", {69, 71, 69}, {S70}},
      {"69, 67, 69", {69, 67, 69}, {S70, S70}},
      {"69, 68, 69", {69, 68, 69}, {S70}},
      {"70 edges", {68, 70, 68, 70}, {}},
      {"climb in steps of 1", {55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71},
       {S60, S70}},
      {"59.99 and 69.99", {59.99, 69.99}, {S60, S70}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    asi.update(0.0);  // both calls re-armed
    EXPECT_EQ(asi.run(c.knots), c.expected);
  }
}

TEST_P(Callouts, GoOrAbortAfter351CountedUpdates) {
  struct {
    double knots;
    std::string call;
  } cases[] = {{100.0, ABORT}, {125.0, GO}, {70.5, ABORT}, {129.5, GO}, {120.9, ABORT}, {121.1, GO}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.knots);
    EXPECT_EQ(asi.run_quiet_then_last(351, c.knots, 1.0), sounds{c.call});
    // The count starts again from 0: the next call comes 351 updates later.
    EXPECT_EQ(asi.run_quiet_then_last(351, c.knots, 1.0), sounds{c.call});
  }
}

TEST_P(Callouts, NothingCountedOutsideTheWindowOrWithoutInjection) {
  struct {
    double knots;
    double injection;
  } cases[] = {{70.0, 1.0}, {130.0, 1.0}, {100.0, 0.99}, {100.0, 2.0},
               {100.0, 0.0}, {NaN, 1.0},  {100.0, NaN},  {150.0, 1.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.knots) + " knots, injection " + std::to_string(c.injection));
    EXPECT_EQ(asi.run(std::vector<double>(400, c.knots), c.injection), sounds{});
    // Had any of those updates counted, the decision would come early.
    EXPECT_EQ(asi.run_quiet_then_last(351, 100.0, 1.0), sounds{ABORT});
  }
}

TEST_P(Callouts, CountsAddUpAcrossStretches) {
  struct {
    int first;
    int second;
  } cases[] = {{200, 151}, {1, 350}, {350, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
    EXPECT_EQ(asi.run(std::vector<double>(c.first, 100.0), 1.0), sounds{});
    // Between the stretches: out of the window, then injection off.
    EXPECT_EQ(asi.run(std::vector<double>(40, 150.0), 1.0), sounds{});
    EXPECT_EQ(asi.run(std::vector<double>(40, 100.0), 0.0), sounds{});
    EXPECT_EQ(asi.run_quiet_then_last(c.second, 100.0, 1.0), sounds{ABORT});
  }
}

TEST_P(Callouts, DecisionArmedAtExactly121WaitsForTheNextSpeed) {
  struct {
    const char* name;
    std::vector<double> knots;
    double injection;
    sounds expected;
  } cases[] = {
      {"121.5 with injection off", {121.5}, 0.0, {GO}},
      {"50 knots", {50.0}, 0.0, {ABORT}},
      {"59 knots: two calls in one update", {59.0}, 0.0, {S60, ABORT}},
      {"still 121, then outside the window", {121.0, 121.0, 200.0}, 0.0, {GO}},
      {"NaN keeps it armed", {NaN, 125.0}, 0.0, {GO}},
      {"counting on past 351", {121.0, 121.0, 121.0, 100.0}, 1.0, {ABORT}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    arm_at_121();
    EXPECT_EQ(asi.run(c.knots, c.injection), c.expected);
    // Decided: the count restarted from 0.
    EXPECT_EQ(asi.run_quiet_then_last(351, 100.0, 1.0), sounds{ABORT});
  }
}

TEST_P(Callouts, RecordsRefreshedAirspeedThenInjection) {
  simulator& sim = simulator::get();
  sim.lookups.clear();
  asi.update(100.0);
  asi.update(100.0);
  EXPECT_EQ(sim.lookups, (std::vector<int32_t>{VAR_AIRSPEED_KNOTS, VAR_ENGINE1_INJECTION_ON,
                                               VAR_AIRSPEED_KNOTS, VAR_ENGINE1_INJECTION_ON}));
}

INSTANTIATE_TEST_SUITE_P(Airspeed, Callouts, ::testing::Values("tarn_asi", "tarn_asi_TEST9"));

// ---- lifecycle and the sound library ----

class CalloutLife : public ::testing::Test {
 protected:
  void SetUp() override { host::reset(); }
  void TearDown() override {
    sl::force_unload();
    sl::use(sl::full);
  }
};

// Pre-updates before the first pre-draw count for nothing: the first draw
// clears the flags, the count and a pending decision; later draws clear nothing.
TEST_F(CalloutLife, FirstDrawClearsWhatEarlierUpdatesDid) {
  struct {
    double knots;
    sounds call;
  } cases[] = {{59.0, {S60}}, {69.0, {S70}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.knots);
    airspeed_module asi("tarn_asi");
    host::module& m = asi.module();
    m.install();
    m.initialize();
    EXPECT_EQ(asi.run(std::vector<double>(350, 100.0), 1.0), sounds{});
    EXPECT_EQ(asi.update(c.knots), c.call);
    m.draw();
    EXPECT_EQ(asi.update(c.knots), c.call);
    EXPECT_EQ(asi.run_quiet_then_last(351, 100.0, 1.0), sounds{ABORT});
    EXPECT_EQ(asi.run(std::vector<double>(300, 100.0), 1.0), sounds{});
    m.draw();
    m.draw();
    EXPECT_EQ(asi.run_quiet_then_last(51, 100.0, 1.0), sounds{ABORT});
    m.kill();
  }
  airspeed_module asi("tarn_asi");
  host::module& m = asi.module();
  m.install();
  m.initialize();
  EXPECT_EQ(asi.run(std::vector<double>(351, 121.0), 1.0), sounds{});  // decision pending
  m.draw();
  EXPECT_EQ(asi.update(50.0), sounds{});
  EXPECT_EQ(asi.run_quiet_then_last(351, 100.0, 1.0), sounds{ABORT});
  m.kill();
}

TEST_F(CalloutLife, TwoNamesKeepTheirOwnState) {
  airspeed_module a("tarn_asi"), b("tarn_asi_TEST9");
  ASSERT_TRUE(a.module().loaded() && b.module().loaded());
  a.module().start();
  b.module().start();
  EXPECT_EQ(a.update(59.0), sounds{S60});
  EXPECT_EQ(b.update(59.0), sounds{S60});
  EXPECT_EQ(a.update(59.0), sounds{});
  EXPECT_EQ(a.run(std::vector<double>(350, 100.0), 1.0), sounds{});
  EXPECT_EQ(b.update(100.0, 1.0), sounds{});  // b has counted 1
  EXPECT_EQ(a.update(100.0, 1.0), sounds{ABORT});
  a.module().kill();
  b.module().kill();
}

// With no play entry every request is skipped, yet flags and count change as
// if the sounds had played.
TEST_F(CalloutLife, StateChangesWithoutThePlayEntry) {
  for (sl::variant v : {sl::absent, sl::without_play}) {
    SCOPED_TRACE(v == sl::absent ? "library absent" : "no GaugePlaySound");
    simulator& sim = simulator::get();
    sim.reset();
    airspeed_module asi("tarn_asi");
    host::module& m = asi.module();
    // Runs `silent` without the play entry, then brings the library back.
    auto in_silence = [&](auto silent) {
      m.kill();
      sl::use(v);
      m.initialize();
      int played = sim.count_sounds(host::sound_call::play);
      silent();
      EXPECT_EQ(sim.count_sounds(host::sound_call::play), played);
      m.kill();
      sl::use(sl::full);
      m.initialize();
    };
    sl::use(v);
    m.start();

    in_silence([&] { EXPECT_EQ(asi.update(59.0), sounds{}); });
    EXPECT_EQ(asi.update(59.0), sounds{});  // the 60-knot flag was set
    EXPECT_EQ(asi.run({61.0, 59.0}), sounds{S60});

    in_silence([&] {
      EXPECT_EQ(asi.run(std::vector<double>(351, 100.0), 1.0), sounds{});  // silent abort
      EXPECT_EQ(asi.update(69.0), sounds{});
    });
    EXPECT_EQ(asi.update(69.0), sounds{});  // the 70-knot flag was set
    // The count was cleared: had it not, 351 would never match again.
    EXPECT_EQ(asi.run_quiet_then_last(351, 100.0, 1.0), sounds{ABORT});
    EXPECT_EQ(asi.run({59.0, 69.0}), (sounds{S60, S70}));
    m.kill();
    m.unload();
    sl::force_unload();
  }
}

// ---- needle and drum, on all three modules ----

class Dial : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    host::reset();
    ASSERT_TRUE(asi.load(GetParam())) << asi.module().error();
    asi.module().start();
  }
  void TearDown() override {
    asi.module().kill();
    asi.module().unload();
    sl::force_unload();
  }
  airspeed_module asi;
};

TEST_P(Dial, NeedleHeldWithinItsTable) {
  struct {
    double knots;
    double shown;
  } cases[] = {{50.0, 70.0},   {69.9, 70.0},   {70.0, 70.0},   {100.0, 100.0}, {355.5, 355.5},
               {630.0, 630.0}, {630.5, 630.0}, {700.0, 630.0}, {-1e300, 70.0}, {INFINITY, 630.0}};
  host::module& m = asi.module();
  for (const auto& c : cases) {
    simulator::get().set(VAR_AIRSPEED_KNOTS, c.knots);
    EXPECT_EQ(m.evaluate(NEEDLE), c.shown) << c.knots;
  }
  simulator::get().set(VAR_AIRSPEED_KNOTS, NaN);
  EXPECT_TRUE(isnan(m.evaluate(NEEDLE)));
}

TEST_P(Dial, DrumFollowsAirspeedUnboundedAndYReadsItsOwnVariable) {
  host::module& m = asi.module();
  simulator& sim = simulator::get();
  for (double knots : {0.0, 45.5, 629.0, 700.0, -5.0}) {
    sim.set(VAR_AIRSPEED_KNOTS, knots);
    EXPECT_EQ(m.evaluate(DRUM), knots);
  }
  // y returns the value of y_var (VAR_NONE here), not x and not 0.
  sim.set(VAR_AIRSPEED_KNOTS, 250.0);
  for (double none : {0.0, 3.25, -7.0}) {
    sim.set_none_value(none);
    EXPECT_EQ(m.evaluate_y(m.element(DRUM)), none);
  }
  sim.set_bits(VAR_NONE, 0x7FF8000000000123ull);
  EXPECT_TRUE(isnan(m.evaluate_y(m.element(DRUM))));
}

TEST_P(Dial, ElementsAsLaidOut) {
  host::module& m = asi.module();
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 3u);
  EXPECT_EQ(chain[0]->bitmap_id, 0x1400u);

  auto* drum = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(chain[DRUM]);
  EXPECT_EQ(drum->header.element_type, ELEMENT_TYPE_MOVING_IMAGE);
  EXPECT_EQ(drum->header.bitmap_id, 0x1200u);
  EXPECT_EQ(drum->header.pos_x, 73);
  EXPECT_EQ(drum->header.pos_y, 65);
  EXPECT_EQ(drum->x_var.token, VAR_AIRSPEED_KNOTS);
  EXPECT_EQ(drum->y_var.token, VAR_NONE);
  EXPECT_EQ(drum->x_max, 629.0);
  // Every other range word is zero.
  for (uint32_t w : drum->reserved_23_25) EXPECT_EQ(w, 0u);
  EXPECT_EQ(drum->reserved_28, 0u);
  for (uint32_t w : drum->reserved_36_61) EXPECT_EQ(w, 0u);
  for (uint32_t w : drum->reserved_64_67) EXPECT_EQ(w, 0u);

  auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(chain[NEEDLE]);
  EXPECT_EQ(needle->header.element_type, ELEMENT_TYPE_NEEDLE);
  EXPECT_EQ(needle->header.bitmap_id, 0x1100u);
  EXPECT_EQ(needle->header.pos_x, 90);
  EXPECT_EQ(needle->header.pos_y, 96);
  EXPECT_EQ(needle->header.pivot_x, 14);
  EXPECT_EQ(needle->header.pivot_y, 6);
  EXPECT_EQ(needle->needle_var.token, VAR_AIRSPEED_KNOTS);
  struct {
    int32_t x, y;
    double value;
  } table[] = {{105, 33, 70.0},  {124, 40, 100.0}, {156, 96, 200.0}, {124, 153, 300.0},
               {57, 153, 400.0}, {25, 96, 500.0},  {60, 40, 600.0},  {79, 36, 630.0}};
  ASSERT_EQ(needle->nonlinearity_count, 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(needle->nonlinearity[i].x, table[i].x) << i;
    EXPECT_EQ(needle->nonlinearity[i].y, table[i].y) << i;
    EXPECT_EQ(needle->nonlinearity[i].value, table[i].value) << i;
  }

  // No click area: parent begin, parent end, end of list.
  EXPECT_EQ(m.mouse_list().size(), 3u);
}

TEST_P(Dial, BitmapsOfTheDesign) {
  host::module& m = asi.module();
  struct {
    uint32_t id;
    int32_t w, h;
    uint16_t bpp;
  } bitmaps[] = {{0x1100, 75, 9, 8}, {0x1200, 1603, 15, 24}, {0x1201, 31, 15, 24}, {0x1400, 175, 175, 8}};
  for (const auto& b : bitmaps) {
    SCOPED_TRACE(b.id);
    std::vector<uint8_t> dib = m.bitmap(b.id);
    ASSERT_GE(dib.size(), 40u);
    int32_t w, h;
    uint16_t bpp;
    memcpy(&w, &dib[4], 4);
    memcpy(&h, &dib[8], 4);
    memcpy(&bpp, &dib[14], 2);
    EXPECT_EQ(w, b.w);
    EXPECT_EQ(h, b.h);
    EXPECT_EQ(bpp, b.bpp);
  }
  // The mask is uniformly (1,1,1): all black would hide the drum.
  std::vector<uint8_t> mask = m.bitmap(0x1201);
  ASSERT_EQ(mask.size(), 40u + 96u * 15u);
  for (int32_t y = 0; y < 15; ++y)
    for (int32_t i = 0; i < 93; ++i) ASSERT_EQ(mask[40 + 96 * y + i], 1) << y << " " << i;
}

INSTANTIATE_TEST_SUITE_P(Airspeed, Dial, ::testing::Values("tarn_asi", "tarn_asi_TEST9", "orvik_asi"));

// ---- the dial-only module ----

TEST(DialOnly, NoRecordsAndNoSoundThroughATakeOff) {
  host::reset();
  simulator& sim = simulator::get();
  airspeed_module asi("orvik_asi");
  ASSERT_TRUE(asi.module().loaded()) << asi.module().error();
  asi.module().start();
  std::vector<double> roll;
  for (double v = 0.0; v <= 140.0; v += 0.5) roll.push_back(v);
  EXPECT_EQ(asi.run(roll, 1.0), sounds{});
  EXPECT_EQ(asi.run(std::vector<double>(1000, 100.0), 1.0), sounds{});
  EXPECT_EQ(asi.run({59.0, 61.0, 59.0, 69.0, 67.0, 69.0}, 1.0), sounds{});
  EXPECT_TRUE(sim.lookups.empty());
  EXPECT_EQ(sim.count_sounds(host::sound_call::play), 0);
  asi.module().kill();
  asi.module().unload();
  sl::force_unload();
}

// ---- the dial as the host draws it ----

// Renders tarn_asi at each calibration value and finds the needle's tip: the
// needle pixel farthest from the pivot, outside the drum's window. Each tip
// must lie on the ray to its table point, just short of it (the points sit
// on the ticks, the tip reaches their inner end), and the face must show a
// mark at the point. The renders go to <build>/flight_render_asi.png as one sheet.
TEST(DialRender, NeedleTipsOnTheirTablePoints) {
  host::reset();
  airspeed_module asi("tarn_asi");
  host::module& m = asi.module();
  ASSERT_TRUE(m.loaded()) << m.error();
  m.start();
  const host::picture face = host::decode_dib(m.bitmap(0x1400));
  ASSERT_EQ(face.width, 175);
  auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(m.element(NEEDLE));
  const int px = needle->header.pos_x, py = needle->header.pos_y;
  auto in_window = [](int x, int y) { return x >= 71 && x < 106 && y >= 63 && y < 82; };
  auto brightness = [](uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); };

  constexpr int SCALE = 2;
  const int count = needle->nonlinearity_count;
  constexpr int CELL = 175 * SCALE + 4, COLUMNS = 4;
  host::picture sheet(COLUMNS * CELL, (count + COLUMNS - 1) / COLUMNS * CELL);
  for (int k = 0; k < count; ++k) {
    const NONLINEARITY& point = needle->nonlinearity[k];
    SCOPED_TRACE(point.value);
    simulator::get().set(VAR_AIRSPEED_KNOTS, point.value);
    m.update();
    host::picture shot = host::render(m);
    ASSERT_EQ(shot.width, 175);

    double tip_x = 0, tip_y = 0, tip_r = -1;
    for (int y = 0; y < shot.height; ++y)
      for (int x = 0; x < shot.width; ++x) {
        if (in_window(x, y) || shot.at(x, y) == face.at(x, y)) continue;
        double r = hypot(x - px, y - py);
        if (r > tip_r) tip_r = r, tip_x = x, tip_y = y;
      }
    ASSERT_GT(tip_r, 0) << "no needle drawn";
    double point_r = hypot(point.x - px, point.y - py);
    double ux = (point.x - px) / point_r, uy = (point.y - py) / point_r;
    double off_ray = fabs((tip_x - px) * uy - (tip_y - py) * ux);
    double along = (tip_x - px) * ux + (tip_y - py) * uy;
    EXPECT_LE(off_ray, 1.5) << "tip " << tip_x << "," << tip_y;
    EXPECT_GE(along, point_r - 7.5) << "tip " << tip_x << "," << tip_y;
    EXPECT_LE(along, point_r + 1.0) << "tip " << tip_x << "," << tip_y;
    EXPECT_GT(brightness(face.at(point.x, point.y)), 300u) << "no mark at the table point";

    for (int y = 0; y < 175 * SCALE; ++y)
      for (int x = 0; x < 175 * SCALE; ++x) {
        int sx = x / SCALE, sy = y / SCALE;
        sheet.put(k % COLUMNS * CELL + x, k / COLUMNS * CELL + y,
                  shot.is_shown(sx, sy) ? shot.at(sx, sy) : 0x34485C);
      }
  }
  EXPECT_TRUE(host::write_png(host::build_path("flight_render_asi.png"), sheet));
  m.kill();
}

}  // namespace
