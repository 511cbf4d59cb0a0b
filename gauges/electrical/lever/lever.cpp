// The two-position lever switches of the lights and the anti-ice heat: ten
// modules of one design, each finding its row of `levers` by its name. A
// click sends the switch's toggle event; the lever shows what the simulator
// reports.
#include "host_ids_electrical.h"
#include "instance_row.h"
#include "lever_face.h"
#include "shapes.h"
#include "templates.h"

namespace {

// A toggle switch shows its variable as the image index; the beacon switch
// shows its lever inverted, from a record of its own.
enum lever_kind { TOGGLE_SWITCH, BEACON_SWITCH };

struct lever_row {
  const char* gauge;   // the module this row belongs to
  int32_t token;       // the switch variable, 0 off, 1 on
  uint32_t event;      // sent with value 0 at every click
  ::box box;      // the click box, stored as given
  lever_kind kind;
};

constexpr lever_row levers[] = {
    {"orvik_nav_lights", VAR_NAV_LIGHTS_ON, EVT_NAV_LIGHTS_TOGGLE, {2, 0, 28, 91}, TOGGLE_SWITCH},
    {"orvik_ldg_lights", VAR_LANDING_LIGHTS_ON, EVT_LANDING_LIGHTS_TOGGLE, {2, 0, 28, 91},
     TOGGLE_SWITCH},
    {"orvik_pnl_lights", VAR_PANEL_LIGHTS_ON, EVT_PANEL_LIGHTS_TOGGLE, {2, 0, 28, 91}, TOGGLE_SWITCH},
    // One column wider than the picture, as the panel has it.
    {"orvik_surface_heat", VAR_SURFACE_HEAT_ON, EVT_SURFACE_HEAT_TOGGLE, {0, 1, 34, 91},
     TOGGLE_SWITCH},
    // The same switch as the one above, placed with another box.
    {"orvik_surface_heat4", VAR_SURFACE_HEAT_ON, EVT_SURFACE_HEAT_TOGGLE, {1, 0, 29, 91},
     TOGGLE_SWITCH},
    {"orvik_inlet_heat", VAR_INLET_HEAT_ON, EVT_INLET_HEAT_TOGGLE, {0, 1, 34, 91}, TOGGLE_SWITCH},
    {"orvik_pitot_heat", VAR_PITOT_HEAT_ON, EVT_PITOT_HEAT_TOGGLE, {1, 0, 29, 91}, TOGGLE_SWITCH},
    {"orvik_recog_lights", VAR_RECOGNITION_LIGHTS_ON, EVT_RECOGNITION_LIGHTS_TOGGLE, {2, 0, 28, 91},
     TOGGLE_SWITCH},
    {"orvik_taxi_light", VAR_TAXI_LIGHTS_ON, EVT_TAXI_LIGHTS_TOGGLE, {2, 0, 28, 91}, TOGGLE_SWITCH},
    {"orvik_bcn_lights", VAR_BEACON_LIGHTS_ON, EVT_BEACON_LIGHTS_TOGGLE, {2, 0, 28, 91},
     BEACON_SWITCH},
};

constexpr lever_row lever = frame::instance_row<levers>();

}  // namespace

// ---- the beacon's record and inverted rule ----

// The beacon switch as of the latest pre-update.
static constinit MODULE_VAR beacon_state_var = frame::module_var(VAR_BEACON_LIGHTS_ON);
static MODULE_VAR* const beacon_records[] = {&beacon_state_var};
static constexpr frame::gauge_logic beacon_logic = {.records = beacon_records};

// Lever down while the beacon is on, up while it is off; any other value
// (NaN included) gives the own value. -0.0 equals 0.0.
static constexpr frame::rule beacon_rules[] = {
    frame::show(0, frame::equals(&beacon_state_var, 1.0)),
    frame::show(1, frame::equals(&beacon_state_var, 0.0)),
};

static constexpr GAUGE_CALLBACK beacon_switch_gauge_callback = frame::gauge_callback<beacon_logic>;
static constexpr ELEMENT_CALLBACK beacon_icon_callback = frame::icon_rule_list<beacon_rules>;

// ---- the other nine: the variable is the image index ----

static constexpr GAUGE_CALLBACK toggle_switch_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK toggle_switch_icon_callback = frame::return_own_value;

static constexpr MOUSE_CALLBACK toggle_switch_click = frame::key_event_click<lever.event>;

// ---- records ----

static constinit frame::icon_link lever_icon =
    frame::icon(lever_icon, lever_face::LEVER_BITMAP, lever_face::LEVER_AT, lever.token,
                lever_face::LEVER_IMAGES,
                lever.kind == BEACON_SWITCH ? beacon_icon_callback : toggle_switch_icon_callback);
static constinit frame::static_image_link background =
    frame::background(background, lever_face::PLATE_BITMAP, lever_icon);

static constinit auto mouse_rects = frame::click_list(frame::click(lever.box, toggle_switch_click));

constinit GAUGEHDR gauge_header = frame::gauge_header_record(
    GAUGE_NAME, background, mouse_rects,
    lever.kind == BEACON_SWITCH ? beacon_switch_gauge_callback : toggle_switch_gauge_callback);
