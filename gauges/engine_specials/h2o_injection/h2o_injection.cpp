// tarn_h2o_injection: the WATER INJECTION panel. Six lamps show the
// injection of simulator engines 1, 2, 2, 3, 3, 4; every update shuts the
// injection off on each of the four engines that runs below 96 percent with
// its injection on.
#include "h2o_injection_layout.h"
#include "host_ids_engine_specials.h"
#include "shapes.h"
#include "templates.h"

using namespace h2o_injection;

// Stand-alone records, in refresh order: the four speeds, then the four
// injection flags.
static constinit MODULE_VAR speed_1 = frame::module_var(VAR_ENGINE1_RPM_PERCENT);
static constinit MODULE_VAR speed_2 = frame::module_var(VAR_ENGINE2_RPM_PERCENT);
static constinit MODULE_VAR speed_3 = frame::module_var(VAR_ENGINE3_RPM_PERCENT);
static constinit MODULE_VAR speed_4 = frame::module_var(VAR_ENGINE4_RPM_PERCENT);
static constinit MODULE_VAR injection_1 = frame::module_var(VAR_ENGINE1_INJECTION_ON);
static constinit MODULE_VAR injection_2 = frame::module_var(VAR_ENGINE2_INJECTION_ON);
static constinit MODULE_VAR injection_3 = frame::module_var(VAR_ENGINE3_INJECTION_ON);
static constinit MODULE_VAR injection_4 = frame::module_var(VAR_ENGINE4_INJECTION_ON);
static MODULE_VAR* const records[] = {
    &speed_1, &speed_2, &speed_3, &speed_4, &injection_1, &injection_2, &injection_3, &injection_4,
};

static constexpr double INJECTION_MIN_SPEED = 96.0;  // percent
static constexpr double INJECTION_ON = 1.0;

// Lamp lit: injection on and the engine above the threshold.
static constexpr frame::conjunction lamp_lit[4] = {
    frame::all_of(frame::above(&speed_1, INJECTION_MIN_SPEED), frame::equals(&injection_1, INJECTION_ON)),
    frame::all_of(frame::above(&speed_2, INJECTION_MIN_SPEED), frame::equals(&injection_2, INJECTION_ON)),
    frame::all_of(frame::above(&speed_3, INJECTION_MIN_SPEED), frame::equals(&injection_3, INJECTION_ON)),
    frame::all_of(frame::above(&speed_4, INJECTION_MIN_SPEED), frame::equals(&injection_4, INJECTION_ON)),
};
// Shut-off: injection on and the engine below the threshold.
static constexpr frame::conjunction shut_off[4] = {
    frame::all_of(frame::equals(&injection_1, INJECTION_ON), frame::below(&speed_1, INJECTION_MIN_SPEED)),
    frame::all_of(frame::equals(&injection_2, INJECTION_ON), frame::below(&speed_2, INJECTION_MIN_SPEED)),
    frame::all_of(frame::equals(&injection_3, INJECTION_ON), frame::below(&speed_3, INJECTION_MIN_SPEED)),
    frame::all_of(frame::equals(&injection_4, INJECTION_ON), frame::below(&speed_4, INJECTION_MIN_SPEED)),
};

// No latch: an engine that still qualifies at the next update is sent the
// toggle again.
static void injection_shut_off() {
  for (const frame::conjunction& engine : shut_off)
    if (frame::holds(engine)) frame::trigger_key_event(EVT_INJECTION_TOGGLE);
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = injection_shut_off,
};

static constexpr GAUGE_CALLBACK injection_gauge_callback = frame::gauge_callback<logic>;

// Simulator engine k's lamp; the lamp's own variable is never read.
template <int32_t ENGINE>
inline constexpr ELEMENT_CALLBACK injection_light_callback = frame::boolean_lamp<lamp_lit[ENGINE - 1]>;

static constexpr MOUSE_CALLBACK injection_toggle_click = frame::key_event_click<EVT_INJECTION_TOGGLE>;

// ---- element chain, declared last-first ----

template <size_t N>
static constexpr frame::icon_link lamp(frame::icon_link& self, frame::then next) {
  constexpr lamp_place row = lamps[N];
  return frame::icon(self, row.bitmap, row.at, VAR_NONE, LAMP_IMAGES,
                     injection_light_callback<row.engine>, next);
}

static constinit frame::icon_link lamp_6 = lamp<5>(lamp_6, {});
static constinit frame::icon_link lamp_5 = lamp<4>(lamp_5, lamp_6);
static constinit frame::icon_link lamp_4 = lamp<3>(lamp_4, lamp_5);
static constinit frame::icon_link lamp_3 = lamp<2>(lamp_3, lamp_4);
static constinit frame::icon_link lamp_2 = lamp<1>(lamp_2, lamp_3);
static constinit frame::icon_link lamp_1 = lamp<0>(lamp_1, lamp_2);
static constinit frame::static_image_link background =
    frame::background(background, PANEL_BITMAP, lamp_1);

static constinit auto mouse_rects =
    frame::click_list(frame::click(GAP_BOX, injection_toggle_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, injection_gauge_callback);
