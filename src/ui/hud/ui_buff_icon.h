#pragma once
// One icon of a buff strip, kept by the strip's pool: the buff's picture and its remaining time.
#include <cstdint>
#include <functional>
#include <string>

#include "core/object_pool.h"
#include "model/buffs/buff_status.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class UIBuffIcon : public platform::Component, public IPoolItem {
 public:
  UIBuffIcon() = default;
  // A copy (a new icon made from the template) keeps the settings only.
  UIBuffIcon(const UIBuffIcon& other)
      : Component(other), IPoolItem(other), iconPath(other.iconPath), remainTimeLabelPath(other.remainTimeLabelPath) {}

  // Shows the buff and keeps the tap callback; the time is written at once.
  void Refresh(const BuffData& data, std::function<void(UIBuffIcon*)> onClick);
  // Rewrites the label only when the whole seconds left changed.
  void RefreshRemainTime();
  void OnUpdate(float deltaTime) {
    (void)deltaTime;
    RefreshRemainTime();
  }
  // The icon's button.
  void OnClick();

  void OnCreat() override;
  void OnPop() override { ClearView(); }
  void OnPush() override;
  void OnPoolDestroy() override { ClearView(); }

  // Template parts, by path below the icon (empty: the icon's own node).
  std::string iconPath = "Icon";
  std::string remainTimeLabelPath = "RemainTime";

  platform::Image* icon = nullptr;
  // May be absent: the icon then shows no time.
  platform::Label* remainTimeLabel = nullptr;
  BuffData Data;
  std::function<void(UIBuffIcon*)> onClick;
  int64_t lastRemainTime = -1;

 private:
  void ClearView();
  bool partsFound_ = false;
};

class UIBuffIconPool : public ComponentPool<UIBuffIcon> {
 public:
  // The icon template: a child of the pool's node by this path, unless one is set.
  std::string prefabPath = "Icon";
  // Finds the template; safe to call more than once.
  void FindPrefab();

 protected:
  void Awake() override { FindPrefab(); }
};
