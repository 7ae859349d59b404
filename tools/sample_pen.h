#pragma once
// What the sample-art painters share: the palette, the name tests and a pen that draws in a unit
// square mapped onto the canvas, so a design fits any sprite size. Each painter derives its own pen
// with the strokes and fills of its look.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/sample_painter.h"

namespace tools::paint {

constexpr float kPi = 3.14159265f;
constexpr Rgba kInk{30, 24, 28, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kSteel{200, 208, 220, 255};
constexpr Rgba kWood{130, 84, 44, 255};
constexpr Rgba kGold{236, 190, 60, 255};
constexpr Rgba kShadow{0, 0, 0, 70};
constexpr Rgba kNone{0, 0, 0, 0};

inline bool Has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
inline bool Starts(const std::string& text, const char* part) { return text.rfind(part, 0) == 0; }

struct UnitPen {
  Canvas& canvas;
  float w, h, s;  // s: the shorter side, the unit of widths and radii that must stay round
  explicit UnitPen(Canvas& c)
      : canvas(c), w(static_cast<float>(c.width())), h(static_cast<float>(c.height())), s(std::min(w, h)) {}
  Point P(float x, float y) const { return {x * w, y * h}; }
  float S(float v) const { return v * s; }
  std::vector<Point> Poly(std::initializer_list<std::array<float, 2>> points) const {
    std::vector<Point> out;
    for (const auto& p : points) out.push_back(P(p[0], p[1]));
    return out;
  }
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    canvas.StrokePolygon({P(x0, y0), P(x1, y1)}, S(width), colour);
  }
};

}  // namespace tools::paint
