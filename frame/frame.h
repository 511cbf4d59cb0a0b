// The part every gauge module repeats: the exported records, the
// gauge-callback skeleton, the sound-library binding and the element-chain
// utilities. A gauge source includes this header, defines `gauge_header` and
// its data, and names its callbacks. The frame's own state (once flag,
// sound-library binding) lives in frame.cpp alone.
#pragma once

#include <array>

#include "dial_point.h"
#include "gauge_records.h"
#include "geometry.h"
#include "host_ids.h"

extern "C" {
extern GAUGESLINKAGE Linkage;
extern GAUGESIMPORT ImportTable;
}

// Defined by the gauge source: the module's one gauge header.
extern GAUGEHDR gauge_header;

// The argument list of a tooltip record: it holds no argument.
extern uint32_t tooltip_args[4];

// The gauge's root element, recorded at every pre-initialize; null before the
// first one. Where code that walks the chain starts.
extern ELEMENT_HEADER* root_element;

namespace frame {

// A gauge's stand-alone records in refresh order, taken from its array so
// that the count always matches: `.records = records`.
struct record_list {
  MODULE_VAR* const* first = nullptr;
  uint32_t count = 0;
  constexpr record_list() = default;
  template <uint32_t N>
  constexpr record_list(MODULE_VAR* const (&records)[N]) : first(records), count(N) {}
};

// What a gauge adds to the skeleton. Every member is optional: an empty
// gauge_logic is the base variant.
struct gauge_logic {
  record_list records;
  void (*update)() = nullptr;        // runs after the records are refreshed
  void (*first_draw)() = nullptr;    // resets and logic of the first pre-draw
  int32_t* named_flag = nullptr;     // named variable, published at pre-install
  const char* named_name = nullptr;
};

// The gauge callback's service dispatch.
void run_service(GAUGEHDR* header, int32_t service, const gauge_logic& logic);

// The services table as the host wrote it, read afresh at every call.
inline PANELS* panels() {
  return *static_cast<PANELS* volatile*>(&ImportTable.entries[0].panels);
}

inline void trigger_key_event(uint32_t event_id) {
  panels()->trigger_key_event(event_id, 0);
}

// A sound request: skipped unless "GaugePlaySound" is bound.
void play_sound(const char* path);

// The value of an element's embedded variable, which the host refreshed.
// Every element kind carries it right after the header.
inline double own_value(const ELEMENT_HEADER* element) {
  return reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(element)->var.value;
}

// Chain utilities, offered to code that walks an element chain to reach an
// element or change its image flags: the element n steps after start, or
// null past the end.
ELEMENT_HEADER* element_at(ELEMENT_HEADER* start, uint32_t n);
void element_set_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits);
void element_clear_flags(ELEMENT_HEADER* start, uint32_t n, uint32_t bits);

// Builders for the records' constant data.
constexpr ELEMENT_HEADER element_header(uint32_t type, uint32_t bitmap_id,
                                        int32_t x, int32_t y,
                                        FAILURE_RECORD* failures,
                                        ELEMENT_HEADER** next = nullptr,
                                        int32_t pivot_x = 0,
                                        int32_t pivot_y = 0) {
  return ELEMENT_HEADER{.element_type = type,
                        .bitmap_id = bitmap_id,
                        .pos_x = x,
                        .pos_y = y,
                        .pivot_x = pivot_x,
                        .pivot_y = pivot_y,
                        .gauge_header = &gauge_header,
                        .next_list = next,
                        .failure_list = failures,
                        .image_flags = IMAGE_FLAGS_DEFAULT};
}

constexpr MODULE_VAR module_var(int32_t token) { return MODULE_VAR{.token = token}; }

constexpr MOUSERECT mouse_frame_record(uint32_t type) {
  return MOUSERECT{.rect_type = type, .cursor = MOUSE_CURSOR_NONE};
}
constexpr MOUSERECT mouse_parent_begin() { return mouse_frame_record(MOUSE_RECT_PARENT); }
constexpr MOUSERECT mouse_parent_end() { return mouse_frame_record(MOUSE_RECT_END_PARENT); }
constexpr MOUSERECT mouse_end_of_list() { return mouse_frame_record(MOUSE_RECT_EOL); }
constexpr MOUSERECT mouse_tooltip(const char* text) {
  return MOUSERECT{.rect_type = MOUSE_RECT_TOOLTIP,
                   .cursor = MOUSE_CURSOR_NONE,
                   .action = {.tooltip_text = text},
                   .arg = tooltip_args};
}
constexpr MOUSERECT mouse_child(int32_t x, int32_t y, int32_t w, int32_t h,
                                uint32_t event_flags, MOUSE_CALLBACK callback) {
  return MOUSERECT{.rect_type = MOUSE_RECT_CHILD,
                   .x = x,
                   .y = y,
                   .w = w,
                   .h = h,
                   .cursor = MOUSE_CURSOR_HAND,
                   .event_flags = event_flags,
                   .action = {.callback = callback}};
}

// A needle's calibration table, writable as the host requires, from the
// design's plain points: `static constinit auto table = frame::calibration_table(points);`
template <size_t N>
constexpr std::array<NONLINEARITY, N> calibration_table(const dial_point (&points)[N]) {
  std::array<NONLINEARITY, N> table{};
  for (size_t i = 0; i < N; ++i) table[i] = NONLINEARITY{points[i].x, points[i].y, points[i].value, 0.0};
  return table;
}

// The gauge header every module carries; only its name, chain, click list
// and callback differ.
constexpr GAUGEHDR gauge_header_record(const char* name, ELEMENT_HEADER** element_list,
                                       MOUSERECT* mouse_rects, GAUGE_CALLBACK callback) {
  return GAUGEHDR{.header_version = GAUGEHDR_VERSION,
                  .gauge_name = name,
                  .element_list = element_list,
                  .fixed_100 = GAUGEHDR_FIXED_100,
                  .mouse_rects = mouse_rects,
                  .gauge_callback = callback};
}

}  // namespace frame

// The build passes each module's name and, to a design built once per
// engine, the engine number.
#ifndef GAUGE_NAME
#define GAUGE_NAME "unnamed"
#endif
#ifndef GAUGE_INSTANCE
#define GAUGE_INSTANCE 0
#endif
