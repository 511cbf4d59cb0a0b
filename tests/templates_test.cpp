// The callback shapes every gauge shares and their comparison rules, driven
// through the templates fixture module: one element per element shape, one
// click box per mouse shape, and a tick timer run at every update.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <limits>
#include <string>
#include <vector>

#include "fixture/templates_fixture.h"
#include "host.h"

using host::simulator;
namespace sl = host::sound_library;
using namespace templates_fixture;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr int32_t TICK = 1;

uint64_t bits_of(double v) {
  uint64_t b;
  memcpy(&b, &v, sizeof b);
  return b;
}

// Equal as the rules mean it: NaN matches NaN, and -0.0 only -0.0.
void expect_same(double got, double want, const std::string& what) {
  if (isnan(want))
    EXPECT_TRUE(isnan(got)) << what << ": got " << got;
  else
    EXPECT_EQ(bits_of(got), bits_of(want)) << what << ": got " << got << ", want " << want;
}

std::string show(double v) {
  char s[40];
  snprintf(s, sizeof s, "%.17g", v);
  return s;
}

class TemplatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::reset();
    ASSERT_TRUE(m.load(host::test_module_path("templates_fixture"))) << m.error();
    m.start();
    simulator::get().events.clear();
  }
  void TearDown() override {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  // Sets a stand-alone record and refreshes it, as the host's next pre-update does.
  void record(int32_t token, double value) {
    simulator::get().set(token, value);
    m.update();
  }
  double evaluate(size_t element, int32_t own_token, double own) {
    simulator::get().set(own_token, own);
    return m.evaluate(element);
  }
  int32_t flag() { return static_cast<int32_t>(m.evaluate(FLAG_ICON)); }
  void preset_flag(double value) {
    simulator& sim = simulator::get();
    sim.set(TOKEN_PRESET_VALUE, value);
    record(TOKEN_PRESET_ON, 1.0);
    record(TOKEN_PRESET_ON, 0.0);
  }
  const std::vector<host::key_event>& events() { return simulator::get().events; }

  host::module m;
};

// ---- needle_clamp ----

TEST_F(TemplatesTest, NeedleClampHoldsTheNeedleBetweenItsLimits) {
  struct { double own, returned; } cases[] = {
      {630.0, 630.0}, {630.5, 630.0}, {629.99, 629.99}, {1e300, 630.0}, {INF, 630.0},
      {70.0, 70.0},   {69.9, 70.0},   {70.01, 70.01},   {-0.0, 70.0},   {-INF, 70.0},
      {NaN, NaN},     {350.0, 350.0},
  };
  for (const auto& c : cases)
    expect_same(evaluate(CLAMP_NEEDLE, TOKEN_NEEDLE_OWN, c.own), c.returned, "own " + show(c.own));
}

// ---- icon_rule_list ----

struct rule_case {
  double record, own, returned;
};

TEST_F(TemplatesTest, RuleListTakesTheLastRuleThatHoldsElseTheOwnValue) {
  // below 12 gives 0, then above 1 gives 1.
  const rule_case cases[] = {
      {5.0, 7.0, 1.0},   // both hold: the later rule wins
      {12.0, 7.0, 1.0},  // not below 12 (strict), above 1
      {1.0, 7.0, 0.0},   // below 12, not above 1 (strict)
      {0.5, 7.0, 0.0},  {-1e9, 7.0, 0.0}, {1e9, 7.0, 1.0}, {1.0000000000000002, 7.0, 1.0},
      {NaN, 7.0, 7.0},   // no rule holds: the own value
      {NaN, 2.5, 2.5},  {NaN, NaN, NaN},  {NaN, -0.0, -0.0},
  };
  for (const auto& c : cases) {
    record(TOKEN_ORDER_RECORD, c.record);
    expect_same(evaluate(ORDER_ICON, TOKEN_ICON_OWN, c.own), c.returned,
                "record " + show(c.record) + ", own " + show(c.own));
  }
}

TEST_F(TemplatesTest, EqualityRulesAreExactAndLeaveOtherValuesToTheOwnValue) {
  // == 0 gives 0, == 1 gives 1.
  const rule_case cases[] = {
      {0.0, 7.0, 0.0},       {-0.0, 7.0, 0.0},  // -0.0 == 0.0
      {1.0, 7.0, 1.0},       {2.0, 7.0, 7.0},       {0.5, 7.0, 7.0},
      {1.0000001, 7.0, 7.0}, {0.9999999999999999, 7.0, 7.0}, {5e-324, 7.0, 7.0},
      {NaN, 7.0, 7.0},       {2.0, 3.0, 3.0},
  };
  for (const auto& c : cases) {
    record(TOKEN_EQUAL_RECORD, c.record);
    expect_same(evaluate(EQUALITY_ICON, TOKEN_ICON_OWN, c.own), c.returned,
                "record " + show(c.record) + ", own " + show(c.own));
  }
}

TEST_F(TemplatesTest, RuleListsReadTheRecordOfTheLastUpdate) {
  // The record is a stand-alone one: a changed simulator value counts only
  // after the next pre-update.
  record(TOKEN_ORDER_RECORD, 1.0);
  simulator::get().set(TOKEN_ORDER_RECORD, 5.0);
  EXPECT_EQ(evaluate(ORDER_ICON, TOKEN_ICON_OWN, 7.0), 0.0);
  m.update();
  EXPECT_EQ(evaluate(ORDER_ICON, TOKEN_ICON_OWN, 7.0), 1.0);
}

// ---- boolean_lamp ----

TEST_F(TemplatesTest, BooleanLampLightsOnlyWhenEveryConditionHolds) {
  // first above 96 and second == 1.
  struct { double first, second, returned; } cases[] = {
      {96.5, 1.0, 1.0},  {1e9, 1.0, 1.0},     {96.0, 1.0, 0.0},  {96.0000001, 1.0, 1.0},
      {97.0, 1.0000001, 0.0}, {97.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, {NaN, 1.0, 0.0},
      {97.0, NaN, 0.0},  {INF, 1.0, 1.0},
  };
  for (double own : {2.0, 1.0, NaN}) {  // the own value is never returned
    for (const auto& c : cases) {
      simulator::get().set(TOKEN_LAMP_FIRST, c.first);
      record(TOKEN_LAMP_SECOND, c.second);
      expect_same(evaluate(LAMP_ICON, TOKEN_ICON_OWN, own), c.returned,
                  "first " + show(c.first) + ", second " + show(c.second) + ", own " + show(own));
    }
  }
}

// ---- return_own_value ----

TEST_F(TemplatesTest, ReturnOwnValuePassesEveryValueUnchanged) {
  for (double own : {0.0, -0.0, 1.0, 2.5, -7.0, 1e300, -INF, INF, NaN, 5e-324})
    expect_same(evaluate(OWN_VALUE_ICON, TOKEN_ICON_OWN, own), own, "own " + show(own));
}

// ---- key_event_click ----

TEST_F(TemplatesTest, KeyEventClickSendsItsEventWithValueZeroAtEveryClick) {
  for (int clicks = 1; clicks <= 3; ++clicks) {
    simulator::get().events.clear();
    for (int i = 0; i < clicks; ++i) {
      int32_t result = -1;
      ASSERT_EQ(m.click(KEY_CLICK_X + 3, KEY_CLICK_Y + 3, MOUSE_FLAGS_CLICK, &result), 1);
      EXPECT_EQ(result, 0);
    }
    ASSERT_EQ(events().size(), static_cast<size_t>(clicks));
    for (const auto& e : events()) {
      EXPECT_EQ(e.id, EVT_FIXTURE_KEY);
      EXPECT_EQ(e.value, 0u);
    }
  }
  // Whatever the host's mouse flags, the same single event.
  simulator::get().events.clear();
  int32_t result = -1;
  ASSERT_EQ(m.click(KEY_CLICK_X, KEY_CLICK_Y, 0xFFFFFFFF, &result), 1);
  EXPECT_EQ(result, 0);
  ASSERT_EQ(events().size(), 1u);
  EXPECT_EQ(events()[0].id, EVT_FIXTURE_KEY);
  // A different service result changes nothing either.
  simulator::get().service_result = -1;
  ASSERT_EQ(m.click(KEY_CLICK_X, KEY_CLICK_Y, MOUSE_FLAGS_CLICK, &result), 1);
  EXPECT_EQ(result, 0);
  simulator::get().service_result = 0;
}

// ---- toggle_flag_click ----

TEST_F(TemplatesTest, ToggleFlagClickTurnsOneIntoZeroAndAnythingElseIntoOne) {
  struct { double before; int32_t after; } cases[] = {
      {0, 1}, {1, 0}, {2, 1}, {-1, 1}, {0x7FFFFFFF, 1},
  };
  for (const auto& c : cases) {
    preset_flag(c.before);
    ASSERT_EQ(flag(), static_cast<int32_t>(c.before));
    int32_t result = -1;
    simulator::get().events.clear();
    ASSERT_EQ(m.click(TOGGLE_X, TOGGLE_Y, MOUSE_FLAGS_CLICK, &result), 1);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(flag(), c.after) << "from " << c.before;
    EXPECT_TRUE(events().empty()) << "the toggle sends nothing";
  }
  // Clicks alternate from then on.
  preset_flag(0);
  for (int32_t want : {1, 0, 1, 0}) {
    m.click(TOGGLE_X + TOGGLE_W - 1, TOGGLE_Y + TOGGLE_H - 1);
    EXPECT_EQ(flag(), want);
  }
}

TEST_F(TemplatesTest, FirstDrawClearedTheFlagAndLaterDrawsLeaveIt) {
  // A fresh load, so that the state is set before the module's first draw.
  m.kill();
  m.unload();
  host::reset();
  ASSERT_TRUE(m.load(host::test_module_path("templates_fixture"))) << m.error();
  m.install();
  m.initialize();
  preset_flag(1);
  simulator::get().set(TICK, 1000);
  record(TOKEN_TIMER_TRIGGER, 1.0);
  ASSERT_EQ(flag(), 1);
  ASSERT_EQ(m.evaluate(TIMER_ARMED_ICON), 1.0);
  ASSERT_EQ(m.evaluate(TIMER_DEADLINE_ICON), 1270.0);
  m.draw();
  EXPECT_EQ(flag(), 0);
  EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 0.0);
  EXPECT_EQ(m.evaluate(TIMER_DEADLINE_ICON), 0.0);
  m.click(TOGGLE_X, TOGGLE_Y);
  record(TOKEN_TIMER_TRIGGER, 1.0);
  m.draw();
  m.draw();
  EXPECT_EQ(flag(), 1);
  EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 1.0);
  EXPECT_EQ(m.evaluate(TIMER_DEADLINE_ICON), 1270.0);
}

// ---- one_shot_tick_timer (N = 270, evaluated at every pre-update) ----

// One pre-update: the tick count and trigger it sees, then whether the fire
// action ran, and the armed flag and deadline it left.
struct evaluation {
  double tick;
  bool trigger;
  bool fired;
  int32_t armed;
  double deadline;
};

struct timer_script {
  const char* name;
  std::vector<evaluation> steps;
};

void PrintTo(const timer_script& s, std::ostream* os) { *os << s.name; }

class TickTimer : public TemplatesTest, public ::testing::WithParamInterface<timer_script> {};

TEST_P(TickTimer, FiresAfterItsDeadline) {
  simulator& sim = simulator::get();
  EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 0.0);
  EXPECT_EQ(m.evaluate(TIMER_DEADLINE_ICON), 0.0);
  int n = 0;
  for (const evaluation& s : GetParam().steps) {
    SCOPED_TRACE("step " + std::to_string(++n) + ", tick " + show(s.tick));
    sim.set(TICK, s.tick);
    sim.set(TOKEN_TIMER_TRIGGER, s.trigger ? 1.0 : 0.0);
    sim.events.clear();
    m.update();
    if (s.fired) {
      ASSERT_EQ(sim.events.size(), 1u);
      EXPECT_EQ(sim.events[0].id, EVT_TIMER_FIRED);
    } else {
      EXPECT_TRUE(sim.events.empty());
    }
    EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), s.armed);
    expect_same(m.evaluate(TIMER_DEADLINE_ICON), s.deadline, "deadline");
  }
}

constexpr bool ON = true, OFF = false, FIRES = true, QUIET = false;

const timer_script timer_scripts[] = {
    {"ArmsThenFiresStrictlyAfterTheDeadline",
     {{1000, ON, QUIET, 1, 1270}, {1001, ON, QUIET, 1, 1270}, {1269, ON, QUIET, 1, 1270},
      {1270, ON, QUIET, 1, 1270}, {1270.5, ON, FIRES, 1, 1270},
      // Firing clears neither flag nor deadline: it fires again while the trigger stands.
      {1271, ON, FIRES, 1, 1270}, {5000, ON, FIRES, 1, 1270}}},
    {"SameTickAgainDoesNotRearm",
     {{1000, ON, QUIET, 1, 1270}, {1000, ON, QUIET, 1, 1270}, {1100, ON, QUIET, 1, 1270},
      {1271, ON, FIRES, 1, 1270}}},
    {"DroppedTriggerDisarmsAndANewTriggerArmsFromItsOwnTick",
     {{1000, ON, QUIET, 1, 1270}, {1200, OFF, QUIET, 0, 1270},  // the old deadline stays
      {1300, OFF, QUIET, 0, 1270}, {1300, ON, QUIET, 1, 1570},  // past the old one: quiet
      {1570, ON, QUIET, 1, 1570}, {1571, ON, FIRES, 1, 1570}}},
    {"DroppedTriggerAfterFiringStopsIt",
     {{1000, ON, QUIET, 1, 1270}, {1271, ON, FIRES, 1, 1270}, {1272, OFF, QUIET, 0, 1270},
      {1273, ON, QUIET, 1, 1543}, {1544, ON, FIRES, 1, 1543}}},
    {"NoTriggerNeverArms",
     {{1000, OFF, QUIET, 0, 0}, {2000, OFF, QUIET, 0, 0}, {1e9, OFF, QUIET, 0, 0}}},
    // Above 2^24 the deadline is the nearest float: a multiple of 2 here.
    {"DeadlineRoundedUpAbove2To24",
     {{16777001, ON, QUIET, 1, 16777272}, {16777271.5, ON, QUIET, 1, 16777272},
      {16777272, ON, QUIET, 1, 16777272}, {16777272.5, ON, FIRES, 1, 16777272}}},
    {"DeadlineRoundedDownAbove2To24",
     {{16777003, ON, QUIET, 1, 16777272}, {16777272, ON, QUIET, 1, 16777272},
      {16777272.5, ON, FIRES, 1, 16777272}}},
    {"DeadlineRoundedToAMultipleOf8",
     {{100000000, ON, QUIET, 1, 100000272}, {100000271, ON, QUIET, 1, 100000272},
      {100000272, ON, QUIET, 1, 100000272}, {100000273, ON, FIRES, 1, 100000272}}},
    {"NaNTickNeverFires",
     {{1000, ON, QUIET, 1, 1270}, {NaN, ON, QUIET, 1, 1270}, {1271, ON, FIRES, 1, 1270},
      {NaN, ON, QUIET, 1, 1270}}},
    {"ArmedAtANaNTickWaitsForTheTriggerToDrop",
     {{NaN, ON, QUIET, 1, NaN}, {1e9, ON, QUIET, 1, NaN}, {INF, ON, QUIET, 1, NaN},
      {10, OFF, QUIET, 0, NaN}, {20, ON, QUIET, 1, 290}, {291, ON, FIRES, 1, 290}}},
};

INSTANTIATE_TEST_SUITE_P(Templates, TickTimer, ::testing::ValuesIn(timer_scripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TemplatesTest, TriggerCountsOnlyWhileItHoldsExactlyOne) {
  // The fixture's trigger condition is "record == 1": 0.5 and NaN count as
  // not holding and disarm, like 0.
  simulator& sim = simulator::get();
  sim.set(TICK, 1000);
  record(TOKEN_TIMER_TRIGGER, 1.0);
  EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 1.0);
  for (double t : {0.5, NaN, -0.0}) {
    record(TOKEN_TIMER_TRIGGER, t);
    EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 0.0) << t;
    record(TOKEN_TIMER_TRIGGER, 1.0);
    EXPECT_EQ(m.evaluate(TIMER_ARMED_ICON), 1.0) << t;
  }
}

}  // namespace

// ---- one_shot_tick_timer: ticks beyond the float range ----

namespace {

// The deadline is still the nearest float to the sum: the largest float for
// a sum less than half a step above it, the infinity of its sign from there
// on. The sums here equal their ticks (270 is far below a step).
constexpr double FLOAT_MAX = std::numeric_limits<float>::max();
constexpr double QUARTER_STEP_ABOVE = 0x1.fffffe8p127;  // rounds down to FLOAT_MAX
constexpr double HALF_STEP_ABOVE = 0x1.ffffffp127;      // the tie, which rounds up to infinity
constexpr double DOUBLE_MAX = std::numeric_limits<double>::max();

const timer_script beyond_float_scripts[] = {
    {"JustAboveTheRangeIsTheLargestFloat",
     {{QUARTER_STEP_ABOVE, ON, FIRES, 1, FLOAT_MAX}, {FLOAT_MAX, ON, QUIET, 1, FLOAT_MAX}}},
    {"HalfAStepAboveIsInfinityAndNeverFires",
     {{HALF_STEP_ABOVE, ON, QUIET, 1, INF}, {DOUBLE_MAX, ON, QUIET, 1, INF},
      {INF, ON, QUIET, 1, INF}}},
    {"HugeTickIsInfinity", {{1e300, ON, QUIET, 1, INF}, {5000, OFF, QUIET, 0, INF},
                            {5000, ON, QUIET, 1, 5270}, {5271, ON, FIRES, 1, 5270}}},
    {"JustBelowTheRangeIsTheLowestFloat",
     {{-QUARTER_STEP_ABOVE, ON, QUIET, 1, -FLOAT_MAX}, {-FLOAT_MAX, ON, QUIET, 1, -FLOAT_MAX},
      {-1e38, ON, FIRES, 1, -FLOAT_MAX}}},
    // Minus infinity lies below every tick, so the arming evaluation fires.
    {"HugeNegativeTickIsMinusInfinity",
     {{-1e300, ON, FIRES, 1, -INF}, {-DOUBLE_MAX, ON, FIRES, 1, -INF}}},
};

INSTANTIATE_TEST_SUITE_P(BeyondFloatRange, TickTimer, ::testing::ValuesIn(beyond_float_scripts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
