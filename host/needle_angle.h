// How the stand-in host places a needle through its calibration table, as a
// plain header: the renderer uses it with the module's NONLINEARITY records,
// the painter with the design's dial_point tables, so a painted mark and the
// needle drawn at its value agree by construction.
//
// Angles are in radians in gauge pixels (y grows downwards): 0 points right,
// +pi/2 points down, so a growing angle turns clockwise on the screen.
//
// The rule:
// - each point's angle is the direction from the pivot to the point;
// - between neighbouring points the angle is interpolated linearly in the
//   value, the short way round (neighbours are less than half a turn
//   apart; exactly half a turn goes clockwise);
// - the first segment, in table order, whose two values enclose the value
//   places it, so tables may ascend or descend;
// - a value outside every segment takes the angle of the end point
//   (first or last) whose value is nearer; NaN takes the first point.
#pragma once

#include <math.h>

namespace needle_angle {

inline constexpr double PI = 3.14159265358979323846;

template <class Point>
double of_point(const Point& p, double pivot_x, double pivot_y) {
  return atan2(static_cast<double>(p.y) - pivot_y, static_cast<double>(p.x) - pivot_x);
}

// The turn from angle a to angle b, the short way round, in (-pi, pi].
inline double short_turn(double a, double b) {
  double d = fmod(b - a, 2.0 * PI);
  if (d <= -PI) d += 2.0 * PI;
  if (d > PI) d -= 2.0 * PI;
  return d;
}

template <class Point>
double for_value(const Point* table, int count, double value, double pivot_x, double pivot_y) {
  if (table == nullptr || count <= 0) return 0.0;
  if (count == 1 || value != value) return of_point(table[0], pivot_x, pivot_y);
  for (int i = 0; i + 1 < count; ++i) {
    double v0 = table[i].value;
    double v1 = table[i + 1].value;
    bool inside = (v0 <= value && value <= v1) || (v1 <= value && value <= v0);
    if (!inside) continue;
    double a0 = of_point(table[i], pivot_x, pivot_y);
    if (v1 == v0) return a0;
    double a1 = of_point(table[i + 1], pivot_x, pivot_y);
    return a0 + short_turn(a0, a1) * (value - v0) / (v1 - v0);
  }
  double to_first = fabs(value - table[0].value);
  double to_last = fabs(value - table[count - 1].value);
  return of_point(to_first <= to_last ? table[0] : table[count - 1], pivot_x, pivot_y);
}

}  // namespace needle_angle
