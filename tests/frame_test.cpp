// The frame's service cycle, sound-library binding and chain utilities,
// driven through the fixture module.
#include <gtest/gtest.h>
#include <math.h>

#include "fixture/frame_fixture.h"
#include "host.h"
#ifndef _WIN32
#include "kernel_standin.h"
#endif

using host::simulator;
namespace sl = host::sound_library;
using namespace fixture;

namespace {

// Each test gets a freshly reset host with `m` already loaded. `other` is loaded only by tests
// that need a second module, yet TearDown unloads it in either case, so unloading a module that
// was not loaded has to be harmless.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the load, so whatever the module does while loading lands in the new
    // state instead of being wiped.
    host::reset();
    ASSERT_TRUE(m.load(host::test_module_path("frame_fixture"))) << m.error();
  }
  void TearDown() override {
    // Both modules go before the reference check, so it sees what is left once neither can release
    // anything more.
    m.unload();
    other.unload();
    // Whatever a test did, no module may leave a reference behind.
    EXPECT_FALSE(sl::loaded());
    // A failed expectation does not stop TearDown, so these two lines still run and the next test
    // finds the library unloaded and the full variant selected, even after a leak.
    sl::force_unload();
    sl::use(sl::full);
  }
  // Runs one operation through one pre-update of `m`. All four tokens are written each time, so
  // arguments left out go back to zero and nothing carries over from the previous call. The tokens
  // stay set afterwards, so a later plain `m.update()` would repeat the operation.
  void op(int32_t o, double n = 0, double bits = 0, bool null_start = false) {
    simulator& sim = simulator::get();
    sim.set(TOKEN_OP, o);
    sim.set(TOKEN_N, n);
    sim.set(TOKEN_BITS, bits);
    sim.set(TOKEN_NULL_START, null_start ? 1.0 : 0.0);
    // Cleared just before the update, so the events a test reads next come from this operation
    // alone.
    sim.events.clear();
    m.update();
  }
  // The fixture packs its answer into the event id, as a REPORT_ code or'ed with a value. With no
  // event at all this gives 0, so the comparison fails cleanly instead of reading the back of an
  // empty list.
  uint32_t last_event() const {
    const auto& e = simulator::get().events;
    return e.empty() ? 0 : e.back().id;
  }
  // A negative count means the references cannot be counted here. Tests then skip the exact
  // numbers and rely on `sl::loaded()` alone.
  bool can_count() const { return sl::references() >= 0; }

  host::module m;
  host::module other;
};

TEST_F(FrameTest, IgnoredServicesChangeNothing) {
  simulator& sim = simulator::get();
  // Covers low ids around the handled ones plus a negative and the largest positive value. The
  // junk second argument would show up if an ignored service tried to use it.
  for (int32_t service : {0, 1, 3, 5, 7, 8, 9, 11, 13, -1, 0x7FFFFFFF}) {
    m.service(service, 0xDEADBEEF);
    EXPECT_TRUE(sim.events.empty()) << service;
    EXPECT_TRUE(sim.lookups.empty()) << service;
    EXPECT_TRUE(sim.named.empty()) << service;
    EXPECT_FALSE(sl::loaded()) << service;
  }
  // Nothing was recorded either: the first pre-update still reports no root.
  op(OP_ROOT);
  EXPECT_EQ(last_event(), REPORT_ROOT | NO_ELEMENT);
  m.kill();
}

TEST_F(FrameTest, RecordsRefreshInDeclarationOrderEveryUpdate) {
  m.initialize();
  m.update();
  m.update();
  // Two updates of four records give eight lookups. Comparing the whole list checks the order as
  // well as the count, and that the second update looks the tokens up again.
  std::vector<int32_t> expected = {TOKEN_OP, TOKEN_N, TOKEN_BITS, TOKEN_NULL_START,
                                   TOKEN_OP, TOKEN_N, TOKEN_BITS, TOKEN_NULL_START};
  EXPECT_EQ(simulator::get().lookups, expected);
  m.kill();
}

TEST_F(FrameTest, ModuleWithoutRecordsMakesNoLookup) {
  // Both modules write to the same simulator logs, so `m` gets no service until the checks are
  // done and any entry would have to come from this one.
  host::module bomb(host::module_path("tarn_load_bomb"));
  ASSERT_TRUE(bomb.loaded()) << bomb.error();
  bomb.start();
  bomb.update();
  bomb.kill();
  EXPECT_TRUE(simulator::get().lookups.empty());
  EXPECT_TRUE(simulator::get().events.empty());
  m.kill();
}

TEST_F(FrameTest, FirstDrawRunsOnceWhateverFollows) {
  simulator& sim = simulator::get();
  m.initialize();
  op(OP_COUNT);
  op(OP_COUNT);
  // The count goes up by one per pre-update and is reported by OP_COUNT, so the second of two
  // updates reports 2.
  EXPECT_EQ(last_event(), REPORT_COUNT | 2);
  // The report from the last update is still in the list and would spoil the exact size check
  // after the draw.
  sim.events.clear();
  m.draw();
  ASSERT_EQ(sim.events.size(), 1u);
  EXPECT_EQ(sim.events[0].id, REPORT_FIRST_DRAW);
  EXPECT_EQ(sim.events[0].value, 0u);
  op(OP_COUNT);
  EXPECT_EQ(last_event(), REPORT_COUNT | 1);  // the reset cleared the count
  // From here on the list collects the second draw and the draw after re-initialising. The final
  // loop tolerates other events and rejects only a repeated first-draw report.
  sim.events.clear();
  m.draw();
  m.kill();
  m.initialize();  // re-initialised without unload
  m.draw();
  for (const host::key_event& e : sim.events) EXPECT_NE(e.id, REPORT_FIRST_DRAW);
  m.kill();
}

TEST_F(FrameTest, FirstDrawBeforeAnyUpdate) {
  m.draw();
  ASSERT_EQ(simulator::get().events.size(), 1u);
  EXPECT_EQ(simulator::get().events[0].id, REPORT_FIRST_DRAW);
  m.kill();
}

TEST_F(FrameTest, NamedVariablePublishedAtInstallWithdrawnAtKill) {
  simulator& sim = simulator::get();
  m.install();
  // Asserted rather than expected, because the next two lines read the entry and need it to exist.
  ASSERT_EQ(sim.named.count(NAMED_VARIABLE), 1u);
  EXPECT_EQ(sim.named[NAMED_VARIABLE].type_code, 19);
  EXPECT_NE(sim.named[NAMED_VARIABLE].flag, nullptr);
  m.initialize();
  m.kill();
  EXPECT_EQ(sim.named.count(NAMED_VARIABLE), 0u);
  // Comparing the full list shows that the name was withdrawn exactly once, not merely that it is
  // gone.
  EXPECT_EQ(sim.unregistered, std::vector<std::string>{NAMED_VARIABLE});
}

TEST_F(FrameTest, RootElementRecordedAtInitialize) {
  op(OP_ROOT);  // pre-update before pre-initialize: no root yet, records still refreshed
  EXPECT_EQ(last_event(), REPORT_ROOT | NO_ELEMENT);
  // One lookup per record, so a missing root does not cut the refresh short.
  EXPECT_EQ(simulator::get().lookups.size(), 4u);
  m.initialize();
  op(OP_ROOT);
  EXPECT_EQ(last_event(), REPORT_ROOT | 0);
  m.kill();
}

TEST_F(FrameTest, ElementAtWalksTheChain) {
  // The cases are positions counted from the start element. CHAIN_LENGTH is the first position
  // past the end, and 4294967295 is the largest 32-bit unsigned value, which must not wrap round
  // to a real element. With a null start even position 2, valid otherwise, yields NO_ELEMENT.
  m.initialize();
  struct {
    double n;
    bool null_start;
    uint32_t expected;
  } cases[] = {
      {0, false, 0},          {1, false, 1},         {2, false, 2},
      {CHAIN_LENGTH, false, NO_ELEMENT},             {4294967295.0, false, NO_ELEMENT},
      {0, true, NO_ELEMENT},  {2, true, NO_ELEMENT},
  };
  for (const auto& c : cases) {
    op(OP_ELEMENT_AT, c.n, 0, c.null_start);
    EXPECT_EQ(last_event(), REPORT_ELEMENT | c.expected) << c.n << " " << c.null_start;
  }
  m.kill();
}

TEST_F(FrameTest, FlagUtilitiesSetAndClearImageFlags) {
  m.initialize();
  // These point at the module's own elements, so each later read of `image_flags` sees what the
  // operation just did. The size is asserted because the indexes below depend on it.
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), CHAIN_LENGTH);
  op(OP_SET_FLAGS, 1, 0x1000);
  EXPECT_EQ(chain[0]->image_flags, 0x83u);
  // 0x83 | 0x1000 = 0x1083. Both neighbours are checked too, so a walk that stops one element
  // early or late is caught.
  EXPECT_EQ(chain[1]->image_flags, 0x1083u);
  EXPECT_EQ(chain[2]->image_flags, 0x83u);
  op(OP_CLEAR_FLAGS, 1, 0x1000);
  EXPECT_EQ(chain[1]->image_flags, 0x83u);
  op(OP_CLEAR_FLAGS, 2, 0x03);
  // A mask may hold several bits: 0x83 without 0x03 leaves 0x80. The next operation puts them
  // back, so all elements hold 0x83 again for the last check.
  EXPECT_EQ(chain[2]->image_flags, 0x80u);
  op(OP_SET_FLAGS, 2, 0x03);
  EXPECT_EQ(chain[2]->image_flags, 0x83u);
  // Past the end, or from a null start, nothing changes.
  op(OP_SET_FLAGS, CHAIN_LENGTH, 0xFF00);
  op(OP_SET_FLAGS, 0, 0xFF00, true);
  // 0xFF00 shares no bit with 0x83, so a write to any element by the two calls above would be
  // visible here.
  for (ELEMENT_HEADER* e : chain) EXPECT_EQ(e->image_flags, 0x83u);
  m.kill();
}

TEST_F(FrameTest, ClickSendsItsEventAndReturnsZero) {
  simulator& sim = simulator::get();
  // Starts at -1 so that the 0 checked below must have been written by the click handler.
  int32_t result = -1;
  EXPECT_EQ(m.click(20, 30, MOUSE_FLAGS_CLICK, &result), 1);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.click(30, 30), 0);  // right edge is outside
  EXPECT_EQ(m.click(20, 35), 0);
  // One event after three clicks: the two that missed the area sent nothing.
  ASSERT_EQ(sim.events.size(), 1u);
  EXPECT_EQ(sim.events[0].id, EVT_FIXTURE_CLICK);
  EXPECT_EQ(sim.events[0].value, 0u);
  EXPECT_STREQ(m.tooltip(), TOOLTIP);
}

// ---- the sound library ----

TEST_F(FrameTest, SoundPlaysOnlyWhenBound) {
  simulator& sim = simulator::get();
  m.initialize();
  op(OP_PLAY);
  // One update with OP_PLAY makes one call, carrying the path, an empty text and the number 0.
  ASSERT_EQ(sim.played_paths(), std::vector<std::string>{SOUND_PATH});
  EXPECT_TRUE(sim.sounds[0].text_empty);
  EXPECT_EQ(sim.sounds[0].number, 0);
  m.kill();
  // Pre-kill makes the single terminate call while the library is still loaded; a call after it
  // had gone would be counted as stale.
  EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), 1);
  EXPECT_EQ(sim.count_sounds(host::sound_call::stale), 0);
}

TEST_F(FrameTest, LibraryAbsentGaugeWorksUnchanged) {
  simulator& sim = simulator::get();
  sl::use(sl::absent);
  m.install();
  m.initialize();
  op(OP_PLAY);
  op(OP_COUNT);
  // The OP_PLAY update counts too, hence 2. The eight lookups are the same two updates times four
  // records, so a missing library shortens neither.
  EXPECT_EQ(last_event(), REPORT_COUNT | 2);
  EXPECT_EQ(sim.lookups.size(), 8u);
  m.kill();
  EXPECT_TRUE(sim.sounds.empty());
  EXPECT_EQ(sim.unregistered, std::vector<std::string>{NAMED_VARIABLE});
}

TEST_F(FrameTest, MissingEntriesStayUnbound) {
  simulator& sim = simulator::get();
  // The entries are bound independently: without the play entry the library is still held and
  // terminated at pre-kill, and without the terminate entry it still plays.
  sl::use(sl::without_play);
  m.initialize();
  op(OP_PLAY);
  EXPECT_TRUE(sim.played_paths().empty());
  m.kill();
  EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), 1);

  sim.sounds.clear();
  // The pre-kill above released the library, so the next pre-initialize loads and binds the
  // variant chosen here.
  sl::use(sl::without_terminate);
  m.initialize();
  op(OP_PLAY);
  EXPECT_EQ(sim.played_paths().size(), 1u);
  m.kill();
  EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), 0);
}

// Every order the host may choose leaves the library's references balanced.
TEST_F(FrameTest, ReferencesBalancedInEveryServiceOrder) {
  using step = void (host::module::*)();
  struct order {
    const char* name;
    std::vector<step> steps;
  } orders[] = {
      {"init update draw kill", {&host::module::initialize, &host::module::update,
                                 &host::module::draw, &host::module::kill}},
      {"update before init", {&host::module::update, &host::module::initialize,
                              &host::module::update, &host::module::kill}},
      {"re-init without unload", {&host::module::initialize, &host::module::update,
                                  &host::module::kill, &host::module::initialize,
                                  &host::module::update, &host::module::kill}},
      {"double init", {&host::module::initialize, &host::module::initialize,
                       &host::module::kill}},
      {"double kill", {&host::module::initialize, &host::module::kill, &host::module::kill}},
      {"kill only", {&host::module::kill}},
  };
  for (const order& o : orders) {
    // Only the sounds are cleared. `m` is not reloaded between rows, so each order also starts
    // from whatever state the previous one left in the module.
    simulator::get().sounds.clear();
    for (step s : o.steps) {
      (m.*s)();
      // Checked after each step, since a surplus could be hidden by the end. A double init, for
      // example, must still hold one reference, because the single kill after it has to bring the
      // count to zero.
      if (can_count()) EXPECT_LE(sl::references(), 1) << o.name;
    }
    EXPECT_FALSE(sl::loaded()) << o.name;
    EXPECT_EQ(simulator::get().count_sounds(host::sound_call::stale), 0) << o.name;
  }
}

TEST_F(FrameTest, TwoModulesShareTheLibraryWithoutUnloadingEachOther) {
  simulator& sim = simulator::get();
  ASSERT_TRUE(other.load(host::test_module_path("frame_fixture_b"))) << other.error();
  m.initialize();
  other.initialize();
  other.update();
  // Each module takes a reference of its own, so the kill of `m` takes the count from 2 to 1 and
  // the library stays loaded.
  if (can_count()) EXPECT_EQ(sl::references(), 2);
  m.kill();  // must not unload what the other module has bound
  EXPECT_TRUE(sl::loaded());
  // Set by hand because `op()` drives only `m`.
  sim.set(TOKEN_OP, OP_PLAY);
  other.update();
  EXPECT_EQ(sim.played_paths().size(), 1u);
  EXPECT_EQ(sim.count_sounds(host::sound_call::stale), 0);
  other.kill();
  EXPECT_FALSE(sl::loaded());
}

TEST_F(FrameTest, LibraryUnloadedUnderTheModuleIsLoadedAgain) {
  simulator& sim = simulator::get();
  m.initialize();
  m.update();
  // Drops the library regardless of who holds it, so the handle and entries kept by `m` are out of
  // date. The next pre-update has to notice this before it plays anything.
  sl::force_unload();
  EXPECT_FALSE(sl::loaded());
  op(OP_PLAY);  // the next pre-update loads it again and binds the new entries
  EXPECT_TRUE(sl::loaded());
  EXPECT_EQ(sim.played_paths().size(), 1u);
  EXPECT_EQ(sim.count_sounds(host::sound_call::stale), 0);
  if (can_count()) EXPECT_EQ(sl::references(), 1);
  m.kill();
}

TEST_F(FrameTest, FailedLoadIsRetriedAtInitializeOrWhenTheLibraryAppears) {
  simulator& sim = simulator::get();
  sl::use(sl::absent);
  m.initialize();
  for (int i = 0; i < 5; ++i) op(OP_PLAY);
  EXPECT_TRUE(sim.played_paths().empty());
  sl::use(sl::full);
  op(OP_PLAY);  // not retried by a pre-update while the library is nowhere
  EXPECT_TRUE(sim.played_paths().empty());
  EXPECT_FALSE(sl::loaded());

  // Another module brings the library in: the next pre-update takes it.
  ASSERT_TRUE(other.load(host::test_module_path("frame_fixture_b"))) << other.error();
  other.initialize();
  // `m` takes its own reference here instead of borrowing the one held by `other`, which is why
  // the library survives `other.kill()` below.
  op(OP_PLAY);
  EXPECT_EQ(sim.played_paths().size(), 1u);
  other.kill();
  EXPECT_TRUE(sl::loaded());  // still held by the first module
  m.kill();
  EXPECT_FALSE(sl::loaded());

  // A pre-initialize always tries again.
  sim.sounds.clear();
  sl::use(sl::absent);
  m.initialize();
  op(OP_PLAY);
  sl::use(sl::full);
  // No kill in between: the second pre-initialize alone clears the effect of the failed load.
  m.initialize();
  op(OP_PLAY);
  EXPECT_EQ(sim.played_paths().size(), 1u);
  m.kill();
}

// ---- sound-library lifecycles ----

// One step of a lifecycle: a service of the module, a change to where the
// library can be found, or the second module taking or dropping its hold.
enum class life {
  initialize, update, draw, kill,  // services of the module under test
  off_disk, on_disk, forced_out,   // where the library can be found
  other_in, other_out,             // the second module's pre-initialize and pre-kill
};

// A step written without a number expects no sound.
struct life_step {
  life act;
  // Sound calls the step makes: plays at an update of the module (each
  // update requests one sound), TerminateSounds at a kill.
  int sounds = 0;
};

struct lifecycle {
  const char* name;
  std::vector<life_step> steps;
  // Loader calls over the whole row, both modules together (linux32 only).
  int32_t load_calls;   // LoadLibraryA, failed ones included
  int32_t load_misses;  // LoadLibraryA that found nothing
  // Successful loads are `load_calls - load_misses`. Each is matched by one free, except a
  // reference lost to a forced unload, which must not be freed: the row with 2 loads, 0 misses and
  // one forced unload expects 1 free.
  int32_t free_calls;   // FreeLibrary
};

using L = life;
// To trace the row where another module loads the library: the first pre-initialize misses (load
// 1), `other_in` loads it (load 2), and the next update finds it and takes its own reference (load
// 3). The two kills then free one each, giving 3, 1, 2.
const lifecycle lifecycles[] = {
    {"present throughout",
     {{L::initialize}, {L::update, 1}, {L::draw}, {L::update, 1}, {L::kill, 1}}, 1, 0, 1},
    // Not looked for on disk at an update once a load failed.
    {"absent at pre-initialize, found at the next pre-initialize",
     {{L::off_disk}, {L::initialize}, {L::update, 0}, {L::on_disk}, {L::update, 0},
      {L::initialize}, {L::update, 1}, {L::kill, 1}},
     2, 1, 1},
    {"absent at pre-initialize, found once another module loads it",
     {{L::off_disk}, {L::initialize}, {L::update, 0}, {L::on_disk}, {L::other_in},
      {L::update, 1}, {L::other_out, 1}, {L::update, 1}, {L::kill, 1}},
     3, 1, 2},
    {"forced out while held, loaded again at the next update",
     {{L::initialize}, {L::update, 1}, {L::forced_out}, {L::update, 1}, {L::update, 1},
      {L::kill, 1}},
     2, 0, 1},
    {"forced out while held, loaded again at pre-kill",
     {{L::initialize}, {L::update, 1}, {L::forced_out}, {L::kill, 1}}, 2, 0, 1},
    {"forced out while held and gone from disk, back at the next pre-initialize",
     {{L::initialize}, {L::update, 1}, {L::off_disk}, {L::forced_out}, {L::update, 0},
      {L::update, 0}, {L::on_disk}, {L::update, 0}, {L::initialize}, {L::update, 1},
      {L::kill, 1}},
     3, 1, 1},
    {"loaded by another module between the last update and pre-kill",
     {{L::off_disk}, {L::initialize}, {L::update, 0}, {L::on_disk}, {L::other_in},
      {L::kill, 1}, {L::other_out, 1}},
     3, 1, 2},
    {"back on disk between the last update and pre-kill",
     {{L::off_disk}, {L::initialize}, {L::update, 0}, {L::on_disk}, {L::kill, 0}}, 1, 1, 0},
    {"pre-kill as the first service", {{L::kill, 1}}, 1, 0, 1},
    {"pre-kill as the first service, library absent", {{L::off_disk}, {L::kill, 0}}, 1, 1, 0},
};

// Each row runs from load to unload. No row may free a reference the module
// no longer holds, look an entry up in a library that went away, call into
// one, or leave a reference behind.
TEST_F(FrameTest, SoundLibraryLifecycles) {
  simulator& sim = simulator::get();
  for (const lifecycle& row : lifecycles) {
    SCOPED_TRACE(row.name);
    // SetUp runs once for the whole table, so each row resets the host and loads both modules
    // itself. The loader counts checked at the end of a row therefore belong to that row only.
    host::reset();
    ASSERT_TRUE(m.load(host::test_module_path("frame_fixture"))) << m.error();
    ASSERT_TRUE(other.load(host::test_module_path("frame_fixture_b"))) << other.error();
    int n = 0;
    for (const life_step& s : row.steps) {
      SCOPED_TRACE("step " + std::to_string(++n));
      // Cleared per step, so the expected number is what this step adds, not a running total.
      sim.sounds.clear();
      switch (s.act) {
        case L::initialize: m.initialize(); break;
        // Goes through `op` so that each update asks for one sound; an expected 0 then means that
        // no play entry was bound.
        case L::update: op(OP_PLAY); break;
        case L::draw: m.draw(); break;
        case L::kill: m.kill(); break;
        case L::off_disk: sl::use(sl::absent); break;
        case L::on_disk: sl::use(sl::full); break;
        case L::forced_out: sl::force_unload(); break;
        case L::other_in: other.initialize(); break;
        case L::other_out: other.kill(); break;
      }
      // A kill of either module may terminate sounds. Any step that is not an update must play
      // nothing, and any step that is not a kill must terminate nothing.
      bool kill = s.act == L::kill || s.act == L::other_out;
      EXPECT_EQ(sim.count_sounds(host::sound_call::play), s.act == L::update ? s.sounds : 0);
      EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), kill ? s.sounds : 0);
      EXPECT_EQ(sim.count_sounds(host::sound_call::stale), 0);
      // At most one reference for each of the two modules.
      if (can_count()) EXPECT_LE(sl::references(), 2);
    }
    m.unload();
    other.unload();
    EXPECT_FALSE(sl::loaded());
#ifndef _WIN32
    // Taken after both unloads, so a reference freed or misused during unloading is counted as
    // well.
    standin_counts c = standin_get_counts();
    EXPECT_EQ(c.load_calls, row.load_calls);
    EXPECT_EQ(c.load_misses, row.load_misses);
    EXPECT_EQ(c.free_calls, row.free_calls);
    EXPECT_EQ(c.stale_uses, 0);
    EXPECT_EQ(c.over_frees, 0);
    EXPECT_EQ(sl::references(), 0);
#endif
  }
}

TEST_F(FrameTest, KillWithoutLibraryCallsNothingAndStillWithdraws) {
  simulator& sim = simulator::get();
  sl::use(sl::absent);
  m.install();
  m.initialize();
  m.kill();
  // With nothing bound, not even the terminate call is made, but the named variable is still
  // withdrawn once.
  EXPECT_TRUE(sim.sounds.empty());
  EXPECT_EQ(sim.unregistered.size(), 1u);
}

}  // namespace

#ifndef _WIN32
namespace {

// The loader stand-in counts every search: an absent library costs one
// GetModuleHandleA per pre-update and no LoadLibraryA.
TEST_F(FrameTest, AbsentLibraryIsNotSearchedForOnDiskAtEveryUpdate) {
  sl::use(sl::absent);
  m.initialize();
  // Taken after the pre-initialize, so its own failed search is left out and the differences cover
  // the 100 updates alone.
  standin_counts before = standin_get_counts();
  for (int i = 0; i < 100; ++i) m.update();
  standin_counts after = standin_get_counts();
  EXPECT_EQ(after.load_calls - before.load_calls, 0);
  EXPECT_EQ(after.handle_calls - before.handle_calls, 100);
  m.kill();
  EXPECT_EQ(standin_get_counts().over_frees, 0);
  EXPECT_EQ(standin_get_counts().stale_uses, 0);
}

TEST_F(FrameTest, EachModuleFreesOnlyWhatItTook) {
  ASSERT_TRUE(other.load(host::test_module_path("frame_fixture_b"))) << other.error();
  // `m` starts without a pre-initialize, `other` initializes twice and `m` is killed twice. A
  // second free by `m` would take away the reference belonging to `other`.
  m.update();
  other.initialize();
  other.initialize();
  m.kill();
  m.kill();
  other.update();
  // References are looked up by the path of the module that took them. The expected 1 shows that
  // the repeated pre-initialize added none and that the kills of `m` left this one alone.
  EXPECT_EQ(standin_references_held_by(host::test_module_path("frame_fixture_b").c_str()), 1);
  EXPECT_EQ(standin_references_held_by(host::test_module_path("frame_fixture").c_str()), 0);
  other.kill();
  EXPECT_EQ(standin_get_counts().over_frees, 0);
  EXPECT_EQ(standin_get_counts().stale_uses, 0);
}

}  // namespace
#endif
