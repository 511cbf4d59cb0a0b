// The panel window click spots, driven through the stand-in host: one table
// row per module.
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "bitmap_checks.h"
#include "click_checks.h"
#include "host.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

// Each row runs once through every TEST_P below. The gauge field is both the module to load and
// the test name suffix, so it must be unique.
struct spot {
  const char* gauge;
  // The box is half open: with x 0 and w 26, columns 0 to 25 take the click and column 26 does
  // not.
  int32_t x, y, w, h;       // the click box as stored
  uint32_t event;           // as the simulator knows it
  const char* tooltip;      // null: no tooltip record
  int32_t width, height;    // the picture
  uint16_t bits_per_pixel;
};

constexpr uint32_t WINDOW_2 = 0x10173, WINDOW_5 = 0x10176, WINDOW_7 = 0x10178, TEST_CLICK = 0x103CB;

const spot spots[] = {
    {"hotspot_panel7", 0, 0, 40, 40, TEST_CLICK, "TEST CLICK", 40, 40, 8},
    {"panel7_toggle", 0, 0, 40, 40, WINDOW_7, "Return To Main Panel", 40, 40, 8},
    {"hotspot_panel72", 0, 0, 40, 40, WINDOW_7, "TEST CLICK", 40, 40, 8},
    {"tarn_elecpnl_hotspot", 0, 0, 40, 40, WINDOW_5, nullptr, 40, 40, 8},
    {"tarn_toggle_fuel_pnl", 0, 0, 26, 24, WINDOW_2, nullptr, 25, 25, 24},
};

// gtest finds this by argument lookup, so it must stay in the same namespace as spot; without it a
// failure prints the struct's raw bytes.
void PrintTo(const spot& s, std::ostream* os) { *os << s.gauge; }

class Hotspot : public ::testing::TestWithParam<spot> {
 protected:
  void SetUp() override {
    // The reset comes before the load, so whatever the module does from loading onwards is logged
    // from a fresh start.
    host::reset();
    ASSERT_TRUE(m.load(host::module_path(GetParam().gauge))) << m.error();
  }
  // This also runs when the load in SetUp failed, hence the loaded check before the kill.
  void TearDown() override {
    if (m.loaded()) m.kill();
    m.unload();
    sl::force_unload();
    sl::use(sl::full);
  }
  const std::vector<host::key_event>& events() { return simulator::get().events; }

  host::module m;
};

TEST_P(Hotspot, ClickInsideTheBoxSendsItsEventOnceWithValueZero) {
  const spot& s = GetParam();
  m.start();
  // The four corners and the centre; for the 26 by 24 box these are (0,0), (25,0), (0,23), (25,23)
  // and (13,12).
  const int32_t points[][2] = {
      {s.x, s.y}, {s.x + s.w - 1, s.y}, {s.x, s.y + s.h - 1}, {s.x + s.w - 1, s.y + s.h - 1},
      {s.x + s.w / 2, s.y + s.h / 2},
  };
  for (const auto& p : points) {
    // Cleared per point, so the count of one below belongs to this click alone.
    simulator::get().events.clear();
    // Starts at -1 so that the 0 expected below must have been written by the click.
    int32_t result = -1;
    ASSERT_EQ(m.click(p[0], p[1], MOUSE_FLAGS_CLICK, &result), 1) << p[0] << "," << p[1];
    EXPECT_EQ(result, 0);
    ASSERT_EQ(events().size(), 1u) << p[0] << "," << p[1];
    EXPECT_EQ(events()[0].id, s.event);
    EXPECT_EQ(events()[0].value, 0u);
  }
}

TEST_P(Hotspot, EveryClickSendsTheEventAgain) {
  const spot& s = GetParam();
  m.start();
  simulator::get().events.clear();
  m.click(s.x + 1, s.y + 1);
  // An update between the clicks shows that the second event depends on neither the first click
  // nor the update.
  m.update();
  m.click(s.x + 1, s.y + 1);
  ASSERT_EQ(events().size(), 2u);
  for (const auto& e : events()) {
    EXPECT_EQ(e.id, s.event);
    EXPECT_EQ(e.value, 0u);
  }
}

TEST_P(Hotspot, ClickOutsideTheBoxSendsNothing) {
  const spot& s = GetParam();
  m.start();
  simulator::get().events.clear();
  // The first three points lie one step past the far edges, the last two one step before the near
  // ones, at -1 for a box starting at 0.
  const int32_t points[][2] = {
      {s.x + s.w, s.y}, {s.x, s.y + s.h}, {s.x + s.w, s.y + s.h}, {s.x - 1, s.y}, {s.x, s.y - 1},
  };
  for (const auto& p : points)
    EXPECT_EQ(m.click(p[0], p[1]), 0) << p[0] << "," << p[1];
  EXPECT_TRUE(events().empty());
}

TEST(HotspotFuelPanel, BoxIsOneColumnWiderAndOneRowShorterThanThePicture) {
  // A plain TEST has no fixture, so it resets the host and kills the module itself.
  simulator::get().reset();
  host::module m;
  ASSERT_TRUE(m.load(host::module_path("tarn_toggle_fuel_pnl"))) << m.error();
  m.start();
  simulator::get().events.clear();
  EXPECT_EQ(m.click(12, 24), 0);  // the picture's bottom row lies outside
  EXPECT_EQ(m.click(0, 24), 0);
  EXPECT_EQ(m.click(25, 0), 1);   // the column past the picture lies inside
  EXPECT_EQ(m.click(25, 23), 1);
  EXPECT_EQ(m.click(26, 0), 0);
  // Only the two clicks in column 25 count; the three misses must add nothing.
  ASSERT_EQ(simulator::get().events.size(), 2u);
  m.kill();
}

// Nothing clears the logs here, so installing, initialising and killing are covered as well.
TEST_P(Hotspot, NoServiceSendsOrReadsAnything) {
  simulator& sim = simulator::get();
  m.install();
  m.initialize();
  for (int i = 0; i < 3; ++i) m.update();
  m.draw();
  m.draw();
  m.update();
  for (int32_t ignored : {0, 1, 3, 5, 7, 8, 9, 11, 13, -1}) m.service(ignored, 0xDEADBEEF);
  // The kill precedes the checks because the terminate call counted at the end comes from it.
  m.kill();
  EXPECT_TRUE(sim.events.empty());
  EXPECT_TRUE(sim.lookups.empty());
  EXPECT_TRUE(sim.named.empty());
  EXPECT_TRUE(sim.unregistered.empty());
  EXPECT_TRUE(sim.played_paths().empty());
  // The frame still ends the library's sounds at the kill.
  EXPECT_EQ(sim.count_sounds(host::sound_call::terminate), 1);
}

void expect_frame_record(const MOUSERECT* r, uint32_t type, const char* what) {
  SCOPED_TRACE(what);
  // Two arguments select the other overload, so this does not recurse; the trace only names the
  // failing record.
  expect_frame_record(r, type);
}

TEST_P(Hotspot, ClickListWordsAndTooltip) {
  const spot& s = GetParam();
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_EQ(list.size(), s.tooltip ? 5u : 4u);
  // The index passes a tooltip record only if the row has one: the child is list[2] with it and
  // list[1] without.
  size_t i = 0;
  expect_frame_record(list[i++], MOUSE_RECT_PARENT, "parent begin");
  if (s.tooltip) {
    expect_tooltip_record(list[i++], s.tooltip);
    ASSERT_NE(m.tooltip(), nullptr);
    EXPECT_STREQ(m.tooltip(), s.tooltip);
  } else {
    EXPECT_EQ(m.tooltip(), nullptr);
  }
  expect_child(list[i++], s.x, s.y, s.w, s.h);
  expect_frame_record(list[i++], MOUSE_RECT_END_PARENT, "parent end");
  expect_frame_record(list[i++], MOUSE_RECT_EOL, "end of list");
}

TEST_P(Hotspot, ChainIsOneAllBlackRoot) {
  const spot& s = GetParam();
  std::vector<ELEMENT_HEADER*> chain = m.chain();
  ASSERT_EQ(chain.size(), 1u);
  EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
  // The OR is zero only when both coordinates are zero.
  EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
  EXPECT_EQ(chain[0]->next_list, nullptr);
  EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);

  EXPECT_EQ(m.bitmap_ids(), std::vector<uint32_t>{0x100});
  std::vector<uint8_t> dib = m.bitmap(0x100);
  expect_dib(dib, s.width, s.height, s.bits_per_pixel);
  EXPECT_EQ(drawn_pixels(dib), 0u) << "every pixel pure black";
}

// The lambda names each instance after its gauge, giving for example
// PanelWindows/Hotspot.ChainIsOneAllBlackRoot/panel7_toggle.
INSTANTIATE_TEST_SUITE_P(PanelWindows, Hotspot, ::testing::ValuesIn(spots),
                         [](const auto& info) { return std::string(info.param.gauge); });

}  // namespace
