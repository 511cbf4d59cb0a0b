// orvik_ff_1 to orvik_ff_4: fuel flow of one engine, a dial and one needle
// held within the scale.
#include "ff_dial.h"
#include "../one_needle_dial.h"
#include "host_ids_engine.h"
#include "templates.h"

static constexpr int32_t ff_tokens[] = {
    VAR_ENGINE1_FUEL_FLOW_PPH,
    VAR_ENGINE2_FUEL_FLOW_PPH,
    VAR_ENGINE3_FUEL_FLOW_PPH,
    VAR_ENGINE4_FUEL_FLOW_PPH,
};

static constexpr GAUGE_CALLBACK ff_gauge_callback = frame::base_gauge_callback;
static constexpr ELEMENT_CALLBACK ff_needle_callback =
    frame::needle_clamp<ff_dial::NEEDLE_MIN, ff_dial::NEEDLE_MAX>;

using ff_records =
    engine::one_needle_dial<ff_dial::DIAL_BITMAP, ff_dial::needle,
                            ff_dial::needle_points, frame::engine_row<ff_tokens>(),
                            ff_needle_callback>;

constinit GAUGEHDR gauge_header = ff_records::header_record(ff_gauge_callback);
