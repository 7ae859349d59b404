#pragma once
// A decorative rain of lights: they start on a line between two marks, at steps of intervalWidth
// with a little sideways jitter, fall to a height and go back to their pool. It runs by itself
// while enabled and starts over on each enable; the seeded random source places them.
//
// Layout values (paths below this node): "pool" (LightOfTreePool), "lightRoot" (parent of the
// falling lights), "startTransform", "endTransform", "dropEndPosition"; "intervalTime",
// "intervalWidth", "randomWidth".
#include <deque>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"

class LightOfTree;
class LightOfTreePool;
namespace platform {
class SceneNode;
}  // namespace platform

class LightCloud : public platform::Component {
 public:
  static constexpr const char* ClassName = "LightCloud";

  LightCloud() = default;
  // A copy (a template instantiated) keeps the layout values.
  LightCloud(const LightCloud& other);
  ~LightCloud() override;

  // One frame of the rain.
  void OnUpdate(float deltaTime);

  const std::vector<LightOfTree*>& ActiveLights() const { return activeLights; }
  platform::Vector2 PositionTerm() const { return positionTerm; }
  platform::Vector2 MovePosition() const { return movePosition; }
  int WidthRandomCount() const { return widthRandomCount; }
  float NextSpawnTime() const { return nextSpawnTime; }

  LightOfTreePool* pool = nullptr;
  platform::SceneNode* lightRoot = nullptr;
  platform::SceneNode* startTransform = nullptr;
  platform::SceneNode* endTransform = nullptr;
  platform::SceneNode* dropEndPosition = nullptr;
  std::string poolPath = "Pool";
  std::string lightRootPath = "Lights";
  std::string startPath = "Start";
  std::string endPath = "End";
  std::string dropEndPath = "DropEnd";
  float intervalTime = 5.0f;
  float intervalWidth = 50.0f;
  float randomWidth = 10.0f;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Spawn();
  platform::Vector2 GetRandomStartPosition() const;
  void OnFinishLight(LightOfTree* light);
  void Remove(LightOfTree* light);

  platform::Vector2 startPosition;
  platform::Vector2 endPosition;
  platform::Vector2 positionTerm;
  platform::Vector2 movePosition;
  float spawnWidth = 0.0f;
  int widthRandomCount = 0;
  float nextSpawnTime = 0.0f;
  std::vector<LightOfTree*> activeLights;
  std::deque<LightOfTree*> finishQueue;
};

// Registers the cloud, the light and its pool for templates.
void RegisterLightCloudTypes();
