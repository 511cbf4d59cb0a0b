// tarn_gen_light1 to tarn_gen_light4: the generator lamp of one engine. Dark
// while the battery master is off; with it on, red while the engine runs
// below 18 percent and green above. Module n reads engine n.
#include "gen_light_face.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

using namespace gen_light_face;

namespace {

// The order in which the two records are refreshed.
enum read_order { SPEED_THEN_BATTERY, BATTERY_THEN_SPEED };

struct gen_light_row {
  const char* gauge;     // the module this row belongs to
  int32_t speed_token;   // the engine's speed, percent
  read_order order;
};

constexpr gen_light_row lamps[] = {
    {"tarn_gen_light1", VAR_ENGINE1_RPM_PERCENT, SPEED_THEN_BATTERY},
    {"tarn_gen_light2", VAR_ENGINE2_RPM_PERCENT, BATTERY_THEN_SPEED},
    {"tarn_gen_light3", VAR_ENGINE3_RPM_PERCENT, BATTERY_THEN_SPEED},
    {"tarn_gen_light4", VAR_ENGINE4_RPM_PERCENT, BATTERY_THEN_SPEED},
};
constexpr const gen_light_row& lamp = frame::engine_row<lamps>();

}  // namespace

// Stand-alone records, refreshed in the row's order.
static constinit MODULE_VAR gen_battery_var = frame::module_var(VAR_BATTERY_MASTER_ON);
static constinit MODULE_VAR gen_engine_speed_var = frame::module_var(lamp.speed_token);
static MODULE_VAR* const gen_records[] = {
    lamp.order == SPEED_THEN_BATTERY ? &gen_engine_speed_var : &gen_battery_var,
    lamp.order == SPEED_THEN_BATTERY ? &gen_battery_var : &gen_engine_speed_var,
};
static constexpr frame::gauge_logic gen_light_logic = {.records = gen_records};
static constexpr GAUGE_CALLBACK gen_light_gauge_callback = frame::gauge_callback<gen_light_logic>;

// The threshold is a double: a speed just below 18 must not round up to it.
static constexpr double GENERATOR_ON_PERCENT = 18.0;

// The rules exclude one another; a speed of exactly 18, a NaN speed with
// the battery on, or a battery value other than 0 and 1 gives the own
// value (the icon's VAR_NONE variable).
static constexpr frame::rule gen_light_rules[] = {
    frame::show(0, frame::equals(&gen_battery_var, 0.0)),
    frame::show(1, frame::equals(&gen_battery_var, 1.0),
                frame::below(&gen_engine_speed_var, GENERATOR_ON_PERCENT)),
    frame::show(2, frame::equals(&gen_battery_var, 1.0),
                frame::above(&gen_engine_speed_var, GENERATOR_ON_PERCENT)),
};
static constexpr ELEMENT_CALLBACK gen_light_callback = frame::icon_rule_list<gen_light_rules>;

static constinit frame::icon_link lamp_icon =
    frame::icon(lamp_icon, LAMP_BITMAP, LAMP_AT, VAR_NONE, LAMP_IMAGES, gen_light_callback);
static constinit frame::static_image_link background =
    frame::background(background, LENS_BITMAP, lamp_icon);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, gen_light_gauge_callback);
