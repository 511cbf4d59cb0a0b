// tarn_fuel_shutoff_1 to tarn_fuel_shutoff_4: the fuel shut-off valve switch
// of one engine. The handle shows the valve variable as the image index; a
// click sends the valve's toggle event.
#include "host_ids_fuel.h"
#include "instance_row.h"
#include "shapes.h"
#include "shutoff_layout.h"
#include "templates.h"

using namespace shutoff;

namespace {

struct shutoff_row {
  const char* gauge;
  int32_t token;   // the valve state, 0 across, 1 upright
  uint32_t event;  // toggles the valve
  ::box box;
  const char* tooltip;  // null: no tooltip record
};

// The tooltips count the panel's six drawn engine positions: engine 3 stands
// at positions 4 and 5, engine 4 at position 6.
constexpr shutoff_row switches[] = {
    {"tarn_fuel_shutoff_1", VAR_ENGINE1_FUEL_SHUTOFF, EVT_ENGINE1_FUEL_SHUTOFF_TOGGLE, {13, 15, 75, 69}, nullptr},
    {"tarn_fuel_shutoff_2", VAR_ENGINE2_FUEL_SHUTOFF, EVT_ENGINE2_FUEL_SHUTOFF_TOGGLE, {10, 11, 82, 80}, nullptr},
    {"tarn_fuel_shutoff_3", VAR_ENGINE3_FUEL_SHUTOFF, EVT_ENGINE3_FUEL_SHUTOFF_TOGGLE, {12, 13, 75, 72}, "fuel eng 5"},
    {"tarn_fuel_shutoff_4", VAR_ENGINE4_FUEL_SHUTOFF, EVT_ENGINE4_FUEL_SHUTOFF_TOGGLE, {10, 7, 81, 84}, "fuel eng 6"},
};

constexpr const shutoff_row& row = frame::engine_row<switches>();

}  // namespace

static constexpr ELEMENT_CALLBACK fuel_shutoff_icon_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK fuel_shutoff_click = frame::key_event_click<row.event>;
static constexpr GAUGE_CALLBACK fuel_shutoff_gauge_callback = frame::base_gauge_callback;

static constinit frame::icon_link handle = frame::icon(handle, HANDLE_BITMAP, HANDLE_AT, row.token,
                                                      HANDLE_IMAGES, fuel_shutoff_icon_callback);
static constinit frame::static_image_link background =
    frame::background(background, BACKDROP_BITMAP, handle);

static constexpr auto shutoff_click_list() {
  if constexpr (row.tooltip != nullptr)
    return frame::click_list_with_tooltip(row.tooltip, frame::click(row.box, fuel_shutoff_click));
  else
    return frame::click_list(frame::click(row.box, fuel_shutoff_click));
}
static constinit auto mouse_rects = shutoff_click_list();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, fuel_shutoff_gauge_callback);
