/*
 * Paints sample sprites from simple shapes, choosing the design by sprite name, and reads the CSV
 * tables that link names to designs. ReadItemLooks and ReadMonsterIcons build name lookups of the
 * kind SampleLooks carries; PaintSampleSprite tries its painters and these lookups in a fixed
 * order, and the first match decides. The designs draw through Pen in fractions of the canvas, x
 * to the right and y downward, so one design fits pictures of different sizes. Later shapes cover
 * earlier ones, so the order of calls inside a design is part of the picture.
 */
#include "tools/sample_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>
#include <vector>

#include "tools/sample_art_icons.h"
#include "tools/sample_art_map.h"
#include "tools/sample_art_ui.h"
#include "tools/sample_art_window_icons.h"
#include "tools/sample_pen.h"

namespace tools {

namespace {

using paint::Canvas;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::Has;
using paint::kGold;
using paint::kInk;
using paint::kSteel;
using paint::kWhite;
using paint::kWood;

// Adds shaded, ink-outlined shapes to UnitPen. Positions and radii are fractions, x scaled by w
// and y by h, so equal radii give a circle only on a square canvas. An outline of 0 or less leaves
// the fill alone.
struct Pen : paint::UnitPen {
  using UnitPen::UnitPen;
  // The highlight sits up and to the left of the centre, by 0.35 of rx and 0.4 of ry, which makes
  // the ellipse look like a ball lit from that side.
  void Ellipse(float x, float y, float rx, float ry, Rgba colour, float outline = 0.03f) {
    canvas.FillEllipse(P(x, y), rx * w, ry * h,
                       Paint::Radial(P(x - rx * 0.35f, y - ry * 0.4f), std::max(rx * w, ry * h) * 1.4f,
                                     paint::Shaded(colour, 1.35f), paint::Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokeEllipse(P(x, y), rx * w, ry * h, S(outline), kInk);
  }
  // points are canvas points, as Poly and P return them, not fractions. The gradient runs across
  // the whole canvas from top left to bottom right, so a small shape shows just a slice of the
  // light-to-dark range.
  void Shape(const std::vector<Point>& points, Rgba colour, float outline = 0.03f) {
    canvas.FillPolygon(points, Paint::Linear(P(0, 0), paint::Shaded(colour, 1.3f), P(1, 1), paint::Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokePolygon(points, S(outline), kInk);
  }
  // x and y are the top left corner. Unlike in Shape, the gradient spans the box's own height, so
  // a small box still goes from light to dark.
  void Box(float x, float y, float bw, float bh, float radius, Rgba colour, float outline = 0.03f) {
    canvas.FillRoundedRect(x * w, y * h, bw * w, bh * h, S(radius),
                           Paint::Linear(P(0, y), paint::Shaded(colour, 1.3f), P(0, y + bh), paint::Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokeRoundedRect(x * w, y * h, bw * w, bh * h, S(radius), S(outline), kInk);
  }
};

// A stable colour for a name, for the kinds told apart by colour alone.
Rgba NameHue(const std::string& name) {
  const size_t hash = std::hash<std::string>{}(name);
  static constexpr std::array<Rgba, 10> kHues = {{{220, 70, 60, 255}, {60, 150, 230, 255}, {90, 190, 80, 255},
                                                  {230, 160, 40, 255}, {170, 90, 210, 255}, {40, 190, 190, 255},
                                                  {230, 110, 170, 255}, {150, 120, 80, 255}, {120, 130, 150, 255},
                                                  {200, 200, 70, 255}}};
  // Ten hues serve all names, so two names can share one: a hash of 23 picks index 3, the orange.
  return kHues[hash % kHues.size()];
}

// The icon's backdrop: the grade's colour, brightest at the middle.
void Backdrop(Pen& pen, int grade) {
  const Rgba colour = GradeColour(grade);
  pen.canvas.FillRoundedRect(0, 0, pen.w, pen.h, pen.S(0.16f),
                             Paint::Radial(pen.P(0.5f, 0.45f), pen.S(0.75f), paint::Shaded(colour, 1.25f), paint::Shaded(colour, 0.55f)));
  // The rim is inset by 0.02 on each side, hence the width and height less 0.04.
  pen.canvas.StrokeRoundedRect(pen.S(0.02f), pen.S(0.02f), pen.w - pen.S(0.04f), pen.h - pen.S(0.04f), pen.S(0.15f), pen.S(0.04f),
                               paint::Shaded(colour, 0.4f));
}

// The guard is drawn after the blade to cover its lower end; grip and pommel follow. accent
// colours guard and pommel, so the grade shows there.
void Sword(Pen& p, Rgba accent) {
  p.Shape(p.Poly({{0.78f, 0.12f}, {0.88f, 0.12f}, {0.88f, 0.22f}, {0.42f, 0.68f}, {0.32f, 0.58f}}), kSteel);
  p.Line(0.22f, 0.52f, 0.48f, 0.78f, 0.09f, accent);
  p.Line(0.36f, 0.64f, 0.16f, 0.84f, 0.07f, kWood);
  p.Ellipse(0.14f, 0.86f, 0.05f, 0.05f, accent, 0.02f);
}

void Axe(Pen& p, Rgba accent) {
  // The shaft goes first so that the head lies over its upper end.
  p.Line(0.25f, 0.88f, 0.68f, 0.2f, 0.08f, kWood);
  p.Shape(p.Poly({{0.55f, 0.18f}, {0.9f, 0.1f}, {0.95f, 0.45f}, {0.7f, 0.42f}}), kSteel);
  p.Ellipse(0.66f, 0.26f, 0.06f, 0.06f, accent, 0.02f);
}

void Bow(Pen& p, Rgba accent) {
  // The limb: the left half of an ellipse outline.
  Canvas limb(p.canvas.width(), p.canvas.height());
  // A full ellipse is stroked on a scratch canvas of the same size, then only the columns left of
  // 0.6 of the width are blended over. On a canvas 100 pixels wide, columns 0 to 59 are kept, and
  // the string drawn at x 0.6 closes the cut.
  limb.StrokeEllipse(p.P(0.62f, 0.5f), p.w * 0.4f, p.h * 0.4f, p.S(0.09f), kWood);
  for (int y = 0; y < limb.height(); ++y)
    for (int x = 0; x < limb.width(); ++x)
      if (x < static_cast<int>(p.w * 0.6f)) p.canvas.Blend(x, y, limb.At(x, y));
  p.Line(0.6f, 0.1f, 0.6f, 0.9f, 0.025f, kWhite);
  p.Line(0.3f, 0.5f, 0.9f, 0.5f, 0.035f, kSteel);
  p.Shape(p.Poly({{0.9f, 0.5f}, {0.8f, 0.43f}, {0.8f, 0.57f}}), accent, 0.015f);
  p.Ellipse(0.22f, 0.5f, 0.05f, 0.07f, accent, 0.02f);
}

void Shield(Pen& p, Rgba accent) {
  const auto outer = p.Poly({{0.18f, 0.15f}, {0.82f, 0.15f}, {0.8f, 0.55f}, {0.5f, 0.9f}, {0.2f, 0.55f}});
  p.Shape(outer, kSteel, 0.04f);
  p.Shape(p.Poly({{0.3f, 0.25f}, {0.7f, 0.25f}, {0.68f, 0.53f}, {0.5f, 0.76f}, {0.32f, 0.53f}}), accent, 0.02f);
}

void Quiver(Pen& p, Rgba accent) {
  // Arrows come before the case so that it hides their lower ends: the shafts run down to y 0.4
  // and the case begins at 0.3.
  for (float x : {0.4f, 0.5f, 0.6f}) {
    p.Line(x, 0.1f, x, 0.4f, 0.03f, kWood);
    p.Shape(p.Poly({{x, 0.06f}, {x - 0.05f, 0.16f}, {x + 0.05f, 0.16f}}), kWhite, 0.01f);
  }
  p.Box(0.3f, 0.3f, 0.4f, 0.6f, 0.08f, kWood);
  p.Line(0.3f, 0.45f, 0.7f, 0.45f, 0.06f, accent);
}

// One design for armour, costumes and the emblem of armour boxes; cloth fills the body, accent
// marks belt and collar.
void Tunic(Pen& p, Rgba cloth, Rgba accent) {
  p.Shape(p.Poly({{0.35f, 0.12f}, {0.65f, 0.12f}, {0.92f, 0.32f}, {0.8f, 0.48f}, {0.72f, 0.4f}, {0.72f, 0.9f},
                  {0.28f, 0.9f}, {0.28f, 0.4f}, {0.2f, 0.48f}, {0.08f, 0.32f}}),
          cloth);
  p.Line(0.28f, 0.62f, 0.72f, 0.62f, 0.07f, accent);
  p.Shape(p.Poly({{0.42f, 0.12f}, {0.58f, 0.12f}, {0.5f, 0.26f}}), accent, 0.015f);
}

void Boot(Pen& p, Rgba accent) {
  p.Shape(p.Poly({{0.32f, 0.1f}, {0.62f, 0.1f}, {0.62f, 0.62f}, {0.88f, 0.7f}, {0.88f, 0.88f}, {0.32f, 0.88f}}), kWood);
  p.Line(0.32f, 0.22f, 0.62f, 0.22f, 0.07f, accent);
  p.Line(0.32f, 0.84f, 0.88f, 0.84f, 0.05f, kInk);
}

void Ring(Pen& p, Rgba accent) {
  // The band is stroked straight on the canvas because Pen::Ellipse would fill the hole; necklace,
  // earring and bracelet do the same.
  p.canvas.StrokeEllipse(p.P(0.5f, 0.58f), p.w * 0.26f, p.h * 0.26f, p.S(0.08f), kGold);
  p.Shape(p.Poly({{0.5f, 0.14f}, {0.62f, 0.26f}, {0.5f, 0.38f}, {0.38f, 0.26f}}), accent, 0.02f);
}

void Necklace(Pen& p, Rgba accent) {
  p.canvas.StrokeEllipse(p.P(0.5f, 0.38f), p.w * 0.3f, p.h * 0.26f, p.S(0.04f), kGold);
  p.Ellipse(0.5f, 0.7f, 0.13f, 0.15f, accent);
}

void Earring(Pen& p, Rgba accent) {
  p.canvas.StrokeEllipse(p.P(0.5f, 0.26f), p.w * 0.1f, p.h * 0.1f, p.S(0.04f), kGold);
  p.Shape(p.Poly({{0.5f, 0.38f}, {0.64f, 0.62f}, {0.5f, 0.88f}, {0.36f, 0.62f}}), accent);
}

void Bracelet(Pen& p, Rgba accent) {
  p.canvas.StrokeEllipse(p.P(0.5f, 0.5f), p.w * 0.32f, p.h * 0.2f, p.S(0.12f), kGold);
  // The middle bead hangs at y 0.7 and the outer two at 0.64, following the curve of the band. The
  // exact comparison works because x holds the very literal 0.5f from the list.
  for (float x : {0.3f, 0.5f, 0.7f}) p.Ellipse(x, x == 0.5f ? 0.7f : 0.64f, 0.06f, 0.06f, accent, 0.015f);
}

void Orb(Pen& p, Rgba accent) {
  p.Ellipse(0.5f, 0.44f, 0.3f, 0.3f, accent);
  p.Box(0.3f, 0.72f, 0.4f, 0.14f, 0.04f, kGold);
}

// Stones: a cut gem whose outline tells power, spell and extra stones apart.
void Stone(Pen& p, const std::string& sub, Rgba accent) {
  // "P_" is tested before "S_" for colour and outline alike, so the two choices agree: red
  // hexagon, blue diamond, or green pentagon for the rest. accent reaches only the dot in the
  // middle.
  const Rgba body = Has(sub, "P_") ? Rgba{214, 60, 50, 255} : Has(sub, "S_") ? Rgba{60, 110, 225, 255} : Rgba{70, 185, 90, 255};
  if (Has(sub, "P_"))
    p.Shape(p.Poly({{0.5f, 0.1f}, {0.85f, 0.3f}, {0.85f, 0.7f}, {0.5f, 0.9f}, {0.15f, 0.7f}, {0.15f, 0.3f}}), body);
  else if (Has(sub, "S_"))
    p.Shape(p.Poly({{0.5f, 0.08f}, {0.86f, 0.5f}, {0.5f, 0.92f}, {0.14f, 0.5f}}), body);
  else
    p.Shape(p.Poly({{0.5f, 0.1f}, {0.9f, 0.4f}, {0.74f, 0.88f}, {0.26f, 0.88f}, {0.1f, 0.4f}}), body);
  p.Ellipse(0.5f, 0.5f, 0.1f, 0.1f, accent, 0.015f);
}

void Potion(Pen& p, Rgba liquid, bool large) {
  // The flask is centred at 0.86 - r, so its foot stays at 0.86 for both sizes. Its top is at 0.26
  // when large, over the neck, and at 0.38 when small, just where the neck box ends (0.12 + 0.26).
  const float r = large ? 0.3f : 0.24f;
  p.Box(0.42f, 0.12f, 0.16f, 0.26f, 0.03f, Rgba{210, 230, 240, 255});
  p.Box(0.39f, 0.08f, 0.22f, 0.08f, 0.02f, kWood);
  p.Ellipse(0.5f, 0.86f - r, r, r, liquid);
  p.Ellipse(0.42f, 0.78f - r * 1.3f, r * 0.25f, r * 0.2f, Rgba{255, 255, 255, 170}, 0.0f);
}

void Scroll(Pen& p, Rgba accent) {
  p.Box(0.2f, 0.22f, 0.6f, 0.56f, 0.02f, Rgba{236, 222, 180, 255});
  // The rods come after the paper and overlap its upper and lower edge by 0.04.
  p.Box(0.14f, 0.16f, 0.72f, 0.1f, 0.05f, kWood);
  p.Box(0.14f, 0.74f, 0.72f, 0.1f, 0.05f, kWood);
  for (float y : {0.38f, 0.5f, 0.62f}) p.Line(0.3f, y, 0.7f, y, 0.03f, accent);
}

void Buff(Pen& p, Rgba accent) {
  p.Ellipse(0.5f, 0.5f, 0.36f, 0.36f, accent);
  p.Shape(p.Poly({{0.5f, 0.2f}, {0.72f, 0.52f}, {0.58f, 0.52f}, {0.58f, 0.8f}, {0.42f, 0.8f}, {0.42f, 0.52f}, {0.28f, 0.52f}}),
          kWhite, 0.02f);
}

// A box shows what it holds on its front, drawn by that kind's design.
void Chest(Pen& p, Rgba band, void (*emblem)(Pen&, Rgba)) {
  p.Box(0.1f, 0.36f, 0.8f, 0.54f, 0.04f, kWood);
  p.Box(0.1f, 0.16f, 0.8f, 0.24f, 0.08f, paint::Shaded(kWood, 1.2f));
  p.Line(0.1f, 0.4f, 0.9f, 0.4f, 0.06f, band);
  // A null emblem means a plain box, which gets a lock instead.
  if (emblem == nullptr) {
    p.Box(0.42f, 0.34f, 0.16f, 0.2f, 0.02f, kGold, 0.02f);
    return;
  }
  // The emblem is drawn by its usual design on a small canvas of its own and then blended onto the
  // front. For a 100 by 100 picture size is 56, left is 22 and top is 40, so it covers rows 40 to
  // 95.
  const int size = static_cast<int>(std::min(p.w, p.h) * 0.56f);
  Canvas front(size, size);
  Pen small(front);
  // The pale disc goes under the emblem to set it off from the wood.
  front.FillEllipse(small.P(0.5f, 0.5f), size * 0.5f, size * 0.5f, Paint::Solid(Rgba{250, 240, 210, 255}));
  emblem(small, band);
  const int left = static_cast<int>(p.w * 0.5f) - size / 2, top = static_cast<int>(p.h * 0.4f);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) p.canvas.Blend(left + x, top + y, front.At(x, y));
}

// Only the first character of mark counts: '$' adds the upright bar, and other marks leave the
// coin plain. It is read without a check, so mark must not be null.
void Coin(Pen& p, Rgba colour, const char* mark) {
  p.Ellipse(0.5f, 0.5f, 0.36f, 0.36f, colour);
  p.canvas.StrokeEllipse(p.P(0.5f, 0.5f), p.w * 0.26f, p.h * 0.26f, p.S(0.03f), paint::Shaded(colour, 0.6f));
  if (mark[0] == '$') p.Line(0.5f, 0.32f, 0.5f, 0.68f, 0.08f, paint::Shaded(colour, 0.6f));
}

void Gem(Pen& p, Rgba colour) {
  p.Shape(p.Poly({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.88f, 0.4f}, {0.5f, 0.88f}, {0.12f, 0.4f}}), colour);
  p.Line(0.12f, 0.4f, 0.88f, 0.4f, 0.025f, paint::Shaded(colour, 1.5f));
}

void Ticket(Pen& p, Rgba colour) {
  p.Box(0.1f, 0.28f, 0.8f, 0.44f, 0.06f, colour);
  p.Line(0.66f, 0.3f, 0.66f, 0.7f, 0.03f, kWhite);
  p.Ellipse(0.38f, 0.5f, 0.1f, 0.1f, kWhite, 0.015f);
}

void Book(Pen& p, Rgba colour) {
  p.Box(0.22f, 0.14f, 0.56f, 0.72f, 0.04f, colour);
  // The spine is a darker strip over the left edge of the cover.
  p.Box(0.22f, 0.14f, 0.1f, 0.72f, 0.02f, paint::Shaded(colour, 0.6f), 0.02f);
  p.Shape(p.Poly({{0.55f, 0.35f}, {0.65f, 0.5f}, {0.55f, 0.65f}, {0.45f, 0.5f}}), kGold, 0.015f);
}

void Star(Pen& p, Rgba colour) {
  std::vector<Point> points;
  for (int i = 0; i < 10; ++i) {
    // Angles are in radians: the start points straight up, as y grows downward, and each step is
    // 36 degrees. Even i gives the five tips at radius 0.4, odd i the notches between them at
    // 0.17.
    const float angle = -1.5708f + i * 0.6283f, r = i % 2 == 0 ? 0.4f : 0.17f;
    points.push_back(p.P(0.5f + r * std::cos(angle), 0.53f + r * std::sin(angle)));
  }
  p.Shape(points, colour);
}

void Die(Pen& p) {
  p.Box(0.18f, 0.18f, 0.64f, 0.64f, 0.12f, kWhite);
  for (auto [x, y] : std::array<std::array<float, 2>, 5>{{{0.34f, 0.34f}, {0.66f, 0.34f}, {0.5f, 0.5f}, {0.34f, 0.66f}, {0.66f, 0.66f}}})
    p.Ellipse(x, y, 0.05f, 0.05f, kInk, 0.0f);
}

void Goods(Pen& p, const std::string& name) {
  // The first word found in the name decides, so the order of the tests matters: a name with both
  // "ticket" and "dice" becomes a ticket. Names with none of the words end as a coin in their own
  // hue with a pale star over it.
  const Rgba hue = NameHue(name);
  if (Has(name, "ticket")) return Ticket(p, hue);
  if (Has(name, "book")) return Book(p, hue);
  if (Has(name, "dice")) return Die(p);
  if (Has(name, "exp")) return Star(p, Has(name, "summon") ? hue : Rgba{120, 220, 90, 255});
  // Only this exact name has the fixed pink; other gems are told apart by the hue of their name.
  if (Has(name, "gem")) return Gem(p, name == "icon_goods_gem" ? Rgba{230, 60, 120, 255} : hue);
  if (Has(name, "stone")) return Stone(p, "P_", hue);
  if (Has(name, "candy")) {
    p.Ellipse(0.5f, 0.5f, 0.22f, 0.18f, hue);
    p.Shape(p.Poly({{0.28f, 0.5f}, {0.1f, 0.36f}, {0.1f, 0.64f}}), hue, 0.02f);
    return p.Shape(p.Poly({{0.72f, 0.5f}, {0.9f, 0.36f}, {0.9f, 0.64f}}), hue, 0.02f);
  }
  if (name == "icon_goods_gold" || name == "icon_gold") return Coin(p, kGold, "$");
  Coin(p, hue, "");
  // The goods of the modes carry a letter-like mark of their own colour.
  Star(p, Rgba{255, 255, 255, 200});
}

// Monsters: round bodies with eyes; the family decides shape and colour.
void Eyes(Pen& p, float x, float y, float spread, float size) {
  // x and y give the midpoint between the eyes. Pupils are shifted right and down by 0.2 of size,
  // so the face looks to the right.
  for (float dx : {-spread, spread}) {
    p.Ellipse(x + dx, y, size, size * 1.2f, kWhite, 0.01f);
    p.Ellipse(x + dx + size * 0.2f, y + size * 0.2f, size * 0.5f, size * 0.6f, kInk, 0.0f);
  }
}

void Slime(Pen& p, Rgba colour, bool crowned) {
  // A crown takes the upper part of the picture, so the body then starts at 0.3 instead of 0.12.
  const float top = crowned ? 0.3f : 0.12f;
  // The ground shadow is drawn first, on the canvas itself, to lie flat and unshaded under the
  // body.
  p.canvas.FillEllipse(p.P(0.5f, 0.92f), p.w * 0.4f, p.h * 0.06f, Paint::Solid(Rgba{0, 0, 0, 70}));
  p.Shape(p.Poly({{0.08f, 0.9f}, {0.18f, top + 0.35f}, {0.5f, top}, {0.82f, top + 0.35f}, {0.92f, 0.9f}}), colour, 0.0f);
  // Centre and height change together: 0.71 and 0.24 with a crown, 0.656 and 0.276 without, so the
  // lower edge stays near 0.95 and 0.93.
  p.Ellipse(0.5f, 0.62f + top * 0.3f, 0.42f, 0.3f - top * 0.2f, colour);
  Eyes(p, 0.5f, 0.6f, 0.14f, 0.07f);
  if (crowned)
    p.Shape(p.Poly({{0.32f, 0.3f}, {0.32f, 0.08f}, {0.41f, 0.2f}, {0.5f, 0.04f}, {0.59f, 0.2f}, {0.68f, 0.08f}, {0.68f, 0.3f}}),
            kGold, 0.02f);
}

void Wolf(Pen& p, Rgba colour) {
  p.canvas.FillEllipse(p.P(0.5f, 0.93f), p.w * 0.42f, p.h * 0.05f, Paint::Solid(Rgba{0, 0, 0, 70}));
  // Legs come before the trunk, which covers their upper ends; the wolf faces right, as the hero
  // does.
  for (float x : {0.2f, 0.34f, 0.62f, 0.76f}) p.Box(x, 0.6f, 0.08f, 0.32f, 0.03f, paint::Shaded(colour, 0.8f), 0.02f);
  p.Ellipse(0.45f, 0.55f, 0.33f, 0.2f, colour);
  p.Shape(p.Poly({{0.12f, 0.5f}, {0.0f, 0.28f}, {0.18f, 0.42f}}), colour, 0.02f);
  p.Ellipse(0.78f, 0.38f, 0.16f, 0.17f, colour);
  p.Shape(p.Poly({{0.7f, 0.26f}, {0.72f, 0.04f}, {0.8f, 0.22f}}), colour, 0.02f);
  p.Shape(p.Poly({{0.84f, 0.26f}, {0.9f, 0.06f}, {0.93f, 0.3f}}), colour, 0.02f);
  p.Shape(p.Poly({{0.86f, 0.36f}, {1.0f, 0.44f}, {0.86f, 0.52f}}), paint::Shaded(colour, 1.2f), 0.02f);
  p.Ellipse(0.8f, 0.34f, 0.03f, 0.04f, Rgba{250, 210, 40, 255}, 0.01f);
}

// y is the lower edge of the crown. The middle point rises 0.22 above it, so a smaller y would
// push that point off the canvas; the callers pass 0.3 and 0.26.
void Crown(Pen& p, float y) {
  p.Shape(p.Poly({{0.34f, y}, {0.34f, y - 0.18f}, {0.42f, y - 0.08f}, {0.5f, y - 0.22f}, {0.58f, y - 0.08f}, {0.66f, y - 0.18f},
                  {0.66f, y}}),
          kGold, 0.02f);
}

void HornedFace(Pen& p, Rgba skin, Rgba horns) {
  // Horns go first so that the face covers their roots.
  p.Shape(p.Poly({{0.22f, 0.34f}, {0.22f, 0.06f}, {0.38f, 0.24f}}), horns, 0.02f);
  p.Shape(p.Poly({{0.78f, 0.34f}, {0.78f, 0.06f}, {0.62f, 0.24f}}), horns, 0.02f);
  p.Ellipse(0.5f, 0.56f, 0.34f, 0.34f, skin);
  Eyes(p, 0.5f, 0.5f, 0.12f, 0.06f);
  p.Line(0.4f, 0.74f, 0.6f, 0.74f, 0.03f, kInk);
}

void TuskedFace(Pen& p, Rgba skin, float ears) {
  // ears is how far the ear tips reach beyond the face, whose half width is 0.3: 0.14 puts them at
  // x 0.06 and 0.94, while 0 leaves them at 0.2 and 0.8.
  p.Shape(p.Poly({{0.2f, 0.46f}, {0.5f - 0.3f - ears, 0.3f}, {0.26f, 0.6f}}), skin, 0.02f);
  p.Shape(p.Poly({{0.8f, 0.46f}, {0.5f + 0.3f + ears, 0.3f}, {0.74f, 0.6f}}), skin, 0.02f);
  p.Ellipse(0.5f, 0.56f, 0.3f, 0.32f, skin);
  Eyes(p, 0.5f, 0.5f, 0.11f, 0.055f);
  for (float x : {0.4f, 0.6f}) p.Shape(p.Poly({{x - 0.03f, 0.76f}, {x + 0.03f, 0.76f}, {x, 0.66f}}), kWhite, 0.01f);
}

void Skull(Pen& p, bool hooded) {
  // The hood is a backdrop for the skull and must be painted before it.
  if (hooded) p.Shape(p.Poly({{0.5f, 0.04f}, {0.9f, 0.4f}, {0.86f, 0.95f}, {0.14f, 0.95f}, {0.1f, 0.4f}}), Rgba{110, 60, 160, 255});
  p.Ellipse(0.5f, 0.46f, 0.26f, 0.26f, Rgba{236, 232, 220, 255});
  p.Box(0.38f, 0.62f, 0.24f, 0.16f, 0.03f, Rgba{236, 232, 220, 255}, 0.02f);
  for (float x : {0.4f, 0.6f}) p.Ellipse(x, 0.46f, 0.07f, 0.08f, kInk, 0.0f);
  for (float x : {0.44f, 0.5f, 0.56f}) p.Line(x, 0.66f, x, 0.76f, 0.02f, kInk);
}

void Ghost(Pen& p, Rgba colour) {
  // Cloth and head have no outline, so no ink line shows where the two overlap.
  p.Shape(p.Poly({{0.2f, 0.5f}, {0.8f, 0.5f}, {0.82f, 0.9f}, {0.7f, 0.8f}, {0.6f, 0.92f}, {0.5f, 0.8f}, {0.4f, 0.92f},
                  {0.3f, 0.8f}, {0.18f, 0.9f}}),
          colour, 0.0f);
  p.Ellipse(0.5f, 0.44f, 0.3f, 0.3f, colour, 0.0f);
  for (float x : {0.4f, 0.6f}) p.Ellipse(x, 0.42f, 0.06f, 0.09f, kInk, 0.0f);
}

void Block(Pen& p, Rgba colour) {
  p.Box(0.16f, 0.36f, 0.68f, 0.56f, 0.08f, colour);
  p.Box(0.3f, 0.1f, 0.4f, 0.32f, 0.06f, paint::Shaded(colour, 1.1f));
  for (float x : {0.42f, 0.58f}) p.Ellipse(x, 0.26f, 0.04f, 0.04f, Rgba{250, 200, 60, 255}, 0.01f);
  p.Line(0.3f, 0.6f, 0.5f, 0.7f, 0.025f, paint::Shaded(colour, 0.6f));
}

void Bird(Pen& p, Rgba colour) {
  // Both wings start at the middle of the picture, and the body drawn next hides the joint.
  p.Shape(p.Poly({{0.5f, 0.5f}, {0.05f, 0.2f}, {0.2f, 0.62f}}), paint::Shaded(colour, 0.85f));
  p.Shape(p.Poly({{0.5f, 0.5f}, {0.95f, 0.2f}, {0.8f, 0.62f}}), paint::Shaded(colour, 0.85f));
  p.Ellipse(0.5f, 0.6f, 0.18f, 0.26f, colour);
  p.Ellipse(0.5f, 0.3f, 0.14f, 0.14f, Rgba{246, 204, 160, 255});
  p.Shape(p.Poly({{0.46f, 0.36f}, {0.54f, 0.36f}, {0.5f, 0.44f}}), kGold, 0.01f);
  Eyes(p, 0.5f, 0.28f, 0.06f, 0.035f);
}

// The face of a monster family on its book and map icons, and its body in the field.
void MonsterIcon(Pen& p, const std::string& family) {
  // Narrow words are tested before broad ones: "king_slime" also contains "slime" and would lose
  // its crown if the two lines were swapped. A new family whose name contains an older one's word
  // belongs above it.
  if (Has(family, "king_slime")) return Slime(p, Rgba{70, 120, 230, 255}, true);
  if (Has(family, "slime")) return Slime(p, Rgba{90, 200, 90, 255}, false);
  if (Has(family, "gold_ahng")) return Slime(p, kGold, false);
  if (Has(family, "silver_ahng")) return Slime(p, Rgba{200, 205, 215, 255}, false);
  if (Has(family, "wolf") || Has(family, "hellhound")) return Wolf(p, Has(family, "hell") ? Rgba{170, 50, 40, 255} : Rgba{140, 140, 150, 255});
  if (Has(family, "skeleton")) return Skull(p, false);
  if (Has(family, "lich")) return Skull(p, true);
  if (Has(family, "ghoul")) return Ghost(p, Rgba{120, 170, 110, 230});
  if (Has(family, "wraith")) return Ghost(p, Rgba{170, 190, 230, 200});
  if (Has(family, "golem")) return Block(p, Rgba{150, 140, 130, 255});
  if (Has(family, "stone_giant")) return Block(p, Rgba{110, 115, 125, 255});
  if (Has(family, "troll")) return Block(p, Rgba{90, 140, 110, 255});
  if (Has(family, "harpy")) return Bird(p, Rgba{170, 110, 200, 255});
  if (Has(family, "goblin")) return TuskedFace(p, Rgba{150, 190, 70, 255}, 0.14f);
  if (Has(family, "orc")) {
    // Hat and crown are layers over the shared face, so they follow it, and a name with both
    // "mage" and "chief" gets both.
    TuskedFace(p, Rgba{80, 150, 70, 255}, 0.0f);
    if (Has(family, "mage")) p.Shape(p.Poly({{0.5f, 0.0f}, {0.74f, 0.32f}, {0.26f, 0.32f}}), Rgba{110, 60, 170, 255});
    if (Has(family, "chief")) Crown(p, 0.3f);
    return;
  }
  if (Has(family, "imp")) return HornedFace(p, Rgba{230, 110, 90, 255}, Rgba{60, 40, 40, 255});
  if (Has(family, "demon")) {
    HornedFace(p, Rgba{180, 40, 50, 255}, Rgba{40, 30, 30, 255});
    if (Has(family, "lord")) Crown(p, 0.26f);
    return;
  }
  // A family without a design of its own: a horned face in a colour of its name.
  HornedFace(p, NameHue(family), paint::Shaded(NameHue(family), 0.6f));
}

// The bare hero: head, trunk, arms and legs in skin and undercloth, facing right.
void Hero(Pen& p) {
  constexpr Rgba kSkin{246, 204, 160, 255}, kUnder{70, 80, 110, 255}, kHair{90, 56, 30, 255};
  p.canvas.FillEllipse(p.P(0.5f, 0.95f), p.w * 0.22f, p.h * 0.04f, Paint::Solid(Rgba{0, 0, 0, 70}));
  // Legs are drawn before the trunk, which overlaps their tops from y 0.64 to 0.7.
  p.Box(0.4f, 0.64f, 0.08f, 0.3f, 0.03f, kUnder, 0.02f);
  p.Box(0.52f, 0.64f, 0.08f, 0.3f, 0.03f, kUnder, 0.02f);
  p.Box(0.36f, 0.38f, 0.28f, 0.32f, 0.06f, kUnder, 0.025f);
  p.Box(0.3f, 0.4f, 0.07f, 0.24f, 0.03f, kSkin, 0.02f);
  p.Box(0.63f, 0.4f, 0.07f, 0.24f, 0.03f, kSkin, 0.02f);
  p.Ellipse(0.5f, 0.24f, 0.16f, 0.16f, kSkin, 0.025f);
  // Hair set slightly left of the middle and a single eye to the right of it turn the head to the
  // right.
  p.canvas.FillEllipse(p.P(0.48f, 0.16f), p.w * 0.16f, p.h * 0.09f, Paint::Solid(kHair));
  p.Ellipse(0.57f, 0.25f, 0.025f, 0.035f, kInk, 0.0f);
}

// Picks the design from the item's type and sub type and returns false when the pair has none. For
// an "icon_" name the backdrop has already been painted by then.
bool PaintItem(Pen& p, const std::string& name, const ItemLook& look) {
  const Rgba accent = GradeColour(look.grade);
  const std::string& type = look.itemType;
  const std::string& sub = look.subType;
  // rfind from position 0 is a prefix test; names without the prefix get no backdrop.
  const bool icon = name.rfind("icon_", 0) == 0;
  if (icon) Backdrop(p, look.grade);
  // Some tests look at type, some at sub alone, and the first match wins. A "Usable" item of sub
  // type "Armor" passes by the armour test, which reads type, and becomes a chest with a tunic on
  // it.
  if (type == "Weapon" && sub == "Sword") Sword(p, accent);
  else if (type == "Weapon" && sub == "Axe") Axe(p, accent);
  else if (type == "Weapon" && sub == "Bow") Bow(p, accent);
  else if (sub == "Shield") Shield(p, accent);
  else if (sub == "Quiver") Quiver(p, accent);
  else if (type == "Armor") Tunic(p, sub == "Silk" ? Rgba{150, 110, 200, 255} : Rgba{160, 110, 70, 255}, accent);
  else if (type == "Boot") Boot(p, accent);
  else if (sub == "Ring") Ring(p, accent);
  else if (sub == "Necklace") Necklace(p, accent);
  else if (sub == "Earring") Earring(p, accent);
  else if (sub == "Bracelet") Bracelet(p, accent);
  else if (sub == "Orb") Orb(p, accent);
  else if (type == "Stone") Stone(p, sub, accent);
  else if (sub == "Posion") Potion(p, Has(name, "mp_") ? Rgba{60, 110, 230, 255} : Rgba{220, 50, 50, 255}, Has(name, "_l"));
  else if (sub == "Scroll") Scroll(p, NameHue(name));
  else if (sub == "Buff") Buff(p, NameHue(name));
  else if (type == "Usable") {
    // Boxes of equipment show the kind they hold; the others a lock.
    void (*emblem)(Pen&, Rgba) = sub == "Weapon" && !Has(name, "select") ? Sword
                                 : sub == "Sub_wpn"                       ? Shield
                                 : sub == "Armor"                         ? +[](Pen& pen, Rgba a) { Tunic(pen, Rgba{160, 110, 70, 255}, a); }
                                 : sub == "Accessory"                     ? Ring
                                                                          : nullptr;
    // The name's hue colours both the band and the emblem's accent. A weapon box with "select" in
    // its name arrives with a null emblem and so shows the lock.
    Chest(p, NameHue(name), emblem);
  }
  else if (type == "Goods") Goods(p, name);
  else if (type == "Costume") Tunic(p, Rgba{200, 40, 60, 255}, kGold);
  else if (type == "Pet") {
    const Rgba fur = NameHue(name);
    // Ears come before the head, which covers their lower parts.
    for (float x : {0.3f, 0.7f}) p.Ellipse(x, 0.26f, 0.1f, 0.12f, fur);
    p.Ellipse(0.5f, 0.56f, 0.32f, 0.28f, fur);
    Eyes(p, 0.5f, 0.52f, 0.12f, 0.06f);
    p.Ellipse(0.5f, 0.66f, 0.05f, 0.035f, kInk, 0.0f);
  }
  else if (type == "Title") {
    p.Shape(p.Poly({{0.3f, 0.1f}, {0.45f, 0.1f}, {0.5f, 0.45f}, {0.35f, 0.5f}}), Rgba{60, 110, 225, 255}, 0.02f);
    p.Shape(p.Poly({{0.7f, 0.1f}, {0.55f, 0.1f}, {0.5f, 0.45f}, {0.65f, 0.5f}}), Rgba{220, 60, 60, 255}, 0.02f);
    // The medal follows both ribbons to cover the place where they meet.
    p.Ellipse(0.5f, 0.64f, 0.24f, 0.24f, kGold);
    Star(p, Rgba{255, 240, 160, 255});
  } else return false;
  return true;
}

}  // namespace

// Grades 0 to 7 index the table, and a value outside, such as -1 or 8, takes entry 0. An item
// whose grade word was not recognised has grade 0 as well and so gets the same grey. Grades 6 and
// 7 share one colour.
paint::Rgba GradeColour(int grade) {
  // The item grade colours of the item windows, normal to the second legend tier.
  static const std::array<const char*, 8> kCodes = {"8A8A8A", "555555", "0A8C01", "1764AB", "8728BC", "B42E20", "DD9C0B", "DD9C0B"};
  return paint::FromHex(kCodes[grade < 0 || grade >= static_cast<int>(kCodes.size()) ? 0 : grade]);
}

// Builds one look per sprite name from the item CSV. Columns are taken by position, counted from
// 0: type in 1, sub type in 2, grade word in 3, sprite names in 5 and 6, so moving a column means
// changing the indexes here. Lines are split at each comma without regard to quotes, so a cell
// must not contain one.
std::map<std::string, ItemLook> ReadItemLooks(const std::string& csv) {
  std::map<std::string, ItemLook> looks;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);  // the header
  // The search stops at the first word found, so "legend2" has to stand before "legend", which it
  // contains; otherwise grade 7 would be read as 6.
  static const std::array<std::pair<const char*, int>, 7> kGrades = {
      {{"legend2", 7}, {"legend", 6}, {"unique", 5}, {"rare", 4}, {"magic", 3}, {"superior", 2}, {"normal", 1}}};
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CRLF line in place, and it would stick to the last
    // field, where a sprite name may stand.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream row(line);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    // Indexes up to 6 are read below, so shorter rows, blank lines among them, are skipped.
    if (fields.size() < 7) continue;
    ItemLook look{fields[1], fields[2], 0};
    for (const auto& [word, grade] : kGrades)
      if (Has(fields[3], word)) {
        look.grade = grade;
        break;
      }
    for (const std::string& sprite : {fields[6], fields[5]})
      if (!sprite.empty()) looks.emplace(sprite, look);
  }
  return looks;
}

// Adds icon name to family pairs from a monster table's CSV, finding the columns by their header
// names. Entries already in icons are kept, so over several calls with the same map the first
// table to name an icon wins. A text without both columns adds nothing.
void ReadMonsterIcons(const std::string& csv, std::map<std::string, std::string>& icons) {
  std::istringstream in(csv);
  std::string line;
  // text is taken by value because the carriage return is cut from it.
  auto split = [](std::string text) {
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::vector<std::string> fields;
    std::istringstream row(text);
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    return fields;
  };
  if (!std::getline(in, line)) return;
  const std::vector<std::string> header = split(line);
  const auto column = [&header](const char* name) {
    // For an absent name find gives end(), so the result equals header.size(), which the range
    // test below rejects.
    return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  const size_t family = column("img"), icon = column("mob_img");
  if (family >= header.size() || icon >= header.size()) return;
  while (std::getline(in, line)) {
    const std::vector<std::string> fields = split(line);
    // A row must reach the farther of the two columns: with img at 4 and mob_img at 9 it needs at
    // least 10 fields.
    if (fields.size() > std::max(family, icon) && !fields[icon].empty()) icons.emplace(fields[icon], fields[family]);
  }
}

// Paints the sprite of the given name and returns whether a design was drawn for it. The tests run
// from top to bottom and the first that claims the name ends the search, so a new test must be
// placed with the names of those below it in mind.
bool PaintSampleSprite(const std::string& name, const SampleLooks& looks, paint::Canvas& canvas) {
  if (canvas.width() == 0 || canvas.height() == 0 || Has(name, "outline_mask")) return false;
  // These three painters judge by name alone and come before the lookups, so a name they accept is
  // never searched for in looks.
  if (PaintMapSprite(name, canvas)) return true;
  if (PaintFrameSprite(name, canvas)) return true;
  if (PaintIconSprite(name, canvas)) return true;
  Pen pen(canvas);
  // A name in the item table is settled here: if PaintItem has no design for it, false is returned
  // at once and the later tests are not tried.
  if (const auto item = looks.items.find(name); item != looks.items.end()) return PaintItem(pen, name, item->second);
  // The hero's parts: the body, the worn cloth of each armour, the default sword.
  if (name.rfind("cloth_", 0) == 0)
    if (const auto item = looks.items.find(name.substr(6)); item != looks.items.end()) return PaintItem(pen, name, item->second);
  // This is a prefix test, so names with an ending after "hero_body" match too. A "cloth_" name
  // whose remainder is no known item also gets this far.
  if (name.rfind("hero_body", 0) == 0) {
    Hero(pen);
    return true;
  }
  if (name.rfind("weapon_sword", 0) == 0) {
    Sword(pen, GradeColour(1));
    return true;
  }
  if (name == "icon_gold" || name == "icon_gem") {
    // The short names are passed on as the long ones, since Goods compares those exactly to choose
    // the gold coin and the pink gem.
    Goods(pen, name == "icon_gold" ? "icon_goods_gold" : "icon_goods_gem");
    return true;
  }
  if (name.rfind("mob_", 0) == 0) {
    // The four characters of "mob_" are cut off: "mob_orc_mage" is drawn as "orc_mage", a green
    // tusked face with a hat. No backdrop is painted, unlike for the icons below.
    MonsterIcon(pen, name.substr(4));
    return true;
  }
  if (const auto monster = looks.monsterIcons.find(name); monster != looks.monsterIcons.end()) {
    // Monsters have no grade, so their icons use the grey of grade 0; the backdrop must precede
    // the face or it would cover it.
    Backdrop(pen, 0);
    MonsterIcon(pen, monster->second);
    return true;
  }
  // Last, so that none of the designs above loses a name to it.
  return PaintWindowIconSprite(name, canvas);
}

}  // namespace tools
