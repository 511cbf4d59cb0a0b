// tarn_fuelpress_low_1 to tarn_fuelpress_low_4: the low fuel pressure lamps
// of one engine, dark while the engine turns above its threshold speed.
#include "fuelpress_low_layout.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

using namespace fuelpress_low;

namespace {

struct fuelpress_row {
  const char* gauge;
  int32_t token;     // the engine's speed, percent
  double threshold;  // the lamps go dark strictly above it
};

constexpr fuelpress_row lamps[] = {
    {"tarn_fuelpress_low_1", VAR_ENGINE1_RPM_PERCENT, 15.0},
    {"tarn_fuelpress_low_2", VAR_ENGINE2_RPM_PERCENT, 22.0},
    {"tarn_fuelpress_low_3", VAR_ENGINE3_RPM_PERCENT, 19.0},
    {"tarn_fuelpress_low_4", VAR_ENGINE4_RPM_PERCENT, 24.0},
};

constexpr const fuelpress_row& row = frame::engine_row<lamps>();

}  // namespace

// The speed as of the latest pre-update.
static constinit MODULE_VAR engine_speed_var = frame::module_var(row.token);
static MODULE_VAR* const records[] = {&engine_speed_var};
static constexpr frame::gauge_logic fuelpress_logic = {.records = records};
static constexpr GAUGE_CALLBACK fuelpress_low_gauge_callback = frame::gauge_callback<fuelpress_logic>;

// Above the threshold image 1 (clear, the dark lamps show); otherwise the
// own value, so a stopped engine (0) lights the lamps.
static constexpr frame::rule lamp_rules[] = {
    frame::show(1, frame::above(&engine_speed_var, row.threshold)),
};
static constexpr ELEMENT_CALLBACK fuelpress_low_lamp_callback = frame::icon_rule_list<lamp_rules>;

static constinit frame::icon_link lamps_icon =
    frame::icon(lamps_icon, LAMPS_BITMAP, LAMPS_AT, row.token, LAMPS_IMAGES, fuelpress_low_lamp_callback);
static constinit frame::static_image_link background =
    frame::background(background, DARK_LAMPS_BITMAP, lamps_icon);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, fuelpress_low_gauge_callback);
