#pragma once
// The follow-camera rig: virtual cameras that follow a node with an orthographic size, shown and
// hidden; a 2D confiner that keeps a camera's view inside a bounding collider; and a brain that moves
// the real camera to the live virtual camera of the highest priority when it is stepped.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

class Collider2D;
class RenderTexture;
class SceneNode;

class VirtualCamera : public Component {
 public:
  VirtualCamera() = default;
  VirtualCamera(const VirtualCamera& other)
      : Component(other), orthographicSize(other.orthographicSize), priority(other.priority) {}
  ~VirtualCamera() override;

  // Half the view's height in world units.
  float orthographicSize = 5.0f;
  int priority = 10;
  // The node followed (not owned); none leaves the camera where it is.
  SceneNode* Follow = nullptr;

  // Live: enabled and its node active in a loaded scene.
  bool IsLive() const { return isActiveAndEnabled(); }
  // The camera's world position, following its target when it has one.
  Vector2 State() const;
  // Order of the last enabling, to break priority ties toward the newest.
  long long EnableStamp() const { return enableStamp_; }

  static const std::vector<VirtualCamera*>& All();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  long long enableStamp_ = 0;
  bool listed_ = false;
};

// Keeps the view of the camera on the same node inside the bounding shape's world bounds. The
// bounds are read once and cached; InvalidateCache reads them again (after the shape moved or was
// replaced).
class CameraConfiner2D : public Component {
 public:
  CameraConfiner2D() = default;
  CameraConfiner2D(const CameraConfiner2D& other) : Component(other) {}

  void SetBoundingShape(Collider2D* shape) {
    boundingShape_ = shape;
    InvalidateCache();
  }
  Collider2D* BoundingShape() const { return boundingShape_; }
  void InvalidateCache() { cached_.reset(); }

  // The position moved so that a view of that half-height and aspect (width over height) stays in
  // the bounds; centred on an axis where the view is larger than the bounds.
  Vector2 Confine(Vector2 position, float orthographicSize, float aspect);

 private:
  struct Bounds {
    Vector2 min, max;
  };
  std::optional<Bounds> ReadBounds() const;

  Collider2D* boundingShape_ = nullptr;
  std::optional<Bounds> cached_;
};

// Sits on the real camera's node; Step places that node at the chosen virtual camera. It steps itself
// after every frame's updates, so the view follows what the game moved in that frame.
class CameraBrain : public Component {
 public:
  float aspect = 16.0f / 9.0f;
  // The live virtual camera of the highest priority in the brain's scene (the one enabled last on a
  // tie), or none.
  VirtualCamera* ActiveCamera() const;
  // Moves this node to the active camera's confined position and takes its orthographic size.
  void Step();
  float orthographicSize = 5.0f;

 protected:
  void LateUpdate() override { Step(); }
};

// The real camera: what it draws is chosen by layer. The main camera is the first live one marked
// main, in the order they woke.
class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera& other) : Component(other), cullingMask(other.cullingMask), isMain(other.isMain) {}
  ~Camera() override;

  // One bit per layer (LayerMask); every layer by default.
  int32_t cullingMask = -1;
  bool isMain = false;
  // The picture drawn into instead of the screen; none draws to the screen (not owned, not copied).
  RenderTexture* targetTexture = nullptr;

  static Camera* Main();
  // The world point (depth 0) drawn at a screen point (pixels from the bottom-left corner): the
  // view is centred on the camera's node and twice its brain's orthographic size high.
  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  // The screen point at which a world point is drawn; the inverse of ScreenToWorldPoint. The view is
  // twice its brain's orthographic size high (5 without a brain); with a depth, z is the distance in
  // front of the camera.
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool listed_ = false;
};

// The template types "VirtualCamera" (orthographicSize, priority), "CameraConfiner2D" (the shape is
// given at run time), "CameraBrain" (aspect) and "Camera" (cullingMask, main).
void RegisterCameraComponentTypes();

}  // namespace platform
