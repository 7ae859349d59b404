/*
 * Paints a sprite of the interface, chosen by its name, on the caller's canvas. PaintIconSprite
 * first looks for the exact name in the table of designs and, failing that, lets PaintPattern read
 * a grade or a number out of the name. Both ways end in helpers that share one Unit, the pen that
 * turns fractions of the canvas into pixels, and that lay shapes from back to front, so a later
 * call covers an earlier one. The tables of designs and grades are built on first use and only
 * read afterwards. A false return means that no design fits the name.
 */
#include "tools/sample_art_icons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <functional>
#include <map>
#include <vector>

#include "tools/sample_art.h"
#include "tools/sample_pen.h"

namespace tools {

namespace {

using paint::Canvas;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::kGold;
using paint::kPi;
using paint::kWhite;

// The buttons' ink and steel are darker and lighter than the shared ones.
constexpr Rgba kInk{24, 20, 26, 255};
constexpr Rgba kSteel{210, 218, 230, 255};

// Adds round shapes to the shared pen. Centres follow the canvas's width and height, while radii
// and thickness are multiplied by `s` in both directions, so an arc stays circular on a canvas
// that is not square.
struct Unit : paint::UnitPen {
  using UnitPen::UnitPen;
  // A thick arc around (x, y) from angle a0 to a1 (radians, clockwise on screen), radius r, width t.
  void Arc(float x, float y, float r, float t, float a0, float a1, const Paint& paint) {
    // The band is one polygon: the outer edge from a0 to a1, then the inner edge back. With r 0.3
    // and t 0.1 the edges lie at 0.35 and 0.25.
    std::vector<Point> points;
    constexpr int kSteps = 40;
    for (int i = 0; i <= kSteps; ++i) {
      const float a = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
      points.push_back({x * w + (r + t / 2) * s * std::cos(a), y * h + (r + t / 2) * s * std::sin(a)});
    }
    // This edge must run from a1 back to a0; in the same direction as the first, the outline would
    // cross itself.
    for (int i = kSteps; i >= 0; --i) {
      const float a = a0 + (a1 - a0) * static_cast<float>(i) / kSteps;
      points.push_back({x * w + (r - t / 2) * s * std::cos(a), y * h + (r - t / 2) * s * std::sin(a)});
    }
    canvas.FillPolygon(points, paint);
  }
  // An arrowhead at angle `a` on a circle, pointing along the clockwise direction.
  void ArcHead(float x, float y, float r, float a, float size, Rgba colour) {
    // The tip lies on the circle 0.35 radians, about 20 degrees, past `a`. A growing angle turns
    // clockwise because y points down. The base stands across the line at `a`, so an arc that ends
    // at `a` runs straight into the head.
    const Point tip{x * w + r * s * std::cos(a + 0.35f), y * h + r * s * std::sin(a + 0.35f)};
    const Point out{x * w + (r + size) * s * std::cos(a), y * h + (r + size) * s * std::sin(a)};
    const Point in{x * w + (r - size) * s * std::cos(a), y * h + (r - size) * s * std::sin(a)};
    canvas.FillPolygon({tip, out, in}, Paint::Solid(colour));
  }
};

// A round button: shadow, dark rim, a radial body lit from the top left and a gloss.
void RoundButton(Unit& u, Rgba body) {
  const float r = 0.44f;
  // The shadow has the body's radius but sits 0.03 lower, so only a sliver shows beneath the
  // button once the body covers the rest.
  u.canvas.FillEllipse(u.P(0.5f, 0.53f), r * u.w, r * u.h, Paint::Solid(Rgba{0, 0, 0, 90}));
  // The gradient's centre is moved up and left of the button's, which puts the light there; the
  // rim, inner line and gloss must follow the body or it would hide them.
  u.canvas.FillEllipse(u.P(0.5f, 0.5f), r * u.w, r * u.h,
                  Paint::Radial(u.P(0.38f, 0.34f), u.s * 0.6f, paint::Shaded(body, 1.45f), paint::Shaded(body, 0.6f)));
  u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), r * u.w, r * u.h, u.s * 0.04f, paint::Shaded(body, 0.35f));
  u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), (r - 0.05f) * u.w, (r - 0.05f) * u.h, u.s * 0.015f, Rgba{255, 255, 255, 90});
  u.canvas.FillEllipse(u.P(0.42f, 0.28f), 0.22f * u.w, 0.1f * u.h, Paint::Solid(Rgba{255, 255, 255, 60}));
}

void SwordSymbol(Unit& u, float x, float y, float size, Rgba blade) {
  // Turns offsets from the sword's middle into canvas fractions. With size 0.62 at (0.5, 0.5) the
  // tip's offset (0.42, -0.42) lands at about (0.76, 0.24).
  const auto at = [&](float dx, float dy) { return std::array<float, 2>{x + dx * size, y + dy * size}; };
  u.canvas.FillPolygon(u.Poly({at(0.3f, -0.42f), at(0.42f, -0.42f), at(0.42f, -0.3f), at(-0.12f, 0.24f), at(-0.24f, 0.12f)}),
                  Paint::Linear(u.P(x, y - size * 0.4f), paint::Shaded(blade, 1.2f), u.P(x, y + size * 0.3f), paint::Shaded(blade, 0.8f)));
  u.canvas.StrokePolygon(u.Poly({at(0.3f, -0.42f), at(0.42f, -0.42f), at(0.42f, -0.3f), at(-0.12f, 0.24f), at(-0.24f, 0.12f)}), u.s * 0.02f, kInk);
  // g0 to g1 is the guard, square across the foot of the blade; h0 to h1 is the grip, which
  // carries on the blade's diagonal.
  const auto g0 = at(-0.3f, 0.06f), g1 = at(-0.06f, 0.3f), h0 = at(-0.16f, 0.2f), h1 = at(-0.36f, 0.4f);
  // The same line twice, ink first and wider: 0.11 under 0.07 leaves a dark edge of 0.02 times
  // `size` on either side.
  u.Line(g0[0], g0[1], g1[0], g1[1], size * 0.11f, kInk);
  u.Line(g0[0], g0[1], g1[0], g1[1], size * 0.07f, kGold);
  u.Line(h0[0], h0[1], h1[0], h1[1], size * 0.08f, Rgba{120, 76, 40, 255});
}

// Two arrows chasing each other round a circle: repeating, automatic.
void RepeatSymbol(Unit& u, float r, float width, Rgba colour) {
  // The two arcs start half a turn apart and sweep 126 degrees each, from -171 to -45 and from 9
  // to 135. That leaves 54 degrees before the next arc, of which the arrowhead takes about 20.
  for (float start : {-kPi * 0.95f, kPi * 0.05f}) {
    u.Arc(0.5f, 0.5f, r, width, start, start + kPi * 0.7f, Paint::Solid(colour));
    u.ArcHead(0.5f, 0.5f, r, start + kPi * 0.7f, width * 1.3f, colour);
  }
}

// Unlike the other symbols this one takes pixels, not fractions, so callers multiply by `w`, `h`
// and `s` themselves. Without `down` it points right. Two separate strokes meet at the tip, so the
// shape stays open at the back.
void Chevron(Unit& u, float x, float y, float size, float width, Rgba colour, bool down) {
  if (down) {
    u.canvas.StrokePolygon({{x - size, y - size * 0.5f}, {x, y + size * 0.5f}}, width, colour);
    u.canvas.StrokePolygon({{x, y + size * 0.5f}, {x + size, y - size * 0.5f}}, width, colour);
  } else {
    u.canvas.StrokePolygon({{x - size * 0.5f, y - size}, {x + size * 0.5f, y}}, width, colour);
    u.canvas.StrokePolygon({{x + size * 0.5f, y}, {x - size * 0.5f, y + size}}, width, colour);
  }
}

void Slot(Unit& u, Rgba body) {
  // The tile fills the whole canvas; the dark rim and the faint inner line are drawn on it at
  // growing insets.
  u.canvas.FillRoundedRect(0, 0, u.w, u.h, u.s * 0.18f,
                      Paint::Linear(u.P(0, 0), paint::Shaded(body, 1.3f), u.P(0, 1), paint::Shaded(body, 0.6f)));
  u.canvas.StrokeRoundedRect(u.s * 0.03f, u.s * 0.03f, u.w - u.s * 0.06f, u.h - u.s * 0.06f, u.s * 0.16f, u.s * 0.05f, paint::Shaded(body, 0.35f));
  u.canvas.StrokeRoundedRect(u.s * 0.1f, u.s * 0.1f, u.w - u.s * 0.2f, u.h - u.s * 0.2f, u.s * 0.1f, u.s * 0.025f, Rgba{255, 255, 255, 50});
}

// (x, y) is where the head meets the shaft, the middle of the height. The arrow is 2 sizes high
// and 1.6 wide: size 0.4 at (0.5, 0.5) covers y 0.1 to 0.9 and x 0.18 to 0.82. The outline depends
// on `s` alone, so small arrows get a relatively heavy one.
void UpArrow(Unit& u, float x, float y, float size, Rgba colour) {
  const auto shape = u.Poly({{x, y - size}, {x + size * 0.8f, y}, {x + size * 0.3f, y}, {x + size * 0.3f, y + size},
                             {x - size * 0.3f, y + size}, {x - size * 0.3f, y}, {x - size * 0.8f, y}});
  u.canvas.FillPolygon(shape, Paint::Solid(colour));
  u.canvas.StrokePolygon(shape, u.s * 0.05f, kInk);
}

// The project's name as a word-mark in gold over a sword: the texts call it only "the game".
void TitleMark(Unit& u) {
  // The gradient is fixed to the canvas, not to a letter, so the curved parts of all three letters
  // change tone at the same height.
  const Paint gold = Paint::Linear(u.P(0, 0.1f), Rgba{255, 236, 150, 255}, u.P(0, 0.75f), Rgba{200, 122, 30, 255});
  // The sword lies under the letters.
  const auto blade = u.Poly({{0.1f, 0.84f}, {0.88f, 0.8f}, {0.96f, 0.84f}, {0.88f, 0.88f}});
  u.canvas.FillPolygon(blade, Paint::Linear(u.P(0, 0.8f), kWhite, u.P(0, 0.88f), Rgba{150, 160, 180, 255}));
  u.canvas.StrokePolygon(blade, u.s * 0.02f, kInk);
  u.Line(0.1f, 0.72f, 0.1f, 0.96f, 0.07f, kInk);
  u.Line(0.1f, 0.72f, 0.1f, 0.96f, 0.04f, kGold);
  u.Line(0.03f, 0.84f, 0.09f, 0.84f, 0.06f, Rgba{120, 76, 40, 255});
  // Each letter is strokes and arcs, drawn twice: a dark outline, then the gold.
  for (const bool outline : {true, false}) {
    // The outline pass goes through all the letters before the gold one starts, so no letter's ink
    // can cover its neighbour's gold. The widths leave 0.035 of `s` dark on each side.
    const float width = outline ? 0.2f : 0.13f;
    // The conditional yields a temporary in both cases; binding it to a const reference keeps it
    // alive to the end of this pass.
    const Paint& fill = outline ? Paint::Solid(kInk) : gold;
    const auto stroke = [&](std::initializer_list<std::array<float, 2>> points) {
      // Strokes segment by segment to keep the line open, since a whole list given to
      // StrokePolygon is drawn as a closed outline, as for the blade above. Testing i + 1 also
      // keeps an empty list from wrapping the unsigned size.
      const std::vector<Point> line = u.Poly(points);
      for (size_t i = 0; i + 1 < line.size(); ++i)
        u.canvas.StrokePolygon({line[i], line[i + 1]}, width * u.s, outline ? kInk : Rgba{232, 176, 60, 255});
    };
    // Arc multiplies radii by `s`, so dividing by it here makes the radius 0.16 of the height.
    // Around y 0.28 the bowl then spans 0.12 to 0.44, exactly where the letters' horizontal
    // strokes start.
    const float bowl = 0.16f * u.h / u.s;  // radius of the bowls of R and P
    // R
    stroke({{0.2f, 0.66f}, {0.2f, 0.12f}, {0.28f, 0.12f}});
    stroke({{0.2f, 0.44f}, {0.28f, 0.44f}, {0.35f, 0.66f}});
    u.Arc(0.28f, 0.28f, bowl, width, -kPi / 2.0f, kPi / 2.0f, fill);
    // P
    stroke({{0.46f, 0.66f}, {0.46f, 0.12f}, {0.54f, 0.12f}});
    stroke({{0.46f, 0.44f}, {0.54f, 0.44f}});
    u.Arc(0.54f, 0.28f, bowl, width, -kPi / 2.0f, kPi / 2.0f, fill);
    // G: an open ring and its bar.
    const float ring = 0.27f * u.h / u.s;
    // Sweeps from 36 to 324 degrees and leaves the right side open for 72. The radius, 0.27 of the
    // height around y 0.39, gives the letter the same top and foot as the others, 0.12 and 0.66.
    u.Arc(0.8f, 0.39f, ring, width, kPi * 0.2f, kPi * 1.8f, fill);
    // Converts the ring's radius from units of `s` to a fraction of the width, so the bar ends
    // just inside the ring's line. On a 400 by 100 canvas the radius is 27 pixels, or 0.0675 of
    // the width, and `right` is about 0.864.
    const float right = 0.8f + ring * u.s / u.w * 0.95f;
    stroke({{0.82f, 0.42f}, {right, 0.42f}, {right, 0.56f}});
  }
}

// Twelve dots round a ring, fading behind the brightest, white so the image's colour tints them.
void LoadingRing(Unit& u) {
  for (int i = 0; i < 12; ++i) {
    // Dot 0 is at the top and the fade runs clockwise from it.
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 6.0f;
    // Twelve steps of 17 end at 68, so the value always fits the byte and the last dot is still
    // visible.
    const auto alpha = static_cast<uint8_t>(255 - i * 17);
    const Point at{u.w * 0.5f + u.s * 0.36f * std::cos(a), u.h * 0.5f + u.s * 0.36f * std::sin(a)};
    // The dots shrink along with the fade, from 0.085 to 0.052 of `s`.
    const float r = u.s * (0.085f - static_cast<float>(i) * 0.003f);
    u.canvas.FillEllipse(at, r, r, Paint::Radial(at, r, Rgba{255, 255, 255, alpha}, Rgba{200, 210, 230, alpha}));
  }
}

// The item grades by their word in a sprite's name, normal to the second legend tier; 0 for none.
int GradeOf(const std::string& word) {
  static const std::map<std::string, int> kGrades = {{"normal", 1}, {"superior", 2}, {"magic", 3}, {"rare", 4},
                                                     {"unique", 5}, {"legend", 6}, {"legend2", 7}};
  // Only the whole word counts: "legend2" is not read as "legend", and an empty or unknown word
  // gives 0, which PaintPattern takes as no match.
  const auto it = kGrades.find(word);
  return it == kGrades.end() ? 0 : it->second;
}

// The grade's badge: a cut gem in its colour, more facets and a brighter glint for higher grades;
// the frames of an animated badge (`frame` 0, 1, 2) move the glint.
void GradeBadge(Unit& u, int grade, int frame) {
  const Rgba colour = tools::GradeColour(grade);
  // Grade 1 gets four points and grade 5 eight; the cap keeps grades 6 and 7 at eight too, so they
  // differ by colour alone.
  const int points = 3 + std::min(grade, 5);
  std::vector<Point> gem;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -kPi / 2.0f + static_cast<float>(i) * kPi / static_cast<float>(points);
    // From grade 4 the inner corners move in from 0.34 to 0.24, which turns the gem into a sharper
    // star.
    const float r = i % 2 == 0 ? 0.44f : (grade >= 4 ? 0.24f : 0.34f);
    gem.push_back(u.P(0.5f + r * std::cos(a), 0.52f + r * std::sin(a)));
  }
  u.canvas.FillPolygon(gem, Paint::Radial(u.P(0.4f, 0.36f), u.s * 0.55f, paint::Shaded(colour, 1.6f), paint::Shaded(colour, 0.7f)));
  u.canvas.StrokePolygon(gem, u.s * 0.06f, kInk);
  // Frames 0, 1 and 2 put the glint at x 0.38, 0.5 and 0.62. The caller limits the frame to 2.
  const float gx = 0.38f + 0.12f * static_cast<float>(frame);
  u.canvas.FillEllipse(u.P(gx, 0.38f), u.s * 0.07f, u.s * 0.07f, Paint::Solid(Rgba{255, 255, 255, 220}));
}

// Item frames: the grade's colour behind the icon, and a rim of it in front.
void FrameBack(Unit& u, int grade) {
  const Rgba colour = tools::GradeColour(grade);
  u.canvas.FillRoundedRect(0, 0, u.w, u.h, u.s * 0.14f,
                      Paint::Radial(u.P(0.5f, 0.42f), u.s * 0.75f, paint::Shaded(colour, 1.25f), paint::Shaded(colour, 0.45f)));
}

void FrameRim(Unit& u, int grade) {
  const Rgba colour = tools::GradeColour(grade);
  // Only strokes are drawn, so the middle stays as it was and the icon beneath remains visible.
  // The ink line comes second, nearer the edge.
  u.canvas.StrokeRoundedRect(u.s * 0.05f, u.s * 0.05f, u.w - u.s * 0.1f, u.h - u.s * 0.1f, u.s * 0.12f, u.s * 0.08f, paint::Shaded(colour, 1.5f));
  u.canvas.StrokeRoundedRect(u.s * 0.02f, u.s * 0.02f, u.w - u.s * 0.04f, u.h - u.s * 0.04f, u.s * 0.14f, u.s * 0.03f, kInk);
}

// Skills: a dark tile lit in the colour of the skill's group (1xx melee, 2xx ranged, 3xx magic),
// with one of eight symbols picked by its number.
void SkillIcon(Unit& u, int number, bool passive) {
  // The hundreds choose the colour and the remainder by eight the symbol: 215 is group 2 and, with
  // remainder 7, gets crossed blades. Passive skills take one colour whatever their group, and
  // numbers outside the three groups share the last one.
  const int group = number / 100;
  const Rgba hue = passive      ? Rgba{60, 200, 170, 255}
                   : group == 1 ? Rgba{230, 90, 50, 255}
                   : group == 2 ? Rgba{110, 200, 70, 255}
                   : group == 3 ? Rgba{110, 110, 240, 255}
                                : Rgba{220, 180, 60, 255};
  u.canvas.FillRoundedRect(0, 0, u.w, u.h, u.s * 0.16f, Paint::Radial(u.P(0.5f, 0.5f), u.s * 0.7f, paint::Shaded(hue, 0.7f), Rgba{20, 18, 28, 255}));
  u.canvas.StrokeRoundedRect(u.s * 0.03f, u.s * 0.03f, u.w - u.s * 0.06f, u.h - u.s * 0.06f, u.s * 0.14f, u.s * 0.05f, hue);
  const Rgba light = paint::Shaded(hue, 1.7f);
  switch (number % 8) {
    case 0: RepeatSymbol(u, 0.26f, 0.09f, light); break;
    case 1:  // a slash
      // The circle's centre is at the lower left, so this piece, from -81 to -9 degrees, bulges
      // towards the upper right.
      u.Arc(0.3f, 0.7f, 0.5f, 0.1f, -kPi * 0.45f, -kPi * 0.05f, Paint::Solid(light));
      break;
    case 2: SwordSymbol(u, 0.5f, 0.5f, 0.7f, light); break;
    case 3:  // a burst
      // Eight rays 45 degrees apart start 0.1 away from the centre, which leaves a gap in the
      // middle.
      for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        u.Line(0.5f + 0.1f * std::cos(a), 0.5f + 0.1f * std::sin(a), 0.5f + 0.34f * std::cos(a), 0.5f + 0.34f * std::sin(a), 0.08f, light);
      }
      break;
    case 4:  // a bolt
      u.canvas.FillPolygon(u.Poly({{0.56f, 0.12f}, {0.3f, 0.54f}, {0.48f, 0.54f}, {0.4f, 0.88f}, {0.7f, 0.42f}, {0.52f, 0.42f}}), Paint::Solid(light));
      break;
    case 5:  // a flame
      u.canvas.FillPolygon(u.Poly({{0.5f, 0.12f}, {0.72f, 0.5f}, {0.66f, 0.8f}, {0.5f, 0.88f}, {0.34f, 0.8f}, {0.28f, 0.5f}}), Paint::Solid(light));
      u.canvas.FillEllipse(u.P(0.5f, 0.7f), u.s * 0.09f, u.s * 0.12f, Paint::Solid(kWhite));
      break;
    case 6:  // an arrow
      u.Line(0.22f, 0.78f, 0.72f, 0.28f, 0.07f, light);
      u.canvas.FillPolygon(u.Poly({{0.82f, 0.18f}, {0.58f, 0.26f}, {0.74f, 0.42f}}), Paint::Solid(light));
      break;
    default:  // crossed blades
      u.Line(0.24f, 0.24f, 0.76f, 0.76f, 0.08f, light);
      u.Line(0.76f, 0.24f, 0.24f, 0.76f, 0.08f, light);
      break;
  }
  // The mark of a passive skill comes last so that it lies over the symbol, in the lower right
  // corner.
  if (passive) UpArrow(u, 0.78f, 0.74f, 0.16f, kGold);
}

// The sprites named by a pattern: grade badges and frames, and the skills' icons.
bool PaintPattern(const std::string& name, Unit& u) {
  // Gives what follows the prefix, or an empty string if the name doesn't start with it. A name
  // that is the bare prefix also gives an empty string, and both GradeOf and `number` turn that
  // down. Searching from position 0 compares the start only.
  const auto after = [&name](const char* prefix) {
    return name.rfind(prefix, 0) == 0 ? name.substr(std::char_traits<char>::length(prefix)) : std::string();
  };
  // Checks the digits before converting, because atoi returns 0 for text and would make any word
  // pass for skill 0. Anything that is not purely digits gives -1.
  const auto number = [](const std::string& digits) {
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos ? std::atoi(digits.c_str()) : -1;
  };
  // The painters return nothing, so the comma runs one and then returns true. A grade word that
  // isn't known falls through to the tests below and in the end to false.
  if (const int grade = GradeOf(after("frame_bg_")); grade > 0) return FrameBack(u, grade), true;
  if (const int grade = GradeOf(after("frame_fg_")); grade > 0) return FrameRim(u, grade), true;
  if (const int grade = GradeOf(after("grade_mark_")); grade > 0) return GradeBadge(u, grade, 0), true;
  if (const int grade = GradeOf(after("rank_bg_")); grade > 0) {
    u.canvas.FillEllipse(u.P(0.5f, 0.5f), u.w * 0.46f, u.h * 0.46f, Paint::Solid(Rgba{24, 22, 30, 220}));
    u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), u.w * 0.44f, u.h * 0.44f, u.s * 0.06f, tools::GradeColour(grade));
    return true;
  }
  if (std::string rank = after("rank_"); !rank.empty()) {
    int frame = 0;
    // Splits off a trailing frame number: "rank_rare_2" leaves "rare" and frame 2. "rank_legend2"
    // has no second underscore, so its digit stays part of the grade. Without a number the frame
    // is 0.
    if (const size_t cut = rank.rfind('_'); cut != std::string::npos && number(rank.substr(cut + 1)) >= 0) {
      frame = number(rank.substr(cut + 1));
      rank = rank.substr(0, cut);
    }
    // Higher frame numbers are held at 2, the last place of the glint.
    if (const int grade = GradeOf(rank); grade > 0) return GradeBadge(u, grade, std::min(frame, 2)), true;
  }
  if (const int skill = number(after("skill_")); skill >= 0) return SkillIcon(u, skill, false), true;
  if (const int passive = number(after("passive_")); passive >= 0) return SkillIcon(u, passive, true), true;
  return false;
}

using Design = std::function<void(Unit&)>;

// Returns the same map at each call, built once on the first. The designs capture nothing and work
// only on the Unit they are handed, so they can be run again for any canvas.
const std::map<std::string, Design>& Designs() {
  static const std::map<std::string, Design> kDesigns = {
      {"hud_btn_attack", [](Unit& u) {
         RoundButton(u, Rgba{200, 60, 40, 255});
         SwordSymbol(u, 0.5f, 0.5f, 0.62f, kSteel);
       }},
      {"hud_btn_round", [](Unit& u) { RoundButton(u, Rgba{60, 80, 120, 255}); }},
      {"hud_btn_next", [](Unit& u) {
         RoundButton(u, Rgba{50, 140, 110, 255});
         // Chevron wants pixels, hence the products here; the two marks stand side by side and
         // point right.
         for (float x : {0.42f, 0.6f}) Chevron(u, x * u.w, 0.5f * u.h, u.s * 0.16f, u.s * 0.09f, kWhite, false);
       }},
      {"hud_icon_repeat", [](Unit& u) { RepeatSymbol(u, 0.3f, 0.1f, kWhite); }},
      {"icon_auto_battle_off", [](Unit& u) { RepeatSymbol(u, 0.32f, 0.1f, Rgba{170, 175, 185, 255}); }},
      {"icon_auto_battle_on", [](Unit& u) {
         // The ring is a little wider than in the "off" picture to make room: its inner edge is at
         // 0.29, and the sword's tip reaches about 0.25 from the centre.
         RepeatSymbol(u, 0.34f, 0.1f, Rgba{250, 210, 70, 255});
         SwordSymbol(u, 0.5f, 0.5f, 0.42f, kWhite);
       }},
      {"icon_auto_battle_hold", [](Unit& u) {
         RepeatSymbol(u, 0.34f, 0.1f, Rgba{90, 170, 250, 255});
         // Two pause bars, x 0.37 to 0.47 and 0.53 to 0.63, each filled and then outlined.
         for (float x : {0.42f, 0.58f}) {
           u.canvas.FillRoundedRect((x - 0.05f) * u.w, 0.34f * u.h, 0.1f * u.w, 0.32f * u.h, u.s * 0.02f, Paint::Solid(kWhite));
           u.canvas.StrokeRoundedRect((x - 0.05f) * u.w, 0.34f * u.h, 0.1f * u.w, 0.32f * u.h, u.s * 0.02f, u.s * 0.03f, kInk);
         }
       }},
      {"hud_joystick_base", [](Unit& u) {
         // The disc is more transparent in the middle than at the rim, alpha 90 against 190.
         u.canvas.FillEllipse(u.P(0.5f, 0.5f), 0.48f * u.w, 0.48f * u.h,
                         Paint::Radial(u.P(0.5f, 0.5f), u.s * 0.48f, Rgba{20, 24, 36, 90}, Rgba{40, 50, 70, 190}));
         u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), 0.46f * u.w, 0.46f * u.h, u.s * 0.025f, Rgba{220, 230, 255, 200});
         u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), 0.3f * u.w, 0.3f * u.h, u.s * 0.01f, Rgba{220, 230, 255, 90});
         for (int i = 0; i < 4; ++i) {
           const float a = static_cast<float>(i) * kPi / 2.0f;
           // Takes a radius and an angle relative to this arrow's direction. The tip is at 0.42,
           // inside the rim's 0.46, and the base corners at 0.36, about 7 degrees to either side.
           const auto at = [&](float r, float da) { return Point{u.w * 0.5f + u.s * r * std::cos(a + da), u.h * 0.5f + u.s * r * std::sin(a + da)}; };
           u.canvas.FillPolygon({at(0.42f, 0.0f), at(0.36f, 0.12f), at(0.36f, -0.12f)}, Paint::Solid(Rgba{230, 236, 255, 220}));
         }
       }},
      {"hud_joystick_knob", [](Unit& u) {
         u.canvas.FillEllipse(u.P(0.5f, 0.54f), 0.44f * u.w, 0.44f * u.h, Paint::Solid(Rgba{0, 0, 0, 80}));
         u.canvas.FillEllipse(u.P(0.5f, 0.5f), 0.42f * u.w, 0.42f * u.h,
                         Paint::Radial(u.P(0.38f, 0.34f), u.s * 0.6f, Rgba{250, 252, 255, 255}, Rgba{120, 130, 150, 255}));
         u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), 0.42f * u.w, 0.42f * u.h, u.s * 0.04f, Rgba{50, 56, 70, 255});
         u.canvas.StrokeEllipse(u.P(0.5f, 0.5f), 0.22f * u.w, 0.22f * u.h, u.s * 0.03f, Rgba{150, 160, 180, 255});
       }},
      {"frame_skill_empty", [](Unit& u) {
         // A dashed rim and a faint plus: a slot waiting for a skill.
         const float inset = u.s * 0.08f, side = u.s - 2 * inset;
         // `i` picks the side (top, bottom, left, right) and `k` the dash along it.
         for (int i = 0; i < 4; ++i)
           for (int k = 0; k < 3; ++k) {
             // The dashes cover 0.08 to 0.28, 0.40 to 0.60 and 0.72 to 0.92 of the side, with
             // equal margins at both corners. The lengths come from `s` on all four sides, which
             // suits a square canvas.
             const float from = inset + side * (0.08f + k * 0.32f), to = from + side * 0.2f;
             const Rgba rim{200, 210, 230, 170};
             if (i == 0) u.canvas.StrokePolygon({{from, inset}, {to, inset}}, u.s * 0.04f, rim);
             if (i == 1) u.canvas.StrokePolygon({{from, u.h - inset}, {to, u.h - inset}}, u.s * 0.04f, rim);
             if (i == 2) u.canvas.StrokePolygon({{inset, from}, {inset, to}}, u.s * 0.04f, rim);
             if (i == 3) u.canvas.StrokePolygon({{u.w - inset, from}, {u.w - inset, to}}, u.s * 0.04f, rim);
           }
         u.Line(0.5f, 0.36f, 0.5f, 0.64f, 0.06f, Rgba{200, 210, 230, 120});
         u.Line(0.36f, 0.5f, 0.64f, 0.5f, 0.06f, Rgba{200, 210, 230, 120});
       }},
      {"hud_minimap_point", [](Unit& u) {
         u.canvas.FillEllipse(u.P(0.5f, 0.5f), 0.46f * u.w, 0.46f * u.h, Paint::Solid(Rgba{20, 20, 24, 230}));
         // The smaller white disc leaves the dark one showing as a rim.
         u.canvas.FillEllipse(u.P(0.5f, 0.5f), 0.34f * u.w, 0.34f * u.h, Paint::Solid(kWhite));
       }},
      {"hud_arrow_up", [](Unit& u) { UpArrow(u, 0.5f, 0.5f, 0.4f, kWhite); }},
      {"hud_sort_direction", [](Unit& u) {
         Slot(u, Rgba{64, 84, 130, 255});
         UpArrow(u, 0.35f, 0.5f, 0.24f, kWhite);
         // The arrow down spans y 0.26 to 0.74 like its partner. Their heads overlap between x
         // 0.46 and 0.54, where this one, drawn later, lies on top.
         const auto shape = u.Poly({{0.65f, 0.74f}, {0.84f, 0.5f}, {0.72f, 0.5f}, {0.72f, 0.26f}, {0.58f, 0.26f}, {0.58f, 0.5f}, {0.46f, 0.5f}});
         u.canvas.FillPolygon(shape, Paint::Solid(Rgba{250, 210, 90, 255}));
         u.canvas.StrokePolygon(shape, u.s * 0.05f, kInk);
       }},
      {"hud_chevron_down", [](Unit& u) { Chevron(u, u.w * 0.5f, u.h * 0.5f, u.s * 0.3f, u.s * 0.16f, kWhite, true); }},
      {"title_mark", [](Unit& u) { TitleMark(u); }},
      {"loading_ring", [](Unit& u) { LoadingRing(u); }},
  };
  return kDesigns;
}

}  // namespace

bool PaintIconSprite(const std::string& name, paint::Canvas& canvas) {
  Unit unit(canvas);
  const auto it = Designs().find(name);
  // Comparing with end() from a second call is valid only because Designs returns a reference to
  // one map; a copy per call would break it.
  if (it == Designs().end()) return PaintPattern(name, unit);
  it->second(unit);
  return true;
}

}  // namespace tools
