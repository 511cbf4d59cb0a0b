// tarn_subpanel1: the ANTI-SKID INOPER, INST AC POWER OFF and SELECTOR ON
// lamps and the course-selector lever with its two click zones.
#include "host_ids_mission.h"
#include "shapes.h"
#include "subpanel_1_layout.h"
#include "templates.h"

using namespace subpanel_1;

// Stand-alone records, in refresh order.
static constinit MODULE_VAR subpanel1_voltage_var = frame::module_var(VAR_BUS_VOLTAGE);
static constinit MODULE_VAR antiskid_input_var = frame::module_var(VAR_ANTISKID_LIGHT_INPUT);
static MODULE_VAR* const records[] = {&subpanel1_voltage_var, &antiskid_input_var};

static constexpr frame::gauge_logic logic = {
    .records = records,
};
static constexpr GAUGE_CALLBACK subpanel1_gauge_callback = frame::gauge_callback<logic>;

static constexpr double SELECTOR_ON_ABOVE_VOLTS = 22.0;
static constexpr double SELECTOR_OFF_BELOW_VOLTS = 10.0;
static constexpr double AC_POWER_MIN_VOLTS = 22.0;
static constexpr double ANTISKID_INOP_ABOVE = 30000.0;

// ---- icon rules: image 0 is the lit lamp; a later rule that holds wins,
// none gives the own value ----

static constexpr frame::rule selector_light_rules[] = {
    frame::show(0, frame::above(&subpanel1_voltage_var, SELECTOR_ON_ABOVE_VOLTS)),
    frame::show(1, frame::below(&subpanel1_voltage_var, SELECTOR_OFF_BELOW_VOLTS)),
};
static constexpr frame::rule ac_power_off_rules[] = {
    frame::show(1, frame::above(&subpanel1_voltage_var, AC_POWER_MIN_VOLTS)),
    frame::show(0, frame::below(&subpanel1_voltage_var, AC_POWER_MIN_VOLTS)),
};
static constexpr frame::rule antiskid_inop_rules[] = {
    frame::show(0, frame::above(&antiskid_input_var, ANTISKID_INOP_ABOVE)),
    frame::show(1, frame::below(&antiskid_input_var, ANTISKID_INOP_ABOVE)),
};

// The lever follows no variable: it shows whatever VAR_NONE selects.
static constexpr ELEMENT_CALLBACK course_selector_image_callback = frame::return_own_value;
static constexpr ELEMENT_CALLBACK selector_light_callback = frame::icon_rule_list<selector_light_rules>;
static constexpr ELEMENT_CALLBACK ac_power_off_callback = frame::icon_rule_list<ac_power_off_rules>;
static constexpr ELEMENT_CALLBACK antiskid_inop_callback = frame::icon_rule_list<antiskid_inop_rules>;

// ---- clicks ----

static constexpr MOUSE_CALLBACK course_select_upper_click =
    frame::key_event_click<EVT_COURSE_SELECTOR_UPPER>;
static constexpr MOUSE_CALLBACK course_select_lower_click =
    frame::key_event_click<EVT_COURSE_SELECTOR_LOWER>;

// ---- element chain, declared last-first ----

static constinit frame::icon_link antiskid_lamp =
    frame::icon(antiskid_lamp, ANTISKID_ID, ANTISKID_AT,
                VAR_ANTISKID_LIGHT_INPUT, ANTISKID_IMAGES, antiskid_inop_callback);
static constinit frame::icon_link ac_power_off_lamp =
    frame::icon(ac_power_off_lamp, AC_POWER_OFF_ID, AC_POWER_OFF_AT,
                VAR_BUS_VOLTAGE, AC_POWER_OFF_IMAGES, ac_power_off_callback, antiskid_lamp);
static constinit frame::icon_link selector_light =
    frame::icon(selector_light, SELECTOR_LIGHT_ID, SELECTOR_LIGHT_AT,
                VAR_BUS_VOLTAGE, SELECTOR_LIGHT_IMAGES, selector_light_callback, ac_power_off_lamp);
static constinit frame::icon_link selector_lever =
    frame::icon(selector_lever, SELECTOR_LEVER_ID, SELECTOR_LEVER_AT,
                VAR_NONE, SELECTOR_LEVER_IMAGES, course_selector_image_callback, selector_light);
static constinit frame::static_image_link background =
    frame::background(background, BACKGROUND_ID, selector_lever);

// Both zones step the selector, so they take the host's repeat variant.
static constinit auto mouse_rects =
    frame::click_list(frame::click_repeat(SELECTOR_UPPER_BOX, course_select_upper_click),
                      frame::click_repeat(SELECTOR_LOWER_BOX, course_select_lower_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, subpanel1_gauge_callback);
