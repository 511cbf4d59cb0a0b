// orvik_oilpress_1 to orvik_oilpress_4: oil pressure of one engine, a dial
// and one needle held within its range.
#include "host_ids_engine.h"
#include "oilpress_dial.h"
#include "../one_needle_dial.h"
#include "templates.h"

// Rows are in engine order; engine_row picks one as a template argument, so each module's variable
// is fixed at compile time.
static constexpr int32_t oilpress_tokens[] = {
    VAR_ENGINE1_OIL_PRESSURE,
    VAR_ENGINE2_OIL_PRESSURE,
    VAR_ENGINE3_OIL_PRESSURE,
    VAR_ENGINE4_OIL_PRESSURE,
};

static constexpr GAUGE_CALLBACK oilpress_gauge_callback = frame::base_gauge_callback;
// The ceiling of 135710 is far above the last mark, 27940, so a reading of 30000 passes unchanged
// and only negative or extreme values are held.
static constexpr ELEMENT_CALLBACK oilpress_needle_callback =
    frame::needle_clamp<oilpress_dial::NEEDLE_MIN, oilpress_dial::NEEDLE_MAX>;

using oilpress_records =
    engine::one_needle_dial<oilpress_dial::DIAL_BITMAP, oilpress_dial::needle,
                            oilpress_dial::needle_points, frame::engine_row<oilpress_tokens>(),
                            oilpress_needle_callback>;

constinit GAUGEHDR gauge_header = oilpress_records::header_record(oilpress_gauge_callback);
