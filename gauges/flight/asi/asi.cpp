// The airspeed indicator: the needle shows hundreds of knots, a tens drum
// behind the face's window the knots within the hundred. One design, three
// modules; the module's row says whether it makes the take-off callouts
// (60 and 70 knots, then go or abort after a counted run with engine 1's
// water injection on).
#include "asi_design.h"
#include "host_ids_flight.h"
#include "instance_row.h"
#include "shapes.h"
#include "templates.h"

namespace {

// Whether the module makes the take-off callouts.
enum asi_sound { TAKEOFF_CALLOUTS, NO_SOUND };

struct asi_instance {
  const char* gauge;
  asi_sound sound;
};

constexpr asi_instance instances[] = {
    {"tarn_asi", TAKEOFF_CALLOUTS},
    {"tarn_asi_TEST9", TAKEOFF_CALLOUTS},  // the same gauge under a second name
    {"orvik_asi", NO_SOUND},               // dial only, base skeleton
};
constexpr asi_instance instance = frame::instance_row<instances>();

}  // namespace

// ---- take-off callouts (callout modules only) ----

static constinit MODULE_VAR airspeed = frame::module_var(VAR_AIRSPEED_KNOTS);
static constinit MODULE_VAR injection = frame::module_var(VAR_ENGINE1_INJECTION_ON);
static MODULE_VAR* const records[] = {&airspeed, &injection};  // refresh order

static constinit float callout60_done = 0.0f;
static constinit float callout70_done = 0.0f;
static constinit float takeoff_roll_count = 0.0f;
static constinit int32_t go_nogo_armed = 0;

// Counted updates of the roll after which go or abort is called.
static constexpr float TAKEOFF_ROLL_UPDATES = 351.0f;
// Above it the call is go, below it abort; exactly on it the decision waits.
static constexpr double DECISION_KNOTS = 121.0;

// Runs after the records are refreshed. Each step sees the state the step
// before left, so one update can request two sounds. A NaN airspeed fails
// every test: no call, nothing cleared, nothing counted.
static void takeoff_callouts() {
  const double v = airspeed.value;
  const double w = injection.value;

  if (v > 58.0 && v < 60.0 && callout60_done == 0.0) {
    frame::play_sound("sound\\60kts.wav");
    callout60_done = 1.0f;
  }
  if (v < 58.0 || v > 60.0) callout60_done = 0.0f;  // re-armed on either side

  if (v > 68.0 && v < 70.0 && callout70_done == 0.0) {
    frame::play_sound("sound\\70kts.wav");
    callout70_done = 1.0f;
  }
  if (v < 68.0) callout70_done = 0.0f;  // re-armed only below the window

  // The count is never reset by leaving the window: stretches add up.
  if (w == 1.0 && v > 70.0 && v < 130.0) takeoff_roll_count = takeoff_roll_count + 1.0f;

  if (static_cast<double>(takeoff_roll_count) == static_cast<double>(TAKEOFF_ROLL_UPDATES))
    go_nogo_armed = 1;

  // Decided whatever injection and the window say, in the arming update too.
  if (go_nogo_armed == 1) {
    if (v > DECISION_KNOTS) {
      frame::play_sound("sound\\go.wav");
      takeoff_roll_count = 0.0f;
      go_nogo_armed = 0;
    } else if (v < DECISION_KNOTS) {
      frame::play_sound("sound\\abort.wav");
      go_nogo_armed = 0;
      takeoff_roll_count = 0.0f;
    }
  }
}

static void reset_callouts() {
  takeoff_roll_count = 0.0f;
  callout60_done = 0.0f;
  callout70_done = 0.0f;
  go_nogo_armed = 0;
}

static constexpr frame::gauge_logic callout_logic = {
    .records = records,
    .update = takeoff_callouts,
    .first_draw = reset_callouts,
};

static constexpr GAUGE_CALLBACK asi_callout_gauge_callback = frame::gauge_callback<callout_logic>;
static constexpr GAUGE_CALLBACK asi_gauge_callback = frame::base_gauge_callback;

// ---- elements ----

// The moving image's second variable, unchanged.
static double GAUGE_CALL return_y_value(ELEMENT_HEADER* element) {
  return reinterpret_cast<ELEMENT_MOVING_IMAGE*>(element)->y_var.value;
}

static constexpr ELEMENT_CALLBACK asi_needle_callback =
    frame::needle_clamp<asi::NEEDLE_MIN_KNOTS, asi::NEEDLE_MAX_KNOTS>;
static constexpr ELEMENT_CALLBACK asi_drum_x_callback = frame::return_own_value;
static constexpr ELEMENT_CALLBACK asi_drum_y_callback = return_y_value;

static constinit auto needle_table = frame::calibration_table(asi::needle_points);
static constinit frame::needle_link needle =
    frame::needle(needle, asi::needle, VAR_AIRSPEED_KNOTS, needle_table, asi_needle_callback);

// The tens drum; the y range is 0 to 0, so it never moves vertically.
static constinit frame::moving_image_link drum = frame::moving_image(
    drum, asi::DRUM_STRIP_ID, asi::DRUM_AT, VAR_AIRSPEED_KNOTS, asi::DRUM_X_MAX,
    VAR_NONE, asi_drum_x_callback, asi_drum_y_callback, needle);

static constinit frame::static_image_link face = frame::background(face, asi::FACE_ID, drum);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header = frame::gauge_header_record(
    GAUGE_NAME, face, mouse_rects,
    instance.sound == TAKEOFF_CALLOUTS ? asi_callout_gauge_callback : asi_gauge_callback);
