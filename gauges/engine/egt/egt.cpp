// orvik_egt_1 to orvik_egt_4: exhaust gas temperature of one engine, a dial
// and one needle held within the scale.
#include "egt_dial.h"
#include "frame.h"
#include "templates.h"

// Module n reads engine n.
static constexpr int32_t egt_tokens[] = {
    VAR_ENGINE1_EGT_RANKINE,
    VAR_ENGINE2_EGT_RANKINE,
    VAR_ENGINE3_EGT_RANKINE,
    VAR_ENGINE4_EGT_RANKINE,
};
static_assert(GAUGE_INSTANCE >= 1 && GAUGE_INSTANCE <= 4, "instance is the engine number");
static constexpr int32_t egt_token = egt_tokens[GAUGE_INSTANCE - 1];

static void GAUGE_CALL egt_gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  frame::run_service(header, service, {});
}

static constexpr ELEMENT_CALLBACK egt_needle_callback = frame::needle_clamp<420.0, 2292.0>;

static FAILURE_RECORD failures[2] = {};

static constinit auto needle_table = frame::calibration_table(egt_dial::needle_points);

static ELEMENT_NEEDLE needle = {
    .header = frame::element_header(ELEMENT_TYPE_NEEDLE, egt_dial::NEEDLE_BITMAP,
                                    egt_dial::NEEDLE_X, egt_dial::NEEDLE_Y, &failures[1], nullptr,
                                    egt_dial::NEEDLE_PIVOT_X, egt_dial::NEEDLE_PIVOT_Y),
    .needle_var = frame::module_var(egt_token),
    .nonlinearity = needle_table.data(),
    .nonlinearity_count = static_cast<int32_t>(needle_table.size()),
    .needle_callback = egt_needle_callback,
};
static ELEMENT_HEADER* background_next[] = {&needle.header, nullptr};

static ELEMENT_STATIC_IMAGE background = {
    .header = frame::element_header(ELEMENT_TYPE_STATIC_IMAGE, egt_dial::DIAL_BITMAP, 0, 0,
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
    frame::gauge_header_record(GAUGE_NAME, &root, mouse_rects, egt_gauge_callback);
