// tarn_gearhandle: the LNDG GEAR handle. A click toggles the gear; the
// picture shows the handle up or down from the gear handle variable; every
// update in which that variable changed requests the gear sound.
#include "change_detector.h"
#include "gear_handle_layout.h"
#include "host_ids_gear.h"
#include "nonzero_switch.h"
#include "shapes.h"

using namespace gear_handle;

static constexpr double GEAR_UP = 0.0;
static constexpr double GEAR_DOWN = 16384.0;
static constexpr char GEAR_SOUND[] = "sound\\gearop.wav";

// Stand-alone record: the handle variable, read by the sound and the picture.
static constinit MODULE_VAR gear_handle_var = frame::module_var(VAR_GEAR_HANDLE_POSITION);
static MODULE_VAR* const records[] = {&gear_handle_var};

static constinit gear::change_detector gear_sound = {0.0f, 0.0f};

// A fall or a rise of the handle variable since the last update plays the
// gear sound; with the sound unbound the detector still moves on.
static void gear_sound_update() {
  const double g = gear_handle_var.value;
  if (gear::fall_test(gear_sound, g, GEAR_DOWN)) frame::play_sound(GEAR_SOUND);
  if (gear::rise_test(gear_sound, g, GEAR_UP)) frame::play_sound(GEAR_SOUND);
}

static void gear_handle_first_draw() { gear::clear(gear_sound); }

static constexpr frame::gauge_logic logic = {
    .records = records,
    .update = gear_sound_update,
    .first_draw = gear_handle_first_draw,
};
static constexpr GAUGE_CALLBACK gearhandle_gauge_callback = frame::gauge_callback<logic>;

static constexpr ELEMENT_CALLBACK nonzero_switch_callback = gear::nonzero_switch<&gear_handle_var>;
static constexpr MOUSE_CALLBACK gear_toggle_click = frame::key_event_click<EVT_GEAR_TOGGLE>;

static constinit frame::icon_link handle = frame::icon(
    handle, HANDLE_ID, HANDLE_AT, VAR_GEAR_HANDLE_POSITION, HANDLE_IMAGES, nonzero_switch_callback);
static constinit frame::static_image_link background = frame::background(background, PLATE_ID, handle);

static constinit auto mouse_rects =
    frame::click_list(frame::click(LETTERING_BOX, gear_toggle_click));

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, gearhandle_gauge_callback);
