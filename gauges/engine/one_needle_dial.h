// The records the exhaust-temperature, fuel-flow and oil-pressure dials
// share: the dial as the root image and one needle over it, reading one
// engine's variable. Each design names its dial header's numbers, its
// variable and its needle callback; nothing else differs.
#pragma once

#include "instance_row.h"
#include "shapes.h"

namespace engine {

template <uint32_t DIAL_BITMAP, const needle_place& NEEDLE, const auto& POINTS, int32_t TOKEN,
          ELEMENT_CALLBACK NEEDLE_CALLBACK>
struct one_needle_dial {
  static inline constinit auto needle_table = frame::calibration_table(POINTS);
  static inline constinit frame::needle_link needle =
      frame::needle(one_needle_dial::needle, NEEDLE, TOKEN, needle_table, NEEDLE_CALLBACK);
  static inline constinit frame::static_image_link background =
      frame::background(one_needle_dial::background, DIAL_BITMAP, needle);
  static inline constinit auto mouse_rects = frame::display_only();

  static constexpr GAUGEHDR header_record(GAUGE_CALLBACK gauge_callback) {
    return frame::gauge_header_record(GAUGE_NAME, background, mouse_rects, gauge_callback);
  }
};

}  // namespace engine
