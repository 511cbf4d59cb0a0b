// tarn_fuel_Ldrop, tarn_fuel_Rdrop, tarn_fuel_left_cln, tarn_fuel_right_cln,
// tarn_fuel_center_cln: the quantity of one tank, a dial whose needle the
// tank variable drives unchanged through a two-point table from the tank's
// full mark to '0'.
#include "host_ids_fuel.h"
#include "instance_row.h"
#include "shapes.h"
#include "tank_dial.h"
#include "templates.h"

namespace {

struct tank_row {
  const char* gauge;
  int32_t token;         // the tank's quantity
  uint32_t dial_bitmap;  // the dial with the tank's full mark
  uint32_t needle_bitmap;
  dial_point full;       // the full mark and the value on it
};

constexpr tank_row tanks[] = {
    {"tarn_fuel_Ldrop", VAR_FUEL_LEFT_DROP_TANK, 0x1200, 0x1300, tank_dial::drop_full},
    {"tarn_fuel_Rdrop", VAR_FUEL_RIGHT_DROP_TANK, 0x1200, 0x1300, tank_dial::drop_full},
    {"tarn_fuel_left_cln", VAR_FUEL_LEFT_MAIN_TANK, 0x1200, 0x1300, tank_dial::main_full},
    {"tarn_fuel_right_cln", VAR_FUEL_RIGHT_MAIN_TANK, 0x1300, 0x1400, tank_dial::main_full},
    {"tarn_fuel_center_cln", VAR_FUEL_CENTER_TANK, 0x1400, 0x1500, tank_dial::centre_full},
};

constexpr tank_row tank = frame::instance_row<tanks>();

constexpr needle_place needle_at = tank_dial::needle(tank.needle_bitmap);
constexpr dial_point needle_points[] = {tank.full, tank_dial::zero};

}  // namespace

static constexpr ELEMENT_CALLBACK fuel_tank_needle_callback = frame::return_own_value;
static constexpr GAUGE_CALLBACK fuel_tank_gauge_callback = frame::base_gauge_callback;

static constinit auto needle_table = frame::calibration_table(needle_points);
static constinit frame::needle_link needle =
    frame::needle(needle, needle_at, tank.token, needle_table, fuel_tank_needle_callback);
static constinit frame::static_image_link background =
    frame::background(background, tank.dial_bitmap, needle);

static constinit auto mouse_rects = frame::display_only();

constinit GAUGEHDR gauge_header =
    frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, fuel_tank_gauge_callback);
