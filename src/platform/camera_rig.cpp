/*
 * Chooses which virtual camera the real one follows and converts between world and screen points.
 * Virtual and real cameras enter process-wide lists of raw pointers when they wake and leave them
 * when destroyed. On each step the brain picks a live virtual camera, takes its position, lets an
 * enabled confiner limit it, then moves its own node and copies the size. The conversions keep no
 * state: they read that node and size afresh, so their answers change once the brain has stepped.
 */
#include "platform/camera_rig.h"

#include <algorithm>

#include "platform/component_types.h"
#include "platform/physics/collider2d.h"
#include "platform/render_texture.h"
#include "platform/scene_node.h"
#include "platform/ui/screen.h"

namespace platform {
namespace {

std::vector<VirtualCamera*>& Cameras() {
  static std::vector<VirtualCamera*> cameras;
  return cameras;
}
std::vector<Camera*>& RealCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
long long& EnableCounter() {
  static long long counter = 0;
  return counter;
}

}  // namespace

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Cameras(); }

void VirtualCamera::Awake() {
  // The flag keeps a second Awake from listing the camera twice; OnDestroy clears it so that a
  // later Awake can list it again.
  if (!listed_) Cameras().push_back(this);
  listed_ = true;
}
void VirtualCamera::OnEnable() { enableStamp_ = ++EnableCounter(); }
// Covers a camera that goes without OnDestroy; erasing one already gone does nothing.
VirtualCamera::~VirtualCamera() { std::erase(Cameras(), this); }

void VirtualCamera::OnDestroy() {
  std::erase(Cameras(), this);
  listed_ = false;
}

Vector2 VirtualCamera::State() const {
  if (Follow != nullptr) return Follow->position();
  return node() != nullptr ? Vector2(node()->position()) : Vector2::zero();
}

std::optional<CameraConfiner2D::Bounds> CameraConfiner2D::ReadBounds() const {
  if (boundingShape_ == nullptr) return std::nullopt;
  const Vector2 c = boundingShape_->WorldCenter();
  switch (boundingShape_->Shape()) {
    case ColliderShape::Box: {
      const Vector2 h = static_cast<BoxCollider2D*>(boundingShape_)->WorldHalfExtents();
      return Bounds{c - h, c + h};
    }
    case ColliderShape::Circle: {
      // A circle at (2, 1) with radius 3 gives the box from (-1, -2) to (5, 4).
      const float r = static_cast<CircleCollider2D*>(boundingShape_)->WorldRadius();
      return Bounds{c - Vector2{r, r}, c + Vector2{r, r}};
    }
    case ColliderShape::Capsule: {
      const Vector2 h = static_cast<CapsuleCollider2D*>(boundingShape_)->WorldHalfExtents();
      return Bounds{c - h, c + h};
    }
    case ColliderShape::Polygon: {
      const std::vector<Vector2> points = static_cast<PolygonCollider2D*>(boundingShape_)->WorldPoints();
      if (points.empty()) return std::nullopt;
      // Grown from the first point, not from zero, so a polygon far from the origin does not take
      // the origin into its box.
      Bounds b{points.front(), points.front()};
      for (const Vector2& p : points) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
      }
      return b;
    }
  }
  return std::nullopt;
}

Vector2 CameraConfiner2D::Confine(Vector2 position, float orthographicSize, float aspect) {
  // Only a successful read is kept: without a shape, or with an empty polygon, the position passes
  // unchanged and the next call reads again.
  if (!cached_) cached_ = ReadBounds();
  if (!cached_) return position;
  const Vector2 half{orthographicSize * aspect, orthographicSize};
  const auto axis = [](float p, float lo, float hi, float h) {
    // With bounds 0 to 30 and a half-width of 8, a position of 3 becomes 8 and one of 28 becomes
    // 22; with bounds 0 to 10 the view does not fit and the result is 5. This test also keeps the
    // lower limit of the clamp from passing the upper, which std::clamp requires.
    if (hi - lo <= 2.0f * h) return (lo + hi) * 0.5f;
    return std::clamp(p, lo + h, hi - h);
  };
  return {axis(position.x, cached_->min.x, cached_->max.x, half.x),
          axis(position.y, cached_->min.y, cached_->max.y, half.y)};
}

VirtualCamera* CameraBrain::ActiveCamera() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : VirtualCamera::All()) {
    // The list spans the whole process, so cameras of other engines are passed over here.
    if (!camera->IsLive() || camera->engine() != engine()) continue;
    if (best == nullptr || camera->priority > best->priority ||
        (camera->priority == best->priority && camera->EnableStamp() > best->EnableStamp()))
      best = camera;
  }
  return best;
}

void CameraBrain::Step() {
  VirtualCamera* camera = ActiveCamera();
  // With no live camera the node and the size stay as the last step left them.
  if (camera == nullptr || node() == nullptr) return;
  Vector2 position = camera->State();
  // The confiner is looked up on the virtual camera, not on the brain; the view it fits has that
  // camera's size and this brain's aspect.
  if (CameraConfiner2D* confiner = camera->GetComponent<CameraConfiner2D>(); confiner != nullptr && confiner->enabled())
    position = confiner->Confine(position, camera->orthographicSize, aspect);
  const Vector3 current = node()->position();
  // Only x and y follow; the node keeps its own z, from which WorldToScreenPoint measures depth.
  node()->SetPosition({position.x, position.y, current.z});
  orthographicSize = camera->orthographicSize;
}

Camera::~Camera() { std::erase(RealCameras(), this); }

void Camera::Awake() {
  if (!listed_) RealCameras().push_back(this);
  listed_ = true;
}

void Camera::OnDestroy() {
  std::erase(RealCameras(), this);
  listed_ = false;
}

Camera* Camera::Main() {
  for (Camera* camera : RealCameras())
    if (camera->isMain && camera->isActiveAndEnabled()) return camera;
  return nullptr;
}

namespace {

// Pixels per world unit, the screen's centre and the camera's place, as the drawing uses them.
struct ViewMapping {
  float scale;
  Vector2 centre;
  Vector2 at;
};

ViewMapping MappingOf(const Camera& camera) {
  const CameraBrain* brain = camera.GetComponent<CameraBrain>();
  // The fallback also covers a size of zero or less, which would break the division below.
  const float size = brain != nullptr && brain->orthographicSize > 0.0f ? brain->orthographicSize : 5.0f;
  const RenderTexture* target = camera.targetTexture;
  const float width = static_cast<float>(target != nullptr ? target->width() : Screen::width());
  const float height = static_cast<float>(target != nullptr ? target->height() : Screen::height());
  const Vector3 at = camera.node() != nullptr ? camera.node()->position() : Vector3::zero();
  // One scale, taken from the height, serves both axes: 1080 pixels at size 5 give 108 pixels per
  // unit. The width only places the centre.
  return {height / (2.0f * size), {width / 2.0f, height / 2.0f}, {at.x, at.y}};
}

}  // namespace

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
  const ViewMapping view = MappingOf(*this);
  // On a 1920 by 1080 screen at size 5, with the camera at (2, 0), the screen point (1068, 540)
  // lies 108 pixels right of the centre and gives the world point (3, 0).
  return Vector2(view.at.x + (screen.x - view.centre.x) / view.scale, view.at.y + (screen.y - view.centre.y) / view.scale);
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
  const ViewMapping view = MappingOf(*this);
  return Vector2(view.centre.x + (world.x - view.at.x) * view.scale, view.centre.y + (world.y - view.at.y) * view.scale);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector2 screen = WorldToScreenPoint(Vector2(world.x, world.y));
  const float depth = node() != nullptr ? node()->position().z : 0.0f;
  // With the camera at z -10, a point at z 0 gets depth 10; one behind the camera gets a negative
  // depth.
  return {screen.x, screen.y, world.z - depth};
}

// The node to follow, the bounding shape and the target texture are not read from properties here,
// so code must set them after the components are made.
void RegisterCameraComponentTypes() {
  ComponentTypes::Register<VirtualCamera>("VirtualCamera", [](VirtualCamera& camera, const AssetJson& p) {
    ReadProperty(p, "orthographicSize", camera.orthographicSize);
    ReadProperty(p, "priority", camera.priority);
  });
  ComponentTypes::Register<CameraConfiner2D>("CameraConfiner2D");
  ComponentTypes::Register<CameraBrain>("CameraBrain", [](CameraBrain& brain, const AssetJson& p) {
    ReadProperty(p, "aspect", brain.aspect);
  });
  ComponentTypes::Register<Camera>("Camera", [](Camera& camera, const AssetJson& p) {
    ReadProperty(p, "cullingMask", camera.cullingMask);
    ReadProperty(p, "main", camera.isMain);
  });
}

}  // namespace platform
