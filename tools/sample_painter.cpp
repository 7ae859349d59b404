/*
 * Rasterises simple shapes into an in-memory RGBA pixel grid and serialises that grid as a BMP.
 * Each fill or stroke method supplies a bounding box and an inside test to Cover, which samples
 * pixel centres, takes the colour from Paint::At and composites it through Blend. Shade and Place
 * work on the stored pixels directly, so the order of calls matters: Shade affects only what is
 * already painted, and later shapes land on top unshaded.
 */
#include "tools/sample_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tools::paint {

namespace {

// Rounds before clamping, so 254.6 gives 255 and -3 gives 0. The bounds are long because
// std::clamp needs the same type that lround returns.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distance to a rounded rectangle (negative inside).
float RoundedRectDistance(Point p, float x, float y, float w, float h, float radius) {
  // A radius above half the shorter side would make the inner half extents below negative.
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
  const float cx = x + w / 2.0f, cy = y + h / 2.0f;
  // Offsets beyond the rectangle shrunk by the radius; both are positive only near a corner, where
  // Length rounds it. For a 10 by 10 box at the origin with radius 2, point (9.5, 9.5) gives 1.5
  // and 1.5, so the distance is 2.12 - 2 = 0.12, just outside.
  const float qx = std::abs(p.x - cx) - (w / 2.0f - radius), qy = std::abs(p.y - cy) - (h / 2.0f - radius);
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Approximate signed distance to an ellipse, exact on a circle.
float EllipseDistance(Point p, Point c, float rx, float ry) {
  // Keeps the divisions below away from zero for a flat ellipse.
  rx = std::max(rx, 0.01f);
  ry = std::max(ry, 0.01f);
  // With rx 10 and ry 5, a point 12 to the right of the centre gives (1.2 - 1) * 5 = 1, although
  // the true distance is 2.
  return (Length((p.x - c.x) / rx, (p.y - c.y) / ry) - 1.0f) * std::min(rx, ry);
}

float SegmentDistance(Point p, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float length2 = dx * dx + dy * dy;
  // Projects p onto the line and clamps to the end points; a zero-length segment measures the
  // distance to a.
  const float t = length2 <= 0.0f ? 0.0f : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0f, 1.0f);
  return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InsidePolygon(Point p, const std::vector<Point>& points) {
  bool inside = false;
  // j starts at the last point so that the closing edge is tested too.
  for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const Point& a = points[i];
    const Point& b = points[j];
    // Even-odd rule: each edge crossed to the right of p flips the result. The strict comparison
    // on both ends counts a shared vertex once and skips horizontal edges, which also keeps the
    // divisor non-zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

}  // namespace

Rgba FromHex(const std::string& hex) {
  // Malformed text yields opaque black instead of an error.
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return {0, 0, 0, 255};
  const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
}

Rgba Mix(Rgba from, Rgba to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto lerp = [t](uint8_t a, uint8_t b) { return Byte(a + (b - a) * t); };
  return {lerp(from.r, to.r), lerp(from.g, to.g), lerp(from.b, to.b), lerp(from.a, to.a)};
}

Rgba Shaded(Rgba colour, float factor) {
  // Up to 1 the factor scales towards black; above 1 the excess is the share of white mixed in, so
  // 1.25 moves a quarter of the way. Alpha is kept in both cases.
  if (factor <= 1.0f) return {Byte(colour.r * factor), Byte(colour.g * factor), Byte(colour.b * factor), colour.a};
  return Mix(colour, {255, 255, 255, colour.a}, factor - 1.0f);
}

Rgba Paint::At(Point p) const {
  switch (kind) {
    case Kind::Solid:
      return from;
    case Kind::Linear: {
      const float dx = b.x - a.x, dy = b.y - a.y;
      const float length2 = dx * dx + dy * dy;
      // The projection is 0 at a and 1 at b; Mix clamps it, so the end colours extend beyond both
      // points.
      return Mix(from, to, length2 <= 0.0f ? 0.0f : ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2);
    }
    case Kind::Radial:
      return Mix(from, to, radius <= 0.0f ? 1.0f : Length(p.x - a.x, p.y - a.y) / radius);
  }
  return from;
}

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(static_cast<size_t>(width_) * height_) {}

Rgba Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::Blend(int x, int y, Rgba c) {
  // Skipping zero alpha also keeps oa above zero for the division below.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a == 0) return;
  Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
  const float sa = c.a / 255.0f, da = d.a / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  // Source-over with colours not premultiplied, hence the division by oa. Red at alpha 128 over
  // opaque blue gives about (128, 0, 127) with alpha 255.
  auto channel = [&](uint8_t s, uint8_t t) { return Byte((s * sa + t * da * (1.0f - sa)) / oa); };
  d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), Byte(oa * 255.0f)};
}

template <class Inside>
void Canvas::Cover(float left, float top, float right, float bottom, Inside inside, const Paint& paint) {
  // The bounds are inclusive and clipped to the canvas; a shape wholly outside leaves an empty
  // range.
  const int x0 = std::max(0, static_cast<int>(std::floor(left))), x1 = std::min(width_ - 1, static_cast<int>(std::ceil(right)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top))), y1 = std::min(height_ - 1, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // A pixel is covered wholly or not at all, judged at its centre, so edges are hard.
      const Point p{x + 0.5f, y + 0.5f};
      if (inside(p)) Blend(x, y, paint.At(p));
    }
}

void Canvas::FillEllipse(Point c, float rx, float ry, const Paint& paint) {
  Cover(c.x - rx, c.y - ry, c.x + rx, c.y + ry, [&](Point p) { return EllipseDistance(p, c, rx, ry) <= 0.0f; }, paint);
}

void Canvas::StrokeEllipse(Point c, float rx, float ry, float width, Rgba colour) {
  const float half = width / 2.0f;
  Cover(c.x - rx - half, c.y - ry - half, c.x + rx + half, c.y + ry + half,
        [&](Point p) { return std::abs(EllipseDistance(p, c, rx, ry)) <= half; }, Paint::Solid(colour));
}

void Canvas::FillRoundedRect(float x, float y, float w, float h, float radius, const Paint& paint) {
  Cover(x, y, x + w, y + h, [&](Point p) { return RoundedRectDistance(p, x, y, w, h, radius) <= 0.0f; }, paint);
}

void Canvas::StrokeRoundedRect(float x, float y, float w, float h, float radius, float width, Rgba colour) {
  const float half = width / 2.0f;
  Cover(x - half, y - half, x + w + half, y + h + half,
        [&](Point p) { return std::abs(RoundedRectDistance(p, x, y, w, h, radius)) <= half; }, Paint::Solid(colour));
}

void Canvas::FillPolygon(const std::vector<Point>& points, const Paint& paint) {
  if (points.size() < 3) return;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const Point& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  Cover(left, top, right, bottom, [&](Point p) { return InsidePolygon(p, points); }, paint);
}

void Canvas::StrokePolygon(const std::vector<Point>& points, float width, Rgba colour) {
  if (points.size() < 2) return;
  const float half = width / 2.0f;
  float left = points[0].x, right = left, top = points[0].y, bottom = top;
  for (const Point& p : points) {
    left = std::min(left, p.x), right = std::max(right, p.x), top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  }
  // Two points form a single line; with more, the modulo below joins the last point to the first.
  const size_t segments = points.size() == 2 ? 1 : points.size();
  Cover(left - half, top - half, right + half, bottom + half,
        [&](Point p) {
          // Testing all segments within one Cover pass blends a pixel once, so a translucent
          // stroke does not build up where segments meet.
          for (size_t i = 0; i < segments; ++i)
            if (SegmentDistance(p, points[i], points[(i + 1) % points.size()]) <= half) return true;
          return false;
        },
        Paint::Solid(colour));
}

void Canvas::Shade(float strength) {
  const float span = static_cast<float>(std::max(1, width_ + height_));
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      Rgba& d = pixels_[static_cast<size_t>(y) * width_ + x];
      if (d.a == 0) continue;
      // 1 + strength at the top-left corner, 1 - strength at the bottom-right one.
      const float t = (x + y + 1.0f) / span;
      // On a 10 by 10 canvas with strength 0.2, the first pixel has t = 0.05 and factor 1.18, the
      // last 0.95 and 0.82.
      d = Shaded(d, 1.0f + strength * (1.0f - 2.0f * t));
    }
}

void Canvas::Place(const Canvas& part, int x, int y) {
  for (int row = 0; row < part.height_; ++row)
    for (int column = 0; column < part.width_; ++column) {
      const int tx = x + column, ty = y + row;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      // Overwrites instead of blending, so transparent pixels of the part also replace what was
      // there.
      pixels_[static_cast<size_t>(ty) * width_ + tx] = part.At(column, row);
    }
}

std::string Canvas::ToBmp() const {
  constexpr uint32_t kFileHeader = 14, kInfoHeader = 108;
  // Four bytes per pixel make every row a multiple of four, so no row padding is needed.
  const uint32_t imageSize = static_cast<uint32_t>(width_) * height_ * 4;
  std::string out;
  out.reserve(kFileHeader + kInfoHeader + imageSize);
  // Bytes are emitted low first, whatever the host's byte order.
  auto u16 = [&out](uint32_t v) { out.push_back(static_cast<char>(v & 0xFF)), out.push_back(static_cast<char>((v >> 8) & 0xFF)); };
  auto u32 = [&u16](uint32_t v) { u16(v & 0xFFFF), u16(v >> 16); };
  out += "BM";
  u32(kFileHeader + kInfoHeader + imageSize);
  u32(0);
  u32(kFileHeader + kInfoHeader);
  u32(kInfoHeader);
  u32(static_cast<uint32_t>(width_));
  u32(static_cast<uint32_t>(height_));  // positive: bottom-up rows
  u16(1);
  u16(32);
  u32(3);  // BI_BITFIELDS
  u32(imageSize);
  u32(2835), u32(2835), u32(0), u32(0);
  // Masks for red, green, blue and alpha; read as little-endian words, they match the B, G, R, A
  // byte order written below.
  u32(0x00FF0000u), u32(0x0000FF00u), u32(0x000000FFu), u32(0xFF000000u);
  u32(0x73524742u);  // 'sRGB'
  for (int i = 0; i < 12; ++i) u32(0);  // end points and gammas, unused for sRGB
  // Starts with the last row because the positive height declares bottom-up storage.
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x) {
      const Rgba& p = pixels_[static_cast<size_t>(y) * width_ + x];
      out.push_back(static_cast<char>(p.b)), out.push_back(static_cast<char>(p.g));
      out.push_back(static_cast<char>(p.r)), out.push_back(static_cast<char>(p.a));
    }
  return out;
}

}  // namespace tools::paint
