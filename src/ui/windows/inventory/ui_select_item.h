#pragma once
// A reward cell that can be selected: a selected mark, a label reading "cancel" or "select", and a
// select button that reports the cell. It never shows a count.
//
// The template's parts: those of UIRewardIcon, plus "SelectLabel" (Label), "SelectedObj" (the
// mark) and "BtnSelect" (Button, optional).
#include <cstdint>
#include <functional>

#include "core/object_pool.h"
#include "ui/framework/ui_reward_icon.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class UISelectItem : public UIRewardIcon {
 public:
  using Callback = std::function<void(UISelectItem*)>;

  UISelectItem() = default;
  UISelectItem(const UISelectItem& other) : UIRewardIcon(other) {}

  void SetSelect(bool isSelect);
  bool IsSelected() const;
  void OnClickIcon();
  void SetOnClickIcon(Callback callback) { onClickIcon = std::move(callback); }
  void SetCountLabel(int64_t count) override { (void)count; }

  platform::Label* selectLabel = nullptr;
  platform::SceneNode* selectedObj = nullptr;
  Callback onClickIcon;

 protected:
  void Awake() override;
  void OnDestroy() override { onClickIcon = nullptr; }
};

class UISelectItemPool : public ComponentPool<UISelectItem> {};
