// The stand-in host's renderer, through the render fixture's records and
// callbacks: needles placed by the table, icons, the drum behind its mask,
// text boxes and transparency; and the placement rule itself.
#include <gtest/gtest.h>
#include <math.h>

#include "font5x7.h"
#include "needle_angle.h"
#include "render.h"
#include "render_fixture.h"

namespace {

using namespace render_fixture;

class Render : public ::testing::Test {
 protected:
  void SetUp() override {
    host::simulator::get().reset();
    ASSERT_TRUE(m.load(host::test_module_path("render_fixture"))) << m.error();
    m.start();
    face = host::decode_dib(m.bitmap(0x100));
    ASSERT_EQ(face.width, SIZE);
  }
  host::picture draw(double needle, double lamp, double drum) {
    host::simulator& sim = host::simulator::get();
    sim.set(TOKEN_NEEDLE, needle);
    sim.set(TOKEN_LAMP, lamp);
    sim.set(TOKEN_DRUM, drum);
    m.update();
    m.draw();
    return host::render(m);
  }
  static bool in_box(int x, int y, int bx, int by, int bw, int bh) {
    return x >= bx && y >= by && x < bx + bw && y < by + bh;
  }
  static bool in_a_text_box(int x, int y) {
    for (const text_box& t : TEXTS)
      if (in_box(x, y, t.x, t.y, t.w, t.h)) return true;
    return false;
  }
  host::module m;
  host::picture face;
};

TEST_F(Render, NeedleTipLiesOnTheTablePoint) {
  const double r = NEEDLE_LENGTH, k = 1 / sqrt(2.0);
  struct {
    double value;
    double x, y;  // where the tip belongs
  } cases[] = {
      {0.0, 22, 78},   {20.0, 10, 50},  {50.0, 50, 10}, {100.0, 78, 78},
      // 35 is half-way from 20 (left) to 50 (top) in value, so half-way in angle.
      {35.0, PIVOT_X - r * k, PIVOT_Y - r * k},
      {10.0, PIVOT_X - r * cos(3.14159265 / 8), PIVOT_Y + r * sin(3.14159265 / 8)},
      // Outside the table: the nearer end.
      {-40.0, 22, 78}, {250.0, 78, 78},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value));
    host::picture p = draw(c.value, 0, 0);
    ASSERT_EQ(p.width, SIZE);
    // The needle is what differs from the face outside the drum and the text.
    double far = -1;
    int tip_x = 0, tip_y = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        if (in_box(x, y, DRUM_X, DRUM_Y, WINDOW_W, WINDOW_H) || in_a_text_box(x, y) ||
            p.at(x, y) == face.at(x, y))
          continue;
        double d = hypot(x - PIVOT_X, y - PIVOT_Y);
        if (d > far) far = d, tip_x = x, tip_y = y;
      }
    ASSERT_GT(far, 0) << "no needle drawn";
    EXPECT_LE(hypot(tip_x - c.x, tip_y - c.y), 2.0) << "tip at " << tip_x << "," << tip_y;
  }
}

TEST_F(Render, IconShowsItsImageAndAnAllBlackImageShowsTheFace) {
  host::picture lit = host::decode_dib(m.bitmap(0x1201));
  ASSERT_EQ(lit.width, LAMP_SIZE);
  struct {
    double value;
    bool lit;
  } cases[] = {{0.0, false}, {0.99, false}, {-3.0, false}, {NAN, false},
               {1.0, true},  {1.5, true},   {7.0, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("lamp value " + std::to_string(c.value));
    host::picture p = draw(50.0, c.value, 0);
    int lamp_pixels = 0;
    for (int y = 0; y < LAMP_SIZE; ++y)
      for (int x = 0; x < LAMP_SIZE; ++x) {
        uint32_t got = p.at(LAMP_X + x, LAMP_Y + y);
        uint32_t expected = c.lit && lit.is_shown(x, y) ? lit.at(x, y) : face.at(LAMP_X + x, LAMP_Y + y);
        ASSERT_EQ(got, expected) << x << "," << y;
        lamp_pixels += c.lit && lit.is_shown(x, y);
      }
    if (c.lit) EXPECT_GT(lamp_pixels, LAMP_SIZE * LAMP_SIZE / 2);
  }
}

TEST_F(Render, DrumSlidesLinearlyOverItsRangeBehindTheMask) {
  host::picture strip = host::decode_dib(m.bitmap(0x1300));
  host::picture mask = host::decode_dib(m.bitmap(0x1301));
  ASSERT_EQ(strip.width, STRIP_W);
  ASSERT_EQ(mask.width, WINDOW_W);
  const int travel = STRIP_W - WINDOW_W;
  struct {
    double x;
    int offset;
  } cases[] = {{0.0, 0},         {DRUM_X_MAX, travel}, {DRUM_X_MAX / 2, travel / 2},
               {25.0, travel / 4}, {-5.0, 0},            {1000.0, travel},
               {NAN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("drum x " + std::to_string(c.x));
    host::picture p = draw(50.0, 0, c.x);
    int figure_pixels = 0;
    for (int y = 0; y < WINDOW_H; ++y)
      for (int x = 0; x < WINDOW_W; ++x) {
        bool from_strip = strip.is_shown(c.offset + x, y);
        uint32_t expected = from_strip ? strip.at(c.offset + x, y) : mask.at(x, y);
        ASSERT_EQ(p.at(DRUM_X + x, DRUM_Y + y), expected) << x << "," << y;
        figure_pixels += from_strip;
      }
    EXPECT_GT(figure_pixels, 0);
  }
  // The mask is (1,1,1), an ordinary colour: it hides the face.
  EXPECT_EQ(mask.at(0, 0), 0x010101u);
}

// Pixels the font sets for `text` at scale 1.
int glyph_pixels(const std::string& text) {
  int n = 0;
  for (char ch : text)
    for (uint8_t row : host::font5x7[ch - host::FONT_FIRST]) n += __builtin_popcount(row);
  return n;
}

TEST_F(Render, TextFitsItsBoxInItsColours) {
  host::picture p = draw(50.0, 0, 0);
  const uint32_t fg = 0xFFFF00, bg = 0x000040;  // the records' 0x00BBGGRR as RGB
  struct {
    int scale;   // the largest at which the whole text fits
    bool whole;  // false: wider than its box even at scale 1
  } expected[TEXT_COUNT] = {{1, true}, {2, true}, {1, true}, {1, false}};
  for (int k = 0; k < TEXT_COUNT; ++k) {
    const text_box& t = TEXTS[k];
    SCOPED_TRACE(std::string("text ") + t.text);
    int ink = 0, top = t.h, bottom = -1;
    for (int y = t.y; y < t.y + t.h; ++y)
      for (int x = t.x; x < std::min(t.x + t.w, SIZE); ++x) {
        uint32_t c = p.at(x, y);
        ASSERT_TRUE(c == fg || c == bg) << x << "," << y << ": " << std::hex << c;
        if (c != fg) continue;
        ++ink;
        top = std::min(top, y - t.y), bottom = std::max(bottom, y - t.y);
      }
    const int s = expected[k].scale;
    // Every glyph here has ink in its top and bottom rows.
    EXPECT_EQ(bottom - top + 1, host::FONT_H * s);
    EXPECT_LE(abs(top - (t.h - 1 - bottom)), 1) << "not centred upright";
    if (expected[k].whole)
      EXPECT_EQ(ink, glyph_pixels(t.text) * s * s) << "text cut";
    else
      EXPECT_GT(ink, 0);
  }
  // Neither a box's colour nor its text lies outside the boxes.
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (!in_a_text_box(x, y)) ASSERT_TRUE(p.at(x, y) != fg && p.at(x, y) != bg) << x << "," << y;

  // Centred across: "A1" takes 11 columns at scale 1 and starts at column
  // 14 of 40 ("A" has ink in its first column).
  int first = TEXT_W;
  for (int y = 0; y < TEXT_H; ++y)
    for (int x = 0; x < TEXT_W; ++x)
      if (p.at(TEXT_X + x, TEXT_Y + y) == fg) first = std::min(first, x);
  EXPECT_EQ(first, 14);
}

TEST(TextScale, LargestScaleAtWhichTheWholeTextFits) {
  // Six characters take 35 columns at scale 1 (5 each and a gap between),
  // seven rows.
  struct {
    const char* text;
    int w, h;
    int scale;
  } cases[] = {
      {"118.50", 190, 50, 5},  {"118.50", 175, 35, 5}, {"118.50", 174, 35, 4},
      {"118.50", 175, 34, 4},  {"118.50", 193, 50, 5}, {"0.0", 193, 50, 7},
      {"8", 5, 7, 1},          {"8", 9, 14, 1},        {"8", 10, 14, 2},
      {"118.50", 20, 50, 1},   {"8", 40, 3, 1},        {"", 10, 20, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.w) + " x " + std::to_string(c.h));
    EXPECT_EQ(host::text_scale(c.text, c.w, c.h), c.scale);
  }
}

TEST(RenderShipped, AnInvisibleGaugeDrawsNothing) {
  host::simulator::get().reset();
  host::module m;
  ASSERT_TRUE(m.load(host::module_path("tarn_load_bomb"))) << m.error();
  m.start();
  host::picture p = host::render(m);
  ASSERT_GT(p.width, 0);
  for (uint8_t shown : p.shown) ASSERT_EQ(shown, 0);
}

// The placement rule on tables of its own.
TEST(NeedleAngle, InterpolatesTheShortWayAndClampsToTheEnds) {
  struct pt {
    int x, y;
    double value;
  };
  const double pi = needle_angle::PI;
  // Right (0), down (pi/2), left (pi): clockwise on the screen.
  const pt clockwise[] = {{10, 0, 0.0}, {0, 10, 10.0}, {-10, 0, 30.0}};
  // The same marks with values descending.
  const pt descending[] = {{10, 0, 30.0}, {0, 10, 20.0}, {-10, 0, 0.0}};
  // Across the left: from up-left through left to down-left.
  const pt across[] = {{-10, -10, 0.0}, {-10, 10, 10.0}};
  struct {
    const pt* table;
    int count;
    double value;
    double angle;
  } cases[] = {
      {clockwise, 3, 0.0, 0.0},         {clockwise, 3, 5.0, pi / 4},
      {clockwise, 3, 10.0, pi / 2},     {clockwise, 3, 20.0, 3 * pi / 4},
      {clockwise, 3, -1.0, 0.0},        {clockwise, 3, 99.0, pi},
      {clockwise, 3, NAN, 0.0},         {descending, 3, 25.0, pi / 4},
      {descending, 3, 0.0, pi},         {descending, 3, -5.0, pi},
      {across, 2, 5.0, pi},             {across, 2, 2.5, -7 * pi / 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("value " + std::to_string(c.value));
    double a = needle_angle::for_value(c.table, c.count, c.value, 0.0, 0.0);
    // Compare directions, whatever turn the angle is written in.
    EXPECT_NEAR(cos(a), cos(c.angle), 1e-9);
    EXPECT_NEAR(sin(a), sin(c.angle), 1e-9);
  }
}

}  // namespace
