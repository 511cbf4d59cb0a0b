// tarn_battery_master2: the battery master, a rotary knob whose click
// toggles the simulator's battery master and whose picture (knob and corner
// lamp) shows the variable as the simulator reports it.
#include "battery_master_face.h"
#include "host_ids_electrical.h"
#include "shapes.h"
#include "templates.h"

using namespace battery_master_face;

static constexpr GAUGE_CALLBACK battery_master_gauge_callback = frame::base_gauge_callback;
// The battery master's value is the image index: 0 off, 1 on.
static constexpr ELEMENT_CALLBACK battery_master_icon_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK battery_master_click =
    frame::key_event_click<EVT_BATTERY_MASTER_TOGGLE>;

static constinit frame::icon_link knob = frame::icon(
    knob, KNOB_BITMAP, KNOB_AT, VAR_BATTERY_MASTER_ON, KNOB_IMAGES, battery_master_icon_callback);
static constinit frame::static_image_link background =
    frame::background(background, FACE_BITMAP, knob);

static constinit auto mouse_rects =
    frame::click_list(frame::click(KNOB_BOX, battery_master_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, battery_master_gauge_callback);
