/*
 * Takes a light through Play, repeated OnUpdate calls, HideAnimation and OnPush. OnUpdate derives
 * position, alpha and scale from the elapsed time and reports when the fall has ended;
 * HideAnimation then lets a short routine pass the light back to its owner through a one-shot
 * callback. The pool builds its instances from a template node found by path.
 */
#include "ui/windows/shop/light_of_tree.h"

#include <algorithm>
#include <cmath>

#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"

float LightOfTree::Blink::Advance(float dt) {
  elapsed += dt;
  if (period <= 0.0f) return scaleMin;
  // A triangle wave: with scales 0.8 to 1.2 and a period of 1 s, 0.25 s gives a swing of 0.5 and a
  // scale of 1.0, 0.5 s the full 1.2.
  const float phase = std::fmod(elapsed, period) / period;
  const float swing = phase < 0.5f ? phase * 2.0f : (1.0f - phase) * 2.0f;
  return scaleMin + (scaleMax - scaleMin) * swing;
}

LightOfTree::LightOfTree(const LightOfTree& other)
    : platform::Component(other),
      IPoolItem(other),
      imgPath(other.imgPath),
      randomSprites(other.randomSprites),
      dropCurve(other.dropCurve),
      widthCurve(other.widthCurve),
      widthMin(other.widthMin),
      widthMax(other.widthMax),
      blinkAnimation(other.blinkAnimation),
      duration(other.duration) {
  // A copy starts with its pulse stopped and rewound, even when the source was in mid-fall.
  blinkAnimation.elapsed = 0.0f;
  blinkAnimation.playing = false;
}

LightOfTree::~LightOfTree() = default;

void LightOfTree::Awake() {
  platform::SceneNode* own = node();
  platform::SceneNode* imageNode = imgPath.empty() ? own : own->Find(imgPath);
  img = imageNode != nullptr ? imageNode->GetComponent<platform::Image>() : nullptr;
}

void LightOfTree::Play(platform::Vector2 start, platform::Vector2 move, float fallDuration) {
  if (img != nullptr && !randomSprites.empty()) {
    const std::string& name = randomSprites[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(randomSprites.size())))];
    img->SetSprite(ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(name) : nullptr);
    img->SetNativeSize();
  }
  if (img != nullptr) img->SetAlpha(1.0f);
  startPosition = start;
  movePosition = move;
  duration = fallDuration;
  node()->SetLocalPosition({start.x, start.y, 0.0f});
  elapsed = 0.0f;
  isFinish = false;
  blinkAnimation.Restart();
}

bool LightOfTree::OnUpdate(float deltaTime) {
  if (isFinish) return true;
  elapsed += deltaTime;
  const float t = duration > 0.0f ? elapsed / duration : 1.0f;
  const float a = dropCurve.Evaluate(t);
  const float b = std::clamp(a, 0.0f, 1.0f);
  const float c = std::clamp(widthCurve.Evaluate(t), 0.0f, 1.0f);
  // The sway runs from widthMin to widthMax: at the defaults of -20 and 20 a curve value of 0.5
  // adds nothing.
  node()->SetLocalPosition({startPosition.x + movePosition.x * b + widthMin + (widthMax - widthMin) * c,
                            startPosition.y + movePosition.y * b, 0.0f});
  // The fade reads the curve before the clamp, so a curve past 1 fades it out entirely.
  const float alpha = a <= 0.6f ? 1.0f : 1.0f - (a - 0.6f) / 0.4f;
  // Alpha stays full until the drop curve passes 0.6; at 0.8 it is 1 - 0.2 / 0.4 = 0.5.
  if (img != nullptr) img->SetAlpha(alpha);
  if (blinkAnimation.playing) {
    const float scale = blinkAnimation.Advance(deltaTime);
    node()->SetLocalScale({scale, scale, 1.0f});
  }
  isFinish = duration <= elapsed;
  return isFinish;
}

void LightOfTree::HideAnimation(std::function<void(LightOfTree*)> finish) {
  blinkAnimation.Pause();
  onFinish = std::move(finish);
  // A second call replaces the first, so only the latest callback runs.
  StopRoutine(finishRoutine);
  finishRoutine = StartRoutine(FinishLater());
}

platform::Routine LightOfTree::FinishLater() {
  co_await platform::WaitForSeconds{0.1f};
  // Taken out of the member before the call, so a callback that pushes the light or sets a new
  // finish doesn't destroy the function being run.
  std::function<void(LightOfTree*)> finish = std::move(onFinish);
  onFinish = nullptr;
  if (finish) finish(this);
}

void LightOfTree::Hide() {
  if (img != nullptr) img->SetAlpha(0.0f);
}

void LightOfTree::OnPush() {
  // A light taken back early must not report a finish from the pool.
  StopRoutine(finishRoutine);
  onFinish = nullptr;
  blinkAnimation.Pause();
  if (img != nullptr) img->SetSprite(nullptr);
}

void LightOfTree::OnPoolDestroy() {
  if (img != nullptr) img->SetSprite(nullptr);
  randomSprites.clear();
}

void LightOfTree::OnDestroy() {
  onFinish = nullptr;
  if (img != nullptr) img->SetSprite(nullptr);
  randomSprites.clear();
}

void LightOfTreePool::Setup() {
  if (prefab != nullptr || node() == nullptr) return;
  const platform::SceneNode* found = prefabPath.empty() ? nullptr : node()->Find(prefabPath);
  if (found == nullptr) return;
  // Stored only when found, so a call that finds nothing leaves a later one free to try again;
  // once set, it keeps Initialize from running twice.
  prefab = found;
  Initialize(POOL_SIZE, true, true);
}
