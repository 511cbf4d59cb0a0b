// smoke: the smoke effect follows engine 2. Every pre-update sends smoke on
// while its speed is above 90 percent and smoke off while it is below;
// exactly 90 and NaN send nothing. Draws nothing, takes no clicks.
#include "host_ids_mission.h"
#include "shapes.h"

static constinit MODULE_VAR smoke_n1_var = frame::module_var(VAR_ENGINE2_RPM_PERCENT);
static MODULE_VAR* const records[] = {&smoke_n1_var};

static constexpr double SMOKE_ENGINE_PERCENT = 90.0;

// Sent at every update while the condition holds, not only on a change.
static void smoke_update() {
  const double n1 = smoke_n1_var.value;
  if (n1 > SMOKE_ENGINE_PERCENT) frame::trigger_key_event(EVT_SMOKE_ON);
  if (n1 < SMOKE_ENGINE_PERCENT) frame::trigger_key_event(EVT_SMOKE_OFF);
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = smoke_update,
};
static constexpr GAUGE_CALLBACK smoke_gauge_callback = frame::gauge_callback<logic>;

static constinit frame::static_image_link background = frame::background(background, 0x100);
static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, smoke_gauge_callback);
