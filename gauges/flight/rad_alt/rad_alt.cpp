// orvik_rad_alt: the radar altimeter. A pointer on the radar altitude and an
// index on the decision height, both held within the scale; a flag that
// shows 'OFF' or 'ON' with the radio master; two stepping zones on the knob
// that move the index.
#include "host_ids_flight.h"
#include "rad_alt_dial.h"
#include "shapes.h"
#include "templates.h"

using namespace rad_alt_dial;

static constexpr GAUGE_CALLBACK radalt_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK radalt_needle_callback = frame::needle_clamp<NEEDLE_MIN, NEEDLE_MAX>;
static constexpr ELEMENT_CALLBACK radalt_index_callback = frame::needle_clamp<NEEDLE_MIN, NEEDLE_MAX>;
// The radio master's value is the image index.
static constexpr ELEMENT_CALLBACK radalt_power_icon_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK radalt_click_knob_left =
    frame::key_event_click<EVT_DECISION_HEIGHT_KNOB_LEFT>;
static constexpr MOUSE_CALLBACK radalt_click_knob_right =
    frame::key_event_click<EVT_DECISION_HEIGHT_KNOB_RIGHT>;

static constinit auto index_table = frame::calibration_table(index_points);
static constinit frame::needle_link index_needle =
    frame::needle(index_needle, index, VAR_DECISION_HEIGHT_METERS, index_table, radalt_index_callback);
static constinit auto pointer_table = frame::calibration_table(pointer_points);
static constinit frame::needle_link pointer_needle =
    frame::needle(pointer_needle, pointer, VAR_RADAR_ALTITUDE_METERS, pointer_table,
                  radalt_needle_callback, index_needle);
static constinit frame::icon_link power_flag =
    frame::icon(power_flag, FLAG_BITMAP, FLAG_AT, VAR_RADIO_MASTER_ON, FLAG_IMAGES,
                radalt_power_icon_callback, pointer_needle);
static constinit frame::static_image_link background =
    frame::background(background, DIAL_BITMAP, power_flag);

static constinit auto mouse_rects = frame::click_list(
    frame::click_repeat(KNOB_LEFT_BOX, radalt_click_knob_left),
    frame::click_repeat(KNOB_RIGHT_BOX, radalt_click_knob_right));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, radalt_gauge_callback);
