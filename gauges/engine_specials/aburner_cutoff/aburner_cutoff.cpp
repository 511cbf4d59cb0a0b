// tarn_aburner_cutoff: an invisible timer that limits engine 1's water
// injection (afterburner) to 1350 ticks. Past the deadline it sends the
// injection toggle at every update until the injection is off.
#include "host_ids_engine_specials.h"
#include "shapes.h"
#include "templates.h"

// Stand-alone records, in refresh order.
static constinit MODULE_VAR injection_1 = frame::module_var(VAR_ENGINE1_INJECTION_ON);
static constinit MODULE_VAR tick = frame::module_var(VAR_TICK_COUNT);
static MODULE_VAR* const records[] = {&injection_1, &tick};

static constexpr double CUTOFF_DELAY_TICKS = 1350.0;

static constinit int32_t cutoff_armed = 0;
static constinit float cutoff_deadline = 0.0f;

// Firing leaves the timer armed: the toggle goes out again at every update
// while the injection still reads on.
static void aburner_cutoff_update() {
  if (frame::one_shot_tick_timer(injection_1.value == 1.0, tick.value, CUTOFF_DELAY_TICKS,
                                 cutoff_armed, cutoff_deadline))
    frame::trigger_key_event(EVT_INJECTION_TOGGLE);
}

static void aburner_cutoff_first_draw() {
  cutoff_armed = 0;
  cutoff_deadline = 0.0f;
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = aburner_cutoff_update,
    .first_draw = aburner_cutoff_first_draw,
};

static constexpr GAUGE_CALLBACK aburner_cutoff_gauge_callback = frame::gauge_callback<logic>;

// All black: the gauge draws nothing.
static constinit frame::static_image_link background = frame::background(background, 0x100);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, aburner_cutoff_gauge_callback);
