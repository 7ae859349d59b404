/*
 * Paints the interface frames as stacks of filled rounded rectangles, each covering the middle of
 * the one before, so that thin edges stay visible. FrameDesigns gives the name, size and border of
 * each frame; PaintFrameSprite picks a shape helper and a colour for a name. The helpers measure
 * the canvas they are given, not the table, so the canvas must have the listed size for the
 * borders to fit the painted edges. A new frame needs both a table entry and a branch in the
 * painter.
 */
#include "tools/sample_art_ui.h"

#include <algorithm>

namespace tools {

namespace {

using paint::Canvas;
using paint::Paint;
using paint::Point;
using paint::Rgba;
using paint::Shaded;

constexpr Rgba kOutline{10, 12, 16, 255};

// A raised box: a dark outline, light top and left edges, shaded bottom and right edges and a
// body brighter at its top. `lift` is the width of the lit and shaded edges; negative sinks it.
void Bevel(Canvas& canvas, float x, float y, float w, float h, float radius, Rgba body, int lift, Rgba outline = kOutline) {
  // The layers are the outline, the light box, the dark box moved right and down by the lift, then
  // the body inset on four sides. A 32 by 32 panel with lift 2 has light from 1 to 31, dark from 3
  // to 31 and body from 3 to 29, leaving two lit pixels at the top and left and two shaded ones at
  // the right and bottom.
  const bool sunk = lift < 0;
  const float b = static_cast<float>(sunk ? -lift : lift);
  // A sunk box swaps the two tones: dark at the top and left, bright at the bottom and right. The
  // body's gradient below turns over with them.
  const Rgba light = sunk ? Shaded(body, 0.45f) : Shaded(body, 1.7f);
  const Rgba dark = sunk ? Shaded(body, 1.6f) : Shaded(body, 0.5f);
  canvas.FillRoundedRect(x, y, w, h, radius, Paint::Solid(outline));
  // The radius shrinks with the inset and stops at 0 for a small radius or a wide lift.
  canvas.FillRoundedRect(x + 1, y + 1, w - 2, h - 2, std::max(0.0f, radius - 1), Paint::Solid(light));
  canvas.FillRoundedRect(x + 1 + b, y + 1 + b, w - 2 - b, h - 2 - b, std::max(0.0f, radius - 1), Paint::Solid(dark));
  const float top = y + 1 + b, bottom = y + h - 1 - b;
  canvas.FillRoundedRect(x + 1 + b, top, w - 2 - 2 * b, bottom - top, std::max(0.0f, radius - 1 - b),
                         Paint::Linear({0, top}, Shaded(body, sunk ? 0.85f : 1.2f), {0, bottom}, Shaded(body, sunk ? 1.1f : 0.85f)));
}

// A frame of `frame` colour `thickness` wide around a body, lit from the top, with a thin line
// inside the frame.
void Framed(Canvas& canvas, float radius, Rgba frame, float thickness, Rgba body, Rgba line) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  canvas.FillRoundedRect(0, 0, w, h, radius, Paint::Solid(kOutline));
  // This radius is not clamped as the later ones are, so callers pass at least 1.
  canvas.FillRoundedRect(1, 1, w - 2, h - 2, radius - 1, Paint::Linear({0, 0}, Shaded(frame, 1.4f), {0, h}, Shaded(frame, 0.6f)));
  // The thickness counts the dark line inside the frame. With 5 on the 48-pixel window, the
  // coloured frame shows from 1 to 5, the dark line from 5 to 6 and the body from 6 to 42.
  const float inset = 1 + thickness;
  canvas.FillRoundedRect(inset - 1, inset - 1, w - 2 * inset + 2, h - 2 * inset + 2, std::max(0.0f, radius - inset + 1),
                         Paint::Solid(kOutline));
  canvas.FillRoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, std::max(0.0f, radius - inset),
                         Paint::Linear({0, inset}, Shaded(body, 1.25f), {0, h - inset}, Shaded(body, 0.9f)));
  // The line begins at 8.5 for ui_window, within its 14-pixel border, so slicing leaves the line's
  // corners alone.
  canvas.StrokeRoundedRect(inset + 2.5f, inset + 2.5f, w - 2 * inset - 5, h - 2 * inset - 5, std::max(0.0f, radius - inset - 2), 1.0f,
                           line);
}

// The outline is a dark tone of the button's own colour. The sheen starts at row 3, where the body
// begins after one pixel of outline and two of lift, and has to follow Bevel, which would cover
// it.
void Button(Canvas& canvas, Rgba colour) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  Bevel(canvas, 0, 0, w, h, 6, colour, 2, Shaded(colour, 0.25f));
  // A sheen over the upper half.
  canvas.FillRoundedRect(4, 3, w - 8, h / 2 - 3, 3, Paint::Linear({0, 3}, Rgba{255, 255, 255, 70}, {0, h / 2}, Rgba{255, 255, 255, 0}));
}

// Rounded at the top only: the bottom corners run off the canvas.
void Tab(Canvas& canvas, Rgba colour, bool on) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // The layers are 8 pixels taller than the canvas, more than the largest radius of 7, so the
  // sides run straight down to the last row and no bottom edge shows.
  canvas.FillRoundedRect(0, 0, w, h + 8, 7, Paint::Solid(kOutline));
  canvas.FillRoundedRect(1, 1, w - 2, h + 8, 6, Paint::Solid(Shaded(colour, 1.6f)));
  canvas.FillRoundedRect(3, 3, w - 6, h + 8, 4, Paint::Linear({0, 3}, Shaded(colour, 1.2f), {0, h}, Shaded(colour, 0.8f)));
  // The strip takes rows 3 to 6, inside the 12-pixel top border, so it keeps its height when the
  // tab is stretched.
  if (on) canvas.FillRoundedRect(4, 3, w - 8, 3, 1, Paint::Solid(Rgba{255, 226, 120, 255}));
}

// Outline and lift put the slot's floor 4 pixels in, so the ring at 5.5 runs on the floor, clear
// of the sunk edge.
void Slot(Canvas& canvas, float radius, Rgba ring) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  Bevel(canvas, 0, 0, w, h, radius, Rgba{34, 38, 48, 255}, -3);
  canvas.StrokeRoundedRect(5.5f, 5.5f, w - 11, h - 11, std::max(0.0f, radius - 4), 1.0f, ring);
}

void BarFill(Canvas& canvas, Rgba colour) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  canvas.FillRoundedRect(0, 0, w, h, 3, Paint::Solid(Shaded(colour, 0.45f)));
  canvas.FillRoundedRect(1, 1, w - 2, h - 2, 2, Paint::Linear({0, 1}, Shaded(colour, 1.45f), {0, h - 1}, Shaded(colour, 0.75f)));
  // The gloss ends at row 4, still inside the 4-pixel border.
  canvas.FillRoundedRect(2, 2, w - 4, 2, 1, Paint::Solid(Rgba{255, 255, 255, 90}));
}

void Check(Canvas& canvas) {
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  // The points go once around the tick, so the fill and the stroke share one outline.
  const std::vector<Point> mark{{0.16f * w, 0.52f * h}, {0.30f * w, 0.38f * h}, {0.44f * w, 0.54f * h},
                                {0.74f * w, 0.16f * h}, {0.88f * w, 0.30f * h}, {0.44f * w, 0.84f * h}};
  canvas.FillPolygon(mark, Paint::Linear({0, 0}, Rgba{150, 240, 120, 255}, {0, h}, Rgba{40, 150, 40, 255}));
  canvas.StrokePolygon(mark, 1.5f, Rgba{16, 60, 16, 255});
}

}  // namespace

// Built on the first call and kept for the life of the program, so the reference stays valid.
// Opposite borders must add up to less than the size to leave a middle: ui_bar_frame keeps 5 rows
// at the bottom and 5 at the top of its 16, so 6 stretch.
const std::vector<FrameDesign>& FrameDesigns() {
  static const std::vector<FrameDesign> designs{
      {"ui_panel", 32, 32, {10, 10, 10, 10}},      {"ui_window", 48, 48, {14, 14, 14, 14}},
      {"ui_dialog", 48, 48, {16, 16, 16, 16}},     {"ui_title_bar", 48, 24, {12, 8, 12, 8}},
      {"ui_button_blue", 48, 40, {12, 12, 12, 12}}, {"ui_button_yellow", 48, 40, {12, 12, 12, 12}},
      {"ui_button_grey", 48, 40, {12, 12, 12, 12}}, {"ui_button_red", 48, 40, {12, 12, 12, 12}},
      {"ui_tab_on", 48, 32, {12, 4, 12, 12}},       {"ui_tab_off", 48, 32, {12, 4, 12, 12}},
      {"ui_slot_item", 48, 48, {12, 12, 12, 12}},   {"ui_slot_skill", 48, 48, {14, 14, 14, 14}},
      {"ui_bar_frame", 32, 16, {6, 5, 6, 5}},       {"ui_bar_fill", 24, 12, {4, 4, 4, 4}},
      {"ui_bar_fill_hp", 24, 12, {4, 4, 4, 4}},     {"ui_bar_fill_mp", 24, 12, {4, 4, 4, 4}},
      {"ui_bar_fill_exp", 24, 12, {4, 4, 4, 4}},    {"ui_tooltip", 32, 32, {8, 8, 8, 8}},
      {"ui_toggle_box", 32, 32, {8, 8, 8, 8}},      {"ui_toggle_check", 32, 32, {0, 0, 0, 0}},
  };
  return designs;
}

bool PaintFrameSprite(const std::string& name, Canvas& canvas) {
  // Searching backwards from position 0 can match just at the start, which makes this a prefix
  // test. A name that passes it but has no branch still returns false with the canvas untouched.
  if (name.rfind("ui_", 0) != 0) return false;
  const float w = static_cast<float>(canvas.width()), h = static_cast<float>(canvas.height());
  if (name == "ui_panel") {
    Bevel(canvas, 0, 0, w, h, 4, Rgba{38, 43, 56, 255}, 2);
  } else if (name == "ui_window") {
    Framed(canvas, 6, Rgba{110, 124, 150, 255}, 5, Rgba{28, 32, 44, 255}, Rgba{70, 80, 100, 255});
  } else if (name == "ui_dialog") {
    Framed(canvas, 7, Rgba{196, 160, 82, 255}, 6, Rgba{26, 30, 42, 255}, Rgba{150, 122, 64, 255});
  } else if (name == "ui_title_bar") {
    Bevel(canvas, 0, 0, w, h, 4, Rgba{56, 96, 168, 255}, 1, Rgba{12, 22, 44, 255});
  } else if (name == "ui_button_blue") {
    Button(canvas, Rgba{52, 104, 196, 255});
  } else if (name == "ui_button_yellow") {
    Button(canvas, Rgba{226, 174, 40, 255});
  } else if (name == "ui_button_grey") {
    Button(canvas, Rgba{104, 108, 116, 255});
  } else if (name == "ui_button_red") {
    Button(canvas, Rgba{196, 54, 46, 255});
  } else if (name == "ui_tab_on") {
    Tab(canvas, Rgba{70, 108, 180, 255}, true);
  } else if (name == "ui_tab_off") {
    Tab(canvas, Rgba{44, 50, 64, 255}, false);
  } else if (name == "ui_slot_item") {
    Slot(canvas, 5, Rgba{92, 100, 118, 255});
  } else if (name == "ui_slot_skill") {
    Slot(canvas, 11, Rgba{200, 168, 90, 255});
  } else if (name == "ui_bar_frame") {
    // Here the outline is lighter than the sunk body, the reverse of the other bevelled frames.
    Bevel(canvas, 0, 0, w, h, 4, Rgba{20, 22, 30, 255}, -1, Rgba{120, 126, 140, 255});
  } else if (name == "ui_bar_fill") {
    BarFill(canvas, Rgba{225, 225, 225, 255});
  } else if (name == "ui_bar_fill_hp") {
    BarFill(canvas, Rgba{214, 50, 48, 255});
  } else if (name == "ui_bar_fill_mp") {
    BarFill(canvas, Rgba{56, 104, 220, 255});
  } else if (name == "ui_bar_fill_exp") {
    BarFill(canvas, Rgba{120, 200, 60, 255});
  } else if (name == "ui_tooltip") {
    canvas.FillRoundedRect(0, 0, w, h, 4, Paint::Solid(Rgba{200, 178, 122, 255}));
    // One pixel smaller on each side, so the rim left of the first box is the border.
    canvas.FillRoundedRect(1, 1, w - 2, h - 2, 3, Paint::Linear({0, 0}, Rgba{30, 33, 44, 255}, {0, h}, Rgba{14, 16, 22, 255}));
  } else if (name == "ui_toggle_box") {
    Bevel(canvas, 0, 0, w, h, 4, Rgba{200, 206, 216, 255}, -2, Rgba{24, 28, 36, 255});
  } else if (name == "ui_toggle_check") {
    Check(canvas);
  } else {
    return false;
  }
  return true;
}

}  // namespace tools
