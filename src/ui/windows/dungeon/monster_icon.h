#pragma once
// A monster's portrait in a preview: picture, level and name.
//
// The template's parts (part/monster_icon.json): "image" (Image), "levelLabel" and "nameLabel"
// (Labels); the switches hideLevel and applyColor are template values.
#include "platform/component.h"

class MonsterData;
namespace platform {
class Image;
class Label;
}  // namespace platform

class MonsterIcon : public platform::Component {
 public:
  static constexpr const char* ClassName = "MonsterIcon";

  MonsterIcon() = default;
  MonsterIcon(const MonsterIcon& other)
      : platform::Component(other), hideLevel(other.hideLevel), applyColor(other.applyColor) {}

  void Refresh(const MonsterData& monsterData);
  // The portrait of the monster's row.
  void LoadMonsterIcon(const MonsterData& monsterData);

  platform::Image* image = nullptr;
  platform::Label* levelLabel = nullptr;
  platform::Label* nameLabel = nullptr;
  // Never show the level.
  bool hideLevel = false;
  // Tint the portrait with the row's colour.
  bool applyColor = false;

 protected:
  void Awake() override;
};
