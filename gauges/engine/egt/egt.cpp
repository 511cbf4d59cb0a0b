// orvik_egt_1 to orvik_egt_4: exhaust gas temperature of one engine, a dial
// and one needle held within the scale.
#include "egt_dial.h"
#include "../one_needle_dial.h"
#include "host_ids_engine.h"
#include "templates.h"

static constexpr int32_t egt_tokens[] = {
    VAR_ENGINE1_EGT_RANKINE,
    VAR_ENGINE2_EGT_RANKINE,
    VAR_ENGINE3_EGT_RANKINE,
    VAR_ENGINE4_EGT_RANKINE,
};

static constexpr GAUGE_CALLBACK egt_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK egt_needle_callback =
    frame::needle_clamp<egt_dial::NEEDLE_MIN, egt_dial::NEEDLE_MAX>;

using egt_records =
    engine::one_needle_dial<egt_dial::DIAL_BITMAP, egt_dial::needle,
                            egt_dial::needle_points, frame::engine_row<egt_tokens>(),
                            egt_needle_callback>;

constinit GAUGEHDR gauge_header = egt_records::header_record(egt_gauge_callback);
