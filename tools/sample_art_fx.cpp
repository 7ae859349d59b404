/*
 * Paints one effect picture, picked by its name, on the caller's canvas. PaintFxPart compares the
 * name with one design after another; the branch that matches lays its shapes from back to front
 * and returns true, so the order of calls inside a branch decides what covers what. Positions and
 * radii go through the pen as fractions of the canvas, which lets a design stretch with the
 * attachment's size. Nothing is kept between calls, and a false return means that nothing was
 * painted.
 */
#include "tools/sample_art_fx.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/sample_pen.h"

namespace tools {

namespace {

using paint::Canvas;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::kPi;
using paint::kWhite;

// Replaces the alpha instead of scaling it: a colour of alpha 200 asked for 70 comes back with 70.
Rgba Alpha(Rgba c, uint8_t a) { return Rgba{c.r, c.g, c.b, a}; }

struct Pen : paint::UnitPen {
  using UnitPen::UnitPen;
  // A soft spot: the colour at the middle fading out to the rim.
  void Glow(float x, float y, float rx, float ry, Rgba inner, Rgba outer) {
    // The gradient has one radius, the larger half axis, so on a flat spot the short side never
    // reaches `outer`: with half axes of 40 and 20 pixels its rim there is only halfway through
    // the fade.
    canvas.FillEllipse(P(x, y), rx * w, ry * h, Paint::Radial(P(x, y), std::max(rx * w, ry * h), inner, outer));
  }
  // A ring as an outline of several widths, brightest at its line.
  void Ring(float x, float y, float rx, float ry, float width, Rgba colour) {
    // The wide faint stroke goes first so that the sharp line lies on top of it. Its alpha is 70
    // whatever the alpha of `colour`.
    canvas.StrokeEllipse(P(x, y), rx * w, ry * h, width * s * 2.2f, Alpha(colour, 70));
    canvas.StrokeEllipse(P(x, y), rx * w, ry * h, width * s, colour);
  }
  void Fill(std::vector<Point> points, const Paint& paint) { canvas.FillPolygon(points, paint); }
};

// Builds one closed outline of two corners per point, even ones at `outer` and odd ones at
// `inner`, starting at the top because y grows downwards. Six points give 12 corners, 30 degrees
// apart.
void Star(Pen& p, float x, float y, float outer, float inner, int points, Rgba colour) {
  std::vector<Point> star;
  for (int i = 0; i < points * 2; ++i) {
    const float a = -kPi / 2 + i * kPi / points, r = i % 2 == 0 ? outer : inner;
    star.push_back(p.P(x + r * std::cos(a), y + r * std::sin(a)));
  }
  p.Fill(star, Paint::Radial(p.P(x, y), outer * std::max(p.w, p.h), kWhite, colour));
}

}  // namespace

bool PaintFxPart(const std::string& image, paint::Canvas& canvas) {
  // An empty canvas gives the same false as an unknown name, before any shape is worked out from
  // its size.
  if (canvas.width() == 0 || canvas.height() == 0) return false;
  Pen p(canvas);
  if (image == "spark") {
    p.Glow(0.5f, 0.5f, 0.4f, 0.4f, Rgba{255, 255, 230, 200}, Rgba{255, 240, 200, 0});
    Star(p, 0.5f, 0.5f, 0.48f, 0.1f, 6, Rgba{255, 250, 220, 230});
    return true;
  }
  if (image == "slash") {
    // A crescent: an outer arc less an inner one.
    std::vector<Point> arc;
    // The outer edge runs over the top from -144 to -36 degrees.
    for (int i = 0; i <= 24; ++i) {
      const float a = -kPi * 0.8f + kPi * 0.6f * i / 24.0f;
      arc.push_back(p.P(0.5f + 0.46f * std::cos(a), 0.9f + 0.8f * std::sin(a)));
    }
    // The inner edge runs backwards so that the outline closes without crossing itself. `thin` is
    // 0 at both ends and 0.12 in the middle, which draws the crescent out to points: at i = 12 it
    // reaches from y 0.1 down to 0.268.
    for (int i = 24; i >= 0; --i) {
      const float a = -kPi * 0.8f + kPi * 0.6f * i / 24.0f, thin = 0.12f * std::sin(kPi * i / 24.0f);
      arc.push_back(p.P(0.5f + (0.46f - thin) * std::cos(a), 0.9f + (0.8f - thin * 1.4f) * std::sin(a)));
    }
    p.Fill(arc, Paint::Linear(p.P(0, 0.1f), kWhite, p.P(0, 0.6f), Rgba{200, 230, 255, 160}));
    return true;
  }
  if (image == "burst") {
    p.Glow(0.5f, 0.5f, 0.5f, 0.5f, Rgba{255, 255, 255, 150}, Rgba{255, 255, 255, 0});
    Star(p, 0.5f, 0.5f, 0.46f, 0.2f, 8, Rgba{255, 255, 255, 120});
    p.Ring(0.5f, 0.5f, 0.36f, 0.36f, 0.03f, Rgba{255, 255, 255, 200});
    return true;
  }
  if (image == "cast") {
    p.Glow(0.5f, 0.5f, 0.5f, 0.5f, Rgba{255, 255, 255, 170}, Rgba{255, 255, 255, 0});
    p.Ring(0.5f, 0.5f, 0.4f, 0.4f, 0.025f, Rgba{255, 255, 255, 210});
    for (int i = 0; i < 6; ++i) {
      const float a = i * kPi / 3;
      p.Glow(0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a), 0.05f, 0.05f, kWhite, Rgba{255, 255, 255, 40});
    }
    return true;
  }
  if (image == "ring") {
    // The target ring, seen at a slant: a flat ellipse with a dashed inner line.
    p.Glow(0.5f, 0.5f, 0.48f, 0.46f, Rgba{255, 255, 255, 60}, Rgba{255, 255, 255, 0});
    p.Ring(0.5f, 0.5f, 0.46f, 0.42f, 0.06f, kWhite);
    // Stepping by two leaves out every second 30 degree piece: dashes cover 0 to 30, 60 to 90 and
    // so on.
    for (int i = 0; i < 12; i += 2) {
      const float a0 = i * kPi / 6, a1 = (i + 1) * kPi / 6;
      // The floor of one pixel keeps the dashes visible on a low canvas, where 16 pixels of height
      // would give 0.8.
      canvas.StrokePolygon({p.P(0.5f + 0.3f * std::cos(a0), 0.5f + 0.28f * std::sin(a0)), p.P(0.5f + 0.3f * std::cos(a1), 0.5f + 0.28f * std::sin(a1))},
                           std::max(1.0f, p.h * 0.05f), Rgba{255, 255, 255, 220});
    }
    return true;
  }
  if (image == "shield") {
    // Here the glow is denser at the rim than in the middle, so what stands inside the bubble
    // shows through.
    p.Glow(0.5f, 0.5f, 0.5f, 0.5f, Rgba{200, 230, 255, 30}, Rgba{150, 200, 255, 120});
    p.Ring(0.5f, 0.5f, 0.47f, 0.47f, 0.025f, Rgba{220, 240, 255, 230});
    p.Glow(0.34f, 0.3f, 0.12f, 0.08f, Rgba{255, 255, 255, 170}, Rgba{255, 255, 255, 0});
    return true;
  }
  if (image == "halo") {
    p.Glow(0.5f, 0.5f, 0.5f, 0.5f, Rgba{255, 255, 255, 0}, Rgba{255, 255, 255, 0});
    p.Ring(0.5f, 0.5f, 0.44f, 0.4f, 0.08f, Rgba{255, 255, 255, 220});
    p.Glow(0.5f, 0.5f, 0.4f, 0.36f, Rgba{255, 255, 255, 90}, Rgba{255, 255, 255, 0});
    return true;
  }
  if (image == "light") {
    // A beam rising from the ground, widest and brightest at its foot.
    p.Fill({p.P(0.3f, 0.0f), p.P(0.7f, 0.0f), p.P(0.95f, 1.0f), p.P(0.05f, 1.0f)},
           Paint::Linear(p.P(0, 0), Rgba{255, 255, 255, 0}, p.P(0, 1), Rgba{255, 255, 255, 190}));
    // A narrower core over the beam, 0.24 wide at the foot against 0.9.
    p.Fill({p.P(0.45f, 0.05f), p.P(0.55f, 0.05f), p.P(0.62f, 1.0f), p.P(0.38f, 1.0f)},
           Paint::Linear(p.P(0, 0), Rgba{255, 255, 255, 0}, p.P(0, 1), kWhite));
    return true;
  }
  if (image == "beam") {
    p.Fill({p.P(0.2f, 0.0f), p.P(0.8f, 0.0f), p.P(1.0f, 1.0f), p.P(0.0f, 1.0f)},
           Paint::Linear(p.P(0, 0), Rgba{255, 240, 160, 0}, p.P(0, 1), Rgba{255, 240, 160, 200}));
    for (float x : {0.3f, 0.55f, 0.72f}) Star(p, x, 0.2f + x * 0.5f, 0.1f, 0.03f, 4, Rgba{255, 250, 200, 255});
    return true;
  }
  if (image == "fireball") {
    // Facing +x: a round head and a tapering tail behind it.
    p.Fill({p.P(0.62f, 0.2f), p.P(0.0f, 0.5f), p.P(0.62f, 0.8f)},
           Paint::Linear(p.P(0.0f, 0), Rgba{255, 120, 30, 0}, p.P(0.6f, 0), Rgba{255, 150, 40, 230}));
    // Drawn after the tail to hide its blunt end at x 0.62; the head covers x 0.34 to 0.98.
    p.Glow(0.66f, 0.5f, 0.32f, 0.4f, Rgba{255, 250, 200, 255}, Rgba{240, 80, 20, 200});
    return true;
  }
  if (image == "bullet") {
    p.Glow(0.5f, 0.5f, 0.5f, 0.5f, Rgba{255, 255, 255, 255}, Rgba{255, 255, 255, 0});
    // Keeps the core solid: at this radius the first glow alone has already lost about half its
    // alpha.
    p.Glow(0.5f, 0.5f, 0.26f, 0.26f, kWhite, Rgba{255, 255, 255, 200});
    return true;
  }
  if (image == "arrow") {
    const Rgba wood{150, 100, 50, 255}, steel{210, 215, 225, 255};
    canvas.StrokePolygon({p.P(0.08f, 0.5f), p.P(0.8f, 0.5f)}, std::max(1.5f, p.h * 0.14f), wood);
    p.Fill({p.P(1.0f, 0.5f), p.P(0.76f, 0.16f), p.P(0.76f, 0.84f)}, Paint::Solid(steel));
    // The corner at x 0.1 cuts a notch into the feathers, and they hide the start of the shaft.
    p.Fill({p.P(0.0f, 0.14f), p.P(0.22f, 0.5f), p.P(0.0f, 0.86f), p.P(0.1f, 0.5f)}, Paint::Solid(Rgba{230, 230, 230, 255}));
    return true;
  }
  if (image == "breath") {
    // A cone of fire opening towards +x.
    p.Fill({p.P(0.0f, 0.42f), p.P(1.0f, 0.0f), p.P(1.0f, 1.0f), p.P(0.0f, 0.58f)},
           Paint::Linear(p.P(0, 0), Rgba{255, 250, 200, 240}, p.P(1, 0), Rgba{240, 70, 20, 60}));
    // The puffs grow with x as the cone does, from a half height of 0.19 to 0.31, and stay inside
    // it.
    for (float x : {0.35f, 0.6f, 0.82f}) p.Glow(x, 0.5f, 0.12f, 0.1f + x * 0.25f, Rgba{255, 220, 120, 200}, Rgba{255, 120, 40, 0});
    return true;
  }
  if (image == "meteor") {
    // Falling from the top right: a trail up and to the right of a burning rock.
    p.Fill({p.P(1.0f, 0.0f), p.P(0.78f, 0.0f), p.P(0.3f, 0.56f), p.P(0.44f, 0.7f), p.P(1.0f, 0.22f)},
           Paint::Linear(p.P(1, 0), Rgba{255, 160, 60, 0}, p.P(0.35f, 0.65f), Rgba{255, 200, 90, 220}));
    p.Glow(0.32f, 0.68f, 0.3f, 0.3f, Rgba{255, 240, 180, 255}, Rgba{220, 70, 20, 0});
    // The rock comes last to stand dark against its glow; its gradient starts up and left of its
    // middle, which lights that side.
    canvas.FillEllipse(p.P(0.3f, 0.7f), p.w * 0.14f, p.h * 0.14f, Paint::Radial(p.P(0.26f, 0.66f), p.w * 0.18f, Rgba{140, 80, 50, 255}, Rgba{60, 30, 20, 255}));
    return true;
  }
  if (image == "fog") {
    // Puffs 0.13 apart and 0.16 in radius overlap into one bank that reaches both side edges. The
    // sine only varies their height, between 0.3 and 0.6, and gives the same picture on each run.
    for (int i = 0; i < 7; ++i) {
      const float x = 0.1f + i * 0.13f, y = 0.45f + 0.15f * std::sin(i * 1.7f);
      p.Glow(x, y, 0.16f, 0.34f, Rgba{235, 240, 250, 230}, Rgba{235, 240, 250, 40});
    }
    return true;
  }
  return false;
}

}  // namespace tools
