#pragma once
// One icon of the minimap, kept by the minimap's pool: the picture of the character's kind in the
// kind's colour. The template lists a picture per kind (pointDatas); the first entry of a kind wins.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/world/monster_data.h"
#include "core/exact_cast.h"
#include "core/object_pool.h"
#include "platform/color.h"
#include "platform/component.h"
#include "platform/enum_names.h"
#include "platform/math_types.h"
#include "platform/scene_node.h"

namespace platform {
class Image;
}

class UIMonsterPoint : public platform::Component, public IPoolItem {
 public:
  enum class IconType : int32_t { None = 0, Boss = 1, Gold = 2, Normal = 3, Hero = 4, Pet = 5, Creature = 6, Npc = 7 };

  struct PointData {
    IconType type = IconType::None;
    platform::Color color = platform::Color::white();
    // The picture, by path below the icon; found when the icon is made.
    std::string imgPath;
    platform::Image* img = nullptr;
  };

  UIMonsterPoint() = default;
  // A copy (an icon made from the template) keeps the table's set-up, not its pictures.
  UIMonsterPoint(const UIMonsterPoint& other);

  // Shows the kind of the character; nothing changes while the kind stays. Every icon asks each
  // step, so the asking is inline and only a change of kind goes out of line.
  void Refresh(const CharacterData* data) {
    const IconType kind = GetIconType(data);
    if (kind != iconType) Show(kind);
  }
  static IconType GetIconType(const CharacterData* data) {
    if (data == nullptr) return IconType::None;
    switch (data->Type()) {
      case CharacterType::Npc: return IconType::Npc;
      case CharacterType::Monster: {
        const auto* monster = core::ExactOrDynamicCast<const MonsterData>(data);
        if (monster != nullptr && monster->IsBoss()) return IconType::Boss;
        if (monster != nullptr && monster->SubType() == MonsterSubType::GoldAhng) return IconType::Gold;
        return IconType::Normal;
      }
      case CharacterType::Hero: return IconType::Hero;
      case CharacterType::Pet: return IconType::Pet;
      case CharacterType::Creature:
      case CharacterType::Alter: return IconType::Creature;
      default: return IconType::None;
    }
  }

  // Inline: the minimap places every icon each step.
  platform::Vector3 LocalPosition() const { return node()->localPosition(); }
  void SetLocalPosition(platform::Vector3 position) { node()->SetLocalPosition(position); }
  IconType ShownIconType() const { return iconType; }

  void OnCreat() override;
  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override { iconTable.clear(); }

  std::vector<PointData> pointDatas;

 private:
  void Show(IconType kind);

  IconType iconType = IconType::None;
  std::map<IconType, PointData*> iconTable;
};

class UIMonsterPointPool : public ComponentPool<UIMonsterPoint> {};

template <class = void>
constexpr auto DescribeEnum(UIMonsterPoint::IconType) {
  using enum UIMonsterPoint::IconType;
  return platform::MakeEnumTable<UIMonsterPoint::IconType>(
      "IconType", {{"None", None}, {"Boss", Boss}, {"Gold", Gold}, {"Normal", Normal}, {"Hero", Hero}, {"Pet", Pet},
                   {"Creature", Creature}, {"Npc", Npc}});
}
