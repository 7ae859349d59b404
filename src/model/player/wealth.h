#pragma once
// The player's purse: one signed 64-bit balance per goods type that it holds. It only keeps the
// balances; marking them for saving, game logs and wealth-change events are the caller's duties.
// The event goods Relic and Relic2 are not kept here but in the current hero's event progress.
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/enum_equility_comparer.h"
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/price_value.h"

namespace Item {
class RewardItemData;
}

class Wealth {
 public:
  static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();

  // The indexer: reads as Get, assignment writes through Set.
  class ItemRef {
   public:
    ItemRef(Wealth& wealth, GoodsType type) : wealth_(wealth), type_(type) {}
    operator int64_t() const { return wealth_.Get(type_); }
    ItemRef& operator=(int64_t value) {
      wealth_.Set(type_, value);
      return *this;
    }
    ItemRef& operator=(const ItemRef& other) { return *this = static_cast<int64_t>(other); }

   private:
    Wealth& wealth_;
    GoodsType type_;
  };

  ItemRef operator[](GoodsType type) { return ItemRef(*this, type); }
  int64_t operator[](GoodsType type) const { return Get(type); }

  // The balance; 0 (logged) for a goods type the purse does not hold.
  int64_t Get(GoodsType goodsType) const;
  // Replaces the balance with no check of sign or range. Lowering the gem balance adds the
  // difference to consumedCash first.
  void Set(GoodsType goodsType, int64_t value);

  // Adds a non-negative count, clamped at MAX_VALUE; the balance afterwards.
  int64_t Add(GoodsType wealthType, int64_t count);
  // Takes a non-negative cost that the balance covers; the balance afterwards. A cost above the
  // balance is refused (logged) and the balance is left whole.
  int64_t Consume(GoodsType wealthType, int64_t cost);
  int64_t Consume(const PriceValue& price) { return Consume(price.Type(), price.price); }

  // Free is always enough.
  bool Enough(GoodsType wealthType, int64_t cost) const;
  bool Enough(const PriceValue& price) const { return Enough(price.Type(), price.price); }
  // Every price on its own, in order, stopping at the first that is not enough; prices of one
  // goods type are not added up.
  bool Enough(std::span<const PriceValue> priceList) const;

  // Every counter to 0; the loader then sets each from the saved document.
  void Reset();
  // Every goods type but None, AD, Free, Cash and Exp, in enumeration order, through Get and Set.
  void CopyTo(Wealth& target) const;

  // Summon experience by the summon's item type (Weapon, SubWeapon, Armor, Accessory, Stone).
  // Negative counts subtract; false for any other item type.
  bool AddSummonExp(ItemType summonType, int32_t summonCount);
  // Subtracts with no check; the new value, 0 for any other item type.
  int64_t ConsumeSummonExp(ItemType summonType, int32_t cost);
  bool EnoughSummonExp(ItemType summonType, int32_t cost) const;
  int64_t GetSummonShopExp(ItemType summonType) const;
  // The summon-experience goods of a summon type; None (logged) for any other item type.
  static GoodsType GetSummonExpType(ItemType summonType);
  // The type's summon-level reward once its experience reaches the row's goal; null otherwise.
  const Item::RewardItemData* GetSummonShopGetableRewadItem(ItemType itemType) const;

  // The text key of a goods type, made once and then served from the shared table; preStr (when
  // not empty) goes in front ("get_", "not_enough_").
  static std::string GetWealthTypeString(GoodsType wealthType, std::string_view preStr = {});
  static std::string CreateWealthTypeString(GoodsType wealthType);
  // "TicketWeapon" -> "ticket_weapon", "SGem" -> "sgem": lower case, with "_" before each upper-case
  // letter that does not follow another upper-case letter.
  static std::string CamelToSnake(std::string_view camel);

  // The saved forms: decimals joined by ",".
  std::string GetTicketSaveFormString() const;
  std::string GetSummonTicketSaveFormString() const;
  std::string GetSummonExpSaveFormString() const;
  std::string GetSummonRewardLevelSaveFormString() const;
  std::string GetUpgradeMetal() const;
  // Reads the "upgMetal" text back: brackets dropped, 64-bit values, a missing or unparsable part
  // gives 0, parts beyond the seventh are ignored.
  void SetUpgradeMetal(std::string_view strData);

  int64_t consumedCash = 0;
  int64_t gold = 0;
  int64_t gemFree = 0;
  int64_t ticket_chaos = 0;
  int64_t ticket_cow = 0;
  int64_t ticket_dokkebe = 0;
  int64_t ticket_goldcave = 0;
  int64_t ticket_dragon = 0;
  int64_t mileage = 0;
  int64_t ticket_weapon = 0;
  int64_t ticket_auxiliary = 0;
  int64_t ticket_cloth = 0;
  int64_t ticket_accessory = 0;
  int64_t ticket_stone = 0;
  int64_t weapon_summon_exp = 0;
  int64_t auxiliary_summon_exp = 0;
  int64_t cloth_summon_exp = 0;
  int64_t accessory_summon_exp = 0;
  int64_t stone_summon_exp = 0;
  int64_t wp_ugem = 0;
  int64_t wp_ugem_sub = 0;
  int64_t eq_ugem = 0;
  int64_t eq_ugem_sub = 0;
  int64_t sgem = 0;
  int64_t exchange_book = 0;
  int64_t pet_candy = 0;
  int64_t dice = 0;
  int64_t breakStone = 0;
  int64_t stonePiece = 0;
  int64_t switchBook = 0;

 private:
  using WealthTypeStringTable = std::unordered_map<GoodsType, std::string, core::EnumComparerHash<GoodsTypeComparer>,
                                                   core::EnumComparerEqual<GoodsTypeComparer>>;

  // The counter of a held goods type; null for the event goods and the types the purse lacks.
  int64_t* Field(GoodsType goodsType);
  const int64_t* Field(GoodsType goodsType) const { return const_cast<Wealth*>(this)->Field(goodsType); }
  int64_t* SummonExpField(ItemType summonType);
  const int64_t* SummonExpField(ItemType summonType) const {
    return const_cast<Wealth*>(this)->SummonExpField(summonType);
  }

  static WealthTypeStringTable& wealthTypeStringTable();
  static std::unique_ptr<std::string> sbCamelToSnake;
};

// What one reward grant added to a goods type, and the balance after its last addition.
class AddWealthInfo {
 public:
  explicit AddWealthInfo(GoodsType goodsType) : goodsType(goodsType) {}
  AddWealthInfo(GoodsType goodsType, int64_t addCount, int64_t currCount)
      : goodsType(goodsType), addCount(addCount), currCount(currCount) {}

  GoodsType goodsType = GoodsType::None;
  int64_t addCount = 0;
  int64_t currCount = 0;
};
