// tarn_radio_master5: the radio master knob and its lamp. A click toggles
// the radio master; while the battery master is off the gauge toggles it
// back off at every update that finds it on.
#include "host_ids_radio_nav.h"
#include "radio_master_layout.h"
#include "shapes.h"
#include "templates.h"

using namespace radio_master;

static constinit MODULE_VAR battery_master_var = frame::module_var(VAR_BATTERY_MASTER_ON);
static constinit MODULE_VAR radio_master_var = frame::module_var(VAR_RADIO_MASTER_ON);
static MODULE_VAR* const records[] = {&battery_master_var, &radio_master_var};

// Exact values only: a battery of 0.5 or NaN, or a radio master of 2.0,
// sends nothing. No memory of having sent: it is sent again at every
// update while both still read so.
static void radio_master_interlock() {
  if (battery_master_var.value == 0.0 && radio_master_var.value == 1.0)
    frame::trigger_key_event(EVT_RADIO_MASTER_TOGGLE);
}

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = radio_master_interlock,
};

static constexpr ELEMENT_CALLBACK radio_master_icon_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK radio_master_click = frame::key_event_click<EVT_RADIO_MASTER_TOGGLE>;

static constinit frame::icon_link knob = frame::icon(knob, KNOB_BITMAP, KNOB_AT, VAR_RADIO_MASTER_ON,
                                                    KNOB_IMAGES, radio_master_icon_callback);
static constinit frame::static_image_link background =
    frame::background(background, FACE_BITMAP, knob);

static constinit auto mouse_rects = frame::click_list(frame::click(KNOB_BOX, radio_master_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, frame::gauge_callback<logic>);
