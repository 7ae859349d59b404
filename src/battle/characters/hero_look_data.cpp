/*
 * Turns a hero's portrait, costume and worn equipment into plain number lists that can be
 * compared, and decides which skins a costume puts in place of the equipment's. A snapshot is
 * filled from the hero, compared with another one, and written back into equipment and look
 * records. Both costume records go through one shared rule that reads the item table, so they give
 * the same answer for the same numbers. Body clip names come from a table built on first use.
 */
#include "battle/characters/hero_look_data.h"

#include <unordered_map>
#include <utility>

#include "battle/characters/hero_look.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/player/hero_data.h"
#include "platform/enum_names.h"

void HeroSkinData::CopyFrom(const HeroData& heroData) {
  heroData.look.portrait.ToServerData(portrait);
  heroData.look.costume.ToServerData(costume);
  if (equipments.size() != HeroEquipData::Slots.size()) equipments.assign(HeroEquipData::Slots.size(), {});
  // Entries follow the order of Slots, which lets EqualsSkins compare the lists position by
  // position. An empty slot is written as zeros, so nothing from an earlier snapshot survives in
  // the reused list.
  for (size_t i = 0; i < HeroEquipData::Slots.size(); ++i) {
    const EquipSlot slot = HeroEquipData::Slots[i];
    const Item::ItemData* item = heroData.GetEquipItem(static_cast<int>(slot));
    equipments[i] = {slot, item != nullptr ? item->no : 0, item != nullptr ? item->upgrade : 0};
  }
}

bool HeroSkinData::EqualsSkins(const ICharacterSkinData* data) const {
  const auto* other = dynamic_cast<const HeroSkinData*>(data);
  if (other == nullptr) return false;
  // Upgrade steps are part of the equipment entries, so two heroes with the same items at
  // different steps count as different.
  return costume == other->costume && portrait == other->portrait && equipments == other->equipments;
}

namespace {

const Item::ItemInfo* ItemRow(int32_t itemNo) {
  return itemNo > 0 ? TableManager::Instance()->Get<Item::ItemInfo>(itemNo) : nullptr;
}

// The costume override shared by the costume record and its twin: only the cloth number counts.
bool CostumeSkinName(int32_t armor, bool empty, LookType lookType, std::string& skinName) {
  skinName.clear();
  if (empty) return false;
  const Item::ItemInfo* row = ItemRow(armor);
  switch (lookType) {
    case LookType::Body:
      // The body is overridden even without an item row. With armor 0 and a non-zero second number
      // the record is not empty, so Body returns true while Hair, Hat and Cloth return false.
      skinName = HeroLook::GetBodySkinName(ItemExtension::GetBodyColor(armor));
      return true;
    case LookType::Hair:
      // The costume's hat hides the hair.
      return row != nullptr && !row->img.empty();
    case LookType::Hat:
      if (row == nullptr) return false;
      skinName = row->img;
      // True even when the image name is empty: the costume then shows no hat, and the equipment's
      // hat is not used.
      return true;
    case LookType::Cloth: {
      const auto* armorInfo = row != nullptr ? dynamic_cast<const ArmorItemInfo*>(row->GetSubInfo()) : nullptr;
      if (armorInfo == nullptr) return false;
      skinName = armorInfo->body_img;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

const std::string* HeroPortraitData::BodyAnimationName(BodyColor bodyColor, int32_t animationType) {
  // Built once for every colour and the body animations idle, walk and run.
  static const std::unordered_map<int64_t, std::string> table = [] {
    std::unordered_map<int64_t, std::string> names;
    const std::pair<int32_t, const char*> animations[] = {{0, "idle"}, {2, "walk"}, {1, "run"}};
    // Needs the colours to be numbered without gaps from 0, with yellow last; a colour added after
    // yellow would get no names.
    for (int32_t color = 0; color <= static_cast<int32_t>(BodyColor::yellow); ++color)
      for (const auto& [type, name] : animations)
        names.emplace(static_cast<int64_t>(color) << 32 | type,
                      std::string(platform::EnumToString(static_cast<BodyColor>(color))) + "_" + Keyword::Body + "_" + name);
    return names;
  }();
  // The colour fills the upper 32 bits and the animation type the lower ones, so colour 1 with
  // walk (2) is 4294967298. The table is never changed after it is built, so the returned pointer
  // stays valid.
  const auto it = table.find(static_cast<int64_t>(bodyColor) << 32 | animationType);
  return it != table.end() ? &it->second : nullptr;
}

int32_t HeroCostumeData::GetCostumeID(CostumePriceInfo::CostumeType type) const {
  switch (type) {
    case CostumePriceInfo::CostumeType::Cloth:
      return armor;
    case CostumePriceInfo::CostumeType::Costume:
      return costumeArmor;
    default:
      return 0;
  }
}

void HeroCostumeData::SetCostumeID(CostumePriceInfo::CostumeType type, int32_t id) {
  switch (type) {
    case CostumePriceInfo::CostumeType::Cloth:
      armor = id;
      return;
    case CostumePriceInfo::CostumeType::Costume:
      costumeArmor = id;
      return;
    default:
      LogUtil::LogError("잘못된 사용입니다.");
  }
}

bool HeroCostumeData::TryGetSkinName(LookType lookType, std::string& skinName) const {
  return CostumeSkinName(armor, IsEmpty(), lookType, skinName);
}

bool HeroCustomData::TryGetSkinName(LookType lookType, std::string& skinName) const {
  return CostumeSkinName(armor, IsEmpty(), lookType, skinName);
}

void HeroSkinData::LoadEquipData(HeroEquipData& target) const {
  // Needed because a snapshot that was never filled has no entries to overwrite the target's old
  // items.
  target.Reset();
  for (const EquipmentData& entry : equipments) target.Set(entry.slot, entry.no);
}

void HeroSkinData::LoadLookData(HeroLookData& lookData) const { lookData.portrait.CopyFrom(&portrait); }
