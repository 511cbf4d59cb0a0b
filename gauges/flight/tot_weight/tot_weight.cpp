// orvik_tot_weight: the total weight as text without decimals, a fixed
// 97632 plus a host variable.
#include "../numeric_text.h"  // first: see there
#include "host_ids_flight.h"
#include "shapes.h"
#include "tot_weight_layout.h"

static constexpr double FIXED_WEIGHT = 97632.0;

static constinit MODULE_VAR addend_record = frame::module_var(VAR_TOTAL_WEIGHT_ADDEND);
static MODULE_VAR* const tot_weight_records[] = {&addend_record};
static constexpr frame::gauge_logic tot_weight_logic = {.records = tot_weight_records};
static constexpr GAUGE_CALLBACK tot_weight_gauge_callback = frame::gauge_callback<tot_weight_logic>;

// The sum is formed in double, then rounded once to float for the text.
static double GAUGE_CALL tot_weight_text(ELEMENT_HEADER* element) {
  return flight::numeric_text<flight::no_decimals>(element, FIXED_WEIGHT + addend_record.value);
}

// The element's own variable is not read.
static constexpr frame::text_style weight_text_style = {
    .fg_colour = 0x00FFFFFF, .bg_colour = 0x001F1F1F, .hilite_colour = 0, .font_weight = 500};
static constinit frame::string_link weight_text =
    frame::string(weight_text, tot_weight::TEXT_BOX, VAR_NONE, weight_text_style, tot_weight_text);
static constinit frame::static_image_link background =
    frame::background(background, tot_weight::FIELD_BITMAP, weight_text);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, tot_weight_gauge_callback);
