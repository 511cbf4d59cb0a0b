// tarn_fire_warn: the FIRE WARNING AND FUEL SHUTOFF strip. TEST ALL toggles
// the module's test flag, which lights all six handles and asks for the
// warning sound while it is on; the flag is published to the host as the
// named variable "test". Each handle box toggles its engine's fuel
// shut-off valve.
#include "fire_warn_layout.h"
#include "shapes.h"
#include "templates.h"

using namespace fire_warn;

// 1 while the test is on. A full aligned int32: the host may write all four
// bytes through the published address.
static constinit int32_t fire_test_flag = 0;
static_assert(sizeof fire_test_flag == 4 && alignof(int32_t) == 4);

static constexpr char FIRE_TEST_VARIABLE[] = "test";
static constexpr char FIRE_WARNING_SOUND[] = "sound\\firewarn.wav";

static void fire_warn_first_draw() { fire_test_flag = 0; }

static constexpr frame::gauge_logic logic = {
    .first_draw = fire_warn_first_draw,
    .named_flag = &fire_test_flag,
    .named_name = FIRE_TEST_VARIABLE,
};

static constexpr GAUGE_CALLBACK fire_warn_gauge_callback = frame::gauge_callback<logic>;

// The flag is the image index, read as unsigned (a value written from
// outside may be anything); the sound is asked for at every evaluation
// while the test is exactly on.
static double GAUGE_CALL fire_test_overlay_callback(ELEMENT_HEADER*) {
  const int32_t flag = fire_test_flag;
  if (flag == 1) frame::play_sound(FIRE_WARNING_SOUND);
  return static_cast<double>(static_cast<uint32_t>(flag));
}

static constexpr MOUSE_CALLBACK fire_test_toggle_click = frame::toggle_flag_click<fire_test_flag>;

// A handle box's click: the valve toggle of its simulator engine.
static constexpr uint32_t fuel_shutoff_events[4] = {
    EVT_ENGINE1_FUEL_SHUTOFF_TOGGLE,
    EVT_ENGINE2_FUEL_SHUTOFF_TOGGLE,
    EVT_ENGINE3_FUEL_SHUTOFF_TOGGLE,
    EVT_ENGINE4_FUEL_SHUTOFF_TOGGLE,
};
template <int32_t ENGINE>
inline constexpr MOUSE_CALLBACK fire_handle_click =
    frame::key_event_click<fuel_shutoff_events[ENGINE - 1]>;

template <size_t N>
static constexpr MOUSERECT handle_child() {
  constexpr handle_box b = handle_boxes[N];
  return frame::click(b.box, fire_handle_click<b.engine>);
}

// ---- element chain, declared last-first ----

static constinit frame::icon_link overlay =
    frame::icon(overlay, OVERLAY_BITMAP, OVERLAY_AT, VAR_NONE, OVERLAY_IMAGES, fire_test_overlay_callback);
static constinit frame::static_image_link background =
    frame::background(background, STRIP_BITMAP, overlay);

static constinit auto mouse_rects = frame::click_list(
    frame::click_repeat(TEST_BOX, fire_test_toggle_click),
    handle_child<0>(), handle_child<1>(), handle_child<2>(), handle_child<3>());

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, fire_warn_gauge_callback);
