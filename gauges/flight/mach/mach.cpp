// orvik_mach_meter: the Mach meter, one needle held within its scale.
#include "host_ids_flight.h"
#include "mach_dial.h"
#include "shapes.h"
#include "templates.h"

// Links one needle into the gauge: the header takes the background, which takes the needle, which
// takes its table and clamp callback. The mouse table is display-only, so clicks do nothing.
static constexpr GAUGE_CALLBACK mach_gauge_callback = frame::base_gauge_callback;
// At 20480 units per Mach, the limits 5760 and 20614 are about Mach 0.28 and 1.007.
static constexpr ELEMENT_CALLBACK mach_needle_callback =
    frame::needle_clamp<mach_dial::NEEDLE_MIN, mach_dial::NEEDLE_MAX>;

static constinit auto needle_table = frame::calibration_table(mach_dial::needle_points);
static constinit frame::needle_link needle =
    frame::needle(needle, mach_dial::needle, VAR_MACH_X20480, needle_table, mach_needle_callback);
static constinit frame::static_image_link background =
    frame::background(background, mach_dial::DIAL_BITMAP, needle);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, mach_gauge_callback);
