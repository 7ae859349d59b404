#pragma once
// Switching: one copy of a Legend piece of equipment (rank 1 and up) becomes another item of the
// same type, grade and rank, for the price of the switch tables. The copy carries its level and
// upgrade step unless the player already owns the target at least as far levelled (switch-only,
// which costs only switch books). One exchange at a time: applied to the model, reported as one
// game log, saved at once; the page hears the result through its callback.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "model/items/available_code.h"
#include "model/items/equip_slot.h"
#include "model/items/goods_price_map.h"
#include "model/items/goods_type.h"
#include "model/items/item_grade.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"

class HeroData;
namespace Item {
class ItemData;
class ItemInfo;
}  // namespace Item

class ItemSwitchManager : public MonoSingleton<ItemSwitchManager> {
 public:
  static constexpr const char* ClassName = "ItemSwitchManager";

  struct GoodsChangeData {
    GoodsType goodsType = GoodsType::None;
    // Negative for a payment.
    int64_t deltaCount = 0;
    // The balance afterwards.
    int64_t remainCount = 0;
  };
  // True when the exchange was applied and saved.
  using OnSwitchComplete = std::function<void(bool)>;

  static constexpr int32_t MINIMUM_LEVEL = 0;
  static constexpr ItemGrade MINIMUM_GRADE = ItemGrade::Legend;
  static constexpr int32_t MINIMUM_RANK = 1;

  // grade x 100 + rank; 0 for no row.
  static int32_t GetGradeNRankValue(const Item::ItemInfo* itemInfo);
  static int32_t GetGradeNRankValue(ItemGrade grade, int32_t rank);
  static AvailableCode GetAvailableCodeSwitch(const Item::ItemData* item);
  // Whether the item may switch into toItemNo; with showAlert the first failed check shows its toast
  // or logs its error.
  static bool AvailableSwitch(const Item::ItemData* item, int32_t toItemNo, bool showAlert);
  // Every row of the item's type, in table order, other than its own that it may switch into.
  static void GetCandiateIdList(const Item::ItemData* fromItem, std::vector<int32_t>& candiateIdList);
  // The hero owns toNo at least as far levelled as fromNo (level + grade x 10000).
  static bool IsSwitchOnly(const HeroData* heroData, int32_t fromNo, int32_t toNo);
  // The price into the one reused price map; prices points at it when found, else is null.
  bool TryGetPrice(const HeroData* heroData, const Item::ItemData* fromItem, int32_t targetNo, bool& isSwitchOnly,
                   const GoodsPriceMap*& prices);
  bool TryGetPrice(const Item::ItemData* fromItem, int32_t targetNo, bool isSwitchOnly, const GoodsPriceMap*& prices);

  // One exchange; every path ends in exactly one OnSwitchFinish, at once on a refusal or when the
  // save answers.
  void Switch(HeroData* heroData, int32_t fromNo, int32_t toNo, OnSwitchComplete onComplete);
  // A failed save keeps the exchange (its parts stay marked) but reports false.
  void OnSwitchSaveComplete(NetworkRequestResult result, const std::string& responseData);
  void OnSwitchFinish(bool success);

  // The game log of the last exchange that was applied, as it was sent.
  struct SentLog {
    std::string content;
    std::string sub;
    std::vector<LogGoodsData> records;
  };
  const std::optional<SentLog>& LastSentLog() const { return lastSentLog; }

  // The state of the running exchange, for the page and for tests.
  const std::vector<LogGoodsData>& LogRecords() const { return logRecords; }
  EquipSlot UnequipedSlot() const { return unequipItetSlot; }
  bool IsRunning() const { return heroData != nullptr; }

 private:
  std::vector<LogGoodsData> logRecords;
  std::vector<GoodsChangeData> uiGoodsChangeList;
  int32_t fromId = 0;
  int32_t toId = 0;
  EquipSlot unequipItetSlot = EquipSlot::None;
  GoodsPriceMap priceList{4};
  HeroData* heroData = nullptr;
  OnSwitchComplete onSwitchComplete;
  // Whether the exchange was applied, so that a failed save still announces what changed.
  bool applied = false;
  std::optional<SentLog> lastSentLog;
};

// Compiled once, in item_switch_manager.cpp.
extern template class MonoSingleton<ItemSwitchManager>;
