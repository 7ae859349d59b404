#pragma once
// A small procedural painter for the sample art: filled and outlined shapes (ellipses, rounded
// rectangles, polygons) with solid, linear or radial paint on an RGBA canvas, written as a BMP.
// Coordinates are pixels from the top-left corner; a pixel is covered when its centre is inside.
#include <cstdint>
#include <string>
#include <vector>

namespace tools::paint {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

struct Point {
  float x = 0.0f, y = 0.0f;
};

// "RRGGBB" as an opaque colour; black when the text is not six hex digits.
Rgba FromHex(const std::string& hex);
Rgba Mix(Rgba from, Rgba to, float t);
// Scaled towards black (factor < 1) or white (factor > 1).
Rgba Shaded(Rgba colour, float factor);

struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Rgba from, to;
  Point a, b;  // linear: from at a, to at b; radial: the centre is a
  float radius = 1.0f;

  static Paint Solid(Rgba colour) { return {Kind::Solid, colour, colour, {}, {}, 1.0f}; }
  static Paint Linear(Point a, Rgba from, Point b, Rgba to) { return {Kind::Linear, from, to, a, b, 1.0f}; }
  static Paint Radial(Point centre, float radius, Rgba inner, Rgba outer) {
    return {Kind::Radial, inner, outer, centre, centre, radius};
  }
  Rgba At(Point p) const;
};

class Canvas {
 public:
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Transparent outside the canvas.
  Rgba At(int x, int y) const;
  // Blends over what is there.
  void Blend(int x, int y, Rgba colour);

  void FillEllipse(Point centre, float rx, float ry, const Paint& paint);
  void StrokeEllipse(Point centre, float rx, float ry, float width, Rgba colour);
  void FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint);
  void StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Rgba colour);
  void FillPolygon(const std::vector<Point>& points, const Paint& paint);
  // Closed outline; a line segment is a two-point polygon.
  void StrokePolygon(const std::vector<Point>& points, float width, Rgba colour);
  // Light from the top left: what is painted brightens towards that corner and darkens away from it.
  void Shade(float strength);

  // A 32-bit BMP with alpha (BITMAPV4HEADER, bit fields), rows bottom up.
  std::string ToBmp() const;
  // Copies another canvas in at (x, y), replacing the pixels.
  void Place(const Canvas& part, int x, int y);

 private:
  template <class Inside>
  void Cover(float left, float top, float right, float bottom, Inside inside, const Paint& paint);

  int width_, height_;
  std::vector<Rgba> pixels_;
};

}  // namespace tools::paint
