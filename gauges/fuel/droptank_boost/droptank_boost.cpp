// tarn_droptank_boost, tarn_Rdrop_boost: a drop-tank boost pump switch with
// two lamps. Both show the one boost variable (lever up, lamps green only
// while it reads exactly 1); each sends its own pump's toggle event.
#include "droptank_boost_layout.h"
#include "host_ids_fuel.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

using namespace droptank_boost;

namespace {

struct boost_row {
  const char* gauge;
  int32_t icon_token;  // carried by the icon, never read
  uint32_t event;      // the pump toggled by a click
};

constexpr boost_row switches[] = {
    {"tarn_droptank_boost", VAR_UNREAD_367, EVT_DROPTANK_BOOST_TOGGLE},
    {"tarn_Rdrop_boost", VAR_DROPTANK_BOOST_ON, EVT_RIGHT_DROPTANK_BOOST_TOGGLE},
};

constexpr boost_row row = frame::instance_row<switches>();

}  // namespace

// The pump state as of the latest pre-update.
static constinit MODULE_VAR boost_state_var = frame::module_var(VAR_DROPTANK_BOOST_ON);
static MODULE_VAR* const records[] = {&boost_state_var};
static constexpr frame::gauge_logic boost_logic = {.records = records};
static constexpr GAUGE_CALLBACK droptank_boost_gauge_callback = frame::gauge_callback<boost_logic>;

static constexpr frame::conjunction boost_on = frame::all_of(frame::equals(&boost_state_var, 1.0));
static constexpr ELEMENT_CALLBACK droptank_boost_lamp_callback = frame::boolean_lamp<boost_on>;
static constexpr MOUSE_CALLBACK droptank_boost_click = frame::key_event_click<row.event>;

static constinit frame::icon_link lever = frame::icon(lever, LEVER_BITMAP, LEVER_AT, row.icon_token,
                                                     LEVER_IMAGES, droptank_boost_lamp_callback);
static constinit frame::static_image_link background =
    frame::background(background, LEVER_DOWN_BITMAP, lever);

static constinit auto mouse_rects = frame::click_list(frame::click(LEVER_BOX, droptank_boost_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, droptank_boost_gauge_callback);
