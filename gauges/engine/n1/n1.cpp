// orvik_n1_1 to orvik_n1_4: engine speed of one engine in percent, a dial
// with a main needle and, over it, the needle of a vernier sub-dial.
#include "instance_row.h"
#include "n1_dial.h"
#include "shapes.h"
#include "templates.h"

// Module n reads engine n; engine 1's module carries its dial under its own
// id.
struct n1_instance {
  const char* gauge;
  int32_t token;
  uint32_t dial_bitmap;
};
static constexpr n1_instance n1_instances[] = {
    {"orvik_n1_1", VAR_ENGINE1_RPM_PERCENT, n1_dial::DIAL_BITMAP_ENGINE1},
    {"orvik_n1_2", VAR_ENGINE2_RPM_PERCENT, n1_dial::DIAL_BITMAP},
    {"orvik_n1_3", VAR_ENGINE3_RPM_PERCENT, n1_dial::DIAL_BITMAP},
    {"orvik_n1_4", VAR_ENGINE4_RPM_PERCENT, n1_dial::DIAL_BITMAP},
};
static constexpr const n1_instance& engine = frame::engine_row<n1_instances>();

// The speed as of the latest pre-update, for the vernier.
static constinit MODULE_VAR n1_vernier_var = frame::module_var(engine.token);
static MODULE_VAR* const n1_records[] = {&n1_vernier_var};

static constexpr frame::gauge_logic n1_logic = {.records = n1_records};
static constexpr GAUGE_CALLBACK n1_gauge_callback = frame::gauge_callback<n1_logic>;

// The record plus 6 while it reads above 0, else the element's own value.
// One positive test, so that 0, -0, negatives and NaN all take the own
// value; nothing holds the result within the sub-dial.
template <const MODULE_VAR& RECORD>
double GAUGE_CALL vernier_offset(ELEMENT_HEADER* element) {
  double v = RECORD.value;
  if (v > 0.0) return v + 6.0;
  return frame::own_value(element);
}

static constexpr ELEMENT_CALLBACK n1_needle_callback =
    frame::needle_clamp<n1_dial::NEEDLE_MIN, n1_dial::NEEDLE_MAX>;
static constexpr ELEMENT_CALLBACK n1_vernier_callback = vernier_offset<n1_vernier_var>;

static constinit auto vernier_table = frame::calibration_table(n1_dial::vernier_points);
static constinit frame::needle_link vernier =
    frame::needle(vernier, n1_dial::vernier, engine.token, vernier_table, n1_vernier_callback);

static constinit auto needle_table = frame::calibration_table(n1_dial::needle_points);
static constinit frame::needle_link needle =
    frame::needle(needle, n1_dial::needle, engine.token, needle_table, n1_needle_callback, vernier);

static constinit frame::static_image_link background =
    frame::background(background, engine.dial_bitmap, needle);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, n1_gauge_callback);
