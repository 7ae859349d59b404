/*
 * Paints the picture of one skeleton attachment onto a canvas the caller has sized, choosing the
 * design from the skeleton's path and the image's name. PaintCharacterPart is the way in: effects
 * and known map pieces are drawn as they are, while heroes, creatures and people go through
 * PaintFacingRight and are then mirrored. The designs draw with Pen, which mostly takes places as
 * shares of the canvas, so one design fits many sizes. Later strokes cover earlier ones, so the
 * order of calls decides what lies in front. Figure and Beast hold the settings that let one
 * shared routine draw many different creatures.
 */
#include "tools/sample_art_characters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "tools/sample_art_fx.h"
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
using paint::kNone;
using paint::kShadow;
using paint::kSteel;
using paint::kWhite;
using paint::kWood;
using paint::Starts;

// Besides being a colour, this value is a marker: HeadOf compares a hooded figure's skin with it
// to decide whether a skull looks out of the hood.
constexpr Rgba kBone{236, 232, 214, 255};

// Sizes given in "min" units scale with the canvas's shorter side, so circles stay round on tall
// canvases.
struct Pen : paint::UnitPen {
  using UnitPen::UnitPen;
  // Outlines stay at least a pixel wide, so small parts keep their edge.
  float Rim(float v) const { return std::max(1.1f, S(v)); }
  // Radii as shares of the width and the height.
  void Oval(float x, float y, float rx, float ry, Rgba colour, float outline = 0.035f) {
    // A zero or negative radius paints nothing at all, not even the outline.
    if (rx <= 0.0f || ry <= 0.0f) return;
    // The light centre sits 0.4 of rx left of and 0.45 of ry above the middle, so parts look lit
    // from the upper left. For mirrored characters that light ends up at the upper right.
    canvas.FillEllipse(P(x, y), rx * w, ry * h,
                       Paint::Radial(P(x - rx * 0.4f, y - ry * 0.45f), std::max(rx * w, ry * h) * 1.5f,
                                     paint::Shaded(colour, 1.3f), paint::Shaded(colour, 0.68f)));
    // An outline of 0 has to be tested here, because Rim would raise it to 1.1 pixels and ink the
    // edge anyway.
    if (outline > 0.0f) canvas.StrokeEllipse(P(x, y), rx * w, ry * h, Rim(outline), kInk);
  }
  // A circle of radius r in min units.
  void Circle(float x, float y, float r, Rgba colour, float outline = 0.035f) { Oval(x, y, S(r) / w, S(r) / h, colour, outline); }
  // One plain colour with no shading or edge, which suits shadows, shines and blushes. A
  // translucent colour keeps its own alpha.
  void Flat(float x, float y, float rx, float ry, Rgba colour) {
    canvas.FillEllipse(P(x, y), rx * w, ry * h, Paint::Solid(colour));
  }
  // The points are pixels already, made by Poly or P, while the other methods of this pen take
  // shares of the canvas.
  void Shape(const std::vector<Point>& points, Rgba colour, float outline = 0.035f) {
    // The two extremes start at opposite ends so that the points themselves set them. The shading
    // then spans the shape's own height, and a small ear gets the same range from light to dark as
    // a long robe.
    float top = h, bottom = 0;
    for (const Point& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    canvas.FillPolygon(points, Paint::Linear({0, top}, paint::Shaded(colour, 1.25f), {w * 0.3f, bottom}, paint::Shaded(colour, 0.72f)));
    if (outline > 0.0f) canvas.StrokePolygon(points, Rim(outline), kInk);
  }
  // Unlike the shared pen's, lines stay at least a pixel wide.
  void Line(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    canvas.StrokePolygon({P(x0, y0), P(x1, y1)}, std::max(1.0f, S(width)), colour);
  }
  // A stick with an inked edge.
  void Stick(float x0, float y0, float x1, float y1, float width, Rgba colour) {
    // The inked line is 0.05 wider, so 0.025 shows on either side once the coloured line is laid
    // over it. Drawn the other way round, the ink would hide the colour.
    Line(x0, y0, x1, y1, width + 0.05f, kInk);
    Line(x0, y0, x1, y1, width, colour);
  }
  // Here (x, y) is the top-left corner and not the centre as in Oval. The sizes are shares of the
  // width and the height, but the corner radius is in min units so that corners stay round.
  void Box(float x, float y, float bw, float bh, float radius, Rgba colour, float outline = 0.035f) {
    canvas.FillRoundedRect(x * w, y * h, bw * w, bh * h, S(radius),
                           Paint::Linear(P(x, y), paint::Shaded(colour, 1.25f), P(x + bw * 0.4f, y + bh), paint::Shaded(colour, 0.7f)));
    if (outline > 0.0f) canvas.StrokeRoundedRect(x * w, y * h, bw * w, bh * h, S(radius), Rim(outline), kInk);
  }
  // The shadow spans heights 0.91 to 0.99. Designs call this before they draw feet, so that the
  // feet stand on the shadow.
  void Ground(float x = 0.5f, float rx = 0.4f) { Flat(x, 0.95f, rx, 0.04f, kShadow); }
};

// The same name gives the same one of the eight colours within a run. The standard does not fix
// what std::hash returns, so another library may pick a different colour for that name.
Rgba NameHue(const std::string& name) {
  static constexpr std::array<Rgba, 8> kHues = {{{220, 70, 60, 255}, {60, 150, 230, 255}, {90, 190, 80, 255}, {230, 160, 40, 255},
                                                 {170, 90, 210, 255}, {40, 190, 190, 255}, {230, 110, 170, 255}, {150, 120, 80, 255}}};
  return kHues[std::hash<std::string>{}(name) % kHues.size()];
}

// Eyes looking right: (x, y) is the nearer eye, the other sits behind it.
void Eyes(Pen& p, float x, float y, float size, Rgba white = kWhite, Rgba pupil = kInk) {
  // The eye behind comes first in the list, so the nearer one is painted last. The step between
  // them is a share of the width while the eye's size is in min units, so on a canvas wider than
  // tall the eyes stand further apart for their size.
  for (float dx : {-size * 2.4f, 0.0f}) {
    p.Circle(x + dx, y, size, white, 0.012f);
    // The pupil is shifted right by 0.35 of the eye's size and has 0.55 of its radius. On a canvas
    // no wider than tall it thus reaches 0.9 of the way to the right edge and stays within the
    // white.
    p.Circle(x + dx + size * 0.35f, y + size * 0.1f, size * 0.55f, pupil, 0.0f);
  }
}

// ---- people

struct Figure {
  // Skull and Hood are complete heads: HeadOf returns after drawing them, so hair, beard and crown
  // have no effect there. The other kinds share one face and add ears, horns or tusks to it.
  enum class Head { Human, Orc, Goblin, Skull, Horned, Hood, Troll };
  // HeldThing draws these at the front hand. For a winged figure, anything but None also brings
  // back the arm that PaintFigure otherwise leaves out.
  enum class Held { None, Sword, Club, Bow, Staff, Hammer, Bag, Box, Axe, Fork };
  Rgba skin{238, 196, 156, 255};
  Rgba top{90, 110, 170, 255};
  Rgba legs{70, 60, 60, 255};
  Rgba trim{236, 190, 60, 255};
  // From here to the tail, a colour with alpha 0 means the figure does not have that part, because
  // the painting code tests the alpha before it draws.
  Rgba hair = kNone;
  Rgba beard = kNone;
  Rgba cape = kNone;
  // On a Hood head this recolours the hood; on the heads with a face it adds a pointed hat. Either
  // way PaintFigure leaves more room above the head.
  Rgba hat = kNone;
  Rgba apron = kNone;
  Rgba wings = kNone;
  Rgba tail = kNone;
  // On an ordinary face this is the white around the pupil. In a skull's socket or under a hood it
  // is the glowing dot itself.
  Rgba eye = kWhite;
  Head head = Head::Human;
  Held held = Held::None;
  // A robe replaces the legs and the belted trunk, so the colour for the legs does not matter when
  // this or floating is set.
  bool robe = false;
  bool crown = false;
  bool bones = false;    // a skeleton: ribs and thin limbs
  bool floating = false; // no legs: a ragged hem
  float headR = 0.2f;    // of the width
  float shoulders = 0.56f;
  // With 0.35, as the ghoul has, the head moves 0.105 to the right and 0.042 down.
  float hunch = 0.0f;    // the head forward (right) and down
};

// The centre is given in shares of the canvas and r in min units. Converting r into rw and rh lets
// the points below be written in head radii, so the face keeps its proportions on tall canvases.
// It draws over whatever trunk is already there.
void HeadOf(Pen& p, const Figure& f, float cx, float cy, float r) {
  const float rw = p.S(r) / p.w;  // the radius as a share of the width
  const float rh = p.S(r) / p.h;
  switch (f.head) {
    case Figure::Head::Skull:
      p.Circle(cx, cy, r, kBone);
      p.Box(cx - rw * 0.35f, cy + rh * 0.55f, rw * 0.95f, rh * 0.55f, r * 0.1f, kBone, 0.02f);
      p.Circle(cx + rw * 0.42f, cy - rh * 0.05f, r * 0.26f, kInk, 0.0f);
      p.Circle(cx - rw * 0.2f, cy - rh * 0.05f, r * 0.22f, kInk, 0.0f);
      // Just the nearer socket glows. The dot has less than a third of the socket's radius, so a
      // dark ring stays around it.
      p.Circle(cx + rw * 0.42f, cy - rh * 0.05f, r * 0.08f, f.eye, 0.0f);
      for (float dx : {0.0f, 0.25f, 0.5f}) p.Line(cx + rw * dx, cy + rh * 0.6f, cx + rw * dx, cy + rh * 1.05f, 0.015f, kInk);
      return;
    case Figure::Head::Hood: {
      // The lich sets no hat, so its hood takes the robe's colour. The wraith gives the hood a
      // colour of its own through the hat field.
      const Rgba hood = f.hat.a != 0 ? f.hat : f.top;
      p.Shape(p.Poly({{cx - rw * 0.2f, cy - rh * 1.5f}, {cx + rw * 1.2f, cy - rh * 0.2f}, {cx + rw * 1.1f, cy + rh * 1.2f},
                      {cx - rw * 1.2f, cy + rh * 1.2f}, {cx - rw * 1.2f, cy - rh * 0.4f}}),
              hood);
      // A dark hollow for the face goes over the cloth, and the eyes are laid on it afterwards.
      p.Oval(cx + rw * 0.25f, cy + rh * 0.1f, rw * 0.7f, rh * 0.75f, Rgba{20, 16, 30, 255}, 0.0f);
      // The skull appears when the skin is exactly kBone; a near shade leaves the hollow dark.
      if (f.skin == kBone) p.Circle(cx + rw * 0.25f, cy + rh * 0.15f, r * 0.55f, kBone, 0.015f);
      if (f.skin == kBone)
        for (float dx : {0.0f, 0.45f}) p.Circle(cx + rw * dx, cy - rh * 0.05f, r * 0.2f, kInk, 0.0f);
      // These dots have radius 0.13 against 0.2 for the sockets under them, so with a skull a rim
      // of ink remains around the glow.
      for (float dx : {0.0f, 0.45f}) p.Circle(cx + rw * dx, cy - rh * 0.05f, r * 0.13f, f.eye, 0.0f);
      return;
    }
    default:
      break;
  }
  // Ears behind the face.
  if (f.head == Figure::Head::Goblin) {
    // Ears and horns are painted before the face so that its oval hides their roots and just the
    // tips stick out.
    p.Shape(p.Poly({{cx - rw * 0.6f, cy - rh * 0.2f}, {cx - rw * 1.7f, cy - rh * 0.9f}, {cx - rw * 0.7f, cy + rh * 0.4f}}), f.skin, 0.02f);
    p.Shape(p.Poly({{cx + rw * 0.5f, cy - rh * 0.3f}, {cx + rw * 1.6f, cy - rh * 1.0f}, {cx + rw * 0.8f, cy + rh * 0.2f}}), f.skin, 0.02f);
  }
  if (f.head == Figure::Head::Horned) {
    p.Shape(p.Poly({{cx - rw * 0.6f, cy - rh * 0.6f}, {cx - rw * 1.0f, cy - rh * 1.9f}, {cx - rw * 0.1f, cy - rh * 0.9f}}), Rgba{60, 44, 40, 255}, 0.02f);
    p.Shape(p.Poly({{cx + rw * 0.3f, cy - rh * 0.8f}, {cx + rw * 1.1f, cy - rh * 1.9f}, {cx + rw * 0.8f, cy - rh * 0.5f}}), Rgba{60, 44, 40, 255}, 0.02f);
  }
  const bool wide = f.head == Figure::Head::Orc || f.head == Figure::Head::Troll;
  // Orcs and trolls get a face a tenth wider but no taller, which makes the head look heavy.
  p.Oval(cx, cy, rw * (wide ? 1.1f : 1.0f), rh, f.skin);
  if (f.hair.a != 0) {
    // The hair caps the head and falls behind it (to the left: the figure faces right).
    p.Shape(p.Poly({{cx - rw * 1.05f, cy + rh * 0.3f}, {cx - rw * 1.0f, cy - rh * 0.6f}, {cx - rw * 0.3f, cy - rh * 1.12f},
                    {cx + rw * 0.6f, cy - rh * 0.95f}, {cx + rw * 1.0f, cy - rh * 0.35f}, {cx + rw * 0.2f, cy - rh * 0.55f},
                    {cx - rw * 0.4f, cy - rh * 0.2f}, {cx - rw * 0.55f, cy + rh * 0.4f}}),
            f.hair, 0.025f);
  }
  // The nearer eye sits 0.55 of a radius to the right, which turns the face to the right without a
  // separate side view.
  Eyes(p, cx + rw * 0.55f, cy - rh * 0.05f, r * 0.16f, f.eye);
  // The nose points the way the figure faces.
  const float nose = f.head == Figure::Head::Goblin ? 0.55f : f.head == Figure::Head::Troll ? 0.45f : 0.25f;
  // The tip lies 0.85 plus the nose length from the centre, in head radii: 1.1 for a human, 1.3
  // for a troll and 1.4 for a goblin, each beyond the edge of the face.
  p.Shape(p.Poly({{cx + rw * 0.8f, cy + rh * 0.05f}, {cx + rw * (0.85f + nose), cy + rh * 0.35f}, {cx + rw * 0.8f, cy + rh * 0.45f}}),
          paint::Shaded(f.skin, 0.85f), 0.015f);
  if (wide) {
    // The tusks stand on this mouth line at 0.62 and point upwards to 0.25, so line and tusks have
    // to be moved together.
    p.Line(cx + rw * 0.1f, cy + rh * 0.62f, cx + rw * 0.85f, cy + rh * 0.62f, 0.02f, kInk);
    for (float dx : {0.2f, 0.7f})
      p.Shape(p.Poly({{cx + rw * (dx - 0.1f), cy + rh * 0.62f}, {cx + rw * (dx + 0.1f), cy + rh * 0.62f}, {cx + rw * dx, cy + rh * 0.25f}}),
              kWhite, 0.01f);
  } else {
    p.Line(cx + rw * 0.35f, cy + rh * 0.6f, cx + rw * 0.75f, cy + rh * 0.55f, 0.018f, kInk);
  }
  // The beard comes after the mouth and covers it; its lowest point hangs 1.9 radii below the
  // centre, over the chest.
  if (f.beard.a != 0)
    p.Shape(p.Poly({{cx - rw * 0.3f, cy + rh * 0.2f}, {cx + rw * 0.95f, cy + rh * 0.35f}, {cx + rw * 0.7f, cy + rh * 1.5f},
                    {cx + rw * 0.2f, cy + rh * 1.9f}, {cx - rw * 0.2f, cy + rh * 1.0f}}),
            f.beard, 0.02f);
  if (f.hat.a != 0) {
    // A pointed hat with a brim.
    p.Shape(p.Poly({{cx - rw * 1.3f, cy - rh * 0.55f}, {cx + rw * 1.4f, cy - rh * 0.55f}, {cx + rw * 0.9f, cy - rh * 0.85f},
                    {cx - rw * 0.6f, cy - rh * 2.4f}, {cx - rw * 0.8f, cy - rh * 0.85f}}),
            f.hat);
    // The band takes the figure's trim, the same colour as its belt or the stripe on its robe,
    // which ties the outfit together.
    p.Line(cx - rw * 0.85f, cy - rh * 0.8f, cx + rw * 0.9f, cy - rh * 0.8f, 0.04f, f.trim);
  }
  if (f.crown)
    p.Shape(p.Poly({{cx - rw * 0.7f, cy - rh * 0.7f}, {cx - rw * 0.8f, cy - rh * 1.6f}, {cx - rw * 0.35f, cy - rh * 1.15f},
                    {cx, cy - rh * 1.8f}, {cx + rw * 0.35f, cy - rh * 1.15f}, {cx + rw * 0.8f, cy - rh * 1.6f}, {cx + rw * 0.7f, cy - rh * 0.7f}}),
            kGold, 0.02f);
}

// The point (hx, hy) is the hand, in shares of the canvas. PaintFigure paints the fist after this
// call, so grips can run through the hand and still look held.
void HeldThing(Pen& p, const Figure& f, float hx, float hy) {
  switch (f.held) {
    case Figure::Held::Sword:
      p.Shape(p.Poly({{hx - 0.03f, hy - 0.02f}, {hx - 0.03f, hy - 0.4f}, {hx, hy - 0.46f}, {hx + 0.03f, hy - 0.4f}, {hx + 0.03f, hy - 0.02f}}),
              kSteel, 0.02f);
      p.Stick(hx - 0.09f, hy - 0.02f, hx + 0.09f, hy - 0.02f, 0.04f, kGold);
      break;
    case Figure::Held::Club:
      p.Shape(p.Poly({{hx - 0.02f, hy + 0.03f}, {hx + 0.02f, hy + 0.03f}, {hx + 0.12f, hy - 0.3f}, {hx - 0.02f, hy - 0.34f}}), kWood, 0.025f);
      break;
    case Figure::Held::Axe:
      p.Stick(hx, hy + 0.05f, hx, hy - 0.36f, 0.05f, kWood);
      p.Shape(p.Poly({{hx, hy - 0.34f}, {hx + 0.2f, hy - 0.42f}, {hx + 0.22f, hy - 0.2f}, {hx, hy - 0.24f}}), kSteel, 0.025f);
      break;
    case Figure::Held::Bow: {
      // The bow is half an ellipse, so the whole one is stroked on a canvas of its own and just
      // the columns from the hand to the right are copied over. Stroked straight onto the picture,
      // its left half would cut across the body.
      Canvas limb(p.canvas.width(), p.canvas.height());
      const float reach = 0.22f;
      // The centre lies 0.132 left of the hand and the half width is 0.22, so the limb bulges
      // 0.088 beyond the hand.
      limb.StrokeEllipse(p.P(hx - reach * 0.6f, hy), p.w * reach, p.h * 0.25f, p.Rim(0.06f), kWood);
      for (int y = 0; y < limb.height(); ++y)
        for (int x = static_cast<int>(p.w * hx); x < limb.width(); ++x) p.canvas.Blend(x, y, limb.At(x, y));
      p.Line(hx + 0.01f, hy - 0.25f, hx + 0.01f, hy + 0.25f, 0.012f, kWhite);
      break;
    }
    case Figure::Held::Staff:
      p.Stick(hx, hy + 0.2f, hx, hy - 0.45f, 0.04f, kWood);
      // The knob uses the trim, so the lich's staff gets the same green as its eyes.
      p.Circle(hx, hy - 0.47f, 0.1f, f.trim);
      break;
    case Figure::Held::Fork:
      p.Stick(hx, hy + 0.15f, hx, hy - 0.3f, 0.035f, Rgba{60, 50, 50, 255});
      // The prongs come with inked edges, and the plain bar after them joins their feet.
      for (float dx : {-0.06f, 0.0f, 0.06f}) p.Stick(hx + dx, hy - 0.3f, hx + dx, hy - 0.4f, 0.025f, kSteel);
      p.Line(hx - 0.06f, hy - 0.3f, hx + 0.06f, hy - 0.3f, 0.025f, kSteel);
      break;
    case Figure::Held::Hammer:
      p.Stick(hx, hy + 0.04f, hx, hy - 0.26f, 0.04f, kWood);
      p.Box(hx - 0.12f, hy - 0.34f, 0.24f, 0.1f, 0.02f, Rgba{110, 110, 120, 255}, 0.025f);
      break;
    case Figure::Held::Bag:
      p.Oval(hx, hy + 0.05f, 0.14f, 0.07f, Rgba{190, 150, 90, 255});
      p.Line(hx - 0.05f, hy, hx + 0.05f, hy, 0.03f, f.trim);
      break;
    case Figure::Held::Box:
      p.Box(hx - 0.15f, hy - 0.04f, 0.3f, 0.13f, 0.02f, kWood);
      p.Line(hx - 0.15f, hy + 0.02f, hx + 0.15f, hy + 0.02f, 0.025f, kGold);
      break;
    case Figure::Held::None:
      break;
  }
}

// Builds a person from the top down: the head's size fixes the neck, the neck and a minimum fix
// the hip, and the other parts hang on these. Painting then goes from back to front, from wings,
// tail and cape over legs and trunk to head, arm, held thing and fist.
void PaintFigure(Pen& p, const Figure& f) {
  // This turns a share of the width into min units, so the head measures headR of the width
  // whatever the canvas's shape. On 200 by 100 pixels, 0.2 becomes 0.4, which is 40 pixels and a
  // fifth of the width.
  const float r = f.headR * p.w / std::min(p.w, p.h);  // min units
  const float rh = p.S(r) / p.h;
  // Horns rise 1.9 radii and a crown 1.8, so these figures start lower. On 100 by 150 pixels a
  // bare head with headR 0.2 has rh 0.133 and its centre at 0.183.
  const float headY = 0.03f + rh * (f.crown || f.hat.a != 0 || f.head == Figure::Head::Horned ? 1.9f : 1.15f);
  const float cx = 0.5f + f.hunch * 0.3f, cy = headY + f.hunch * 0.12f;
  // The neck is put 0.9 of a radius below the centre, inside the head, so no gap opens between
  // head and trunk.
  const float neck = cy + rh * 0.9f;
  // The hip is normally at 0.64. A low neck pushes it down to keep a trunk of at least 0.18: with
  // a neck at 0.59 the hip moves to 0.77.
  const float hip = std::max(neck + 0.18f, 0.64f);
  const float left = 0.5f - f.shoulders / 2.0f, right = 0.5f + f.shoulders / 2.0f;
  // A floating figure casts no shadow, which helps it look lifted off the ground.
  if (!f.floating) p.Ground(0.5f, f.shoulders * 0.7f);
  if (f.wings.a != 0) {
    // Bat wings behind the shoulders.
    p.Shape(p.Poly({{0.45f, neck + 0.06f}, {0.02f, neck - 0.2f}, {0.08f, neck + 0.05f}, {0.0f, neck + 0.22f}, {0.14f, neck + 0.18f},
                    {0.16f, neck + 0.32f}, {0.4f, neck + 0.2f}}),
            f.wings);
  }
  if (f.tail.a != 0) {
    // The tail starts behind the hip on the left, because the figure looks right, and the trunk
    // painted later hides its root.
    p.Stick(0.42f, hip, 0.12f, hip + 0.12f, 0.04f, f.tail);
    p.Shape(p.Poly({{0.12f, hip + 0.06f}, {0.04f, hip + 0.14f}, {0.16f, hip + 0.17f}}), f.tail, 0.02f);
  }
  if (f.cape.a != 0)
    p.Shape(p.Poly({{left + 0.06f, neck}, {right - 0.1f, neck}, {right - 0.16f, 0.93f}, {left - 0.08f, 0.95f}}), f.cape);
  // Legs, then the trunk over them.
  if (!f.floating && !f.robe) {
    const float legW = f.bones ? 0.07f : f.shoulders * 0.26f;
    for (float x : {0.5f - f.shoulders * 0.2f, 0.5f + f.shoulders * 0.2f}) {
      // The box starts 0.02 above the hip and ends at 0.91, so the trunk overlaps its top and the
      // shoe, which begins at 0.9, overlaps its foot.
      p.Box(x - legW / 2.0f, hip - 0.02f, legW, 0.93f - hip, 0.02f, f.bones ? kBone : f.legs);
      // The shoe reaches 0.05 past the leg on the right but just 0.01 on the left, so the toes
      // point the way the figure looks.
      p.Box(x - legW / 2.0f - 0.01f, 0.9f, legW + 0.06f, 0.05f, 0.02f, f.bones ? kBone : Rgba{70, 46, 30, 255}, 0.02f);
    }
  }
  // Bones are tested before robe and floating, so a figure with bones set gets ribs even if it is
  // also robed.
  if (f.bones) {
    p.Stick(0.5f, neck, 0.5f, hip, 0.05f, kBone);
    for (float t : {0.15f, 0.35f, 0.55f}) {
      const float y = neck + (hip - neck) * t;
      // The ribs narrow downwards: their half width is 0.39, 0.35 and then 0.31 of the shoulders.
      p.canvas.StrokeEllipse(p.P(0.5f, y + 0.02f), p.w * f.shoulders * (0.42f - t * 0.2f), p.h * 0.03f, p.Rim(0.025f), kBone);
    }
    p.Box(0.5f - f.shoulders * 0.25f, hip - 0.04f, f.shoulders * 0.5f, 0.06f, 0.03f, kBone, 0.02f);
  } else if (f.robe || f.floating) {
    // A robe to the feet; a ghost's hem is ragged.
    const float hem = f.floating ? 0.86f : 0.94f;
    // The outline runs from the left shoulder over the right one to the right end of the hem. The
    // points added below must go on from there to the left, or the outline would cross itself.
    std::vector<Point> robe = p.Poly({{left + 0.04f, neck}, {right - 0.04f, neck}, {right + 0.06f, hem}});
    if (f.floating)
      for (int i = 1; i <= 6; ++i) {
        // Six equal steps cover the hem's whole width, shoulders plus 0.12, so the last one ends
        // at left - 0.06, where the plain robe ends too.
        const float x = right + 0.06f - (f.shoulders + 0.12f) * i / 6.0f;
        // The point halfway through a step dips by 0.08 on odd steps and stays level on even ones,
        // which gives three ragged teeth.
        robe.push_back(p.P(x + (f.shoulders + 0.12f) / 12.0f, i % 2 == 1 ? hem + 0.08f : hem));
        robe.push_back(p.P(x, hem));
      }
    else
      robe.push_back(p.P(left - 0.06f, hem));
    p.Shape(robe, f.top);
    p.Line(0.5f, neck + 0.02f, 0.5f + 0.05f, hem, 0.03f, f.trim);
  } else {
    // The trunk starts a little above the neck line and ends 0.03 below the hip, so it covers the
    // tops of the legs.
    p.Box(left, neck - 0.01f, f.shoulders, hip - neck + 0.04f, 0.05f, f.top);
    p.Line(left + 0.02f, hip - 0.02f, right - 0.02f, hip - 0.02f, 0.04f, f.trim);
  }
  // The apron ends 0.14 below the hip but no lower than 0.9, so it does not cover the shoes. For a
  // hip at 0.64 its lower edge is at 0.78.
  if (f.apron.a != 0) p.Box(0.5f - f.shoulders * 0.3f, neck + 0.06f, f.shoulders * 0.6f, std::min(0.9f, hip + 0.14f) - neck - 0.06f, 0.03f, f.apron);
  // The head is painted over the trunk, so beards and a hunched head lie on the chest.
  HeadOf(p, f, cx, cy, r);
  // The front arm, the hand and what it holds.
  const float armX = right - 0.04f, handY = neck + (hip - neck) * 0.85f;
  // Winged figures with empty hands, such as the harpy, show no arm. The imp has wings too, but
  // its fork brings the arm back.
  if (f.wings.a == 0 || f.held != Figure::Held::None) {
    // The arm of a robed or floating figure takes the robe's colour as a sleeve; otherwise it is
    // bare skin or bone.
    p.Stick(armX, neck + 0.04f, armX + 0.06f, handY, f.bones ? 0.04f : f.shoulders * 0.16f,
            f.bones ? kBone : f.robe || f.floating ? f.top : f.skin);
    // The thing goes before the fist, so the fingers close over its grip.
    HeldThing(p, f, armX + 0.07f, handY);
    p.Circle(armX + 0.06f, handY + 0.01f, f.shoulders * 0.1f, f.bones ? kBone : f.skin, 0.02f);
  }
}

// ---- beasts

struct Beast {
  enum class Ears { Pointy, Floppy, Horns, Tufts, None };
  enum class Tail { Bushy, Thin, Curl, Spiked, None };
  // The fur also gives the shades of far legs, tufts, floppy ears and, when no belly colour is
  // set, the snout.
  Rgba fur{140, 140, 150, 255};
  Rgba belly = kNone;
  Rgba spots = kNone;
  Rgba eye{250, 210, 40, 255};
  // As in Figure, alpha 0 leaves out the aura, belly, spots or wings.
  Rgba aura = kNone;
  Rgba wings = kNone;
  Ears ears = Ears::Pointy;
  Tail tail = Tail::Bushy;
  // Because this is in min units, the head stays round, whereas the body is set in shares and
  // stretches with the canvas.
  float head = 0.17f;  // head radius, min units
  float legs = 0.3f;
  bool snout = true;
  bool flames = false;
};

// Draws a four-legged animal in side view, looking right. The body's height follows from the
// length of the legs, and tail, wings, flames and head are placed from the body, so a change to
// the legs moves all of these with it.
void PaintBeast(Pen& p, const Beast& b) {
  // The aura fades out towards its rim and goes first, so the animal stands in front of the light.
  if (b.aura.a != 0) p.canvas.FillEllipse(p.P(0.5f, 0.55f), p.w * 0.5f, p.h * 0.45f, Paint::Radial(p.P(0.5f, 0.55f), p.w * 0.5f, b.aura, kNone));
  p.Ground(0.48f, 0.4f);
  // The feet stay at 0.92. Legs of 0.3 put the body's middle at 0.54 and its lower edge at 0.74,
  // well below the tops of the legs at 0.6, so the two join without a gap.
  const float bodyY = 0.92f - b.legs - 0.08f;
  if (b.wings.a != 0)
    p.Shape(p.Poly({{0.42f, bodyY - 0.05f}, {0.22f, 0.02f}, {0.3f, bodyY - 0.12f}, {0.1f, bodyY - 0.2f}, {0.3f, bodyY + 0.05f}}), b.wings);
  switch (b.tail) {
    case Beast::Tail::Bushy:
      p.Shape(p.Poly({{0.2f, bodyY}, {0.02f, bodyY - 0.22f}, {0.06f, bodyY + 0.02f}, {0.18f, bodyY + 0.12f}}), b.fur, 0.025f);
      break;
    case Beast::Tail::Thin:
      p.Stick(0.2f, bodyY, 0.05f, bodyY - 0.12f, 0.03f, b.fur);
      p.Circle(0.05f, bodyY - 0.13f, 0.035f, paint::Shaded(b.fur, 0.7f), 0.015f);
      break;
    case Beast::Tail::Curl:
      // The same ring is stroked twice, first broad in ink and then narrower in fur, which leaves
      // an inked edge on both sides.
      p.canvas.StrokeEllipse(p.P(0.1f, bodyY - 0.1f), p.w * 0.07f, p.h * 0.12f, p.Rim(0.07f), kInk);
      p.canvas.StrokeEllipse(p.P(0.1f, bodyY - 0.1f), p.w * 0.07f, p.h * 0.12f, p.Rim(0.045f), b.fur);
      break;
    case Beast::Tail::Spiked:
      p.Shape(p.Poly({{0.25f, bodyY - 0.04f}, {0.0f, bodyY + 0.1f}, {0.26f, bodyY + 0.12f}}), b.fur, 0.025f);
      p.Shape(p.Poly({{0.02f, bodyY + 0.04f}, {0.0f, bodyY - 0.06f}, {0.1f, bodyY + 0.06f}}), paint::Shaded(b.fur, 0.7f), 0.02f);
      break;
    case Beast::Tail::None:
      break;
  }
  // Far legs darker, then the body, then the near legs.
  const float legW = 0.085f;
  // The far legs stand 0.06 and 0.08 further right than the near ones and are darker. Painting
  // them before the body hides their tops.
  for (float x : {0.26f, 0.6f}) p.Box(x, 0.92f - b.legs - 0.02f, legW, b.legs + 0.02f, 0.02f, paint::Shaded(b.fur, 0.75f), 0.025f);
  p.Oval(0.44f, bodyY, 0.3f, 0.2f, b.fur);
  if (b.belly.a != 0) p.Flat(0.46f, bodyY + 0.1f, 0.2f, 0.07f, b.belly);
  // The vertical radius is scaled by width over height, so the spots come out as circles in pixels
  // on a canvas of any shape.
  if (b.spots.a != 0)
    for (auto [x, y, r] : std::array<std::array<float, 3>, 3>{{{0.32f, bodyY - 0.06f, 0.07f}, {0.5f, bodyY + 0.02f, 0.06f}, {0.6f, bodyY - 0.1f, 0.045f}}})
      p.Flat(x, y, r, r * p.w / p.h, b.spots);
  for (float x : {0.2f, 0.52f}) p.Box(x, 0.92f - b.legs - 0.02f, legW, b.legs + 0.02f, 0.02f, b.fur, 0.025f);
  if (b.flames)
    for (float x : {0.3f, 0.44f, 0.58f})
      p.Shape(p.Poly({{x - 0.05f, bodyY - 0.12f}, {x + 0.02f, bodyY - 0.34f}, {x + 0.05f, bodyY - 0.12f}}), Rgba{250, 140, 30, 255}, 0.015f);
  // The head, up front.
  const float hx = 0.76f, hy = std::max(p.S(b.head) / p.h + 0.05f, bodyY - 0.14f);
  // These turn the head's radius into shares of the width and the height. The centre above is held
  // at least 0.05 plus rh from the top edge, so long legs or a big head cannot push the skull off
  // the canvas.
  const float rw = p.S(b.head) / p.w, rh = p.S(b.head) / p.h;
  // Ears and horns go before the head, whose oval then covers their roots.
  switch (b.ears) {
    case Beast::Ears::Pointy:
      for (float dx : {-0.6f, 0.2f})
        p.Shape(p.Poly({{hx + rw * dx, hy - rh * 0.5f}, {hx + rw * (dx + 0.2f), hy - rh * 1.6f}, {hx + rw * (dx + 0.6f), hy - rh * 0.7f}}), b.fur, 0.025f);
      break;
    case Beast::Ears::Floppy:
      p.Oval(hx - rw * 0.75f, hy + rh * 0.1f, rw * 0.32f, rh * 0.7f, paint::Shaded(b.fur, 0.7f), 0.025f);
      break;
    case Beast::Ears::Horns:
      for (float dx : {-0.5f, 0.3f})
        p.Shape(p.Poly({{hx + rw * dx, hy - rh * 0.6f}, {hx + rw * (dx - 0.3f), hy - rh * 1.5f}, {hx + rw * (dx + 0.35f), hy - rh * 0.75f}}), kBone, 0.02f);
      break;
    case Beast::Ears::Tufts:
      for (float dx : {-0.7f, 0.3f})
        p.Shape(p.Poly({{hx + rw * dx, hy - rh * 0.6f}, {hx + rw * (dx + 0.1f), hy - rh * 1.4f}, {hx + rw * (dx + 0.4f), hy - rh * 0.8f}}),
                paint::Shaded(b.fur, 0.7f), 0.02f);
      break;
    case Beast::Ears::None:
      break;
  }
  p.Oval(hx, hy, rw, rh, b.fur);
  if (b.snout) {
    // Without a belly colour, the snout is a lighter shade of the fur, so it still stands out from
    // the face.
    p.Oval(hx + rw * 0.9f, hy + rh * 0.3f, rw * 0.55f, rh * 0.4f, b.belly.a != 0 ? b.belly : paint::Shaded(b.fur, 1.2f), 0.025f);
    p.Circle(hx + rw * 1.35f, hy + rh * 0.15f, b.head * 0.13f, kInk, 0.0f);
  }
  // The beast's eye colour goes to the pupil and the white stays white; in Figure the eye colour
  // takes the place of the white. An eye with alpha 0 falls back to ink.
  Eyes(p, hx + rw * 0.45f, hy - rh * 0.2f, b.head * 0.2f, kWhite, b.eye.a != 0 ? b.eye : kInk);
}

void PaintSlime(Pen& p, Rgba colour, bool crowned) {
  // With a crown the peak drops from 0.1 to 0.28, which makes room for points that reach up to
  // 0.02.
  const float top = crowned ? 0.28f : 0.1f;
  p.Ground(0.5f, 0.42f);
  // A drop: the peak's outline, then the round body over its foot.
  p.Shape(p.Poly({{0.16f, 0.72f}, {0.3f, top + 0.22f}, {0.5f, top}, {0.7f, top + 0.22f}, {0.84f, 0.72f}}), colour);
  // A lower peak also gives a lower, flatter body. The plain slime's foot ends at 0.948 and the
  // crowned one's at 0.962, so both rest on the shadow.
  p.Oval(0.5f, 0.66f + top * 0.2f, 0.44f, 0.28f - top * 0.12f, colour);
  p.Flat(0.34f, top + 0.25f, 0.06f, 0.05f, Rgba{255, 255, 255, 160});
  Eyes(p, 0.66f, 0.6f, 0.07f);
  p.Line(0.56f, 0.76f, 0.7f, 0.76f, 0.025f, kInk);
  // The crown's base at 0.32 lies below the peak at 0.28 and it is painted last, so it sits on the
  // slime without a gap.
  if (crowned)
    p.Shape(p.Poly({{0.34f, 0.32f}, {0.32f, 0.06f}, {0.42f, 0.2f}, {0.5f, 0.02f}, {0.58f, 0.2f}, {0.68f, 0.06f}, {0.66f, 0.32f}}), kGold, 0.02f);
}

// A round coin-coloured creature on little feet, with a shine.
void PaintAhng(Pen& p, Rgba colour) {
  p.Ground(0.5f, 0.36f);
  for (float x : {0.34f, 0.6f}) p.Box(x, 0.8f, 0.1f, 0.14f, 0.03f, paint::Shaded(colour, 0.7f), 0.025f);
  p.Circle(0.5f, 0.5f, 0.36f, colour);
  // Both radii are the same number of pixels, so the inner rim stays round and follows the circle
  // around it.
  p.canvas.StrokeEllipse(p.P(0.5f, 0.5f), p.S(0.27f), p.S(0.27f), p.Rim(0.03f), paint::Shaded(colour, 0.7f));
  Eyes(p, 0.64f, 0.46f, 0.06f);
  for (auto [x, y] : std::array<std::array<float, 2>, 2>{{{0.22f, 0.14f}, {0.86f, 0.2f}}}) {
    p.Line(x - 0.06f, y, x + 0.06f, y, 0.02f, kWhite);
    p.Line(x, y - 0.06f, x, y + 0.06f, 0.02f, kWhite);
  }
}

// A body of stacked blocks, with legs, trunk, head and arms. With round set, the corners are
// softer and a strip of moss lies on the shoulders; otherwise the two kinds differ just in their
// colours.
void PaintBlock(Pen& p, Rgba stone, Rgba glow, bool round) {
  p.Ground(0.5f, 0.44f);
  const float radius = round ? 0.12f : 0.03f;
  // The legs reach up to 0.7 and the trunk down to 0.74, so the trunk painted next covers the
  // joint.
  for (float x : {0.26f, 0.56f}) p.Box(x, 0.7f, 0.18f, 0.24f, radius, paint::Shaded(stone, 0.8f));
  p.Box(0.14f, 0.3f, 0.72f, 0.44f, radius, stone);
  p.Box(0.36f, 0.06f, 0.32f, 0.24f, radius, stone);
  p.Box(0.02f, 0.32f, 0.14f, 0.4f, radius, paint::Shaded(stone, 0.85f));
  p.Box(0.84f, 0.32f, 0.14f, 0.4f, radius, paint::Shaded(stone, 0.85f));
  // Cracks and moss, glowing eyes looking right.
  p.Line(0.3f, 0.4f, 0.4f, 0.52f, 0.02f, paint::Shaded(stone, 0.55f));
  p.Line(0.62f, 0.58f, 0.72f, 0.5f, 0.02f, paint::Shaded(stone, 0.55f));
  if (round) p.Flat(0.5f, 0.31f, 0.3f, 0.03f, Rgba{90, 150, 70, 255});
  for (float x : {0.52f, 0.62f}) p.Circle(x, 0.17f, 0.035f, glow, 0.0f);
  p.Circle(0.5f, 0.5f, 0.06f, glow, 0.015f);
}

// The same body serves the pet and the monster. The small one has a head radius of 0.2 instead of
// 0.13, which makes it look young, and lacks the spikes along the back.
void PaintDragon(Pen& p, Rgba scales, bool small) {
  p.Ground(0.46f, 0.4f);
  const Rgba wing = paint::Shaded(scales, 0.75f);
  // Wing, tail and legs come before the body, which hides the places where they join it.
  p.Shape(p.Poly({{0.44f, 0.46f}, {0.2f, 0.02f}, {0.3f, 0.26f}, {0.06f, 0.2f}, {0.2f, 0.42f}, {0.02f, 0.44f}, {0.3f, 0.56f}}), wing);
  p.Shape(p.Poly({{0.26f, 0.6f}, {0.0f, 0.78f}, {0.06f, 0.66f}, {0.28f, 0.72f}}), scales, 0.025f);
  for (float x : {0.3f, 0.56f}) p.Box(x, 0.66f, 0.1f, 0.28f, 0.03f, paint::Shaded(scales, 0.8f));
  p.Oval(0.44f, 0.62f, 0.24f, 0.17f, scales);
  p.Flat(0.46f, 0.7f, 0.16f, 0.06f, Rgba{240, 210, 130, 255});
  // The neck rises to a head with horns, looking right.
  p.Shape(p.Poly({{0.52f, 0.5f}, {0.64f, 0.24f}, {0.74f, 0.26f}, {0.66f, 0.58f}}), scales, 0.025f);
  const float hr = small ? 0.2f : 0.13f;
  const float rw = p.S(hr) / p.w, rh = p.S(hr) / p.h;
  p.Shape(p.Poly({{0.66f, 0.2f}, {0.6f, 0.04f}, {0.72f, 0.14f}}), kBone, 0.02f);
  p.Oval(0.72f, 0.22f, rw, rh, scales);
  // The muzzle is placed by the head's own radii, so it moves out with the larger head of the
  // small dragon.
  p.Oval(0.72f + rw * 1.0f, 0.22f + rh * 0.25f, rw * 0.7f, rh * 0.45f, scales, 0.025f);
  Eyes(p, 0.72f + rw * 0.35f, 0.22f - rh * 0.2f, hr * 0.2f, Rgba{250, 220, 60, 255}, Rgba{150, 30, 20, 255});
  if (!small) {
    for (float x : {0.44f, 0.52f, 0.6f}) p.Shape(p.Poly({{x - 0.03f, 0.47f}, {x, 0.4f}, {x + 0.03f, 0.47f}}), kBone, 0.015f);
  }
}

// The owl faces the viewer, has no spread wings and leaves the function early. The other bird has
// wings behind its body and a bare face that looks right.
void PaintBird(Pen& p, Rgba feathers, bool owl) {
  p.Ground(0.5f, 0.3f);
  if (!owl) {
    p.Shape(p.Poly({{0.45f, 0.45f}, {0.02f, 0.1f}, {0.12f, 0.6f}}), paint::Shaded(feathers, 0.8f));
    p.Shape(p.Poly({{0.55f, 0.45f}, {0.98f, 0.1f}, {0.88f, 0.6f}}), paint::Shaded(feathers, 0.8f));
  }
  for (float x : {0.42f, 0.56f}) p.Stick(x, 0.8f, x, 0.93f, 0.03f, Rgba{230, 170, 40, 255});
  p.Oval(0.5f, 0.6f, owl ? 0.4f : 0.2f, owl ? 0.32f : 0.26f, feathers);
  p.Flat(0.52f, 0.66f, owl ? 0.24f : 0.12f, 0.18f, paint::Shaded(feathers, 1.4f));
  if (owl) {
    for (float x : {0.24f, 0.7f}) p.Shape(p.Poly({{x, 0.2f}, {x + 0.04f, 0.0f}, {x + 0.14f, 0.18f}}), feathers, 0.025f);
    for (float x : {0.38f, 0.66f}) {
      p.Circle(x, 0.3f, 0.15f, kWhite, 0.02f);
      p.Circle(x + 0.03f, 0.31f, 0.08f, Rgba{240, 160, 30, 255}, 0.0f);
      p.Circle(x + 0.04f, 0.31f, 0.04f, kInk, 0.0f);
    }
    p.Shape(p.Poly({{0.5f, 0.38f}, {0.58f, 0.38f}, {0.54f, 0.48f}}), kGold, 0.015f);
    return;
  }
  p.Circle(0.54f, 0.24f, 0.15f, Rgba{236, 200, 180, 255});
  p.Shape(p.Poly({{0.36f, 0.2f}, {0.42f, 0.06f}, {0.62f, 0.08f}, {0.5f, 0.16f}, {0.4f, 0.34f}}), paint::Shaded(feathers, 0.7f), 0.02f);
  Eyes(p, 0.6f, 0.22f, 0.03f);
  p.Shape(p.Poly({{0.66f, 0.26f}, {0.76f, 0.3f}, {0.66f, 0.32f}}), kGold, 0.01f);
}

// The rim keeps the colour's red, green and blue and just lowers alpha to 0, so the light thins
// out without turning grey.
void PaintGlow(Pen& p, Rgba colour) {
  p.canvas.FillEllipse(p.P(0.5f, 0.5f), p.w * 0.5f, p.h * 0.5f,
                       Paint::Radial(p.P(0.5f, 0.5f), std::max(p.w, p.h) * 0.5f, paint::Shaded(colour, 1.5f), Rgba{colour.r, colour.g, colour.b, 0}));
}

void PaintAnvil(Pen& p) {
  const Rgba iron{90, 94, 104, 255};
  p.Shape(p.Poly({{0.08f, 0.3f}, {0.92f, 0.3f}, {0.92f, 0.42f}, {0.7f, 0.48f}, {0.62f, 0.66f}, {0.8f, 0.86f}, {0.2f, 0.86f},
                  {0.38f, 0.66f}, {0.3f, 0.48f}, {0.02f, 0.4f}}),
          iron);
  p.Line(0.12f, 0.32f, 0.88f, 0.32f, 0.03f, paint::Shaded(iron, 1.6f));
}

// This is the tower alone; the blades are a picture of their own, drawn by PaintSail.
void PaintWindmill(Pen& p) {
  p.Shape(p.Poly({{0.3f, 0.2f}, {0.7f, 0.2f}, {0.82f, 0.98f}, {0.18f, 0.98f}}), Rgba{220, 206, 180, 255});
  p.Shape(p.Poly({{0.22f, 0.22f}, {0.5f, 0.02f}, {0.78f, 0.22f}}), Rgba{170, 70, 50, 255});
  p.Box(0.42f, 0.74f, 0.16f, 0.24f, 0.06f, kWood);
  p.Circle(0.5f, 0.45f, 0.06f, Rgba{120, 170, 220, 255});
}

void PaintSail(Pen& p) {
  for (int i = 0; i < 4; ++i) {
    // The arms start at 45 degrees and follow a quarter turn apart, all in radians.
    const float a = 0.785f + i * 1.5708f, c = std::cos(a), s = std::sin(a);
    // This is a step of 0.07 at right angles to the arm. For the first arm, where c and s are
    // about 0.707, it is about (-0.05, 0.05).
    const float px = -s * 0.07f, py = c * 0.07f;
    p.Stick(0.5f, 0.5f, 0.5f + c * 0.47f, 0.5f + s * 0.47f, 0.03f, kWood);
    // The cloth is two such steps wide and lies on one side of the arm. Its farthest corner is
    // about 0.48 from the centre, the root of 0.46 and 0.14 squared and added, so it fits inside
    // the half size of 0.5.
    p.Shape({p.P(0.5f + c * 0.12f, 0.5f + s * 0.12f), p.P(0.5f + c * 0.46f, 0.5f + s * 0.46f),
             p.P(0.5f + c * 0.46f + px * 2, 0.5f + s * 0.46f + py * 2), p.P(0.5f + c * 0.12f + px * 2, 0.5f + s * 0.12f + py * 2)},
            Rgba{240, 236, 220, 255}, 0.02f);
  }
  p.Circle(0.5f, 0.5f, 0.06f, kWood);
}

// ---- the hero's parts

// "elf_head_03_02" -> 3, 2; missing numbers are 1.
std::pair<int, int> StyleAndTone(const std::string& image) {
  // Without a slash, find_last_of returns npos, and adding 1 wraps to 0, so the whole string is
  // kept.
  const std::string last = image.substr(image.find_last_of('/') + 1);
  const size_t b = last.find_last_of('_');
  // The test for b == 0 keeps b - 1 from wrapping round when the only underscore is the first
  // character.
  const size_t a = b == std::string::npos || b == 0 ? std::string::npos : last.find_last_of('_', b - 1);
  // atoi gives 0 for text that does not start with a number, and max lifts that to 1. Callers rely
  // on this when they take style - 1 as the start of a remainder.
  const auto number = [](const std::string& text) { return std::max(1, std::atoi(text.c_str())); };
  // With a single underscore the number is the style: "leather_09" gives 9 and 1.
  if (a == std::string::npos) return {b == std::string::npos ? 1 : number(last.substr(b + 1)), 1};
  return {number(last.substr(a + 1, b - a - 1)), number(last.substr(b + 1))};
}

std::string RaceOf(const std::string& image) {
  const std::string last = image.substr(image.find_last_of('/') + 1);
  // Just the last part of the path is compared, so a folder's name cannot decide the race. Names
  // that match none of the four count as human.
  for (const char* race : {"human", "elf", "goblin", "orc"})
    if (Starts(last, race)) return race;
  return "human";
}

Rgba SkinTone(const std::string& race, int tone) {
  static const std::array<Rgba, 4> kHuman = {{{246, 212, 176, 255}, {232, 182, 140, 255}, {196, 142, 100, 255}, {140, 98, 68, 255}}};
  static const std::array<Rgba, 4> kElf = {{{252, 230, 212, 255}, {242, 218, 196, 255}, {226, 236, 210, 255}, {220, 206, 236, 255}}};
  static const std::array<Rgba, 4> kGoblin = {{{150, 192, 72, 255}, {118, 170, 84, 255}, {176, 182, 62, 255}, {98, 150, 104, 255}}};
  static const std::array<Rgba, 4> kOrc = {{{104, 152, 82, 255}, {82, 128, 70, 255}, {132, 150, 92, 255}, {112, 122, 112, 255}}};
  const auto& tones = race == "elf" ? kElf : race == "goblin" ? kGoblin : race == "orc" ? kOrc : kHuman;
  // Tones outside 1 to 4 take the nearest end: 9 uses the fourth colour. The clamp also keeps the
  // index inside the array.
  return tones[static_cast<size_t>(std::clamp(tone, 1, 4) - 1)];
}

Rgba HairColour(int tone) {
  static const std::array<Rgba, 4> kHair = {{{70, 46, 30, 255}, {232, 196, 100, 255}, {186, 70, 40, 255}, {216, 216, 228, 255}}};
  return kHair[static_cast<size_t>(std::clamp(tone, 1, 4) - 1)];
}

Rgba BodyColour(const std::string& word) {
  static const std::array<std::pair<const char*, Rgba>, 12> kColours = {{{"black", {50, 50, 58, 255}},
                                                                         {"blue", {60, 100, 200, 255}},
                                                                         {"brown", {130, 86, 52, 255}},
                                                                         {"gold", {220, 180, 60, 255}},
                                                                         {"green", {70, 160, 80, 255}},
                                                                         {"gray", {140, 140, 150, 255}},
                                                                         {"metal", {176, 186, 200, 255}},
                                                                         {"orange", {230, 130, 40, 255}},
                                                                         {"pink", {236, 140, 180, 255}},
                                                                         {"purple", {140, 80, 190, 255}},
                                                                         {"red", {200, 50, 50, 255}},
                                                                         {"yellow", {236, 210, 70, 255}}}};
  // The word has to match in full, and words not in the table get the undercloth colour below.
  for (const auto& [name, colour] : kColours)
    if (word == name) return colour;
  return {226, 220, 206, 255};  // "none": plain undercloth
}

void HeroBody(Pen& p, Rgba suit) {
  const Rgba skin{238, 196, 156, 255};
  p.Box(0.4f, 0.0f, 0.2f, 0.12f, 0.04f, skin, 0.03f);
  for (float x : {0.26f, 0.54f}) {
    // Legs and boots come first, so the trunk covers the tops of the legs and the belt covers the
    // trunk's lower edge.
    p.Box(x, 0.56f, 0.2f, 0.38f, 0.04f, paint::Shaded(suit, 0.8f), 0.03f);
    p.Box(x - 0.02f, 0.88f, 0.26f, 0.12f, 0.04f, Rgba{80, 52, 34, 255}, 0.03f);
  }
  p.Box(0.16f, 0.08f, 0.68f, 0.54f, 0.1f, suit, 0.035f);
  p.Line(0.18f, 0.56f, 0.82f, 0.56f, 0.06f, Rgba{90, 60, 36, 255});
  p.Box(0.44f, 0.52f, 0.12f, 0.08f, 0.02f, kGold, 0.02f);
}

void HeroHead(Pen& p, const std::string& race, int style, int tone) {
  // The Figure just carries the skin and the kind of head here. PaintFigure is not used, because
  // this head fills a canvas of its own.
  Figure f;
  f.skin = SkinTone(race, tone);
  f.head = race == "orc" ? Figure::Head::Orc : race == "goblin" ? Figure::Head::Goblin : Figure::Head::Human;
  // The style is read as several small choices. Style 6 gives shape 1, a long face of 0.3 by 0.44,
  // and also narrow eyes, a closed mouth drawn as a line, and a blush.
  const int shape = (style - 1) % 4;
  const float rx = shape == 2 ? 0.36f : shape == 1 ? 0.3f : 0.33f, ry = shape == 1 ? 0.44f : shape == 3 ? 0.38f : 0.4f;
  const float cx = 0.5f, cy = 0.52f;
  if (race == "elf")
    p.Shape(p.Poly({{cx - rx * 0.6f, cy - 0.02f}, {cx - rx * 1.45f, cy - ry * 0.7f}, {cx - rx * 0.7f, cy + ry * 0.3f}}), f.skin, 0.03f);
  if (f.head == Figure::Head::Goblin) {
    // The ears go before the face so that it covers their roots, as in HeadOf.
    p.Shape(p.Poly({{cx - rx * 0.5f, cy - 0.06f}, {cx - rx * 1.5f, cy - ry * 0.6f}, {cx - rx * 0.6f, cy + ry * 0.3f}}), f.skin, 0.03f);
    p.Shape(p.Poly({{cx + rx * 0.5f, cy - ry * 0.3f}, {cx + rx * 1.45f, cy - ry * 0.9f}, {cx + rx * 0.8f, cy + ry * 0.1f}}), f.skin, 0.03f);
  }
  p.Box(cx - rx, cy - ry, rx * 2, ry * 2, shape == 3 ? 0.18f : 0.4f, f.skin, 0.04f);
  // Eyes, brows and mouth vary with the style.
  const bool narrow = (style - 1) / 4 % 2 == 1;
  // The eye kind changes every four styles: 1 to 4 are open, 5 to 8 narrow, 9 to 12 open again.
  for (float dx : {0.04f, 0.22f}) {
    if (narrow) {
      p.Line(cx + dx - 0.05f, cy - 0.02f, cx + dx + 0.05f, cy - 0.02f, 0.05f, kInk);
    } else {
      p.Oval(cx + dx, cy - 0.03f, 0.06f, 0.08f, kWhite, 0.02f);
      p.Oval(cx + dx + 0.02f, cy - 0.02f, 0.035f, 0.05f, kInk, 0.0f);
    }
    // The left end of the brow rises by 0.02 for each step of style modulo 3, so style 5 lifts it
    // to 0.18 above the centre while style 6 leaves it at 0.14.
    p.Line(cx + dx - 0.06f, cy - 0.14f - (style % 3) * 0.02f, cx + dx + 0.06f, cy - 0.15f, 0.03f, paint::Shaded(f.skin, 0.5f));
  }
  p.Shape(p.Poly({{cx + rx - 0.02f, cy}, {cx + rx + 0.08f + (f.head == Figure::Head::Goblin ? 0.06f : 0.0f), cy + 0.1f}, {cx + rx - 0.02f, cy + 0.12f}}),
          paint::Shaded(f.skin, 0.85f), 0.02f);
  if (f.head == Figure::Head::Orc) {
    // An orc's tusks take the place of the mouth, so the style changes nothing here for orcs.
    for (float dx : {0.08f, 0.22f}) p.Shape(p.Poly({{cx + dx - 0.03f, cy + 0.26f}, {cx + dx + 0.03f, cy + 0.26f}, {cx + dx, cy + 0.14f}}), kWhite, 0.015f);
  } else if (style % 2 == 0) {
    p.Line(cx + 0.06f, cy + 0.22f, cx + 0.24f, cy + 0.2f, 0.03f, kInk);
  } else {
    p.Oval(cx + 0.16f, cy + 0.22f, 0.06f, 0.04f, Rgba{170, 60, 60, 255}, 0.015f);
  }
  if (style >= 5) p.Flat(cx + 0.26f, cy + 0.1f, 0.05f, 0.035f, Rgba{240, 120, 120, 110});
}

// Hair over the top of the head: the front (right) stays open for the face.
void HeroHair(Pen& p, int style, int tone) {
  const Rgba hair = HairColour(tone);
  // There are eight cuts, and styles above 8 repeat them with the back reaching down to 1.0
  // instead of 0.8. Style 10 is kind 1, spikes, in the longer version.
  const int kind = (style - 1) % 8;
  const bool longer = style > 8;
  const float back = longer ? 1.0f : 0.8f;
  // The order of these points matters, because the fringe below puts one more in by its index.
  std::vector<Point> cap = p.Poly({{0.06f, back}, {0.04f, 0.5f}, {0.2f, 0.2f}, {0.5f, 0.1f}, {0.8f, 0.2f}, {0.96f, 0.55f},
                                   {0.78f, 0.5f}, {0.6f, 0.62f}, {0.4f, 0.55f}, {0.24f, back}});
  // Most extras are painted here, before the cap, so that it covers their lower ends. The headband
  // has to lie over the hair and therefore waits until after it.
  switch (kind) {
    case 1:  // spikes
      for (float x : {0.2f, 0.38f, 0.56f, 0.74f}) p.Shape(p.Poly({{x - 0.09f, 0.3f}, {x + 0.02f, 0.0f}, {x + 0.1f, 0.3f}}), hair, 0.04f);
      break;
    case 2:  // a ponytail behind
      p.Oval(0.08f, 0.62f, 0.08f, 0.34f, hair, 0.04f);
      break;
    case 3:  // a bun on top
      p.Circle(0.34f, 0.16f, 0.16f, hair, 0.05f);
      break;
    case 4:  // a crest
      p.Shape(p.Poly({{0.2f, 0.3f}, {0.4f, 0.0f}, {0.75f, 0.02f}, {0.7f, 0.3f}}), paint::Shaded(hair, 1.2f), 0.04f);
      break;
    case 5:  // curls
      for (float x : {0.14f, 0.34f, 0.54f, 0.74f}) p.Circle(x, 0.24f, 0.17f, hair, 0.04f);
      break;
    case 6:  // a fringe over the brow
      // Index 6 lies between the front corner at (0.96, 0.55) and the next point at (0.78, 0.5),
      // so the new point pulls a lock down to 0.8 over the brow. If points are added to the cap
      // before it, this index must move too.
      cap.insert(cap.begin() + 6, p.P(0.9f, 0.8f));
      break;
    default:
      break;
  }
  p.Shape(cap, hair, 0.05f);
  if (kind == 7) p.Box(0.1f, 0.3f, 0.82f, 0.14f, 0.05f, Rgba{200, 50, 50, 255}, 0.03f);  // a headband
  p.Line(0.3f, 0.26f, 0.6f, 0.2f, 0.05f, paint::Shaded(hair, 1.4f));
}

// Beards and moustaches on the lower front of the face.
void HeroFacial(Pen& p, int style, int tone) {
  const Rgba hair = HairColour(tone);
  // The kinds repeat after eight styles, as with the hair. From style 9 on, the whiskers,
  // sideburns, scar and freckles get 1.4 times as thick.
  const int kind = (style - 1) % 8;
  const float thick = style > 8 ? 1.4f : 1.0f;
  switch (kind) {
    case 0:  // moustache
      p.Shape(p.Poly({{0.5f, 0.5f}, {0.95f, 0.45f}, {1.0f, 0.75f}, {0.72f, 0.62f}, {0.5f, 0.72f}}), hair, 0.06f);
      break;
    case 1:  // full beard
      p.Shape(p.Poly({{0.2f, 0.0f}, {0.4f, 0.5f}, {0.95f, 0.5f}, {0.9f, 0.9f}, {0.6f, 1.0f}, {0.3f, 0.8f}}), hair, 0.06f);
      break;
    case 2:  // goatee
      p.Shape(p.Poly({{0.62f, 0.62f}, {0.88f, 0.62f}, {0.78f, 1.0f}}), hair, 0.06f);
      break;
    case 3:  // whiskers
      for (float y : {0.45f, 0.6f, 0.75f}) p.Line(0.6f, y, 1.0f, y - 0.1f, 0.07f * thick, hair);
      break;
    case 4:  // sideburns
      p.Box(0.12f, 0.0f, 0.2f * thick, 0.8f, 0.06f, hair, 0.05f);
      break;
    case 5:  // stubble and a scar
      // At alpha 150 the skin shows through the hair colour, which reads as stubble and not as a
      // full beard.
      p.Flat(0.66f, 0.7f, 0.28f, 0.26f, Rgba{hair.r, hair.g, hair.b, 150});
      p.Line(0.62f, 0.05f, 0.86f, 0.45f, 0.16f * thick, Rgba{180, 70, 70, 255});
      break;
    case 6:  // a long pointed beard
      p.Shape(p.Poly({{0.3f, 0.45f}, {0.95f, 0.5f}, {0.7f, 1.0f}}), hair, 0.06f);
      break;
    default:  // blushing cheeks with freckles
      p.Flat(0.74f, 0.35f, 0.2f, 0.3f, Rgba{240, 120, 120, 170});
      for (float x : {0.66f, 0.78f, 0.9f}) p.Circle(x, 0.3f, 0.1f * thick, Rgba{170, 100, 60, 255}, 0.0f);
      break;
  }
}

void HeroArm(Pen& p, Rgba skin) {
  p.Box(0.18f, 0.0f, 0.64f, 0.82f, 0.3f, skin, 0.1f);
  // The hand comes last and overlaps the end of the sleeveless arm, which stops at 0.82.
  p.Circle(0.5f, 0.86f, 0.42f, skin, 0.1f);
}

constexpr Rgba kSilk{150, 110, 200, 255};
constexpr Rgba kLeather{150, 100, 60, 255};

// An armour piece (e.g. "leather_09"): its grade's colour and its number.
std::pair<Rgba, int> GradeAndNumber(const std::string& item, const SampleLooks& looks) {
  // An item that is not in the table is treated as grade 0, so a picture can still be painted for
  // it.
  const auto look = looks.items.find(item);
  return {GradeColour(look != looks.items.end() ? look->second.grade : 0), StyleAndTone(item).first};
}

// The armour's helm on the head: leather caps and silk hoods, with the grade's band.
void HeroHat(Pen& p, const std::string& image, const SampleLooks& looks) {
  const auto [band, number] = GradeAndNumber(image, looks);
  if (Starts(image, "silk")) {
    p.Shape(p.Poly({{0.04f, 1.0f}, {0.2f, 0.45f}, {0.55f, 0.0f}, {0.5f, 0.3f}, {0.86f, 0.55f}, {0.96f, 1.0f}}), kSilk, 0.05f);
    p.Line(0.06f, 0.9f, 0.95f, 0.9f, 0.12f, band);
    // Silk changes its look above 14, while the caps below change above 9 and again above 18.
    if (number > 14) p.Circle(0.55f, 0.06f, 0.12f, kGold, 0.04f);
    return;
  }
  if (number > 18) {
    // Horned helms for the higher tiers.
    for (float x : {0.14f, 0.86f}) p.Shape(p.Poly({{x - 0.06f, 0.6f}, {x + (x < 0.5f ? -0.08f : 0.08f), 0.0f}, {x + 0.08f, 0.6f}}), kBone, 0.04f);
  }
  // Numbers up to 9 are leather and higher ones steel. Horns were painted before this, so the cap
  // covers their roots.
  p.Box(0.1f, 0.12f, 0.8f, 0.86f, 0.3f, number > 9 ? kSteel : kLeather, 0.05f);
  p.Line(0.04f, 0.88f, 0.96f, 0.88f, 0.14f, band);
  // The crest marks 10 to 18; from 19 on the horns take its place.
  if (number > 9 && number <= 18) p.Shape(p.Poly({{0.4f, 0.14f}, {0.5f, 0.0f}, {0.62f, 0.0f}, {0.6f, 0.14f}}), band, 0.04f);
}

// The armour worn over the body: a leather jerkin or a silk robe, the grade's colour on its trim;
// higher pieces add steel plates or gold hems. It covers the body's trunk (the arms are parts of
// their own) and the top of the legs.
void HeroCloth(Pen& p, const std::string& image, const SampleLooks& looks) {
  // The prefix has to go before the number is read: with it, StyleAndTone would take "leather" for
  // the style and return 1. The caller has checked that the image starts with "cloth_", so six
  // characters are there to drop.
  const std::string item = image.substr(6);  // "cloth_leather_09" -> "leather_09"
  const auto [accent, number] = GradeAndNumber(item, looks);
  if (Starts(item, "silk")) {
    p.Shape(p.Poly({{0.24f, 0.0f}, {0.76f, 0.0f}, {0.86f, 0.3f}, {0.92f, 0.92f}, {0.08f, 0.92f}, {0.14f, 0.3f}}), kSilk, 0.05f);
    p.Shape(p.Poly({{0.36f, 0.0f}, {0.64f, 0.0f}, {0.5f, 0.3f}}), accent, 0.03f);
    p.Line(0.16f, 0.56f, 0.84f, 0.56f, 0.1f, accent);
    if (number > 16) p.Line(0.1f, 0.88f, 0.9f, 0.88f, 0.08f, kGold);
    return;
  }
  p.Box(0.16f, 0.0f, 0.68f, 0.7f, 0.12f, kLeather, 0.05f);
  // Above 16 the chest gets a plate, and the shoulder pieces below turn to steel at the same
  // number.
  if (number > 16) p.Box(0.26f, 0.08f, 0.48f, 0.34f, 0.08f, kSteel, 0.04f);
  for (float y : {0.2f, 0.34f}) p.Line(0.42f, y, 0.58f, y + 0.06f, 0.04f, paint::Shaded(kLeather, 0.5f));
  for (float x : {0.2f, 0.8f}) p.Oval(x, 0.08f, 0.12f, 0.09f, number > 16 ? kSteel : paint::Shaded(kLeather, 0.8f), 0.04f);
  p.Line(0.17f, 0.6f, 0.83f, 0.6f, 0.1f, Rgba{80, 50, 30, 255});
  p.Box(0.42f, 0.55f, 0.16f, 0.1f, 0.02f, accent, 0.03f);
  p.Shape(p.Poly({{0.2f, 0.66f}, {0.8f, 0.66f}, {0.76f, 0.82f}, {0.24f, 0.82f}}), paint::Shaded(kLeather, 0.85f), 0.04f);
}

// ---- families

using Head = Figure::Head;
using Held = Figure::Held;

// The families with a design of their own, by exact name; a person or a beast sets only what
// differs from the defaults.
constexpr std::pair<const char*, void (*)(Pen&)> kFamilies[] = {
    {"king_slime", [](Pen& p) { PaintSlime(p, Rgba{70, 120, 230, 255}, true); }},
    {"gold_ahng", [](Pen& p) { PaintAhng(p, kGold); }},
    {"silver_ahng", [](Pen& p) { PaintAhng(p, Rgba{200, 205, 215, 255}); }},
    {"wolf", [](Pen& p) { PaintBeast(p, Beast{}); }},
    {"summon_wolf",
     [](Pen& p) {
       // Fields named like this must stay in the order in which the struct declares them, or the
       // code does not compile. The aura's low alpha lets the background show through the glow.
       PaintBeast(p, {.fur = {110, 170, 240, 255}, .belly = {200, 230, 255, 255}, .eye = {255, 255, 255, 255},
                      .aura = {120, 200, 255, 120}});
     }},
    {"hellhound",
     [](Pen& p) {
       PaintBeast(p, {.fur = {150, 40, 36, 255}, .belly = {60, 30, 30, 255}, .eye = {255, 200, 40, 255},
                      .ears = Beast::Ears::Horns, .tail = Beast::Tail::Spiked, .flames = true});
     }},
    {"pet_cat",
     [](Pen& p) {
       // A head of 0.28 instead of 0.17 on legs of 0.22 instead of 0.3 gives the pets their young
       // look.
       PaintBeast(p, {.fur = {236, 150, 60, 255}, .belly = {250, 230, 200, 255}, .eye = {90, 170, 60, 255},
                      .tail = Beast::Tail::Curl, .head = 0.28f, .legs = 0.22f, .snout = false});
     }},
    {"pet_puppy",
     [](Pen& p) {
       PaintBeast(p, {.fur = {190, 140, 90, 255}, .belly = {250, 236, 210, 255}, .eye = kInk, .ears = Beast::Ears::Floppy,
                      .tail = Beast::Tail::Thin, .head = 0.28f, .legs = 0.22f});
     }},
    {"pet_owl", [](Pen& p) { PaintBird(p, Rgba{150, 110, 80, 255}, true); }},
    {"pet_dragon", [](Pen& p) { PaintDragon(p, Rgba{90, 190, 110, 255}, true); }},
    {"dragon", [](Pen& p) { PaintDragon(p, Rgba{190, 50, 44, 255}, false); }},
    {"harpy",
     [](Pen& p) {
       PaintFigure(p, {.skin = {236, 204, 210, 255}, .top = {170, 110, 200, 255}, .legs = {230, 170, 40, 255},
                       .hair = {120, 60, 150, 255}, .wings = {150, 90, 190, 255}, .headR = 0.17f, .shoulders = 0.34f});
     }},
    {"golem", [](Pen& p) { PaintBlock(p, Rgba{160, 146, 126, 255}, Rgba{120, 220, 255, 255}, false); }},
    {"stone_giant", [](Pen& p) { PaintBlock(p, Rgba{110, 118, 132, 255}, Rgba{255, 170, 60, 255}, true); }},
    {"wraith",
     [](Pen& p) {
       // Alpha values below 255 in the robe and the hood make the wraith partly see-through.
       PaintFigure(p, {.top = {120, 130, 170, 200}, .legs = kNone, .hat = {90, 100, 140, 220}, .eye = {150, 230, 255, 255},
                       .head = Head::Hood, .floating = true});
     }},
    {"lich",
     [](Pen& p) {
       // The skin has to be kBone itself, since HeadOf looks for that exact colour before it
       // paints the skull in the hood.
       PaintFigure(p, {.skin = kBone, .top = {100, 50, 140, 255}, .legs = kNone, .trim = {120, 255, 140, 255},
                       .eye = {120, 255, 140, 255}, .head = Head::Hood, .held = Held::Staff, .robe = true});
     }},
    {"skeleton",
     [](Pen& p) {
       PaintFigure(p, {.top = kBone, .legs = kBone, .eye = {255, 80, 60, 255}, .head = Head::Skull, .held = Held::Sword,
                       .bones = true, .shoulders = 0.46f});
     }},
    {"ghoul",
     [](Pen& p) {
       PaintFigure(p, {.skin = {150, 170, 130, 255}, .top = {90, 80, 70, 255}, .legs = {70, 64, 60, 255},
                       .eye = {255, 230, 90, 255}, .shoulders = 0.5f, .hunch = 0.35f});
     }},
    {"troll",
     [](Pen& p) {
       PaintFigure(p, {.skin = {90, 150, 140, 255}, .top = {110, 90, 60, 255}, .legs = {80, 110, 100, 255}, .head = Head::Troll,
                       .held = Held::Club, .headR = 0.14f, .shoulders = 0.66f});
     }},
    {"goblin_archer",
     [](Pen& p) {
       PaintFigure(p, {.skin = {150, 190, 70, 255}, .top = {120, 90, 50, 255}, .legs = {90, 70, 40, 255}, .head = Head::Goblin,
                       .held = Held::Bow, .headR = 0.22f, .shoulders = 0.46f});
     }},
    {"imp",
     [](Pen& p) {
       PaintFigure(p, {.skin = {230, 100, 80, 255}, .top = {200, 70, 60, 255}, .legs = {160, 50, 50, 255},
                       .wings = {110, 40, 50, 255}, .tail = {200, 70, 60, 255}, .head = Head::Horned, .held = Held::Fork,
                       .headR = 0.26f, .shoulders = 0.44f});
     }},
    // The town's people.
    {"npc_smith",
     [](Pen& p) {
       PaintFigure(p, {.top = {190, 70, 50, 255}, .legs = {80, 60, 50, 255}, .beard = {110, 60, 30, 255},
                       .apron = {100, 70, 40, 255}, .held = Held::Hammer, .shoulders = 0.6f});
     }},
    {"npc_sage",
     [](Pen& p) {
       PaintFigure(p, {.top = {60, 90, 190, 255}, .legs = kNone, .trim = {140, 220, 255, 255}, .hair = {230, 230, 236, 255},
                       .beard = {236, 236, 240, 255}, .hat = {50, 70, 160, 255}, .held = Held::Staff, .robe = true});
     }},
    {"npc_trainer",
     [](Pen& p) {
       PaintFigure(p, {.skin = {210, 160, 120, 255}, .top = {180, 40, 40, 255}, .legs = {90, 90, 100, 255}, .trim = kSteel,
                       .hair = {40, 30, 30, 255}, .cape = {60, 60, 80, 255}, .held = Held::Sword});
     }},
    {"npc_keeper",
     [](Pen& p) {
       PaintFigure(p, {.top = {70, 120, 80, 255}, .legs = {90, 70, 50, 255}, .hair = {150, 150, 160, 255},
                       .apron = {220, 206, 170, 255}, .held = Held::Box});
     }},
    {"npc_merchant",
     [](Pen& p) {
       PaintFigure(p, {.top = {236, 160, 40, 255}, .legs = kNone, .trim = {130, 50, 150, 255}, .hair = {70, 46, 30, 255},
                       .hat = {130, 50, 150, 255}, .held = Held::Bag, .robe = true});
     }},
    {"merchant",
     [](Pen& p) {
       // The cape is a pack on the back.
       PaintFigure(p, {.top = {60, 140, 120, 255}, .legs = {90, 70, 50, 255}, .trim = kGold, .hair = {180, 70, 40, 255},
                       .cape = {180, 140, 80, 255}, .held = Held::Bag});
     }},
};

// The exact names first, then the families told by a part of their name (no exact name is one
// of them, so the order between the two does not matter).
bool PaintFamily(Pen& p, const std::string& family) {
  // This search has to come before the tests by part of a name: "king_slime" contains "slime" as
  // well and would otherwise come out green and without its crown.
  for (const auto& [name, draw] : kFamilies)
    if (family == name) {
      draw(p);
      return true;
    }
  if (Has(family, "slime")) {
    PaintSlime(p, Rgba{90, 200, 90, 255}, false);
    return true;
  }
  if (Starts(family, "cow")) {
    Beast b;
    // The two cows swap the colours of coat and spots, so the spots stand out on both.
    const bool black = Has(family, "black");
    b.fur = black ? Rgba{50, 48, 54, 255} : Rgba{244, 240, 232, 255};
    b.spots = black ? Rgba{236, 232, 226, 255} : Rgba{40, 38, 42, 255};
    b.belly = {240, 170, 170, 255};
    b.eye = kInk;
    b.ears = Beast::Ears::Horns;
    b.tail = Beast::Tail::Thin;
    b.head = 0.2f;
    b.legs = 0.26f;
    PaintBeast(p, b);
    return true;
  }
  if (Starts(family, "orc")) {
    // Any family starting with "orc" gets this club bearer; the chief and the mage just change
    // some of its settings before it is painted.
    Figure f{.skin = {90, 150, 70, 255}, .top = {120, 80, 50, 255}, .legs = {80, 60, 50, 255}, .head = Head::Orc, .held = Held::Club};
    if (family == "orc_chief") {
      f.crown = true;
      f.cape = {170, 30, 40, 255};
      f.top = {140, 140, 150, 255};
      f.held = Held::Axe;
      f.shoulders = 0.6f;
      // A smaller head over wider shoulders makes the chief look larger on a canvas of the same
      // size.
      f.headR = 0.16f;
    } else if (family == "orc_mage") {
      f.robe = true;
      f.top = {110, 60, 170, 255};
      f.hat = {80, 40, 130, 255};
      f.held = Held::Staff;
      f.trim = {250, 120, 220, 255};
    }
    PaintFigure(p, f);
    return true;
  }
  if (Starts(family, "demon")) {
    const bool lord = family == "demon_lord";
    const Rgba skin = lord ? Rgba{130, 40, 90, 255} : Rgba{190, 50, 50, 255};
    // A plain demon holds nothing and has wings, so PaintFigure gives it no arm. The lord's sword
    // brings one.
    Figure f{.skin = skin, .top = lord ? Rgba{60, 30, 60, 255} : Rgba{150, 40, 44, 255}, .legs = {60, 30, 34, 255},
             .wings = lord ? Rgba{40, 20, 40, 255} : Rgba{90, 30, 36, 255}, .tail = skin, .eye = {255, 220, 60, 255},
             .head = Head::Horned, .headR = 0.15f, .shoulders = 0.56f};
    if (lord) {
      f.crown = true;
      f.cape = {120, 20, 40, 255};
      f.held = Held::Sword;
    }
    PaintFigure(p, f);
    return true;
  }
  // False means that nothing was painted, so the caller may try another name on the same canvas.
  return false;
}

// A creature without a design of its own: a round body with eyes, coloured by its name.
void PaintUnknown(Pen& p, const std::string& name) {
  const Rgba hue = NameHue(name);
  p.Ground(0.5f, 0.36f);
  p.Oval(0.5f, 0.56f, 0.4f, 0.36f, hue);
  Eyes(p, 0.64f, 0.48f, 0.06f);
}

// Characters face left in their skeletons; the designs above are drawn facing right.
void Mirror(Canvas& canvas) {
  // The flipped picture needs a canvas of its own, because flipping in place would overwrite
  // pixels on one side before they were read for the other.
  Canvas turned(canvas.width(), canvas.height());
  // Column x lands in width - 1 - x, so on a canvas 4 wide column 0 goes to 3 and column 1 to 2.
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) turned.Blend(canvas.width() - 1 - x, y, canvas.At(x, y));
  canvas = std::move(turned);
}

void PaintFacingRight(const std::string& folder, const std::string& stem, const std::string& image, const SampleLooks& looks,
                      Canvas& canvas) {
  Pen pen(canvas);
  // Each hero image is told by its folder or prefix. One that matches none of these falls through
  // to the families below and may end as the plain round creature.
  if (folder == "hero") {
    const auto [style, tone] = StyleAndTone(image);
    // The colour is the word after the last underscore, so a name ending in "_red" gives a red
    // suit.
    if (Starts(image, "body/")) return HeroBody(pen, BodyColour(image.substr(image.find_last_of('_') + 1)));
    if (Starts(image, "cloth_")) return HeroCloth(pen, image, looks);
    if (Starts(image, "L_arm/") || Starts(image, "R_arm/")) return HeroArm(pen, SkinTone(RaceOf(image), tone));
    if (Has(image, "_head/")) return HeroHead(pen, RaceOf(image), style, tone);
    if (Has(image, "_hair/")) return HeroHair(pen, style, tone);
    if (Has(image, "_facial/")) return HeroFacial(pen, style, tone);
    if (Starts(image, "leather_") || Starts(image, "silk_")) return HeroHat(pen, image, looks);
  }
  // The image's own name is tried before the skeleton's. A creature whose picture has some other
  // name is thus still found through its skeleton.
  if (PaintFamily(pen, image) || PaintFamily(pen, stem)) return;
  PaintUnknown(pen, image);
}

}  // namespace

void PaintCharacterPart(const std::string& skeleton, const std::string& image, const SampleLooks& looks, paint::Canvas& canvas) {
  // An empty canvas has to be turned away here, because the pen's methods divide by its width and
  // height.
  if (canvas.width() == 0 || canvas.height() == 0) return;
  // For "monster/wolf" the folder is "monster" and the stem "wolf". A path without a slash gives
  // the whole name for both.
  const std::string folder = skeleton.substr(0, skeleton.find('/'));
  const std::string stem = skeleton.substr(skeleton.find_last_of('/') + 1);
  Pen pen(canvas);
  if (folder == "fx") {
    // The effect designs get the first try. Every branch for this folder returns, so effects are
    // not mirrored.
    if (PaintFxPart(image, canvas)) return;
    if (stem == "anvil") return PaintAnvil(pen);
    return PaintGlow(pen, image == "glow" ? Rgba{255, 230, 140, 230} : NameHue(image));
  }
  // Sails are tested before the tower, since a windmill's skeleton may hold both pictures: with
  // the order reversed, its sail would be painted as a tower.
  if (folder == "map" && (Has(image, "sail") || Has(stem, "sail"))) return PaintSail(pen);
  if (folder == "map" && Has(stem, "windmill")) return PaintWindmill(pen);
  PaintFacingRight(folder, stem, image, looks, canvas);
  // The flip comes after the whole picture is finished, so designs can be written facing right
  // throughout. Map images that matched neither test above are flipped too.
  Mirror(canvas);
}

}  // namespace tools
