// Expectations on click-area records that the behaviour suites share.
// Conformance checks every record of every module; a suite uses these to
// pin its own gauge's list to the boxes, flags and tooltip it must have.
#pragma once

#include <gtest/gtest.h>
#include <string.h>

#include "geometry.h"
#include "gauge_records.h"

// A parent begin, parent end or end of list: box 0, cursor -1, all else 0.
inline void expect_frame_record(const MOUSERECT* r, uint32_t type) {
  EXPECT_EQ(r->rect_type, type);
  EXPECT_EQ(r->x | r->y | r->w | r->h, 0);
  EXPECT_EQ(r->cursor, -1);
  EXPECT_EQ(r->help_id | r->event_flags | r->event_id, 0u);
  EXPECT_EQ(r->action.callback, nullptr);
  EXPECT_EQ(r->arg, nullptr);
}

// A child with this box and flags, cursor 1 and a callback; nothing else set.
inline void expect_child(const MOUSERECT* c, int32_t x, int32_t y, int32_t w, int32_t h,
                         uint32_t event_flags = MOUSE_FLAGS_CLICK) {
  EXPECT_EQ(c->rect_type, MOUSE_RECT_CHILD);
  EXPECT_EQ(c->x, x);
  EXPECT_EQ(c->y, y);
  EXPECT_EQ(c->w, w);
  EXPECT_EQ(c->h, h);
  EXPECT_EQ(c->cursor, 1);
  EXPECT_EQ(c->help_id, 0u);
  EXPECT_EQ(c->event_flags, event_flags);
  EXPECT_EQ(c->event_id, 0u);
  EXPECT_NE(c->action.callback, nullptr);
  EXPECT_EQ(c->arg, nullptr);
}

inline void expect_child(const MOUSERECT* c, const box& b, uint32_t event_flags = MOUSE_FLAGS_CLICK) {
  expect_child(c, b.x, b.y, b.w, b.h, event_flags);
}

// The same for any other box type with x, y, w and h.
template <typename Box>
void expect_child(const MOUSERECT* c, const Box& b, uint32_t event_flags = MOUSE_FLAGS_CLICK) {
  expect_child(c, b.x, b.y, b.w, b.h, event_flags);
}

// A tooltip record with this text byte for byte, and an argument list that
// holds no argument.
inline void expect_tooltip_record(const MOUSERECT* t, const char* text) {
  ASSERT_EQ(t->rect_type, MOUSE_RECT_TOOLTIP);
  EXPECT_EQ(t->x | t->y | t->w | t->h, 0);
  EXPECT_EQ(t->cursor, -1);
  EXPECT_EQ(t->help_id | t->event_flags | t->event_id, 0u);
  ASSERT_NE(t->action.tooltip_text, nullptr);
  ASSERT_EQ(strlen(t->action.tooltip_text), strlen(text)) << t->action.tooltip_text;
  EXPECT_EQ(memcmp(t->action.tooltip_text, text, strlen(text) + 1), 0) << t->action.tooltip_text;
  ASSERT_NE(t->arg, nullptr);
  const uint32_t* args = static_cast<const uint32_t*>(t->arg);
  for (int w = 0; w < 4; ++w) EXPECT_EQ(args[w], 0u) << "tooltip argument word " << w;
}
