#pragma once
// One line of the player detail: a name and a value.
//
// The template's parts: "Name" and "Value" (labels).
#include <string>

#include "platform/component.h"

namespace platform {
class Label;
}

class UIRankInfoValue : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIRankInfoValue";

  UIRankInfoValue() = default;
  UIRankInfoValue(const UIRankInfoValue& other) : platform::Component(other) {}

  void Refresh(const std::string& name, const std::string& value);

  platform::Label* txtName = nullptr;
  platform::Label* txtValue = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool found = false;
};
