// orvik_egt_1 to orvik_egt_4: exhaust gas temperature of one engine, a dial
// and one needle held within the scale.
#include "egt_dial.h"
#include "shapes.h"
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

static constexpr ELEMENT_CALLBACK egt_needle_callback = frame::needle_clamp<420.0, 2292.0>;

static constinit auto needle_table = frame::calibration_table(egt_dial::needle_points);
static constinit frame::needle_link needle =
    frame::needle(needle, egt_dial::needle, egt_token, needle_table, egt_needle_callback);
static constinit frame::static_image_link background =
    frame::background(background, egt_dial::DIAL_BITMAP, needle);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, frame::base_gauge_callback);
