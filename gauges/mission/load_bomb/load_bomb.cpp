// tarn_load_bomb: an invisible gauge with no behaviour beyond the frame.
#include "shapes.h"

static constexpr GAUGE_CALLBACK load_bomb_gauge_callback = frame::base_gauge_callback;

static constinit frame::static_image_link background = frame::background(background, 0x100);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, load_bomb_gauge_callback);
