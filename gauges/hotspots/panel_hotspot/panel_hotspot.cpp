// The panel window click spots: invisible gauges whose one click box sends
// one key event, mostly to open or close a panel sub-window. Five modules
// are built from this source; each finds its row of `spots` by its name.
#include "host_ids_hotspots.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

namespace {

struct panel_hotspot_row {
  const char* gauge;    // the module this row belongs to
  ::box box;            // the click box, gauge pixels
  uint32_t event;       // sent with value 0 at every click
  const char* tooltip;  // null: the module has no tooltip record
};

constexpr panel_hotspot_row spots[] = {
    {"hotspot_panel7", {0, 0, 40, 40}, EVT_PANEL7_TEST_CLICK, "TEST CLICK"},
    {"panel7_toggle", {0, 0, 40, 40}, EVT_TOGGLE_PANEL_WINDOW_7, "Return To Main Panel"},
    {"hotspot_panel72", {0, 0, 40, 40}, EVT_TOGGLE_PANEL_WINDOW_7, "TEST CLICK"},
    {"tarn_elecpnl_hotspot", {0, 0, 40, 40}, EVT_TOGGLE_PANEL_WINDOW_5, nullptr},
    // Stored as the panel has it: one column wider and one row shorter than
    // the 25 x 25 picture.
    {"tarn_toggle_fuel_pnl", {0, 0, 26, 24}, EVT_TOGGLE_PANEL_WINDOW_2, nullptr},
};

constexpr panel_hotspot_row spot = frame::instance_row<spots>();

}  // namespace

static constexpr GAUGE_CALLBACK hotspot_gauge_callback = frame::base_gauge_callback;

static constexpr MOUSE_CALLBACK panel_hotspot_click = frame::key_event_click<spot.event>;

// All black, so the gauge draws nothing.
static constinit frame::static_image_link background = frame::background(background, 0x100);

static constexpr MOUSERECT spot_click = frame::click(spot.box, panel_hotspot_click);

static constexpr auto click_list() {
  if constexpr (spot.tooltip != nullptr)
    return frame::click_list_with_tooltip(spot.tooltip, spot_click);
  else
    return frame::click_list(spot_click);
}
static constinit auto mouse_rects = click_list();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, hotspot_gauge_callback);
