// Short ways to write the records most gauges share, so that a gauge source
// holds only its own data, rules and callbacks:
//
//   static frame::needle_link needle =
//       frame::needle(needle, egt_dial::needle, egt_token, needle_table, egt_needle_callback);
//   static frame::static_image_link background =
//       frame::background(background, egt_dial::DIAL_BITMAP, needle);
//   static constinit auto mouse_rects = frame::display_only();
//   constinit GAUGEHDR gauge_header =
//       frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, frame::base_gauge_callback);
//
// Every builder is constexpr and every record stays writable static data:
// nothing runs at load. A chain is declared last element first, each link
// naming the one that follows it.
#pragma once

#include <array>
#include <cstddef>

#include "frame.h"

namespace frame {

// One element of the chain with its own empty failure list and the
// one-entry list through which the element before it reaches it (for the
// root, the header's element-list variable).
template <typename E>
struct chain_link {
  E element;
  FAILURE_RECORD failures;
  ELEMENT_HEADER* list[2];
};

using static_image_link = chain_link<ELEMENT_STATIC_IMAGE>;
using needle_link = chain_link<ELEMENT_NEEDLE>;
using string_link = chain_link<ELEMENT_STRING>;
using icon_link = chain_link<ELEMENT_ICON>;
using moving_image_link = chain_link<ELEMENT_MOVING_IMAGE>;

// The element that follows in the chain; empty for the last one.
struct then {
  ELEMENT_HEADER** list = nullptr;
  constexpr then() = default;
  template <typename E>
  constexpr then(chain_link<E>& next) : list(next.list) {}
};

template <typename E>
constexpr chain_link<E> link_of(chain_link<E>& self, E element) {
  return chain_link<E>{.element = element, .failures = {}, .list = {&self.element.header, nullptr}};
}

template <typename E>
constexpr ELEMENT_HEADER header_of(chain_link<E>& self, uint32_t type, uint32_t bitmap_id, int32_t x,
                                   int32_t y, then next, int32_t pivot_x = 0, int32_t pivot_y = 0) {
  return element_header(type, bitmap_id, x, y, &self.failures, next.list, pivot_x, pivot_y);
}

// A static image at (x, y); its variable is VAR_NONE.
constexpr static_image_link static_image(static_image_link& self, uint32_t bitmap_id, int32_t x,
                                         int32_t y, then next = {}) {
  return link_of(self, ELEMENT_STATIC_IMAGE{
                           .header = header_of(self, ELEMENT_TYPE_STATIC_IMAGE, bitmap_id, x, y, next),
                           .var = module_var(VAR_NONE),
                       });
}

// The root: the gauge's background at (0, 0).
constexpr static_image_link background(static_image_link& self, uint32_t bitmap_id,
                                       then next = {}) {
  return static_image(self, bitmap_id, 0, 0, next);
}

template <size_t N>
constexpr needle_link needle(needle_link& self, const needle_place& at, int32_t token,
                             std::array<NONLINEARITY, N>& table, ELEMENT_CALLBACK callback,
                             then next = {}) {
  static_assert(N >= 2, "a calibration table has at least two points");
  return link_of(self, ELEMENT_NEEDLE{
                           .header = header_of(self, ELEMENT_TYPE_NEEDLE, at.bitmap_id, at.x, at.y,
                                               next, at.pivot_x, at.pivot_y),
                           .needle_var = module_var(token),
                           .nonlinearity = table.data(),
                           .nonlinearity_count = static_cast<int32_t>(N),
                           .needle_callback = callback,
                       });
}

// An icon of `images` images on consecutive ids from `bitmap_id`, its top-left
// corner at `at`.
constexpr icon_link icon(icon_link& self, uint32_t bitmap_id, place at, int32_t token,
                         int32_t images, ELEMENT_CALLBACK callback, then next = {}) {
  return link_of(self, ELEMENT_ICON{
                           .header = header_of(self, ELEMENT_TYPE_ICON, bitmap_id, at.x, at.y, next),
                           .icon_var = module_var(token),
                           .icon_mode = ICON_MODE_DEFAULT,
                           .image_count = images,
                           .icon_callback = callback,
                       });
}

// A moving image: the strip at `bitmap_id`, its mask at `bitmap_id` + 1.
constexpr moving_image_link moving_image(moving_image_link& self, uint32_t bitmap_id, place at,
                                         int32_t x_token, double x_max, int32_t y_token,
                                         ELEMENT_CALLBACK x_callback, ELEMENT_CALLBACK y_callback,
                                         then next = {}) {
  return link_of(self, ELEMENT_MOVING_IMAGE{
                           .header = header_of(self, ELEMENT_TYPE_MOVING_IMAGE, bitmap_id, at.x, at.y, next),
                           .x_var = module_var(x_token),
                           .x_max = x_max,
                           .y_var = module_var(y_token),
                           .x_callback = x_callback,
                           .y_callback = y_callback,
                       });
}

// How a string element draws its text; colours are 0x00BBGGRR.
struct text_style {
  uint32_t fg_colour;
  uint32_t bg_colour;
  uint32_t hilite_colour;
  int32_t font_weight;
};

// A string element drawn in its text box; the host supplies the text buffer.
// Every string element uses "Courier New".
constexpr string_link string(string_link& self, box text_box, int32_t token, const text_style& style, ELEMENT_CALLBACK callback,
                             then next = {}) {
  return link_of(self, ELEMENT_STRING{
                           .header = header_of(self, ELEMENT_TYPE_STRING, STRING_NO_BITMAP, text_box.x, text_box.y, next),
                           .string_var = module_var(token),
                           .box_w = text_box.w,
                           .box_h = text_box.h,
                           .fg_colour = style.fg_colour,
                           .bg_colour = style.bg_colour,
                           .hilite_colour = style.hilite_colour,
                           .font_face = "Courier New",
                           .font_weight = style.font_weight,
                           .charset = TEXT_CHARSET_DEFAULT,
                           .text_flags = TEXT_FLAGS_DEFAULT,
                           .string_callback = callback,
                       });
}

// ---- click-area lists ----

constexpr MOUSERECT click(box b, MOUSE_CALLBACK callback, uint32_t event_flags = MOUSE_FLAGS_CLICK) {
  return mouse_child(b.x, b.y, b.w, b.h, event_flags, callback);
}
// A stepping control's zone (the host's repeat variant of the flags).
constexpr MOUSERECT click_repeat(box b, MOUSE_CALLBACK callback) {
  return click(b, callback, MOUSE_FLAGS_CLICK_REPEAT);
}

// The list of a gauge that takes no clicks.
constexpr std::array<MOUSERECT, 3> display_only() {
  return {mouse_parent_begin(), mouse_parent_end(), mouse_end_of_list()};
}

// Parent begin, the children in list order, parent end, end of list.
template <typename... C>
constexpr std::array<MOUSERECT, sizeof...(C) + 3> click_list(C... children) {
  static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 7, "one to seven children");
  return {mouse_parent_begin(), children..., mouse_parent_end(), mouse_end_of_list()};
}

// The same with the gauge's tooltip record right after the parent begin.
template <typename... C>
constexpr std::array<MOUSERECT, sizeof...(C) + 4> click_list_with_tooltip(const char* tooltip,
                                                                          C... children) {
  static_assert(sizeof...(C) >= 1 && sizeof...(C) <= 7, "one to seven children");
  return {mouse_parent_begin(), mouse_tooltip(tooltip), children..., mouse_parent_end(),
          mouse_end_of_list()};
}

// ---- the gauge callback and header ----

// The gauge callback of a gauge whose logic is LOGIC.
template <const gauge_logic& LOGIC>
void GAUGE_CALL gauge_callback(GAUGEHDR* header, int32_t service, uint32_t) {
  run_service(header, service, LOGIC);
}

inline constexpr gauge_logic base_logic = {};
// The base skeleton: no records, no logic of its own.
inline constexpr GAUGE_CALLBACK base_gauge_callback = gauge_callback<base_logic>;

template <size_t N>
constexpr GAUGEHDR gauge_header_record(const char* name, static_image_link& root,
                                       std::array<MOUSERECT, N>& mouse_rects,
                                       GAUGE_CALLBACK callback) {
  return gauge_header_record(name, root.list, mouse_rects.data(), callback);
}

}  // namespace frame
