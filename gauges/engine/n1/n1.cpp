// orvik_n1_1 to orvik_n1_4: engine speed of one engine in percent, a dial
// with a main needle and, over it, the needle of a vernier sub-dial.
#include "frame.h"
#include "n1_dial.h"
#include "templates.h"

// Module n reads engine n; engine 1's module carries its dial under its own
// id.
struct n1_instance {
  int32_t token;
  uint32_t dial_bitmap;
};
static constexpr n1_instance n1_instances[] = {
    {VAR_ENGINE1_RPM_PERCENT, n1_dial::DIAL_BITMAP_ENGINE1},
    {VAR_ENGINE2_RPM_PERCENT, n1_dial::DIAL_BITMAP},
    {VAR_ENGINE3_RPM_PERCENT, n1_dial::DIAL_BITMAP},
    {VAR_ENGINE4_RPM_PERCENT, n1_dial::DIAL_BITMAP},
};
static_assert(GAUGE_INSTANCE >= 1 && GAUGE_INSTANCE <= 4, "instance is the engine number");
static constexpr n1_instance engine = n1_instances[GAUGE_INSTANCE - 1];

// The speed as of the latest pre-update, for the vernier.
static MODULE_VAR n1_vernier_var = frame::module_var(engine.token);
static MODULE_VAR* const n1_records[] = {&n1_vernier_var};

static constexpr frame::gauge_logic n1_logic = {.records = n1_records, .record_count = 1};

static void GAUGE_CALL n1_gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  frame::run_service(header, service, n1_logic);
}

// The record plus 6 while it reads above 0, else the element's own value.
// One positive test, so that 0, -0, negatives and NaN all take the own
// value; nothing holds the result within the sub-dial.
template <const MODULE_VAR& RECORD>
double GAUGE_CALL vernier_offset(ELEMENT_HEADER* element) {
  double v = RECORD.value;
  if (v > 0.0) return v + 6.0;
  return frame::own_value(element);
}

static constexpr ELEMENT_CALLBACK n1_needle_callback = frame::needle_clamp<0.0, 100.0>;
static constexpr ELEMENT_CALLBACK n1_vernier_callback = vernier_offset<n1_vernier_var>;

static FAILURE_RECORD failures[3] = {};

static constinit auto vernier_table = frame::calibration_table(n1_dial::vernier_points);

static ELEMENT_NEEDLE vernier = {
    .header = frame::element_header(ELEMENT_TYPE_NEEDLE, n1_dial::VERNIER_BITMAP,
                                    n1_dial::VERNIER_X, n1_dial::VERNIER_Y, &failures[2], nullptr,
                                    n1_dial::VERNIER_PIVOT_X, n1_dial::VERNIER_PIVOT_Y),
    .needle_var = frame::module_var(engine.token),
    .nonlinearity = vernier_table.data(),
    .nonlinearity_count = static_cast<int32_t>(vernier_table.size()),
    .needle_callback = n1_vernier_callback,
};
static ELEMENT_HEADER* needle_next[] = {&vernier.header, nullptr};

static constinit auto needle_table = frame::calibration_table(n1_dial::needle_points);

static ELEMENT_NEEDLE needle = {
    .header = frame::element_header(ELEMENT_TYPE_NEEDLE, n1_dial::NEEDLE_BITMAP, n1_dial::NEEDLE_X,
                                    n1_dial::NEEDLE_Y, &failures[1], needle_next,
                                    n1_dial::NEEDLE_PIVOT_X, n1_dial::NEEDLE_PIVOT_Y),
    .needle_var = frame::module_var(engine.token),
    .nonlinearity = needle_table.data(),
    .nonlinearity_count = static_cast<int32_t>(needle_table.size()),
    .needle_callback = n1_needle_callback,
};
static ELEMENT_HEADER* background_next[] = {&needle.header, nullptr};

static ELEMENT_STATIC_IMAGE background = {
    .header = frame::element_header(ELEMENT_TYPE_STATIC_IMAGE, engine.dial_bitmap, 0, 0,
                                    &failures[0], background_next),
    .var = frame::module_var(VAR_NONE),
};
static ELEMENT_HEADER* root = &background.header;

static MOUSERECT mouse_rects[] = {
    frame::mouse_parent_begin(),
    frame::mouse_parent_end(),
    frame::mouse_end_of_list(),
};

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, &root, mouse_rects, n1_gauge_callback);
