/*
 * Paints icons, badges, damage digits and window pictures from simple shapes whose coordinates are
 * shares of the canvas, so one design serves any size. PaintWindowIconSprite wraps the canvas in a
 * Pen and tests the name against prefixes and whole names; what it does not settle itself goes to
 * ShopIcon and then WindowPiece. The first match wins, so the order of the tests is part of the
 * design, and special names must come before general ones. The painters draw back to front,
 * usually a badge first and its sign over it, and return false for a name they do not know.
 * SlotSilhouette and StatUpIcon also draw on a scratch canvas and blend it in.
 */
#include "tools/sample_art_window_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "tools/sample_pen.h"

namespace tools {

namespace {

using paint::Canvas;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::Has;
using paint::kGold;
using paint::kPi;
using paint::kSteel;
using paint::kWhite;
using paint::kWood;
using paint::Starts;

constexpr Rgba kInk{28, 22, 30, 255};  // a touch bluer than the shared ink
constexpr Rgba kRed{214, 60, 50, 255};
constexpr Rgba kGreen{80, 190, 80, 255};
constexpr Rgba kBlue{60, 120, 225, 255};
constexpr Rgba kPurple{150, 80, 200, 255};

// Widths and radii in shares of the canvas's shorter side.
struct Pen : paint::UnitPen {
  using UnitPen::UnitPen;
  // The floor of one pixel keeps rims visible on small icons: 0.04 of a 20-pixel side would be 0.8
  // and becomes 1.
  float Rim(float v) const { return std::max(1.0f, v * s); }
  // A circle of radius r (shorter-side units), lit from the top left.
  void Disc(float x, float y, float r, Rgba colour, float outline = 0.04f) {
    // P takes shares of the width and the height while r is a share of the shorter side, hence the
    // s / w and s / h factors. On a 100 by 50 canvas, r = 0.2 is 10 pixels and the highlight moves
    // left by 0.035 of the width, 3.5 pixels, which is 0.35 of the radius.
    canvas.FillEllipse(P(x, y), r * s, r * s,
                       Paint::Radial(P(x - r * 0.35f * s / w, y - r * 0.4f * s / h), r * s * 1.5f, paint::Shaded(colour, 1.35f),
                                     paint::Shaded(colour, 0.68f)));
    // An outline of 0 has to be skipped here, because Rim would turn it into a line of one pixel.
    // Shape and Box do the same.
    if (outline > 0.0f) canvas.StrokeEllipse(P(x, y), r * s, r * s, Rim(outline), kInk);
  }
  void Ring(float x, float y, float r, float width, Rgba colour) { canvas.StrokeEllipse(P(x, y), r * s, r * s, Rim(width), colour); }
  void Shape(const std::vector<Point>& points, Rgba colour, float outline = 0.035f) {
    // The points are already in pixels, unlike the arguments of Line and Box, so callers convert
    // them with P or Poly first. Finding the top and bottom of the points gives a small shape the
    // same range from light to dark as a large one.
    float top = h, bottom = 0;
    for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    canvas.FillPolygon(points, Paint::Linear({0, top}, paint::Shaded(colour, 1.25f), {0, bottom}, paint::Shaded(colour, 0.72f)));
    if (outline > 0.0f) canvas.StrokePolygon(points, Rim(outline), kInk);
  }
  // Unlike the shared pen's, lines stay at least a pixel wide.
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    canvas.StrokePolygon({P(x0, y0), P(x1, y1)}, Rim(width), colour);
  }
  void Box(float x, float y, float bw, float bh, float radius, Rgba colour, float outline = 0.035f) {
    // Position and size are shares of their own side, but the radius follows the shorter side so
    // that corners stay round on a wide canvas. On 200 by 50, a width of 0.96 is 192 pixels and a
    // radius of 0.1 is 5.
    canvas.FillRoundedRect(x * w, y * h, bw * w, bh * h, radius * s,
                           Paint::Linear(P(0, y), paint::Shaded(colour, 1.25f), P(0, y + bh), paint::Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokeRoundedRect(x * w, y * h, bw * w, bh * h, radius * s, Rim(outline), kInk);
  }
  // A frame only: the middle stays clear.
  void Frame(float inset, float width, float radius, Rgba colour) {
    // The inset is taken from each side's own length, so on a wide canvas the left and right
    // margins are larger than the top and bottom ones.
    const float x = inset * w, y = inset * h, fw = w - 2 * x, fh = h - 2 * y;
    // The ink goes first on the same path and is wider by 0.04, so it shows as a dark edge along
    // the coloured stroke.
    canvas.StrokeRoundedRect(x, y, fw, fh, radius * s, Rim(width + 0.04f), kInk);
    canvas.StrokeRoundedRect(x, y, fw, fh, radius * s, Rim(width), colour);
  }
  // The round badge most icons stand on.
  void Badge(Rgba colour) {
    // This fills the canvas up to its rounded corners, so it has to be called before the sign is
    // drawn.
    canvas.FillRoundedRect(0, 0, w, h, 0.18f * s,
                           Paint::Radial(P(0.5f, 0.42f), 0.8f * s, paint::Shaded(colour, 1.3f), paint::Shaded(colour, 0.5f)));
    canvas.StrokeRoundedRect(1, 1, w - 2, h - 2, 0.17f * s, Rim(0.05f), paint::Shaded(colour, 0.35f));
  }
};

// One name keeps one colour within a build, and different names can share one, as there are eight.
// std::hash is not the same in each standard library, so another toolchain may hand out other
// colours.
Rgba NameHue(const std::string& name) {
  static constexpr std::array<Rgba, 8> kHues = {{{220, 70, 60, 255}, {60, 150, 230, 255}, {90, 190, 80, 255}, {230, 160, 40, 255},
                                                 {170, 90, 210, 255}, {40, 190, 190, 255}, {230, 110, 170, 255}, {150, 120, 80, 255}}};
  return kHues[std::hash<std::string>{}(name) % kHues.size()];
}

// Small symbols on a unit square, drawn over a badge or alone.
void Star(Pen& p, float x, float y, float r, Rgba colour) {
  // Ten corners 36 degrees apart alternate between the full radius and 0.45 of it. The first is at
  // -90 degrees, which points up because y grows downwards. The s / w and s / h factors keep the
  // star regular on a canvas that is not square.
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    const float a = -kPi / 2 + i * kPi / 5, k = i % 2 == 0 ? r : r * 0.45f;
    points.push_back(p.P(x + k * std::cos(a) * p.s / p.w, y + k * std::sin(a) * p.s / p.h));
  }
  p.Shape(points, colour, 0.03f);
}

// The three parts overlap and have no outlines, since a rim on each would draw lines through the
// middle of the heart.
void Heart(Pen& p, Rgba colour) {
  p.Disc(0.37f, 0.4f, 0.16f, colour, 0.0f);
  p.Disc(0.63f, 0.4f, 0.16f, colour, 0.0f);
  p.Shape(p.Poly({{0.22f, 0.46f}, {0.78f, 0.46f}, {0.5f, 0.82f}}), colour, 0.0f);
}

void Cross(Pen& p, Rgba colour) {
  p.Box(0.4f, 0.2f, 0.2f, 0.6f, 0.04f, colour, 0.03f);
  p.Box(0.2f, 0.4f, 0.6f, 0.2f, 0.04f, colour, 0.03f);
}

// The tip is drawn first and without a rim, and the disc then covers most of its lower edge, which
// joins the two into one drop.
void Drop(Pen& p, Rgba colour) {
  p.Shape(p.Poly({{0.5f, 0.14f}, {0.72f, 0.5f}, {0.28f, 0.5f}}), colour, 0.0f);
  p.Disc(0.5f, 0.6f, 0.23f, colour, 0.03f);
  p.Disc(0.43f, 0.56f, 0.06f, Rgba{255, 255, 255, 170}, 0.0f);
}

void ShieldMark(Pen& p, Rgba colour) {
  p.Shape(p.Poly({{0.22f, 0.2f}, {0.78f, 0.2f}, {0.76f, 0.56f}, {0.5f, 0.86f}, {0.24f, 0.56f}}), colour, 0.04f);
  p.Line(0.5f, 0.26f, 0.5f, 0.76f, 0.05f, paint::Shaded(colour, 1.5f));
}

void Sword(Pen& p, Rgba colour) {
  p.Shape(p.Poly({{0.74f, 0.14f}, {0.86f, 0.14f}, {0.86f, 0.26f}, {0.44f, 0.68f}, {0.32f, 0.56f}}), colour);
  // The guard is drawn over the lower end of the blade. The grip starts at (0.36, 0.64), the exact
  // middle of the guard, and goes on top of it.
  p.Line(0.24f, 0.52f, 0.48f, 0.76f, 0.08f, kGold);
  p.Line(0.36f, 0.64f, 0.16f, 0.84f, 0.07f, kWood);
}

void ArrowUp(Pen& p, Rgba colour, float y0 = 0.18f, float y1 = 0.84f) {
  // The head takes the upper 45 percent of the height and the shaft the rest. With the defaults
  // the head ends at 0.18 + 0.66 * 0.45 = 0.477.
  const float mid = y0 + (y1 - y0) * 0.45f;
  p.Shape(p.Poly({{0.5f, y0}, {0.84f, mid}, {0.63f, mid}, {0.63f, y1}, {0.37f, y1}, {0.37f, mid}, {0.16f, mid}}), colour);
}

void Coin(Pen& p, float x, float y, float r) {
  p.Disc(x, y, r, kGold, 0.03f);
  p.Ring(x, y, r * 0.7f, 0.03f, paint::Shaded(kGold, 0.6f));
}

void Gem(Pen& p, float x, float y, float r, Rgba colour) {
  const float k = r * p.s;
  // Both offsets are in pixels of the shorter side, so the gem keeps its proportions on any
  // canvas. It reaches 0.6 r above the given centre and a full r below it.
  auto at = [&](float dx, float dy) { return Point{x * p.w + dx * k, y * p.h + dy * k}; };
  p.Shape({at(-0.6f, -0.6f), at(0.6f, -0.6f), at(1.0f, -0.1f), at(0.0f, 1.0f), at(-1.0f, -0.1f)}, colour, 0.03f);
  p.canvas.StrokePolygon({at(-1.0f, -0.1f), at(1.0f, -0.1f)}, p.Rim(0.02f), paint::Shaded(colour, 1.6f));
}

// The lid overlaps the body from 0.4 to 0.44, the band runs over that joint, and the lock goes
// last so that it lies on the band.
void Chest(Pen& p, Rgba band) {
  p.Box(0.14f, 0.4f, 0.72f, 0.46f, 0.04f, kWood);
  p.Box(0.14f, 0.2f, 0.72f, 0.24f, 0.08f, paint::Shaded(kWood, 1.2f));
  p.Line(0.14f, 0.44f, 0.86f, 0.44f, 0.06f, band);
  p.Box(0.43f, 0.38f, 0.14f, 0.16f, 0.02f, kGold, 0.02f);
}

void Ticket(Pen& p, Rgba colour) {
  p.Box(0.1f, 0.3f, 0.8f, 0.4f, 0.06f, colour);
  p.Line(0.66f, 0.32f, 0.66f, 0.68f, 0.03f, kWhite);
  // The star's centre, 0.38, is halfway between the ticket's left edge at 0.1 and the tear line at
  // 0.66.
  Star(p, 0.38f, 0.5f, 0.12f, kWhite);
}

void Paw(Pen& p, Rgba colour) {
  p.Disc(0.5f, 0.62f, 0.18f, colour, 0.03f);
  for (auto [x, y] : std::array<std::array<float, 2>, 4>{{{0.26f, 0.42f}, {0.4f, 0.26f}, {0.6f, 0.26f}, {0.74f, 0.42f}}})
    p.Disc(x, y, 0.08f, colour, 0.03f);
}

void Skull(Pen& p, Rgba bone) {
  p.Disc(0.5f, 0.44f, 0.28f, bone, 0.04f);
  // The jaw overlaps the lower part of the head, which ends at 0.72 on a square canvas, and is
  // drawn after it so that the jaw's top rim stays visible.
  p.Box(0.36f, 0.62f, 0.28f, 0.18f, 0.04f, bone, 0.03f);
  for (float x : {0.39f, 0.61f}) p.Disc(x, 0.44f, 0.08f, kInk, 0.0f);
  for (float x : {0.44f, 0.5f, 0.56f}) p.Line(x, 0.68f, x, 0.78f, 0.025f, kInk);
}

void Flame(Pen& p, Rgba colour) {
  p.Shape(p.Poly({{0.5f, 0.1f}, {0.66f, 0.36f}, {0.8f, 0.3f}, {0.8f, 0.62f}, {0.66f, 0.86f}, {0.34f, 0.86f}, {0.2f, 0.62f},
                  {0.24f, 0.38f}, {0.36f, 0.46f}}),
          colour, 0.035f);
  // The inner flame is gold whatever colour the caller chose, and has no rim so that it seems to
  // glow inside the outer one.
  p.Shape(p.Poly({{0.5f, 0.44f}, {0.62f, 0.64f}, {0.58f, 0.82f}, {0.42f, 0.82f}, {0.38f, 0.64f}}), kGold, 0.0f);
}

// Buffs: a badge of the buff's colour with its sign.
bool BuffIcon(Pen& p, const std::string& kind) {
  // A kind needs an entry here and a branch below. With the entry alone the icon would be a bare
  // badge and the result still true.
  static const std::map<std::string, Rgba> kColours = {
      {"rebirth", {236, 190, 60, 255}}, {"online", {60, 150, 230, 255}},  {"poison", {110, 170, 50, 255}},
      {"heal", {80, 190, 110, 255}},    {"stun", {230, 170, 40, 255}},    {"purify", {120, 200, 230, 255}},
      {"barrier", {80, 110, 210, 255}}, {"plague", {120, 70, 150, 255}},  {"provoke", {210, 60, 50, 255}}};
  const auto found = kColours.find(kind);
  // An unknown kind leaves before the badge, so the canvas is untouched.
  if (found == kColours.end()) return false;
  p.Badge(found->second);
  if (kind == "rebirth") {
    p.Ring(0.5f, 0.32f, 0.13f, 0.08f, kWhite);
    p.Line(0.5f, 0.45f, 0.5f, 0.84f, 0.1f, kWhite);
    p.Line(0.3f, 0.58f, 0.7f, 0.58f, 0.1f, kWhite);
  } else if (kind == "online") {
    // Three arcs fan out above one dot. The angle runs from -0.78 to -0.22 of pi, about -140 to
    // -40 degrees, evenly to both sides of straight up.
    for (float r : {0.42f, 0.28f, 0.14f}) {
      std::vector<Point> arc;
      for (int i = 0; i <= 12; ++i) {
        const float a = -kPi * 0.78f + kPi * 0.56f * i / 12.0f;
        arc.push_back(p.P(0.5f + r * std::cos(a), 0.76f + r * std::sin(a)));
      }
      // The arc is stroked as twelve separate segments, so that no line joins its two ends.
      for (size_t i = 1; i < arc.size(); ++i) p.canvas.StrokePolygon({arc[i - 1], arc[i]}, p.Rim(0.08f), kWhite);
    }
    p.Disc(0.5f, 0.76f, 0.06f, kWhite, 0.0f);
  } else if (kind == "poison") {
    Drop(p, Rgba{150, 230, 80, 255});
    p.Line(0.42f, 0.58f, 0.58f, 0.58f, 0.04f, kInk);
  } else if (kind == "heal") {
    Cross(p, kWhite);
  } else if (kind == "stun") {
    for (auto [x, y] : std::array<std::array<float, 2>, 3>{{{0.28f, 0.5f}, {0.5f, 0.3f}, {0.72f, 0.5f}}}) Star(p, x, y, 0.16f, Rgba{255, 240, 120, 255});
  } else if (kind == "purify") {
    Star(p, 0.5f, 0.52f, 0.34f, kWhite);
  } else if (kind == "barrier") {
    ShieldMark(p, Rgba{190, 210, 250, 255});
  } else if (kind == "plague") {
    Skull(p, Rgba{200, 220, 160, 255});
  } else if (kind == "provoke") {
    p.Box(0.42f, 0.16f, 0.16f, 0.46f, 0.06f, kWhite, 0.03f);
    p.Disc(0.5f, 0.76f, 0.09f, kWhite, 0.03f);
  }
  return true;
}

// The empty equipment slots show a dim outline of what goes there.
bool SlotSilhouette(Pen& p, const std::string& kind) {
  // The shape is painted in full on a scratch canvas and then blended in once per pixel. Drawing
  // half-clear parts straight onto the target would let their overlaps show through as darker
  // patches. It also means that an unknown kind leaves the target untouched.
  Canvas shape(p.canvas.width(), p.canvas.height());
  Pen q(shape);
  const Rgba fill{255, 255, 255, 255};
  if (kind == "Weapon") Sword(q, fill);
  else if (kind == "SubWeapon") ShieldMark(q, fill);
  else if (kind == "Armor")
    q.Shape(q.Poly({{0.36f, 0.16f}, {0.64f, 0.16f}, {0.88f, 0.34f}, {0.78f, 0.48f}, {0.7f, 0.42f}, {0.7f, 0.86f}, {0.3f, 0.86f},
                    {0.3f, 0.42f}, {0.22f, 0.48f}, {0.12f, 0.34f}}),
            fill);
  else if (kind == "Boot") q.Shape(q.Poly({{0.32f, 0.14f}, {0.6f, 0.14f}, {0.6f, 0.6f}, {0.88f, 0.68f}, {0.88f, 0.86f}, {0.32f, 0.86f}}), fill);
  else if (kind == "Accessory1") {
    q.Ring(0.5f, 0.58f, 0.24f, 0.1f, fill);
    q.Shape(q.Poly({{0.5f, 0.14f}, {0.62f, 0.26f}, {0.5f, 0.38f}, {0.38f, 0.26f}}), fill);
  } else if (kind == "Accessory2") {
    q.Ring(0.5f, 0.36f, 0.26f, 0.06f, fill);
    q.Disc(0.5f, 0.7f, 0.14f, fill);
  } else return false;
  // Slate grey at a third: a hint, not an item.
  for (int y = 0; y < shape.height(); ++y)
    for (int x = 0; x < shape.width(); ++x) {
      const Rgba c = shape.At(x, y);
      if (c.a == 0) continue;
      // The drawing's light and dark survive as a narrow range of grey. White adds 765 / 30 = 25
      // to 90 and gives 115, black gives 90, so even the blue part, 16 higher, stays at 131 or
      // below and fits a byte.
      const uint8_t shade = static_cast<uint8_t>(90 + (c.r + c.g + c.b) / 30);
      // The opacity is scaled by 0.55, so a solid pixel goes from 255 to 140.
      p.canvas.Blend(x, y, Rgba{shade, static_cast<uint8_t>(shade + 6), static_cast<uint8_t>(shade + 16), static_cast<uint8_t>(c.a * 0.55f)});
    }
  return true;
}

// The damage numbers: thick white strokes with a dark rim, on a 4 x 6 grid per glyph.
using Stroke = std::vector<std::array<float, 2>>;
// In the grid x runs from 0 to 4 and y from 0 at the top to 6 at the bottom. A stroke is an open
// line through its points, so a closed form such as '0' repeats its first point at the end. There
// are digits, capitals, '.' and '-'; a lower-case letter is not found. The tail of 'Q' runs a
// little past the grid, into the margin.
const std::map<char, std::vector<Stroke>>& Glyphs() {
  static const std::map<char, std::vector<Stroke>> kGlyphs = {
      {'0', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}}},
      {'1', {{{1, 1}, {2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
      {'2', {{{0, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 6}, {4, 6}}}},
      {'3', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}}, {{1, 3}, {4, 3}}}},
      {'4', {{{0, 0}, {0, 3}, {4, 3}}, {{4, 0}, {4, 6}}}},
      {'5', {{{4, 0}, {0, 0}, {0, 3}, {4, 3}, {4, 6}, {0, 6}}}},
      {'6', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}, {4, 3}, {0, 3}}}},
      {'7', {{{0, 0}, {4, 0}, {2, 6}}}},
      {'8', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}, {{0, 3}, {4, 3}}}},
      {'9', {{{4, 3}, {0, 3}, {0, 0}, {4, 0}, {4, 6}, {0, 6}}}},
      {'.', {{{2, 5.6f}, {2, 6}}}},
      {'-', {{{0, 3}, {4, 3}}}},
      {'A', {{{0, 6}, {2, 0}, {4, 6}}, {{1, 3.6f}, {3, 3.6f}}}},
      {'B', {{{0, 0}, {3, 0}, {4, 1.5f}, {3, 3}, {4, 4.5f}, {3, 6}, {0, 6}, {0, 0}}, {{0, 3}, {3, 3}}}},
      {'C', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}}},
      {'D', {{{0, 0}, {3, 0}, {4, 1.5f}, {4, 4.5f}, {3, 6}, {0, 6}, {0, 0}}}},
      {'E', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}}},
      {'F', {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}}},
      {'G', {{{4, 0}, {0, 0}, {0, 6}, {4, 6}, {4, 3}, {2, 3}}}},
      {'H', {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}}},
      {'I', {{{1, 0}, {3, 0}}, {{2, 0}, {2, 6}}, {{1, 6}, {3, 6}}}},
      {'J', {{{4, 0}, {4, 6}, {0, 6}, {0, 4}}}},
      {'K', {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.5f}}, {{1.2f, 2.6f}, {4, 6}}}},
      {'L', {{{0, 0}, {0, 6}, {4, 6}}}},
      {'M', {{{0, 6}, {0, 0}, {2, 3}, {4, 0}, {4, 6}}}},
      {'N', {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}}},
      {'O', {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}}},
      {'P', {{{0, 6}, {0, 0}, {4, 0}, {4, 3}, {0, 3}}}},
      {'Q', {{{0, 0}, {4, 0}, {4, 6}, {0, 6}, {0, 0}}, {{2.4f, 4}, {4.2f, 6.2f}}}},
      {'R', {{{0, 6}, {0, 0}, {4, 0}, {4, 3}, {0, 3}}, {{1.6f, 3}, {4, 6}}}},
      {'S', {{{4, 1}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5}}}},
      {'T', {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}}},
      {'U', {{{0, 0}, {0, 6}, {4, 6}, {4, 0}}}},
      {'V', {{{0, 0}, {2, 6}, {4, 0}}}},
      {'W', {{{0, 0}, {1, 6}, {2, 2.5f}, {3, 6}, {4, 0}}}},
      {'X', {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}}},
      {'Y', {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}}},
      {'Z', {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}}},
  };
  return kGlyphs;
}

bool DamageGlyph(Pen& p, char glyph) {
  const auto found = Glyphs().find(glyph);
  if (found == Glyphs().end()) return false;
  // The grid inside a margin that leaves room for the rim.
  const float margin = 0.16f * p.w, top = 0.14f * p.h;
  // The smaller of the two fits keeps the cells square, and the next line centres the grid. On 32
  // by 48 the width allows 21.76 / 4 = 5.44 and the height 34.56 / 6 = 5.76, so a cell is 5.44
  // pixels and the grid starts at x = 5.12 and y = 7.68.
  const float cell = std::min((p.w - 2 * margin) / 4.0f, (p.h - 2 * top) / 6.0f);
  const float left = (p.w - cell * 4.0f) / 2.0f, up = (p.h - cell * 6.0f) / 2.0f;
  const auto at = [&](const std::array<float, 2>& g) { return Point{left + g[0] * cell, up + g[1] * cell}; };
  const float width = std::max(2.0f, p.w * 0.16f);
  // All strokes are drawn in ink before the first one in white. Drawing each stroke's ink and
  // white together would let the rim of a later stroke cut across an earlier one. The extra 3
  // pixels of width leave a rim of about 1.5 on each side.
  for (const Rgba& colour : {kInk, kWhite})
    for (const Stroke& stroke : found->second)
      for (size_t i = 1; i < stroke.size(); ++i)
        p.canvas.StrokePolygon({at(stroke[i - 1]), at(stroke[i])}, colour == kInk ? width + 3.0f : width, colour);
  return true;
}

// A wide picture: a landscape of the chapter, a banner or a panel of a colour.
void Landscape(Pen& p, Rgba sky, Rgba land) {
  // The picture is built from back to front: sky, sun, far hills in a darker tone of the land,
  // near ground over their feet, and the ink frame last so that the ground does not cover it.
  p.canvas.FillRoundedRect(0, 0, p.w, p.h, 0.1f * p.s, Paint::Linear(p.P(0, 0), paint::Shaded(sky, 1.3f), p.P(0, 1), sky));
  p.Disc(0.78f, 0.26f, 0.1f, Rgba{255, 236, 160, 255}, 0.0f);
  p.Shape(p.Poly({{0, 0.72f}, {0.3f, 0.42f}, {0.55f, 0.66f}, {0.75f, 0.5f}, {1, 0.7f}, {1, 1}, {0, 1}}), paint::Shaded(land, 0.8f), 0.0f);
  p.Shape(p.Poly({{0, 0.84f}, {0.4f, 0.7f}, {1, 0.86f}, {1, 1}, {0, 1}}), land, 0.0f);
  p.canvas.StrokeRoundedRect(1, 1, p.w - 2, p.h - 2, 0.1f * p.s, p.Rim(0.04f), kInk);
}

void Banner(Pen& p, Rgba colour) {
  p.Box(0.02f, 0.08f, 0.96f, 0.84f, 0.1f, colour, 0.03f);
  p.Line(0.06f, 0.22f, 0.94f, 0.22f, 0.03f, paint::Shaded(colour, 1.5f));
  p.Line(0.06f, 0.78f, 0.94f, 0.78f, 0.03f, paint::Shaded(colour, 0.6f));
  // The star keeps to the left end, which leaves the middle free for the symbols that callers add.
  Star(p, 0.14f, 0.5f, 0.22f, kGold);
}

// The colour of a pass, attendance or banner picture by the word in its name.
Rgba ThemeColour(const std::string& name) {
  // The first word found wins, so the order matters for names that hold two. "btn_event_daily" is
  // green because "daily" is tested before "event"; with "event" first, each button or banner with
  // "event" in its prefix would be orange.
  if (Has(name, "spring")) return Rgba{240, 150, 190, 255};
  if (Has(name, "level")) return kBlue;
  if (Has(name, "season")) return kPurple;
  if (Has(name, "daily")) return kGreen;
  if (Has(name, "event")) return Rgba{230, 120, 40, 255};
  if (Has(name, "cave")) return Rgba{150, 110, 70, 255};
  return Rgba{90, 110, 150, 255};
}

// Icons that raise a stat: the stat's sign with a green arrow.
bool StatUpIcon(Pen& p, const std::string& stat) {
  Rgba colour = kRed;
  // The sign is stored here and run after the badge, which would otherwise cover it. An unknown
  // stat can then return false with nothing painted. The lambdas hold references to locals and
  // parameters, so they must not outlive this call.
  std::function<void()> sign;
  // These are searches inside the name, and the first hit decides: a stat called "gold_exp" would
  // get the coin, not the star.
  if (Has(stat, "hp")) {
    sign = [&] { Heart(p, kRed); };
  } else if (Has(stat, "p_dam") || Has(stat, "pdam")) {
    sign = [&] { Sword(p, kSteel); };
    colour = Rgba{200, 90, 60, 255};
  } else if (Has(stat, "s_dam")) {
    sign = [&] { p.Disc(0.5f, 0.5f, 0.26f, kBlue); };
    colour = kBlue;
  } else if (Has(stat, "p_def")) {
    sign = [&] { ShieldMark(p, kSteel); };
    colour = Rgba{120, 130, 150, 255};
  } else if (Has(stat, "s_def")) {
    sign = [&] { ShieldMark(p, Rgba{140, 170, 240, 255}); };
    colour = kPurple;
  } else if (Has(stat, "gold")) {
    sign = [&] { Coin(p, 0.5f, 0.5f, 0.28f); };
    colour = Rgba{200, 150, 40, 255};
  } else if (Has(stat, "exp")) {
    sign = [&] { Star(p, 0.5f, 0.52f, 0.34f, Rgba{140, 230, 90, 255}); };
    colour = kGreen;
  } else if (Has(stat, "move")) {
    sign = [&] { p.Shape(p.Poly({{0.3f, 0.18f}, {0.56f, 0.18f}, {0.56f, 0.6f}, {0.82f, 0.68f}, {0.82f, 0.84f}, {0.3f, 0.84f}}), kWood); };
    colour = Rgba{60, 170, 170, 255};
  } else {
    return false;
  }
  // The heart and the hp badge both start from kRed; mixing dark grey into the badge keeps the
  // sign apart from it.
  p.Badge(paint::Mix(colour, Rgba{40, 40, 50, 255}, 0.35f));
  sign();
  // ArrowUp spans nearly the whole width of its canvas, so a canvas of half the size makes it
  // small. It is blended into the top right corner: 65 pixels wide gives an arrow canvas of 32
  // that starts at column 33.
  Canvas arrow(p.canvas.width() / 2, p.canvas.height() / 2);
  Pen a(arrow);
  ArrowUp(a, Rgba{90, 220, 90, 255});
  for (int y = 0; y < arrow.height(); ++y)
    for (int x = 0; x < arrow.width(); ++x) p.canvas.Blend(p.canvas.width() - arrow.width() + x, y, arrow.At(x, y));
  return true;
}

// Shop goods and packs.
bool ShopIcon(Pen& p, const std::string& name) {
  if (Starts(name, "shop_gold")) {
    p.Badge(Rgba{120, 90, 40, 255});
    const int count = Has(name, "_l") ? 3 : Has(name, "_m") ? 2 : 1;
    // Each further coin moves 0.14 right and 0.14 up and overlaps the one before. Three coins sit
    // at (0.36, 0.62), (0.50, 0.48) and (0.64, 0.34).
    for (int i = 0; i < count; ++i) Coin(p, 0.36f + 0.14f * i, 0.62f - 0.14f * i, 0.22f);
    return true;
  }
  if (Starts(name, "shop_gem") || name == "shop_free_gem" || Has(name, "sgem")) {
    p.Badge(Rgba{110, 40, 80, 255});
    // Gems have no middle size: "_m" gives one gem here, though it gives two coins above.
    const int count = Has(name, "_l") ? 3 : 1;
    // A single gem is moved by 0.16 to the centre, x = 0.5. Three stand at 0.34, 0.5 and 0.66,
    // with the middle one raised from 0.56 to 0.42.
    for (int i = 0; i < count; ++i) Gem(p, 0.34f + 0.16f * i + (count == 1 ? 0.16f : 0.0f), 0.56f - (i == 1 ? 0.14f : 0.0f), 0.2f, Rgba{230, 60, 120, 255});
    if (Has(name, "first")) Star(p, 0.78f, 0.22f, 0.16f, kGold);
    if (Has(name, "free")) p.Box(0.1f, 0.74f, 0.8f, 0.16f, 0.05f, kGreen, 0.02f);
    return true;
  }
  if (name == "shop_box" || name == "stone_box" || Starts(name, "break_box")) {
    p.Badge(Has(name, "stone") ? Rgba{60, 90, 140, 255} : Rgba{90, 70, 50, 255});
    // The band follows the first match among "_w", "_a" and "stone", so a suffix outranks the kind
    // of box. The crack of a "break" box is added after the chest, across its front.
    Chest(p, Has(name, "_w") ? kSteel : Has(name, "_a") ? Rgba{160, 110, 70, 255} : Has(name, "stone") ? kBlue : kGold);
    if (Starts(name, "break")) p.Line(0.3f, 0.5f, 0.5f, 0.8f, 0.04f, kInk);
    return true;
  }
  if (name == "shop_ticket" || name == "break_ticket" || name == "stone_ticket" || name == "shop_event" || name == "break_event") {
    // "break" is tested before "event", so break_event is a red parcel while shop_event is an
    // orange one. The colour and the picture are chosen separately: the next test for "event"
    // decides between parcel and ticket.
    const Rgba colour = Has(name, "stone") ? kBlue : Has(name, "break") ? kRed : Has(name, "event") ? Rgba{230, 120, 40, 255} : kPurple;
    p.Badge(paint::Shaded(colour, 0.6f));
    if (Has(name, "event")) {
      p.Box(0.2f, 0.36f, 0.6f, 0.48f, 0.04f, colour);
      p.Line(0.5f, 0.36f, 0.5f, 0.84f, 0.08f, kGold);
      p.Line(0.2f, 0.56f, 0.8f, 0.56f, 0.08f, kGold);
      p.Disc(0.42f, 0.3f, 0.09f, kGold, 0.03f);
      p.Disc(0.58f, 0.3f, 0.09f, kGold, 0.03f);
    } else {
      Ticket(p, colour);
    }
    return true;
  }
  if (name == "shop_mileage") {
    p.Badge(Rgba{60, 100, 90, 255});
    Coin(p, 0.5f, 0.5f, 0.32f);
    Star(p, 0.5f, 0.5f, 0.16f, kWhite);
    return true;
  }
  if (name == "pass_premium" || name == "shop_monthly_pass") {
    p.Badge(Rgba{90, 50, 130, 255});
    Ticket(p, kGold);
    // The crown's base is at 0.3, the same height as the ticket's top edge, so it stands on the
    // ticket.
    p.Shape(p.Poly({{0.3f, 0.3f}, {0.3f, 0.12f}, {0.4f, 0.22f}, {0.5f, 0.08f}, {0.6f, 0.22f}, {0.7f, 0.12f}, {0.7f, 0.3f}}), kGold, 0.03f);
    return true;
  }
  if (name == "shop_weekly_pack") {
    p.Badge(Rgba{40, 100, 140, 255});
    p.Box(0.18f, 0.34f, 0.64f, 0.5f, 0.04f, Rgba{80, 170, 230, 255});
    p.Line(0.5f, 0.34f, 0.5f, 0.84f, 0.1f, kRed);
    p.Line(0.18f, 0.56f, 0.82f, 0.56f, 0.1f, kRed);
    p.Disc(0.42f, 0.28f, 0.1f, kRed, 0.03f);
    p.Disc(0.58f, 0.28f, 0.1f, kRed, 0.03f);
    return true;
  }
  return false;
}

// Attendance, pass and event pictures: frames, bars, buttons, banners and tickets by their word.
bool WindowPiece(Pen& p, const std::string& name) {
  const Rgba theme = ThemeColour(name);
  if (Starts(name, "chapter_img_")) {
    static constexpr std::array<std::array<Rgba, 2>, 8> kLands = {{{{{120, 190, 240, 255}, {90, 170, 70, 255}}},
                                                                   {{{140, 200, 230, 255}, {60, 130, 60, 255}}},
                                                                   {{{230, 180, 150, 255}, {150, 120, 90, 255}}},
                                                                   {{{250, 200, 130, 255}, {200, 160, 80, 255}}},
                                                                   {{{90, 110, 170, 255}, {70, 110, 90, 255}}},
                                                                   {{{200, 220, 240, 255}, {230, 236, 245, 255}}},
                                                                   {{{180, 80, 60, 255}, {90, 50, 40, 255}}},
                                                                   {{{60, 40, 90, 255}, {80, 60, 110, 255}}}}};
    // The number starts after the 12 characters of the prefix and counts from 0. Text that is not
    // a number reads as 0, and clamping keeps the index in the table: 12 becomes 7, the last
    // landscape.
    const int chapter = std::clamp(std::atoi(name.substr(12).c_str()), 0, static_cast<int>(kLands.size()) - 1);
    Landscape(p, kLands[static_cast<size_t>(chapter)][0], kLands[static_cast<size_t>(chapter)][1]);
    return true;
  }
  if (Starts(name, "badge_")) {
    if (Has(name, "hot")) {
      p.Disc(0.5f, 0.5f, 0.44f, kRed);
      Flame(p, Rgba{255, 200, 80, 255});
    } else {
      p.Disc(0.5f, 0.5f, 0.44f, kGold);
      Star(p, 0.5f, 0.52f, 0.3f, kWhite);
    }
    return true;
  }
  // This has to stay above the general "btn_" and "banner" rules further down, which would give
  // these names a plain shape without a symbol. A name with none of the three words below gets a
  // coin.
  if (Starts(name, "btn_event_") || Starts(name, "banner_event_")) {
    const bool banner = Starts(name, "banner");
    if (banner) Banner(p, theme);
    else p.Badge(theme);
    Pen& q = p;
    if (Has(name, "attendance")) {
      q.Box(0.28f, 0.28f, 0.44f, 0.46f, 0.04f, kWhite);
      q.Box(0.28f, 0.28f, 0.44f, 0.12f, 0.03f, kRed, 0.02f);
      q.Line(0.38f, 0.56f, 0.46f, 0.64f, 0.05f, kGreen);
      q.Line(0.46f, 0.64f, 0.62f, 0.48f, 0.05f, kGreen);
    } else if (Has(name, "mob")) {
      Skull(q, Rgba{236, 232, 214, 255});
    } else if (Has(name, "pass")) {
      Ticket(q, kGold);
    } else {
      Coin(q, 0.5f, 0.5f, 0.26f);
    }
    return true;
  }
  if (Starts(name, "icon_summon_")) {
    p.Badge(Has(name, "wolf") ? Rgba{110, 110, 130, 255} : Rgba{90, 170, 200, 255});
    if (Has(name, "wolf")) {
      p.Shape(p.Poly({{0.24f, 0.42f}, {0.3f, 0.12f}, {0.44f, 0.32f}}), Rgba{150, 150, 160, 255});
      p.Shape(p.Poly({{0.76f, 0.42f}, {0.7f, 0.12f}, {0.56f, 0.32f}}), Rgba{150, 150, 160, 255});
      // The head comes after the ears and covers their lower corners; the muzzle and the eyes then
      // go on top of it.
      p.Disc(0.5f, 0.52f, 0.28f, Rgba{150, 150, 160, 255});
      p.Shape(p.Poly({{0.38f, 0.62f}, {0.62f, 0.62f}, {0.5f, 0.86f}}), Rgba{200, 200, 205, 255}, 0.03f);
      for (float x : {0.4f, 0.6f}) p.Disc(x, 0.48f, 0.05f, Rgba{250, 210, 40, 255}, 0.02f);
    } else {
      p.Shape(p.Poly({{0.3f, 0.5f}, {0.5f, 0.14f}, {0.7f, 0.5f}, {0.66f, 0.86f}, {0.56f, 0.76f}, {0.5f, 0.88f}, {0.44f, 0.76f},
                      {0.34f, 0.86f}}),
              Rgba{200, 240, 255, 220}, 0.03f);
      for (float x : {0.43f, 0.57f}) p.Disc(x, 0.48f, 0.045f, kInk, 0.0f);
    }
    return true;
  }
  // What is left names its role by a word; "on" brightens, "off" dims.
  const bool off = Has(name, "_off");
  // The theme is mostly replaced by grey for "_off", yet a trace of its hue remains. The rules
  // below use this colour, so any piece with "_off" in its name is dimmed, not just the round
  // mark.
  const Rgba colour = off ? paint::Mix(theme, Rgba{110, 110, 120, 255}, 0.7f) : theme;
  // From here one name can fit several rules and the first one takes it. "pass_btn_on" becomes a
  // round mark, not a button, because "_on" is tested before "_btn_", and a name with "_bar" stops
  // here whatever else it holds.
  if (Has(name, "_bar")) {
    p.Box(0.02f, 0.3f, 0.96f, 0.4f, 0.2f, Rgba{40, 40, 50, 255}, 0.05f);
    // The fill has a fixed length, 0.6 of the width inside a track of 0.96, so the picture shows a
    // partly filled bar. It has no outline, as the track around it already has one.
    p.Box(0.06f, 0.36f, 0.6f, 0.28f, 0.14f, Has(name, "progress") ? kGreen : colour, 0.0f);
    return true;
  }
  if (Has(name, "_frame")) {
    // A faint dark ground, at opacity 110 of 255, lies inside the frame, so what is behind it
    // still shows through.
    p.canvas.FillRoundedRect(0, 0, p.w, p.h, 0.14f * p.s, Paint::Solid(Rgba{30, 30, 40, 110}));
    p.Frame(0.06f, 0.08f, 0.14f, Has(name, "reward") ? kGold : colour);
    return true;
  }
  if (Has(name, "_on") || Has(name, "_off")) {
    p.Disc(0.5f, 0.5f, 0.4f, colour);
    // The tick's two strokes share the point (0.45, 0.68). The off state stays an empty, greyed
    // disc.
    if (!off) {
      p.Line(0.3f, 0.52f, 0.45f, 0.68f, 0.1f, kWhite);
      p.Line(0.45f, 0.68f, 0.72f, 0.36f, 0.1f, kWhite);
    }
    return true;
  }
  if (Has(name, "deco")) {
    // The corners at 0.78 and 0.22 lie inside the ends at 0.9 and 0.1 and cut the notches of a
    // ribbon.
    p.Shape(p.Poly({{0.1f, 0.3f}, {0.9f, 0.3f}, {0.78f, 0.5f}, {0.9f, 0.7f}, {0.1f, 0.7f}, {0.22f, 0.5f}}), colour, 0.035f);
    Star(p, 0.5f, 0.5f, 0.18f, kGold);
    return true;
  }
  if (Starts(name, "btn_") || Has(name, "_btn_") || Starts(name, "mapbutton")) {
    p.Box(0.04f, 0.2f, 0.92f, 0.6f, 0.16f, Rgba{230, 170, 50, 255}, 0.04f);
    p.Line(0.12f, 0.3f, 0.88f, 0.3f, 0.04f, Rgba{255, 230, 150, 255});
    return true;
  }
  if (Starts(name, "ticket")) {
    // A name with "name" in it gets a plain strip without star or tear line, which leaves room for
    // text.
    if (Has(name, "name")) p.Box(0.04f, 0.3f, 0.92f, 0.4f, 0.1f, paint::Shaded(colour, 0.8f), 0.03f);
    else Ticket(p, colour);
    return true;
  }
  if (Starts(name, "banner") || Starts(name, "name_")) {
    Banner(p, colour);
    return true;
  }
  if (Starts(name, "bg_") || Starts(name, "attend_bg") || Starts(name, "quickmove_bg_")) {
    // The quick-move backgrounds take their difficulty's colour.
    const Rgba back = Has(name, "Hard") ? Rgba{170, 70, 60, 255} : Has(name, "Normal") ? Rgba{70, 140, 90, 255} : colour;
    // These backgrounds fill the canvas with one gradient that darkens downwards, and the edge and
    // three faint stars go over it.
    p.canvas.FillRoundedRect(0, 0, p.w, p.h, 0.12f * p.s,
                             Paint::Linear(p.P(0, 0), paint::Shaded(back, 1.2f), p.P(0, 1), paint::Shaded(back, 0.55f)));
    p.canvas.StrokeRoundedRect(1, 1, p.w - 2, p.h - 2, 0.12f * p.s, p.Rim(0.04f), paint::Shaded(back, 0.35f));
    for (float x : {0.2f, 0.5f, 0.8f}) Star(p, x, 0.2f, 0.05f, Rgba{255, 255, 255, 120});
    return true;
  }
  return false;
}

}  // namespace

// Returns true when something was painted. The rules that return a helper's result end the search
// even when it is false, so an unknown buff is not offered to the later rules.
bool PaintWindowIconSprite(const std::string& name, paint::Canvas& canvas) {
  // Pen's shapes divide by the width and the height, so an empty canvas has to be turned away
  // first.
  if (canvas.width() == 0 || canvas.height() == 0) return false;
  Pen p(canvas);
  // The prefix has 9 characters, so a length of 10 means exactly one glyph, at index 9. The
  // numbers passed to substr below are prefix lengths too and must change with the prefixes.
  if (Starts(name, "dmg_font_") && name.size() == 10) return DamageGlyph(p, name[9]);
  if (Starts(name, "icon_buff_")) return BuffIcon(p, name.substr(10));
  if (Starts(name, "slot_item_icon_")) return SlotSilhouette(p, name.substr(15));
  // This must come before the "icon_pet_" rule, which also fits these names and would paint a paw.
  if (Starts(name, "icon_pet_up_")) return StatUpIcon(p, name.substr(12));
  if (Starts(name, "icon_up_")) return StatUpIcon(p, name.substr(8));
  if (Starts(name, "icon_pet_")) {
    p.Badge(NameHue(name));
    Paw(p, Rgba{250, 240, 225, 255});
    return true;
  }
  if (Starts(name, "stat_change_")) {
    // A name with neither "up" nor "down" gets two level bars, an equals sign for no change.
    if (Has(name, "up")) ArrowUp(p, Rgba{90, 210, 90, 255});
    else if (Has(name, "down")) p.Shape(p.Poly({{0.5f, 0.84f}, {0.84f, 0.5f}, {0.63f, 0.5f}, {0.63f, 0.16f}, {0.37f, 0.16f}, {0.37f, 0.5f}, {0.16f, 0.5f}}), kRed);
    else {
      p.Box(0.18f, 0.28f, 0.64f, 0.14f, 0.04f, kSteel, 0.04f);
      p.Box(0.18f, 0.58f, 0.64f, 0.14f, 0.04f, kSteel, 0.04f);
    }
    return true;
  }
  if (Starts(name, "icon_difficulty_")) {
    if (Has(name, "nightmare")) {
      p.Disc(0.5f, 0.5f, 0.46f, Rgba{70, 30, 90, 255});
      Skull(p, Rgba{220, 200, 240, 255});
    } else {
      p.Disc(0.5f, 0.5f, 0.46f, Rgba{150, 50, 30, 255});
      Flame(p, Rgba{250, 140, 40, 255});
    }
    return true;
  }
  if (name == "hp_bar") {
    p.Box(0.0f, 0.0f, 1.0f, 1.0f, 0.3f, Rgba{40, 20, 24, 255}, 0.12f);
    // The insets are whole pixels, not shares, so the canvas has to be more than 4 pixels wide and
    // high for a fill to remain. The gloss above it is at least one pixel high; on a bar of 12
    // pixels it is 2.64.
    canvas.FillRoundedRect(2, 2, p.w - 4, p.h - 4, p.h * 0.3f,
                           Paint::Linear({0, 2}, Rgba{250, 110, 100, 255}, {0, p.h - 2}, Rgba{170, 30, 30, 255}));
    canvas.FillRoundedRect(4, 3, p.w - 8, std::max(1.0f, p.h * 0.22f), 1.0f, Paint::Solid(Rgba{255, 255, 255, 90}));
    return true;
  }
  if (name == "skill_frame") {
    // On a 100-pixel canvas the gold stroke is 9 pixels wide at an inset of 4, and the thin brown
    // one 2.5 wide at 13. The centre stays clear.
    p.Frame(0.04f, 0.09f, 0.16f, kGold);
    p.Frame(0.13f, 0.025f, 0.1f, Rgba{120, 90, 40, 255});
    return true;
  }
  if (name == "icon_auto") {
    p.Disc(0.5f, 0.5f, 0.44f, Rgba{50, 120, 200, 255});
    // Two arcs start half a turn apart and sweep 2.2 radians each. Together they take 4.4 of 6.28,
    // which leaves a gap of about 0.94 after each arc for its arrowhead.
    for (const float a0 : {0.3f, 0.3f + kPi}) {
      std::vector<Point> arc;
      for (int i = 0; i <= 10; ++i) {
        const float a = a0 + 2.2f * i / 10.0f;
        arc.push_back(p.P(0.5f + 0.26f * std::cos(a), 0.5f + 0.26f * std::sin(a)));
      }
      for (size_t i = 1; i < arc.size(); ++i) canvas.StrokePolygon({arc[i - 1], arc[i]}, p.Rim(0.09f), kWhite);
      const Point end = arc.back();
      const float a = a0 + 2.2f;
      // At angle a, (cos a, sin a) points outwards and (-sin a, cos a) points along the sweep. The
      // first two corners therefore lie 0.12 to either side of the arc's end and the third 0.14
      // ahead of it, so the head follows the direction of the arc, clockwise on screen.
      canvas.FillPolygon({{end.x + std::cos(a) * 0.12f * p.s, end.y + std::sin(a) * 0.12f * p.s},
                          {end.x - std::cos(a) * 0.12f * p.s, end.y - std::sin(a) * 0.12f * p.s},
                          {end.x - std::sin(a) * 0.14f * p.s, end.y + std::cos(a) * 0.14f * p.s}},
                         Paint::Solid(kWhite));
    }
    return true;
  }
  if (name == "undefined_image") {
    p.Box(0.08f, 0.08f, 0.84f, 0.84f, 0.12f, Rgba{120, 120, 130, 255});
    // Four strokes, each starting where the last one ended, and a dot make a question mark.
    p.Line(0.36f, 0.32f, 0.5f, 0.22f, 0.1f, kWhite);
    p.Line(0.5f, 0.22f, 0.64f, 0.34f, 0.1f, kWhite);
    p.Line(0.64f, 0.34f, 0.5f, 0.52f, 0.1f, kWhite);
    p.Line(0.5f, 0.52f, 0.5f, 0.62f, 0.1f, kWhite);
    p.Disc(0.5f, 0.76f, 0.06f, kWhite, 0.0f);
    return true;
  }
  if (Starts(name, "icon_ticket")) {
    p.Badge(Rgba{90, 70, 140, 255});
    Ticket(p, kPurple);
    return true;
  }
  if (name == "event_banner") {
    Banner(p, Rgba{230, 120, 40, 255});
    // These stars start at 0.4, to the right of the gold one that Banner puts at 0.14.
    for (float x : {0.4f, 0.6f, 0.8f}) Star(p, x, 0.5f, 0.1f, Rgba{255, 240, 180, 255});
    return true;
  }
  // ShopIcon is asked first, and a name it paints does not reach WindowPiece. When both decline,
  // the result is false and the canvas is unchanged.
  return ShopIcon(p, name) || WindowPiece(p, name);
}

}  // namespace tools
