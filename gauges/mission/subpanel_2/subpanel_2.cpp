// tarn_subpanel_2: bomb doors, the READINESS guard with the timed bomb
// release, the directional damper lever and four annunciator lamps.
#include "host_ids_mission.h"
#include "subpanel_2_layout.h"
#include "shapes.h"
#include "templates.h"

using namespace subpanel_2;

// Stand-alone records, in refresh order.
static constinit MODULE_VAR doors_position_var = frame::module_var(VAR_BOMB_DOORS_POSITION);
static constinit MODULE_VAR bombs_aboard_var = frame::module_var(VAR_BOMBS_ABOARD);
static constinit MODULE_VAR release_tick_var = frame::module_var(VAR_TICK_COUNT);
static constinit MODULE_VAR subpanel2_voltage_var = frame::module_var(VAR_BUS_VOLTAGE);
static constinit MODULE_VAR surface_heat_var = frame::module_var(VAR_SURFACE_HEAT_ON);
static constinit MODULE_VAR overheat_input_var = frame::module_var(VAR_OVERHEAT_LIGHT_INPUT);
static constinit MODULE_VAR damper_state_var = frame::module_var(VAR_DIRECTIONAL_DAMPER_ON);
static MODULE_VAR* const records[] = {
    &doors_position_var, &bombs_aboard_var, &release_tick_var, &subpanel2_voltage_var,
    &surface_heat_var,   &overheat_input_var, &damper_state_var,
};

// Guard and release timer, shared by every placement of the gauge.
static constinit int32_t readiness_flag = 0;  // 1 READY (guard raised), 0 SAFE
static constinit int32_t release_armed = 0;
static constinit float release_deadline = 0.0f;

static constexpr double RELEASE_DELAY_TICKS = 270.0;
static constexpr double WING_OVERHEAT_LIMIT = 32.0;
static constexpr double EMPENNAGE_OVERHEAT_LIMIT = 28.0;
static constexpr double COMPASS_MIN_VOLTS = 22.0;
static constexpr double DOORS_CLOSED_BELOW = 1.0;  // door position
static constexpr double DOORS_OPEN_ABOVE = 12.0;

static constexpr char BOMB_GONE_SOUND[] = "sound\\bomb_gone.wav";

static void subpanel2_first_draw() {
  readiness_flag = 0;
  release_armed = 0;
  release_deadline = 0.0f;
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .first_draw = subpanel2_first_draw,
};

static constexpr GAUGE_CALLBACK subpanel2_gauge_callback = frame::gauge_callback<logic>;

// ---- icon rules: a later rule that holds wins; none gives the own value ----

// Red 'C', stripes, green 'O'.
static constexpr frame::rule door_indicator_rules[] = {
    frame::show(0, frame::below(&doors_position_var, DOORS_CLOSED_BELOW)),
    frame::show(1, frame::above(&doors_position_var, DOORS_CLOSED_BELOW),
                frame::below(&doors_position_var, DOORS_OPEN_ABOVE)),
    frame::show(2, frame::above(&doors_position_var, DOORS_OPEN_ABOVE)),
};
// Down until the doors leave closed, up from then on: the second rule wins
// over the first while the doors travel.
static constexpr frame::rule door_lever_rules[] = {
    frame::show(0, frame::below(&doors_position_var, DOORS_OPEN_ABOVE)),
    frame::show(1, frame::above(&doors_position_var, DOORS_CLOSED_BELOW)),
};
// Dark, green (doors open, bombs gone), red (doors open, bombs aboard).
static constexpr frame::rule bombs_away_rules[] = {
    frame::show(0, frame::below(&doors_position_var, DOORS_OPEN_ABOVE)),
    frame::show(1, frame::above(&doors_position_var, DOORS_OPEN_ABOVE),
                frame::equals(&bombs_aboard_var, 0.0)),
    frame::show(2, frame::above(&doors_position_var, DOORS_OPEN_ABOVE),
                frame::equals(&bombs_aboard_var, 1.0)),
};
// Lit on low supply voltage.
static constexpr frame::rule compass_inop_rules[] = {
    frame::show(0, frame::below(&subpanel2_voltage_var, COMPASS_MIN_VOLTS)),
    frame::show(1, frame::above(&subpanel2_voltage_var, COMPASS_MIN_VOLTS)),
};
// Lit above the limit while the surface heat is on; dark below it whatever the heat.
template <const double& LIMIT>
inline constexpr frame::rule overheat_rules[] = {
    frame::show(0, frame::equals(&surface_heat_var, 1.0), frame::above(&overheat_input_var, LIMIT)),
    frame::show(1, frame::below(&overheat_input_var, LIMIT)),
};
static constexpr frame::rule damper_lever_rules[] = {
    frame::show(0, frame::equals(&damper_state_var, 0.0)),
    frame::show(1, frame::equals(&damper_state_var, 1.0)),
};

static constexpr ELEMENT_CALLBACK bomb_doors_indicator_callback =
    frame::icon_rule_list<door_indicator_rules>;
static constexpr ELEMENT_CALLBACK bomb_doors_switch_callback = frame::icon_rule_list<door_lever_rules>;
static constexpr ELEMENT_CALLBACK bombs_away_callback = frame::icon_rule_list<bombs_away_rules>;
static constexpr ELEMENT_CALLBACK compass_inop_callback = frame::icon_rule_list<compass_inop_rules>;
static constexpr ELEMENT_CALLBACK empennage_overheat_callback =
    frame::icon_rule_list<overheat_rules<EMPENNAGE_OVERHEAT_LIMIT>>;
static constexpr ELEMENT_CALLBACK wing_overheat_callback =
    frame::icon_rule_list<overheat_rules<WING_OVERHEAT_LIMIT>>;
static constexpr ELEMENT_CALLBACK damper_switch_callback = frame::icon_rule_list<damper_lever_rules>;

// The guard shows the readiness flag as read on entry, and runs the release
// timer: READY held for more than RELEASE_DELAY_TICKS ticks of the latest
// pre-update's tick count releases the bombs. The timer advances only when
// the host evaluates this icon.
static double GAUGE_CALL readiness_release_callback(ELEMENT_HEADER*) {
  const int32_t flag = readiness_flag;
  if (frame::one_shot_tick_timer(flag == 1, release_tick_var.value, RELEASE_DELAY_TICKS,
                                 release_armed, release_deadline)) {
    frame::trigger_key_event(EVT_BOMBS_ABOARD_TOGGLE);
    readiness_flag = 0;
    frame::play_sound(BOMB_GONE_SOUND);
    frame::trigger_key_event(EVT_BOMB_DOORS_CLOSE);
    // Disarm with the release, so a guard set READY again before the next
    // evaluation waits a full delay instead of firing on the spent deadline.
    release_armed = 0;
  }
  return static_cast<double>(flag);
}

// ---- clicks ----

static constexpr MOUSE_CALLBACK bomb_doors_open_click = frame::key_event_click<EVT_BOMB_DOORS_OPEN>;
static constexpr MOUSE_CALLBACK bomb_doors_close_click = frame::key_event_click<EVT_BOMB_DOORS_CLOSE>;
static constexpr MOUSE_CALLBACK readiness_toggle_click = frame::toggle_flag_click<readiness_flag>;
static constexpr MOUSE_CALLBACK damper_toggle_click =
    frame::key_event_click<EVT_DIRECTIONAL_DAMPER_TOGGLE>;

// ---- element chain, declared last-first ----

static constinit frame::icon_link damper_lever =
    frame::icon(damper_lever, DAMPER_LEVER_ID, DAMPER_LEVER_AT, VAR_DIRECTIONAL_DAMPER_ON,
                DAMPER_LEVER_IMAGES, damper_switch_callback);
static constinit frame::icon_link wing_lamp =
    frame::icon(wing_lamp, WING_OVERHEAT_ID, WING_OVERHEAT_AT, VAR_NONE, WING_OVERHEAT_IMAGES,
                wing_overheat_callback, damper_lever);
static constinit frame::icon_link empennage_lamp =
    frame::icon(empennage_lamp, EMPENNAGE_OVERHEAT_ID, EMPENNAGE_OVERHEAT_AT, VAR_NONE,
                EMPENNAGE_OVERHEAT_IMAGES, empennage_overheat_callback, wing_lamp);
static constinit frame::icon_link compass_lamp =
    frame::icon(compass_lamp, COMPASS_INOP_ID, COMPASS_INOP_AT, VAR_BUS_VOLTAGE,
                COMPASS_INOP_IMAGES, compass_inop_callback, empennage_lamp);
static constinit frame::icon_link bombs_away_lamp =
    frame::icon(bombs_away_lamp, BOMBS_AWAY_ID, BOMBS_AWAY_AT, VAR_NONE, BOMBS_AWAY_IMAGES,
                bombs_away_callback, compass_lamp);
// The guard's own variable is never read; the release keys off the tick record.
static constinit frame::icon_link guard =
    frame::icon(guard, GUARD_ID, GUARD_AT, VAR_BOMBS_ABOARD, GUARD_IMAGES,
                readiness_release_callback, bombs_away_lamp);
static constinit frame::icon_link door_lever =
    frame::icon(door_lever, DOOR_LEVER_ID, DOOR_LEVER_AT, VAR_BOMB_DOORS_POSITION,
                DOOR_LEVER_IMAGES, bomb_doors_switch_callback, guard);
static constinit frame::icon_link door_indicator =
    frame::icon(door_indicator, DOOR_INDICATOR_ID, DOOR_INDICATOR_AT, VAR_BOMB_DOORS_POSITION,
                DOOR_INDICATOR_IMAGES, bomb_doors_indicator_callback, door_lever);
static constinit frame::static_image_link background =
    frame::background(background, BACKGROUND_ID, door_indicator);

static constinit auto mouse_rects = frame::click_list(
    frame::click(DOORS_OPEN_BOX, bomb_doors_open_click), frame::click(DOORS_CLOSE_BOX, bomb_doors_close_click),
    frame::click(READINESS_BOX, readiness_toggle_click), frame::click(DAMPER_BOX, damper_toggle_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, subpanel2_gauge_callback);
