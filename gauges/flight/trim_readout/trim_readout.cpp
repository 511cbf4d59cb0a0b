// _AAA_TEST_DIAL_elevator_trim: the elevator trim position as text with two
// decimals, on a plain grey box.
#include "../numeric_text.h"  // first: see there
#include "host_ids_flight.h"
#include "shapes.h"
#include "trim_readout_layout.h"

// Shows one variable as text: the header takes the background, which takes the string element,
// whose callback formats that element's own value.
static constexpr GAUGE_CALLBACK trim_test_gauge_callback = frame::base_gauge_callback;

static double GAUGE_CALL trim_test_text(ELEMENT_HEADER* element) {
  return flight::numeric_text<flight::two_decimals>(element, frame::own_value(element));
}

static constexpr frame::text_style trim_text_style = {
    .fg_colour = 0x00FFFFFF, .bg_colour = 0, .hilite_colour = 0, .font_weight = 700};
static constinit frame::string_link trim_text =
    frame::string(trim_text, trim_readout::TEXT_BOX, VAR_ELEVATOR_TRIM, trim_text_style, trim_test_text);
static constinit frame::static_image_link background =
    frame::background(background, trim_readout::BOX_BITMAP, trim_text);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, trim_test_gauge_callback);
