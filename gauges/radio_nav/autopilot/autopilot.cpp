// tarn_autopilot: the autopilot platform with its MSTR and ALT switches, the
// AUTOMATIC APPROACH selector and the PUSH button that stows the platform.
#include "autopilot_layout.h"
#include "host_ids_radio_nav.h"
#include "shapes.h"
#include "templates.h"

using namespace autopilot;

static constinit MODULE_VAR nav_hold_var = frame::module_var(VAR_AP_NAV_HOLD_ON);
static constinit MODULE_VAR approach_hold_var = frame::module_var(VAR_AP_APPROACH_HOLD_ON);
static MODULE_VAR* const records[] = {&nav_hold_var, &approach_hold_var};

static constexpr frame::gauge_logic logic = {
    .records = records,
};

// The selector shows the pair of holds: both off OFF, NAV alone LOC, both
// APPR. Approach hold without NAV hold, or any other value, keeps the own
// value. At most one rule holds.
static constexpr frame::rule approach_selector_rules[] = {
    frame::show(0, frame::equals(&nav_hold_var, 0.0), frame::equals(&approach_hold_var, 0.0)),
    frame::show(1, frame::equals(&nav_hold_var, 1.0), frame::equals(&approach_hold_var, 0.0)),
    frame::show(2, frame::equals(&nav_hold_var, 1.0), frame::equals(&approach_hold_var, 1.0)),
};

static constexpr ELEMENT_CALLBACK autopilot_master_image = frame::return_own_value;
static constexpr ELEMENT_CALLBACK autopilot_alt_image = frame::return_own_value;
static constexpr ELEMENT_CALLBACK autopilot_approach_image =
    frame::icon_rule_list<approach_selector_rules>;

static constexpr MOUSE_CALLBACK autopilot_click_master = frame::key_event_click<EVT_AP_MASTER_TOGGLE>;
static constexpr MOUSE_CALLBACK autopilot_click_alt = frame::key_event_click<EVT_AP_ALT_HOLD_TOGGLE>;
static constexpr MOUSE_CALLBACK autopilot_click_stow = frame::key_event_click<EVT_TOGGLE_PANEL_WINDOW_4>;
static constexpr MOUSE_CALLBACK autopilot_click_loc = frame::key_event_click<EVT_AP_NAV_HOLD_TOGGLE>;
static constexpr MOUSE_CALLBACK autopilot_click_appr =
    frame::key_event_click<EVT_AP_APPROACH_HOLD_TOGGLE>;
// OFF drops the approach hold the way APPR raises it: the same toggle.
static constexpr MOUSE_CALLBACK autopilot_click_off =
    frame::key_event_click<EVT_AP_APPROACH_HOLD_TOGGLE>;

static constinit frame::icon_link selector =
    frame::icon(selector, SELECTOR_ID, SELECTOR_AT, VAR_NONE, SELECTOR_IMAGES,
                autopilot_approach_image);
static constinit frame::icon_link alt_lever =
    frame::icon(alt_lever, ALT_LEVER_ID, ALT_LEVER_AT, VAR_AP_ALT_HOLD_ON, ALT_LEVER_IMAGES,
                autopilot_alt_image, selector);
static constinit frame::icon_link master_lever =
    frame::icon(master_lever, MASTER_LEVER_ID, MASTER_LEVER_AT, VAR_AP_MASTER_ON,
                MASTER_LEVER_IMAGES, autopilot_master_image, alt_lever);
static constinit frame::static_image_link platform =
    frame::background(platform, PLATFORM_BITMAP, master_lever);

// List order: MSTR, ALT, PUSH, LOC, APPR, OFF.
static constinit auto mouse_rects = frame::click_list(
    frame::click(MASTER_BOX, autopilot_click_master),
    frame::click(ALT_BOX, autopilot_click_alt),
    frame::click(PUSH_BOX, autopilot_click_stow),
    frame::click(LOC_BOX, autopilot_click_loc),
    frame::click(APPR_BOX, autopilot_click_appr),
    frame::click(OFF_BOX, autopilot_click_off));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, platform, mouse_rects, frame::gauge_callback<logic>);
