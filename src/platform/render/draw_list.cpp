#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/camera_rig.h"
#include "platform/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/render_texture.h"
#include "platform/scene.h"
#include "platform/scene_node.h"
#include "platform/sorting_group.h"
#include "platform/sprite_mask.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/sprite_renderer.h"

namespace platform {

namespace {

// The loaded scenes in load order, then the kept scene. The engine is only read; its scene
// accessors are not const.
template <class F>
void ForEachScene(const Engine& engine, F&& visit) {
  Engine& e = const_cast<Engine&>(engine);
  for (size_t i = 0; i < e.loadedSceneCount(); ++i) {
    const Scene& scene = e.GetLoadedScene(i);
    if (scene.isLoaded()) visit(scene);
  }
  if (e.keptScene().isLoaded()) visit(e.keptScene());
}

bool InMask(int32_t mask, int layer) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<uint32_t>(mask) & (1u << layer)) != 0;
}

float GroupAlpha(const SceneNode& node) {
  const CanvasGroup* group = node.GetComponent<CanvasGroup>();
  return group != nullptr && group->enabled() ? group->alpha() : 1.0f;
}

bool Masks(const SceneNode& node) {
  const RectMask* mask = node.GetComponent<RectMask>();
  return mask != nullptr && mask->enabled();
}

// The overlap of two rectangles; an empty one (no size) where they do not meet.
Rect Overlap(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return Rect{x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
}

}  // namespace

Rect DrawList::ScreenRect(const RectTransform& rect) {
  const Rect own = rect.rectInParent();
  const SceneNode* node = rect.node();
  const SceneNode* parent = node != nullptr ? node->parent() : nullptr;
  const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
  if (parentRect == nullptr) return own;
  // rectInParent is measured from the parent's pivot.
  const Rect outer = ScreenRect(*parentRect);
  const Vector2 pivot = parentRect->pivot();
  return Rect{outer.x + outer.width * pivot.x + own.x, outer.y + outer.height * pivot.y + own.y, own.width, own.height};
}

const DrawItem* DrawList::FindByNode(const SceneNode* node) const {
  for (const DrawItem& item : items_)
    if (item.node == node) return &item;
  return nullptr;
}

DrawItem& DrawList::Emit() {
  if (used_ == items_.size()) items_.emplace_back();
  DrawItem& item = items_[used_++];
  // The slot's strings keep their buffers, so a warm list allocates nothing.
  std::string text = std::move(item.text), pictureName = std::move(item.pictureName);
  item = DrawItem{};
  text.clear();
  pictureName.clear();
  item.text = std::move(text);
  item.pictureName = std::move(pictureName);
  return item;
}

void DrawList::Build(const Engine& engine, int screenWidth, int screenHeight) {
  used_ = 0;
  cameras_.clear();
  targets_.clear();
  // Every active camera of the scenes, in hierarchy order.
  ForEachScene(engine, [&](const Scene& scene) {
    for (size_t r = 0; r < scene.rootCount(); ++r)
      scene.GetRoot(r)->VisitSubtree(false, [&](const SceneNode& node) {
        for (size_t i = 0; i < node.componentCount(); ++i)
          if (const auto* camera = dynamic_cast<const Camera*>(node.GetComponentAt(i))) cameras_.push_back(camera);
        return true;
      });
  });
  for (const Camera* camera : cameras_) {
    if (!camera->enabled() || camera->targetTexture == nullptr) continue;
    if (std::find(targets_.begin(), targets_.end(), camera->targetTexture) == targets_.end())
      targets_.push_back(camera->targetTexture);
    const CameraBrain* brain = camera->GetComponent<CameraBrain>();
    const Vector3 p = camera->node()->position();
    WorldPass(engine, View{{p.x, p.y}, brain != nullptr ? brain->orthographicSize : 5.0f, camera->targetTexture->width(),
                           camera->targetTexture->height(), camera->cullingMask, camera->targetTexture});
  }
  if (const Camera* main = Camera::Main(); main != nullptr && main->node() != nullptr) {
    const CameraBrain* brain = main->GetComponent<CameraBrain>();
    const Vector3 p = main->node()->position();
    // A main camera that draws into a texture was drawn above; the screen shows no world then.
    if (main->targetTexture == nullptr)
      WorldPass(engine, View{{p.x, p.y}, brain != nullptr ? brain->orthographicSize : 5.0f, screenWidth, screenHeight,
                             main->cullingMask, nullptr});
  }
  CanvasPass(engine);
  items_.resize(used_);
}

void DrawList::WorldPass(const Engine& engine, const View& view) {
  worldUsed_ = 0;
  ForEachScene(engine, [&](const Scene& scene) {
    for (size_t r = 0; r < scene.rootCount(); ++r) WorldNode(*scene.GetRoot(r), view, 0, 0, false, LayerMask::Default);
  });
  // By layer, group order and order, then in the order met (which makes the sort stable).
  worldOrder_.resize(worldUsed_);
  for (size_t i = 0; i < worldUsed_; ++i) worldOrder_[i] = i;
  std::sort(worldOrder_.begin(), worldOrder_.end(), [this](size_t ia, size_t ib) {
    const WorldEntry& a = world_[ia];
    const WorldEntry& b = world_[ib];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
    if (a.order != b.order) return a.order < b.order;
    return a.index < b.index;
  });
  // World units to pixels: the view is twice the orthographic size high.
  const float size = view.orthographicSize > 0.0f ? view.orthographicSize : 5.0f;
  const float scale = static_cast<float>(view.height) / (2.0f * size);
  const float cx = static_cast<float>(view.width) / 2.0f;
  const float cy = static_cast<float>(view.height) / 2.0f;
  for (const size_t index : worldOrder_) {
    const DrawItem& built = world_[index].item;
    // Built in world units: the centre at rect.x/y, the size in width/height.
    const Rect w = built.rect;
    const Rect screen{cx + (w.x - view.position.x) * scale - w.width * scale / 2.0f,
                      cy + (w.y - view.position.y) * scale - w.height * scale / 2.0f, w.width * scale, w.height * scale};
    // Outside the view (with room for a rotated quad's corners): not drawn.
    const float reach = std::max(screen.width, screen.height);
    if (screen.x + reach < 0.0f || screen.y + reach < 0.0f || screen.x - reach > static_cast<float>(view.width) ||
        screen.y - reach > static_cast<float>(view.height))
      continue;
    // Copied, not moved: both slots keep their strings' buffers for the next frame.
    DrawItem& item = Emit();
    item = built;
    item.rect = screen;
    item.target = view.target;
  }
}

DrawList::WorldEntry& DrawList::NextWorldEntry() {
  if (worldUsed_ == world_.size()) world_.emplace_back();
  WorldEntry& entry = world_[worldUsed_];
  std::string pictureName = std::move(entry.item.pictureName);
  entry = WorldEntry{};
  pictureName.clear();
  entry.item.pictureName = std::move(pictureName);
  entry.index = worldUsed_++;
  return entry;
}

void DrawList::WorldNode(const SceneNode& node, const View& view, int groupLayer, int groupOrder, bool grouped, int layer) {
  if (!node.activeInHierarchy()) return;
  // A node's layer is its nearest collider's, its own or an ancestor's.
  if (const Collider2D* collider = node.GetComponent<Collider2D>()) layer = collider->layer();
  // Canvases are drawn by the canvas pass.
  if (node.GetComponent<Canvas>() != nullptr) return;
  if (const SortingGroup* group = node.GetComponent<SortingGroup>(); group != nullptr && group->enabled()) {
    groupLayer = group->sortingLayerID;
    groupOrder = group->sortingOrder;
    grouped = true;
  }
  const bool visible = InMask(view.cullingMask, layer);
  if (visible) {
    const Vector3 position = node.position();
    const Vector3 scale = node.lossyScale();
    const float rotation = node.eulerAngles().z;
    for (size_t i = 0; i < node.componentCount(); ++i) {
      const Component* component = node.GetComponentAt(i);
      if (!component->enabled()) continue;
      if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component)) {
        const Sprite* sprite = renderer->sprite();
        if (sprite == nullptr) continue;
        const float ppu = sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f;
        WorldEntry& entry = NextWorldEntry();
        entry.layer = groupLayer;
        entry.order = renderer->sortingOrder;
        entry.groupOrder = grouped ? groupOrder : renderer->sortingOrder;
        DrawItem& item = entry.item;
        const Quaternion turn = node.rotation();
        if (std::fabs(turn.x) < 1e-6f && std::fabs(turn.y) < 1e-6f) {
          item.rect = Rect{position.x, position.y, sprite->rectSize.x / ppu * std::fabs(scale.x),
                           sprite->rectSize.y / ppu * std::fabs(scale.y)};
          item.rotation = rotation;
          item.flipX = scale.x < 0.0f;
        } else {
          // Turned out of the screen's plane (a face turned about y): the picture follows its
          // projected axes, so a half turn about y mirrors it and its turn, as for skeletons.
          const Vector3 ex = turn * Vector3(scale.x, 0.0f, 0.0f);
          const Vector3 ey = turn * Vector3(0.0f, scale.y, 0.0f);
          const float along = std::sqrt(ex.x * ex.x + ex.y * ex.y), up = std::sqrt(ey.x * ey.x + ey.y * ey.y);
          item.rect = Rect{position.x, position.y, sprite->rectSize.x / ppu * along, sprite->rectSize.y / ppu * up};
          const float degrees = (up > 0.0f ? std::atan2(-ey.x, ey.y) : std::atan2(ex.y, ex.x)) * 180.0f / 3.14159265f;
          item.rotation = std::fabs(degrees) < 1e-3f ? 0.0f : degrees;
          item.flipX = ex.x * ey.y - ex.y * ey.x < 0.0f;
        }
        item.color = renderer->color();
        item.sprite = sprite;
        item.pictureName = sprite->name;
        item.node = &node;
      } else if (const auto* skeleton = dynamic_cast<const SkeletonInstance*>(component)) {
        if (!skeleton->valid()) continue;
        const MeshRenderer* mesh = node.GetComponent<MeshRenderer>();
        const int sortLayer = grouped ? groupLayer : (mesh != nullptr ? mesh->sortingLayerID : 0);
        const int order = mesh != nullptr ? mesh->sortingOrder : 0;
        const Skeleton& pose = *skeleton->skeleton();
        const SkeletonData& data = pose.data();
        const SkeletonBounds& bounds = data.bounds();
        const Color color = skeleton->color();
        // The node's world axes, worked out once for all its attachments (a face turned about y
        // mirrors x without a negative scale).
        const Vector3 origin = node.TransformPoint({0.0f, 0.0f, 0.0f});
        const Vector3 ex = node.TransformPoint({1.0f, 0.0f, 0.0f}) - origin;
        const Vector3 ey = node.TransformPoint({0.0f, 1.0f, 0.0f}) - origin;
        const auto toWorld = [&](float x, float y) {
          return Vector2(origin.x + ex.x * x + ey.x * y, origin.y + ex.y * x + ey.y * y);
        };
        bool any = false;
        for (size_t s = 0; s < data.slots().size(); ++s) {
          const SkeletonSlotData& slot = data.slots()[s];
          const std::string& attachment = pose.SlotAttachment(s);
          if (attachment.empty() || slot.bone < 0 || slot.bone >= static_cast<int>(pose.bones().size())) continue;
          const Bone& bone = pose.bones()[static_cast<size_t>(slot.bone)];
          WorldEntry& entry = NextWorldEntry();
          entry.layer = sortLayer;
          entry.order = order;
          entry.groupOrder = grouped ? groupOrder : order;
          DrawItem& item = entry.item;
          const Color tint = pose.SlotColor(s);
          item.color = Color(color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a);
          if (const SkeletonAttachmentData* shown = data.FindAttachment(attachment)) {
            // At its size along the bone's axes (their turn and scale), its centre offset from the
            // bone in the bone's own space.
            float cx = 0.0f, cy = 0.0f;
            bone.LocalToWorld(shown->x, shown->y, cx, cy);
            const Vector2 centre = toWorld(cx, cy);
            const float ux = ex.x * bone.worldA() + ey.x * bone.worldC(), uy = ex.y * bone.worldA() + ey.y * bone.worldC();
            const float vx = ex.x * bone.worldB() + ey.x * bone.worldD(), vy = ex.y * bone.worldB() + ey.y * bone.worldD();
            const float along = std::sqrt(ux * ux + uy * uy), up = std::sqrt(vx * vx + vy * vy);
            item.rect = Rect{centre.x, centre.y, shown->width * along, shown->height * up};
            // The picture's up follows the bone's y axis; a mirrored pair of axes flips it. A turn
            // left by rounding (a face turned about y) is none: upright quads draw much cheaper.
            const float degrees = (up > 0.0f ? std::atan2(-vx, vy) : std::atan2(uy, ux)) * 180.0f / 3.14159265f;
            item.rotation = std::fabs(degrees) < 1e-3f ? 0.0f : degrees;
            item.flipX = ux * vy - uy * vx < 0.0f;
            item.pictureName = shown->image;
            if (!shown->sprite.texture.empty()) item.sprite = &shown->sprite;
          } else {
            // Data without the attachment's size: half the skeleton's bounds at the bone.
            const Vector2 at = toWorld(bone.worldX(), bone.worldY());
            item.rect = Rect{at.x, at.y, bounds.width / 2.0f * std::fabs(scale.x), bounds.height / 2.0f * std::fabs(scale.y)};
            item.rotation = rotation + bone.worldRotation();
            item.flipX = scale.x < 0.0f;
            item.pictureName = attachment;
          }
          item.node = &node;
          any = true;
        }
        if (!any) {
          WorldEntry& entry = NextWorldEntry();
          entry.layer = sortLayer;
          entry.order = order;
          entry.groupOrder = grouped ? groupOrder : order;
          DrawItem& item = entry.item;
          const Vector3 centre = node.TransformPoint({bounds.x + bounds.width / 2.0f, bounds.y + bounds.height / 2.0f, 0.0f});
          item.rect = Rect{centre.x, centre.y, bounds.width * std::fabs(scale.x), bounds.height * std::fabs(scale.y)};
          item.rotation = rotation;
          item.color = color;
          item.pictureName = data.bones().empty() ? std::string("skeleton") : data.bones().front().name;
          item.node = &node;
        }
      }
    }
  }
  for (size_t i = 0; i < node.childCount(); ++i) WorldNode(*node.GetChild(i), view, groupLayer, groupOrder, grouped, layer);
}

void DrawList::CanvasPass(const Engine& engine) {
  batches_.clear();
  // Root canvases and nested ones that override the order, in scene order; each is one batch.
  ForEachScene(engine, [&](const Scene& scene) {
    for (size_t r = 0; r < scene.rootCount(); ++r) {
      scene.GetRoot(r)->VisitSubtree(false, [&](const SceneNode& node) {
        const Canvas* canvas = node.GetComponent<Canvas>();
        if (canvas == nullptr || !canvas->enabled()) return true;
        if (canvas->isRootCanvas() || canvas->overrideSorting())
          batches_.push_back({&node, canvas->effectiveSortingOrder(), batches_.size()});
        return true;
      });
    }
  });
  // By order, then in scene order (which makes the sort stable).
  std::sort(batches_.begin(), batches_.end(),
            [](const Batch& a, const Batch& b) { return a.order != b.order ? a.order < b.order : a.index < b.index; });
  for (const Batch& batch : batches_) {
    // The canvas groups above the batch's canvas still fade it, and the masks above still cut it.
    float alpha = 1.0f;
    bool clipped = false;
    Rect clip;
    for (const SceneNode* n = batch.node->parent(); n != nullptr; n = n->parent()) {
      alpha *= GroupAlpha(*n);
      if (!Masks(*n)) continue;
      const RectTransform* maskRect = n->GetComponent<RectTransform>();
      if (maskRect == nullptr) continue;
      const Rect area = ScreenRect(*maskRect);
      clip = clipped ? Overlap(clip, area) : area;
      clipped = true;
    }
    // The batch's canvas is placed by its whole rectangle chain; its subtree from there down.
    const SceneNode* parent = batch.node->parent();
    const RectTransform* parentRect = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    CanvasNode(*batch.node, alpha, true, parentRect, parentRect != nullptr ? ScreenRect(*parentRect) : Rect{},
               clipped ? &clip : nullptr);
  }
}

void DrawList::CanvasNode(const SceneNode& node, float alpha, bool batchRoot, const RectTransform* parentRect,
                          const Rect& parentScreen, const Rect* clip) {
  if (!node.activeInHierarchy()) return;
  if (!batchRoot) {
    // A nested canvas of its own order is drawn in its own batch.
    if (const Canvas* canvas = node.GetComponent<Canvas>(); canvas != nullptr && canvas->enabled() && canvas->overrideSorting())
      return;
  }
  alpha *= GroupAlpha(node);
  const RectTransform* rectTransform = node.GetComponent<RectTransform>();
  // As ScreenRect gives it, from the parent's screen rectangle instead of the whole chain again.
  Rect screen;
  if (rectTransform != nullptr) {
    if (parentRect == nullptr) {
      screen = rectTransform->rectInParent();
    } else {
      const Vector2 pivot = parentRect->pivot();
      const Rect own = rectTransform->RectIn(
          Rect{-parentScreen.width * pivot.x, -parentScreen.height * pivot.y, parentScreen.width, parentScreen.height});
      screen = Rect{parentScreen.x + parentScreen.width * pivot.x + own.x, parentScreen.y + parentScreen.height * pivot.y + own.y,
                    own.width, own.height};
    }
  }
  const size_t firstItem = used_;
  if (rectTransform != nullptr && alpha > 0.0f) {
    for (size_t i = 0; i < node.componentCount(); ++i) {
      const Component* component = node.GetComponentAt(i);
      if (!component->enabled()) continue;
      if (const auto* image = dynamic_cast<const Image*>(component)) {
        const float amount = image->fillAmount();
        if (image->type() == Image::Type::Filled && amount <= 0.0f) continue;
        DrawItem& item = Emit();
        item.rect = screen;
        item.color = image->color();
        item.color.a *= alpha;
        item.sprite = image->sprite();
        if (item.sprite != nullptr) item.pictureName = item.sprite->name;
        item.missingPicture = item.sprite == nullptr && image->color() == Color::white();
        item.node = &node;
        if (image->type() == Image::Type::Sliced && item.sprite != nullptr && item.sprite->hasBorder()) {
          item.sliced = true;
          item.sliceScale = 1.0f / image->pixelsPerUnitMultiplier();
        }
        if (image->type() == Image::Type::Filled) {
          item.fillMethod = image->fillMethod();
          item.fillAmount = amount;
          if (item.fillMethod == Image::FillMethod::Horizontal) {
            item.rect.width *= amount;
            item.uv.width = amount;
          } else if (item.fillMethod == Image::FillMethod::Vertical) {
            item.rect.height *= amount;
            item.uv.height = amount;
          } else if (amount < 1.0f) {
            item.radialFill = true;
          }
        }
      } else if (const auto* raw = dynamic_cast<const RawImage*>(component)) {
        DrawItem& item = Emit();
        item.kind = DrawItem::Kind::RawImage;
        item.rect = screen;
        item.color = raw->color();
        item.color.a *= alpha;
        item.uv = raw->uvRect();
        item.source = raw->texture();
        item.node = &node;
      } else if (const auto* label = dynamic_cast<const Label*>(component)) {
        if (label->text().empty()) continue;
        DrawItem& item = Emit();
        item.kind = DrawItem::Kind::Text;
        item.rect = screen;
        item.color = label->color();
        item.color.a *= alpha;
        item.text = label->text();
        item.richText = label->richText();
        item.fontSize = label->fontSize();
        item.font = label->font();
        item.alignment = label->alignment();
        item.label = label;
        item.node = &node;
      }
    }
  }
  if (clip != nullptr)
    for (size_t i = firstItem; i < used_; ++i) {
      items_[i].clipped = true;
      items_[i].clip = *clip;
    }
  // A mask cuts what lies below it, within what the masks above it leave.
  Rect childClip;
  if (rectTransform != nullptr && Masks(node)) {
    childClip = clip != nullptr ? Overlap(*clip, screen) : screen;
    clip = &childClip;
  }
  for (size_t i = 0; i < node.childCount(); ++i) CanvasNode(*node.GetChild(i), alpha, false, rectTransform, screen, clip);
}

}  // namespace platform
