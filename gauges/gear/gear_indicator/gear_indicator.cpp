// __AA_tarngearind: four three-state gear lamps, red while their gear is
// up, dark (the striped socket shows) while it travels, green once it is
// down. The centre gear drives both FWD and AFT, each with its own
// threshold for down.
#include "gear_indicator_layout.h"
#include "host_ids_gear.h"
#include "shapes.h"
#include "templates.h"

using namespace gear_indicator;

// Stand-alone records, in refresh order.
static constinit MODULE_VAR center_gear_var = frame::module_var(VAR_GEAR_CENTER_POSITION);
static constinit MODULE_VAR left_gear_var = frame::module_var(VAR_GEAR_LEFT_POSITION);
static constinit MODULE_VAR right_gear_var = frame::module_var(VAR_GEAR_RIGHT_POSITION);
static MODULE_VAR* const records[] = {&center_gear_var, &left_gear_var, &right_gear_var};

static constexpr frame::gauge_logic logic = {.records = records};
static constexpr GAUGE_CALLBACK gearind_gauge_callback = frame::gauge_callback<logic>;

// Up at exactly 0, in transit strictly between 0 and DOWN_ABOVE, down above
// it; exactly DOWN_ABOVE and negative values show the own value.
template <MODULE_VAR* RECORD, double DOWN_ABOVE>
inline constexpr frame::rule gear_lamp_rules[] = {
    frame::show(0, frame::equals(RECORD, 0.0)),
    frame::show(1, frame::above(RECORD, 0.0), frame::below(RECORD, DOWN_ABOVE)),
    frame::show(2, frame::above(RECORD, DOWN_ABOVE)),
};
template <MODULE_VAR* RECORD, double DOWN_ABOVE>
inline constexpr ELEMENT_CALLBACK gear_light_callback =
    frame::icon_rule_list<gear_lamp_rules<RECORD, DOWN_ABOVE>>;

static constinit frame::icon_link aft_lamp =
    frame::icon(aft_lamp, AFT.bitmap_id, AFT.at, VAR_GEAR_CENTER_POSITION, LAMP_IMAGES,
                gear_light_callback<&center_gear_var, 16050.0>);
static constinit frame::icon_link rt_lamp =
    frame::icon(rt_lamp, RT.bitmap_id, RT.at, VAR_GEAR_RIGHT_POSITION, LAMP_IMAGES,
                gear_light_callback<&right_gear_var, 16200.0>, aft_lamp);
static constinit frame::icon_link lft_lamp =
    frame::icon(lft_lamp, LFT.bitmap_id, LFT.at, VAR_GEAR_LEFT_POSITION, LAMP_IMAGES,
                gear_light_callback<&left_gear_var, 16380.0>, rt_lamp);
static constinit frame::icon_link fwd_lamp =
    frame::icon(fwd_lamp, FWD.bitmap_id, FWD.at, VAR_GEAR_CENTER_POSITION, LAMP_IMAGES,
                gear_light_callback<&center_gear_var, 16380.0>, lft_lamp);
static constinit frame::static_image_link background = frame::background(background, PLATE_ID, fwd_lamp);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, gearind_gauge_callback);
