// Flight instruments through the stand-in host: the airspeed indicator's
// take-off callouts, its needle and drum values, and the dial-only module;
// the Mach, acceleration, trim, radar-altitude and flap dials, the trim and
// total-weight readouts and the speed card.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host.h"
#include "host_ids.h"
#include "host_ids_flight.h"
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

// ---- the other dials, readouts and the speed card ----

// A module as the host shows it: loaded, installed, initialised, updated, drawn.
class shown_module {
 public:
  explicit shown_module(const char* name) {
    host::reset();
    loaded_ = m_.load(host::module_path(name));
    EXPECT_TRUE(loaded_) << name << ": " << m_.error();
    if (loaded_) m_.start();
  }
  ~shown_module() {
    if (loaded_) m_.kill();
    m_.unload();
    sl::force_unload();
  }
  bool loaded() const { return loaded_; }
  host::module* operator->() { return &m_; }
  host::module& operator*() { return m_; }

 private:
  host::module m_;
  bool loaded_ = false;
};

struct point {
  int32_t x, y;
  double value;
};

// One element as its Part lays it out; a needle's table in order.
struct element_layout {
  uint32_t kind;
  uint32_t bitmap;
  int32_t x, y;
  int32_t pivot_x, pivot_y;
  int32_t token;
  std::vector<point> table;  // needles only
  int32_t images = 0;        // icons only
};

struct click_zone {
  int32_t x, y, w, h;
  uint32_t flags;
};

struct module_layout {
  const char* name;
  std::vector<element_layout> chain;
  std::vector<click_zone> clicks;
};

constexpr uint32_t S = ELEMENT_TYPE_STATIC_IMAGE, N = ELEMENT_TYPE_NEEDLE, T = ELEMENT_TYPE_STRING,
                   I = ELEMENT_TYPE_ICON;
constexpr uint32_t C0 = 0x20000000, C2 = 0x20200000;

const std::vector<point> TRIM_TABLE = {{138, 255, -0.15}, {58, 208, -0.05}, {44, 163, 0.0},
                                       {54, 121, 0.05},   {108, 61, 0.15},  {140, 52, 0.19}};
const std::vector<click_zone> TRIM_CLICKS = {{5, 1, 290, 107, C2}, {3, 175, 292, 101, C2}};

const module_layout layouts[] = {
    {"orvik_mach_meter",
     {{S, 0x1400, 0, 0, 0, 0, VAR_NONE, {}},
      {N, 0x1300, 152, 152, 26, 6, 64,
       {{186, 22, 5760.0}, {201, 30, 6063.0}, {152, 286, 13137.0}, {30, 102, 18108.0}, {102, 30, 20210.0}}}},
     {}},
    // Each g-meter needle has its own table: extreme B, extreme A, current.
    {"orvik_gmeter",
     {{S, 0x100, 0, 0, 0, 0, VAR_NONE, {}},
      {N, 0x1100, 223, 223, 80, 19, 606,
       {{331, 361, -1248.0}, {197, 377, -624.0}, {83, 338, 0.0}, {64, 221, 624.0},
        {117, 106, 1248.0}, {234, 65, 1872.0}, {387, 243, 3120.0}}},
      {N, 0x1200, 223, 223, 80, 19, 605,
       {{335, 365, -1248.0}, {195, 391, -624.0}, {84, 338, 0.0}, {42, 221, 624.0},
        {115, 104, 1248.0}, {234, 63, 1872.0}, {384, 241, 3120.0}}},
      {N, 0x1300, 223, 223, 80, 19, 351,
       {{323, 353, -1248.0}, {192, 398, -624.0}, {84, 338, 0.0}, {43, 220, 624.0},
        {107, 96, 1248.0}, {233, 64, 1872.0}, {399, 244, 3120.0}}}},
     {{33, 348, 65, 66, C0}}},
    {"tarn_trim", {{S, 0x1200, 0, 0, 0, 0, VAR_NONE, {}}, {N, 0x1100, 147, 148, 25, 19, 783, TRIM_TABLE}},
     TRIM_CLICKS},
    {"tarn_trimTEST3",
     {{S, 0x1200, 0, 0, 0, 0, VAR_NONE, {}}, {N, 0x1100, 147, 148, 25, 19, 783, TRIM_TABLE}},
     TRIM_CLICKS},
    {"orvik_rad_alt",
     {{S, 0x100, 0, 0, 0, 0, VAR_NONE, {}},
      {I, 0x1400, 193, 105, 0, 0, 773, {}, 2},
      {N, 0x1100, 228, 223, 25, 24, 614,
       {{224, 402, 0.0}, {93, 350, 15.243}, {39, 220, 30.487}, {224, 55, 60.976},
        {309, 56, 152.435}, {399, 164, 304.87}, {407, 259, 914.61}, {362, 345, 1524.35}}},
      {N, 0x1200, 228, 223, 3, 14, 615,
       {{225, 392, 0.0}, {94, 351, 15.243}, {41, 220, 30.487}, {225, 58, 60.976},
        {299, 75, 152.435}, {401, 163, 304.87}, {407, 259, 914.61}, {363, 345, 1524.35}}}},
     {{8, 339, 65, 84, C2}, {85, 339, 61, 84, C2}}},
    {"orvik_flap",
     {{S, 0x1200, 0, 0, 0, 0, VAR_NONE, {}},
      {N, 0x1300, 120, 121, 36, 6, 329,
       {{120, 23, 0.0}, {167, 28, 2458.0}, {194, 48, 4096.0}, {222, 120, 8192.0},
        {194, 194, 12288.0}, {120, 224, 16384.0}}}},
     {{4, 1, 233, 82, C0}, {1, 148, 235, 89, C0}}},
    {"_AAA_TEST_DIAL_elevator_trim",
     {{S, 0x1100, 0, 0, 0, 0, VAR_NONE, {}}, {T, STRING_NO_BITMAP, 17, 36, 0, 0, 783, {}}},
     {}},
    {"orvik_tot_weight",
     {{S, 0x1400, 0, 0, 0, 0, VAR_NONE, {}}, {T, STRING_NO_BITMAP, 9, 5, 0, 0, VAR_NONE, {}}},
     {}},
    {"tarn_speeds", {{S, 0x1100, 0, 0, 0, 0, VAR_NONE, {}}}, {{2, 2, 498, 455, C0}}},
};

class Layout : public ::testing::TestWithParam<module_layout> {};

TEST_P(Layout, ChainAndClickAreasAsLaidOut) {
  const module_layout& want = GetParam();
  shown_module m(want.name);
  ASSERT_TRUE(m.loaded());
  EXPECT_STREQ(m->header()->gauge_name, want.name);
  std::vector<ELEMENT_HEADER*> chain = m->chain();
  ASSERT_EQ(chain.size(), want.chain.size());
  for (size_t i = 0; i < chain.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i));
    const element_layout& e = want.chain[i];
    const ELEMENT_HEADER& h = *chain[i];
    EXPECT_EQ(h.element_type, e.kind);
    EXPECT_EQ(h.bitmap_id, e.bitmap);
    EXPECT_EQ(h.pos_x, e.x);
    EXPECT_EQ(h.pos_y, e.y);
    EXPECT_EQ(h.pivot_x, e.pivot_x);
    EXPECT_EQ(h.pivot_y, e.pivot_y);
    EXPECT_EQ(reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(chain[i])->var.token, e.token);
    if (e.kind == N) {
      const auto* needle = reinterpret_cast<const ELEMENT_NEEDLE*>(chain[i]);
      ASSERT_EQ(needle->nonlinearity_count, static_cast<int32_t>(e.table.size()));
      for (size_t k = 0; k < e.table.size(); ++k) {
        EXPECT_EQ(needle->nonlinearity[k].x, e.table[k].x) << k;
        EXPECT_EQ(needle->nonlinearity[k].y, e.table[k].y) << k;
        EXPECT_EQ(needle->nonlinearity[k].value, e.table[k].value) << k;
        EXPECT_EQ(needle->nonlinearity[k].host_work, 0.0) << k;
      }
    }
    if (e.kind == I) EXPECT_EQ(reinterpret_cast<const ELEMENT_ICON*>(chain[i])->image_count, e.images);
  }
  std::vector<MOUSERECT*> list = m->mouse_list();
  ASSERT_EQ(list.size(), want.clicks.size() + 3);
  for (size_t k = 0; k < want.clicks.size(); ++k) {
    SCOPED_TRACE("child " + std::to_string(k));
    const MOUSERECT& r = *list[k + 1];
    const click_zone& z = want.clicks[k];
    EXPECT_EQ(r.rect_type, MOUSE_RECT_CHILD);
    EXPECT_EQ(r.x, z.x);
    EXPECT_EQ(r.y, z.y);
    EXPECT_EQ(r.w, z.w);
    EXPECT_EQ(r.h, z.h);
    EXPECT_EQ(r.event_flags, z.flags);
  }
  EXPECT_EQ(m->tooltip(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Flight, Layout, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<module_layout>& info) {
                           std::string n = info.param.name;
                           return n[0] == '_' ? n.substr(1) : n;
                         });

// Bitmaps: every id the chain uses, with its size and depth, and no other.
TEST(FlightBitmaps, IdsSizesAndDepths) {
  struct bitmap {
    uint32_t id;
    int32_t w, h;
    uint16_t bpp;
  };
  const struct {
    const char* name;
    std::vector<bitmap> bitmaps;
  } modules[] = {
      {"orvik_mach_meter", {{0x1300, 155, 10, 8}, {0x1400, 300, 300, 8}}},
      {"orvik_gmeter", {{0x100, 450, 450, 8}, {0x1100, 248, 39, 8}, {0x1200, 248, 39, 8}, {0x1300, 248, 39, 8}}},
      {"tarn_trim", {{0x1100, 125, 31, 8}, {0x1200, 299, 299, 8}}},
      {"tarn_trimTEST3", {{0x1100, 125, 31, 8}, {0x1200, 299, 299, 8}}},
      {"orvik_rad_alt",
       {{0x100, 450, 450, 8}, {0x1100, 193, 45, 8}, {0x1200, 196, 25, 8}, {0x1400, 64, 32, 8}, {0x1401, 64, 32, 8}}},
      {"orvik_flap", {{0x1200, 238, 238, 8}, {0x1300, 130, 10, 8}}},
      {"_AAA_TEST_DIAL_elevator_trim", {{0x1100, 160, 50, 24}}},
      {"orvik_tot_weight", {{0x1400, 105, 38, 8}}},
      {"tarn_speeds", {{0x1100, 500, 457, 8}}},
  };
  for (const auto& mod : modules) {
    SCOPED_TRACE(mod.name);
    shown_module m(mod.name);
    ASSERT_TRUE(m.loaded());
    std::vector<uint32_t> ids = m->bitmap_ids();
    std::sort(ids.begin(), ids.end());
    std::vector<uint32_t> want;
    for (const bitmap& b : mod.bitmaps) want.push_back(b.id);
    EXPECT_EQ(ids, want);
    for (const bitmap& b : mod.bitmaps) {
      SCOPED_TRACE(b.id);
      std::vector<uint8_t> dib = m->bitmap(b.id);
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
  }
  // The trim readout's box is grey (64,64,64) in every pixel.
  shown_module m("_AAA_TEST_DIAL_elevator_trim");
  std::vector<uint8_t> box = m->bitmap(0x1100);
  ASSERT_EQ(box.size(), 40u + 480u * 50u);
  for (size_t i = 40; i < box.size(); ++i) ASSERT_EQ(box[i], 64) << i;
}

// ---- needle values ----

// What a needle returns for its own value: `shown`, or NaN when that is NaN.
struct needle_case {
  double own;
  double shown;
};

void expect_needle(host::module& m, size_t index, int32_t token, const std::vector<needle_case>& cases) {
  for (const needle_case& c : cases) {
    simulator::get().set(token, c.own);
    double r = m.evaluate(index);
    if (isnan(c.shown))
      EXPECT_TRUE(isnan(r)) << c.own << " gives " << r;
    else
      EXPECT_EQ(r, c.shown) << c.own;
  }
}

TEST(FlightNeedles, MachHeldWithinItsClampWhoseTopLiesBeyondTheTable) {
  shown_module m("orvik_mach_meter");
  ASSERT_TRUE(m.loaded());
  expect_needle(*m, 1, VAR_MACH_X20480,
                {{21000.0, 20614.0}, {20614.5, 20614.0}, {20614.0, 20614.0}, {20500.0, 20500.0},
                 {20210.0, 20210.0}, {13137.0, 13137.0}, {5760.0, 5760.0}, {5759.5, 5760.0},
                 {0.0, 5760.0}, {-1e300, 5760.0}, {INFINITY, 20614.0}, {-INFINITY, 5760.0}, {NaN, NaN}});
}

TEST(FlightNeedles, RadarPointerAndIndexHeldWithinTheScale) {
  shown_module m("orvik_rad_alt");
  ASSERT_TRUE(m.loaded());
  const std::vector<needle_case> cases = {
      {2000.0, 1524.35}, {1524.36, 1524.35}, {1524.35, 1524.35}, {914.61, 914.61}, {0.0, 0.0},
      {-3.0, 0.0},       {-1e-300, 0.0},     {INFINITY, 1524.35}, {-INFINITY, 0.0}, {NaN, NaN}};
  expect_needle(*m, 2, VAR_RADAR_ALTITUDE_METERS, cases);
  expect_needle(*m, 3, VAR_DECISION_HEIGHT_METERS, cases);
  // Each follows its own variable only.
  simulator& sim = simulator::get();
  sim.set(VAR_RADAR_ALTITUDE_METERS, 100.0);
  sim.set(VAR_DECISION_HEIGHT_METERS, 30.0);
  EXPECT_EQ(m->evaluate(2), 100.0);
  EXPECT_EQ(m->evaluate(3), 30.0);
}

// The g-meter's three needles and the trim needle show their own values
// unclamped, beyond their tables included.
TEST(FlightNeedles, UnclampedNeedlesReturnTheirOwnValue) {
  const std::vector<needle_case> cases = {{2496.0, 2496.0}, {-1248.0, -1248.0}, {-5000.0, -5000.0},
                                          {3120.5, 3120.5},  {1e300, 1e300},     {-0.0, -0.0},
                                          {0.19, 0.19},      {-0.2, -0.2},       {NaN, NaN}};
  shown_module g("orvik_gmeter");
  ASSERT_TRUE(g.loaded());
  expect_needle(*g, 1, VAR_G_FORCE_EXTREME_B, cases);
  expect_needle(*g, 2, VAR_G_FORCE_EXTREME_A, cases);
  expect_needle(*g, 3, VAR_G_FORCE, cases);
  for (const char* name : {"tarn_trim", "tarn_trimTEST3"}) {
    SCOPED_TRACE(name);
    shown_module t(name);
    ASSERT_TRUE(t.loaded());
    expect_needle(*t, 1, VAR_ELEVATOR_TRIM, cases);
  }
}

TEST(FlightNeedles, RadarFlagShowsTheRadioMaster) {
  shown_module m("orvik_rad_alt");
  ASSERT_TRUE(m.loaded());
  simulator& sim = simulator::get();
  auto* flag = reinterpret_cast<ELEMENT_ICON*>(m->element(1));
  for (double master : {0.0, 1.0, 0.5, 2.0}) {
    sim.set(VAR_RADIO_MASTER_ON, master);
    EXPECT_EQ(m->evaluate(1), master);
  }
  sim.set(VAR_RADIO_MASTER_ON, 0.0);
  EXPECT_EQ(host::icon_image(m->evaluate(1), flag->image_count), 0);  // 'OFF'
  sim.set(VAR_RADIO_MASTER_ON, 1.0);
  EXPECT_EQ(host::icon_image(m->evaluate(1), flag->image_count), 1);  // 'ON'
  // The needles follow their variables whatever the flag shows.
  for (double master : {0.0, 1.0}) {
    sim.set(VAR_RADIO_MASTER_ON, master);
    sim.set(VAR_RADAR_ALTITUDE_METERS, 60.976);
    sim.set(VAR_DECISION_HEIGHT_METERS, 15.243);
    EXPECT_EQ(m->evaluate(2), 60.976);
    EXPECT_EQ(m->evaluate(3), 15.243);
  }
}

// The flap needle bounds its own value by strict tests on the record the
// last pre-update refreshed, never on the own value.
TEST(FlightNeedles, FlapBoundedByItsRefreshedRecord) {
  shown_module m("orvik_flap");
  ASSERT_TRUE(m.loaded());
  simulator& sim = simulator::get();
  struct {
    double own, record, shown;
  } cases[] = {
      {9000.0, 20000.0, 16384.0}, {-50.0, 10.0, -50.0},      {8192.0, -1.0, 0.0},
      {20000.0, 16384.0, 20000.0}, {-50.0, 0.0, -50.0},       {5000.0, -0.0, 5000.0},
      {5000.0, 16384.5, 16384.0}, {5000.0, -1e-300, 0.0},    {5000.0, NaN, 5000.0},
      {-7.0, NaN, -7.0},          {NaN, 20000.0, 16384.0},   {NaN, -1.0, 0.0},
      {NaN, 100.0, NaN},          {4096.0, INFINITY, 16384.0}, {4096.0, -INFINITY, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("own " + std::to_string(c.own) + ", record " + std::to_string(c.record));
    sim.set(VAR_FLAPS_POSITION, c.record);
    m->update();
    sim.set(VAR_FLAPS_POSITION, c.own);  // the host refreshes the own value at evaluation
    double r = m->evaluate(1);
    if (isnan(c.shown))
      EXPECT_TRUE(isnan(r)) << r;
    else
      EXPECT_EQ(r, c.shown);
  }
  // Until the next pre-update the record keeps its value.
  sim.set(VAR_FLAPS_POSITION, 20000.0);
  m->update();
  sim.set(VAR_FLAPS_POSITION, 3000.0);
  EXPECT_EQ(m->evaluate(1), 16384.0);
  m->update();
  EXPECT_EQ(m->evaluate(1), 3000.0);
}

// ---- stand-alone records ----

TEST(FlightRecords, OnlyFlapAndWeightRefreshOneRecordEachUpdate) {
  const struct {
    const char* name;
    std::vector<int32_t> per_update;
  } modules[] = {
      {"orvik_mach_meter", {}}, {"orvik_gmeter", {}}, {"tarn_trim", {}},
      {"tarn_trimTEST3", {}},   {"orvik_rad_alt", {}}, {"orvik_flap", {VAR_FLAPS_POSITION}},
      {"_AAA_TEST_DIAL_elevator_trim", {}}, {"orvik_tot_weight", {VAR_TOTAL_WEIGHT_ADDEND}},
      {"tarn_speeds", {}},
  };
  for (const auto& mod : modules) {
    SCOPED_TRACE(mod.name);
    shown_module m(mod.name);
    ASSERT_TRUE(m.loaded());
    simulator& sim = simulator::get();
    sim.lookups.clear();
    m->update();
    m->update();
    std::vector<int32_t> want = mod.per_update;
    want.insert(want.end(), mod.per_update.begin(), mod.per_update.end());
    EXPECT_EQ(sim.lookups, want);
    EXPECT_TRUE(sim.events.empty());
    EXPECT_EQ(sim.count_sounds(host::sound_call::play), 0);
  }
}

// ---- clicks ----

TEST(FlightClicks, ZonesSendTheirEventsOnceWithValueZero) {
  constexpr uint32_t NONE = 0;
  const struct {
    const char* name;
    std::vector<std::pair<std::vector<int32_t>, uint32_t>> points;  // {x, y}, event or NONE
  } modules[] = {
      {"orvik_gmeter",
       {{{50, 380}, 0x10414}, {{33, 348}, 0x10414}, {{97, 413}, 0x10414}, {{32, 380}, NONE},
        {{98, 380}, NONE}, {{50, 347}, NONE}, {{50, 414}, NONE}, {{223, 223}, NONE}}},
      {"tarn_trim",
       {{{150, 50}, 0x1004F}, {{150, 220}, 0x10047}, {{150, 140}, NONE}, {{150, 107}, 0x1004F},
        {{150, 108}, NONE}, {{150, 174}, NONE}, {{150, 175}, 0x10047}, {{150, 275}, 0x10047},
        {{150, 276}, NONE}, {{5, 1}, 0x1004F}, {{4, 50}, NONE}, {{294, 50}, 0x1004F},
        {{295, 50}, NONE}, {{150, 0}, NONE}, {{3, 200}, 0x10047}, {{2, 200}, NONE}}},
      {"tarn_trimTEST3", {{{150, 50}, 0x1004F}, {{150, 220}, 0x10047}, {{150, 140}, NONE}}},
      {"orvik_rad_alt",
       {{{30, 380}, 0x10312}, {{100, 380}, 0x10311}, {{78, 380}, NONE}, {{72, 380}, 0x10312},
        {{73, 380}, NONE}, {{84, 380}, NONE}, {{85, 380}, 0x10311}, {{145, 380}, 0x10311},
        {{146, 380}, NONE}, {{8, 339}, 0x10312}, {{7, 380}, NONE}, {{30, 338}, NONE},
        {{30, 422}, 0x10312}, {{30, 423}, NONE}, {{228, 223}, NONE}}},
      {"orvik_flap",
       {{{120, 40}, 0x100DF}, {{120, 200}, 0x100DE}, {{120, 120}, NONE}, {{120, 82}, 0x100DF},
        {{120, 83}, NONE}, {{120, 147}, NONE}, {{120, 148}, 0x100DE}, {{120, 236}, 0x100DE},
        {{120, 237}, NONE}, {{3, 40}, NONE}, {{4, 40}, 0x100DF}, {{236, 40}, 0x100DF},
        {{237, 40}, NONE}, {{0, 200}, NONE}, {{1, 200}, 0x100DE}}},
      {"tarn_speeds",
       {{{2, 2}, 0x10174}, {{499, 456}, 0x10174}, {{250, 228}, 0x10174}, {{1, 100}, NONE},
        {{100, 1}, NONE}, {{0, 0}, NONE}, {{500, 100}, NONE}, {{100, 457}, NONE}}},
      {"orvik_mach_meter", {{{152, 152}, NONE}, {{10, 10}, NONE}}},
      {"_AAA_TEST_DIAL_elevator_trim", {{{80, 40}, NONE}}},
      {"orvik_tot_weight", {{{50, 20}, NONE}}},
  };
  for (const auto& mod : modules) {
    SCOPED_TRACE(mod.name);
    shown_module m(mod.name);
    ASSERT_TRUE(m.loaded());
    simulator& sim = simulator::get();
    for (const auto& [p, event] : mod.points) {
      SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
      sim.events.clear();
      int32_t result = -1;
      for (uint32_t flags : {MOUSE_FLAGS_CLICK, MOUSE_FLAGS_CLICK_REPEAT}) {
        EXPECT_EQ(m->click(p[0], p[1], flags, &result), event == NONE ? 0 : 1);
        if (event != NONE) EXPECT_EQ(result, 0);
      }
      if (event == NONE) {
        EXPECT_TRUE(sim.events.empty());
        continue;
      }
      ASSERT_EQ(sim.events.size(), 2u);  // one per click, whatever the flags
      for (const host::key_event& e : sim.events) {
        EXPECT_EQ(e.id, event);
        EXPECT_EQ(e.value, 0u);
      }
    }
  }
}

// ---- readouts ----

// Both readouts' string fields.
TEST(FlightReadouts, StringElementFields) {
  const struct {
    const char* name;
    int32_t box_w, box_h;
    uint32_t bg;
    int32_t weight;
  } readouts[] = {{"_AAA_TEST_DIAL_elevator_trim", 145, 18, 0, 700}, {"orvik_tot_weight", 98, 32, 0x1F1F1F, 500}};
  for (const auto& r : readouts) {
    SCOPED_TRACE(r.name);
    shown_module m(r.name);
    ASSERT_TRUE(m.loaded());
    const auto* s = reinterpret_cast<const ELEMENT_STRING*>(m->element(1));
    EXPECT_EQ(s->text_buffer, nullptr);
    EXPECT_EQ(s->box_w, r.box_w);
    EXPECT_EQ(s->box_h, r.box_h);
    EXPECT_EQ(s->fg_colour, 0xFFFFFFu);
    EXPECT_EQ(s->bg_colour, r.bg);
    EXPECT_EQ(s->hilite_colour, 0u);
    char face[32] = "Courier New";
    EXPECT_EQ(memcmp(s->font_face, face, 32), 0);
    EXPECT_EQ(s->font_weight, r.weight);
    EXPECT_EQ(s->charset, 1u);
    EXPECT_EQ(s->text_flags, 0x4240u);
  }
}

// What a readout writes for a value. The shared cases keep clear of exact
// ties, which msvcrt and glibc round differently.
struct text_case {
  double value;
  const char* expected;
};

// Sets the value (the trim variable or the weight addend, refreshed by a
// pre-update), evaluates the text element and checks what it wrote.
void expect_texts(const char* name, int32_t token, bool record, const std::vector<text_case>& cases) {
  SCOPED_TRACE(name);
  shown_module m(name);
  ASSERT_TRUE(m.loaded());
  simulator& sim = simulator::get();
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.value);
    sim.set(token, c.value);
    if (record) m->update();
    EXPECT_EQ(m->evaluate(1), 0.0);
    EXPECT_EQ(m->text(), c.expected);
    EXPECT_FALSE(m->text_overrun());
  }
}

TEST(FlightReadouts, TrimTextWithTwoDecimalsOfItsFloatValue) {
  expect_texts("_AAA_TEST_DIAL_elevator_trim", VAR_ELEVATOR_TRIM, false,
               {
                   {-0.15, "-0.15"},
                   {0.0, "0.00"},
                   {0.19, "0.19"},
                   {0.05, "0.05"},
                   {1.5, "1.50"},
                   // Rounded to float first: the float of 0.005 lies below it,
                   // that of -0.045 beyond it, that of -12.345 beyond it.
                   {0.005, "0.00"},
                   {-0.045, "-0.05"},
                   {-12.345, "-12.35"},
                   {0.015, "0.01"},
                   {-0.001, "-0.00"},
                   {-0.0, "-0.00"},
                   // 28 digits, the point and two decimals just fit (2^90); one
                   // sign or digit more does not.
                   {1237940039285380274899124224.0, "1237940039285380274899124224.00"},
                   {-1237940039285380274899124224.0, "###"},
                   {19807040628566084398385987584.0, "###"},
                   {3.4e38, "###"},
                   // Beyond the float range the value is infinite: no digits to
                   // show (msvcrt would write "1.#J"), so the marker.
                   {1e39, "###"},
                   {-1e39, "###"},
                   {1.7976931348623157e308, "###"},
                   {-INFINITY, "###"},
                   {NaN, "###"},
               });
}

TEST(FlightReadouts, WeightTextIs97632PlusTheRecordWithoutDecimals) {
  expect_texts("orvik_tot_weight", VAR_TOTAL_WEIGHT_ADDEND, true,
               {
                   {0.0, "97632"},
                   {-97632.0, "0"},
                   {2367.7, "100000"},
                   {52368.4, "150000"},
                   {-100000.0, "-2368"},
                   {-197632.0, "-100000"},
                   // The double sum 33554433 is rounded once, to the float 33554432.
                   {33456801.0, "33554432"},
                   // 31 digits just fit (2^100); one sign or digit more does not.
                   {1267650600228229401496703205376.0, "1267650600228229401496703205376"},
                   {-1267650600228229401496703205376.0, "###"},
                   {10141204801825835211973625643008.0, "###"},
                   // Infinite or NaN: the marker, where msvcrt would write "1".
                   {1e39, "###"},
                   {-1e300, "###"},
                   {INFINITY, "###"},
                   {NaN, "###"},
               });
}

// The weight readout reads its record, refreshed at the pre-update, and
// not its own variable (VAR_NONE).
TEST(FlightReadouts, WeightFollowsTheRecordOfTheLastUpdate) {
  shown_module m("orvik_tot_weight");
  ASSERT_TRUE(m.loaded());
  simulator& sim = simulator::get();
  sim.set(VAR_TOTAL_WEIGHT_ADDEND, 10.0);
  m->update();
  sim.set(VAR_TOTAL_WEIGHT_ADDEND, 500.0);
  sim.set_none_value(12345.0);
  m->evaluate(1);
  EXPECT_EQ(m->text(), "97642");
  m->update();
  m->evaluate(1);
  EXPECT_EQ(m->text(), "98132");
}

// With no buffer a readout writes nothing and still returns 0.0.
TEST(FlightReadouts, NullBufferGetsNothing) {
  for (const char* name : {"_AAA_TEST_DIAL_elevator_trim", "orvik_tot_weight"}) {
    SCOPED_TRACE(name);
    shown_module m(name);
    ASSERT_TRUE(m.loaded());
    m->set_null_text_buffer(true);
    for (double v : {0.0, -0.045, 1e31, 1e39, NaN}) {
      simulator::get().set(VAR_ELEVATOR_TRIM, v);
      simulator::get().set(VAR_TOTAL_WEIGHT_ADDEND, v);
      m->update();
      EXPECT_EQ(m->evaluate(1), 0.0);
      EXPECT_EQ(m->text(), "");
      EXPECT_FALSE(m->text_overrun());
    }
  }
}

// ---- the new dials as the host draws them ----

// Renders each needle at each of its table values (or, for the Mach meter,
// whose table points are no marks of the dial, at its figures .3 to .9),
// the dial's other needles turned away from it, and finds its tip: the end
// of the pixels that differ from the face within a narrow angle of the
// needle's direction. The tip must lie on that ray, and the face must show
// a mark on it close to the tip.
TEST(FlightDialRender, NeedleTipsOnTheirPaintedMarks) {
  const double PI = 3.14159265358979323846;
  std::vector<double> mach_figures;
  for (int tenths = 3; tenths <= 9; ++tenths) mach_figures.push_back(tenths * 2048.0);
  const struct {
    const char* name;
    std::vector<size_t> needles;
    std::vector<double> marked;  // empty: the table's values
  } dials[] = {{"orvik_mach_meter", {1}, mach_figures}, {"orvik_gmeter", {1, 2, 3}, {}},
               {"tarn_trim", {1}, {}}, {"orvik_rad_alt", {2, 3}, {}}, {"orvik_flap", {1}, {}}};
  auto brightness = [](uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); };
  for (const auto& dial : dials) {
    SCOPED_TRACE(dial.name);
    shown_module m(dial.name);
    ASSERT_TRUE(m.loaded());
    const host::picture face = host::decode_dib(m->bitmap(m->element(0)->bitmap_id));
    for (size_t index : dial.needles) {
      auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(m->element(index));
      const int px = needle->header.pos_x, py = needle->header.pos_y;
      std::vector<double> values = dial.marked;
      if (values.empty())
        for (int k = 0; k < needle->nonlinearity_count; ++k) values.push_back(needle->nonlinearity[k].value);
      for (double value : values) {
        SCOPED_TRACE("needle " + std::to_string(index) + " at " + std::to_string(value));
        const double a = host::needle_angle_of(needle, value);
        host::render_overrides at;
        at.needle_value[index] = value;
        for (size_t other : dial.needles) {
          if (other == index) continue;
          // The other needle's table value farthest round from this one.
          auto* o = reinterpret_cast<ELEMENT_NEEDLE*>(m->element(other));
          double best = 0, best_turn = -1;
          for (int j = 0; j < o->nonlinearity_count; ++j) {
            double turn = fabs(remainder(host::needle_angle_of(o, o->nonlinearity[j].value) - a, 2 * PI));
            if (turn > best_turn) best_turn = turn, best = o->nonlinearity[j].value;
          }
          at.needle_value[other] = best;
        }
        host::picture shot = host::render(*m, at);
        ASSERT_EQ(shot.width, face.width);

        const double ux = cos(a), uy = sin(a);
        auto near_ray = [&](int x, int y, double within) {
          double along = (x - px) * ux + (y - py) * uy;
          return along > 0 && fabs((x - px) * uy - (y - py) * ux) <= within;
        };
        double tip_r = -1;
        for (int y = 0; y < shot.height; ++y)
          for (int x = 0; x < shot.width; ++x)
            if (near_ray(x, y, 9.0) && shot.at(x, y) != face.at(x, y))
              tip_r = std::max(tip_r, hypot(x - px, y - py));
        ASSERT_GT(tip_r, 40) << "no needle drawn";
        // The end of the needle, 10 pixels of it, is centred on the ray.
        double sum = 0, count = 0;
        for (int y = 0; y < shot.height; ++y)
          for (int x = 0; x < shot.width; ++x)
            if (near_ray(x, y, 9.0) && shot.at(x, y) != face.at(x, y) && hypot(x - px, y - py) > tip_r - 10) {
              sum += (x - px) * uy - (y - py) * ux;
              ++count;
            }
        EXPECT_LE(fabs(sum / count), 1.5) << "tip off its ray";
        // A mark within 16 pixels of the tip, on the ray.
        bool mark = false;
        for (int y = 0; y < face.height && !mark; ++y)
          for (int x = 0; x < face.width && !mark; ++x) {
            double r = hypot(x - px, y - py);
            mark = near_ray(x, y, 2.0) && fabs(r - tip_r) <= 16 && face.is_shown(x, y) &&
                   brightness(face.at(x, y)) > 450;
          }
        EXPECT_TRUE(mark) << "no mark near the tip at radius " << tip_r;
      }
    }
  }
}


// ---- art a pilot reads ----

int brightness(uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF); }
constexpr int WHITE = 600, LIT = 300;  // white paint; anything a pilot sees as a mark
constexpr double TURN = 2 * 3.14159265358979323846;

// A needle's picture and its pivot inside it.
struct needle_picture {
  host::picture pic;
  int px, py;
  explicit needle_picture(host::module& m, size_t index) {
    const ELEMENT_HEADER* h = m.element(index);
    pic = host::decode_dib(m.bitmap(h->bitmap_id));
    px = h->pivot_x;
    py = h->pivot_y;
  }
  // The blade's reach from the pivot along the pivot's row.
  int tip() const {
    int last = px;
    for (int x = px; x < pic.width; ++x)
      if (pic.is_shown(x, py)) last = x;
    return last - px;
  }
};

// The hub is round about the pivot, not cut by the picture's edge, and the
// blade starts at it: nothing white behind the hub.
TEST(FlightArt, NeedleHubsWholeAndNothingWhiteBehindThem) {
  const struct {
    const char* name;
    std::vector<size_t> needles;
  } dials[] = {{"tarn_asi", {NEEDLE}},      {"orvik_mach_meter", {1}}, {"orvik_gmeter", {1, 2, 3}},
               {"tarn_trim", {1}},          {"orvik_rad_alt", {2}},    {"orvik_flap", {1}}};
  for (const auto& dial : dials) {
    shown_module m(dial.name);
    ASSERT_TRUE(m.loaded());
    for (size_t index : dial.needles) {
      SCOPED_TRACE(std::string(dial.name) + " needle " + std::to_string(index));
      const needle_picture n(*m, index);
      ASSERT_GT(n.pic.width, 0);
      int up = 0, down = 0;
      while (n.py - up - 1 >= 0 && n.pic.is_shown(n.px, n.py - up - 1)) ++up;
      while (n.py + down + 1 < n.pic.height && n.pic.is_shown(n.px, n.py + down + 1)) ++down;
      EXPECT_LE(abs(up - down), 1) << up << " rows above the pivot, " << down << " below";
      const int hub = std::max(up, down);
      for (int y = 0; y < n.pic.height; ++y)
        for (int x = 0; x < n.px - hub - 1; ++x)
          EXPECT_FALSE(n.pic.is_shown(x, y) && brightness(n.pic.at(x, y)) > WHITE)
              << "white at (" << x << "," << y << "), behind a hub of " << hub;
    }
  }
}

// Each figure stands clear of its mark: the lit pixels joined to the mark,
// across gaps of up to two pixels, reach no further in than the mark itself.
TEST(FlightArt, FiguresClearOfTheirMarks) {
  constexpr int REACH = 3;
  // The radar altimeter's figures in metres, by feet between its table's points.
  const double feet_at_point[] = {0, 50, 100, 200, 500, 1000, 3000, 5000};
  const double metres_at_point[] = {0.0, 15.243, 30.487, 60.976, 152.435, 304.87, 914.61, 1524.35};
  std::vector<double> rad_alt_figures;
  for (double ft : {0, 25, 50, 75, 100, 125, 150, 175, 200, 500, 1000, 3000, 5000}) {
    int i = 0;
    while (i < 6 && ft > feet_at_point[i + 1]) ++i;
    rad_alt_figures.push_back(metres_at_point[i] + (metres_at_point[i + 1] - metres_at_point[i]) *
                                                       (ft - feet_at_point[i]) / (feet_at_point[i + 1] - feet_at_point[i]));
  }
  std::vector<double> mach, flap, gmeter;
  for (int tenths = 3; tenths <= 9; ++tenths) mach.push_back(tenths * 2048.0);
  for (int percent = 0; percent <= 100; percent += 20) flap.push_back(percent * 163.84);
  for (int g = -2; g <= 5; ++g) gmeter.push_back(g * 624.0);
  const struct {
    const char* name;
    size_t needle;
    std::vector<double> figures;
  } dials[] = {{"tarn_asi", NEEDLE, {100, 200, 300, 400, 500, 600}},
               {"orvik_mach_meter", 1, mach},
               {"orvik_gmeter", 3, gmeter},
               {"tarn_trim", 1, {-0.15, -0.05, 0.05, 0.15}},
               {"orvik_rad_alt", 2, rad_alt_figures},
               {"orvik_flap", 1, flap}};
  for (const auto& dial : dials) {
    SCOPED_TRACE(dial.name);
    shown_module m(dial.name);
    ASSERT_TRUE(m.loaded());
    const host::picture face = host::decode_dib(m->bitmap(m->element(0)->bitmap_id));
    auto* needle = reinterpret_cast<ELEMENT_NEEDLE*>(m->element(dial.needle));
    const int px = needle->header.pos_x, py = needle->header.pos_y;
    const int tip = needle_picture(*m, dial.needle).tip();
    auto lit = [&](int x, int y) { return face.inside(x, y) && face.is_shown(x, y) && brightness(face.at(x, y)) > LIT; };
    for (double value : dial.figures) {
      SCOPED_TRACE(value);
      const double a = host::needle_angle_of(needle, value);
      // The mark: the first lit pixel on the ray outside the needle's tip.
      int sx = -1, sy = -1;
      for (double r = tip - 4; r <= tip + 16 && sx < 0; r += 0.5) {
        int x = static_cast<int>(floor(px + 0.5 + r * cos(a))), y = static_cast<int>(floor(py + 0.5 + r * sin(a)));
        if (lit(x, y)) sx = x, sy = y;
      }
      ASSERT_GE(sx, 0) << "no mark";
      std::vector<uint8_t> seen(static_cast<size_t>(face.width) * face.height, 0);
      std::vector<std::pair<int, int>> todo = {{sx, sy}};
      seen[static_cast<size_t>(sy) * face.width + sx] = 1;
      double innermost = 1e9;
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        innermost = std::min(innermost, hypot(x - px, y - py));
        for (int dy = -REACH; dy <= REACH; ++dy)
          for (int dx = -REACH; dx <= REACH; ++dx)
            if (lit(x + dx, y + dy) && !seen[static_cast<size_t>(y + dy) * face.width + x + dx]) {
              seen[static_cast<size_t>(y + dy) * face.width + x + dx] = 1;
              todo.push_back({x + dx, y + dy});
            }
      }
      EXPECT_GE(innermost, tip - 8) << "the mark runs into its figure (tip at " << tip << ")";
    }
  }
}

// The Mach scale's marks, read round the circle just outside the needle's
// tip, stand at even steps from .3 to 1.0.
TEST(FlightArt, MachMarksEvenlySpaced) {
  shown_module m("orvik_mach_meter");
  ASSERT_TRUE(m.loaded());
  const host::picture face = host::decode_dib(m->bitmap(m->element(0)->bitmap_id));
  const ELEMENT_HEADER* needle = m->element(1);
  const double r = needle_picture(*m, 1).tip() + 4;
  const double cx = needle->pos_x + 0.5, cy = needle->pos_y + 0.5;
  const int steps = 14400;  // 0.025 degrees
  std::vector<double> marks;
  bool in_mark = false;
  double from = 0;
  for (int i = 0; i <= steps; ++i) {
    const double a = TURN * i / steps;
    const int x = static_cast<int>(floor(cx + r * cos(a))), y = static_cast<int>(floor(cy + r * sin(a)));
    const bool lit = face.is_shown(x, y) && brightness(face.at(x, y)) > LIT;
    if (lit && !in_mark) from = a;
    if (!lit && in_mark) marks.push_back((from + a) / 2);
    in_mark = lit;
  }
  ASSERT_GE(marks.size(), 20u);
  std::vector<double> gaps;
  for (size_t i = 0; i < marks.size(); ++i)
    gaps.push_back(i + 1 < marks.size() ? marks[i + 1] - marks[i] : marks[0] + TURN - marks[i]);
  std::sort(gaps.begin(), gaps.end());
  gaps.pop_back();  // from 1.0 round to .3: no marks
  EXPECT_LE(gaps.back() / gaps.front(), 1.35) << gaps.size() + 1 << " marks";
}

// The weight field's white frame runs round its outermost pixels, and its
// bottom line lies below the text box, where the host leaves it showing.
TEST(FlightArt, WeightFieldFramedOnItsOuterEdge) {
  shown_module m("orvik_tot_weight");
  ASSERT_TRUE(m.loaded());
  const host::picture field = host::decode_dib(m->bitmap(0x1400));
  ASSERT_EQ(field.width, 105);
  ASSERT_EQ(field.height, 38);
  const int w = field.width, h = field.height;
  for (int x = 0; x < w; ++x) {
    EXPECT_GT(brightness(field.at(x, 0)), WHITE) << x;
    EXPECT_GT(brightness(field.at(x, h - 1)), WHITE) << x;
  }
  for (int y = 0; y < h; ++y) {
    EXPECT_GT(brightness(field.at(0, y)), WHITE) << y;
    EXPECT_GT(brightness(field.at(w - 1, y)), WHITE) << y;
  }
  for (int y = 1; y < h - 1; ++y)
    for (int x = 1; x < w - 1; ++x) ASSERT_LT(brightness(field.at(x, y)), LIT) << x << "," << y;
  const auto* text = reinterpret_cast<const ELEMENT_STRING*>(m->element(1));
  EXPECT_LT(text->header.pos_y + text->box_h, h) << "the text box hides the bottom line";
}

}  // namespace
