// bomb_preload: loads the bombs at the start. At the first draw, when the
// bombs-aboard variable reads exactly 0, it sends the toggle once; never
// again while the module stays loaded. Draws nothing, takes no clicks.
#include "host_ids_mission.h"
#include "shapes.h"

static constinit MODULE_VAR bomb_state_var = frame::module_var(VAR_BOMBS_ABOARD);
static MODULE_VAR* const records[] = {&bomb_state_var};

// 1 once a pre-update has refreshed bomb_state_var. A first draw ahead of
// every pre-update looks the variable up itself rather than decide on the
// record's load-time 0.0, which would toggle away bombs already aboard.
static constinit int32_t bomb_state_refreshed = 0;

static void bomb_preload_update() { bomb_state_refreshed = 1; }

static void bomb_preload_first_draw() {
  if (bomb_state_refreshed == 0) frame::panels()->lookup_var(&bomb_state_var);
  // Exact: -0.0 counts as none aboard; NaN and every other value do not.
  if (bomb_state_var.value == 0.0) frame::trigger_key_event(EVT_BOMBS_ABOARD_TOGGLE);
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = bomb_preload_update,
    .first_draw = bomb_preload_first_draw,
};
static constexpr GAUGE_CALLBACK bomb_preload_gauge_callback = frame::gauge_callback<logic>;

static constinit frame::static_image_link background = frame::background(background, 0x100);
static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, bomb_preload_gauge_callback);
