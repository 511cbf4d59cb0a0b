// tarn_brake_chute: the BRAKE CHUTE / DEPLOY T-handle. A click toggles the
// brake chute; the picture follows the changes of the brake-chute state,
// not its level: pulled at the evaluation that sees it rise, pushed in at
// the one that sees it fall, and the icon's own value in between.
#include "brake_chute_layout.h"
#include "change_detector.h"
#include "host_ids_gear.h"
#include "shapes.h"
#include "templates.h"

using namespace brake_chute;

static constexpr double STATE_LOW = 0.0;
static constexpr double STATE_HIGH = 1.0;

static constinit MODULE_VAR brake_chute_var = frame::module_var(VAR_BRAKE_CHUTE_STATE);
static MODULE_VAR* const records[] = {&brake_chute_var};

static constinit gear::change_detector handle_edges = {0.0f, 0.0f};

static void brake_chute_first_draw() { gear::clear(handle_edges); }

static constexpr frame::gauge_logic logic = {
    .records = records,
    .first_draw = brake_chute_first_draw,
};
static constexpr GAUGE_CALLBACK brake_chute_gauge_callback = frame::gauge_callback<logic>;

// The detector advances at every evaluation of the icon, against the state
// the latest pre-update read.
static double GAUGE_CALL brake_chute_edge_callback(ELEMENT_HEADER* element) {
  double r = frame::own_value(element);
  const double v = brake_chute_var.value;
  if (gear::rise_test(handle_edges, v, STATE_LOW)) r = 1.0;
  if (gear::fall_test(handle_edges, v, STATE_HIGH)) r = 0.0;
  return r;
}

static constexpr MOUSE_CALLBACK brake_chute_click = frame::key_event_click<EVT_BRAKE_CHUTE_TOGGLE>;

static constinit frame::icon_link handle =
    frame::icon(handle, HANDLE_ID, HANDLE_AT, VAR_NONE, HANDLE_IMAGES, brake_chute_edge_callback);
static constinit frame::static_image_link background = frame::background(background, BACKDROP_ID, handle);

static constinit auto mouse_rects = frame::click_list(frame::click(HANDLE_BOX, brake_chute_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, brake_chute_gauge_callback);
