#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A place or an offset; y grows downward.
struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double factor) const { return {x * factor, y * factor}; }
  bool operator==(const Point&) const = default;
  double length() const { return std::hypot(x, y); }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool isEmpty() const { return width <= 0 || height <= 0; }

  /// The edges count as inside.
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

  Rect intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    return {left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
  }
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Turns clockwise by `degrees` and scales, both about `pivot`, which ends up at `position`.
  static Matrix placing(Point position, Point pivot, double scale, double degrees) {
    Matrix m{.a = scale, .d = scale};
    if (degrees != 0) {
      const double radians = degrees * std::numbers::pi / 180;
      m.a = m.d = scale * std::cos(radians);
      m.b = scale * std::sin(radians);
      m.c = -m.b;
    }
    const Point offset = position - m.apply(pivot);
    m.tx = offset.x;
    m.ty = offset.y;
    return m;
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The smallest upright rectangle around the transformed `rect`.
  Rect bounds(const Rect& rect) const {
    const Point middle = apply(rect.center());
    const double width = std::abs(a) * rect.width + std::abs(c) * rect.height;
    const double height = std::abs(b) * rect.width + std::abs(d) * rect.height;
    return {middle.x - width / 2, middle.y - height / 2, width, height};
  }

  /// The transform that applies `inner` first, then this one.
  Matrix operator*(const Matrix& inner) const {
    const Point origin = apply({inner.tx, inner.ty});
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .tx = origin.x,
            .ty = origin.y};
  }

  Matrix inverse() const {
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  double scale() const { return std::sqrt(a * a + b * b); }

  /// Whether upright rectangles stay upright, as they do under quarter turns.
  bool keepsAxes() const { return std::abs(a * b) < 1e-9; }
};

}  // namespace engine
