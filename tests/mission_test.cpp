// Mission equipment: sub-panel 2's bomb doors, timed bomb release, damper
// lever and annunciators, driven through the stand-in host.
#include <gtest/gtest.h>
#include <float.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

#include <limits>
#include <string>
#include <vector>

#include "bitmap_checks.h"
#include "element_checks.h"
#include "host.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Tokens and events as the simulator knows them.
constexpr int32_t TICK = 1, DAMPER = 114, OVERHEAT_INPUT = 341, VOLTAGE = 755, DOORS = 807,
                  BOMBS_ABOARD = 903, SURFACE_HEAT = 905;
constexpr uint32_t DAMPER_TOGGLE = 0x10101, DOORS_OPEN = 0x1034F, DOORS_CLOSE = 0x10350,
                   BOMBS_TOGGLE = 0x103B2;

// Chain positions.
enum : size_t {
  DOOR_INDICATOR = 1,
  DOOR_LEVER,
  GUARD,
  BOMBS_AWAY,
  COMPASS_INOP,
  EMPENNAGE_OVERHEAT,
  WING_OVERHEAT,
  DAMPER_LEVER,
};

// A point inside the guard's click box.
constexpr int32_t GUARD_X = 600, GUARD_Y = 250;

std::string hex(uint32_t id) {
  char s[16];
  snprintf(s, sizeof s, "0x%X", id);
  return s;
}

// Key events and sound requests in one sequence: the services table the
// module sees logs each event after any sound requested before it.
struct output_log {
  static inline std::vector<std::string> entries;
  static inline size_t sounds_seen = 0;
  static inline PANELS original;
  static inline PANELS logging;

  static void take_sounds() {
    const auto& sounds = simulator::get().sounds;
    for (; sounds_seen < sounds.size(); ++sounds_seen)
      if (sounds[sounds_seen].kind == host::sound_call::play)
        entries.push_back("sound " + sounds[sounds_seen].path);
  }
  static int32_t GAUGE_CALL trigger(uint32_t id, uint32_t value) {
    take_sounds();
    entries.push_back(value == 0 ? hex(id) : hex(id) + " value " + std::to_string(value));
    return original.trigger_key_event(id, value);
  }
  static void install(host::module& m) {
    original = *simulator::get().panels();
    logging = original;
    logging.trigger_key_event = trigger;
    m.import_table()->entries[0].panels = &logging;
    entries.clear();
    sounds_seen = simulator::get().sounds.size();
  }
  static std::vector<std::string> take() {
    take_sounds();
    std::vector<std::string> out;
    out.swap(entries);
    return out;
  }
};

const std::vector<std::string> NOTHING = {};
const std::vector<std::string> RELEASE = {hex(BOMBS_TOGGLE), "sound sound\\bomb_gone.wav",
                                          hex(DOORS_CLOSE)};

class SubPanel2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    host::reset();
    ASSERT_TRUE(m.load(host::module_path("tarn_subpanel_2"))) << m.error();
    output_log::install(m);
  }
  void TearDown() override {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  // A pre-update at this tick count.
  void at_tick(double tick) {
    simulator::get().set(TICK, tick);
    m.update();
  }
  void click_guard() { ASSERT_EQ(m.click(GUARD_X, GUARD_Y), 1); }

  host::module m;
};

// ---- the timed release ----

// One step of a release script: what happens, then what the guard returns
// and what the module sent.
struct step {
  enum kind_t { click, update, evaluate } kind;
  double tick;  // update: the tick count of the pre-update
  double returned;  // evaluate: the guard's index
  std::vector<std::string> outputs;  // evaluate: events and sounds, in order
};
step click() { return {step::click, 0, 0, {}}; }
step update(double tick) { return {step::update, tick, 0, {}}; }
step eval(double returned, std::vector<std::string> outputs = NOTHING) {
  return {step::evaluate, 0, returned, outputs};
}
// A pre-update at `tick` and one evaluation of the guard.
std::vector<step> at(double tick, double returned, std::vector<std::string> outputs = NOTHING) {
  return {update(tick), eval(returned, outputs)};
}

struct script {
  const char* name;
  std::vector<std::vector<step>> steps;
};

void PrintTo(const script& s, std::ostream* os) { *os << s.name; }

class ReleaseScript : public SubPanel2Test, public ::testing::WithParamInterface<script> {};

TEST_P(ReleaseScript, GuardReturnsAndOutputs) {
  m.start();
  output_log::take();
  int n = 0;
  for (const auto& group : GetParam().steps) {
    for (const step& s : group) {
      SCOPED_TRACE("step " + std::to_string(++n));
      switch (s.kind) {
        case step::click: {
          int32_t result = -1;
          ASSERT_EQ(m.click(GUARD_X, GUARD_Y, MOUSE_FLAGS_CLICK, &result), 1);
          EXPECT_EQ(result, 0);
          EXPECT_EQ(output_log::take(), NOTHING);  // the guard sends nothing
          break;
        }
        case step::update:
          at_tick(s.tick);
          break;
        case step::evaluate: {
          double r = m.evaluate(GUARD);
          if (isnan(s.returned)) EXPECT_TRUE(isnan(r));
          else EXPECT_EQ(r, s.returned);
          EXPECT_EQ(output_log::take(), s.outputs);
          break;
        }
      }
    }
  }
}

const script release_scripts[] = {
    {"ArmsAtFirstReadyEvaluationFiresOnlyAboveDeadline",
     {{click()}, at(1000, 1.0), at(1269, 1.0), at(1270, 1.0), at(1270.5, 1.0, RELEASE),
      at(1271, 0.0), at(5000, 0.0)}},
    {"ClickDoesNotArmOnlyAnEvaluationDoes",
     {{update(1000), click()}, at(1100, 1.0), at(1370, 1.0), at(1371, 1.0, RELEASE)}},
    {"SafeEvaluatedDisarmsAndReadyRearmsFromItsTick",
     {{click()}, at(1000, 1.0), {click()}, at(1200, 0.0), {click()}, at(1250, 1.0),
      at(1300, 1.0), at(1520, 1.0), at(1521, 1.0, RELEASE)}},
    // SAFE then READY with no evaluation between keeps the first deadline.
    {"TwoClicksBetweenEvaluationsKeepTheDeadline",
     {{click()}, at(1000, 1.0), {click(), click()}, at(1270, 1.0), at(1271, 1.0, RELEASE)}},
    // After a release the guard is disarmed at once: READY again waits a full delay.
    {"QuickClickAfterReleaseWaitsAFullDelay",
     {{click()}, at(1000, 1.0), at(1300, 1.0, RELEASE), {click()}, at(1301, 1.0),
      at(1571, 1.0), at(1572, 1.0, RELEASE)}},
    {"QuickClickWithinTheSameUpdate",
     {{click()}, at(1000, 1.0), at(1300, 1.0, RELEASE), {click(), eval(1.0), eval(1.0)},
      at(1570, 1.0), at(1571, 1.0, RELEASE)}},
    // Several evaluations in one update see one tick; the one after firing sees SAFE.
    {"EvaluationsWithinOneUpdate",
     {{click()}, at(1000, 1.0), {update(1271), eval(1.0, RELEASE), eval(0.0), eval(0.0)}}},
    // Nothing advances while the guard is not evaluated.
    {"NothingFiresWhileNotEvaluated",
     {{click()}, at(1000, 1.0), {update(2000), update(3000), update(4000)}, at(4001, 1.0, RELEASE)}},
    // 16777219 + 270 is stored as 16777488: fires at 16777488.5, before the exact sum.
    {"DeadlineRoundedDownToAFloat",
     {{click()}, at(16777219.0, 1.0), at(16777488.0, 1.0), at(16777488.5, 1.0, RELEASE)}},
    // 16777217 + 270 is stored as 16777488: 16777487.5 is above the exact sum, not the deadline.
    {"DeadlineRoundedUpToAFloat",
     {{click()}, at(16777217.0, 1.0), at(16777487.5, 1.0), at(16777488.0, 1.0),
      at(16777489.0, 1.0, RELEASE)}},
    {"NanTickArmsADeadlineThatNeverExpires",
     {{click()}, at(NaN, 1.0), at(1e9, 1.0), at(INFINITY, 1.0), {click()}, at(10, 0.0), {click()},
      at(20, 1.0), at(291, 1.0, RELEASE)}},
    {"NanTickNeverFiresAnArmedTimer",
     {{click()}, at(1000, 1.0), at(NaN, 1.0), at(1271, 1.0, RELEASE)}},
    {"SafeNeverFires", {at(1000, 0.0), at(5000, 0.0)}},
};

INSTANTIATE_TEST_SUITE_P(Release, ReleaseScript, ::testing::ValuesIn(release_scripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SubPanel2Test, ReleaseIgnoresDoorsAndBombsAboard) {
  simulator& sim = simulator::get();
  m.start();
  for (double doors : {0.0, 13.0}) {
    for (double aboard : {0.0, 1.0}) {
      sim.set(DOORS, doors);
      sim.set(BOMBS_ABOARD, aboard);
      sim.set(TICK, 100);
      click_guard();
      m.update();
      m.evaluate(GUARD);
      output_log::take();
      sim.set(TICK, 371);
      m.update();
      EXPECT_EQ(m.evaluate(GUARD), 1.0);
      EXPECT_EQ(output_log::take(), RELEASE) << doors << " " << aboard;
    }
  }
  for (const host::key_event& e : sim.events) EXPECT_EQ(e.value, 0u);
  EXPECT_TRUE(sim.sounds[0].text_empty);
  EXPECT_EQ(sim.sounds[0].number, 0);
}

// The timer's tick is the record of the latest pre-update, not the variable
// as it stands when the guard is drawn, nor the guard's own variable.
TEST_F(SubPanel2Test, ReleaseTicksOnTheLatestUpdate) {
  simulator& sim = simulator::get();
  m.start();
  click_guard();
  at_tick(1000);
  m.evaluate(GUARD);
  sim.set(TICK, 2000);
  sim.set(BOMBS_ABOARD, 5000);
  EXPECT_EQ(m.evaluate(GUARD), 1.0);
  EXPECT_EQ(output_log::take(), NOTHING);
  m.update();
  m.evaluate(GUARD);
  EXPECT_EQ(output_log::take(), RELEASE);
}

TEST_F(SubPanel2Test, SoundSkippedWhenTheLibraryCannotPlay) {
  for (sl::variant v : {sl::absent, sl::without_play}) {
    SCOPED_TRACE(v);
    m.unload();
    host::reset(v);
    ASSERT_TRUE(m.load(host::module_path("tarn_subpanel_2"))) << m.error();
    output_log::install(m);
    m.start();
    click_guard();
    at_tick(0);
    m.evaluate(GUARD);
    at_tick(271);
    EXPECT_EQ(m.evaluate(GUARD), 1.0);
    EXPECT_EQ(output_log::take(), (std::vector<std::string>{hex(BOMBS_TOGGLE), hex(DOORS_CLOSE)}));
    EXPECT_EQ(m.evaluate(GUARD), 0.0);  // the flag was still cleared
    m.kill();
  }
}

// The first draw clears the flag and the timer, once.
TEST_F(SubPanel2Test, FirstDrawClearsGuardAndTimer) {
  m.initialize();
  click_guard();
  at_tick(1000);
  EXPECT_EQ(m.evaluate(GUARD), 1.0);  // armed: deadline 1270
  m.draw();
  at_tick(1300);
  EXPECT_EQ(m.evaluate(GUARD), 0.0);
  click_guard();
  EXPECT_EQ(m.evaluate(GUARD), 1.0);  // a new deadline, not the cleared one
  EXPECT_EQ(output_log::take(), NOTHING);
  m.draw();
  EXPECT_EQ(m.evaluate(GUARD), 1.0);  // later draws reset nothing
  at_tick(1571);
  m.evaluate(GUARD);
  EXPECT_EQ(output_log::take(), RELEASE);
}

TEST_F(SubPanel2Test, RecordsRefreshInOrderEveryUpdate) {
  m.start();
  simulator::get().lookups.clear();
  m.update();
  m.update();
  const std::vector<int32_t> once = {DOORS, BOMBS_ABOARD, TICK, VOLTAGE, SURFACE_HEAT,
                                     OVERHEAT_INPUT, DAMPER};
  std::vector<int32_t> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(simulator::get().lookups, twice);
}

// ---- clicks ----

TEST_F(SubPanel2Test, ClickAreasSendTheirEvents) {
  struct {
    int32_t x, y;
    std::vector<std::string> sent;
  } cases[] = {
      {270, 137, {hex(DOORS_OPEN)}},   {349, 201, {hex(DOORS_OPEN)}},
      {310, 202, {}},                  {310, 219, {}},  // between the two door halves
      {269, 150, {}},                  {350, 150, {}},
      {271, 220, {hex(DOORS_CLOSE)}},  {349, 266, {hex(DOORS_CLOSE)}},
      {270, 230, {}},                  {310, 267, {}},
      {411, 167, {hex(DAMPER_TOGGLE)}}, {475, 259, {hex(DAMPER_TOGGLE)}},
      {410, 200, {}},                  {476, 200, {}},
      {579, 166, {}},                  {704, 332, {}},  // the guard sends nothing
  };
  m.start();
  output_log::take();
  for (const auto& c : cases) {
    int32_t result = -1;
    m.click(c.x, c.y, MOUSE_FLAGS_CLICK, &result);
    EXPECT_EQ(output_log::take(), c.sent) << c.x << "," << c.y;
    if (!c.sent.empty()) EXPECT_EQ(result, 0);
  }
}

TEST_F(SubPanel2Test, GuardBoxTogglesTheFlagAtItsEdges) {
  m.start();
  at_tick(0);
  struct {
    int32_t x, y;
    double shown;
  } cases[] = {
      {579, 166, 1.0}, {704, 332, 0.0}, {704, 166, 1.0}, {579, 332, 0.0},
      {578, 200, 0.0}, {705, 200, 0.0}, {600, 165, 0.0}, {600, 333, 0.0},
  };
  for (const auto& c : cases) {
    m.click(c.x, c.y);
    EXPECT_EQ(m.evaluate(GUARD), c.shown) << c.x << "," << c.y;
  }
}

// ---- icons ----

struct inputs {
  double doors = 0, aboard = 0, volts = 28, heat = 0, overheat = 0, damper = 0;
};

struct icon_case {
  size_t element;
  inputs in;
  double returned;  // NaN: NaN
  int shown;        // the image the stand-in host draws
};

// Every image index each icon returns, its own-value fall-backs included
// (VAR_NONE reads 0.0 here).
const icon_case icon_cases[] = {
    // Door indicator: red 'C', stripes, green 'O'; the own value is the door position.
    {DOOR_INDICATOR, {.doors = 0.0}, 0, 0},
    {DOOR_INDICATOR, {.doors = 0.5}, 0, 0},
    {DOOR_INDICATOR, {.doors = 1.0}, 1.0, 1},
    {DOOR_INDICATOR, {.doors = 6.0}, 1, 1},
    {DOOR_INDICATOR, {.doors = 12.0}, 12.0, 2},
    {DOOR_INDICATOR, {.doors = 13.0}, 2, 2},
    {DOOR_INDICATOR, {.doors = NaN}, NaN, 0},
    // Door lever: the later rule wins while the doors travel.
    {DOOR_LEVER, {.doors = 0.0}, 0, 0},
    {DOOR_LEVER, {.doors = 1.0}, 0, 0},
    {DOOR_LEVER, {.doors = 1.5}, 1, 1},
    {DOOR_LEVER, {.doors = 12.0}, 1, 1},
    {DOOR_LEVER, {.doors = 13.0}, 1, 1},
    {DOOR_LEVER, {.doors = NaN}, NaN, 0},
    // BOMBS AWAY: dark, green, red; the own value is VAR_NONE's.
    {BOMBS_AWAY, {.doors = 11.0, .aboard = 0.0}, 0, 0},
    {BOMBS_AWAY, {.doors = 11.0, .aboard = 1.0}, 0, 0},
    {BOMBS_AWAY, {.doors = 13.0, .aboard = 0.0}, 1, 1},
    {BOMBS_AWAY, {.doors = 13.0, .aboard = -0.0}, 1, 1},
    {BOMBS_AWAY, {.doors = 13.0, .aboard = 1.0}, 2, 2},
    {BOMBS_AWAY, {.doors = 13.0, .aboard = 0.5}, 0.0, 0},
    {BOMBS_AWAY, {.doors = 13.0, .aboard = NaN}, 0.0, 0},
    {BOMBS_AWAY, {.doors = 12.0, .aboard = 1.0}, 0.0, 0},
    {BOMBS_AWAY, {.doors = NaN, .aboard = 1.0}, 0.0, 0},
    // N-1 COMPASS INOP: image 0 is lit; the own value is the voltage.
    {COMPASS_INOP, {.volts = 21.9}, 0, 0},
    {COMPASS_INOP, {.volts = 22.0}, 22.0, 1},
    {COMPASS_INOP, {.volts = 24.0}, 1, 1},
    {COMPASS_INOP, {.volts = NaN}, NaN, 0},
    // Overheat lamps, lit only while the surface heat is exactly on; above
    // the limit with the heat off they fall back to VAR_NONE's 0.0, which
    // this host draws as image 0, lit.
    {WING_OVERHEAT, {.heat = 1.0, .overheat = 40.0}, 0, 0},
    {WING_OVERHEAT, {.heat = 0.0, .overheat = 40.0}, 0.0, 0},
    {WING_OVERHEAT, {.heat = 0.5, .overheat = 40.0}, 0.0, 0},
    {WING_OVERHEAT, {.heat = 1.0, .overheat = 30.0}, 1, 1},
    {WING_OVERHEAT, {.heat = 0.0, .overheat = 30.0}, 1, 1},
    {WING_OVERHEAT, {.heat = 1.0, .overheat = 32.0}, 0.0, 0},
    {WING_OVERHEAT, {.heat = 1.0, .overheat = NaN}, 0.0, 0},
    {EMPENNAGE_OVERHEAT, {.heat = 1.0, .overheat = 30.0}, 0, 0},
    {EMPENNAGE_OVERHEAT, {.heat = 1.0, .overheat = 27.0}, 1, 1},
    {EMPENNAGE_OVERHEAT, {.heat = 0.0, .overheat = 27.0}, 1, 1},
    {EMPENNAGE_OVERHEAT, {.heat = 1.0, .overheat = 28.0}, 0.0, 0},
    {EMPENNAGE_OVERHEAT, {.heat = NaN, .overheat = 30.0}, 0.0, 0},
    // Damper lever: down (OFF), up (ON); the own value is the damper variable.
    {DAMPER_LEVER, {.damper = 0.0}, 0, 0},
    {DAMPER_LEVER, {.damper = -0.0}, 0, 0},
    {DAMPER_LEVER, {.damper = 1.0}, 1, 1},
    {DAMPER_LEVER, {.damper = 0.5}, 0.5, 0},
    {DAMPER_LEVER, {.damper = NaN}, NaN, 0},
};

void set_inputs(const inputs& in) {
  simulator& sim = simulator::get();
  sim.set(DOORS, in.doors);
  sim.set(BOMBS_ABOARD, in.aboard);
  sim.set(VOLTAGE, in.volts);
  sim.set(SURFACE_HEAT, in.heat);
  sim.set(OVERHEAT_INPUT, in.overheat);
  sim.set(DAMPER, in.damper);
}

TEST_F(SubPanel2Test, IconRulesAndFallBacks) {
  m.start();
  int n = 0;
  for (const icon_case& c : icon_cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    set_inputs(c.in);
    m.update();
    double r = m.evaluate(c.element);
    if (isnan(c.returned)) EXPECT_TRUE(isnan(r)) << r;
    else EXPECT_EQ(r, c.returned);
    int32_t images = reinterpret_cast<ELEMENT_ICON*>(m.element(c.element))->image_count;
    EXPECT_EQ(host::icon_image(r, images), c.shown);
  }
  EXPECT_EQ(output_log::take(), NOTHING);
}

// The lamps whose variable is VAR_NONE return whatever it holds when no rule
// matches.
TEST_F(SubPanel2Test, NoneVariableIsTheFallBack) {
  m.start();
  simulator::get().set_none_value(1.0);
  set_inputs({.doors = 12.0, .heat = 0.0, .overheat = 40.0});
  m.update();
  EXPECT_EQ(m.evaluate(BOMBS_AWAY), 1.0);
  EXPECT_EQ(m.evaluate(WING_OVERHEAT), 1.0);  // dark
  EXPECT_EQ(m.evaluate(EMPENNAGE_OVERHEAT), 1.0);
}

// The rules read the records of the latest pre-update; the host refreshes
// only the own value when it draws.
TEST_F(SubPanel2Test, RulesReadTheUpdatedRecords) {
  simulator& sim = simulator::get();
  m.start();
  set_inputs({.doors = 13.0, .aboard = 1.0, .volts = 21.0, .heat = 1.0, .overheat = 40.0,
              .damper = 1.0});
  m.update();
  set_inputs({.doors = 0.0, .aboard = 0.0, .volts = 28.0, .heat = 0.0, .overheat = 0.0,
              .damper = 0.0});
  sim.set_none_value(7.0);
  struct {
    size_t element;
    double returned;
  } cases[] = {{DOOR_INDICATOR, 2}, {DOOR_LEVER, 1},         {BOMBS_AWAY, 2},
               {COMPASS_INOP, 0},   {EMPENNAGE_OVERHEAT, 0}, {WING_OVERHEAT, 0},
               {DAMPER_LEVER, 1}};
  for (const auto& c : cases) EXPECT_EQ(m.evaluate(c.element), c.returned) << c.element;
}

}  // namespace

// ---- sub-panel 1, the bomb preload and the smoke gauge ----

namespace {

constexpr int32_t ANTISKID_INPUT = 320, ENGINE2_SPEED = 643;
constexpr uint32_t SELECTOR_LOWER = 0x1007E, SELECTOR_UPPER = 0x1007F, SMOKE_ON = 0x10201,
                   SMOKE_OFF = 0x10202;

std::vector<std::string> sent_events() {
  std::vector<std::string> out;
  for (const host::key_event& e : simulator::get().events)
    out.push_back(e.value == 0 ? hex(e.id) : hex(e.id) + " value " + std::to_string(e.value));
  simulator::get().events.clear();
  return out;
}

void expect_same(double returned, double expected) {
  if (isnan(expected)) EXPECT_TRUE(isnan(returned)) << returned;
  else EXPECT_EQ(returned, expected);
}

// A module loaded fresh for each test and killed and unloaded after it.
class LoadedModule : public ::testing::Test {
 protected:
  void load(const char* gauge) {
    m.unload();
    host::reset();
    ASSERT_TRUE(m.load(host::module_path(gauge))) << m.error();
  }
  void TearDown() override {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  host::module m;
};

// ---- sub-panel 1 ----

enum : size_t { SELECTOR_LEVER = 1, SELECTOR_LIGHT, AC_POWER_OFF, ANTISKID_INOP };

class SubPanel1Test : public LoadedModule {
 protected:
  void SetUp() override {
    load("tarn_subpanel1");
    m.start();
    simulator::get().events.clear();
  }
  // What every element returns, root excluded.
  std::vector<double> pictures() {
    std::vector<double> r;
    for (size_t e = SELECTOR_LEVER; e <= ANTISKID_INOP; ++e) r.push_back(m.evaluate(e));
    return r;
  }
};

struct lamp_case {
  size_t element;
  double input;     // the voltage, or the anti-skid input
  double returned;  // NaN: NaN
  int shown;        // the image the stand-in host draws
};

const double JUST_ABOVE_22 = nextafter(22.0, 100.0), JUST_BELOW_22 = nextafter(22.0, 0.0);
const double JUST_BELOW_10 = nextafter(10.0, 0.0);

// Image 0 is the lit lamp, image 1 dark; a value on a threshold or NaN
// returns the own value, the input itself.
const lamp_case lamp_cases[] = {
    {SELECTOR_LIGHT, 28.0, 0, 0},
    {SELECTOR_LIGHT, JUST_ABOVE_22, 0, 0},
    {SELECTOR_LIGHT, 22.0, 22.0, 1},
    {SELECTOR_LIGHT, JUST_BELOW_22, JUST_BELOW_22, 1},
    {SELECTOR_LIGHT, 15.0, 15.0, 1},
    {SELECTOR_LIGHT, 10.0, 10.0, 1},
    {SELECTOR_LIGHT, JUST_BELOW_10, 1, 1},
    {SELECTOR_LIGHT, 9.9, 1, 1},
    {SELECTOR_LIGHT, 0.0, 1, 1},
    {SELECTOR_LIGHT, -0.0, 1, 1},
    {SELECTOR_LIGHT, NaN, NaN, 0},
    {AC_POWER_OFF, 28.0, 1, 1},
    {AC_POWER_OFF, JUST_ABOVE_22, 1, 1},
    {AC_POWER_OFF, 22.0, 22.0, 1},
    {AC_POWER_OFF, JUST_BELOW_22, 0, 0},
    {AC_POWER_OFF, 15.0, 0, 0},
    {AC_POWER_OFF, 0.0, 0, 0},
    {AC_POWER_OFF, NaN, NaN, 0},
    {ANTISKID_INOP, 40000.0, 0, 0},
    {ANTISKID_INOP, 30000.5, 0, 0},
    {ANTISKID_INOP, 30000.0, 30000.0, 1},
    {ANTISKID_INOP, 29999.5, 1, 1},
    {ANTISKID_INOP, 0.0, 1, 1},
    {ANTISKID_INOP, -1e9, 1, 1},
    {ANTISKID_INOP, NaN, NaN, 0},
};

TEST_F(SubPanel1Test, LampsAtAndBesideTheirThresholds) {
  simulator& sim = simulator::get();
  int n = 0;
  for (const lamp_case& c : lamp_cases) {
    SCOPED_TRACE("case " + std::to_string(n++));
    sim.set(VOLTAGE, c.element == ANTISKID_INOP ? 28.0 : c.input);
    sim.set(ANTISKID_INPUT, c.element == ANTISKID_INOP ? c.input : 0.0);
    m.update();
    double r = m.evaluate(c.element);
    expect_same(r, c.returned);
    EXPECT_EQ(host::icon_image(r, 2), c.shown);
  }
  EXPECT_EQ(sent_events(), NOTHING);
}

// The rules test the records of the latest pre-update; a fall-back returns
// the own value, which the host refreshes when it draws.
TEST_F(SubPanel1Test, RulesReadTheRecordsFallBacksTheOwnValue) {
  simulator& sim = simulator::get();
  sim.set(VOLTAGE, 28.0);
  sim.set(ANTISKID_INPUT, 40000.0);
  m.update();
  sim.set(VOLTAGE, 0.0);
  sim.set(ANTISKID_INPUT, 0.0);
  EXPECT_EQ(m.evaluate(SELECTOR_LIGHT), 0.0);
  EXPECT_EQ(m.evaluate(AC_POWER_OFF), 1.0);
  EXPECT_EQ(m.evaluate(ANTISKID_INOP), 0.0);

  sim.set(VOLTAGE, 22.0);
  sim.set(ANTISKID_INPUT, 30000.0);
  m.update();
  sim.set(VOLTAGE, 5.0);
  sim.set(ANTISKID_INPUT, 7.0);
  EXPECT_EQ(m.evaluate(SELECTOR_LIGHT), 5.0);
  EXPECT_EQ(m.evaluate(AC_POWER_OFF), 5.0);
  EXPECT_EQ(m.evaluate(ANTISKID_INOP), 7.0);
}

TEST_F(SubPanel1Test, LeverShowsWhateverNoneHolds) {
  simulator& sim = simulator::get();
  for (double none : {0.0, 1.0, 0.5, NaN}) {
    sim.set_none_value(none);
    m.update();
    expect_same(m.evaluate(SELECTOR_LEVER), none);
  }
}

TEST_F(SubPanel1Test, SelectorZonesSendOneEventEachAndChangeNoPicture) {
  struct {
    int32_t x, y;
    std::vector<std::string> sent;
  } cases[] = {
      {342, 8, {hex(SELECTOR_UPPER)}},  {422, 71, {hex(SELECTOR_UPPER)}},
      {378, 40, {hex(SELECTOR_UPPER)}}, {341, 40, {}},
      {423, 40, {}},                    {378, 7, {}},
      {378, 72, {}},                    {378, 75, {}},  // between the zones
      {340, 76, {hex(SELECTOR_LOWER)}}, {421, 121, {hex(SELECTOR_LOWER)}},
      {378, 100, {hex(SELECTOR_LOWER)}}, {339, 100, {}},
      {422, 100, {}},                   {378, 122, {}},
      {165, 107, {}},                   {279, 171, {}},  // the lamps take no click
  };
  simulator::get().set(VOLTAGE, 28.0);
  m.update();
  const std::vector<double> before = pictures();
  for (const auto& c : cases) {
    int32_t result = -1;
    int called = m.click(c.x, c.y, MOUSE_FLAGS_CLICK_REPEAT, &result);
    EXPECT_EQ(sent_events(), c.sent) << c.x << "," << c.y;
    EXPECT_EQ(called, c.sent.empty() ? 0 : 1);
    if (called) EXPECT_EQ(result, 0);
    m.update();
    EXPECT_EQ(pictures(), before);
  }
}

TEST_F(SubPanel1Test, SelectorZonesUseTheSteppingFlags) {
  std::vector<uint32_t> flags;
  for (MOUSERECT* r : m.mouse_list())
    if (r->rect_type == MOUSE_RECT_CHILD) flags.push_back(r->event_flags);
  EXPECT_EQ(flags, (std::vector<uint32_t>{MOUSE_FLAGS_CLICK_REPEAT, MOUSE_FLAGS_CLICK_REPEAT}));
}

// Voltage then anti-skid input at every update; nothing else, and the first
// draw resets nothing and sends nothing.
TEST_F(SubPanel1Test, RecordsRefreshInOrderAndNothingElseHappens) {
  simulator& sim = simulator::get();
  sim.lookups.clear();
  m.update();
  m.draw();
  m.update();
  EXPECT_EQ(sim.lookups, (std::vector<int32_t>{VOLTAGE, ANTISKID_INPUT, VOLTAGE, ANTISKID_INPUT}));
  EXPECT_EQ(sent_events(), NOTHING);
}

// ---- bomb_preload ----

class BombPreloadTest : public LoadedModule {
 protected:
  void SetUp() override { load("bomb_preload"); }
};

TEST_F(BombPreloadTest, FirstDrawSendsTheToggleOnlyOnExactlyZero) {
  struct {
    double aboard;
    std::vector<std::string> sent;
  } cases[] = {
      {0.0, {hex(BOMBS_TOGGLE)}}, {-0.0, {hex(BOMBS_TOGGLE)}}, {1.0, {}},
      {0.5, {}},                  {NaN, {}},                   {DBL_TRUE_MIN, {}},
  };
  simulator& sim = simulator::get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aboard);
    load("bomb_preload");
    sim.set(BOMBS_ABOARD, c.aboard);
    m.install();
    m.initialize();
    m.update();
    EXPECT_EQ(sent_events(), NOTHING);  // the update only refreshes
    m.draw();
    EXPECT_EQ(sent_events(), c.sent);
    // Never again, whatever the variable does, re-initialised or not.
    sim.set(BOMBS_ABOARD, 0.0);
    m.update();
    m.draw();
    m.kill();
    m.initialize();
    m.update();
    m.draw();
    m.draw();
    EXPECT_EQ(sent_events(), NOTHING);
    m.kill();
    m.unload();
  }
}

// The test is on the record as the latest pre-update left it.
TEST_F(BombPreloadTest, FirstDrawDecidesOnTheLatestUpdate) {
  simulator& sim = simulator::get();
  for (double at_update : {0.0, 1.0}) {
    load("bomb_preload");
    m.initialize();
    sim.set(BOMBS_ABOARD, at_update);
    m.update();
    sim.set(BOMBS_ABOARD, 1.0 - at_update);
    m.draw();
    EXPECT_EQ(sent_events(), at_update == 0.0 ? std::vector<std::string>{hex(BOMBS_TOGGLE)}
                                              : NOTHING)
        << at_update;
    m.kill();
    m.unload();
  }
}

// A first draw ahead of every update reads the variable itself instead of
// the record's load-time 0.0: bombs already aboard stay aboard.
TEST_F(BombPreloadTest, FirstDrawBeforeAnyUpdateReadsTheVariable) {
  simulator& sim = simulator::get();
  for (double aboard : {1.0, 0.0}) {
    load("bomb_preload");
    sim.set(BOMBS_ABOARD, aboard);
    m.initialize();
    m.draw();
    EXPECT_EQ(sim.lookups, std::vector<int32_t>{BOMBS_ABOARD});
    EXPECT_EQ(sent_events(), aboard == 0.0 ? std::vector<std::string>{hex(BOMBS_TOGGLE)}
                                           : NOTHING)
        << aboard;
    m.update();
    m.draw();
    EXPECT_EQ(sent_events(), NOTHING);
    m.kill();
    m.unload();
  }
}

TEST_F(BombPreloadTest, RefreshesItsRecordAtEveryUpdateOnly) {
  simulator& sim = simulator::get();
  m.start();
  sim.lookups.clear();
  m.update();
  m.draw();
  m.update();
  EXPECT_EQ(sim.lookups, (std::vector<int32_t>{BOMBS_ABOARD, BOMBS_ABOARD}));
}

// ---- smoke ----

class SmokeTest : public LoadedModule {
 protected:
  void SetUp() override {
    load("smoke");
    m.install();
    m.initialize();
  }
};

TEST_F(SmokeTest, EventAtEveryUpdateWhileTheSpeedHolds) {
  struct {
    double speed;
    uint32_t event;  // 0: none
  } cases[] = {
      {95.0, SMOKE_ON},
      {nextafter(90.0, 100.0), SMOKE_ON},
      {INFINITY, SMOKE_ON},
      {90.0, 0},
      {NaN, 0},
      {nextafter(90.0, 0.0), SMOKE_OFF},
      {85.0, SMOKE_OFF},
      {-0.0, SMOKE_OFF},
  };
  simulator& sim = simulator::get();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.speed);
    sim.set(ENGINE2_SPEED, c.speed);
    for (int update = 0; update < 3; ++update) {
      m.update();
      EXPECT_EQ(sent_events(), c.event == 0 ? NOTHING : std::vector<std::string>{hex(c.event)});
    }
    m.draw();
    EXPECT_EQ(sent_events(), NOTHING);  // only updates send
  }
}

TEST_F(SmokeTest, SwitchesAtTheFirstUpdateThatSeesTheNewSpeed) {
  simulator& sim = simulator::get();
  sim.set(ENGINE2_SPEED, 89.0);
  m.update();
  sim.set(ENGINE2_SPEED, 91.0);
  EXPECT_EQ(sent_events(), std::vector<std::string>{hex(SMOKE_OFF)});
  m.draw();
  EXPECT_EQ(sent_events(), NOTHING);
  m.update();
  EXPECT_EQ(sent_events(), std::vector<std::string>{hex(SMOKE_ON)});
  sim.set(ENGINE2_SPEED, 90.0);
  m.update();
  EXPECT_EQ(sent_events(), NOTHING);
  EXPECT_EQ(sim.lookups, (std::vector<int32_t>{ENGINE2_SPEED, ENGINE2_SPEED, ENGINE2_SPEED}));
}

// ---- element chains ----

constexpr uint32_t S = ELEMENT_TYPE_STATIC_IMAGE, I = ELEMENT_TYPE_ICON;

// What stands at each place of each chain; the lamp and lever tests reach
// the elements by place alone.
const module_chain mission_chains[] = {
    {"tarn_subpanel_2",
     {{S, 0x100, 0, 0, 0},
      {I, 0x1100, 165, 148, 807, 3},    // door position indicator
      {I, 0x1200, 299, 192, 807, 2},    // door lever
      {I, 0x1300, 579, 167, 903, 2},    // READINESS guard
      {I, 0x1600, 292, 48, 0, 3},       // BOMBS AWAY
      {I, 0x1800, 518, 48, 755, 2},     // N-1 COMPASS INOP
      {I, 0x1900, 141, 48, 0, 2},       // EMPENNAGE OVERHEAT
      {I, 0x2000, 53, 48, 0, 2},        // WING OVERHEAT
      {I, 0x2100, 432, 186, 114, 2}}},  // DIRECTIONAL DAMPER
    {"tarn_subpanel1",
     {{S, 0x100, 0, 0, 0},
      {I, 0x1100, 368, 53, 0, 2},      // COURSE SELECTOR lever
      {I, 0x1200, 371, 163, 755, 2},   // LIGHT ON / SELECTOR ON
      {I, 0x1300, 270, 162, 755, 2},   // INST AC POWER OFF
      {I, 0x1400, 157, 99, 320, 2}}},  // ANTI-SKID INOPER
    {"bomb_preload", {{S, 0x100, 0, 0, 0}}},
    {"smoke", {{S, 0x100, 0, 0, 0}}},
    {"tarn_load_bomb", {{S, 0x100, 0, 0, 0}}},
};

class MissionChains : public LoadedModule {};

TEST_F(MissionChains, AsLaidOut) {
  for (const module_chain& c : mission_chains) {
    SCOPED_TRACE(c.gauge);
    load(c.gauge);
    expect_chain(m.chain(), c.rows);
  }
}

// ---- the three modules' bitmaps ----

struct bitmap_case {
  const char* gauge;
  uint32_t id;
  int32_t width, height;
  uint16_t bits_per_pixel;
  bool all_black;  // else at least one pixel shows
};

const bitmap_case bitmap_cases[] = {
    {"tarn_subpanel1", 0x100, 435, 273, 8, false},
    {"tarn_subpanel1", 0x1100, 20, 60, 8, false},
    {"tarn_subpanel1", 0x1101, 20, 60, 8, false},
    {"tarn_subpanel1", 0x1200, 16, 16, 24, false},
    {"tarn_subpanel1", 0x1201, 16, 16, 24, true},
    {"tarn_subpanel1", 0x1300, 18, 18, 24, false},
    {"tarn_subpanel1", 0x1301, 17, 17, 24, true},
    {"tarn_subpanel1", 0x1400, 16, 16, 24, false},
    {"tarn_subpanel1", 0x1401, 17, 17, 24, true},
    {"bomb_preload", 0x100, 15, 15, 24, true},
    {"smoke", 0x100, 15, 15, 24, true},
};

TEST(MissionBitmaps, SizesDepthsAndBlackness) {
  host::reset();
  std::string gauge;
  host::module m;
  std::vector<uint32_t> ids;
  auto check_ids = [&] {
    if (!gauge.empty()) EXPECT_EQ(m.bitmap_ids(), ids) << gauge;
  };
  for (const bitmap_case& c : bitmap_cases) {
    if (gauge != c.gauge) {
      check_ids();
      m.unload();
      gauge = c.gauge;
      ids.clear();
      ASSERT_TRUE(m.load(host::module_path(gauge))) << m.error();
    }
    ids.push_back(c.id);
    SCOPED_TRACE(gauge + " " + hex(c.id));
    std::vector<uint8_t> dib = m.bitmap(c.id);
    expect_dib(dib, c.width, c.height, c.bits_per_pixel);
    size_t shown = drawn_pixels(dib);
    ASSERT_NE(shown, SIZE_MAX);
    if (c.all_black) EXPECT_EQ(shown, 0u);
    else EXPECT_GT(shown, static_cast<size_t>(c.width) * c.height / 8);
  }
  check_ids();
}

}  // namespace
