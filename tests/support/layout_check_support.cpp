/*
 * Goes over the draw list of one frame in several passes and returns the faults as lines of text.
 * The first pass measures the glyph box of each visible text, checks it against the screen and its
 * own rectangle, and keeps the part that can be seen. Later passes compare the kept boxes with one
 * another and with images further on in the list, and on request look for covered buttons. List
 * order is taken as paint order, so a higher index lies on top.
 */
#include "support/layout_check_support.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>

#include "platform/render/draw_list.h"
#include "platform/render/text_layout.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/screen.h"
#include "platform/utf8.h"

namespace layout_check {
namespace {

using platform::DrawItem;
using platform::Rect;
using platform::SceneNode;

// Below a pixel of difference is rounding of the alignment, not a fault.
constexpr float kSlack = 1.0f;
// Nobody sees a part this transparent.
constexpr float kInvisible = 0.01f;
// An image this opaque hides what lies under it.
constexpr float kOpaque = 0.9f;
// In pixels. An image whose overlap with a text is smaller than this in width or in height does
// not count as covering it.
constexpr float kThinLine = 4.0f;

// The shared part of two rectangles, or nullopt when it is no more than kSlack wide or high, so
// edges that touch are no overlap. Spans 0 to 10 and 9 to 20 share 1 and give nullopt; 0 to 10 and
// 8 to 20 share 2 and count.
std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.xMin(), b.xMin()), right = std::min(a.xMax(), b.xMax());
  const float bottom = std::max(a.yMin(), b.yMin()), top = std::min(a.yMax(), b.yMax());
  if (right - left <= kSlack || top - bottom <= kSlack) return std::nullopt;
  return Rect{left, bottom, right - left, top - bottom};
}

// Climbs from the node and puts each name in front, so the path reads downwards from just below
// the root. The root's own name appears only when the node is the root itself.
std::string Path(const SceneNode* node, const SceneNode* root) {
  std::string path;
  for (const SceneNode* at = node; at != nullptr && at != root; at = at->parent())
    path = path.empty() ? at->name() : at->name() + "/" + path;
  return path.empty() ? root->name() : path;
}

std::string Describe(const Rect& r) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
  return text;
}

// The screen rectangle the masks above the node leave visible; nullopt when none clips it.
std::optional<Rect> MaskClip(const SceneNode* node) {
  std::optional<Rect> clip;
  // The climb starts at the parent, so a mask on the node itself does not clip it.
  for (const SceneNode* at = node->parent(); at != nullptr; at = at->parent()) {
    const auto* mask = at->GetComponent<platform::RectMask>();
    const auto* rect = at->GetComponent<platform::RectTransform>();
    if (mask == nullptr || !mask->enabled() || rect == nullptr) continue;
    const Rect area = platform::DrawList::ScreenRect(*rect);
    if (!clip) {
      clip = area;
      continue;
    }
    const std::optional<Rect> both = Intersection(*clip, area);
    // Masks that share nothing leave an empty rectangle rather than nullopt, because nullopt means
    // unclipped. Intersection with an empty rectangle gives nullopt, so the callers see the item
    // as fully hidden.
    clip = both ? *both : Rect{clip->x, clip->y, 0.0f, 0.0f};
  }
  return clip;
}

// The most cells of the metric one word takes on one line, as the text lays out unwrapped: a word
// longer than its rectangle's width is broken in two by the wrap.
int LongestWord(const DrawItem& item) {
  const std::vector<platform::TextRun> runs = platform::LayoutText(item.text, item.richText, item.fontSize, 1.0e6f, item.color);
  int longest = 0, word = 0;
  float lineY = runs.empty() ? 0.0f : runs.front().y;
  for (const platform::TextRun& run : runs) {
    // Runs with the same y continue one line, so a word split over several runs is still counted
    // as one. A new y starts a new line and a new word.
    if (run.y != lineY) {
      word = 0;
      lineY = run.y;
    }
    for (size_t at = 0; at < run.text.size();) {
      // The loop has no step of its own: decoding moves the position past the character just read.
      const char32_t c = platform::DecodeUtf8(run.text, at);
      // A space sets the count back to 0. With one cell for each letter, "ab cde" counts 1, 2, 0,
      // 1, 2, 3 and the result is 3.
      word = c == U' ' ? 0 : word + platform::CharacterCells(c);
      longest = std::max(longest, word);
    }
  }
  return longest;
}

// A drawn node with the index, in the list of pieces, of the piece it belongs to.
struct Owned {
  size_t piece = 0;
  const SceneNode* node = nullptr;
};

// A text that can be seen, kept for the later passes. The index is its place in the draw list and
// tells which items come after it; the box is only the part that the screen and the masks leave.
struct Text {
  size_t index = 0;
  Owned owner;
  Rect box;
};

}  // namespace

// Lays the text out wrapped to its rectangle, aligns the runs and grows one box around those that
// draw something. For a rectangle at y 100 with height 50, a single run at y 10 with font size 20
// has its bottom at 30, so the box starts at 150 - 30 = 120 and is 20 high.
Rect TextBox(const DrawItem& item) {
  std::vector<platform::TextRun> runs = platform::LayoutText(item.text, item.richText, item.fontSize, item.rect.width, item.color);
  platform::AlignRuns(runs, item.fontSize, item.rect.width, item.rect.height, item.alignment);
  // One cell of the metric is half the font size wide.
  const float advance = item.fontSize / 2.0f;
  bool any = false;
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
  for (const platform::TextRun& run : runs) {
    // Spaces at a run's end draw nothing.
    const size_t kept = run.text.find_last_not_of(' ');
    if (kept == std::string::npos) continue;
    // A space is one cell of the metric.
    const int trailing = static_cast<int>(run.text.size() - 1 - kept);
    // For "abc" and two spaces, 5 cells in all, the last kept index is 2 and trailing is 5 - 1 - 2
    // = 2. At font size 20 that leaves 3 cells of 10, a width of 30.
    const float width = static_cast<float>(run.cells - trailing) * advance;
    if (!any) {
      left = run.x;
      right = run.x + width;
      top = run.y;
      bottom = run.y + item.fontSize;
      any = true;
      continue;
    }
    left = std::min(left, run.x);
    right = std::max(right, run.x + width);
    top = std::min(top, run.y);
    bottom = std::max(bottom, run.y + item.fontSize);
  }
  // Width 0 is the sign that no glyph is drawn, and Check drops such a text on it.
  if (!any) return Rect{item.rect.x, item.rect.yMax(), 0.0f, 0.0f};
  // Runs go down from the rectangle's top-left corner.
  return Rect{item.rect.x + left, item.rect.yMax() - bottom, right - left, bottom - top};
}

// The lines come in the order of the passes: each text by itself, overlapping texts, texts under
// images, then buttons. An empty result means no fault was found. The roots are dereferenced to
// build names, so they must not be null.
std::vector<std::string> Check(const platform::DrawList& list, const std::vector<Piece>& pieces, const Options& options) {
  std::vector<std::string> problems;
  std::map<const SceneNode*, size_t> pieceOf;
  for (size_t p = 0; p < pieces.size(); ++p) pieceOf[pieces[p].root] = p;
  // Climbs to the nearest root in the list, so a piece nested inside another owns its own items.
  // An item outside every piece gives nullopt and is left out of the checks.
  auto owner = [&](const SceneNode* node) -> std::optional<Owned> {
    for (const SceneNode* at = node; at != nullptr; at = at->parent())
      if (auto found = pieceOf.find(at); found != pieceOf.end()) return Owned{found->second, node};
    return std::nullopt;
  };
  auto name = [&](const Owned& o) { return "\"" + Path(o.node, pieces[o.piece].root) + "\""; };
  const Rect screen{0.0f, 0.0f, static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height())};

  const std::vector<DrawItem>& items = list.items();
  std::vector<Text> texts;
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (item.kind != DrawItem::Kind::Text || item.target != nullptr || item.node == nullptr || item.color.a < kInvisible)
      continue;
    const std::optional<Owned> o = owner(item.node);
    if (!o) continue;
    const Rect box = TextBox(item);
    if (box.width <= 0.0f) continue;
    const std::optional<Rect> clip = MaskClip(item.node);
    std::optional<Rect> shown = Intersection(box, screen);
    if (clip && shown) shown = Intersection(*shown, *clip);
    // What a mask leaves of the text must lie on the screen: a window taller than the screen hides it.
    const std::optional<Rect> unmasked = clip ? Intersection(box, *clip) : std::optional<Rect>(box);
    // When the part left by the mask does not reach the screen, that is a fault. When the mask
    // leaves nothing, the text is dropped without a line. Either way it takes no part in the later
    // passes.
    if (!shown) {
      if (unmasked)
        problems.push_back(pieces[o->piece].templatePath + ": the text of " + name(*o) + " " + Describe(box) +
                           " lies off the screen: \"" + item.text + "\"");
      continue;
    }
    // The checks below form a chain, so a text gets at most one line from them: the screen's edge
    // first, then the rectangle, then the broken word. A word of 10 cells at font size 20 is 100
    // pixels wide and breaks in a rectangle of 90.
    const Rect& r = item.rect;
    if (unmasked && (unmasked->xMin() < -kSlack || unmasked->yMin() < -kSlack || unmasked->xMax() > screen.xMax() + kSlack ||
                     unmasked->yMax() > screen.yMax() + kSlack))
      problems.push_back(pieces[o->piece].templatePath + ": the text of " + name(*o) + " " + Describe(box) +
                         " is cut by the screen's edge: \"" + item.text + "\"");
    else if (box.xMin() < r.xMin() - kSlack || box.xMax() > r.xMax() + kSlack || box.yMin() < r.yMin() - kSlack ||
        box.yMax() > r.yMax() + kSlack)
      problems.push_back(pieces[o->piece].templatePath + ": the text of " + name(*o) + " " + Describe(box) +
                         " passes its rectangle " + Describe(r) + ": \"" + item.text + "\"");
    else if (static_cast<float>(LongestWord(item)) * item.fontSize / 2.0f > r.width + kSlack)
      problems.push_back(pieces[o->piece].templatePath + ": a word of " + name(*o) + " is wider than its rectangle " +
                         Describe(r) + " and breaks: \"" + item.text + "\"");
    // A text with a fault is kept too, since it may also overlap another or be covered.
    texts.push_back({i, *o, *shown});
  }

  for (size_t a = 0; a < texts.size(); ++a)
    for (size_t b = a + 1; b < texts.size(); ++b) {
      // Starting b after a looks at each pair once and never compares a text with itself. The
      // boxes are the visible parts, so texts that meet only under a mask or off the screen are
      // not reported.
      const Text& one = texts[a];
      const Text& two = texts[b];
      const bool samePiece = one.owner.piece == two.owner.piece;
      if (!samePiece && !options.acrossPieces) continue;
      if (!Intersection(one.box, two.box)) continue;
      std::string line = pieces[one.owner.piece].templatePath + ": the text of " + name(one.owner);
      line += samePiece ? "" : " and " + pieces[two.owner.piece].templatePath + ":";
      line += " overlaps the text of " + name(two.owner) + " (\"" + items[one.index].text + "\" " + Describe(one.box) +
              ", \"" + items[two.index].text + "\" " + Describe(two.box) + ")";
      problems.push_back(std::move(line));
    }

  // A text drawn over by an opaque image after it is not seen.
  for (const Text& text : texts)
    for (size_t i = text.index + 1; i < items.size(); ++i) {
      const DrawItem& item = items[i];
      if (item.kind != DrawItem::Kind::Quad || item.target != nullptr || item.node == nullptr || item.color.a < kOpaque)
        continue;
      if (item.node->GetComponent<platform::Image>() == nullptr) continue;
      const std::optional<Owned> o = owner(item.node);
      if (!o || (o->piece != text.owner.piece && !options.acrossPieces)) continue;
      // The image is cut by its own masks as well, because the part they clip away covers nothing.
      std::optional<Rect> hidden = Intersection(item.rect, text.box);
      if (hidden)
        if (const std::optional<Rect> clip = MaskClip(item.node)) hidden = Intersection(*hidden, *clip);
      // A thin line (an outline, a glow) over a text leaves it readable.
      if (!hidden || hidden->width < kThinLine || hidden->height < kThinLine) continue;
      problems.push_back(pieces[text.owner.piece].templatePath + ": the text of " + name(text.owner) + " (\"" +
                         items[text.index].text + "\" " + Describe(text.box) + ") is drawn over by " +
                         (o->piece == text.owner.piece ? "" : pieces[o->piece].templatePath + ": ") + "the image " + name(*o) +
                         " " + Describe(item.rect));
      // The first image over it names the fault.
      break;
    }

  if (options.coveredButtons) {
    // Each piece's buttons, with the first item drawn in the button's subtree.
    for (size_t p = 0; p < pieces.size(); ++p) {
      for (const platform::Button* button : pieces[p].root->GetComponentsInChildren<platform::Button>(false)) {
        if (!button->enabled()) continue;
        const SceneNode* node = button->node();
        const auto* rect = node->GetComponent<platform::RectTransform>();
        if (rect == nullptr) continue;
        // items.size() stands for "not found". Counting from the button's first visible item
        // leaves out images painted before it, which lie underneath.
        size_t first = items.size();
        for (size_t i = 0; i < items.size() && first == items.size(); ++i)
          if (items[i].node != nullptr && items[i].node->IsChildOf(node) && items[i].color.a >= kInvisible) first = i;
        // A button nobody sees is not covered.
        if (first == items.size()) continue;
        const Rect area = platform::DrawList::ScreenRect(*rect);
        for (size_t i = first + 1; i < items.size(); ++i) {
          const DrawItem& item = items[i];
          if (item.kind != DrawItem::Kind::Quad || item.target != nullptr || item.node == nullptr || item.color.a < kInvisible)
            continue;
          if (item.node->GetComponent<platform::Image>() == nullptr) continue;
          const std::optional<Owned> o = owner(item.node);
          // Images of the button's own piece are passed over, so its own face does not count as a
          // cover. Unlike the text pass, a half-transparent image or a thin line counts here, and
          // each covering image gets a line.
          if (!o || o->piece == p) continue;
          std::optional<Rect> drawn = Intersection(item.rect, area);
          if (drawn)
            if (const std::optional<Rect> clip = MaskClip(item.node)) drawn = Intersection(*drawn, *clip);
          if (!drawn) continue;
          problems.push_back(pieces[p].templatePath + ": the button " + name(Owned{p, node}) + " " + Describe(area) +
                             " is covered by " + pieces[o->piece].templatePath + ": the image " + name(*o) + " " +
                             Describe(item.rect));
        }
      }
    }
  }
  return problems;
}

}  // namespace layout_check
