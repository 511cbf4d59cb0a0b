// The whole panel at once: every shipped module is tallied the way the host
// sees it, and the tallies must come out as the panel's counts. A count
// that does not come out names the modules behind it, so the failing module
// can be found rather than the count doubted.
#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "bitmap_checks.h"
#include "host.h"
#ifdef _WIN32
#include "pe_image.h"
#endif

namespace {

// Every deliverable's gauge name; orvik_tacan is both the TACAN distance
// dial and the TACAN control head.
const char* const kDeliverables[] = {
    "tarn_asi", "tarn_asi_TEST9", "tarn_speeds", "_AAA_TEST_DIAL_elevator_trim", "orvik_rad_alt",
    "orvik_mach_meter", "tarn_trimTEST3", "orvik_tot_weight", "orvik_asi", "tarn_trim",
    "orvik_flap", "orvik_gmeter", "orvik_egt_2", "orvik_egt_4", "orvik_ff_2", "orvik_oilpress_3",
    "orvik_n1_1", "orvik_n1_2", "orvik_n1_3", "orvik_egt_3", "orvik_egt_1", "orvik_oilpress_2",
    "orvik_oilpress_1", "orvik_ff_4", "orvik_ff_3", "orvik_ff_1", "orvik_oilpress_4", "orvik_n1_4",
    "tarn_h2o_injection", "tarn_fire_warn", "tarn_aburner_cutoff", "tarn_fuel_Ldrop",
    "tarn_fuel_Rdrop", "tarn_fuel_left_cln", "tarn_inflight_refuel", "tarn_fuel_shutoff_3",
    "tarn_fuelpress_low_1", "tarn_fuel_center_cln", "tarn_fuel_right_cln", "tarn_fuel_shutoff_2",
    "tarn_droptank_boost", "tarn_fuelpress_low_2", "tarn_fuel_shutoff_4", "tarn_fuelpress_low_3",
    "orvik_add_fuel", "tarn_Rdrop_boost", "tarn_fuelpress_low_4", "tarn_fuel_shutoff_1",
    "tarn_subpanel_2", "tarn_subpanel1", "bomb_preload", "smoke", "tarn_load_bomb",
    "tarn_gearhandle", "__AA_tarngearind", "tarn_parkingbrake", "tarn_appr_chute",
    "tarn_brake_chute", "tarn_gen_light1", "orvik_recog_lights", "orvik_taxi_light",
    "orvik_bcn_lights", "orvik_nav_lights", "tarn_battery_master2", "orvik_ldg_lights",
    "orvik_surface_heat", "orvik_pnl_lights", "orvik_surface_heat4", "tarn_gen_light3",
    "orvik_inlet_heat", "tarn_gen_light4", "orvik_pitot_heat", "tarn_gen_light2", "tarn_autopilot",
    "orvik_adf", "ap_platform_deploy", "tarn_radio_master5", "orvik_vhf_com", "orvik_ils",
    "orvik_tacan", "orvik_tacan", "tarn_toggle_fuel_pnl", "hotspot_panel7", "panel7_toggle",
    "hotspot_panel72", "tarn_elecpnl_hotspot",
};

// A histogram whose every bucket remembers the modules in it.
class tally {
 public:
  // n raises the count while the module is listed once per call, so a count and its list can
  // differ in length: add("records", m, 3) counts 3 and lists m once. Repeated calls list the same
  // module repeatedly.
  void add(const std::string& key, const std::string& module, int n = 1) {
    counts_[key] += n;
    modules_[key].push_back(module);
  }
  // Looks the key up with find, so a bucket that was never filled reads as 0 and no empty entry
  // appears in the maps that the tests compare whole.
  int operator[](const std::string& key) const {
    auto it = counts_.find(key);
    return it == counts_.end() ? 0 : it->second;
  }
  std::map<std::string, int> counts() const { return counts_; }
  // Each name gets a space in front and nothing else, so the tests can split the result back into
  // names on whitespace. This needs module names without spaces.
  std::string who(const std::string& key) const {
    std::ostringstream s;
    auto it = modules_.find(key);
    if (it != modules_.end())
      for (const std::string& m : it->second) s << ' ' << m;
    return s.str();
  }
  std::string all() const {
    std::ostringstream s;
    for (const auto& [k, n] : counts_) s << "\n  " << k << ": " << n << " =" << who(k);
    return s.str();
  }

 private:
  // Both maps are filled only by add, so they hold the same keys.
  std::map<std::string, int> counts_;
  std::map<std::string, std::vector<std::string>> modules_;
};

// Upper case without leading zeros, and the expected keys must be spelled the same way: 0x1F1F1F
// stays "0x1F1F1F" and zero gives "0x0". The longest result is 10 characters and the terminator,
// which fits the buffer.
std::string hex(uint32_t v) {
  char b[16];
  snprintf(b, sizeof b, "0x%X", v);
  return b;
}

// Everything counted over the set, filled once.
struct panel_tally {
  std::vector<std::string> names;
  // The unit differs by tally: chain_length, root_id and mouse_shape count modules, depth and
  // black count bitmaps, and child_flags counts rectangles. modules_with_flags counts a module
  // once for each distinct flag value.
  tally chain_length, root_id, depth, black, mouse_shape, child_flags, modules_with_flags,
      element_kind, string_style, records;
  int tooltips = 0, tables = 0, points = 0, failure_lists = 0;
  int distinct_failure_lists = 0;  // within each module, summed
  tally user32;
};

// Rectangles of other types are ignored and an empty list gives "0 children". A tooltip and one
// child give "tooltip + 1 children"; the plural is fixed, so the expected keys use it too.
std::string mouse_shape_of(const std::vector<MOUSERECT*>& list) {
  int children = 0;
  bool tooltip = false;
  for (MOUSERECT* r : list) {
    if (r->rect_type == MOUSE_RECT_CHILD) ++children;
    if (r->rect_type == MOUSE_RECT_TOOLTIP) tooltip = true;
  }
  return (tooltip ? "tooltip + " : "") + std::to_string(children) + " children";
}

// The static is filled by the first test that asks and shared by the rest, so a load failure is
// reported inside that first test. Only strings and numbers are kept, because each module object
// ends with its pass of the loop.
const panel_tally& the_panel() {
  static panel_tally t = [] {
    panel_tally p;
    for (const host::module_entry& e : host::built_modules()) {
      host::reset(host::sound_library::absent);
      host::module m;
      if (!m.load(e.file)) {
        // A module that fails to load is left out of every tally, so the later counts come out
        // short as well and DeliverablesByName lists its name as not built.
        ADD_FAILURE() << e.file << ": " << m.error();
        continue;
      }
      const std::string& n = e.name;
      p.names.push_back(n);
      std::vector<ELEMENT_HEADER*> chain = m.chain();
      p.chain_length.add(std::to_string(chain.size()), n);
      p.root_id.add(chain.empty() ? "none" : chain[0]->bitmap_id == 0x100 ? "0x100" : "series", n);

      // Icons' images by index, to tell image 0 and image 1 apart.
      std::map<uint32_t, std::string> role;
      // A set of addresses: two elements sharing one list would make it smaller than the chain,
      // and the two totals would then disagree.
      std::set<const void*> failure_lists;
      if (!chain.empty()) role[chain[0]->bitmap_id] = "background";
      for (ELEMENT_HEADER* el : chain) {
        // Indexed by element_type, so the order of the names matters and the bound of 7 below must
        // match the length of the array.
        const char* kinds[] = {"static", "needle", "string", "kind 3", "icon", "moving", "kind 6"};
        p.element_kind.add(el->element_type < 7 ? kinds[el->element_type] : "other", n);
        failure_lists.insert(el->failure_list);
        ++p.failure_lists;
        if (el->element_type == ELEMENT_TYPE_ICON) {
          auto* icon = reinterpret_cast<ELEMENT_ICON*>(el);
          // An icon's images take consecutive bitmap ids from its own: with bitmap_id 0x200 and
          // two images, 0x200 is image 0 and 0x201 is image 1. Ids given no role here are tallied
          // as "other" if black.
          for (int32_t i = 0; i < icon->image_count; ++i)
            role[el->bitmap_id + i] = "icon image " + std::to_string(i);
        } else if (el->element_type == ELEMENT_TYPE_NEEDLE) {
          ++p.tables;
          p.points += reinterpret_cast<ELEMENT_NEEDLE*>(el)->nonlinearity_count;
        } else if (el->element_type == ELEMENT_TYPE_STRING) {
          auto* s = reinterpret_cast<ELEMENT_STRING*>(el);
          p.string_style.add("fg " + hex(s->fg_colour), n);
          p.string_style.add("bg " + hex(s->bg_colour), n);
          p.string_style.add("hilite " + hex(s->hilite_colour), n);
          p.string_style.add("weight " + std::to_string(s->font_weight), n);
        }
      }
      p.distinct_failure_lists += static_cast<int>(failure_lists.size());
      for (uint32_t id : m.bitmap_ids()) {
        std::vector<uint8_t> dib = m.bitmap(id);
        p.depth.add(std::to_string(layout_of(dib).bpp) + " bpp", n + "@" + hex(id));
        // A bitmap with nothing drawn goes in twice, under its role and under "all", so the role
        // buckets must add up to "all": 17 + 28 + 14 + 0 = 59.
        if (drawn_pixels(dib) == 0) {
          auto r = role.find(id);
          p.black.add(r == role.end() ? "other" : r->second, n + "@" + hex(id));
          p.black.add("all", n + "@" + hex(id));
        }
      }

      std::vector<MOUSERECT*> list = m.mouse_list();
      p.mouse_shape.add(mouse_shape_of(list), n);
      std::set<uint32_t> flags_here;
      for (MOUSERECT* r : list) {
        if (r->rect_type == MOUSE_RECT_TOOLTIP) ++p.tooltips;
        if (r->rect_type != MOUSE_RECT_CHILD) continue;
        p.child_flags.add(hex(r->event_flags), n);
        // The set folds repeats within a module: three children with equal flags add 3 to
        // child_flags but 1 to modules_with_flags.
        flags_here.insert(r->event_flags);
      }
      for (uint32_t f : flags_here) p.modules_with_flags.add(hex(f), n);

      // The stand-alone records: what one pre-update looks up.
      m.install();
      m.initialize();
      // Cleared after initialize and before update, so that lookups made while starting up are not
      // counted as those of the update.
      host::simulator::get().lookups.clear();
      m.update();
      size_t looked_up = host::simulator::get().lookups.size();
      // Modules without lookups are skipped, since adding 0 would still put them in the list that
      // StandAloneRecords counts.
      if (looked_up != 0) p.records.add("records", n, static_cast<int>(looked_up));
      m.kill();

#ifdef _WIN32
      pe::image f;
      // The file itself is read for its import table, apart from the loaded module. DLL names are
      // compared without regard to case, as Windows does.
      if (f.read_file(e.file))
        for (const pe::import_dll& d : f.imports())
          if (strcasecmp(d.name.c_str(), "USER32.dll") == 0) p.user32.add("USER32", n);
#endif
    }
    return p;
  }();
  return t;
}

TEST(PanelSet, DeliverablesByName) {
  std::vector<std::string> expected(std::begin(kDeliverables), std::end(kDeliverables));
  std::vector<std::string> built = the_panel().names;
  // set_difference needs both ranges sorted, and it respects repeats: orvik_tacan is listed twice,
  // so if only one were built, the other would still show up as missing.
  std::sort(expected.begin(), expected.end());
  std::sort(built.begin(), built.end());
  EXPECT_EQ(built.size(), 86u);
  std::vector<std::string> missing, extra;
  std::set_difference(expected.begin(), expected.end(), built.begin(), built.end(),
                      std::back_inserter(missing));
  std::set_difference(built.begin(), built.end(), expected.begin(), expected.end(),
                      std::back_inserter(extra));
  EXPECT_TRUE(missing.empty()) << "not built: " << ::testing::PrintToString(missing);
  EXPECT_TRUE(extra.empty()) << "not a deliverable: " << ::testing::PrintToString(extra);
}

TEST(PanelSet, ChainsAndElements) {
  const panel_tally& p = the_panel();
  // Comparing the whole map also catches a length that nobody expected, which single lookups would
  // miss. The modules add up to 86, and length times modules gives 13 + 118 + 21 + 12 + 10 + 7 + 9
  // = 190 elements, the failure list total below.
  EXPECT_EQ(p.chain_length.counts(),
            (std::map<std::string, int>{{"1", 13}, {"2", 59}, {"3", 7}, {"4", 3}, {"5", 2},
                                        {"7", 1}, {"9", 1}}))
      << p.chain_length.all();
  // The two kinds of root cover the whole panel, 39 + 47 = 86, which leaves no module with an
  // empty chain.
  EXPECT_EQ(p.root_id["0x100"], 39) << p.root_id.all();
  EXPECT_EQ(p.root_id["series"], 47) << p.root_id.all();
  EXPECT_EQ(p.element_kind.counts(),
            (std::map<std::string, int>{
                {"static", 86}, {"needle", 38}, {"icon", 57}, {"string", 6}, {"moving", 3}}))
      << p.element_kind.all();
  EXPECT_EQ(p.failure_lists, 190);
  EXPECT_EQ(p.distinct_failure_lists, 190) << "every element has its own failure list";
  EXPECT_EQ(p.tables, 38);
  EXPECT_EQ(p.points, 302);
}

TEST(PanelSet, StringElements) {
  // Every string element adds one key for each property, so each group adds up to the 6 strings:
  // backgrounds 4 + 1 + 1, weights 4 + 1 + 1.
  const tally& s = the_panel().string_style;
  EXPECT_EQ(s["fg 0xFFFFFF"], 6) << s.all();
  EXPECT_EQ(s["bg 0x0"], 4) << s.all();
  EXPECT_EQ(s["bg 0x10101"], 1) << s.all();
  EXPECT_EQ(s["bg 0x1F1F1F"], 1) << s.all();
  EXPECT_EQ(s["hilite 0x0"], 5) << s.all();
  EXPECT_EQ(s["hilite 0x10101"], 1) << s.all();
  EXPECT_EQ(s["weight 700"], 4) << s.all();
  EXPECT_EQ(s["weight 900"], 1) << s.all();
  EXPECT_EQ(s["weight 500"], 1) << s.all();
}

TEST(PanelSet, Bitmaps) {
  const panel_tally& p = the_panel();
  EXPECT_EQ(p.depth["8 bpp"], 184) << p.depth.all();
  EXPECT_EQ(p.depth["24 bpp"], 71) << p.depth.all();
  EXPECT_EQ(p.black["all"], 59) << p.black.all();
  EXPECT_EQ(p.black["background"], 17) << p.black.all();
  EXPECT_EQ(p.black["icon image 0"], 28) << p.black.all();
  EXPECT_EQ(p.black["icon image 1"], 14) << p.black.all();
  EXPECT_EQ(p.black["other"], 0) << p.black.all();
}

TEST(PanelSet, ClickAreas) {
  const panel_tally& p = the_panel();
  // The children here add up to 25 + 8 + 10 + 8 + 15 + 6 + 7 = 79, which must match the two flag
  // counts below, 70 + 9.
  EXPECT_EQ(p.mouse_shape.counts(),
            (std::map<std::string, int>{{"0 children", 41},
                                        {"1 children", 25},
                                        {"tooltip + 1 children", 8},
                                        {"2 children", 5},
                                        {"4 children", 2},
                                        {"5 children", 3},
                                        {"6 children", 1},
                                        {"7 children", 1}}))
      << p.mouse_shape.all();
  EXPECT_EQ(p.tooltips, 8);
  EXPECT_EQ(p.child_flags["0x20000000"], 70) << p.child_flags.all();
  EXPECT_EQ(p.modules_with_flags["0x20000000"], 41) << p.modules_with_flags.all();
  EXPECT_EQ(p.child_flags["0x20200000"], 9) << p.child_flags.all();
  // One entry per rectangle, so a module with two such areas appears twice. The list must stay in
  // sorted order because got is sorted before the comparison.
  std::vector<std::string> stepping = {"orvik_rad_alt", "orvik_rad_alt",  "tarn_fire_warn",
                                       "tarn_subpanel1", "tarn_subpanel1", "tarn_trim",
                                       "tarn_trim",      "tarn_trimTEST3", "tarn_trimTEST3"};
  std::string who = p.child_flags.who("0x20200000");
  std::istringstream in(who);
  std::vector<std::string> got{std::istream_iterator<std::string>(in), {}};
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, stepping);
  // With exactly two flag values present, no child rectangle can carry a third one unnoticed.
  EXPECT_EQ(p.child_flags.counts().size(), 2u) << p.child_flags.all();
}

TEST(PanelSet, StandAloneRecords) {
  const tally& r = the_panel().records;
  EXPECT_EQ(r["records"], 59) << r.all();
  std::istringstream in(r.who("records"));
  std::vector<std::string> modules{std::istream_iterator<std::string>(in), {}};
  // Counts modules where the line above counts lookups: 59 records spread over 34 modules, each
  // listed once.
  EXPECT_EQ(modules.size(), 34u) << r.all();
}

#ifdef _WIN32
TEST(PanelSet, OnlyTheRadioHeadsImportUser32) {
  const tally& u = the_panel().user32;
  std::istringstream in(u.who("USER32"));
  std::vector<std::string> got{std::istream_iterator<std::string>(in), {}};
  std::sort(got.begin(), got.end());
  // orvik_tacan is expected once although two modules bear that name, so just one of the pair may
  // import the DLL.
  EXPECT_EQ(got, (std::vector<std::string>{"orvik_adf", "orvik_ils", "orvik_tacan", "orvik_vhf_com"}));
}
#endif

}  // namespace
