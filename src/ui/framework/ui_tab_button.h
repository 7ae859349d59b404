#pragma once
// A tab on a toggle: while on it shows its selection decoration and its label in the enable
// colour; while off it hides the decoration and greys the label.
//
// The template's parts: the Toggle on this node (or "Toggle" below it), the optional "SelectDeco"
// node and the optional "Label" label.
#include "platform/color.h"
#include "platform/component.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"

class UITabButton : public platform::Component {
 public:
  UITabButton() = default;
  UITabButton(const UITabButton& other)
      : platform::Component(other), enableColor(other.enableColor), disableColor(other.disableColor) {}

  void OnToggle(bool isOn);

  platform::Toggle* toggle = nullptr;
  platform::SceneNode* objSelectDeco = nullptr;
  platform::Label* txtLebel = nullptr;
  platform::Color enableColor{1.0f, 1.0f, 1.0f, 1.0f};
  platform::Color disableColor{0.67f, 0.67f, 0.67f, 1.0f};

 protected:
  void Awake() override;
  void OnEnable() override;
};
