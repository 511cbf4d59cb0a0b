// tarn_inflight_refuel, orvik_add_fuel: invisible refuelling spots. A click
// asks the host to add fuel and then opens or closes panel window 7; the
// in-flight spot does so only while the aircraft is airborne.
#include "host_ids_fuel.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

namespace {

// When a click refuels; airborne is judged on the on-ground record of the
// latest pre-update.
enum refuel_when { AIRBORNE_ONLY, ANY_TIME };

struct refuel_row {
  const char* gauge;
  refuel_when when;
};

constexpr refuel_row spots[] = {
    {"tarn_inflight_refuel", AIRBORNE_ONLY},
    {"orvik_add_fuel", ANY_TIME},
};

constexpr refuel_row spot = frame::instance_row<spots>();

constexpr uint32_t SPOT_BITMAP = 0x1100;  // all black
// One row shorter than the 30 x 40 picture, as the panel has it.
constexpr box SPOT_BOX = {0, 0, 30, 39};
constexpr char REFUEL_TOOLTIP[] = "Refuel In Flight";

// Always both events, always in this order.
void request_refuel() {
  frame::trigger_key_event(EVT_ADD_FUEL);
  frame::trigger_key_event(EVT_TOGGLE_PANEL_WINDOW_7);
}

}  // namespace

static constinit MODULE_VAR on_ground_var = frame::module_var(VAR_ON_GROUND);
static MODULE_VAR* const inflight_records[] = {&on_ground_var};

// Exactly 0.0 is airborne (-0.0 included); NaN and every other value refuse.
static int32_t GAUGE_CALL inflight_refuel_click(PIXPOINT*, uint32_t) {
  if (on_ground_var.value == 0.0) request_refuel();
  return 0;
}

static int32_t GAUGE_CALL add_fuel_click(PIXPOINT*, uint32_t) {
  request_refuel();
  return 0;
}

// The refresh list and click of the row: only the in-flight spot reads the
// on-ground record.
static constexpr frame::gauge_logic refuel_logic() {
  if constexpr (spot.when == AIRBORNE_ONLY)
    return {.records = inflight_records};
  else
    return {};
}
static constexpr MOUSE_CALLBACK refuel_click() {
  if constexpr (spot.when == AIRBORNE_ONLY)
    return inflight_refuel_click;
  else
    return add_fuel_click;
}

static constexpr frame::gauge_logic logic = refuel_logic();
static constexpr GAUGE_CALLBACK refuel_gauge_callback = frame::gauge_callback<logic>;

static constinit frame::static_image_link background = frame::background(background, SPOT_BITMAP);

static constinit auto mouse_rects =
    frame::click_list_with_tooltip(REFUEL_TOOLTIP, frame::click(SPOT_BOX, refuel_click()));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, refuel_gauge_callback);
