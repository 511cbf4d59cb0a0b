// The panel window click spots: invisible gauges whose one click box sends
// one key event, mostly to open or close a panel sub-window. Five modules
// are built from this source; each selects its row of `spots`.
#include <array>
#include <string_view>

#include "frame.h"
#include "templates.h"

namespace {

struct panel_hotspot_row {
  const char* gauge;    // the module this row belongs to
  int32_t x, y, w, h;   // the click box, gauge pixels
  uint32_t event;       // sent with value 0 at every click
  const char* tooltip;  // null: the module has no tooltip record
};

constexpr panel_hotspot_row spots[] = {
    {"hotspot_panel7", 0, 0, 40, 40, EVT_PANEL7_TEST_CLICK, "TEST CLICK"},
    {"panel7_toggle", 0, 0, 40, 40, EVT_TOGGLE_PANEL_WINDOW_7, "Return To Main Panel"},
    {"hotspot_panel72", 0, 0, 40, 40, EVT_TOGGLE_PANEL_WINDOW_7, "TEST CLICK"},
    {"tarn_elecpnl_hotspot", 0, 0, 40, 40, EVT_TOGGLE_PANEL_WINDOW_5, nullptr},
    // Stored as the panel has it: one column wider and one row shorter than
    // the 25 x 25 picture.
    {"tarn_toggle_fuel_pnl", 0, 0, 26, 24, EVT_TOGGLE_PANEL_WINDOW_2, nullptr},
};

static_assert(GAUGE_INSTANCE < std::size(spots));
constexpr panel_hotspot_row spot = spots[GAUGE_INSTANCE];
static_assert(std::string_view(spot.gauge) == GAUGE_NAME, "the build selects the row of its module");

}  // namespace

static void GAUGE_CALL hotspot_gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  frame::run_service(header, service, {});
}

static constexpr MOUSE_CALLBACK panel_hotspot_click = frame::key_event_click<spot.event>;

static FAILURE_RECORD failures[1] = {};

// All black, so the gauge draws nothing.
static ELEMENT_STATIC_IMAGE background = {
    .header = frame::element_header(ELEMENT_TYPE_STATIC_IMAGE, 0x100, 0, 0, &failures[0]),
    .var = frame::module_var(VAR_NONE),
};

static ELEMENT_HEADER* root = &background.header;

constexpr bool has_tooltip = spot.tooltip != nullptr;

constexpr std::array<MOUSERECT, has_tooltip ? 5 : 4> click_list() {
  std::array<MOUSERECT, has_tooltip ? 5 : 4> list{};
  size_t i = 0;
  list[i++] = frame::mouse_parent_begin();
  if constexpr (has_tooltip) list[i++] = frame::mouse_tooltip(spot.tooltip);
  list[i++] = frame::mouse_child(spot.x, spot.y, spot.w, spot.h, MOUSE_FLAGS_CLICK, panel_hotspot_click);
  list[i++] = frame::mouse_parent_end();
  list[i++] = frame::mouse_end_of_list();
  return list;
}

static constinit std::array<MOUSERECT, has_tooltip ? 5 : 4> mouse_rects = click_list();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, &root, mouse_rects.data(), hotspot_gauge_callback);
