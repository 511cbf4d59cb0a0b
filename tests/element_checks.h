// Expectations on element chains that the behaviour suites share. A suite
// drives an element by its place in the chain; these pin what stands at
// each place: its kind, bitmap, position, variable and image count.
#pragma once

#include <gtest/gtest.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "gauge_records.h"

// A variable the gauge leaves open because no callback reads it.
inline constexpr int32_t ANY_TOKEN = INT32_MIN;

// One element as its gauge lays it out, in chain order.
struct element_row {
  uint32_t kind;
  uint32_t bitmap;
  int32_t x, y;
  int32_t token;
  int32_t images = 0;  // icons only
};

struct module_chain {
  const char* gauge;
  std::vector<element_row> rows;
};

inline void expect_chain(const std::vector<ELEMENT_HEADER*>& chain, const std::vector<element_row>& rows) {
  ASSERT_EQ(chain.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE("element " + std::to_string(i));
    const element_row& e = rows[i];
    const ELEMENT_HEADER& h = *chain[i];
    EXPECT_EQ(h.element_type, e.kind);
    EXPECT_EQ(h.bitmap_id, e.bitmap) << std::hex << h.bitmap_id;
    EXPECT_EQ(h.pos_x, e.x);
    EXPECT_EQ(h.pos_y, e.y);
    // Every element kind keeps its first variable at the same word.
    if (e.token != ANY_TOKEN)
      EXPECT_EQ(reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(chain[i])->var.token, e.token);
    if (e.kind == ELEMENT_TYPE_ICON)
      EXPECT_EQ(reinterpret_cast<const ELEMENT_ICON*>(chain[i])->image_count, e.images);
  }
}
