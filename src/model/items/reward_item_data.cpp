/*
 * Fills a reward record from the sources that can name a reward: table rows, goods types, drop
 * rows, owned items, mail contents and older shop products. Drop rows, owned items, mail contents
 * and shop products are first reduced to a row number or a goods type, and the Refresh form for
 * that kind does the filling. A record may be filled again and again, so a field that a form does
 * not set keeps the value of the reward before. A number without a row ends in Unknown.
 */
#include "model/items/reward_item_data.h"

#include <algorithm>

#include "core/enum_helper.h"
#include "core/invariant_number.h"
#include "data/pet_data.h"
#include "model/items/drop_table.h"
#include "model/items/goods_type.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "model/items/item_table.h"
#include "model/skills/passive_skill_info.h"
#include "model/items/legacy/shop_info_product.h"

namespace Item {

namespace {

RewardItemData::SpriteList UISprite(const std::string& spriteName) {
  return {RewardItemData::SpriteRef{RewardItemData::UI_ATLAS, spriteName}};
}

RewardItemData::SpriteList HeroSkinSprite(const std::string& skinName) {
  return {RewardItemData::SpriteRef{RewardItemData::HERO_SKIN_ATLAS, skinName}};
}

}  // namespace

RewardItemData::RewardItemData() { Unknown(); }
RewardItemData::~RewardItemData() = default;
RewardItemData::RewardItemData(const RewardItemData&) = default;
RewardItemData& RewardItemData::operator=(const RewardItemData&) = default;

void RewardItemData::Unknown() {
  set_type(RewardItemType::Unknown);
  subType = 0;
  no = 0;
  name.clear();
  count = 0;
  icons.reset();
  bodyIcons.reset();
  isLoopIcon = false;
  grade = ItemGrade::None;
  rank = 0;
}

namespace {

// The start of a record of a row by number: the row, or null (logged, the record Unknown).
template <class T>
const T* StartRecord(RewardItemData& record, int32_t number, int64_t amount) {
  const T* row = TableManager::Instance()->Get<T>(number);
  if (!row) {
    LogUtil::LogError("존재하지 않는 아이템입니다. Type:" + core::TypeName<T>() + " no:" + std::to_string(number));
    record.Unknown();
    return nullptr;
  }
  // Only these fields are common to the callers. Type, name, grade and icons still belong to the
  // previous reward until the caller sets them.
  record.no = number;
  record.subType = 0;
  record.count = amount;
  record.bodyIcons.reset();
  return row;
}

}  // namespace

template <>
void RewardItemData::Refresh<ItemInfo>(int32_t number, int64_t amount, bool useWorldSprite) {
  const ItemInfo* row = StartRecord<ItemInfo>(*this, number, amount);
  if (!row) return;

  set_type(RewardItemType::Item);
  name = row->name;
  subType = static_cast<int32_t>(row->sub_type);
  grade = row->Grade();
  rank = row->Rank();
  if (useWorldSprite) {
    icons = HeroSkinSprite(row->img);
    if (row->itemType == ItemType::Armor) {
      // The cast gives null when the sub info is absent or of another class; bodyIcons then stays
      // without a value, as StartRecord left it.
      const auto* armor = dynamic_cast<const ArmorItemInfo*>(row->GetSubInfo());
      if (armor && !armor->body_img.empty()) bodyIcons = HeroSkinSprite(armor->body_img);
    }
  } else {
    icons = UISprite(row->icon);
  }
  // An item that stands for goods becomes a goods record: the inner Refresh replaces type,
  // subType, name, grade, rank and icons but not the item number. If no goods type is found, the
  // item record filled above stands.
  if (row->itemType == ItemType::Goods) {
    GoodsType goods = GoodsType::None;
    if (row->TryGoodsType(goods))
      Refresh(goods, amount);
    else
      LogUtil::LogWarning("itemCode [" + row->itemCode + "] 타입을 찾을 수 없습니다.");
  }
  isLoopIcon = false;
}

void RewardItemData::Refresh(GoodsType wealthType, int64_t amount) {
  set_type(RewardItemType::Goods);
  subType = static_cast<int32_t>(wealthType);
  grade = ItemGrade::Normal;
  rank = 0;
  name = ItemTable::GetGoodsNameKey(wealthType);
  count = amount;
  // Goods without an icon name still get a list, with one UI atlas entry whose sprite name is
  // empty, so icons holds a value either way.
  icons = UISprite(ItemTable::GetGoodsIconName(wealthType).value_or(std::string()));
  bodyIcons.reset();
  isLoopIcon = false;
}

void RewardItemData::Refresh(const Game::Drop::DropInfo& dropInfo, int64_t amount, bool checkMinMax) {
  if (checkMinMax) {
    const int64_t min = dropInfo.minValue;
    // For a row range of 10 to 50, an amount of 5 becomes 10, 30 stays and 80 becomes 50. With
    // minimum 10 and maximum 0, 80 becomes 10.
    if (amount < min || dropInfo.maxValue == 0)
      amount = min;
    else
      amount = std::min<int64_t>(amount, dropInfo.maxValue);
  }
  Refresh<ItemInfo>(dropInfo.dropItem, amount, false);
}

// Covers the fields of this class alone, so an attendance or pass cell that is refreshed keeps its
// own premium flag and its day_count or rewardId.
void RewardItemData::Refresh(const RewardItemData& other) {
  if (this == &other) return;
  _type = other._type;
  subType = other.subType;
  no = other.no;
  name = other.name;
  count = other.count;
  CopyTo(other.icons, icons);
  CopyTo(other.bodyIcons, bodyIcons);
  isLoopIcon = other.isLoopIcon;
  grade = other.grade;
  rank = other.rank;
}

template <>
void RewardItemData::Refresh<PetData>(int32_t number, int64_t amount, bool) {
  const PetData* row = StartRecord<PetData>(*this, number, amount);
  if (!row) return;
  set_type(RewardItemType::Pet);
  name = row->name;
  grade = row->grade;
  icons = UISprite(row->thumbnail);
  isLoopIcon = false;
}

template <>
void RewardItemData::Refresh<PassiveSkillInfo>(int32_t number, int64_t amount, bool) {
  const PassiveSkillInfo* row = StartRecord<PassiveSkillInfo>(*this, number, amount);
  if (!row) return;
  set_type(RewardItemType::PassiveSkill);
  name = row->name;
  grade = row->grade;
  rank = 0;
  icons = UISprite(row->icon);
  isLoopIcon = false;
}

void RewardItemData::Refresh(const ItemData& itemData) { Refresh<ItemInfo>(itemData.no, itemData.count, false); }

RewardItemData::RewardItemData(std::string_view contentType, int32_t contentCnt) {
  // This is the state that remains when contentType matches nothing below, where only an error is
  // logged.
  Unknown();
  if (contentType.empty()) {
    Refresh<ItemInfo>(contentCnt, 1, false);
    return;
  }
  if (contentType == "pet") {
    Refresh<PetData>(contentCnt, 1, false);
    return;
  }
  GoodsType goods = GoodsType::None;
  if (EnumHelper<GoodsType>::TryParse(contentType, goods)) {
    Refresh(goods, contentCnt);
    return;
  }
  LogUtil::LogError("알려지지 않은 타입 입니다. type:" + std::string(contentType));
}

RewardItemData::RewardItemData(const Game::Shop::Legacy::ShopInfoProduct& product) {
  // Refresh leaves the record untouched for "title", "pass" and "ad_free", so this is what makes a
  // new record of those kinds Unknown.
  Unknown();
  Refresh(product);
}

void RewardItemData::Refresh(const Game::Shop::Legacy::ShopInfoProduct& product) {
  using Type = Game::Shop::Legacy::ShopInfoProduct::Type;
  if (product.type == Type::ITEM) {
    // Only a parsed number returns from here. A value that does not parse leaves the chain and
    // reaches the shared error at the end, which logs the whole product and resets the record; an
    // unknown goods name takes the same way.
    if (const auto number = core::ParseInvariantInteger<int32_t>(product.value)) {
      Refresh<ItemInfo>(*number, product.count, false);
      return;
    }
  } else if (product.type == Type::WEALTH) {
    GoodsType goods = GoodsType::None;
    if (EnumHelper<GoodsType>::TryParse(product.value, goods)) {
      Refresh(goods, product.count);
      return;
    }
  } else if (product.type == Type::TITLE) {
    LogUtil::LogError("TODO : title  구현 이후 구현해야 함.");
    return;
  } else if (product.type == Type::PASS) {
    LogUtil::LogError("TODO : pass 구현 이후 구현해야 함.");
    return;
  } else if (product.type == Type::AD_FREE) {
    return;
  }
  LogUtil::LogError("ShopInfo.Product parsing error~! " + product.ToJsonText());
  Unknown();
}

}  // namespace Item
