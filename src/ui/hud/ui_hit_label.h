#pragma once
// The labels that rise from the name plates: the base hit label with its clip, the fixed-graphic
// label (miss, block, critical mark), and their pool. Every hit label takes the shared scale of the
// damage-text size option; the clip is stepped by hand with the UI update time and its end event
// calls OnComplete.
//
// Template properties: "scaleRoot" (the path of the part that takes the scale; empty for the node).
#include <functional>
#include <string>

#include "core/object_pool.h"
#include "model/player/damage_text_setting.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class Animator;
class SceneNode;
}  // namespace platform

class UIHitLabel : public platform::Component, public IPoolItem {
 public:
  using Callback = std::function<void(UIHitLabel*)>;

  UIHitLabel() = default;
  UIHitLabel(const UIHitLabel& other);

  // Shared by every hit label: the scale of the numbers and their format (1: unit letters), kept
  // with the hero's options (DamageTextSetting).
  static inline platform::Vector3& SettingScale = DamageTextSetting::scale;
  static inline int& SettingDisplayType = DamageTextSetting::displayType;
  // The size option in percent, clamped to 10 % ... 100 %.
  static void SetScale(float value) { DamageTextSetting::SetScale(value); }
  // The nearest integer, a half going to the even neighbour.
  static void SetDisplayType(float value) { DamageTextSetting::SetDisplayType(value); }

  void OnCreat() override;
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override {}
  // What a label of this kind does on its way back to the pool.
  virtual void OnPushLabel() {}

  // A new random sideways offset and the given height, the shared scale, not finished.
  void Refresh(float yOffset);
  // The plate's position; the label adds its offset.
  platform::Vector3 LocalPosition() const;
  void SetLocalPosition(platform::Vector3 position);
  float YOffset() const { return followOffset.y; }
  // Steps the clip by the UI update time.
  void OnUpdate(float deltaTime);
  // The clip's end.
  void OnComplete() { IsFinish = true; }
  // Back to the pool it came from.
  void Close();
  void SetOnComplete(Callback callback) { onComplete = std::move(callback); }

  std::string scaleRootPath;
  platform::Animator* animator = nullptr;
  platform::SceneNode* scaleRoot = nullptr;
  platform::Vector2 defaultScale{1.0f, 1.0f};
  platform::Vector2 followOffset{0.0f, 0.0f};
  bool IsFinish = false;

 protected:
  void Awake() override { Link(); }

 private:
  void Link();
  Callback onComplete;
  bool linked_ = false;
};

// A fixed graphic (miss, block, critical).
class UIHitLabelDefault : public UIHitLabel {
 public:
  void Play(float yOffset) { Refresh(yOffset); }
};

// A pool of hit labels whose labels return to it when closed.
class UIHitLabelPool : public ComponentPool<UIHitLabel> {
 protected:
  UIHitLabel* CreateNewItem() override;
};
