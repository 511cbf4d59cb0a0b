// A design built as several modules keeps one row per module in a table
// and finds its row by the module's gauge name, so the table's order need
// not follow the build's list of modules.
#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "frame.h"

namespace frame {

// A row's name: its `gauge` field, or the row itself in a table of names.
constexpr std::string_view row_name(const char* name) { return name; }
template <typename Row>
constexpr std::string_view row_name(const Row& row) {
  return row.gauge;
}

template <typename Row, size_t N>
constexpr size_t rows_named(const Row (&rows)[N], std::string_view name) {
  size_t count = 0;
  for (const Row& row : rows) count += row_name(row) == name ? 1 : 0;
  return count;
}

// Row 0 when none matches, so that only the check below reports it.
template <typename Row, size_t N>
constexpr size_t first_row_named(const Row (&rows)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (row_name(rows[i]) == name) return i;
  return 0;
}

// The row of ROWS named for this module; a table with no such row, or
// with two, does not compile.
template <const auto& ROWS>
constexpr const auto& instance_row() {
  static_assert(rows_named(ROWS, GAUGE_NAME) != 0, "no row of the table is named " GAUGE_NAME);
  static_assert(rows_named(ROWS, GAUGE_NAME) < 2, "two rows of the table are named " GAUGE_NAME);
  return ROWS[first_row_named(ROWS, GAUGE_NAME)];
}

// Engine n's row of a design built once per engine, whose build passes the
// engine number as GAUGE_INSTANCE: row n - 1 of a table of four, which must
// also be the row named for this module where the rows carry names.
template <const auto& ROWS>
constexpr const auto& engine_row() {
  static_assert(std::size(ROWS) == 4, "one row per engine");
  static_assert(GAUGE_INSTANCE >= 1 && size_t{GAUGE_INSTANCE} <= std::size(ROWS),
                "instance is the engine number");
  if constexpr (requires { ROWS[0].gauge; })
    static_assert(&instance_row<ROWS>() == &ROWS[GAUGE_INSTANCE - 1],
                  "engine n's row is named for its module");
  return ROWS[GAUGE_INSTANCE - 1];
}

}  // namespace frame
