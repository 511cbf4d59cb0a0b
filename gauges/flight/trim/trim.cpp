// tarn_trim and tarn_trimTEST3: the elevator trim indicator, one needle on
// the trim position and two stepping zones that trim nose up and nose down.
// The second module is the same gauge under another name.
#include "host_ids_flight.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"
#include "trim_dial.h"

using namespace trim_dial;

namespace {
// The modules built from this source; a build under any other name fails.
constexpr const char* trim_modules[] = {"tarn_trim", "tarn_trimTEST3"};
[[maybe_unused]] constexpr const char* trim_module = frame::instance_row<trim_modules>();
}  // namespace

static constexpr GAUGE_CALLBACK trim_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK trim_needle_callback = frame::return_own_value;
static constexpr MOUSE_CALLBACK trim_click_nose_up = frame::key_event_click<EVT_ELEVATOR_TRIM_NOSE_UP>;
static constexpr MOUSE_CALLBACK trim_click_nose_down =
    frame::key_event_click<EVT_ELEVATOR_TRIM_NOSE_DOWN>;

static constinit auto needle_table = frame::calibration_table(needle_points);
static constinit frame::needle_link trim_needle =
    frame::needle(trim_needle, trim_dial::needle, VAR_ELEVATOR_TRIM, needle_table, trim_needle_callback);
static constinit frame::static_image_link background =
    frame::background(background, DIAL_BITMAP, trim_needle);

static constinit auto mouse_rects = frame::click_list(
    frame::click_repeat(NOSE_UP_BOX, trim_click_nose_up),
    frame::click_repeat(NOSE_DOWN_BOX, trim_click_nose_down));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, trim_gauge_callback);
