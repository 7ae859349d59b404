#pragma once
// One button of the top menu: opens its top feature through the callback its widget gives it, and
// hands its badge handler the badge code of that feature when first loaded.
#include <functional>
#include <optional>

#include "platform/component.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/top_window_type.h"

class UINewMarkHandler;

class UITopMenuButton : public platform::Component {
 public:
  using OnClickCallback = std::function<void(UITopMenuButton*)>;

  UITopMenuButton() = default;
  // A copy keeps the template's type; handler and callback are its own.
  UITopMenuButton(const UITopMenuButton& other) : Component(other), type(other.type) {}

  // The badge code a button of that type follows; nullopt keeps the template's code.
  static std::optional<NewMarkType> BadgeOf(TopWindowType type);

  void OnCreate(OnClickCallback callback) { onClick = std::move(callback); }
  // The button's tap (bound in the template).
  void OnClick();

  TopWindowType type = TopWindowType::None;
  UINewMarkHandler* newMarker = nullptr;
  OnClickCallback onClick;

 protected:
  void Awake() override;
};
