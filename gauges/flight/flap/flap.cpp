// orvik_flap: the flap position indicator, one needle and an upper and a
// lower zone that move the flaps one step up or down.
#include "flap_dial.h"
#include "host_ids_flight.h"
#include "shapes.h"
#include "templates.h"

using namespace flap_dial;

// The flaps position as of the latest pre-update.
static constinit MODULE_VAR flaps_record = frame::module_var(VAR_FLAPS_POSITION);
static MODULE_VAR* const flap_records[] = {&flaps_record};
static constexpr frame::gauge_logic flap_logic = {.records = flap_records};
static constexpr GAUGE_CALLBACK flap_gauge_callback = frame::gauge_callback<flap_logic>;

// The own value, bounded by tests on the refreshed record rather than on the
// own value itself: only a record beyond the travel (strictly) puts the
// needle at its end; a NaN record leaves the own value.
static double GAUGE_CALL flap_needle_callback(ELEMENT_HEADER* element) {
  double r = frame::own_value(element);
  const double s = flaps_record.value;
  if (s < FULLY_UP) r = FULLY_UP;
  if (s > FULLY_DOWN) r = FULLY_DOWN;
  return r;
}

static constexpr MOUSE_CALLBACK flap_click_up = frame::key_event_click<EVT_FLAPS_UP>;
static constexpr MOUSE_CALLBACK flap_click_down = frame::key_event_click<EVT_FLAPS_DOWN>;

static constinit auto needle_table = frame::calibration_table(needle_points);
static constinit frame::needle_link flap_needle =
    frame::needle(flap_needle, flap_dial::needle, VAR_FLAPS_POSITION, needle_table, flap_needle_callback);
static constinit frame::static_image_link background =
    frame::background(background, DIAL_BITMAP, flap_needle);

static constinit auto mouse_rects =
    frame::click_list(frame::click(UP_BOX, flap_click_up), frame::click(DOWN_BOX, flap_click_down));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, flap_gauge_callback);
