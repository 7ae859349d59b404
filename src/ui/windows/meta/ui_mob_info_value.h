#pragma once
// One name/value row of the monster information popup.
//
// The template's parts (part/mob_info_value.json): "Name" and "Value" (labels).
#include <string_view>

#include "platform/component.h"

namespace platform {
class Label;
}

class UIMobInfoValue : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIMobInfoValue";

  UIMobInfoValue() = default;
  UIMobInfoValue(const UIMobInfoValue& other) : platform::Component(other) {}

  void Refresh(std::string_view name, std::string_view value);

  platform::Label* txtName = nullptr;
  platform::Label* txtValue = nullptr;

 protected:
  void Awake() override;
};
