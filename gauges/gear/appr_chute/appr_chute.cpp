// tarn_appr_chute: the approach-parachute handle under its guard. A click
// toggles the approach chute; the picture shows the guard closed while the
// chute variable is 0 and open with the handle pulled while it is above 0.
#include "appr_chute_layout.h"
#include "host_ids_gear.h"
#include "nonzero_switch.h"
#include "shapes.h"

using namespace appr_chute;

static constinit MODULE_VAR approach_chute_var = frame::module_var(VAR_APPROACH_CHUTE_POSITION);
static MODULE_VAR* const records[] = {&approach_chute_var};

static constexpr frame::gauge_logic logic = {.records = records};
static constexpr GAUGE_CALLBACK appr_chute_gauge_callback = frame::gauge_callback<logic>;

static constexpr ELEMENT_CALLBACK nonzero_switch_callback = gear::nonzero_switch<&approach_chute_var>;
static constexpr MOUSE_CALLBACK appr_chute_click = frame::key_event_click<EVT_APPROACH_CHUTE_TOGGLE>;

static constinit frame::icon_link guard = frame::icon(
    guard, GUARD_ID, GUARD_AT, VAR_APPROACH_CHUTE_POSITION, GUARD_IMAGES, nonzero_switch_callback);
static constinit frame::static_image_link background = frame::background(background, PLATE_ID, guard);

static constinit auto mouse_rects = frame::click_list(frame::click(GUARD_BOX, appr_chute_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, appr_chute_gauge_callback);
