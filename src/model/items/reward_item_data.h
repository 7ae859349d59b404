#pragma once
// The one record by which the game shows and grants a reward: what kind, which one, how many, and
// what a window needs to draw it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "model/items/reward_item_type.h"

namespace Game::Drop {
class DropInfo;
}

class PetData;
class PassiveSkillInfo;

namespace Game::Shop::Legacy {
struct ShopInfoProduct;
}  // namespace Game::Shop::Legacy

namespace Item {

class ItemData;
class ItemInfo;

class RewardItemData {
 public:
  // A sprite by atlas address and sprite name; the resource manager resolves it when it is drawn.
  struct SpriteRef {
    std::string atlasAddress;
    std::string spriteName;
    bool operator==(const SpriteRef&) const = default;
  };
  using SpriteList = std::vector<SpriteRef>;

  static constexpr const char* UI_ATLAS = "atlas/ui/common";
  static constexpr const char* HERO_SKIN_ATLAS = "atlas/new_hero";

  RewardItemData();
  // A record from a mail content: an empty type is an item whose number is the count field, with
  // count 1; "pet" is the pet of that number; a goods type name is that goods with the count.
  RewardItemData(std::string_view contentType, int32_t contentCnt);
  // A record from an older shop product (Refresh(product)).
  explicit RewardItemData(const Game::Shop::Legacy::ShopInfoProduct& product);
  // Out of line: rewards are copied in many units.
  virtual ~RewardItemData();
  RewardItemData(const RewardItemData&);
  RewardItemData& operator=(const RewardItemData&);

  RewardItemType type() const { return static_cast<RewardItemType>(_type); }
  void set_type(RewardItemType value) { _type = static_cast<int32_t>(value); }

  int32_t _type = 0;
  // Items: their SubType; goods: the GoodsType; 0 otherwise.
  int32_t subType = 0;
  // Item, pet or passive skill number; for goods made from a goods row, that row's number.
  int32_t no = 0;
  std::string name;
  int64_t count = 0;
  std::optional<SpriteList> icons;
  std::optional<SpriteList> bodyIcons;
  bool isLoopIcon = false;
  ItemGrade grade = ItemGrade::None;
  int32_t rank = 0;

  void Unknown();

  // A record of a row of T by number; a number without a row is logged and gives Unknown.
  template <class T>
  void Refresh(int32_t no, int64_t count, bool useWorldSprite);

  // A goods record; `no` is left as it was.
  void Refresh(GoodsType wealthType, int64_t count);
  // An item record for a drop row. With checkMinMax the count is brought into the row's amount
  // range; a fixed-amount row (maximum 0) gives its minimum.
  void Refresh(const Game::Drop::DropInfo& dropInfo, int64_t count, bool checkMinMax);
  // Copies every field; the sprite lists become lists of their own.
  void Refresh(const RewardItemData& other);
  // The owned item's number and count, without world sprite.
  void Refresh(const ItemData& itemData);
  // An older shop product: "item" by number, "wealth" by goods name; "title", "pass" and
  // "ad_free" leave the record as it was; any other product is logged and gives Unknown.
  void Refresh(const Game::Shop::Legacy::ShopInfoProduct& product);

  static void CopyTo(const std::optional<SpriteList>& source, std::optional<SpriteList>& target) {
    target = source;
  }
};

// Any row type without a reward form of its own.
template <class T>
void RewardItemData::Refresh(int32_t number, int64_t, bool) {
  if (!TableManager::Instance()->Get<T>(number)) {
    LogUtil::LogError("존재하지 않는 아이템입니다. Type:" + core::TypeName<T>() + " no:" + std::to_string(number));
    Unknown();
    return;
  }
  LogUtil::LogError("알려지지 않은 타입 입니다. [" + core::TypeName<T>() + "]");
  Unknown();
}

template <>
void RewardItemData::Refresh<ItemInfo>(int32_t number, int64_t count, bool useWorldSprite);
// A pet record: the pet row's name, grade and thumbnail; the rank stays.
template <>
void RewardItemData::Refresh<PetData>(int32_t number, int64_t count, bool useWorldSprite);
// A passive skill record: the skill row's name, grade and icon, rank 0.
template <>
void RewardItemData::Refresh<PassiveSkillInfo>(int32_t number, int64_t count, bool useWorldSprite);

// A reward cell of the attendance table.
class AttendanceRewardItemData : public RewardItemData {
 public:
  int32_t day_count = 0;
  bool premium = false;
};

// A reward cell of a mission or event pass.
class MissionPassRewardItemData : public RewardItemData {
 public:
  int32_t rewardId = 0;
  bool premium = false;
};

}  // namespace Item
