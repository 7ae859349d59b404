#include "ui/hud/ui_monster_point.h"

#include "core/exact_cast.h"
#include "model/player/character_data.h"
#include "battle/world/monster_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"

UIMonsterPoint::UIMonsterPoint(const UIMonsterPoint& other) : Component(other), IPoolItem(other) {
  pointDatas.reserve(other.pointDatas.size());
  for (const PointData& entry : other.pointDatas) pointDatas.push_back({entry.type, entry.color, entry.imgPath, nullptr});
}

void UIMonsterPoint::OnCreat() {
  iconTable.clear();
  for (PointData& entry : pointDatas) {
    if (entry.img == nullptr && !entry.imgPath.empty())
      if (platform::SceneNode* found = node()->Find(entry.imgPath)) entry.img = found->GetComponent<platform::Image>();
    iconTable.try_emplace(entry.type, &entry);
  }
  iconType = IconType::None;
}

UIMonsterPoint::IconType UIMonsterPoint::GetIconType(const CharacterData* data) {
  if (data == nullptr) return IconType::None;
  switch (data->Type()) {
    case CharacterType::Npc: return IconType::Npc;
    case CharacterType::Monster: {
      // Every icon asks each step.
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

void UIMonsterPoint::Refresh(const CharacterData* data) {
  const IconType kind = GetIconType(data);
  if (kind == iconType) return;
  iconType = kind;
  for (auto& [type, entry] : iconTable)
    if (entry->img != nullptr) entry->img->node()->SetActive(false);
  const auto it = iconTable.find(kind);
  if (it == iconTable.end() || it->second->img == nullptr) return;
  it->second->img->SetColor(it->second->color);
  it->second->img->node()->SetActive(true);
}

platform::Vector3 UIMonsterPoint::LocalPosition() const { return node()->localPosition(); }
void UIMonsterPoint::SetLocalPosition(platform::Vector3 position) { node()->SetLocalPosition(position); }
