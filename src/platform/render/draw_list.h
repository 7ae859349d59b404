#pragma once
// What one frame shows, as an ordered list of quads and texts that a back end draws front to back
// in list order. Build() makes it in one pass over the loaded scenes and the kept scene and only
// reads them. Order: the world through each camera that draws into a render texture, then the world
// through the main camera (none when there is no live main camera, as in sleep mode, where it is
// switched off), then every root canvas by sort order, nested canvases that override the order by
// their effective order, children in hierarchy order. Inactive nodes and disabled components are
// skipped.
//
// World items are sprite renderers with a sprite and skeleton instances (each slot's attachment as
// a quad of its image and size about its bone, along the bone's posed axes, with the sprite of its
// sheet when the data build gave it one and its slot's colour on the skeleton's, mirrored when the
// node's axes are; half the skeleton's bounds at the bone when the data gives it no size; without
// any attachment the skeleton's bounds), ordered by sorting layer and order (a sorting
// group above a node sorts its whole subtree), then hierarchy. A node's layer, for the camera's
// culling mask, is that of the nearest collider on it or above it (Default without one).
//
// UI items are images, labels and raw images (a raw image names the render texture it shows, which
// a pass of this list may have drawn into). Below a node with an enabled RectMask they are cut to
// that node's rectangle (nested masks to the overlap of theirs); the mask's own node is not cut.
//
// Rectangles are in pixels of the target from its bottom-left corner (the screen, or the render
// texture of the pass).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/math_types.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_anchor.h"

namespace platform {

class Camera;
class Engine;
class Label;
class RenderTexture;
class SceneNode;
struct FontAsset;
struct Sprite;

struct DrawItem {
  // RawImage: a UI picture of a render texture (`source`), which the back end draws from what the
  // world passes put into it; nothing without one.
  enum class Kind { Quad, Text, RawImage };
  Kind kind = Kind::Quad;
  // nullptr: the screen.
  const RenderTexture* target = nullptr;
  Rect rect;
  // Degrees counter-clockwise about the rectangle's centre (world items).
  float rotation = 0.0f;
  // Mirrored along x (a negative world scale).
  bool flipX = false;
  // The final colour: tint, slot or label colour, with the canvas groups' alpha applied.
  Color color;
  // Quads: the picture (nullptr: a plain colour) and the name the back end colours it by when it has
  // no texture (the sprite's, or the skeleton attachment's).
  const Sprite* sprite = nullptr;
  std::string pictureName;
  // A UI image left without its picture: no sprite and the plain opaque white of an image nobody
  // coloured, which would show as a white box. The back end marks it as missing.
  bool missingPicture = false;
  // A filled image: horizontal and vertical fills are already cut into `rect` (and `uv`); radial ones
  // keep the whole rectangle with the method and the amount for the back end.
  bool radialFill = false;
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1.0f;
  // The part of the picture shown, in fractions of it from its bottom-left corner.
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  // A sliced image of a sprite with a border: nine pieces, the border drawn at its pixels times
  // `sliceScale` (one over the image's pixels-per-unit multiplier).
  bool sliced = false;
  float sliceScale = 1.0f;
  // Raw images: the render texture shown (nullptr: none).
  const RenderTexture* source = nullptr;
  // Texts.
  std::string text;
  bool richText = false;
  float fontSize = 0.0f;
  const FontAsset* font = nullptr;
  TextAnchor alignment = TextAnchor::UpperLeft;
  const Label* label = nullptr;
  // The node that made the item.
  const SceneNode* node = nullptr;
  // UI items below a RectMask: only the part inside `clip` (screen pixels, possibly empty) shows.
  bool clipped = false;
  Rect clip;
};

class DrawList {
 public:
  // Replaces the list with the engine's current frame, for a screen of that size in pixels.
  void Build(const Engine& engine, int screenWidth, int screenHeight);
  const std::vector<DrawItem>& items() const { return items_; }
  // The render textures a world pass drew into this frame, in list order (also those that pass
  // left empty, which a back end still clears).
  const std::vector<const RenderTexture*>& targets() const { return targets_; }
  // The first item made by that node, or nullptr.
  const DrawItem* FindByNode(const SceneNode* node) const;

  // The rectangle of a UI node on the screen, from its rectangle chain (the screen at the top).
  static Rect ScreenRect(const RectTransform& rect);

 private:
  struct WorldEntry {
    int layer = 0;
    int groupOrder = 0;
    int order = 0;
    size_t index = 0;
    DrawItem item;
  };
  struct View {
    Vector2 position;
    float orthographicSize = 5.0f;
    int width = 0;
    int height = 0;
    int32_t cullingMask = -1;
    const RenderTexture* target = nullptr;
  };
  struct Batch {
    const SceneNode* node;
    int order;
    size_t index;
  };
  // The next item of the list, reset; the slots and their strings are reused from frame to frame.
  DrawItem& Emit();
  WorldEntry& NextWorldEntry();
  void WorldPass(const Engine& engine, const View& view);
  // `layer`: the layer of the nearest collider above the node.
  void WorldNode(const SceneNode& node, const View& view, int groupLayer, int groupOrder, bool grouped, int layer);
  void CanvasPass(const Engine& engine);
  // `parentRect` and `parentScreen`: the parent's RectTransform (nullptr without one) and its screen
  // rectangle; `clip`: what the masks above leave visible (nullptr: no mask).
  void CanvasNode(const SceneNode& node, float alpha, bool batchRoot, const RectTransform* parentRect,
                  const Rect& parentScreen, const Rect* clip);

  // Kept between frames: only the first `used_` items (and `worldUsed_` entries) are this frame's.
  std::vector<DrawItem> items_;
  size_t used_ = 0;
  std::vector<WorldEntry> world_;
  size_t worldUsed_ = 0;
  std::vector<size_t> worldOrder_;
  std::vector<Batch> batches_;
  std::vector<const Camera*> cameras_;
  std::vector<const RenderTexture*> targets_;
};

}  // namespace platform
