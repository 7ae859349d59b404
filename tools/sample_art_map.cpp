/*
 * Paints map sprites procedurally on a canvas: seamless ground tiles, upright props and small flat
 * decorations. PaintMapSprite seeds a Dice with the sprite's name, strips one of three prefixes
 * and hands the rest to the matching painter, which picks a design by its kind. Grounds work in
 * pixels, first laying mottled noise and then scattering details through Wrapped so that opposite
 * edges meet. Props and decorations use a Brush with fractions of the canvas and build each
 * picture from back to front. Random draws all come from the one Dice, so their order is part of a
 * sprite's look.
 */
#include "tools/sample_art_map.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tools/sample_pen.h"

namespace tools {

namespace {

using paint::Canvas;
using paint::Mix;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::Shaded;
using paint::kInk;
using paint::kShadow;

constexpr Rgba kWood{140, 92, 50, 255};  // a lighter wood than the shared one
// Shared by the mossy rock, the well and the pebbles, so a change here recolours all three.
constexpr Rgba kStone{150, 148, 156, 255};

// Variety that is the same on every build: seeded by the sprite's name.
class Dice {
 public:
  // Each byte is mixed in by xor and then multiplied, so the order of the letters counts as well
  // as the letters themselves. Overflow of the unsigned state wraps by definition and is relied
  // upon.
  explicit Dice(const std::string& seed) {
    for (const unsigned char c : seed) state_ = (state_ ^ c) * 1099511628211ull;
  }
  // Every call advances the state. Adding, removing or reordering a draw therefore changes
  // everything drawn after it in the same sprite.
  float Next() {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    // Takes the top 24 bits, since the low bits of such a generator repeat in short cycles. A
    // float holds 24 bits exactly, so the largest result is 16777215 / 16777216 and 1.0 is never
    // returned.
    return static_cast<float>((state_ >> 40) & 0xFFFFFF) / 16777216.0f;
  }
  float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }
  // The list must not be empty, because its size is the divisor below. The result refers into the
  // list, so copy it if the list may go away first.
  template <class T>
  const T& Pick(const std::vector<T>& list) {
    // With three entries a draw of 0.5 gives 1.5, hence index 1. The modulo keeps the index in
    // range even if the product were to round up to the size.
    return list[static_cast<size_t>(Next() * static_cast<float>(list.size())) % list.size()];
  }

 private:
  uint64_t state_ = 1469598103934665603ull;
};

// Smooth noise in [0, 1] over a lattice that repeats across the tile, so the tile has no seam.
class TileNoise {
 public:
  // Takes cells * cells draws from the dice up front. Sampling afterwards uses none, so At can be
  // called any number of times without disturbing the sequence.
  TileNoise(Dice& dice, int cells) : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
    for (float& v : values_) v = dice.Next();
  }
  // u and v are fractions of the tile.
  float At(float u, float v) const {
    const float x = u * static_cast<float>(cells_), y = v * static_cast<float>(cells_);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    const float top = Lerp(Value(x0, y0), Value(x0 + 1, y0), fx);
    const float bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), fx);
    return Lerp(top, bottom, fy);
  }

 private:
  // Eases the fraction so that the slope is zero at 0 and 1, which hides the lattice lines that a
  // plain linear blend would show. For example 0.6 becomes 0.648.
  static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  // The remainder is taken twice because C++ gives a negative one for negative indices: with 4
  // cells, -1 gives -1, then 3 after the addition. An index already in range comes through
  // unchanged.
  float Value(int i, int j) const {
    i = ((i % cells_) + cells_) % cells_;
    j = ((j % cells_) + cells_) % cells_;
    return values_[static_cast<size_t>(j * cells_ + i)];
  }
  int cells_;
  std::vector<float> values_;
};

// Fills the tile with two colours mixed by two octaves of tile noise.
void Mottle(Canvas& canvas, Dice& dice, Rgba dark, Rgba light) {
  // The coarse lattice takes 16 draws and the fine one the next 256. Swapping the two would change
  // every ground.
  const TileNoise coarse(dice, 4), fine(dice, 16);
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      // Dividing by the full size keeps u and v below 1, so the last column stops one step short
      // of the first column of the next tile instead of repeating it.
      const float u = static_cast<float>(x) / w, v = static_cast<float>(y) / h;
      // The weights add up to 1, so the mix stays between the dark and the light colour.
      Rgba c = Mix(dark, light, 0.65f * coarse.At(u, v) + 0.35f * fine.At(u, v));
      c.a = 255;
      canvas.Blend(x, y, c);
    }
}

// Draws a detail at (x, y) and again across each edge it reaches over, so repeated tiles join.
template <class Draw>
void Wrapped(const Canvas& canvas, float x, float y, float reach, Draw draw) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  for (const float dx : {-w, 0.0f, w})
    for (const float dy : {-h, 0.0f, h}) {
      const float px = x + dx, py = y + dy;
      // Skips copies lying wholly outside. On a tile 256 wide, a detail at x = 5 with reach 14 is
      // drawn at 5 and at 261, while the copy at -251 is dropped. Too small a reach would cut
      // details off at the seam.
      if (px + reach < 0.0f || py + reach < 0.0f || px - reach > w || py - reach > h) continue;
      draw(px, py);
    }
}

// The ends and the width are in pixels here, unlike the Line of the brush, which the props call
// with fractions.
void Line(Canvas& canvas, Point a, Point b, float width, Rgba colour) { canvas.StrokePolygon({a, b}, width, colour); }

// --- ground ---

struct GrassLook {
  Rgba dark, light, bladeDark, bladeLight;
  int blades;
  // Needs at least one colour whenever dotCount is above zero, since one is picked for every dot.
  std::vector<Rgba> dots;  // flowers, leaves or drifts
  int dotCount;
  // In pixels, before a random factor from 0.7 to 1.3 is applied.
  float dotSize;
  bool leaves;  // dots drawn as fallen leaves
};

void Grass(Canvas& canvas, Dice& dice, const GrassLook& look) {
  Mottle(canvas, dice, look.dark, look.light);
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // All draws for a blade are made before Wrapped, so its copies on opposite edges are identical.
  // The reach of 14 covers the longest blade, 11 pixels, together with its stroke.
  for (int i = 0; i < look.blades; ++i) {
    const float x = dice.Range(0.0f, w), y = dice.Range(0.0f, h), length = dice.Range(5.0f, 11.0f);
    const float lean = dice.Range(-3.5f, 3.5f);
    const Rgba colour = Mix(look.bladeDark, look.bladeLight, dice.Next());
    Wrapped(canvas, x, y, 14.0f, [&](float px, float py) { Line(canvas, {px, py}, {px + lean, py - length}, 1.6f, colour); });
  }
  for (int i = 0; i < look.dotCount; ++i) {
    const float x = dice.Range(0.0f, w), y = dice.Range(0.0f, h), size = look.dotSize * dice.Range(0.7f, 1.3f);
    const Rgba colour = dice.Pick(look.dots);
    // Drawn for flowers as well, though only leaves use it to set their thickness. Both forms thus
    // take the same number of draws per dot.
    const float turn = dice.Range(0.4f, 1.0f);
    Wrapped(canvas, x, y, size * 2.0f, [&](float px, float py) {
      if (look.leaves) {
        canvas.FillEllipse({px, py}, size, size * turn * 0.6f, Paint::Solid(colour));
        Line(canvas, {px - size, py}, {px + size, py}, 0.8f, Shaded(colour, 0.7f));
        return;
      }
      // Petals stand a quarter turn apart. They extend to 0.6 + 0.55 = 1.15 times the size, well
      // inside the reach of twice the size.
      for (int petal = 0; petal < 4; ++petal) {
        const float angle = 1.5708f * static_cast<float>(petal);
        canvas.FillEllipse({px + std::cos(angle) * size * 0.6f, py + std::sin(angle) * size * 0.6f}, size * 0.55f, size * 0.55f,
                           Paint::Solid(colour));
      }
      canvas.FillEllipse({px, py}, size * 0.35f, size * 0.35f, Paint::Solid(Rgba{250, 220, 90, 255}));
    });
  }
}

// Paving laid in running bond: rows of stones, every other row shifted by half a stone.
void Paving(Canvas& canvas, Dice& dice) {
  Mottle(canvas, dice, Rgba{104, 96, 88, 255}, Rgba{128, 120, 108, 255});
  // The number of rows must stay even. The last row is then shifted and the first is not, so the
  // bond carries on from one tile to the one below.
  const int rows = 8, perRow = 6;
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  const float stoneW = w / perRow, stoneH = h / rows;
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < perRow; ++column) {
      // On a canvas 240 wide a stone is 40 wide, so the last stone of a shifted row runs from 220
      // to 260. Its wrapped copy fills the gap from 0 to 20 on the left.
      const float x = static_cast<float>(column) * stoneW + (row % 2 == 1 ? stoneW / 2.0f : 0.0f);
      const float y = static_cast<float>(row) * stoneH;
      const Rgba base = Mix(Rgba{176, 166, 150, 255}, Rgba{206, 196, 176, 255}, dice.Next());
      const bool cracked = dice.Next() < 0.25f;
      // Drawn whether or not the stone is cracked, so each stone takes three draws and changing
      // the chance of a crack leaves the colours of the others alone.
      const float cx = dice.Range(0.2f, 0.8f);
      Wrapped(canvas, x + stoneW / 2.0f, y + stoneH / 2.0f, stoneW, [&](float px, float py) {
        // The inset of 2 pixels on each side leaves a joint of 4 between neighbours, through which
        // the mottled base shows.
        const float left = px - stoneW / 2.0f + 2.0f, top = py - stoneH / 2.0f + 2.0f;
        canvas.FillRoundedRect(left, top, stoneW - 4.0f, stoneH - 4.0f, 6.0f,
                               Paint::Linear({left, top}, Shaded(base, 1.12f), {left, top + stoneH}, Shaded(base, 0.82f)));
        Line(canvas, {left + 4.0f, top + 1.5f}, {left + stoneW - 10.0f, top + 1.5f}, 1.5f, Rgba{255, 255, 255, 70});
        if (cracked)
          canvas.StrokePolygon({{left + stoneW * cx, top + 2.0f}, {left + stoneW * cx + 5.0f, top + stoneH * 0.5f},
                                {left + stoneW * cx - 2.0f, top + stoneH - 6.0f}},
                               1.2f, Shaded(base, 0.6f));
      });
    }
}

// Rock with cracks, pebbles and a few glints of ore.
void CaveRock(Canvas& canvas, Dice& dice) {
  Mottle(canvas, dice, Rgba{70, 60, 54, 255}, Rgba{118, 102, 86, 255});
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  for (int i = 0; i < 10; ++i) {
    std::vector<Point> crack{{dice.Range(0.0f, w), dice.Range(0.0f, h)}};
    // Each point starts from the one before, so a crack wanders and may leave the tile altogether.
    for (int s = 0; s < 3; ++s) crack.push_back({crack.back().x + dice.Range(-28.0f, 28.0f), crack.back().y + dice.Range(-28.0f, 28.0f)});
    for (size_t s = 0; s + 1 < crack.size(); ++s) {
      const Point a = crack[s], b = crack[s + 1];
      // Every segment is wrapped from its own start, because a crack can cross an edge partway
      // along. A segment moves at most 28 pixels on each axis, within the reach of 40.
      Wrapped(canvas, a.x, a.y, 40.0f, [&](float px, float py) {
        Line(canvas, {px, py}, {px + b.x - a.x, py + b.y - a.y}, 2.2f, Rgba{44, 36, 32, 255});
      });
    }
  }
  for (int i = 0; i < 60; ++i) {
    const float x = dice.Range(0.0f, w), y = dice.Range(0.0f, h), r = dice.Range(2.0f, 6.0f);
    const Rgba colour = Mix(Rgba{110, 100, 92, 255}, Rgba{160, 146, 128, 255}, dice.Next());
    Wrapped(canvas, x, y, r + 2.0f, [&](float px, float py) {
      // The dark ellipse sits one pixel lower and goes first, so only a thin rim of shadow shows
      // under the pebble.
      canvas.FillEllipse({px, py + 1.0f}, r, r * 0.7f, Paint::Solid(Rgba{30, 24, 20, 120}));
      canvas.FillEllipse({px, py}, r, r * 0.7f, Paint::Radial({px - r * 0.3f, py - r * 0.3f}, r * 1.4f, Shaded(colour, 1.3f), colour));
    });
  }
  for (int i = 0; i < 14; ++i) {
    const float x = dice.Range(0.0f, w), y = dice.Range(0.0f, h);
    Wrapped(canvas, x, y, 4.0f, [&](float px, float py) {
      canvas.FillEllipse({px, py}, 2.2f, 2.2f, Paint::Solid(Rgba{240, 196, 70, 255}));
    });
  }
}

// Dark flagstones whose corners jitter on a repeating lattice, with glowing cracks between some.
void ChaosStone(Canvas& canvas, Dice& dice) {
  Mottle(canvas, dice, Rgba{20, 16, 26, 255}, Rgba{34, 26, 40, 255});
  constexpr int kCells = 4;
  const float w = static_cast<float>(canvas.width()), cell = w / kCells;
  std::array<std::array<Point, kCells>, kCells> jitter;
  for (auto& row : jitter)
    for (Point& p : row) p = {dice.Range(-10.0f, 10.0f), dice.Range(-10.0f, 10.0f)};
  // Only the offset wraps, not the position. Corner (4, 1) sits at four cells across but has the
  // offset of corner (0, 1), so the stones at the right edge fit those at the left edge of the
  // next tile.
  auto corner = [&](int i, int j) {
    const Point& d = jitter[static_cast<size_t>(i % kCells)][static_cast<size_t>(j % kCells)];
    return Point{static_cast<float>(i) * cell + d.x, static_cast<float>(j) * cell + d.y};
  };
  for (int j = 0; j < kCells; ++j)
    for (int i = 0; i < kCells; ++i) {
      std::array<Point, 4> quad{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)};
      Point centre{};
      // The average of the four corners is the anchor for wrapping. The corners are then placed
      // relative to it, so each copy of a stone moves as a whole.
      for (const Point& p : quad) centre.x += p.x / 4.0f, centre.y += p.y / 4.0f;
      const Rgba base = Mix(Rgba{52, 48, 66, 255}, Rgba{78, 72, 94, 255}, dice.Next());
      Wrapped(canvas, centre.x, centre.y, cell, [&](float px, float py) {
        std::vector<Point> stone;
        for (const Point& p : quad) {
          // Drawn inset towards the middle, leaving a dark joint.
          const float x = p.x - centre.x, y = p.y - centre.y;
          stone.push_back({px + x * 0.9f, py + y * 0.9f});
        }
        canvas.FillPolygon(stone, Paint::Linear({px - cell / 2, py - cell / 2}, Shaded(base, 1.25f), {px + cell / 2, py + cell / 2},
                                                Shaded(base, 0.75f)));
      });
    }
  for (int i = 0; i < 4; ++i) {
    Point a{dice.Range(0.0f, w), dice.Range(0.0f, w)};
    for (int s = 0; s < 3; ++s) {
      const Point b{a.x + dice.Range(-30.0f, 30.0f), a.y + dice.Range(-30.0f, 30.0f)};
      Wrapped(canvas, a.x, a.y, 40.0f, [&](float px, float py) {
        const Point from{px, py}, to{px + b.x - a.x, py + b.y - a.y};
        // The wide translucent stroke is the glow and goes under the narrow opaque one, which
        // would be tinted if the order were reversed.
        Line(canvas, from, to, 7.0f, Rgba{200, 50, 110, 60});
        Line(canvas, from, to, 2.0f, Rgba{240, 90, 140, 255});
      });
      // The end of this piece starts the next, which keeps the three pieces joined.
      a = b;
    }
  }
}

// An unknown kind returns false before anything is painted or drawn from the dice. The colours in
// each set run dark ground, light ground, dark blade, light blade, followed by the blade count,
// the dots and their count and size. Winter sets the leaf form too, so its pale drifts are flat
// ellipses.
bool PaintGround(const std::string& kind, Canvas& canvas, Dice& dice) {
  if (kind == "spring")
    Grass(canvas, dice, {{86, 150, 60, 255}, {128, 190, 80, 255}, {58, 118, 44, 255}, {168, 214, 104, 255}, 800,
                         {{240, 150, 190, 255}, {250, 250, 240, 255}, {250, 220, 80, 255}}, 26, 3.0f, false});
  else if (kind == "summer")
    Grass(canvas, dice, {{44, 112, 44, 255}, {74, 152, 58, 255}, {30, 88, 34, 255}, {110, 182, 70, 255}, 1000,
                         {{250, 220, 80, 255}}, 8, 2.6f, false});
  else if (kind == "autumn")
    Grass(canvas, dice, {{146, 124, 58, 255}, {184, 156, 80, 255}, {116, 96, 40, 255}, {204, 172, 92, 255}, 650,
                         {{222, 120, 40, 255}, {190, 62, 40, 255}, {168, 100, 44, 255}, {236, 176, 60, 255}}, 60, 4.0f, true});
  else if (kind == "winter")
    Grass(canvas, dice, {{200, 214, 232, 255}, {240, 246, 252, 255}, {110, 130, 118, 255}, {156, 176, 160, 255}, 110,
                         {{184, 200, 224, 255}, {255, 255, 255, 255}}, 30, 6.0f, true});
  else if (kind == "dusk")
    Grass(canvas, dice, {{78, 62, 86, 255}, {112, 88, 104, 255}, {60, 46, 62, 255}, {150, 118, 116, 255}, 700,
                         {{54, 36, 64, 255}, {206, 92, 60, 255}}, 16, 3.0f, true});
  else if (kind == "pasture")
    Grass(canvas, dice, {{118, 178, 70, 255}, {160, 208, 98, 255}, {88, 148, 54, 255}, {184, 226, 122, 255}, 700,
                         {{252, 252, 252, 255}, {250, 226, 90, 255}}, 36, 2.6f, false});
  else if (kind == "town")
    Paving(canvas, dice);
  else if (kind == "cave")
    CaveRock(canvas, dice);
  else if (kind == "chaos")
    ChaosStone(canvas, dice);
  else
    return false;
  return true;
}

// --- props: drawn in fractions of the canvas, outlined and lit from the top left ---

struct Brush : paint::UnitPen {
  using UnitPen::UnitPen;
  void Shadow(float x, float y, float rx, float ry) { canvas.FillEllipse(P(x, y), rx * w, ry * h, Paint::Solid(kShadow)); }
  // Here x and y are the centre. The light sits up and to the left of it, 35% of the horizontal
  // and 40% of the vertical radius away, which gives the round look.
  void Ellipse(float x, float y, float rx, float ry, Rgba colour, float outline = 0.015f) {
    canvas.FillEllipse(P(x, y), rx * w, ry * h,
                       Paint::Radial(P(x - rx * 0.35f, y - ry * 0.4f), std::max(rx * w, ry * h) * 1.4f, Shaded(colour, 1.3f),
                                     Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokeEllipse(P(x, y), rx * w, ry * h, S(outline), kInk);
  }
  // The points must not be empty, as the first one starts the search for the vertical extent. The
  // shading runs from the highest to the lowest point, so small shapes get the full range from
  // light to dark as well.
  void Shape(const std::vector<Point>& points, Rgba colour, float outline = 0.015f) {
    float top = points.front().y, bottom = top;
    for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    canvas.FillPolygon(points, Paint::Linear({0.0f, top}, Shaded(colour, 1.25f), {w * 0.3f, bottom}, Shaded(colour, 0.72f)));
    if (outline > 0.0f) canvas.StrokePolygon(points, S(outline), kInk);
  }
  // Here x and y are the top left corner, not the centre as in Ellipse.
  void Box(float x, float y, float bw, float bh, float radius, Rgba colour, float outline = 0.015f) {
    canvas.FillRoundedRect(x * w, y * h, bw * w, bh * h, S(radius),
                           Paint::Linear(P(0, y), Shaded(colour, 1.2f), P(0, y + bh), Shaded(colour, 0.75f)));
    if (outline > 0.0f) canvas.StrokeRoundedRect(x * w, y * h, bw * w, bh * h, S(radius), S(outline), kInk);
  }
};

// The two darker side lobes come first and the brighter crown covers their inner edges, which
// gives the foliage depth. The small highlights go last, without outlines.
void Tree(Brush& b, Rgba leaves) {
  b.Shadow(0.5f, 0.92f, 0.34f, 0.05f);
  b.Shape(b.Poly({{0.43f, 0.94f}, {0.57f, 0.94f}, {0.55f, 0.58f}, {0.45f, 0.58f}}), kWood);
  for (const auto& [x, y, rx, ry, shade] : std::array<std::array<float, 5>, 5>{{{0.3f, 0.5f, 0.2f, 0.15f, 0.8f},
                                                                                {0.7f, 0.5f, 0.2f, 0.15f, 0.8f},
                                                                                {0.5f, 0.3f, 0.3f, 0.22f, 1.0f},
                                                                                {0.36f, 0.36f, 0.18f, 0.14f, 1.05f},
                                                                                {0.62f, 0.4f, 0.2f, 0.15f, 0.95f}}})
    b.Ellipse(x, y, rx, ry, Shaded(leaves, shade));
  for (const auto& [x, y] : std::array<std::array<float, 2>, 4>{{{0.4f, 0.22f}, {0.56f, 0.28f}, {0.3f, 0.42f}, {0.66f, 0.44f}}})
    b.canvas.FillEllipse(b.P(x, y), b.S(0.035f), b.S(0.025f), Paint::Solid(Shaded(leaves, 1.45f)));
}

void Pine(Brush& b) {
  constexpr Rgba kNeedles{40, 96, 66, 255}, kSnow{246, 250, 255, 255};
  b.Shadow(0.5f, 0.93f, 0.34f, 0.05f);
  b.Box(0.45f, 0.8f, 0.1f, 0.14f, 0.01f, kWood);
  // Tiers run from the lowest to the highest, so each one overlaps the top of the tier below.
  for (const auto& [top, bottom, half] : std::array<std::array<float, 3>, 3>{{{0.44f, 0.84f, 0.42f}, {0.24f, 0.62f, 0.34f}, {0.05f, 0.4f, 0.25f}}}) {
    b.Shape(b.Poly({{0.5f, top}, {0.5f + half, bottom}, {0.5f - half, bottom}}), kNeedles);
    // Snow on the upper part of each tier, with a wavy lower edge.
    const float depth = (bottom - top) * 0.45f;
    // The snow ends at 45% of the tier's height and also of its half width, so its outer corners
    // lie about on the sloping sides. For the top tier the depth is 0.35 * 0.45 = 0.1575, with the
    // corners 0.1125 from the middle.
    b.Shape(b.Poly({{0.5f, top + 0.01f}, {0.5f + half * 0.45f, top + depth}, {0.5f + half * 0.15f, top + depth * 0.8f},
                    {0.5f, top + depth}, {0.5f - half * 0.2f, top + depth * 0.82f}, {0.5f - half * 0.45f, top + depth}}),
            kSnow, 0.008f);
  }
}

void DeadTree(Brush& b) {
  constexpr Rgba kBark{96, 76, 88, 255};
  b.Shadow(0.5f, 0.93f, 0.3f, 0.05f);
  b.Shape(b.Poly({{0.42f, 0.94f}, {0.58f, 0.94f}, {0.54f, 0.4f}, {0.5f, 0.16f}, {0.47f, 0.4f}}), kBark);
  for (const auto& [x0, y0, x1, y1, width] : std::array<std::array<float, 5>, 6>{{{0.52f, 0.5f, 0.82f, 0.3f, 0.045f},
                                                                                  {0.5f, 0.58f, 0.18f, 0.38f, 0.045f},
                                                                                  {0.74f, 0.36f, 0.8f, 0.16f, 0.025f},
                                                                                  {0.26f, 0.43f, 0.16f, 0.22f, 0.025f},
                                                                                  {0.51f, 0.3f, 0.66f, 0.12f, 0.025f},
                                                                                  {0.66f, 0.4f, 0.92f, 0.42f, 0.02f}}}) {
    // The ink line is 0.02 wider than the bark line over it, so a rim of 0.01 stays visible on
    // each side as the outline.
    b.Line(x0, y0, x1, y1, width + 0.02f, kInk);
    b.Line(x0, y0, x1, y1, width, kBark);
  }
}

void Rock(Brush& b, Rgba colour, bool mossy) {
  b.Shadow(0.5f, 0.88f, 0.44f, 0.09f);
  b.Shape(b.Poly({{0.1f, 0.86f}, {0.05f, 0.58f}, {0.2f, 0.3f}, {0.46f, 0.14f}, {0.76f, 0.2f}, {0.94f, 0.5f}, {0.9f, 0.84f}}), colour, 0.02f);
  // The lit facet has no outline, so it reads as part of the same stone rather than a second one.
  b.Shape(b.Poly({{0.2f, 0.34f}, {0.46f, 0.2f}, {0.66f, 0.26f}, {0.5f, 0.4f}}), Shaded(colour, 1.25f), 0.0f);
  b.Line(0.56f, 0.42f, 0.64f, 0.62f, 0.018f, Shaded(colour, 0.55f));
  b.Line(0.64f, 0.62f, 0.74f, 0.7f, 0.014f, Shaded(colour, 0.55f));
  if (mossy) b.canvas.FillEllipse(b.P(0.44f, 0.2f), b.w * 0.16f, b.h * 0.05f, Paint::Solid(Rgba{96, 150, 70, 210}));
}

void Bush(Brush& b) {
  constexpr Rgba kLeaves{62, 140, 64, 255};
  b.Shadow(0.5f, 0.86f, 0.44f, 0.1f);
  for (const auto& [x, y, rx, ry] : std::array<std::array<float, 4>, 4>{{{0.28f, 0.6f, 0.22f, 0.24f},
                                                                         {0.72f, 0.6f, 0.22f, 0.24f},
                                                                         {0.5f, 0.44f, 0.26f, 0.3f},
                                                                         {0.5f, 0.66f, 0.3f, 0.2f}}})
    b.Ellipse(x, y, rx, ry, kLeaves);
  for (const auto& [x, y] : std::array<std::array<float, 2>, 5>{{{0.34f, 0.5f}, {0.6f, 0.36f}, {0.7f, 0.62f}, {0.44f, 0.68f}, {0.24f, 0.64f}}})
    b.Ellipse(x, y, 0.035f, 0.05f, Rgba{210, 50, 60, 255}, 0.006f);
}

void Fence(Brush& b) {
  b.Shadow(0.5f, 0.9f, 0.48f, 0.07f);
  // The rails go first so that the posts stand in front of them.
  for (const float y : {0.32f, 0.58f}) b.Box(0.02f, y, 0.96f, 0.12f, 0.01f, kWood);
  for (const float x : {0.06f, 0.35f, 0.65f, 0.94f})
    b.Shape(b.Poly({{x - 0.035f, 0.9f}, {x - 0.035f, 0.18f}, {x, 0.08f}, {x + 0.035f, 0.18f}, {x + 0.035f, 0.9f}}), Shaded(kWood, 0.9f));
}

void Crate(Brush& b) {
  constexpr Rgba kPlank{186, 134, 72, 255};
  b.Shadow(0.5f, 0.92f, 0.46f, 0.06f);
  b.Box(0.06f, 0.1f, 0.88f, 0.8f, 0.02f, kPlank, 0.025f);
  for (const float y : {0.3f, 0.5f, 0.7f}) b.Line(0.1f, y, 0.9f, y, 0.012f, Shaded(kPlank, 0.6f));
  b.Line(0.14f, 0.18f, 0.86f, 0.82f, 0.06f, Shaded(kPlank, 0.8f));
  b.canvas.StrokeRoundedRect(b.w * 0.1f, b.h * 0.14f, b.w * 0.8f, b.h * 0.72f, 0.0f, b.S(0.06f), Shaded(kPlank, 0.8f));
  // The outline is stroked again because the frame just drawn runs right up against it.
  b.canvas.StrokeRoundedRect(b.w * 0.06f, b.h * 0.1f, b.w * 0.88f, b.h * 0.8f, b.S(0.02f), b.S(0.025f), kInk);
}

void House(Brush& b, Rgba roof) {
  constexpr Rgba kWall{232, 214, 176, 255}, kGlass{150, 200, 232, 255};
  b.Shadow(0.5f, 0.93f, 0.44f, 0.05f);
  // The chimney is drawn before the roof so that the roof overlaps it.
  b.Box(0.72f, 0.14f, 0.08f, 0.2f, 0.01f, Rgba{150, 110, 90, 255});
  b.Box(0.14f, 0.46f, 0.72f, 0.47f, 0.01f, kWall, 0.012f);
  b.Shape(b.Poly({{0.05f, 0.5f}, {0.5f, 0.1f}, {0.95f, 0.5f}}), roof, 0.014f);
  b.Line(0.05f, 0.5f, 0.95f, 0.5f, 0.02f, Shaded(roof, 0.6f));
  b.Box(0.43f, 0.66f, 0.14f, 0.27f, 0.02f, kWood, 0.01f);
  b.Ellipse(0.54f, 0.8f, 0.012f, 0.012f, Rgba{236, 190, 60, 255}, 0.0f);
  for (const float x : {0.2f, 0.66f}) {
    b.Box(x, 0.58f, 0.14f, 0.13f, 0.01f, kGlass, 0.01f);
    // The bars cross in the middle of the pane: half its width of 0.14 is 0.07, and 0.58 plus half
    // its height of 0.13 is 0.645.
    b.Line(x + 0.07f, 0.58f, x + 0.07f, 0.71f, 0.01f, kWood);
    b.Line(x, 0.645f, x + 0.14f, 0.645f, 0.01f, kWood);
  }
}

void Well(Brush& b) {
  constexpr Rgba kRoof{150, 70, 50, 255};
  b.Shadow(0.5f, 0.9f, 0.42f, 0.07f);
  for (const float x : {0.2f, 0.74f}) b.Box(x, 0.2f, 0.06f, 0.5f, 0.01f, kWood);
  b.Line(0.23f, 0.34f, 0.77f, 0.34f, 0.03f, kWood);
  b.Line(0.5f, 0.34f, 0.5f, 0.5f, 0.01f, Rgba{90, 70, 50, 255});
  b.Box(0.44f, 0.48f, 0.12f, 0.08f, 0.01f, Rgba{120, 90, 60, 255});
  b.Shape(b.Poly({{0.1f, 0.26f}, {0.5f, 0.04f}, {0.9f, 0.26f}}), kRoof);
  b.Ellipse(0.5f, 0.66f, 0.38f, 0.12f, kStone);
  b.canvas.FillEllipse(b.P(0.5f, 0.65f), b.w * 0.29f, b.h * 0.075f, Paint::Solid(Rgba{40, 70, 120, 255}));
  // The front wall starts at the height of the rim's centre and is as wide as the rim, 0.12 to
  // 0.88. It hides the near half of the rim and the water, so it must come after both.
  b.Box(0.12f, 0.66f, 0.76f, 0.22f, 0.02f, kStone, 0.015f);
  for (const float y : {0.73f, 0.8f}) b.Line(0.12f, y, 0.88f, y, 0.008f, Shaded(kStone, 0.6f));
  // The upright joints of the second course lie between those of the first, as in laid masonry.
  for (const float x : {0.3f, 0.5f, 0.7f}) b.Line(x, 0.66f, x, 0.73f, 0.008f, Shaded(kStone, 0.6f));
  for (const float x : {0.4f, 0.6f}) b.Line(x, 0.73f, x, 0.8f, 0.008f, Shaded(kStone, 0.6f));
}

void Portal(Brush& b) {
  constexpr Rgba kArch{126, 120, 140, 255};
  b.Shadow(0.5f, 0.94f, 0.44f, 0.05f);
  // The corner radius is half the width, 0.42 of 0.84, so the arch ends in a full half circle. The
  // base drawn last covers its foot.
  b.canvas.FillRoundedRect(b.w * 0.08f, b.h * 0.06f, b.w * 0.84f, b.h * 0.88f, b.w * 0.42f,
                           Paint::Linear(b.P(0, 0), Shaded(kArch, 1.2f), b.P(0.3f, 1), Shaded(kArch, 0.7f)));
  b.canvas.StrokeRoundedRect(b.w * 0.08f, b.h * 0.06f, b.w * 0.84f, b.h * 0.88f, b.w * 0.42f, b.S(0.02f), kInk);
  b.canvas.FillRoundedRect(b.w * 0.2f, b.h * 0.17f, b.w * 0.6f, b.h * 0.74f, b.w * 0.3f,
                           Paint::Radial(b.P(0.5f, 0.56f), b.S(0.42f), Rgba{220, 240, 255, 255}, Rgba{70, 50, 190, 255}));
  b.canvas.StrokeRoundedRect(b.w * 0.2f, b.h * 0.17f, b.w * 0.6f, b.h * 0.74f, b.w * 0.3f, b.S(0.015f), kInk);
  for (const float r : {0.1f, 0.17f, 0.24f})
    b.canvas.StrokeEllipse(b.P(0.5f, 0.58f), b.w * r, b.h * r * 0.9f, b.S(0.012f), Rgba{255, 255, 255, 90});
  // The side gems sit midway in the band between the arch's edge at 0.08 and the opening at 0.2,
  // and likewise on the right.
  for (const auto& [x, y] : std::array<std::array<float, 2>, 5>{{{0.14f, 0.6f}, {0.86f, 0.6f}, {0.2f, 0.3f}, {0.8f, 0.3f}, {0.5f, 0.11f}}})
    b.Ellipse(x, y, 0.025f, 0.022f, Rgba{120, 220, 255, 255}, 0.006f);
  b.Box(0.04f, 0.88f, 0.92f, 0.08f, 0.02f, Shaded(kArch, 0.85f));
}

void Pillar(Brush& b) {
  constexpr Rgba kDark{84, 76, 100, 255};
  b.Shadow(0.5f, 0.94f, 0.42f, 0.05f);
  b.Box(0.16f, 0.84f, 0.68f, 0.1f, 0.01f, kDark);
  b.Shape(b.Poly({{0.28f, 0.86f}, {0.28f, 0.2f}, {0.4f, 0.14f}, {0.5f, 0.22f}, {0.62f, 0.1f}, {0.72f, 0.18f}, {0.72f, 0.86f}}), kDark);
  // The grooves start at 0.26, just under the deepest notch of the broken top at 0.22, so none of
  // them pokes out above the stone.
  for (const float x : {0.38f, 0.5f, 0.62f}) b.Line(x, 0.26f, x, 0.82f, 0.015f, Shaded(kDark, 0.6f));
  for (const float y : {0.4f, 0.6f}) b.Ellipse(0.5f, y, 0.05f, 0.03f, Rgba{220, 70, 150, 255}, 0.0f);
}

void Brazier(Brush& b) {
  constexpr Rgba kIron{70, 64, 72, 255};
  b.Shadow(0.5f, 0.94f, 0.36f, 0.05f);
  // The glow fades to zero alpha and goes first, so it lies behind the legs, flames and bowl.
  b.canvas.FillEllipse(b.P(0.5f, 0.34f), b.w * 0.46f, b.h * 0.3f, Paint::Radial(b.P(0.5f, 0.34f), b.S(0.5f), Rgba{255, 160, 60, 110}, Rgba{255, 90, 40, 0}));
  for (const float x : {0.3f, 0.7f}) b.Line(0.5f, 0.62f, x, 0.92f, 0.04f, kIron);
  b.Shape(b.Poly({{0.5f, 0.06f}, {0.66f, 0.3f}, {0.62f, 0.46f}, {0.38f, 0.46f}, {0.34f, 0.3f}}), Rgba{240, 110, 40, 255}, 0.0f);
  b.Shape(b.Poly({{0.5f, 0.2f}, {0.58f, 0.36f}, {0.55f, 0.46f}, {0.45f, 0.46f}, {0.42f, 0.36f}}), Rgba{255, 224, 110, 255}, 0.0f);
  // The bowl goes last: its rim at 0.44 hides the flat feet of the flames, which end at 0.46.
  b.Shape(b.Poly({{0.2f, 0.44f}, {0.8f, 0.44f}, {0.66f, 0.64f}, {0.34f, 0.64f}}), kIron);
}

void Crystal(Brush& b) {
  constexpr Rgba kGold{240, 190, 64, 255};
  b.Shadow(0.5f, 0.9f, 0.42f, 0.07f);
  b.Ellipse(0.5f, 0.84f, 0.4f, 0.1f, Rgba{96, 84, 72, 255});
  for (const auto& [x, top, half, lean] : std::array<std::array<float, 4>, 4>{{{0.3f, 0.34f, 0.09f, -0.08f},
                                                                              {0.7f, 0.28f, 0.1f, 0.08f},
                                                                              {0.5f, 0.08f, 0.12f, 0.0f},
                                                                              {0.6f, 0.5f, 0.07f, 0.05f}}}) {
    // Lean moves only the tip. The third shard has its shoulders at 0.38 and 0.62 and narrows
    // slightly to its foot at 0.84, the centre line of the base.
    b.Shape(b.Poly({{x + lean, top}, {x + half, top + 0.12f}, {x + half * 0.8f, 0.84f}, {x - half * 0.8f, 0.84f}, {x - half, top + 0.12f}}), kGold);
    b.Line(x + lean, top + 0.02f, x, 0.8f, 0.012f, Rgba{255, 246, 200, 200});
  }
}

void Hay(Brush& b) {
  constexpr Rgba kStraw{222, 190, 92, 255};
  b.Shadow(0.5f, 0.9f, 0.46f, 0.08f);
  b.Box(0.06f, 0.18f, 0.88f, 0.68f, 0.14f, kStraw, 0.02f);
  for (int i = 0; i < 9; ++i) {
    const float y = 0.26f + 0.06f * static_cast<float>(i);
    b.Line(0.12f, y, 0.88f, y + 0.02f, 0.008f, Shaded(kStraw, 0.7f));
  }
  for (const float x : {0.3f, 0.7f}) b.Line(x, 0.19f, x, 0.85f, 0.04f, Rgba{150, 90, 50, 255});
}

// --- decorations: small and flat, so nobody mistakes them for something in the way ---

void Tuft(Brush& b, Rgba dark, Rgba light) {
  for (int i = 0; i < 9; ++i) {
    const float t = static_cast<float>(i) / 8.0f;
    // The tips spread wider than the roots, so the tuft fans out. At t = 0.25 the root is at 0.36
    // and the tip at 0.1, with a height of 0.195. The middle blade stands upright and is the
    // tallest.
    const float x = 0.22f + 0.56f * t, tipX = 0.5f + (t - 0.5f) * 1.6f, tipY = 0.12f + 0.3f * std::abs(t - 0.5f);
    b.Line(x, 0.9f, tipX, tipY, 0.07f, Mix(dark, light, i % 2 == 0 ? 0.2f : 0.8f));
  }
}

void Flowers(Brush& b, Dice& dice) {
  const std::vector<Rgba> petals{{240, 120, 170, 255}, {250, 230, 90, 255}, {250, 250, 250, 255}, {160, 130, 240, 255}};
  for (const auto& [x, y] : std::array<std::array<float, 2>, 4>{{{0.22f, 0.5f}, {0.5f, 0.3f}, {0.76f, 0.52f}, {0.42f, 0.7f}}}) {
    b.Line(x, y, x, 0.95f, 0.05f, Rgba{60, 130, 50, 255});
    // One draw for each flower, so all five petals share a colour and the same sprite name gives
    // the same bouquet.
    const Rgba petal = dice.Pick(petals);
    for (int i = 0; i < 5; ++i) {
      // A fifth of a full turn in radians.
      const float angle = 1.2566f * static_cast<float>(i);
      b.Ellipse(x + 0.07f * std::cos(angle), y + 0.09f * std::sin(angle), 0.065f, 0.08f, petal, 0.01f);
    }
    b.Ellipse(x, y, 0.045f, 0.06f, Rgba{250, 200, 60, 255}, 0.0f);
  }
}

void Pebbles(Brush& b, Rgba colour) {
  for (const auto& [x, y, r] : std::array<std::array<float, 3>, 4>{{{0.28f, 0.62f, 0.16f}, {0.56f, 0.5f, 0.2f}, {0.78f, 0.7f, 0.12f}, {0.44f, 0.78f, 0.1f}}}) {
    b.canvas.FillEllipse(b.P(x, y + 0.06f), b.w * r, b.h * r * 0.7f, Paint::Solid(kShadow));
    b.Ellipse(x, y, r, r * 0.75f, colour, 0.012f);
  }
}

void Leaves(Brush& b) {
  const std::array<Rgba, 3> colours{{{222, 120, 40, 255}, {190, 62, 40, 255}, {236, 176, 60, 255}}};
  for (const auto& [x, y, turn] : std::array<std::array<float, 3>, 6>{
           {{0.2f, 0.5f, 0.3f}, {0.42f, 0.34f, -0.5f}, {0.64f, 0.56f, 0.8f}, {0.84f, 0.4f, 0.1f}, {0.36f, 0.72f, -0.2f}, {0.6f, 0.8f, 0.5f}}}) {
    // The colour follows from the position, not from the dice. The leaf at (0.42, 0.34) gives 7.6,
    // cut to 7, and 7 % 3 picks entry 1.
    const Rgba colour = colours[static_cast<size_t>((x + y) * 10.0f) % colours.size()];
    // Turn changes only the leaf's height and does not rotate it: -0.5 gives 0.07 and 0.8 gives
    // 0.122.
    b.Ellipse(x, y, 0.1f, 0.09f + 0.04f * turn, colour, 0.008f);
    b.Line(x - 0.08f, y, x + 0.08f, y, 0.01f, Shaded(colour, 0.6f));
  }
}

void Mushroom(Brush& b) {
  b.Box(0.42f, 0.5f, 0.16f, 0.4f, 0.06f, Rgba{240, 232, 214, 255});
  // The cap comes after the stem and reaches down to 0.56, covering the stem's top at 0.5.
  b.Shape(b.Poly({{0.1f, 0.56f}, {0.2f, 0.24f}, {0.5f, 0.1f}, {0.8f, 0.24f}, {0.9f, 0.56f}}), Rgba{210, 60, 50, 255});
  for (const auto& [x, y] : std::array<std::array<float, 2>, 3>{{{0.34f, 0.34f}, {0.58f, 0.24f}, {0.68f, 0.44f}}})
    b.Ellipse(x, y, 0.06f, 0.05f, Rgba{255, 250, 240, 255}, 0.0f);
}

void Nuggets(Brush& b) {
  for (const auto& [x, y, r] : std::array<std::array<float, 3>, 3>{{{0.3f, 0.6f, 0.14f}, {0.56f, 0.5f, 0.18f}, {0.76f, 0.68f, 0.1f}}}) {
    b.canvas.FillEllipse(b.P(x, y + 0.08f), b.w * r, b.h * r * 0.6f, Paint::Solid(kShadow));
    // All corners scale with r about (x, y), so the nuggets share one uneven outline in three
    // sizes.
    b.Shape(b.Poly({{x - r, y}, {x - r * 0.4f, y - r}, {x + r * 0.6f, y - r * 0.8f}, {x + r, y + r * 0.2f}, {x, y + r * 0.8f}}),
            Rgba{244, 196, 60, 255}, 0.012f);
  }
}

void Crack(Brush& b) {
  const auto path = b.Poly({{0.04f, 0.5f}, {0.26f, 0.4f}, {0.42f, 0.62f}, {0.62f, 0.36f}, {0.8f, 0.56f}, {0.96f, 0.46f}});
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    // Widest first: a faint glow, the dark rift, then the bright core. Poly has already turned the
    // path into pixels, hence the pixel version of Line.
    Line(b.canvas, path[i], path[i + 1], b.S(0.3f), Rgba{200, 50, 110, 50});
    Line(b.canvas, path[i], path[i + 1], b.S(0.1f), Rgba{24, 14, 24, 255});
    Line(b.canvas, path[i], path[i + 1], b.S(0.04f), Rgba{250, 100, 150, 255});
  }
}

// A prop made for one footprint carries its size after its kind ("map_prop_tree_124",
// "map_prop_crate_98x65"); the design is the kind's, fitted to the canvas.
std::string PropKind(const std::string& name) {
  const size_t cut = name.find_last_of('_');
  // A trailing underscore also returns the name as it is. This keeps the size text from being
  // empty, which front() and back() below depend on.
  if (cut == std::string::npos || cut + 1 == name.size()) return name;
  const std::string size = name.substr(cut + 1);
  const bool digits = size.find_first_not_of("0123456789x") == std::string::npos && size.front() != 'x' && size.back() != 'x';
  return digits ? name.substr(0, cut) : name;
}

// The dice are unused but stay in the signature, so that all three painters fit the same table in
// PaintMapSprite.
bool PaintProp(const std::string& name, Canvas& canvas, Dice&) {
  const std::string kind = PropKind(name);
  Brush b(canvas);
  if (kind == "tree") Tree(b, Rgba{70, 150, 62, 255});
  else if (kind == "tree_summer") Tree(b, Rgba{40, 118, 48, 255});
  else if (kind == "tree_autumn") Tree(b, Rgba{214, 112, 40, 255});
  else if (kind == "tree_snow") Pine(b);
  else if (kind == "tree_dead") DeadTree(b);
  else if (kind == "rock") Rock(b, kStone, true);
  else if (kind == "rock_dark") Rock(b, Rgba{96, 88, 110, 255}, false);
  else if (kind == "bush") Bush(b);
  else if (kind == "fence") Fence(b);
  else if (kind == "crate") Crate(b);
  else if (kind == "house_red") House(b, Rgba{190, 70, 56, 255});
  else if (kind == "house_blue") House(b, Rgba{70, 104, 170, 255});
  else if (kind == "well") Well(b);
  else if (kind == "portal") Portal(b);
  else if (kind == "pillar") Pillar(b);
  else if (kind == "brazier") Brazier(b);
  else if (kind == "crystal") Crystal(b);
  else if (kind == "hay") Hay(b);
  else return false;
  return true;
}

// The kind must match exactly. Unlike props, decorations have no size suffix removed.
bool PaintDecoration(const std::string& kind, Canvas& canvas, Dice& dice) {
  Brush b(canvas);
  if (kind == "tuft") Tuft(b, Rgba{46, 110, 40, 255}, Rgba{140, 200, 90, 255});
  else if (kind == "tuft_dry") Tuft(b, Rgba{110, 96, 70, 255}, Rgba{180, 160, 110, 255});
  else if (kind == "flowers") Flowers(b, dice);
  else if (kind == "pebbles") Pebbles(b, kStone);
  else if (kind == "leaves") Leaves(b);
  else if (kind == "mushroom") Mushroom(b);
  else if (kind == "gold") Nuggets(b);
  else if (kind == "crack") Crack(b);
  else return false;
  return true;
}

}  // namespace

bool PaintMapSprite(const std::string& name, paint::Canvas& canvas) {
  // An empty canvas is refused here, before the painters divide by its width and height.
  if (canvas.width() == 0 || canvas.height() == 0) return false;
  // Seeded with the full name, prefix included, so renaming a sprite changes its random details.
  Dice dice(name);
  // No prefix is the start of another, so the order of the table does not matter. The first match
  // decides the result, and an unknown kind after a known prefix gives false.
  for (const auto& [prefix, draw] : std::array<std::pair<const char*, bool (*)(const std::string&, Canvas&, Dice&)>, 3>{
           {{"map_ground_", PaintGround}, {"map_prop_", PaintProp}, {"map_deco_", PaintDecoration}}}) {
    if (paint::Starts(name, prefix)) return draw(name.substr(std::string(prefix).size()), canvas, dice);
  }
  return false;
}

}  // namespace tools
