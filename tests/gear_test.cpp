// Landing gear, brakes and parachutes: the gear handle with its sound, the
// gear position lamps, the parking brake and both parachute handles, driven
// through the stand-in host.
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "element_checks.h"
#include "host.h"
#include "render.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// Tokens and events as the simulator knows them.
constexpr int32_t PARKING_BRAKE = 323, APPROACH_CHUTE = 325, GEAR_HANDLE = 331, GEAR_CENTER = 332,
                  GEAR_LEFT = 333, GEAR_RIGHT = 334, BRAKE_CHUTE = 869;
constexpr uint32_t GEAR_TOGGLE = 0x10022, APPROACH_CHUTE_TOGGLE = 0x10035,
                   PARKING_BRAKE_TOGGLE = 0x100D8, BRAKE_CHUTE_TOGGLE = 0x10357;

constexpr char GEAR_SOUND[] = "sound\\gearop.wav";

// Compares a returned value, NaN matching NaN and -0.0 matching 0.0.
void expect_value(double expected, double actual, const std::string& what) {
  if (isnan(expected)) EXPECT_TRUE(isnan(actual)) << what << ": " << actual;
  else EXPECT_EQ(expected, actual) << what;
}

std::string str(double v) {
  char s[40];
  snprintf(s, sizeof s, "%.17g", v);
  return s;
}

class GearModule : public ::testing::Test {
 protected:
  void TearDown() override {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  void load(const char* gauge, sl::variant v = sl::full) {
    host::reset(v);
    ASSERT_TRUE(m.load(host::module_path(gauge))) << m.error();
  }
  int plays() const { return simulator::get().count_sounds(host::sound_call::play); }
  // A pre-update with the variable at `value`; the sound requests it made.
  int update_at(int32_t token, double value) {
    simulator::get().set(token, value);
    int before = plays();
    m.update();
    return plays() - before;
  }

  host::module m;
};

// ---- the gear sound: a request at every update the handle variable changed ----

struct gear_sequence {
  const char* name;
  std::vector<double> values;  // the handle variable at successive pre-updates
  std::vector<int> requests;   // the sound requests each of them makes
};

void PrintTo(const gear_sequence& s, std::ostream* os) { *os << s.name; }

class GearSound : public GearModule, public ::testing::WithParamInterface<gear_sequence> {};

// Each sequence runs from the first draw, which leaves both remembered values at 0.
TEST_P(GearSound, RequestsAtEachChange) {
  const gear_sequence& s = GetParam();
  ASSERT_EQ(s.values.size(), s.requests.size());
  load("tarn_gearhandle");
  m.install();
  m.initialize();
  m.draw();
  for (size_t i = 0; i < s.values.size(); ++i)
    EXPECT_EQ(update_at(GEAR_HANDLE, s.values[i]), s.requests[i])
        << "update " << i + 1 << " at " << str(s.values[i]);
  for (const host::sound_call& c : simulator::get().sounds) {
    if (c.kind != host::sound_call::play) continue;
    EXPECT_EQ(c.path, GEAR_SOUND);
    EXPECT_TRUE(c.text_empty);
    EXPECT_EQ(c.number, 0);
  }
}

const gear_sequence gear_sequences[] = {
    {"SteadyUpNeverRequests", {0, 0, 0}, {0, 0, 0}},
    {"JumpDownRequestsOnce", {0, 16384, 16384}, {0, 1, 0}},
    {"DownAtStartRequestsOnceThenUpOnce", {16384, 0, 0}, {1, 1, 0}},
    {"SweepRequestsAtEveryStep", {0, 4096, 8192, 16384, 16384, 16384}, {0, 1, 1, 1, 0, 0}},
    {"SweepUpAndBack", {8192, 16384, 8192, 0, 0}, {1, 1, 1, 1, 0}},
    {"StepToExactlyDownFromAboveIsUnseen", {20000, 16384, 16384}, {1, 0, 0}},
    {"StepToExactlyUpFromBelowIsUnseen", {-5, 0, 0}, {1, 0, 0}},
    {"StepToJustBelowDownIsSeen", {20000, 16383}, {1, 1}},
    // The end tests are on the double: a value a double's step off the end
    // is not the end, though it is the same 32-bit float.
    {"StepToADoubleAboveDownIsSeen", {20000, nextafter(16384.0, INF)}, {1, 1}},
    {"StepToADoubleBelowUpIsSeen", {-5, -1e-300}, {1, 1}},
    {"StepsFinerThanAFloatAreUnseen", {0.1, 0.10000000000000002, 0.1}, {1, 0, 0}},
    {"MinusZeroIsUp", {-0.0, 0}, {0, 0}},
    {"NanHidesItsUpdateAndTheNext", {0, NaN, 16384, 16384, 0}, {0, 0, 0, 0, 1}},
    {"NanThenTheSameValue", {16384, NaN, 16384, 8192}, {1, 0, 0, 1}},
    {"NanFromExactEndsResumesAfterOne", {16384, NaN, 0, 16384}, {1, 0, 0, 1}},
    {"HugeValuesBecomeInfinities", {1e300, 1e300, -1e300, -INF, 5}, {1, 0, 1, 0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, GearSound, ::testing::ValuesIn(gear_sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// The first draw resets the remembered values once; updates the host runs
// before it compare with the values of load.
TEST_F(GearModule, GearSoundAroundTheFirstDraw) {
  load("tarn_gearhandle");
  m.install();
  m.initialize();
  EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 1);  // before the first draw: from 0 at load
  EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 0);
  m.draw();
  EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 1);  // from the reset 0
  m.draw();
  EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 0);  // later draws reset nothing
  m.initialize();
  EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 0);  // nor does initializing again
}

// Only a change of the variable at a pre-update requests the sound: not a
// click, not the picture, not a change made between updates and undone.
TEST_F(GearModule, GearSoundOnlyFromUpdates) {
  load("tarn_gearhandle");
  m.start();
  simulator& sim = simulator::get();
  int before = plays();
  m.click(60, 200);
  sim.set(GEAR_HANDLE, 16384);
  m.evaluate(1);
  m.draw();
  sim.set(GEAR_HANDLE, 0);
  EXPECT_EQ(update_at(GEAR_HANDLE, 0), 0);
  EXPECT_EQ(plays(), before);
}

// With no sound to play the detector runs on, so a change made while the
// library was missing is not requested once it turns up.
TEST_F(GearModule, GearSoundSkippedWithoutTheLibrary) {
  for (sl::variant v : {sl::absent, sl::without_play}) {
    SCOPED_TRACE(v);
    m.unload();
    load("tarn_gearhandle", v);
    m.install();
    m.initialize();
    m.draw();
    EXPECT_EQ(update_at(GEAR_HANDLE, 8192), 0);
    EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 0);
    EXPECT_EQ(simulator::get().count_sounds(host::sound_call::play), 0);
    // The full library in its place, bound by initializing again.
    m.kill();
    sl::force_unload();
    sl::use(sl::full);
    m.initialize();
    EXPECT_EQ(update_at(GEAR_HANDLE, 16384), 0);
    EXPECT_EQ(update_at(GEAR_HANDLE, 0), 1);
    m.kill();
  }
}

// ---- pictures ----

struct picture_case {
  double record;    // the stand-alone record, as the last pre-update read it
  double returned;  // NaN: NaN
};

class GearPicture : public GearModule {
 protected:
  // The icon's index for each record value; the icon's own variable is the
  // same host variable, so a fall-back returns the value itself.
  void check(const char* gauge, int32_t token, const std::vector<picture_case>& cases) {
    load(gauge);
    m.start();
    for (const picture_case& c : cases) {
      simulator::get().set(token, c.record);
      m.update();
      expect_value(c.returned, m.evaluate(1), std::string(gauge) + " at " + str(c.record));
    }
  }
};

TEST_F(GearPicture, GearHandleUpAtZeroDownAboveIt) {
  check("tarn_gearhandle", GEAR_HANDLE,
        {{0.0, 0}, {-0.0, 0}, {1e-300, 1}, {16384, 1}, {1e300, 1}, {INF, 1}, {-1, -1},
         {-INF, -INF}, {NaN, NaN}});
}

TEST_F(GearPicture, ApproachChuteClosedAtZeroOpenAboveIt) {
  check("tarn_appr_chute", APPROACH_CHUTE,
        {{0.0, 0}, {-0.0, 0}, {4.9e-324, 1}, {1, 1}, {16384, 1}, {-1, -1}, {-1e-300, -1e-300},
         {NaN, NaN}});
}

TEST_F(GearPicture, ParkingBrakeInBelow25PulledAbove30000) {
  check("tarn_parkingbrake", PARKING_BRAKE,
        {{0.0, 0}, {24.9, 0}, {nextafter(25.0, 0), 0}, {-1, 0}, {-INF, 0}, {25.0, 25.0},
         {16384, 16384}, {30000.0, 30000.0}, {nextafter(30000.0, INF), 1}, {30000.5, 1},
         {1e9, 1}, {NaN, NaN}});
}

// The rules read the stand-alone record of the last pre-update; only the
// fall-back reads the icon's own variable, which the host refreshes for it.
TEST_F(GearPicture, RulesReadTheRecordFallBackTheOwnValue) {
  struct {
    const char* gauge;
    int32_t token;
    double at_update, at_draw, returned;
  } cases[] = {
      {"tarn_gearhandle", GEAR_HANDLE, 0, -1, 0},
      {"tarn_gearhandle", GEAR_HANDLE, -1, 5, 5},
      {"tarn_appr_chute", APPROACH_CHUTE, 3, -2, 1},
      {"tarn_parkingbrake", PARKING_BRAKE, 100, 12345, 12345},
      {"tarn_parkingbrake", PARKING_BRAKE, 40000, 100, 1},
      {"__AA_tarngearind", GEAR_LEFT, 16384, 0, 2},  // the LFT lamp
      {"__AA_tarngearind", GEAR_LEFT, 16380, 123, 123},
  };
  for (const auto& c : cases) {
    m.unload();
    load(c.gauge);
    m.start();
    simulator::get().set(c.token, c.at_update);
    m.update();
    simulator::get().set(c.token, c.at_draw);
    size_t element = c.token == GEAR_LEFT ? 2 : 1;
    expect_value(c.returned, m.evaluate(element), std::string(c.gauge) + " " + str(c.at_update));
  }
}

// ---- the gear position lamps ----

enum : size_t { FWD = 1, LFT, RT, AFT };

struct lamp_case {
  double center, left, right;
  double fwd, lft, rt, aft;  // returned; NaN: NaN
};

class GearLamps : public GearModule {
 protected:
  void SetUp() override { load("__AA_tarngearind"); }
  void check(const lamp_case& c) {
    simulator& sim = simulator::get();
    sim.set(GEAR_CENTER, c.center);
    sim.set(GEAR_LEFT, c.left);
    sim.set(GEAR_RIGHT, c.right);
    m.update();
    std::string at = str(c.center) + "/" + str(c.left) + "/" + str(c.right);
    expect_value(c.fwd, m.evaluate(FWD), "FWD at " + at);
    expect_value(c.lft, m.evaluate(LFT), "LFT at " + at);
    expect_value(c.rt, m.evaluate(RT), "RT at " + at);
    expect_value(c.aft, m.evaluate(AFT), "AFT at " + at);
  }
};

// Each lamp at and beside its own threshold, with the other gears elsewhere.
TEST_F(GearLamps, EachLampAtAndBesideItsThreshold) {
  struct {
    size_t lamp;
    int32_t token;
    double threshold;
  } lamps[] = {
      {FWD, GEAR_CENTER, 16380.0},
      {LFT, GEAR_LEFT, 16380.0},
      {RT, GEAR_RIGHT, 16200.0},
      {AFT, GEAR_CENTER, 16050.0},
  };
  m.start();
  for (const auto& l : lamps) {
    const double T = l.threshold;
    const picture_case cases[] = {
        {0.0, 0},  {-0.0, 0},     {1e-300, 1}, {8000, 1},   {nextafter(T, 0), 1},
        {T, T},    {nextafter(T, INF), 2},    {T + 0.5, 2}, {16384, 2},
        {1e300, 2}, {-1, -1},     {NaN, NaN},
    };
    for (const picture_case& c : cases) {
      simulator::get().set(l.token, c.record);
      m.update();
      expect_value(c.returned, m.evaluate(l.lamp), "lamp " + std::to_string(l.lamp) + " at " + str(c.record));
    }
  }
}

// FWD and AFT read the one centre gear with their own thresholds; each side
// lamp reads its own gear.
TEST_F(GearLamps, CentreGearDrivesFwdAndAft) {
  m.start();
  const lamp_case cases[] = {
      {0, 0, 0, 0, 0, 0, 0},
      {8000, 0, 16384, 1, 0, 2, 1},
      {16050, 8000, 16200, 1, 1, 16200, 16050},
      {16050.5, 16380, 16200.5, 1, 16380, 2, 2},
      {16200, 16384, 0, 1, 2, 0, 2},
      {16380, 16384, 16384, 16380, 2, 2, 2},
      {16384, 16384, 16384, 2, 2, 2, 2},
      {NaN, 16384, -1, NaN, 2, -1, NaN},
  };
  for (const lamp_case& c : cases) check(c);
}

// ---- the brake chute: a picture from the changes of its state ----

constexpr double OWN = 7.0;  // what the host holds in the icon's VAR_NONE variable here

struct chute_step {
  double state;                   // the record at a pre-update
  std::vector<double> evaluated;  // the icon's returns at the evaluations that follow
};

struct chute_sequence {
  const char* name;
  std::vector<chute_step> steps;
};

void PrintTo(const chute_sequence& s, std::ostream* os) { *os << s.name; }

class BrakeChute : public GearModule, public ::testing::WithParamInterface<chute_sequence> {};

// Each sequence runs from the first draw.
TEST_P(BrakeChute, PictureAtEachEvaluation) {
  load("tarn_brake_chute");
  simulator::get().set_none_value(OWN);
  m.install();
  m.initialize();
  m.draw();
  int n = 0;
  for (const chute_step& s : GetParam().steps) {
    simulator::get().set(BRAKE_CHUTE, s.state);
    m.update();
    for (double expected : s.evaluated)
      expect_value(expected, m.evaluate(1), "evaluation " + std::to_string(++n) + " at " + str(s.state));
  }
}

const chute_sequence chute_sequences[] = {
    {"SteadyStowedShowsTheOwnValue", {{0, {OWN, OWN}}, {0, {OWN}}}},
    {"DeployThenStow", {{0, {OWN}}, {1, {1.0, OWN, OWN}}, {1, {OWN}}, {0, {0.0, OWN}}}},
    {"AlreadyDeployedAtTheFirstEvaluation", {{1, {1.0, OWN}}}},
    {"FallToExactlyOneIsUnseen", {{2, {1.0}}, {1, {OWN}}}},
    {"RiseToExactlyZeroIsUnseen", {{-1, {0.0}}, {0, {OWN}}}},
    {"HalfThenOneIsARise", {{0.5, {1.0}}, {1, {1.0}}}},
    {"FallToADoubleAboveOneIsSeen", {{2, {1.0}}, {nextafter(1.0, INF), {0.0}}}},
    {"StepsFinerThanAFloatAreUnseen", {{0.1, {1.0}}, {0.10000000000000002, {OWN}}}},
    {"NanHidesItsEvaluationAndTheNext", {{1, {1.0}}, {NaN, {OWN}}, {0, {OWN}}, {1, {1.0}}}},
    // The detector moves with evaluations: changes between two of them that
    // cancel out are never seen.
    {"UpdatesWithoutEvaluationAreNotSeen", {{1, {1.0}}, {0, {}}, {5, {}}, {1, {OWN}}}},
    {"EveryEvaluationAdvances", {{1, {1.0, OWN}}, {0, {0.0, OWN, OWN}}}},
};

INSTANTIATE_TEST_SUITE_P(Sequences, BrakeChute, ::testing::ValuesIn(chute_sequences),
                         [](const auto& info) { return std::string(info.param.name); });

// The first draw clears the detector once; it reads the record of the last
// pre-update, not the variable as it stands.
TEST_F(GearModule, BrakeChuteAroundTheFirstDraw) {
  load("tarn_brake_chute");
  simulator& sim = simulator::get();
  sim.set_none_value(OWN);
  m.install();
  m.initialize();
  sim.set(BRAKE_CHUTE, 1);
  m.update();
  EXPECT_EQ(m.evaluate(1), 1.0);
  EXPECT_EQ(m.evaluate(1), OWN);
  m.draw();
  EXPECT_EQ(m.evaluate(1), 1.0);  // a rise from the reset 0
  m.draw();
  EXPECT_EQ(m.evaluate(1), OWN);
  sim.set(BRAKE_CHUTE, 0);
  EXPECT_EQ(m.evaluate(1), OWN);  // no pre-update yet
  m.update();
  EXPECT_EQ(m.evaluate(1), 0.0);
  EXPECT_EQ(sim.count_sounds(host::sound_call::play), 0);
}

// ---- element chains ----

constexpr uint32_t S = ELEMENT_TYPE_STATIC_IMAGE, I = ELEMENT_TYPE_ICON;

// What stands at each place of each chain; the picture tests above reach
// the elements by place alone.
const module_chain gear_chains[] = {
    {"tarn_gearhandle", {{S, 0x1300, 0, 0, 0}, {I, 0x1100, 90, 0, 331, 2}}},
    {"__AA_tarngearind",
     {{S, 0x100, 0, 0, 0},
      {I, 0x1100, 42, 26, 332, 3},     // FWD
      {I, 0x1200, 13, 95, 333, 3},     // LFT
      {I, 0x1300, 72, 95, 334, 3},     // RT
      {I, 0x1500, 43, 167, 332, 3}}},  // AFT
    {"tarn_parkingbrake", {{S, 0x100, 0, 0, 0}, {I, 0x1100, 0, 0, 323, 2}}},
    {"tarn_appr_chute", {{S, 0x1200, 0, 0, 0}, {I, 0x1100, 0, 0, 325, 2}}},
    {"tarn_brake_chute", {{S, 0x1300, 0, 0, 0}, {I, 0x1200, 0, 0, 0, 2}}},
};

class GearChains : public GearModule {};

TEST_F(GearChains, AsLaidOut) {
  for (const module_chain& c : gear_chains) {
    SCOPED_TRACE(c.gauge);
    m.unload();
    load(c.gauge);
    expect_chain(m.chain(), c.rows);
  }
}

// ---- clicks and records ----

struct handle_module {
  const char* gauge;
  int32_t x, y, w, h;          // the click box
  uint32_t event;              // 0: no click area
  std::vector<int32_t> reads;  // the records each pre-update refreshes, in order
};

void PrintTo(const handle_module& h, std::ostream* os) { *os << h.gauge; }

const handle_module handle_modules[] = {
    {"tarn_gearhandle", 4, 68, 122, 288, GEAR_TOGGLE, {GEAR_HANDLE}},
    {"__AA_tarngearind", 0, 0, 100, 207, 0, {GEAR_CENTER, GEAR_LEFT, GEAR_RIGHT}},
    {"tarn_parkingbrake", 1, 0, 69, 146, PARKING_BRAKE_TOGGLE, {PARKING_BRAKE}},
    {"tarn_appr_chute", 4, 3, 37, 86, APPROACH_CHUTE_TOGGLE, {APPROACH_CHUTE}},
    {"tarn_brake_chute", 24, 9, 190, 47, BRAKE_CHUTE_TOGGLE, {BRAKE_CHUTE}},
};

class GearClicks : public GearModule, public ::testing::WithParamInterface<handle_module> {
 protected:
  void SetUp() override { load(GetParam().gauge); }
};

// A click inside the box sends the module's event once with value 0 and
// returns 0; just outside it sends nothing. The gear indicator takes none.
TEST_P(GearClicks, BoxSendsItsEventOnce) {
  const handle_module& h = GetParam();
  m.start();
  simulator& sim = simulator::get();
  const int32_t inside[][2] = {{h.x, h.y}, {h.x + h.w - 1, h.y}, {h.x, h.y + h.h - 1},
                               {h.x + h.w - 1, h.y + h.h - 1}, {h.x + h.w / 2, h.y + h.h / 2}};
  const int32_t outside[][2] = {{h.x - 1, h.y}, {h.x, h.y - 1}, {h.x + h.w, h.y + h.h / 2},
                                {h.x + h.w / 2, h.y + h.h}};
  for (const auto& p : inside) {
    sim.events.clear();
    int32_t result = -1;
    EXPECT_EQ(m.click(p[0], p[1], MOUSE_FLAGS_CLICK, &result), h.event != 0 ? 1 : 0);
    if (h.event == 0) {
      EXPECT_TRUE(sim.events.empty());
      continue;
    }
    EXPECT_EQ(result, 0);
    ASSERT_EQ(sim.events.size(), 1u) << p[0] << "," << p[1];
    EXPECT_EQ(sim.events[0].id, h.event);
    EXPECT_EQ(sim.events[0].value, 0u);
  }
  sim.events.clear();
  for (const auto& p : outside) EXPECT_EQ(m.click(p[0], p[1]), 0) << p[0] << "," << p[1];
  EXPECT_TRUE(sim.events.empty());
}

// The picture follows the variable, never the click; no service sends an event.
TEST_P(GearClicks, ServicesSendNothingAndReadTheirRecords) {
  const handle_module& h = GetParam();
  simulator& sim = simulator::get();
  m.install();
  m.initialize();
  m.draw();
  sim.lookups.clear();
  m.update();
  m.update();
  std::vector<int32_t> twice = h.reads;
  twice.insert(twice.end(), h.reads.begin(), h.reads.end());
  EXPECT_EQ(sim.lookups, twice);
  const double before = m.evaluate(1);
  m.click(h.x + 1, h.y + 1);
  expect_value(before, m.evaluate(1), "after a click");
  EXPECT_EQ(sim.events.size(), h.event != 0 ? 1u : 0u);
  sim.events.clear();
  m.draw();
  m.kill();
  EXPECT_TRUE(sim.events.empty());
}

INSTANTIATE_TEST_SUITE_P(Modules, GearClicks, ::testing::ValuesIn(handle_modules),
                         [](const auto& info) { return std::string(info.param.gauge); });

// Right of x 213 the brake-chute gauge takes no click.
TEST_F(GearModule, BrakeChuteRightOfItsBoxSendsNothing) {
  load("tarn_brake_chute");
  m.start();
  EXPECT_EQ(m.click(213, 30), 1);
  EXPECT_EQ(m.click(214, 30), 0);
  EXPECT_EQ(m.click(259, 30), 0);
  ASSERT_EQ(simulator::get().events.size(), 1u);
  EXPECT_EQ(simulator::get().events[0].id, BRAKE_CHUTE_TOGGLE);
}

// Both pictures keep the grip in the click box; only the pulled handle's
// shaft reaches below it.
TEST_F(GearModule, BrakeChuteGripInsideItsClickBox) {
  load("tarn_brake_chute");
  const int bx = 24, by = 9, bw = 190, bh = 47;
  for (uint32_t id : {0x1200u, 0x1201u}) {
    SCOPED_TRACE(testing::Message() << "bitmap 0x" << std::hex << id);
    host::picture p = host::decode_dib(m.bitmap(id));
    ASSERT_EQ(p.width, 260);
    int drawn = 0, shaft_left = p.width, shaft_right = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        if (!p.is_shown(x, y)) continue;
        ++drawn;
        ASSERT_TRUE(x >= bx && x < bx + bw && y >= by) << x << "," << y;
        if (y >= by + bh) shaft_left = std::min(shaft_left, x), shaft_right = std::max(shaft_right, x);
      }
    EXPECT_GT(drawn, 150 * 20);
    if (id == 0x1200)
      EXPECT_EQ(shaft_right, -1) << "pushed in, nothing shows below the box";
    else
      EXPECT_TRUE(shaft_right >= 0 && shaft_right - shaft_left < 16) << shaft_left << ".." << shaft_right;
  }
}

}  // namespace
