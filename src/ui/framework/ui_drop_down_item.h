#pragma once
// One option row of a drop-down, kept by the drop-down's pool; a clear marker; the pool.
#include <functional>
#include <optional>
#include <string>

#include "core/object_pool.h"
#include "platform/color.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
class Toggle;
class ToggleGroup;
struct Sprite;
}  // namespace platform

namespace UI {

class UIDropDownItem : public platform::Component, public IPoolItem {
 public:
  // Joins the toggle group; a toggle turning on calls onSelect with the row. A row reused by a
  // second drop-down initialisation still calls only the latest onSelect, once.
  void Initialize(platform::ToggleGroup* group, std::function<void(UIDropDownItem*)> onSelect);
  void Refresh(const std::string& text, bool isOn, const platform::Sprite* bg,
               std::optional<platform::Color> bgColor = std::nullopt,
               std::optional<platform::Color> textColor = std::nullopt);

  bool IsOn() const;
  void SetIsOn(bool value);

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override {}

  platform::Image* background = nullptr;
  platform::Label* label = nullptr;
  platform::Toggle* toggle = nullptr;
  std::function<void(UIDropDownItem*)> onSelect;

 private:
  bool listening_ = false;
};

// A touch on an object inside one clears the drop-down's selection.
class UIDropDownClearItem : public platform::Component {};

class UIDropDownItemPool : public ComponentPool<UIDropDownItem> {
 public:
  // The row template: a child of the pool's node by this path, unless one is set.
  std::string prefabPath;

 protected:
  void Awake() override;
};

}  // namespace UI
