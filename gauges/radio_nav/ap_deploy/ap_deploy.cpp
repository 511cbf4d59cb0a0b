// ap_platform_deploy: the handle that deploys the autopilot platform. It
// opens the platform's panel window; the platform's PUSH button sends the
// same toggle to close it.
#include "host_ids_radio_nav.h"
#include "shapes.h"
#include "templates.h"

static constexpr MOUSE_CALLBACK ap_deploy_click = frame::key_event_click<EVT_TOGGLE_PANEL_WINDOW_4>;

static constinit frame::static_image_link handle = frame::background(handle, 0x100);

// The box as the panel has it: inside the 106 x 130 picture, one column in
// from its left edge.
static constinit auto mouse_rects =
    frame::click_list_with_tooltip("Deploy Autopilot", frame::click({1, 0, 102, 127}, ap_deploy_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, handle, mouse_rects, frame::base_gauge_callback);
