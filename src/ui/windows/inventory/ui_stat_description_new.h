#pragma once
// One stat row of the equipment page: the stat's title and its value on two labels, for one display
// type, from a character's final stats.
//
// The template's parts: "title" and "value" (labels).
#include "platform/component.h"
#include "ui/hud/ui_stat_description.h"

class CharacterData;
namespace platform {
class Label;
}

class UIStatDescriptionNew : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIStatDescriptionNew";
  using StatDisplayType = UIStatDescription::StatDisplayType;

  UIStatDescriptionNew() = default;
  UIStatDescriptionNew(const UIStatDescriptionNew& other) : platform::Component(other), statType(other.statType) {}

  // Nothing without data; a display type the row does not know leaves its labels as they are.
  virtual void Refresh(const CharacterData* data);

  StatDisplayType statType = StatDisplayType::Combat;
  platform::Label* titleLabel = nullptr;
  platform::Label* valueLabel = nullptr;

 protected:
  void Awake() override;

 private:
  void Set(const std::string& title, const std::string& value);
};
