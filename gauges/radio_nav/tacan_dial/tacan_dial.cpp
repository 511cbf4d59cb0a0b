// orvik_tacan (the distance dial): TACAN distance, 0 to 100 nautical miles,
// one needle held within the scale.
#include "host_ids_radio_nav.h"
#include "shapes.h"
#include "tacan_dial_layout.h"
#include "templates.h"

static constexpr ELEMENT_CALLBACK tacan_range_needle_callback = frame::needle_clamp<0.0, 100.0>;

static constinit auto needle_table = frame::calibration_table(tacan_dial::needle_points);
// The initializer names the object being initialized, so needle must already be declared there;
// table and callback have to stand above it.
static constinit frame::needle_link needle = frame::needle(
    needle, tacan_dial::needle, VAR_TACAN_DISTANCE_NM, needle_table, tacan_range_needle_callback);
// Takes the needle as an argument, so it must come after it; the gauge header below is given the
// background alone.
static constinit frame::static_image_link background =
    frame::background(background, tacan_dial::DIAL_BITMAP, needle);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, frame::base_gauge_callback);
