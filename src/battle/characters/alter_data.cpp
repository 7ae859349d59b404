/*
 * Fills the data of a summoned copy from its master hero and answers lookups of its weapons and
 * skills. Refresh takes the look and the skills by value but keeps plain pointers to the worn
 * weapons. A weapon lookup asks the worn item first and falls back to the item numbers in the
 * copied look, so it can still answer when the item pointer is null.
 */
#include "battle/characters/alter_data.h"

#include "battle/characters/hero.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"

namespace ZELRA {

Item::ItemData* AlterData::GetEquipItem(int slot) const {
  const auto it = items.find(static_cast<EquipSlot>(slot));
  return it == items.end() ? nullptr : it->second;
}

const Item::ItemInfo* AlterData::GetEquipItemInfo(int slot) const {
  if (const Item::ItemData* item = GetEquipItem(slot)) {
    if (const Item::ItemInfo* row = item->Info()) return row;
  }
  if (!TableManager::HasInstance()) return nullptr;
  // The first entry of the slot decides, and a number of 0 or less there means no row.
  for (const HeroSkinData::EquipmentData& entry : skinData.equipments)
    if (static_cast<int>(entry.slot) == slot)
      return entry.no > 0 ? TableManager::Instance()->Get<Item::ItemInfo>(entry.no) : nullptr;
  return nullptr;
}

SubType AlterData::GetEquipItemSubType(int slot) const {
  const Item::ItemInfo* row = GetEquipItemInfo(slot);
  return row != nullptr ? row->sub_type : SubType::None;
}

AlterData& AlterData::Refresh(const Hero& master, int skillLevel, float newLifeTime, float statRate) {
  // A master whose data is not hero data is passed on as null: the copy then has no skills,
  // weapons or look, but still gets its id, level, rate and life.
  return Refresh(dynamic_cast<HeroData*>(master.Data), master.RuntimeID(), skillLevel, newLifeTime, statRate);
}

AlterData& AlterData::Refresh(HeroData* hero, int32_t masterId, int skillLevel, float newLifeTime, float statRate) {
  name = "skill_name_210";
  MasterID = masterId;
  partyId = hero != nullptr ? hero->partyId : 0;
  level = skillLevel;
  StatRate = statRate;

  // Emptied first because a pooled object still carries the look of its last use.
  skinData = HeroSkinData{};
  if (hero != nullptr)
    if (const auto* snapshot = dynamic_cast<const HeroSkinData*>(hero->GetLookData())) skinData = *snapshot;

  skills.clear();
  if (hero != nullptr) {
    for (const int32_t no : hero->activeSkill.EquipSlot()) {
      if (no <= 0) continue;
      const ActiveSkillData* skill = hero->activeSkill.Item(no);
      if (skill == nullptr || skill->Info() == nullptr || skill->Info()->isEgoLock || skill->level <= 0) continue;
      // The weapon test is made once, at this moment; later questions about the skill are answered
      // by its place in the list.
      if (!hero->IsAvaliableWeaponInUseActiveSKill(no)) continue;
      skills.push_back(*skill);
    }
  }

  Item::ItemData* weapon = hero != nullptr ? hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)) : nullptr;
  Item::ItemData* subWeapon = hero != nullptr ? hero->GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)) : nullptr;
  // Written even when null, so that no pointer from an earlier master stays in the map.
  items[EquipSlot::Weapon] = weapon;
  items[EquipSlot::SubWeapon] = subWeapon;

  LeftAttackable = subWeapon != nullptr && Item::ItemInfo::IsAttackableEquipItem(subWeapon->GetSubType());
  // Bare hands still attack with the right. An attackable sub weapon alone gives left only, and
  // together with a weapon it gives both.
  RightAttackable = weapon != nullptr || !LeftAttackable;
  BothHandsAttack = RightAttackable && LeftAttackable;

  lifeTime = newLifeTime;
  return *this;
}

void AlterData::CopyTo(AlterData& target) const {
  target.MasterID = MasterID;
  target.partyId = partyId;
  target.level = level;
  target.skills = skills;
  target.lifeTime = lifeTime;
}

// The result points into the skill list, so it must not be kept across the next Refresh or CopyTo
// into this object.
const ActiveSkillData* AlterData::GetActiveSkillByID(int32_t skillNo) const {
  for (const ActiveSkillData& skill : skills)
    if (skill.no == skillNo) return &skill;
  return nullptr;
}

bool AlterData::IsAvaliableWeaponInUseActiveSKill(int32_t skillNo) const { return GetActiveSkillByID(skillNo) != nullptr; }

}  // namespace ZELRA
