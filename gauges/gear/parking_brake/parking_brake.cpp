// tarn_parkingbrake: the PARK BRAKE T-handle. A click toggles the parking
// brake; the picture shows the handle pushed in while the brake variable is
// below 25 and pulled while it is above 30000.
#include "host_ids_gear.h"
#include "parking_brake_layout.h"
#include "shapes.h"
#include "templates.h"

using namespace parking_brake;

static constexpr double RELEASED_BELOW = 25.0;
static constexpr double SET_ABOVE = 30000.0;

static constinit MODULE_VAR parking_brake_var = frame::module_var(VAR_PARKING_BRAKE_POSITION);
static MODULE_VAR* const records[] = {&parking_brake_var};

static constexpr frame::gauge_logic logic = {.records = records};
static constexpr GAUGE_CALLBACK parkingbrake_gauge_callback = frame::gauge_callback<logic>;

// Between the two thresholds, ends included, the own value shows.
static constexpr frame::rule parking_brake_rules[] = {
    frame::show(0, frame::below(&parking_brake_var, RELEASED_BELOW)),
    frame::show(1, frame::above(&parking_brake_var, SET_ABOVE)),
};
static constexpr ELEMENT_CALLBACK parking_brake_callback = frame::icon_rule_list<parking_brake_rules>;
static constexpr MOUSE_CALLBACK parking_brake_click = frame::key_event_click<EVT_PARKING_BRAKE_TOGGLE>;

static constinit frame::icon_link handle =
    frame::icon(handle, HANDLE_ID, HANDLE_AT, VAR_PARKING_BRAKE_POSITION, HANDLE_IMAGES,
                parking_brake_callback);
static constinit frame::static_image_link background = frame::background(background, BACKDROP_ID, handle);

static constinit auto mouse_rects = frame::click_list(frame::click(HANDLE_BOX, parking_brake_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, parkingbrake_gauge_callback);
