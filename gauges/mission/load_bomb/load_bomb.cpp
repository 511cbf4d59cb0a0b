// tarn_load_bomb: an invisible gauge with no behaviour beyond the frame.
#include "frame.h"

static void GAUGE_CALL load_bomb_gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  frame::run_service(header, service, {});
}

static FAILURE_RECORD failures[1] = {};

static ELEMENT_STATIC_IMAGE background = {
    .header = frame::element_header(ELEMENT_TYPE_STATIC_IMAGE, 0x100, 0, 0, &failures[0]),
    .var = frame::module_var(VAR_NONE),
};

static ELEMENT_HEADER* root = &background.header;

static MOUSERECT mouse_rects[] = {
    frame::mouse_parent_begin(),
    frame::mouse_parent_end(),
    frame::mouse_end_of_list(),
};

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, &root, mouse_rects, load_bomb_gauge_callback);
