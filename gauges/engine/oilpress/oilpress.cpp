// orvik_oilpress_1 to orvik_oilpress_4: oil pressure of one engine, a dial
// and one needle held within its range.
#include "frame.h"
#include "oilpress_dial.h"
#include "templates.h"

// Module n reads engine n.
static constexpr int32_t oilpress_tokens[] = {
    VAR_ENGINE1_OIL_PRESSURE,
    VAR_ENGINE2_OIL_PRESSURE,
    VAR_ENGINE3_OIL_PRESSURE,
    VAR_ENGINE4_OIL_PRESSURE,
};
static_assert(GAUGE_INSTANCE >= 1 && GAUGE_INSTANCE <= 4, "instance is the engine number");
static constexpr int32_t oilpress_token = oilpress_tokens[GAUGE_INSTANCE - 1];

static void GAUGE_CALL oilpress_gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  frame::run_service(header, service, {});
}

// The ceiling lies far above the dial's last mark ('50' psi, 27940); where
// the needle stands beyond that mark is the host's placement.
static constexpr ELEMENT_CALLBACK oilpress_needle_callback = frame::needle_clamp<0.0, 135710.0>;

static FAILURE_RECORD failures[2] = {};

static constinit auto needle_table = frame::calibration_table(oilpress_dial::needle_points);

static ELEMENT_NEEDLE needle = {
    .header = frame::element_header(ELEMENT_TYPE_NEEDLE, oilpress_dial::NEEDLE_BITMAP,
                                    oilpress_dial::NEEDLE_X, oilpress_dial::NEEDLE_Y, &failures[1],
                                    nullptr, oilpress_dial::NEEDLE_PIVOT_X,
                                    oilpress_dial::NEEDLE_PIVOT_Y),
    .needle_var = frame::module_var(oilpress_token),
    .nonlinearity = needle_table.data(),
    .nonlinearity_count = static_cast<int32_t>(needle_table.size()),
    .needle_callback = oilpress_needle_callback,
};
static ELEMENT_HEADER* background_next[] = {&needle.header, nullptr};

static ELEMENT_STATIC_IMAGE background = {
    .header = frame::element_header(ELEMENT_TYPE_STATIC_IMAGE, oilpress_dial::DIAL_BITMAP, 0, 0,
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
    frame::gauge_header_record(GAUGE_NAME, &root, mouse_rects, oilpress_gauge_callback);
