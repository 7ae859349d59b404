/*
 * Spawns pooled lights one at a time along a start line and drives their fall. OnEnable measures
 * the line and spawns the first light; OnUpdate then moves the active ones, hands each finished
 * one to its hide animation and pushes it to the pool once that has reported back. A light is thus
 * in activeLights while it falls, in neither list while it hides, and in finishQueue until the
 * next update.
 */
#include "ui/windows/shop/light_cloud.h"

#include <algorithm>
#include <cmath>

#include "platform/component_types.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "ui/windows/shop/light_of_tree.h"

namespace {

platform::Vector2 LocalXY(const platform::SceneNode* node) {
  if (node == nullptr) return {};
  const platform::Vector3 p = node->localPosition();
  return {p.x, p.y};
}

}  // namespace

// The node and pool pointers stay null here; Awake finds this copy's own from the paths.
LightCloud::LightCloud(const LightCloud& other)
    : platform::Component(other),
      poolPath(other.poolPath),
      lightRootPath(other.lightRootPath),
      startPath(other.startPath),
      endPath(other.endPath),
      dropEndPath(other.dropEndPath),
      intervalTime(other.intervalTime),
      intervalWidth(other.intervalWidth),
      randomWidth(other.randomWidth) {}

LightCloud::~LightCloud() = default;

void LightCloud::Awake() {
  platform::SceneNode* own = node();
  platform::SceneNode* poolNode = own->Find(poolPath);
  pool = poolNode != nullptr ? poolNode->GetComponent<LightOfTreePool>() : nullptr;
  lightRoot = own->Find(lightRootPath);
  startTransform = own->Find(startPath);
  endTransform = own->Find(endPath);
  dropEndPosition = own->Find(dropEndPath);
}

void LightCloud::OnEnable() {
  startPosition = LocalXY(startTransform);
  endPosition = LocalXY(endTransform);
  spawnWidth = platform::Vector2::Distance(startPosition, endPosition);
  positionTerm = (endPosition - startPosition).normalized() * intervalWidth;
  // A zero step would divide by nothing: every light then starts at the first point.
  widthRandomCount = intervalWidth > 0.0f ? static_cast<int>(std::floor(spawnWidth / intervalWidth)) : 0;
  // No sideways move, as the light adds its own sway; a drop end at y -400 and a start at 100 give
  // a move of -500.
  movePosition = {0.0f, LocalXY(dropEndPosition).y - startPosition.y};
  nextSpawnTime = 0.0f;
  // The pool may wake after this node: make sure its lights exist.
  if (pool != nullptr) {
    pool->Setup();
    pool->Clear();
  }
  // Emptied along with the pool, so the new run drives only lights it spawned itself.
  activeLights.clear();
  finishQueue.clear();
  Spawn();
}

void LightCloud::Update() { OnUpdate(platform::Time::deltaTime()); }

void LightCloud::OnUpdate(float deltaTime) {
  // The hide callback fires later, when this cloud may be gone; the reference then yields null
  // instead of a dangling pointer.
  const platform::ObjectRef<LightCloud> self(this);
  // Backwards, so erasing an entry doesn't shift those still to be visited.
  for (size_t i = activeLights.size(); i-- > 0;) {
    LightOfTree* light = activeLights[i];
    if (!light->OnUpdate(deltaTime)) continue;
    light->HideAnimation([self](LightOfTree* finished) {
      if (LightCloud* cloud = self.Get()) cloud->OnFinishLight(finished);
    });
    activeLights.erase(activeLights.begin() + static_cast<std::ptrdiff_t>(i));
  }
  while (!finishQueue.empty()) {
    LightOfTree* light = finishQueue.front();
    finishQueue.pop_front();
    Remove(light);
    if (pool != nullptr) pool->Push(light);
  }
  if (nextSpawnTime >= intervalTime) Spawn();
  nextSpawnTime += deltaTime;
}

void LightCloud::Spawn() {
  LightOfTree* light = pool != nullptr ? pool->Pop(lightRoot != nullptr ? lightRoot : node()) : nullptr;
  // The timer isn't reset when no light is available, so once the interval has passed each frame
  // tries again.
  if (light == nullptr) return;
  const platform::Vector2 start = GetRandomStartPosition();
  const float duration = platform::Random::Range(5.0f, 7.0f);
  light->Play(start, movePosition, duration);
  activeLights.push_back(light);
  // Starting below zero stretches the wait by up to 0.2 s: at an interval of 5 the next light is
  // due after 5 to 5.2 s.
  nextSpawnTime = -platform::Random::Range(0.0f, 0.2f);
}

platform::Vector2 LightCloud::GetRandomStartPosition() const {
  // The upper end is excluded, as with the sprite index in LightOfTree::Play: a count of 6 picks
  // steps 0 to 5.
  const int k = widthRandomCount > 0 ? platform::Random::Range(0, widthRandomCount) : 0;
  const float r = platform::Random::Range(0.0f, randomWidth);
  return {startPosition.x + positionTerm.x * static_cast<float>(k) + r - randomWidth / 2.0f,
          startPosition.y + positionTerm.y * static_cast<float>(k)};
}

void LightCloud::OnFinishLight(LightOfTree* light) {
  light->Hide();
  // The light is still inside its FinishLater routine, which its OnPush would stop, so the return
  // to the pool waits for OnUpdate.
  finishQueue.push_back(light);
}

void LightCloud::Remove(LightOfTree* light) {
  const auto it = std::find(activeLights.begin(), activeLights.end(), light);
  if (it != activeLights.end()) activeLights.erase(it);
}

void RegisterLightCloudTypes() {
  using platform::ComponentTypes;
  using platform::ReadProperty;
  ComponentTypes::Register<LightCloud>(LightCloud::ClassName, [](LightCloud& cloud, const platform::AssetJson& p) {
    ReadProperty(p, "pool", cloud.poolPath);
    ReadProperty(p, "lightRoot", cloud.lightRootPath);
    ReadProperty(p, "startTransform", cloud.startPath);
    ReadProperty(p, "endTransform", cloud.endPath);
    ReadProperty(p, "dropEndPosition", cloud.dropEndPath);
    ReadProperty(p, "intervalTime", cloud.intervalTime);
    ReadProperty(p, "intervalWidth", cloud.intervalWidth);
    ReadProperty(p, "randomWidth", cloud.randomWidth);
  });
  ComponentTypes::Register<LightOfTree>(LightOfTree::ClassName, [](LightOfTree& light, const platform::AssetJson& p) {
    ReadProperty(p, "img", light.imgPath);
    ReadProperty(p, "randomSprites", light.randomSprites);
    ReadProperty(p, "dropCurve", light.dropCurve);
    ReadProperty(p, "widthCurve", light.widthCurve);
    ReadProperty(p, "widthMin", light.widthMin);
    ReadProperty(p, "widthMax", light.widthMax);
    ReadProperty(p, "duration", light.duration);
    ReadProperty(p, "blinkScaleMin", light.blinkAnimation.scaleMin);
    ReadProperty(p, "blinkScaleMax", light.blinkAnimation.scaleMax);
    ReadProperty(p, "blinkPeriod", light.blinkAnimation.period);
  });
  ComponentTypes::Register<LightOfTreePool>(LightOfTreePool::ClassName, [](LightOfTreePool& pool, const platform::AssetJson& p) {
    ReadProperty(p, "prefab", pool.prefabPath);
  });
}
