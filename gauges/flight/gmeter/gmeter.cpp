// orvik_gmeter: the acceleration meter. The current normal acceleration and
// the two extremes the host records, each needle unclamped on its own
// table; a click on the 'PUSH TO SET' knob asks the host to reset the
// extremes, which the extreme needles then follow.
#include "gmeter_dial.h"
#include "host_ids_flight.h"
#include "shapes.h"
#include "templates.h"

using namespace gmeter_dial;

static constexpr GAUGE_CALLBACK gmeter_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK gmeter_needle_callback = frame::return_own_value;
static constexpr ELEMENT_CALLBACK gmeter_extreme605_callback = frame::return_own_value;
static constexpr ELEMENT_CALLBACK gmeter_extreme606_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK gmeter_click_reset = frame::key_event_click<EVT_G_METER_RESET>;

static constinit auto current_table = frame::calibration_table(current_points);
static constinit frame::needle_link current_needle =
    frame::needle(current_needle, current, VAR_G_FORCE, current_table, gmeter_needle_callback);
static constinit auto extreme_a_table = frame::calibration_table(extreme_a_points);
static constinit frame::needle_link extreme_a_needle =
    frame::needle(extreme_a_needle, extreme_a, VAR_G_FORCE_EXTREME_A, extreme_a_table,
                  gmeter_extreme605_callback, current_needle);
static constinit auto extreme_b_table = frame::calibration_table(extreme_b_points);
static constinit frame::needle_link extreme_b_needle =
    frame::needle(extreme_b_needle, extreme_b, VAR_G_FORCE_EXTREME_B, extreme_b_table,
                  gmeter_extreme606_callback, extreme_a_needle);
static constinit frame::static_image_link background =
    frame::background(background, DIAL_BITMAP, extreme_b_needle);

static constinit auto mouse_rects =
    frame::click_list(frame::click(KNOB_BOX, gmeter_click_reset));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, gmeter_gauge_callback);
