// Electrical system and lighting: the ten lever switches, the battery master
// and the four generator lamps, driven through the stand-in host.
#include <gtest/gtest.h>
#include <string.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "click_checks.h"
#include "host.h"
#include "render.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// The nearest doubles either side of 18.
constexpr double JUST_BELOW_18 = 17.999999999999996;
constexpr double JUST_ABOVE_18 = 18.000000000000004;

// Tokens and events as the simulator knows them.
constexpr int32_t BATTERY = 364, BEACON = 368, SURFACE_HEAT = 905;
constexpr int32_t ENGINE_SPEED[] = {624, 643, 662, 681};
constexpr uint32_t BATTERY_TOGGLE = 0x102C1;

uint64_t bits_of(double v) {
  uint64_t b;
  memcpy(&b, &v, sizeof b);
  return b;
}

// The same double, NaN and the sign of zero included.
::testing::AssertionResult same_double(double expected, double actual) {
  if (bits_of(expected) == bits_of(actual)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "expected " << expected << " (0x" << std::hex
                                       << bits_of(expected) << "), got " << actual << " (0x"
                                       << bits_of(actual) << ")";
}

struct box {
  int32_t x, y, w, h;
};

// The size and depth a bitmap's info header gives.
struct dib_shape {
  int32_t width = 0, height = 0;
  uint16_t bits_per_pixel = 0;
  uint32_t compression = ~0u;
};

dib_shape shape_of(const std::vector<uint8_t>& dib) {
  dib_shape s;
  if (dib.size() < 40) return s;
  memcpy(&s.width, &dib[4], 4);
  memcpy(&s.height, &dib[8], 4);
  memcpy(&s.bits_per_pixel, &dib[14], 2);
  memcpy(&s.compression, &dib[16], 4);
  return s;
}

// Pixels of a bitmap that the host draws (not pure black).
size_t drawn_pixels(const std::vector<uint8_t>& dib) {
  host::picture p = host::decode_dib(dib);
  size_t n = 0;
  for (uint8_t s : p.shown) n += s;
  return n;
}

// Every bitmap of a module: its id, size, 8 bits per pixel, and whether it
// is all pure black, fully covering (no pure-black pixel), or neither.
enum class coverage { all_black, covers, partial };
struct bitmap_row {
  uint32_t id;
  int32_t width, height;
  coverage kind;
};

void expect_bitmaps(host::module& m, const std::vector<bitmap_row>& rows) {
  std::vector<uint32_t> ids;
  for (const bitmap_row& r : rows) ids.push_back(r.id);
  EXPECT_EQ(m.bitmap_ids(), ids);
  for (const bitmap_row& r : rows) {
    SCOPED_TRACE("bitmap 0x" + std::to_string(r.id));
    std::vector<uint8_t> dib = m.bitmap(r.id);
    dib_shape s = shape_of(dib);
    EXPECT_EQ(s.width, r.width);
    EXPECT_EQ(s.height, r.height);  // positive: rows bottom-up
    EXPECT_EQ(s.bits_per_pixel, 8);
    EXPECT_EQ(s.compression, 0u);
    size_t all = static_cast<size_t>(r.width) * r.height, drawn = drawn_pixels(dib);
    switch (r.kind) {
      case coverage::all_black: EXPECT_EQ(drawn, 0u); break;
      case coverage::covers: EXPECT_EQ(drawn, all); break;
      case coverage::partial:
        EXPECT_GT(drawn, 0u);
        EXPECT_LT(drawn, all);
        break;
    }
  }
}

// Parent begin, one child with this box, parent end, end of list.
void expect_one_child(host::module& m, const box& b) {
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), 4u);
  expect_frame_record(list[0], MOUSE_RECT_PARENT);
  expect_child(list[1], b);
  expect_frame_record(list[2], MOUSE_RECT_END_PARENT);
  expect_frame_record(list[3], MOUSE_RECT_EOL);
  EXPECT_EQ(m.tooltip(), nullptr);
}

// Root static image 0x100 at (0,0) on VAR_NONE, then one icon at (0,0).
void expect_background_and_icon(host::module& m, uint32_t icon_id, int32_t images, int32_t token) {
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 2u);
  EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
  EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
  EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
  auto* icon = reinterpret_cast<ELEMENT_ICON*>(chain[1]);
  EXPECT_EQ(icon->header.element_type, ELEMENT_TYPE_ICON);
  EXPECT_EQ(icon->header.bitmap_id, icon_id);
  EXPECT_EQ(icon->header.pos_x | icon->header.pos_y, 0);
  EXPECT_EQ(icon->image_count, images);
  EXPECT_EQ(icon->icon_var.token, token);
  EXPECT_EQ(icon->header.next_list, nullptr);
}

// Points inside a box (its corners and middle) and just outside each edge.
std::vector<std::pair<int32_t, int32_t>> inside(const box& b) {
  return {{b.x, b.y}, {b.x + b.w - 1, b.y}, {b.x, b.y + b.h - 1},
          {b.x + b.w - 1, b.y + b.h - 1}, {b.x + b.w / 2, b.y + b.h / 2}};
}
std::vector<std::pair<int32_t, int32_t>> just_outside(const box& b) {
  int32_t mx = b.x + b.w / 2, my = b.y + b.h / 2;
  return {{b.x - 1, my}, {b.x + b.w, my}, {mx, b.y - 1}, {mx, b.y + b.h},
          {b.x - 1, b.y - 1}, {b.x + b.w, b.y + b.h}};
}

// A gauge loaded from a clean start, killed and unloaded at the end.
class Gauge {
 protected:
  void load(const char* gauge) {
    host::reset();
    ASSERT_TRUE(m.load(host::module_path(gauge))) << m.error();
  }
  void finish() {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  std::vector<host::key_event>& events() { return simulator::get().events; }

  // Clicks at each point and expects `event` once per click inside.
  void expect_clicks(const box& b, uint32_t event) {
    for (auto [x, y] : inside(b)) {
      events().clear();
      int32_t result = -1;
      ASSERT_EQ(m.click(x, y, MOUSE_FLAGS_CLICK, &result), 1) << x << "," << y;
      EXPECT_EQ(result, 0);
      ASSERT_EQ(events().size(), 1u) << x << "," << y;
      EXPECT_EQ(events()[0].id, event);
      EXPECT_EQ(events()[0].value, 0u);
    }
    events().clear();
    for (auto [x, y] : just_outside(b)) EXPECT_EQ(m.click(x, y), 0) << x << "," << y;
    EXPECT_TRUE(events().empty());
  }

  host::module m;
};

// ---------------------------------------------------------------- levers

struct lever {
  const char* gauge;
  int32_t token;   // the switch variable
  uint32_t event;  // its toggle
  box click;
  bool beacon;
};

const lever levers[] = {
    {"orvik_nav_lights", 619, 0x1034B, {2, 0, 28, 91}, false},
    {"orvik_ldg_lights", 14, 0x100D7, {2, 0, 28, 91}, false},
    {"orvik_pnl_lights", 10, 0x100D6, {2, 0, 28, 91}, false},
    {"orvik_surface_heat", SURFACE_HEAT, 0x10321, {0, 1, 34, 91}, false},
    {"orvik_surface_heat4", SURFACE_HEAT, 0x10321, {1, 0, 29, 91}, false},
    {"orvik_inlet_heat", 365, 0x10023, {0, 1, 34, 91}, false},
    {"orvik_pitot_heat", 13, 0x10142, {1, 0, 29, 91}, false},
    {"orvik_recog_lights", 622, 0x10349, {2, 0, 28, 91}, false},
    {"orvik_taxi_light", 369, 0x102C0, {2, 0, 28, 91}, false},
    {"orvik_bcn_lights", BEACON, 0x102BF, {2, 0, 28, 91}, true},
};

void PrintTo(const lever& l, std::ostream* os) { *os << l.gauge; }

class Lever : public Gauge, public ::testing::TestWithParam<lever> {
 protected:
  void SetUp() override { load(GetParam().gauge); }
  void TearDown() override { finish(); }

  // The lever's image index for a switch variable of v, read the way the
  // host does it: an update (which refreshes the beacon's record), then the
  // icon with its own variable refreshed.
  double index_for(double v) {
    simulator::get().set(GetParam().token, v);
    m.update();
    return m.evaluate(1);
  }
};

TEST_P(Lever, RecordsAsListed) {
  const lever& l = GetParam();
  expect_background_and_icon(m, 0x1100, 2, l.token);
  expect_one_child(m, l.click);
  expect_bitmaps(m, {{0x100, 33, 93, coverage::covers},
                     {0x1100, 33, 93, coverage::all_black},
                     {0x1101, 33, 93, coverage::covers}});
}

TEST_P(Lever, ClicksInsideTheBoxSendTheToggleOnceAndOutsideNothing) {
  const lever& l = GetParam();
  m.start();
  expect_clicks(l.click, l.event);
  // The two leftmost columns and the two lowest rows of the picture lie
  // outside every box that starts at x 2 or ends at row 91.
  events().clear();
  if (l.click.x == 2) {
    EXPECT_EQ(m.click(0, 40), 0);
    EXPECT_EQ(m.click(1, 40), 0);
  }
  EXPECT_EQ(m.click(16, 92), 0);
  EXPECT_TRUE(events().empty());
}

TEST_P(Lever, EveryClickSendsAnotherToggleAndLeavesThePictureToTheSimulator) {
  const lever& l = GetParam();
  m.start();
  const double before = index_for(0.0);
  events().clear();
  m.click(l.click.x + 5, l.click.y + 5);
  m.click(l.click.x + 5, l.click.y + 5);
  ASSERT_EQ(events().size(), 2u);
  for (const host::key_event& e : events()) {
    EXPECT_EQ(e.id, l.event);
    EXPECT_EQ(e.value, 0u);
  }
  // Nothing has toggled the variable: the lever stays where it was.
  EXPECT_TRUE(same_double(before, index_for(0.0)));
}

// What the lever shows for a switch variable of v: the nine show it
// unchanged; the beacon shows on as down and off as up.
struct lever_case {
  double v;
  double nine;    // the index of the nine switches
  double beacon;  // the beacon's index
};

const lever_case lever_cases[] = {
    {0.0, 0.0, 1.0},
    {1.0, 1.0, 0.0},
    {-0.0, -0.0, 1.0},
    // Neither 0 nor 1: the value itself, never mapped (the beacon's own
    // value carries the same token).
    {0.5, 0.5, 0.5},
    {2.0, 2.0, 2.0},
    {-1.0, -1.0, -1.0},
    {1.0000000000000002, 1.0000000000000002, 1.0000000000000002},
    {NaN, NaN, NaN},
};

TEST_P(Lever, IndexForEachSwitchValue) {
  const lever& l = GetParam();
  m.start();
  for (const lever_case& c : lever_cases) {
    SCOPED_TRACE(c.v);
    EXPECT_TRUE(same_double(l.beacon ? c.beacon : c.nine, index_for(c.v)));
  }
}

TEST_P(Lever, OnlyTheBeaconRefreshesARecordAndNoneSendsOrPlaysAnything) {
  const lever& l = GetParam();
  simulator& sim = simulator::get();
  m.install();
  m.initialize();
  for (int i = 0; i < 3; ++i) m.update();
  m.draw();
  m.draw();
  for (int32_t ignored : {0, 1, 3, 5, 7, 8, 9, 11, 13, -1}) m.service(ignored, 0xDEADBEEF);
  m.kill();
  EXPECT_EQ(sim.lookups, l.beacon ? std::vector<int32_t>(3, BEACON) : std::vector<int32_t>{});
  EXPECT_TRUE(sim.events.empty());
  EXPECT_TRUE(sim.named.empty());
  EXPECT_TRUE(sim.played_paths().empty());
  EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), 1);
}

INSTANTIATE_TEST_SUITE_P(Switches, Lever, ::testing::ValuesIn(levers),
                         [](const auto& info) { return std::string(info.param.gauge); });

// The beacon's rule reads its record as of the latest pre-update; the
// fall-back is the icon's own variable, refreshed by the host for the icon.
TEST(BeaconLever, RuleReadsTheRecordAndFallsBackToTheOwnValue) {
  host::reset();
  host::module m;
  ASSERT_TRUE(m.load(host::module_path("orvik_bcn_lights"))) << m.error();
  simulator& sim = simulator::get();
  m.start();

  struct step {
    double at_update;  // the beacon when the record is refreshed
    double at_draw;    // the beacon when the icon is evaluated
    double index;
  };
  const step steps[] = {
      {1.0, 0.5, 0.0},  // record 1: down, whatever the own value
      {0.0, 2.0, 1.0},  // record 0: up
      {-0.0, NaN, 1.0},
      {0.5, 1.0, 1.0},  // record covered by no rule: the own value
      {NaN, 0.0, 0.0},
      {2.0, 7.0, 7.0},
  };
  for (const step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.at_update << " then " << s.at_draw);
    sim.set(BEACON, s.at_update);
    m.update();
    sim.set(BEACON, s.at_draw);
    EXPECT_TRUE(same_double(s.index, m.evaluate(1)));
  }
  m.kill();
}

// Two modules on one surface-heat switch: one toggle event, one position.
TEST(SurfaceHeatLevers, BothSendOneEventAndShowOnePosition) {
  host::reset();
  host::module a, b;
  ASSERT_TRUE(a.load(host::module_path("orvik_surface_heat"))) << a.error();
  ASSERT_TRUE(b.load(host::module_path("orvik_surface_heat4"))) << b.error();
  simulator& sim = simulator::get();
  a.start();
  b.start();
  sim.events.clear();
  EXPECT_EQ(a.click(33, 50), 1);  // the column past the 33-pixel picture
  EXPECT_EQ(b.click(33, 50), 0);  // its box ends at column 29
  EXPECT_EQ(b.click(1, 0), 1);
  ASSERT_EQ(sim.events.size(), 2u);
  EXPECT_EQ(sim.events[0].id, 0x10321u);
  EXPECT_EQ(sim.events[1].id, 0x10321u);
  for (double v : {1.0, 0.0}) {
    sim.set(SURFACE_HEAT, v);
    a.update();
    b.update();
    EXPECT_EQ(a.evaluate(1), v);
    EXPECT_EQ(b.evaluate(1), v);
  }
  a.kill();
  b.kill();
}

// The lever-up picture hides the background's lever entirely.
TEST(LeverPicture, LeverUpCoversTheLeverDownPlate) {
  host::reset();
  host::module m;
  ASSERT_TRUE(m.load(host::module_path("orvik_nav_lights"))) << m.error();
  m.start();
  simulator::get().set(619, 1.0);
  m.update();
  host::picture up = host::render(m);
  host::picture image1 = host::decode_dib(m.bitmap(0x1101));
  ASSERT_EQ(up.width, 33);
  ASSERT_EQ(up.height, 93);
  EXPECT_EQ(up.pixels, image1.pixels);
  simulator::get().set(619, 0.0);
  m.update();
  host::picture down = host::render(m);
  EXPECT_EQ(down.pixels, host::decode_dib(m.bitmap(0x100)).pixels);
  EXPECT_NE(down.pixels, up.pixels);
  m.kill();
}

// -------------------------------------------------------- battery master

constexpr box BATTERY_BOX = {7, 6, 81, 82};

class BatteryMaster : public Gauge, public ::testing::Test {
 protected:
  void SetUp() override { load("tarn_battery_master2"); }
  void TearDown() override { finish(); }
};

TEST_F(BatteryMaster, RecordsAsListed) {
  expect_background_and_icon(m, 0x1100, 2, BATTERY);
  expect_one_child(m, BATTERY_BOX);
  expect_bitmaps(m, {{0x100, 93, 93, coverage::covers},
                     {0x1100, 93, 93, coverage::all_black},
                     {0x1101, 93, 93, coverage::covers}});
}

TEST_F(BatteryMaster, ClicksOnTheKnobToggleTheBatteryAndElsewhereNothing) {
  m.start();
  expect_clicks(BATTERY_BOX, BATTERY_TOGGLE);
  events().clear();
  for (int32_t y = 0; y < 6; ++y) EXPECT_EQ(m.click(47, y), 0) << y;  // above the knob
  EXPECT_EQ(m.click(92, 92), 0);
  EXPECT_TRUE(events().empty());
}

TEST_F(BatteryMaster, KnobShowsTheBatteryValueUnchangedAndReadsNoRecord) {
  simulator& sim = simulator::get();
  m.start();
  for (double v : {0.0, 1.0, -0.0, 0.5, 2.0, -1.0, NaN}) {
    SCOPED_TRACE(v);
    sim.set(BATTERY, v);
    m.update();
    EXPECT_TRUE(same_double(v, m.evaluate(1)));
  }
  m.draw();
  m.kill();
  EXPECT_TRUE(sim.lookups.empty());
  EXPECT_TRUE(sim.events.empty());
  EXPECT_TRUE(sim.played_paths().empty());
}

// ------------------------------------------------------- generator lamps

struct gen_lamp {
  const char* gauge;
  int engine;                    // 1 to 4
  std::vector<int32_t> refresh;  // lookup order at each pre-update
};

const gen_lamp gen_lamps[] = {
    {"tarn_gen_light1", 1, {624, BATTERY}},
    {"tarn_gen_light2", 2, {BATTERY, 643}},
    {"tarn_gen_light3", 3, {BATTERY, 662}},
    {"tarn_gen_light4", 4, {BATTERY, 681}},
};

void PrintTo(const gen_lamp& l, std::ostream* os) { *os << l.gauge; }

// The value the host keeps in VAR_NONE for these tests, so the own-value
// fall-back cannot pass for an image index or for either record.
constexpr double OWN = 7.25;

class GenLamp : public Gauge, public ::testing::TestWithParam<gen_lamp> {
 protected:
  void SetUp() override {
    load(GetParam().gauge);
    simulator::get().set_none_value(OWN);
  }
  void TearDown() override { finish(); }
  int32_t speed_token() const { return ENGINE_SPEED[GetParam().engine - 1]; }

  double lamp_for(double battery, double speed) {
    simulator& sim = simulator::get();
    sim.set(BATTERY, battery);
    sim.set(speed_token(), speed);
    m.update();
    return m.evaluate(1);
  }
};

TEST_P(GenLamp, RecordsAsListed) {
  expect_background_and_icon(m, 0x1100, 3, 0);
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), 3u);
  expect_frame_record(list[0], MOUSE_RECT_PARENT);
  expect_frame_record(list[1], MOUSE_RECT_END_PARENT);
  expect_frame_record(list[2], MOUSE_RECT_EOL);
  expect_bitmaps(m, {{0x100, 40, 40, coverage::covers},
                     {0x1100, 40, 40, coverage::all_black},
                     {0x1101, 40, 40, coverage::partial},
                     {0x1102, 40, 40, coverage::partial}});
}

TEST_P(GenLamp, RefreshesItsTwoRecordsInItsOwnOrderAtEveryUpdate) {
  simulator& sim = simulator::get();
  m.install();
  m.initialize();
  m.update();
  EXPECT_EQ(sim.lookups, GetParam().refresh);
  m.update();
  m.draw();
  m.draw();
  std::vector<int32_t> twice = GetParam().refresh;
  twice.insert(twice.end(), GetParam().refresh.begin(), GetParam().refresh.end());
  EXPECT_EQ(sim.lookups, twice);
  m.kill();
  EXPECT_TRUE(sim.events.empty());
  EXPECT_TRUE(sim.played_paths().empty());
}

struct lamp_case {
  double battery, speed;
  double index;  // OWN: the icon's own value
};

const lamp_case lamp_cases[] = {
    // Battery off: dark, whatever the engine.
    {0.0, 0.0, 0.0},
    {0.0, 100.0, 0.0},
    {0.0, 18.0, 0.0},
    {0.0, NaN, 0.0},
    {-0.0, 50.0, 0.0},
    // Battery on: red below 18, green above, compared in double.
    {1.0, 0.0, 1.0},
    {1.0, -5.0, 1.0},
    {1.0, JUST_BELOW_18, 1.0},
    {1.0, JUST_ABOVE_18, 2.0},
    {1.0, 100.0, 2.0},
    // Exactly 18, or no speed: no rule holds.
    {1.0, 18.0, OWN},
    {1.0, NaN, OWN},
    // A battery value other than exactly 0 or 1.
    {0.5, 5.0, OWN},
    {0.5, 50.0, OWN},
    {2.0, 50.0, OWN},
    {-1.0, 5.0, OWN},
    {1.0000000000000002, 50.0, OWN},
    {NaN, 5.0, OWN},
    {NaN, 50.0, OWN},
};

TEST_P(GenLamp, PictureForBatteryAndEngineSpeed) {
  m.start();
  for (const lamp_case& c : lamp_cases) {
    SCOPED_TRACE(testing::Message() << "battery " << c.battery << ", speed " << c.speed);
    EXPECT_TRUE(same_double(c.index, lamp_for(c.battery, c.speed)));
  }
}

TEST_P(GenLamp, ReadsItsOwnEngineOnly) {
  simulator& sim = simulator::get();
  m.start();
  for (int32_t token : ENGINE_SPEED) sim.set(token, 5.0);
  sim.set(speed_token(), 50.0);
  sim.set(BATTERY, 1.0);
  m.update();
  EXPECT_EQ(m.evaluate(1), 2.0);
  for (int32_t token : ENGINE_SPEED) sim.set(token, 50.0);
  sim.set(speed_token(), 5.0);
  m.update();
  EXPECT_EQ(m.evaluate(1), 1.0);
}

// The lamp decides from the records of the latest pre-update, not from the
// variables as they stand when it is drawn.
TEST_P(GenLamp, DecidesFromTheLatestUpdate) {
  simulator& sim = simulator::get();
  m.start();
  EXPECT_EQ(lamp_for(1.0, 50.0), 2.0);
  sim.set(speed_token(), 5.0);
  sim.set(BATTERY, 0.0);
  EXPECT_EQ(m.evaluate(1), 2.0);
  m.update();
  EXPECT_EQ(m.evaluate(1), 0.0);
}

TEST_P(GenLamp, TakesNoClicks) {
  m.start();
  events().clear();
  for (int32_t x : {0, 20, 39})
    for (int32_t y : {0, 20, 39}) EXPECT_EQ(m.click(x, y), 0);
  EXPECT_TRUE(events().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, GenLamp, ::testing::ValuesIn(gen_lamps),
                         [](const auto& info) { return std::string(info.param.gauge); });

// The battery master gates the lamps through the simulator: what its click
// asks for, the lamps show once the variable has changed.
TEST(BatteryAndLamps, LampsFollowTheBatteryTheSwitchShows) {
  host::reset();
  host::module sw, lamp;
  ASSERT_TRUE(sw.load(host::module_path("tarn_battery_master2"))) << sw.error();
  ASSERT_TRUE(lamp.load(host::module_path("tarn_gen_light3"))) << lamp.error();
  simulator& sim = simulator::get();
  sw.start();
  lamp.start();
  sim.set(662, 90.0);
  for (double battery : {0.0, 1.0, 0.0}) {
    sim.events.clear();
    ASSERT_EQ(sw.click(47, 47), 1);
    ASSERT_EQ(sim.events.size(), 1u);
    EXPECT_EQ(sim.events[0].id, BATTERY_TOGGLE);
    // The simulator toggles the battery; both gauges follow.
    sim.set(BATTERY, 1.0 - battery);
    sw.update();
    lamp.update();
    EXPECT_EQ(sw.evaluate(1), 1.0 - battery);
    EXPECT_EQ(lamp.evaluate(1), battery == 0.0 ? 2.0 : 0.0);
  }
  sw.kill();
  lamp.kill();
}

}  // namespace
