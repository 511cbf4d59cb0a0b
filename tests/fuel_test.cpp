// The fuel system: tank dials, shut-off switches, low-pressure lamps, boost
// switches and refuelling spots, driven through the stand-in host. Cases are
// tables over each design's modules.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "click_checks.h"
#include "dial_point.h"
#include "host.h"

using host::simulator;
namespace sl = host::sound_library;

namespace {

// NaN doubles as a poison value below: it goes into variables a gauge must not read, because it
// stays visible in nearly anything computed from it. Where NaN is itself the value under test, the
// tests poison with an ordinary number instead.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();
// The smallest positive double. It differs from 0.0 only if nothing on the way narrows it to float
// or flushes it to zero.
constexpr double TINY = std::numeric_limits<double>::denorm_min();

// Tokens and events as the simulator knows them.
constexpr int32_t ON_GROUND = 60, UNREAD_367 = 367, BOOST_ON = 891;
constexpr uint32_t ADD_FUEL = 0x10429, WINDOW_7 = 0x10178;
constexpr uint32_t BOOST_TOGGLE = 0x10323, RIGHT_BOOST_TOGGLE = 0x10325;

// Equality for values that must pass through unchanged. Plain == would reject NaN against NaN and
// accept -0.0 for 0.0, so both cases are decided apart: same(0.0, -0.0) is false, while two NaNs
// match whatever their payload.
bool same(double a, double b) {
  if (isnan(a) || isnan(b)) return isnan(a) && isnan(b);
  return a == b && signbit(a) == signbit(b);
}

// A module bitmap: its header words and its pixels as 0x00RRGGBB, rows
// top-down (8-bit through its palette, or 24-bit).
struct dib_view {
  // The bytes start at the 40-byte info header, with no file header before it. Width, height,
  // depth and compression are copied out with memcpy because the buffer promises no alignment.
  std::vector<uint8_t> bytes;
  int32_t width = 0, height = 0;
  uint16_t bpp = 0;
  uint32_t compression = ~0u;
  explicit dib_view(std::vector<uint8_t> b) : bytes(std::move(b)) {
    // A buffer too short for the header leaves the defaults in place. complete() then fails, since
    // it wants at least the 40 bytes that pixels_at() returns.
    if (bytes.size() < 40) return;
    memcpy(&width, &bytes[4], 4);
    memcpy(&height, &bytes[8], 4);
    memcpy(&bpp, &bytes[14], 2);
    memcpy(&compression, &bytes[16], 4);
  }
  // Rows are padded to a multiple of four bytes. A 299-pixel 8-bit row has 2392 bits, and (2392 +
  // 31) / 32 * 4 gives 300 bytes; a 30-pixel 24-bit row has 90 bytes of colour and takes 92.
  size_t stride() const { return (static_cast<size_t>(width) * bpp + 31) / 32 * 4; }
  // An 8-bit picture carries a full palette, 256 entries of four bytes, between header and pixels.
  // A shorter palette would shift the pixel data and make complete() fail.
  size_t pixels_at() const { return 40 + (bpp == 8 ? 1024 : 0); }
  // Demands the exact size, so both a truncated picture and one with trailing bytes are refused.
  // at() relies on this layout and checks nothing itself.
  bool complete() const {
    return bytes.size() == pixels_at() + stride() * static_cast<size_t>(height) && compression == 0 &&
           (bpp == 8 || bpp == 24);
  }
  // Takes y from the top, although the rows are stored bottom-up, hence height - 1 - y. Colours
  // lie in blue, green, red order in the palette and in 24-bit pixels alike, so bytes 0x10, 0x20,
  // 0x30 come back as 0x302010. The caller must keep x and y inside the picture.
  uint32_t at(int x, int y) const {
    size_t row = pixels_at() + stride() * static_cast<size_t>(height - 1 - y);
    const uint8_t* p = bpp == 8 ? &bytes[40 + 4 * bytes[row + x]] : &bytes[row + 3 * static_cast<size_t>(x)];
    return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
  }
  // Counts only colour 0x000000; a near-black such as 0x010101 does not count. The tests use this
  // to tell the black surround of a picture from what is drawn on it.
  int pure_black_pixels() const {
    int n = 0;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) n += at(x, y) == 0;
    return n;
  }
  // Also true for an empty picture, where both sides are 0. The tests therefore take their
  // pictures from bitmap(), which reports a wrong size first.
  bool all_black() const { return pure_black_pixels() == width * height; }
};

class FuelTest : public ::testing::Test {
 protected:
  void SetUp() override { host::reset(); }
  // Kills each module that did load before unloading it, and lets go of the sound library only
  // after all modules are gone. Putting the full library back keeps one test's choice of variant
  // from reaching the next.
  void TearDown() override {
    for (auto& m : loaded) {
      if (m->loaded()) m->kill();
      m->unload();
    }
    sl::force_unload();
    sl::use(sl::full);
  }
  // Returns a reference, so it cannot use ASSERT, which needs a void function. A failed load is
  // reported here and the caller goes on, which is why the loops test loaded() and skip to the
  // next gauge. Modules stay loaded until TearDown, so one test may have several at once.
  host::module& load(const std::string& name) {
    loaded.push_back(std::make_unique<host::module>());
    host::module& m = *loaded.back();
    EXPECT_TRUE(m.load(host::module_path(name))) << name << ": " << m.error();
    return m;
  }
  static simulator& sim() { return simulator::get(); }
  // The module's bitmap with its size and depth checked.
  static dib_view bitmap(host::module& m, uint32_t id, int32_t w, int32_t h, uint16_t bpp) {
    // These checks report but do not stop the test, and the view is returned even if they fail.
    // Pixel reads that follow rely on the expected size being right.
    dib_view d(m.bitmap(id));
    EXPECT_TRUE(d.complete()) << std::hex << id;
    EXPECT_EQ(d.width, w) << std::hex << id;
    EXPECT_EQ(d.height, h) << std::hex << id;  // positive: rows bottom-up
    EXPECT_EQ(d.bpp, bpp) << std::hex << id;
    return d;
  }
  // Runs a session of every service; returns the tokens it looked up.
  static std::vector<int32_t> lookups_of_a_session(host::module& m) {
    // Lookups made before the session are dropped first. A gauge that refreshes one record yields
    // its token twice over the session, and a gauge that keeps no record yields an empty list.
    sim().lookups.clear();
    m.start();
    m.update();
    m.draw();
    // Service numbers the gauge is to ignore, with an argument that points at nothing meaningful.
    // A lookup made under one of them would lengthen the list and fail the caller's comparison.
    for (int32_t ignored : {0, 1, 3, 5, 7, 8, 9, 11, 13, -1}) m.service(ignored, 0xDEADBEEF);
    m.kill();
    return sim().lookups;
  }

  // Held by pointer so that the references load() handed out stay valid when the vector grows.
  std::vector<std::unique_ptr<host::module>> loaded;
};

// The tooltip record right after the parent begin, its text byte for byte.
void expect_tooltip(host::module& m, const char* text) {
  // The size check guards list[1]. Being an ASSERT in a helper, it leaves only this function; the
  // calling test carries on.
  std::vector<MOUSERECT*> list = m.mouse_list();
  ASSERT_GE(list.size(), 2u);
  // A null text means the gauge must have no tooltip at all, so the whole list is searched and not
  // just the place where the record would stand.
  if (text == nullptr) {
    EXPECT_EQ(m.tooltip(), nullptr);
    for (const MOUSERECT* r : list) EXPECT_NE(r->rect_type, MOUSE_RECT_TOOLTIP);
    return;
  }
  expect_tooltip_record(list[1], text);
}

// Returns the ids in the order sent and checks on the way that each event carried the value 0. It
// does not empty the log, so callers clear it before the click they want to judge.
std::vector<uint32_t> event_ids() {
  std::vector<uint32_t> ids;
  for (const host::key_event& e : simulator::get().events) {
    EXPECT_EQ(e.value, 0u) << std::hex << e.id;
    ids.push_back(e.id);
  }
  return ids;
}

// ---- tank quantity gauges ----

struct tank {
  const char* gauge;
  int32_t token;
  uint32_t dial, needle;
  // The first row of the needle's table: the dial pixel the needle points at, and the variable's
  // value there. Full is a negative number and empty is 0.0, so the rows still rise in value.
  dial_point full;
};
// The order matters: TankPicturesAreSharedAsTheTanksPair picks entries by index, with the two drop
// tanks first, then left, right and center.
const tank tanks[] = {
    {"tarn_fuel_Ldrop", 293, 0x1200, 0x1300, {98, 52, -18700000.0}},
    {"tarn_fuel_Rdrop", 299, 0x1200, 0x1300, {98, 52, -18700000.0}},
    {"tarn_fuel_left_cln", 291, 0x1200, 0x1300, {234, 212, -3000000.0}},
    {"tarn_fuel_right_cln", 297, 0x1300, 0x1400, {234, 212, -3000000.0}},
    {"tarn_fuel_center_cln", 289, 0x1400, 0x1500, {249, 119, -5800000.0}},
};
constexpr dial_point ZERO_MARK = {76, 233, 0.0};

TEST_F(FuelTest, TankChainCarriesItsTankAndTable) {
  for (const tank& t : tanks) {
    SCOPED_TRACE(t.gauge);
    host::module& m = load(t.gauge);
    if (!m.loaded()) continue;
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(chain[0]->bitmap_id, t.dial);
    // The bitwise or is 0 only if both coordinates are 0, so one check covers the pair.
    EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
    EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
    ASSERT_EQ(chain[1]->element_type, ELEMENT_TYPE_NEEDLE);
    auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(chain[1]);
    EXPECT_EQ(n->header.bitmap_id, t.needle);
    EXPECT_EQ(n->header.pos_x, 150);
    EXPECT_EQ(n->header.pos_y, 150);
    EXPECT_EQ(n->header.pivot_x, 32);
    EXPECT_EQ(n->header.pivot_y, 7);
    EXPECT_EQ(n->needle_var.token, t.token);
    // An ASSERT because the loop below reads two rows of the table.
    ASSERT_EQ(n->nonlinearity_count, 2);
    const dial_point rows[] = {t.full, ZERO_MARK};
    for (int r = 0; r < 2; ++r) {
      EXPECT_EQ(n->nonlinearity[r].x, rows[r].x) << "row " << r;
      EXPECT_EQ(n->nonlinearity[r].y, rows[r].y) << "row " << r;
      EXPECT_EQ(n->nonlinearity[r].value, rows[r].value) << "row " << r;
      EXPECT_EQ(n->nonlinearity[r].host_work, 0.0) << "row " << r;
    }
    // Three records is the count with neither tooltip nor click area. A click area adds one and a
    // tooltip another, which gives the 4 and 5 expected of the switches.
    EXPECT_EQ(m.mouse_list().size(), 3u);  // display only
    EXPECT_EQ(m.tooltip(), nullptr);
    EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{t.dial, t.needle}));
    bitmap(m, t.dial, 299, 299, 8);
    bitmap(m, t.needle, 140, 9, 8);
    EXPECT_TRUE(lookups_of_a_session(m).empty());
    EXPECT_TRUE(sim().events.empty());
  }
}

TEST_F(FuelTest, TankNeedleReturnsItsOwnTankUnchanged) {
  const int32_t all_tanks[] = {289, 291, 293, 297, 299};
  for (const tank& t : tanks) {
    host::module& m = load(t.gauge);
    if (!m.loaded()) continue;
    m.start();
    // Besides points on the table, the list goes past its full end and takes in infinities, a
    // denormal, -0.0 and NaN, so clamping, scaling or narrowing to float inside the gauge would
    // show.
    const double values[] = {0.0,          -0.0,   t.full.value, t.full.value / 2, 1.0,
                             2 * t.full.value, 1e300, -INF,      INF,              TINY,
                             NaN};
    for (double v : values) {
      // Every other tank reads something the needle would show instead.
      for (int32_t other : all_tanks) sim().set(other, isnan(v) ? 5.0 : NaN);
      // Must come after the loop above, which also overwrites this tank's own token.
      sim().set(t.token, v);
      m.update();
      double got = m.evaluate(1);
      EXPECT_TRUE(same(got, v)) << t.gauge << " own " << v << " gave " << got;
    }
  }
}

// Blue separates the two colour tests: yellow needs it below 100 and white above 170, so no pixel
// passes both. For instance 0xF0D020 has 240, 208 and 32 and is yellow.
bool yellow(uint32_t rgb) {
  return (rgb >> 16 & 0xFF) > 170 && (rgb >> 8 & 0xFF) > 150 && (rgb & 0xFF) < 100;
}
bool white(uint32_t rgb) {
  return (rgb >> 16 & 0xFF) > 170 && (rgb >> 8 & 0xFF) > 170 && (rgb & 0xFF) > 170;
}

// The needle's tip, turned towards each table point, lies on the mark
// painted there: the white '0' and the tank's own yellow full mark, which
// sits at no other tank's full point.
TEST_F(FuelTest, TankDialShowsItsMarksUnderTheNeedleTip) {
  for (const tank& t : tanks) {
    SCOPED_TRACE(t.gauge);
    host::module& m = load(t.gauge);
    if (!m.loaded()) continue;
    dib_view dial = bitmap(m, t.dial, 299, 299, 8);
    dib_view needle = bitmap(m, t.needle, 140, 9, 8);
    // Finds the rightmost pixel that is not black. The needle is drawn pointing right, so that
    // column is its tip, and 139 - 32 = 107 pixels is its reach from the pivot.
    int tip_x = 0;
    for (int y = 0; y < needle.height; ++y)
      for (int x = 0; x < needle.width; ++x)
        if (needle.at(x, y) != 0 && x > tip_x) tip_x = x;
    EXPECT_EQ(tip_x, 139);
    EXPECT_NE(needle.at(32, 7), 0u) << "the pivot lies in the tail";
    double length = tip_x - 32;
    // Gives the dial pixel under the needle, `back` pixels short of the tip, when it is turned
    // towards p. Both pictures count y downwards, so the angle needs no flip, and 150.5 is the
    // middle of the pivot pixel. For ZERO_MARK the direction is (-74, 83); with back = 1 the reach
    // is 106, which lands on pixel (79, 229).
    auto tip_pixel = [&](const dial_point& p, double back) {
      double a = atan2(p.y - 150.0, p.x - 150.0);
      int x = static_cast<int>(floor(150.5 + (length - back) * cos(a)));
      int y = static_cast<int>(floor(150.5 + (length - back) * sin(a)));
      return dial.at(x, y);
    };
    int on_zero = 0, on_full = 0;
    // Three samples along the needle with two hits required, so that one pixel lost to the edge of
    // a painted mark does not fail the test.
    for (double back : {1.0, 2.0, 3.0}) {
      on_zero += white(tip_pixel(ZERO_MARK, back));
      on_full += yellow(tip_pixel(t.full, back));
    }
    EXPECT_GE(on_zero, 2);
    EXPECT_GE(on_full, 2);
    EXPECT_TRUE(yellow(dial.at(t.full.x, t.full.y)));
    // Tanks with the same x share their full point, as the drop tanks do and the left and right
    // mains do, so they are left out of the comparison.
    for (const tank& other : tanks)
      if (other.full.x != t.full.x) EXPECT_FALSE(yellow(dial.at(other.full.x, other.full.y))) << other.gauge;
  }
}

// The drop tanks share their pictures; the main tanks carry one dial under
// two ids; all five carry the same needle.
TEST_F(FuelTest, TankPicturesAreSharedAsTheTanksPair) {
  std::vector<std::vector<uint8_t>> dials, needles;
  for (const tank& t : tanks) {
    // No tank is skipped here, which keeps dials[i] and needles[i] in step with tanks[i].
    host::module& m = load(t.gauge);
    dials.push_back(m.bitmap(t.dial));
    needles.push_back(m.bitmap(t.needle));
  }
  EXPECT_EQ(dials[0], dials[1]);  // Ldrop, Rdrop
  EXPECT_EQ(dials[2], dials[3]);  // left, right main
  EXPECT_NE(dials[0], dials[2]);
  EXPECT_NE(dials[0], dials[4]);
  EXPECT_NE(dials[2], dials[4]);
  for (size_t i = 1; i < needles.size(); ++i) EXPECT_EQ(needles[i], needles[0]) << tanks[i].gauge;
}

// ---- fuel shut-off switches ----

struct shutoff {
  const char* gauge;
  int32_t token;
  uint32_t event;
  int32_t x, y, w, h;
  // Null for a gauge without a tooltip; the record count and the place of the click area in the
  // list both depend on it.
  const char* tooltip;
};
const shutoff shutoffs[] = {
    {"tarn_fuel_shutoff_1", 895, 0x103BE, 13, 15, 75, 69, nullptr},
    {"tarn_fuel_shutoff_2", 896, 0x103BF, 10, 11, 82, 80, nullptr},
    {"tarn_fuel_shutoff_3", 897, 0x103C0, 12, 13, 75, 72, "fuel eng 5"},
    {"tarn_fuel_shutoff_4", 898, 0x103C1, 10, 7, 81, 84, "fuel eng 6"},
};

TEST_F(FuelTest, ShutoffRecordsTooltipAndPictures) {
  for (const shutoff& s : shutoffs) {
    SCOPED_TRACE(s.gauge);
    host::module& m = load(s.gauge);
    if (!m.loaded()) continue;
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
    EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
    EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
    ASSERT_EQ(chain[1]->element_type, ELEMENT_TYPE_ICON);
    auto* icon = reinterpret_cast<ELEMENT_ICON*>(chain[1]);
    EXPECT_EQ(icon->header.bitmap_id, 0x1100u);
    EXPECT_EQ(icon->header.pos_x | icon->header.pos_y, 0);
    EXPECT_EQ(icon->icon_var.token, s.token);
    EXPECT_EQ(icon->image_count, 2);
    EXPECT_EQ(icon->icon_mode, 3u);

    std::vector<MOUSERECT*> list = m.mouse_list();
    ASSERT_EQ(list.size(), s.tooltip ? 5u : 4u);
    expect_tooltip(m, s.tooltip);
    // The click area follows the tooltip if there is one, and otherwise the parent begin directly.
    expect_child(list[s.tooltip ? 2 : 1], s.x, s.y, s.w, s.h);

    EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{0x100, 0x1100, 0x1101}));
    EXPECT_TRUE(bitmap(m, 0x100, 100, 100, 8).all_black());
    for (uint32_t id : {0x1100u, 0x1101u}) {
      dib_view handle = bitmap(m, id, 100, 100, 8);
      EXPECT_GT(handle.pure_black_pixels(), 0) << "black around the handle";
      // Requires more than 500 pixels that are not pure black, so an empty picture cannot pass for
      // a handle.
      EXPECT_LT(handle.pure_black_pixels(), 100 * 100 - 500) << "a handle is drawn";
    }
    EXPECT_TRUE(lookups_of_a_session(m).empty());
    EXPECT_TRUE(sim().events.empty());
  }
}

TEST_F(FuelTest, ShutoffHandleShowsItsOwnValveUnchanged) {
  for (const shutoff& s : shutoffs) {
    host::module& m = load(s.gauge);
    if (!m.loaded()) continue;
    m.start();
    for (double v : {0.0, 1.0, -0.0, 0.5, 2.0, -1.0, INF, NaN}) {
      // Poisons all four valves, this one included, so the gauge's own value has to be set
      // afterwards.
      for (const shutoff& other : shutoffs) sim().set(other.token, isnan(v) ? 1.0 : NaN);
      sim().set(s.token, v);
      m.update();
      double got = m.evaluate(1);
      EXPECT_TRUE(same(got, v)) << s.gauge << " valve " << v << " gave " << got;
    }
  }
}

TEST_F(FuelTest, ShutoffClickSendsItsEnginesToggleOnce) {
  for (const shutoff& s : shutoffs) {
    SCOPED_TRACE(s.gauge);
    host::module& m = load(s.gauge);
    if (!m.loaded()) continue;
    m.start();
    // The box includes its first pixel and excludes x + w and y + h. For the first switch, x runs
    // from 13 to 87, and a click at 88 is already outside.
    const int32_t inside[][2] = {{s.x, s.y}, {s.x + s.w - 1, s.y + s.h - 1}, {s.x + s.w / 2, s.y + s.h / 2}};
    for (const auto& p : inside) {
      sim().events.clear();
      // Starts at -1 so that the 0 checked below must have been written by the click.
      int32_t result = -1;
      ASSERT_EQ(m.click(p[0], p[1], MOUSE_FLAGS_CLICK, &result), 1) << p[0] << "," << p[1];
      EXPECT_EQ(result, 0);
      EXPECT_EQ(event_ids(), std::vector<uint32_t>{s.event});
    }
    sim().events.clear();
    const int32_t outside[][2] = {{s.x - 1, s.y}, {s.x, s.y - 1}, {s.x + s.w, s.y}, {s.x, s.y + s.h}};
    for (const auto& p : outside) EXPECT_EQ(m.click(p[0], p[1]), 0) << p[0] << "," << p[1];
    EXPECT_TRUE(sim().events.empty());
    // The click leaves the picture to the host's valve variable.
    sim().set(s.token, 0.0);
    m.click(s.x + 1, s.y + 1);
    EXPECT_EQ(m.evaluate(1), 0.0);
  }
}

// ---- low fuel pressure lamps ----

struct pressure_lamp {
  const char* gauge;
  int32_t token;
  // The lamp goes dark only above this speed; exactly on it, the icon still shows its own value.
  double threshold;
};
const pressure_lamp pressure_lamps[] = {
    {"tarn_fuelpress_low_1", 624, 15.0},
    {"tarn_fuelpress_low_2", 643, 22.0},
    {"tarn_fuelpress_low_3", 662, 19.0},
    {"tarn_fuelpress_low_4", 681, 24.0},
};

TEST_F(FuelTest, PressureLampRecordsAndPictures) {
  for (const pressure_lamp& l : pressure_lamps) {
    SCOPED_TRACE(l.gauge);
    host::module& m = load(l.gauge);
    if (!m.loaded()) continue;
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(chain[0]->bitmap_id, 0x1300u);
    EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
    EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
    ASSERT_EQ(chain[1]->element_type, ELEMENT_TYPE_ICON);
    auto* icon = reinterpret_cast<ELEMENT_ICON*>(chain[1]);
    EXPECT_EQ(icon->header.bitmap_id, 0x1200u);
    EXPECT_EQ(icon->header.pos_x | icon->header.pos_y, 0);
    EXPECT_EQ(icon->icon_var.token, l.token);
    EXPECT_EQ(icon->image_count, 2);
    EXPECT_EQ(m.mouse_list().size(), 3u);
    EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{0x1200, 0x1201, 0x1300}));
    EXPECT_EQ(bitmap(m, 0x1300, 40, 86, 8).pure_black_pixels(), 0);
    EXPECT_EQ(bitmap(m, 0x1200, 40, 86, 8).pure_black_pixels(), 0) << "the lit lamps cover";
    EXPECT_TRUE(bitmap(m, 0x1201, 40, 86, 8).all_black());
    // One refresh of its own engine's speed per update.
    EXPECT_EQ(lookups_of_a_session(m), (std::vector<int32_t>{l.token, l.token}));
  }
}

// The record is the speed as of the latest pre-update; the own value what
// the host refreshed for the icon just before it asked.
TEST_F(FuelTest, PressureLampGoesDarkStrictlyAboveItsThreshold) {
  for (const pressure_lamp& l : pressure_lamps) {
    host::module& m = load(l.gauge);
    if (!m.loaded()) continue;
    m.start();
    const double t = l.threshold;
    // The doubles right beside the threshold. Narrowed to float, both would round back onto it, so
    // a gauge comparing in float would fail here.
    const double above = nextafter(t, INF), below = nextafter(t, -INF);
    struct lamp_case {
      double record, own, expected;
    } cases[] = {
        {t, t, t},                // on the threshold: the own value
        {above, t, 1.0},
        {above, NaN, 1.0},        // above: 1 whatever the own value
        {above, 0.0, 1.0},
        {100.0, 0.5, 1.0},
        {INF, 0.0, 1.0},
        {below, below, below},
        {t, 0.0, 0.0},
        {0.0, 0.0, 0.0},          // engine stopped: image 0, lit
        {-0.0, -0.0, -0.0},
        {1.0, 1.0, 1.0},
        {NaN, 3.0, 3.0},
        {NaN, NaN, NaN},
        {-INF, 2.0, 2.0},
    };
    for (const lamp_case& c : cases) {
      // Every other engine reads a speed that would decide the lamp otherwise.
      for (const pressure_lamp& other : pressure_lamps) sim().set(other.token, c.record > t ? 0.0 : 100.0);
      sim().set(l.token, c.record);
      m.update();
      // Changed after the update on purpose: the record keeps the earlier speed while the icon's
      // own variable moves. With record 100 and own value 0.5 the result is 1, taken from the
      // record alone.
      sim().set(l.token, c.own);
      double got = m.evaluate(1);
      EXPECT_TRUE(same(got, c.expected))
          << l.gauge << " record " << c.record << " own " << c.own << " gave " << got;
    }
  }
}

TEST_F(FuelTest, PressureLampShowsItsOwnValueUntilTheFirstUpdate) {
  for (const pressure_lamp& l : pressure_lamps) {
    host::module& m = load(l.gauge);
    if (!m.loaded()) continue;
    // Goes through the services one by one in place of start(), so that no update happens before
    // the first evaluation. The 90.0 lies above all four thresholds and would give 1 as soon as a
    // record held it.
    m.install();
    m.initialize();
    m.draw();
    sim().set(l.token, 90.0);
    EXPECT_EQ(m.evaluate(1), 90.0) << l.gauge;  // no record fetched yet
    m.update();
    EXPECT_EQ(m.evaluate(1), 1.0) << l.gauge;
  }
}

// ---- drop-tank boost switches ----

struct boost {
  const char* gauge;
  // The variable the icon itself carries. It differs between the two gauges, yet neither picture
  // follows it: both are decided by the record of BOOST_ON.
  int32_t icon_token;
  uint32_t event;
};
const boost boosts[] = {
    {"tarn_droptank_boost", UNREAD_367, BOOST_TOGGLE},
    {"tarn_Rdrop_boost", BOOST_ON, RIGHT_BOOST_TOGGLE},
};

TEST_F(FuelTest, BoostRecordsClickBoxAndPictures) {
  for (const boost& b : boosts) {
    SCOPED_TRACE(b.gauge);
    host::module& m = load(b.gauge);
    if (!m.loaded()) continue;
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    ASSERT_EQ(chain.size(), 2u);
    EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(chain[0]->bitmap_id, 0x100u);
    EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
    EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
    ASSERT_EQ(chain[1]->element_type, ELEMENT_TYPE_ICON);
    auto* icon = reinterpret_cast<ELEMENT_ICON*>(chain[1]);
    EXPECT_EQ(icon->header.bitmap_id, 0x1100u);
    EXPECT_EQ(icon->header.pos_x | icon->header.pos_y, 0);
    EXPECT_EQ(icon->icon_var.token, b.icon_token);
    EXPECT_EQ(icon->image_count, 2);
    std::vector<MOUSERECT*> list = m.mouse_list();
    ASSERT_EQ(list.size(), 4u);
    expect_child(list[1], 27, 0, 59, 89);
    expect_tooltip(m, nullptr);
    EXPECT_EQ(m.bitmap_ids(), (std::vector<uint32_t>{0x100, 0x1100, 0x1101}));
    EXPECT_EQ(bitmap(m, 0x100, 106, 135, 8).pure_black_pixels(), 0);
    EXPECT_TRUE(bitmap(m, 0x1100, 106, 135, 8).all_black());
    EXPECT_EQ(bitmap(m, 0x1101, 106, 135, 8).pure_black_pixels(), 0) << "lever up covers lever down";
    // Both refresh the boost variable, whatever their icon carries.
    EXPECT_EQ(lookups_of_a_session(m), (std::vector<int32_t>{BOOST_ON, BOOST_ON}));
  }
}

TEST_F(FuelTest, BoostLeverIsUpOnlyWhileTheRecordReadsExactlyOne) {
  struct boost_case {
    // The result is exactly 0.0 or 1.0 and never the value read. A record of -0.0 must give
    // positive zero, which same() tells apart.
    double record, expected;
  } cases[] = {
      {1.0, 1.0},  {0.0, 0.0},  {-0.0, 0.0}, {2.0, 0.0},
      {-1.0, 0.0}, {nextafter(1.0, 0.0), 0.0}, {nextafter(1.0, 2.0), 0.0},
      {INF, 0.0},  {NaN, 0.0},
  };
  for (const boost& b : boosts) {
    host::module& m = load(b.gauge);
    if (!m.loaded()) continue;
    m.start();
    for (const boost_case& c : cases) {
      sim().set(BOOST_ON, c.record);
      m.update();
      // The own value changes nothing, not even when it is the same token.
      double own = c.expected == 1.0 ? 0.0 : 1.0;
      // Set after the update and opposite to the expected result, so a gauge that returned the
      // icon's own value would be caught in each case.
      sim().set(BOOST_ON, own);
      sim().set(UNREAD_367, own);
      double got = m.evaluate(1);
      EXPECT_TRUE(same(got, c.expected)) << b.gauge << " record " << c.record << " gave " << got;
    }
  }
}

TEST_F(FuelTest, BoostClickSendsItsPumpsToggleOnce) {
  for (const boost& b : boosts) {
    SCOPED_TRACE(b.gauge);
    host::module& m = load(b.gauge);
    if (!m.loaded()) continue;
    m.start();
    // The first and last pixels of the box and one near its middle: 27 + 59 - 1 = 85 and 0 + 89 -
    // 1 = 88. The misses below leave out the top edge, since the box starts at y 0.
    for (const auto& p : {std::pair{27, 0}, std::pair{85, 88}, std::pair{56, 44}}) {
      sim().events.clear();
      int32_t result = -1;
      ASSERT_EQ(m.click(p.first, p.second, MOUSE_FLAGS_CLICK, &result), 1);
      EXPECT_EQ(result, 0);
      EXPECT_EQ(event_ids(), std::vector<uint32_t>{b.event});
    }
    sim().events.clear();
    for (const auto& p : {std::pair{26, 0}, std::pair{86, 0}, std::pair{27, 89}, std::pair{56, 120}})
      EXPECT_EQ(m.click(p.first, p.second), 0) << p.first << "," << p.second;
    EXPECT_TRUE(sim().events.empty());
  }
}

// ---- refuelling spots ----

struct refuel {
  const char* gauge;
  // True if the gauge checks ON_GROUND before sending. The other one keeps no record, looks
  // nothing up and sends wherever the aircraft is.
  bool airborne_only;
};
const refuel refuels[] = {
    {"tarn_inflight_refuel", true},
    {"orvik_add_fuel", false},
};
// Compared as a whole vector, so the order of the two events counts as well as their number.
const std::vector<uint32_t> REFUEL = {ADD_FUEL, WINDOW_7};
const std::vector<uint32_t> NOTHING = {};

TEST_F(FuelTest, RefuelSpotRecordsTooltipAndPicture) {
  for (const refuel& r : refuels) {
    SCOPED_TRACE(r.gauge);
    host::module& m = load(r.gauge);
    if (!m.loaded()) continue;
    std::vector<ELEMENT_HEADER*> chain = m.chain();
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_EQ(chain[0]->element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(chain[0]->bitmap_id, 0x1100u);
    EXPECT_EQ(chain[0]->pos_x | chain[0]->pos_y, 0);
    EXPECT_EQ(reinterpret_cast<ELEMENT_STATIC_IMAGE*>(chain[0])->var.token, 0);
    std::vector<MOUSERECT*> list = m.mouse_list();
    ASSERT_EQ(list.size(), 5u);
    expect_tooltip(m, "Refuel In Flight");
    expect_child(list[2], 0, 0, 30, 39);
    EXPECT_EQ(m.bitmap_ids(), std::vector<uint32_t>{0x1100});
    EXPECT_TRUE(bitmap(m, 0x1100, 30, 40, 24).all_black());
    std::vector<int32_t> expected;
    if (r.airborne_only) expected = {ON_GROUND, ON_GROUND};
    EXPECT_EQ(lookups_of_a_session(m), expected);
    EXPECT_TRUE(sim().events.empty());
  }
}

TEST_F(FuelTest, RefuelClickSendsBothEventsInOrderWhileAirborne) {
  const double on_ground_values[] = {0.0, -0.0, 1.0, 0.5, -1.0, TINY, -TINY, INF, NaN};
  for (const refuel& r : refuels) {
    host::module& m = load(r.gauge);
    if (!m.loaded()) continue;
    m.start();
    for (double v : on_ground_values) {
      sim().set(ON_GROUND, v);
      m.update();
      sim().events.clear();
      int32_t result = -1;
      ASSERT_EQ(m.click(15, 20, MOUSE_FLAGS_CLICK, &result), 1);
      EXPECT_EQ(result, 0) << r.gauge << " on ground " << v;
      // Only zero of either sign counts as airborne. TINY, negative numbers and NaN all compare
      // unequal to 0.0 and block the events, though the click is still taken and returns 0.
      bool sends = !r.airborne_only || v == 0.0;
      EXPECT_EQ(event_ids(), sends ? REFUEL : NOTHING) << r.gauge << " on ground " << v;
    }
  }
}

// Each click is judged afresh on the record of the latest pre-update, not
// on the variable as it stands at the click.
TEST_F(FuelTest, InflightRefuelJudgesTheLatestPreUpdate) {
  host::module& m = load("tarn_inflight_refuel");
  ASSERT_TRUE(m.loaded());
  m.start();
  struct step {
    double on_ground;
    // Whether a pre-update runs between setting the variable and the click; without one the gauge
    // still judges by the older record.
    bool update;
    std::vector<uint32_t> sent;
  } steps[] = {
      {0.0, true, REFUEL},
      {1.0, false, REFUEL},  // landed since the update: still airborne to the gauge
      {1.0, true, NOTHING},
      {0.0, false, NOTHING},
      {0.0, true, REFUEL},   // a refused click left nothing behind
      {0.0, true, REFUEL},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    sim().set(ON_GROUND, steps[i].on_ground);
    if (steps[i].update) m.update();
    sim().events.clear();
    m.click(0, 0);
    EXPECT_EQ(event_ids(), steps[i].sent) << "step " << i;
  }
}

TEST_F(FuelTest, RefuelBoxLeavesThePicturesBottomRowOut) {
  for (const refuel& r : refuels) {
    host::module& m = load(r.gauge);
    if (!m.loaded()) continue;
    // Set before start(), because the test runs no update of its own before clicking.
    sim().set(ON_GROUND, 0.0);
    m.start();
    sim().events.clear();
    EXPECT_EQ(m.click(29, 38), 1) << r.gauge;
    EXPECT_EQ(m.click(0, 39), 0) << r.gauge;
    EXPECT_EQ(m.click(29, 39), 0) << r.gauge;
    EXPECT_EQ(m.click(30, 0), 0) << r.gauge;
    // The log is not cleared between the four clicks, so exactly one pair of events shows that the
    // three misses sent nothing.
    EXPECT_EQ(event_ids(), REFUEL) << r.gauge;
  }
}

}  // namespace
