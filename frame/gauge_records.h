// Records the host reads from and writes into a gauge module, word for word.
// Every record is packed to 4 bytes: the host's doubles sit on 4-byte
// boundaries (MODULE_VAR's value at byte 12, a moving image's x_max at 100).
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "gauge_call.h"

#pragma pack(push, 4)

// PANELS and the callback types use these through pointers before the definitions, so the bare
// names are enough.
struct GAUGEHDR;
struct ELEMENT_HEADER;
struct MODULE_VAR;

// The host's services table, written into ImportTable before any gauge code
// runs. Its first four words are the services the gauges call; results are
// 32-bit and ignored.
struct PANELS {
  int32_t(GAUGE_CALL* trigger_key_event)(uint32_t event_id, uint32_t value);
  // pre_update() in frame.cpp calls this for each stand-alone record before the gauge's own
  // update, which then reads refreshed values.
  int32_t(GAUGE_CALL* lookup_var)(MODULE_VAR* var);
  // Pre-install passes the flag's address, not its value; pre-kill withdraws the same name through
  // the service below.
  int32_t(GAUGE_CALL* register_var_by_name)(void* flag, int32_t type_code,
                                           const char* name);
  int32_t(GAUGE_CALL* unregister_var_by_name)(const char* name);
};

using GAUGE_CALLBACK = void(GAUGE_CALL*)(GAUGEHDR* header, int32_t service,
                                         uint32_t extra);
using MODULE_HOOK = void(GAUGE_CALL*)();
using ELEMENT_CALLBACK = double(GAUGE_CALL*)(ELEMENT_HEADER* element);

struct PIXPOINT {
  int32_t x;
  int32_t y;
};
using MOUSE_CALLBACK = int32_t(GAUGE_CALL*)(PIXPOINT* point, uint32_t flags);

// Exported as Linkage.
struct GAUGESLINKAGE {
  uint32_t module_id;  // 0x13
  MODULE_HOOK module_init;
  MODULE_HOOK module_deinit;
  uint32_t flags;
  uint32_t priority;
  uint32_t version;  // 0x800
  GAUGEHDR* gauge_headers[2];  // one header, then null
};

struct GAUGESIMPORT_ENTRY {
  uint32_t id;
  // Null until the host fills it in. frame::panels() reads it through a volatile pointer, because
  // the compiler cannot see that write.
  PANELS* panels;
};

// Exported as ImportTable: {0x0F, panels}, {0, 0}.
struct GAUGESIMPORT {
  GAUGESIMPORT_ENTRY entries[2];
};

// A simulator variable: the module sets only the token.
struct MODULE_VAR {
  int32_t token;
  uint32_t host_ptr;
  uint32_t host_type;
  // Packing keeps this at byte 12. With 8-byte alignment it would move to byte 16 and the record
  // would grow from 28 to 32 bytes.
  double value;
  uint8_t host_value_b[8];
};

// One needle calibration point.
struct NONLINEARITY {
  int32_t x;
  int32_t y;
  double value;
  // calibration_table() starts this at 0.0; the host needs the table writable, so it must not be
  // const.
  double host_work;
};

// An element's empty failure list.
struct FAILURE_RECORD {
  uint32_t words[3];
};

// The common start of every element kind: 15 words, placed first so that a pointer to the header
// also points to the whole record. Each kind puts its first MODULE_VAR straight after it, at word
// 16, and frame::own_value() depends on that.
struct ELEMENT_HEADER {
  uint32_t element_type;
  uint32_t bitmap_id;
  int32_t pos_x;
  int32_t pos_y;
  uint32_t host_work_a;
  uint32_t host_work_b;
  int32_t pivot_x;
  int32_t pivot_y;
  GAUGEHDR* gauge_header;
  uint32_t host_link;
  // element_at() steps to next_list[0]; a null list or a null first entry ends the chain.
  ELEMENT_HEADER** next_list;  // null, or {next, null}
  FAILURE_RECORD* failure_list;
  // element_header() starts this at 0x83. element_set_flags() and element_clear_flags() change
  // bits at run time, so element records must be writable.
  uint32_t image_flags;
  uint32_t host_work_c;
  uint32_t host_work_d;
};

struct ELEMENT_STATIC_IMAGE {
  ELEMENT_HEADER header;
  MODULE_VAR var;
  // Reserved names give the words they cover, counted from 1 and both ends included: 23 to 24 is 2
  // words, 31 to 56 is 26. A field carved out of a gap must shorten the array by its own size.
  uint32_t reserved_23_24[2];
};

struct ELEMENT_NEEDLE {
  ELEMENT_HEADER header;
  MODULE_VAR needle_var;
  uint32_t reserved_23_28[6];
  NONLINEARITY* nonlinearity;
  // The pointer above carries no length, so this must match the number of points in the table.
  int32_t nonlinearity_count;
  uint32_t reserved_31_56[26];
  ELEMENT_CALLBACK needle_callback;
  uint32_t reserved_58_59[2];
};

struct ELEMENT_STRING {
  ELEMENT_HEADER header;
  MODULE_VAR string_var;
  uint32_t reserved_23_46[24];
  char* text_buffer;  // supplied by the host
  uint32_t reserved_48;
  int32_t box_w;
  int32_t box_h;
  uint32_t reserved_51_52[2];
  // Red is the low byte: pure red is 0x000000FF, pure blue 0x00FF0000.
  uint32_t fg_colour;  // 0x00BBGGRR
  uint32_t bg_colour;
  uint32_t hilite_colour;
  uint32_t reserved_56_62[7];
  // Stored in the record, not pointed to: 31 characters and the NUL fill words 63 to 70, which
  // puts font_weight at 71.
  char font_face[32];
  int32_t font_weight;
  uint32_t charset;
  uint32_t reserved_73;
  uint32_t text_flags;
  uint32_t reserved_75_78[4];
  ELEMENT_CALLBACK string_callback;
  uint32_t reserved_80_81[2];
};

struct ELEMENT_ICON {
  ELEMENT_HEADER header;
  MODULE_VAR icon_var;
  uint32_t reserved_23;
  uint32_t icon_mode;
  uint32_t reserved_25_28[4];
  int32_t image_count;
  uint32_t reserved_30_33[4];
  ELEMENT_CALLBACK icon_callback;
  uint32_t reserved_35;
};

// Each axis has its own variable and callback, and panel::frame() evaluates both. own_value()
// reaches x_var only, since y_var starts at word 29, so code that needs the second value must read
// y_var itself.
struct ELEMENT_MOVING_IMAGE {
  ELEMENT_HEADER header;
  MODULE_VAR x_var;
  uint32_t reserved_23_25[3];
  double x_max;
  uint32_t reserved_28;
  MODULE_VAR y_var;
  uint32_t reserved_36_61[26];
  ELEMENT_CALLBACK x_callback;
  ELEMENT_CALLBACK y_callback;
  uint32_t reserved_64_67[4];
};

// A click-area record. `action` is the child's mouse callback or, on a
// tooltip record, the tooltip text.
union MOUSE_ACTION {
  // rect_type tells which member is in use. A record built without an action gets a null callback,
  // because the first member is the one initialised.
  MOUSE_CALLBACK callback;
  const char* tooltip_text;
};

// Records form a flat array with no count: parent and end-of-parent records bracket their
// children, and an end-of-list record closes it.
struct MOUSERECT {
  uint32_t rect_type;
  int32_t x;
  int32_t y;
  int32_t w;
  int32_t h;
  // Must be set even on records that show no cursor: an omitted field would be 0, which is not
  // MOUSE_CURSOR_NONE.
  int32_t cursor;
  uint32_t help_id;
  uint32_t event_flags;
  uint32_t event_id;
  MOUSE_ACTION action;
  void* arg;
};

struct GAUGEHDR {
  uint32_t header_version;  // 0x320
  const char* gauge_name;
  // pre_initialize() dereferences this without a null test to record root_element, so every gauge
  // must supply it.
  ELEMENT_HEADER** element_list;  // one variable holding the root element
  uint32_t reserved_4_11[8];
  uint32_t fixed_100;
  uint32_t reserved_13_20[8];
  MOUSERECT* mouse_rects;
  GAUGE_CALLBACK gauge_callback;
  uint32_t reserved_23_49[27];
};

#pragma pack(pop)

// These values go into word 1 of the element and are not consecutive: 3 has no name here, so they
// must stay explicit.
enum : uint32_t {
  ELEMENT_TYPE_STATIC_IMAGE = 0,
  ELEMENT_TYPE_NEEDLE = 1,
  ELEMENT_TYPE_STRING = 2,
  ELEMENT_TYPE_ICON = 4,
  ELEMENT_TYPE_MOVING_IMAGE = 5,
};

// End of list is 0, so a zero-filled record also closes a click list.
enum : uint32_t {
  MOUSE_RECT_EOL = 0,
  MOUSE_RECT_PARENT = 1,
  MOUSE_RECT_CHILD = 2,
  MOUSE_RECT_END_PARENT = 3,
  MOUSE_RECT_TOOLTIP = 4,
};

// run_service() ignores any code not listed here. Pre-initialize takes the sound library reference
// that pre-kill releases, and pre-update takes it again if it was lost.
enum : int32_t {
  PANEL_SERVICE_PRE_INSTALL = 2,
  PANEL_SERVICE_PRE_INITIALIZE = 4,
  PANEL_SERVICE_PRE_UPDATE = 6,
  PANEL_SERVICE_PRE_DRAW = 10,
  PANEL_SERVICE_PRE_KILL = 12,
};

inline constexpr uint32_t LINKAGE_MODULE_ID = 0x13;
inline constexpr uint32_t LINKAGE_VERSION = 0x800;
inline constexpr uint32_t IMPORT_PANELS_ID = 0x0F;
inline constexpr uint32_t GAUGEHDR_VERSION = 0x320;
inline constexpr uint32_t GAUGEHDR_FIXED_100 = 100;
inline constexpr uint32_t IMAGE_FLAGS_DEFAULT = 0x83;
inline constexpr uint32_t ICON_MODE_DEFAULT = 3;
inline constexpr uint32_t TEXT_FLAGS_DEFAULT = 0x4240;
inline constexpr uint32_t TEXT_CHARSET_DEFAULT = 1;
inline constexpr uint32_t STRING_NO_BITMAP = 0xFFFFFFFFu;
inline constexpr uint32_t MOUSE_FLAGS_CLICK = 0x20000000;
// The click value with one more bit, 0x00200000, set.
inline constexpr uint32_t MOUSE_FLAGS_CLICK_REPEAT = 0x20200000;
inline constexpr int32_t MOUSE_CURSOR_NONE = -1;
inline constexpr int32_t MOUSE_CURSOR_HAND = 1;
inline constexpr int32_t NAMED_VAR_TYPE_FLAG = 19;

// The least text buffer a host is taken to give a string element, in bytes
// with the terminating NUL; no string callback writes more.
inline constexpr uint32_t TEXT_BUFFER_CAPACITY = 32;

// Words count from 1, so word 29 means byte offset 4 * 28 = 112. The message names the field, as
// in ELEMENT_NEEDLE.nonlinearity.
#define GAUGE_WORD_AT(type, member, word) \
  static_assert(offsetof(type, member) == 4 * ((word) - 1), #type "." #member)

// Each pointer counts as one word below; 8-byte pointers would shift the fields after them.
static_assert(sizeof(void*) == 4, "the records are 32-bit layouts");
static_assert(sizeof(double) == 8);

static_assert(sizeof(PANELS) == 16);
static_assert(sizeof(GAUGESLINKAGE) == 32);
GAUGE_WORD_AT(GAUGESLINKAGE, module_id, 1);
GAUGE_WORD_AT(GAUGESLINKAGE, module_init, 2);
GAUGE_WORD_AT(GAUGESLINKAGE, module_deinit, 3);
GAUGE_WORD_AT(GAUGESLINKAGE, flags, 4);
GAUGE_WORD_AT(GAUGESLINKAGE, priority, 5);
GAUGE_WORD_AT(GAUGESLINKAGE, version, 6);
GAUGE_WORD_AT(GAUGESLINKAGE, gauge_headers, 7);

static_assert(sizeof(GAUGESIMPORT) == 16);

static_assert(sizeof(MODULE_VAR) == 28);
GAUGE_WORD_AT(MODULE_VAR, token, 1);
GAUGE_WORD_AT(MODULE_VAR, host_ptr, 2);
GAUGE_WORD_AT(MODULE_VAR, host_type, 3);
GAUGE_WORD_AT(MODULE_VAR, value, 4);
GAUGE_WORD_AT(MODULE_VAR, host_value_b, 6);

static_assert(sizeof(NONLINEARITY) == 24);
GAUGE_WORD_AT(NONLINEARITY, x, 1);
GAUGE_WORD_AT(NONLINEARITY, y, 2);
GAUGE_WORD_AT(NONLINEARITY, value, 3);
GAUGE_WORD_AT(NONLINEARITY, host_work, 5);

static_assert(sizeof(FAILURE_RECORD) == 12);

static_assert(sizeof(ELEMENT_HEADER) == 60);
GAUGE_WORD_AT(ELEMENT_HEADER, element_type, 1);
GAUGE_WORD_AT(ELEMENT_HEADER, bitmap_id, 2);
GAUGE_WORD_AT(ELEMENT_HEADER, pos_x, 3);
GAUGE_WORD_AT(ELEMENT_HEADER, pos_y, 4);
GAUGE_WORD_AT(ELEMENT_HEADER, host_work_a, 5);
GAUGE_WORD_AT(ELEMENT_HEADER, host_work_b, 6);
GAUGE_WORD_AT(ELEMENT_HEADER, pivot_x, 7);
GAUGE_WORD_AT(ELEMENT_HEADER, pivot_y, 8);
GAUGE_WORD_AT(ELEMENT_HEADER, gauge_header, 9);
GAUGE_WORD_AT(ELEMENT_HEADER, host_link, 10);
GAUGE_WORD_AT(ELEMENT_HEADER, next_list, 11);
GAUGE_WORD_AT(ELEMENT_HEADER, failure_list, 12);
GAUGE_WORD_AT(ELEMENT_HEADER, image_flags, 13);
GAUGE_WORD_AT(ELEMENT_HEADER, host_work_c, 14);
GAUGE_WORD_AT(ELEMENT_HEADER, host_work_d, 15);

static_assert(sizeof(ELEMENT_STATIC_IMAGE) == 24 * 4);
// The same word 16 is checked for the first variable of the other four kinds, which is what lets
// own_value() treat them alike.
GAUGE_WORD_AT(ELEMENT_STATIC_IMAGE, var, 16);

// The total size guards the trailing reserved words, which no offset check covers.
static_assert(sizeof(ELEMENT_NEEDLE) == 59 * 4);
GAUGE_WORD_AT(ELEMENT_NEEDLE, needle_var, 16);
GAUGE_WORD_AT(ELEMENT_NEEDLE, nonlinearity, 29);
GAUGE_WORD_AT(ELEMENT_NEEDLE, nonlinearity_count, 30);
GAUGE_WORD_AT(ELEMENT_NEEDLE, needle_callback, 57);

static_assert(sizeof(ELEMENT_STRING) == 81 * 4);
GAUGE_WORD_AT(ELEMENT_STRING, string_var, 16);
GAUGE_WORD_AT(ELEMENT_STRING, text_buffer, 47);
GAUGE_WORD_AT(ELEMENT_STRING, box_w, 49);
GAUGE_WORD_AT(ELEMENT_STRING, box_h, 50);
GAUGE_WORD_AT(ELEMENT_STRING, fg_colour, 53);
GAUGE_WORD_AT(ELEMENT_STRING, bg_colour, 54);
GAUGE_WORD_AT(ELEMENT_STRING, hilite_colour, 55);
GAUGE_WORD_AT(ELEMENT_STRING, font_face, 63);
GAUGE_WORD_AT(ELEMENT_STRING, font_weight, 71);
GAUGE_WORD_AT(ELEMENT_STRING, charset, 72);
GAUGE_WORD_AT(ELEMENT_STRING, text_flags, 74);
GAUGE_WORD_AT(ELEMENT_STRING, string_callback, 79);

static_assert(sizeof(ELEMENT_ICON) == 35 * 4);
GAUGE_WORD_AT(ELEMENT_ICON, icon_var, 16);
GAUGE_WORD_AT(ELEMENT_ICON, icon_mode, 24);
GAUGE_WORD_AT(ELEMENT_ICON, image_count, 29);
GAUGE_WORD_AT(ELEMENT_ICON, icon_callback, 34);

static_assert(sizeof(ELEMENT_MOVING_IMAGE) == 67 * 4);
GAUGE_WORD_AT(ELEMENT_MOVING_IMAGE, x_var, 16);
// A double takes two words, 26 and 27; word 28 is reserved, so y_var begins at 29.
GAUGE_WORD_AT(ELEMENT_MOVING_IMAGE, x_max, 26);
GAUGE_WORD_AT(ELEMENT_MOVING_IMAGE, y_var, 29);
GAUGE_WORD_AT(ELEMENT_MOVING_IMAGE, x_callback, 62);
GAUGE_WORD_AT(ELEMENT_MOVING_IMAGE, y_callback, 63);

// This is also the step from one record to the next in a click list, so a wrong size would
// misplace every record after the first.
static_assert(sizeof(MOUSERECT) == 44);
GAUGE_WORD_AT(MOUSERECT, rect_type, 1);
GAUGE_WORD_AT(MOUSERECT, x, 2);
GAUGE_WORD_AT(MOUSERECT, y, 3);
GAUGE_WORD_AT(MOUSERECT, w, 4);
GAUGE_WORD_AT(MOUSERECT, h, 5);
GAUGE_WORD_AT(MOUSERECT, cursor, 6);
GAUGE_WORD_AT(MOUSERECT, help_id, 7);
GAUGE_WORD_AT(MOUSERECT, event_flags, 8);
GAUGE_WORD_AT(MOUSERECT, event_id, 9);
GAUGE_WORD_AT(MOUSERECT, action, 10);
GAUGE_WORD_AT(MOUSERECT, arg, 11);

// 49 words of 4 bytes; the last 27 are reserved and held in place by this check alone.
static_assert(sizeof(GAUGEHDR) == 196);
GAUGE_WORD_AT(GAUGEHDR, header_version, 1);
GAUGE_WORD_AT(GAUGEHDR, gauge_name, 2);
GAUGE_WORD_AT(GAUGEHDR, element_list, 3);
GAUGE_WORD_AT(GAUGEHDR, fixed_100, 12);
GAUGE_WORD_AT(GAUGEHDR, mouse_rects, 21);
GAUGE_WORD_AT(GAUGEHDR, gauge_callback, 22);
