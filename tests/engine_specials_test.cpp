// Engine specials and fire warning: the water-injection lamps and shut-off,
// the timed afterburner cut-off and the fire-warning strip, driven through
// the stand-in host.
#include <gtest/gtest.h>
#include <math.h>
#include <stdint.h>
#include <string.h>

#include <limits>
#include <string>
#include <vector>

#include "element_checks.h"
#include "host.h"
#ifndef _WIN32
#include "kernel_standin.h"
#endif

using host::simulator;
namespace sl = host::sound_library;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double ABOVE_ONE = 1.0000000000000002;  // the next double above 1.0

// Tokens and events as the simulator knows them.
constexpr int32_t TICK = 1;
constexpr int32_t SPEED[5] = {0, 624, 643, 662, 681};      // by engine 1 to 4
constexpr int32_t INJECTION[5] = {0, 632, 651, 670, 689};  // by engine 1 to 4
constexpr uint32_t INJECTION_TOGGLE = 0x102F8;
constexpr uint32_t FUEL_SHUTOFF[5] = {0, 0x103BE, 0x103BF, 0x103C0, 0x103C1};

// The simulator engine each drawn engine 1 to 6 stands for.
constexpr int DRAWN_ENGINE[7] = {0, 1, 2, 2, 3, 3, 4};

const char FIREWARN_SOUND[] = "sound\\firewarn.wav";

// Every key event sent since the last call, as ids; each must carry value 0.
std::vector<uint32_t> take_events() {
  std::vector<uint32_t> ids;
  for (const host::key_event& e : simulator::get().events) {
    EXPECT_EQ(e.value, 0u) << e.id;
    ids.push_back(e.id);
  }
  simulator::get().events.clear();
  return ids;
}

std::vector<uint32_t> repeated(uint32_t id, size_t n) { return std::vector<uint32_t>(n, id); }

class EngineSpecialsTest : public ::testing::Test {
 protected:
  void SetUp() override { host::reset(); }
  void TearDown() override {
    for (host::module* x : {&m, &other}) {
      if (x->loaded()) x->kill();
      x->unload();
    }
    EXPECT_FALSE(sl::loaded());
    sl::force_unload();
    sl::use(sl::full);
  }
  // A fresh copy of the module: the one loaded before is killed and unloaded.
  void open(const char* gauge) {
    if (m.loaded()) m.kill();
    ASSERT_TRUE(m.load(host::module_path(gauge))) << m.error();
  }

  host::module m;
  host::module other;
};

// ---- element chains ----

constexpr uint32_t S = ELEMENT_TYPE_STATIC_IMAGE, I = ELEMENT_TYPE_ICON;

// What stands at each place of each chain; the lamp and overlay tests reach
// the elements by place alone. No lamp callback reads its own variable.
const module_chain engine_specials_chains[] = {
    {"tarn_h2o_injection",
     {{S, 0x1700, 0, 0, 0},
      {I, 0x1100, 18, 62, ANY_TOKEN, 2},
      {I, 0x1200, 59, 62, ANY_TOKEN, 2},
      {I, 0x1300, 101, 62, ANY_TOKEN, 2},
      {I, 0x1400, 180, 62, ANY_TOKEN, 2},
      {I, 0x1500, 222, 62, ANY_TOKEN, 2},
      {I, 0x1600, 264, 62, ANY_TOKEN, 2}}},
    {"tarn_aburner_cutoff", {{S, 0x100, 0, 0, 0}}},
    {"tarn_fire_warn", {{S, 0x100, 0, 0, 0}, {I, 0x1200, 0, 0, 0, 2}}},
};

class EngineSpecialsChains : public EngineSpecialsTest {};

TEST_F(EngineSpecialsChains, AsLaidOut) {
  for (const module_chain& c : engine_specials_chains) {
    SCOPED_TRACE(c.gauge);
    open(c.gauge);
    expect_chain(m.chain(), c.rows);
  }
}

// ---- tarn_h2o_injection ----

class InjectionTest : public EngineSpecialsTest {
 protected:
  void SetUp() override {
    EngineSpecialsTest::SetUp();
    open("tarn_h2o_injection");
    m.start();
    take_events();
  }
  void set_engine(int k, double speed, double injection) {
    simulator::get().set(SPEED[k], speed);
    simulator::get().set(INJECTION[k], injection);
  }
  // Lamps 1 to 6 (chain positions 1 to 6) as the host evaluates them.
  std::vector<double> lamps() {
    std::vector<double> r;
    for (size_t n = 1; n <= 6; ++n) r.push_back(m.evaluate(n));
    return r;
  }
};

TEST_F(InjectionTest, LampAndShutOffOfEachEngine) {
  struct {
    double speed, injection;
    bool lit;
    size_t events;  // per update
  } cases[] = {
      {96.0, 1.0, false, 0},  // on the threshold: neither lamp nor shut-off
      {96.5, 1.0, true, 0},     {95.5, 1.0, false, 1},    {0.0, 1.0, false, 1},
      {-5.0, 1.0, false, 1},    {1e300, 1.0, true, 0},    {NaN, 1.0, false, 0},
      {99.0, 0.0, false, 0},    {50.0, 0.0, false, 0},    {99.0, 0.5, false, 0},
      {50.0, 0.5, false, 0},    {99.0, 2.0, false, 0},    {50.0, 2.0, false, 0},
      {99.0, NaN, false, 0},    {50.0, NaN, false, 0},    {99.0, ABOVE_ONE, false, 0},
      {50.0, ABOVE_ONE, false, 0}, {50.0, -1.0, false, 0},
  };
  for (int k = 1; k <= 4; ++k) {
    for (const auto& c : cases) {
      SCOPED_TRACE("engine " + std::to_string(k) + " speed " + std::to_string(c.speed) +
                   " injection " + std::to_string(c.injection));
      for (int e = 1; e <= 4; ++e) set_engine(e, 99.0, 0.0);  // the others: lamp dark, no event
      set_engine(k, c.speed, c.injection);
      m.update();
      EXPECT_EQ(take_events(), repeated(INJECTION_TOGGLE, c.events));
      std::vector<double> lit = lamps();
      for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(lit[n - 1], DRAWN_ENGINE[n] == k && c.lit ? 1.0 : 0.0) << "lamp " << n;
      m.update();  // no latch: the same again at the next update
      EXPECT_EQ(take_events(), repeated(INJECTION_TOGGLE, c.events));
    }
  }
}

TEST_F(InjectionTest, OneEventPerQualifyingEngineAtEveryUpdate) {
  struct {
    const char* name;
    bool qualifies[5];  // by engine: injection on below 96 percent
    size_t events;
  } cases[] = {
      {"none", {false, false, false, false, false}, 0},
      {"engines 2 and 4", {false, false, true, false, true}, 2},
      {"engines 1 and 3", {false, true, false, true, false}, 2},
      {"engine 3", {false, false, false, true, false}, 1},
      {"all four", {false, true, true, true, true}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int k = 1; k <= 4; ++k) set_engine(k, c.qualifies[k] ? 95.5 : 97.0, 1.0);
    for (int update = 0; update < 3; ++update) {
      m.update();
      EXPECT_EQ(take_events(), repeated(INJECTION_TOGGLE, c.events));
    }
    // The engines that do not qualify are lit.
    std::vector<double> lit = lamps();
    for (int n = 1; n <= 6; ++n)
      EXPECT_EQ(lit[n - 1], c.qualifies[DRAWN_ENGINE[n]] ? 0.0 : 1.0) << "lamp " << n;
  }
  // The sending stops at the first update after the injection reads off.
  for (int k = 1; k <= 4; ++k) set_engine(k, 50.0, 0.0);
  m.update();
  EXPECT_TRUE(take_events().empty());
}

TEST_F(InjectionTest, EightRecordsRefreshedInOrderAndLampsReadTheLastUpdate) {
  simulator& sim = simulator::get();
  sim.lookups.clear();
  m.update();
  EXPECT_EQ(sim.lookups, (std::vector<int32_t>{624, 643, 662, 681, 632, 651, 670, 689}));

  // Lamps use what the last pre-update read, never their own variable.
  set_engine(2, 99.0, 1.0);
  sim.set_none_value(1.0);
  EXPECT_EQ(lamps(), std::vector<double>(6, 0.0));
  m.update();
  EXPECT_EQ(lamps(), (std::vector<double>{0.0, 1.0, 1.0, 0.0, 0.0, 0.0}));
  set_engine(2, 50.0, 1.0);
  EXPECT_EQ(lamps(), (std::vector<double>{0.0, 1.0, 1.0, 0.0, 0.0, 0.0}));
  EXPECT_TRUE(take_events().empty());  // nothing is sent outside a pre-update
}

TEST_F(InjectionTest, OnlyTheGapBetweenTheGroupsTakesAClick) {
  struct {
    int32_t x, y;
    bool sends;
  } points[] = {
      {121, 27, true},  {163, 88, true},  {142, 60, true},   // the box's corners and middle
      {120, 60, false}, {164, 60, false}, {142, 26, false}, {142, 89, false},
      {24, 68, false},  {107, 68, false}, {186, 68, false}, {270, 68, false},  // lamps
      {147, 13, false}, {0, 0, false},    {293, 91, false},  // title, plate corners
  };
  for (const auto& p : points) {
    int32_t result = -1;
    EXPECT_EQ(m.click(p.x, p.y, MOUSE_FLAGS_CLICK, &result), p.sends ? 1 : 0) << p.x << "," << p.y;
    if (p.sends) EXPECT_EQ(result, 0);
    EXPECT_EQ(take_events(), repeated(INJECTION_TOGGLE, p.sends ? 1 : 0)) << p.x << "," << p.y;
  }
}

// ---- tarn_aburner_cutoff ----

class CutoffTest : public EngineSpecialsTest {
 protected:
  void SetUp() override {
    EngineSpecialsTest::SetUp();
    open("tarn_aburner_cutoff");
    m.install();
    m.initialize();
    m.draw();
    take_events();
  }
  // One pre-update at this tick with engine 1's injection reading `injection`;
  // the number of toggles it sent.
  size_t at(double tick, double injection) {
    simulator::get().set(TICK, tick);
    simulator::get().set(INJECTION[1], injection);
    m.update();
    std::vector<uint32_t> sent = take_events();
    for (uint32_t id : sent) EXPECT_EQ(id, INJECTION_TOGGLE);
    return sent.size();
  }
};

struct cutoff_step {
  double tick, injection;
  size_t events;
};

TEST_F(CutoffTest, TimerScripts) {
  const double P24 = 16777216.0;  // 2 to the 24th
  struct {
    const char* name;
    std::vector<cutoff_step> steps;
  } scripts[] = {
      {"arms at 100, fires above 1450 at every update while on",
       {{99, 0.0, 0}, {100, 1.0, 0}, {1000, 1.0, 0}, {1450, 1.0, 0}, {1450.5, 1.0, 1},
        {1451, 1.0, 1}, {1452, 1.0, 1}, {5000, 1.0, 1}, {5001, 0.0, 0}, {5002, 0.0, 0}}},
      {"off before the deadline disarms, the next switch-on starts a new run",
       {{100, 1.0, 0}, {1000, 0.0, 0}, {1002, 1.0, 0}, {1451, 1.0, 0}, {2352, 1.0, 0},
        {2353, 1.0, 1}}},
      {"armed at the first update finding it on, not at the tick it came on",
       {{100, 0.0, 0}, {200, 0.0, 0}, {300, 1.0, 0}, {1650, 1.0, 0}, {1651, 1.0, 1}}},
      {"an expired timer dropped and raised runs again",
       {{0, 1.0, 0}, {1351, 1.0, 1}, {1352, 0.0, 0}, {1353, 1.0, 0}, {2703, 1.0, 0},
        {2704, 1.0, 1}}},
      {"a tick that goes back stops the sending",
       {{100, 1.0, 0}, {1500, 1.0, 1}, {1400, 1.0, 0}, {1451, 1.0, 1}}},
      // 2^24 + 1 is stored as 2^24: the event comes one tick before the exact sum.
      {"deadline rounded down to a float",
       {{P24 + 1 - 1350, 1.0, 0}, {P24, 1.0, 0}, {P24 + 1, 1.0, 1}}},
      // 2^24 + 1 + 1350 is a tie between two floats and goes to the even one,
      // 2^24 + 1352; rounding the tick first would give 2^24 + 1350.
      {"deadline is the double sum rounded once",
       {{P24 + 1, 1.0, 0}, {P24 + 1351, 1.0, 0}, {P24 + 1352, 1.0, 0}, {P24 + 1353, 1.0, 1}}},
      {"a NaN tick at arming leaves a deadline that never expires",
       {{NaN, 1.0, 0}, {1e9, 1.0, 0}, {1e30, 1.0, 0}, {1e30, 0.0, 0}, {100, 1.0, 0},
        {1451, 1.0, 1}}},
      {"a NaN tick never fires",
       {{100, 1.0, 0}, {2000, 1.0, 1}, {NaN, 1.0, 0}, {2001, 1.0, 1}}},
  };
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    // A fresh module for each script: the timer idle.
    open("tarn_aburner_cutoff");
    m.initialize();
    m.draw();
    int n = 0;
    for (const cutoff_step& step : s.steps)
      EXPECT_EQ(at(step.tick, step.injection), step.events) << "step " << ++n << " tick " << step.tick;
    EXPECT_EQ(at(0, 0.0), 0u);  // leaves the timer idle
    m.kill();
  }
}

TEST_F(CutoffTest, AnyInjectionValueButExactlyOneCountsAsOff) {
  for (double off : {0.0, ABOVE_ONE, 2.0, 0.5, -1.0, NaN}) {
    SCOPED_TRACE(off);
    open("tarn_aburner_cutoff");
    m.initialize();
    m.draw();
    EXPECT_EQ(at(100, off), 0u);  // never arms
    EXPECT_EQ(at(1e6, off), 0u);
    EXPECT_EQ(at(1000, 1.0), 0u);  // arms at 1000
    EXPECT_EQ(at(1500, off), 0u);  // disarms
    EXPECT_EQ(at(2360, 1.0), 0u);  // a new deadline of 3710, not 2350
    EXPECT_EQ(at(3710, 1.0), 0u);
    EXPECT_EQ(at(3711, 1.0), 1u);
    m.kill();
  }
}

TEST_F(CutoffTest, FirstDrawReturnsTheTimerToIdleOnce) {
  open("tarn_aburner_cutoff");
  m.initialize();
  EXPECT_EQ(at(100, 1.0), 0u);  // armed before the first draw: deadline 1450
  m.draw();
  EXPECT_EQ(at(1460, 1.0), 0u);  // idle again: arms afresh, deadline 2810
  EXPECT_EQ(at(2810, 1.0), 0u);
  EXPECT_EQ(at(2811, 1.0), 1u);
  m.draw();  // later draws leave it running
  EXPECT_EQ(at(2812, 1.0), 1u);
}

TEST_F(CutoffTest, RefreshesInjectionThenTickAndTakesNoClick) {
  simulator::get().lookups.clear();
  m.update();
  m.update();
  EXPECT_EQ(simulator::get().lookups, (std::vector<int32_t>{632, 1, 632, 1}));
  EXPECT_EQ(m.mouse_list().size(), 3u);
  EXPECT_EQ(m.click(5, 5), 0);
  EXPECT_TRUE(take_events().empty());
}

// ---- tarn_fire_warn ----

constexpr int32_t TEST_X = 145, TEST_Y = 20;  // the TEST ALL button
constexpr size_t OVERLAY = 1;

class FireWarnTest : public EngineSpecialsTest {
 protected:
  void SetUp() override {
    EngineSpecialsTest::SetUp();
    open("tarn_fire_warn");
  }
  // The flag as the host sees it through the published address.
  int32_t* published() {
    auto it = simulator::get().named.find("test");
    return it == simulator::get().named.end() ? nullptr : static_cast<int32_t*>(it->second.flag);
  }
  void click_test(uint32_t flags = MOUSE_FLAGS_CLICK) {
    int32_t result = -1;
    ASSERT_EQ(m.click(TEST_X, TEST_Y, flags, &result), 1);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(take_events().empty());  // the test sends nothing
  }
  // One evaluation of the overlay: its index and the sounds it asked for.
  double overlay(size_t* plays = nullptr) {
    simulator& sim = simulator::get();
    size_t before = sim.played_paths().size();
    double r = m.evaluate(OVERLAY);
    std::vector<std::string> paths = sim.played_paths();
    for (size_t i = before; i < paths.size(); ++i) EXPECT_EQ(paths[i], FIREWARN_SOUND);
    for (const host::sound_call& c : sim.sounds)
      if (c.kind == host::sound_call::play) {
        EXPECT_TRUE(c.text_empty);
        EXPECT_EQ(c.number, 0);
      }
    if (plays != nullptr) *plays = paths.size() - before;
    return r;
  }
};

TEST_F(FireWarnTest, TestAllTogglesTheHandlesAndTheWarningSound) {
  m.start();
  size_t plays = 0;
  EXPECT_EQ(overlay(&plays), 0.0);
  EXPECT_EQ(plays, 0u);
  click_test();
  for (int i = 0; i < 3; ++i) {  // asked for again at every evaluation
    EXPECT_EQ(overlay(&plays), 1.0);
    EXPECT_EQ(plays, 1u);
  }
  m.update();  // updates ask for nothing
  EXPECT_EQ(simulator::get().played_paths().size(), 3u);
  click_test();
  EXPECT_EQ(overlay(&plays), 0.0);
  EXPECT_EQ(plays, 0u);
  // A held button's repeated calls each toggle.
  for (int i = 1; i <= 5; ++i) {
    click_test(MOUSE_FLAGS_CLICK_REPEAT);
    EXPECT_EQ(overlay(&plays), i % 2 == 1 ? 1.0 : 0.0);
    EXPECT_EQ(plays, i % 2 == 1 ? 1u : 0u);
  }
  EXPECT_EQ(simulator::get().lookups.size(), 0u);  // no record is read
}

TEST_F(FireWarnTest, FlagWrittenThroughThePublishedVariable) {
  struct {
    uint32_t written;
    double index;
    size_t plays;
    double after_click;
  } cases[] = {
      {0, 0.0, 0, 1.0},
      {1, 1.0, 1, 0.0},
      {2, 2.0, 0, 1.0},
      {0xFFFFFFFFu, 4294967295.0, 0, 1.0},  // unsigned, not -1
      {0x80000000u, 2147483648.0, 0, 1.0},
      {0x100u, 256.0, 0, 1.0},  // all four bytes are the flag's
  };
  m.start();
  ASSERT_NE(published(), nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    memcpy(published(), &c.written, sizeof c.written);
    size_t plays = 0;
    EXPECT_EQ(overlay(&plays), c.index);
    EXPECT_EQ(plays, c.plays);
    click_test();
    EXPECT_EQ(overlay(), c.after_click);
    EXPECT_EQ(*published(), c.after_click == 1.0 ? 1 : 0);
  }
}

TEST_F(FireWarnTest, FirstDrawClearsTheFlagOnce) {
  m.install();
  ASSERT_NE(published(), nullptr);
  *published() = 1;  // set from outside before the first draw
  m.initialize();
  m.update();
  EXPECT_EQ(overlay(), 1.0);
  m.draw();
  EXPECT_EQ(*published(), 0);
  size_t plays = 0;
  EXPECT_EQ(overlay(&plays), 0.0);
  EXPECT_EQ(plays, 0u);
  click_test();
  m.draw();
  m.initialize();
  m.draw();
  EXPECT_EQ(overlay(), 1.0);
}

// What the module had done when it withdrew its variable.
struct withdrawal_watch {
  static inline bool loaded;
  static inline int terminates;
  static inline int32_t references;
  static inline PANELS original;
  static inline PANELS watching;
  static int32_t GAUGE_CALL unregister(const char* name) {
    loaded = sl::loaded();
    terminates = simulator::get().count_sounds(host::sound_call::terminate);
    references = sl::references();
    return original.unregister_var_by_name(name);
  }
  static void install(host::module& m) {
    original = *simulator::get().panels();
    watching = original;
    watching.unregister_var_by_name = unregister;
    m.import_table()->entries[0].panels = &watching;
  }
};

TEST_F(FireWarnTest, TestVariablePublishedAtInstallWithdrawnAfterTheLibraryIsReleased) {
  simulator& sim = simulator::get();
  withdrawal_watch::install(m);
  for (sl::variant v : {sl::full, sl::without_terminate, sl::absent}) {
    SCOPED_TRACE(v);
    sim.reset();
    sl::use(v);
    m.initialize();
    m.update();
    m.draw();
    EXPECT_TRUE(sim.named.empty());  // only pre-install publishes
    m.install();
    ASSERT_EQ(sim.named.size(), 1u);
    EXPECT_EQ(sim.named["test"].type_code, 19);
    m.update();
    m.kill();
    EXPECT_TRUE(sim.named.empty());
    EXPECT_EQ(sim.unregistered, std::vector<std::string>{"test"});
    EXPECT_FALSE(withdrawal_watch::loaded);
    EXPECT_EQ(withdrawal_watch::terminates, v == sl::full ? 1 : 0);
    if (withdrawal_watch::references >= 0) EXPECT_EQ(withdrawal_watch::references, 0);
  }
}

TEST_F(FireWarnTest, HandlesSendTheirEnginesFuelShutoff) {
  struct {
    int32_t x, y;
    int engine;  // 0: nothing
  } points[] = {
      // the six handle centres, drawn engines 1 to 6
      {20, 67, 1},   {102, 55, 2},  {181, 55, 2},  {418, 54, 3},  {498, 54, 3},  {579, 71, 4},
      {141, 55, 2},  {458, 54, 3},  // between the handles of a shared box
      {1, 41, 1},    {43, 88, 1},   {79, 34, 2},   {204, 78, 2},  {392, 31, 3},  {522, 79, 3},
      {555, 45, 4},  {599, 90, 4},  // the last box's row below the strip
      {0, 60, 0},    {44, 60, 0},   {78, 50, 0},   {205, 50, 0},  {391, 50, 0},  {523, 50, 0},
      {554, 60, 0},  {600, 60, 0},  {20, 40, 0},   {102, 33, 0},  {102, 79, 0},
      {300, 40, 0},  {300, 85, 0},  {60, 20, 0},   // title, black ground, the TEST ALL label
  };
  m.start();
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    int32_t result = -1;
    EXPECT_EQ(m.click(p.x, p.y, MOUSE_FLAGS_CLICK, &result), p.engine != 0 ? 1 : 0);
    if (p.engine != 0) EXPECT_EQ(result, 0);
    std::vector<uint32_t> sent = take_events();
    EXPECT_EQ(sent, p.engine != 0 ? std::vector<uint32_t>{FUEL_SHUTOFF[p.engine]}
                                  : std::vector<uint32_t>{});
  }
  EXPECT_EQ(overlay(), 0.0);  // the handles leave the test alone
}

TEST_F(FireWarnTest, WarningSoundSkippedWithoutTheLibraryOrItsEntry) {
  for (sl::variant v : {sl::absent, sl::without_play}) {
    SCOPED_TRACE(v);
    simulator::get().reset();
    sl::use(v);
    open("tarn_fire_warn");
    m.start();
    ASSERT_NE(published(), nullptr);
    *published() = 1;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(overlay(), 1.0);  // the handles still light
    EXPECT_TRUE(simulator::get().played_paths().empty());
    m.kill();
  }
}

// The overlay asks for its sound between updates, whenever the host draws
// it. Whatever other modules load and release in the meantime, and after the
// strip's own pre-kill, a request goes out only while the strip holds its
// own bound reference, so it never reaches a library that was unloaded (on
// win32 such a call would fault, or reach a library loaded again at the same
// address and show as a play here).
TEST_F(FireWarnTest, WarningSoundNeverReachesAnUnloadedLibrary) {
  enum actor { strip, other_module };
  enum action { load, init, update, kill, unload };
  struct step {
    actor who;
    action what;
  };
  struct {
    const char* name;
    const char* other_gauge;
    std::vector<step> steps;
  } scripts[] = {
      {"another module comes and goes while the strip runs",
       "tarn_h2o_injection",
       {{other_module, load}, {other_module, init}, {other_module, update}, {strip, update},
        {other_module, kill}, {other_module, unload}, {strip, update}, {other_module, load},
        {other_module, update}, {other_module, kill}, {other_module, unload}, {strip, kill}}},
      {"the strip is killed while another module holds the library",
       "tarn_aburner_cutoff",
       {{other_module, load}, {other_module, init}, {strip, kill}, {other_module, update},
        {other_module, kill}, {other_module, init}, {other_module, kill}, {other_module, unload}}},
      {"the library comes back after the strip's pre-kill",
       "tarn_subpanel_2",
       {{strip, kill}, {other_module, load}, {other_module, init}, {other_module, update},
        {other_module, kill}, {other_module, update}, {strip, kill}, {other_module, kill},
        {other_module, unload}}},
      {"the strip is killed and initialised again",
       "tarn_h2o_injection",
       {{strip, kill}, {other_module, load}, {other_module, init}, {strip, init},
        {other_module, kill}, {strip, update}, {strip, kill}, {other_module, init},
        {other_module, kill}, {other_module, unload}}},
  };
  simulator& sim = simulator::get();
  for (const auto& s : scripts) {
    SCOPED_TRACE(s.name);
    open("tarn_fire_warn");
    m.start();
    ASSERT_NE(published(), nullptr);
    *published() = 1;  // the test on
    bool strip_bound = true;  // holds a reference with bound entries
    int n = 0;
    for (const step& st : s.steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      host::module& x = st.who == strip ? m : other;
      switch (st.what) {
        case load:
          ASSERT_TRUE(other.load(host::module_path(s.other_gauge))) << other.error();
          break;
        case init: x.initialize(); break;
        case update: x.update(); break;
        case kill: x.kill(); break;
        case unload: x.unload(); break;
      }
      if (st.who == strip) strip_bound = st.what == init || st.what == update;
      // The host draws the strip between any two calls.
      bool loaded = sl::loaded();
      size_t plays = 0;
      EXPECT_EQ(overlay(&plays), 1.0);
      EXPECT_EQ(plays, strip_bound ? 1u : 0u);
      if (plays != 0) EXPECT_TRUE(loaded);
    }
    EXPECT_FALSE(sl::loaded());
    EXPECT_EQ(sim.count_sounds(host::sound_call::stale), 0);
#ifndef _WIN32
    EXPECT_EQ(standin_get_counts().stale_uses, 0);
    EXPECT_EQ(standin_get_counts().over_frees, 0);
#endif
    if (other.loaded()) other.unload();
    m.unload();
    sim.reset();
  }
}

}  // namespace
