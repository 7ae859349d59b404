#pragma once
// Box opening, shared by the bag and the box use windows: behind one lock for the whole process it
// takes the boxes from the inventory, rolls each box's drop group on the client, grants the rewards,
// marks and requests the save and sends the game log; once the lock time has come (whether or not
// the save answered) it raises the UI events and opens the result window.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/reward_item_data.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"

namespace Item {
class ItemData;
}

class UseBoxBehaviour {
 public:
  // Server seconds after a use has started during which no other box use starts.
  static constexpr int64_t USE_COOLTIME = 3;
  static constexpr const char* LOG_USE = "상자열기";
  static constexpr const char* LOG_USE_ALL = "상자 모두열기";

  // What the result windows show; it shares the behaviour's lists, valid until its next use.
  struct ResultData {
    const std::vector<Item::RewardItemData>* useItems = nullptr;
    int64_t useCount = 0;
    const std::vector<Item::RewardItemData>* resultList = nullptr;
  };

  // Opens useCount boxes of one kind; true when the use started.
  bool Use(Item::ItemData* useItem, std::function<void()> callback, int32_t useCount);
  // Opens every box of every listed kind; true when the use started. A kind that fails part-way
  // leaves the kinds before it consumed and granted.
  bool UseAll(const std::vector<Item::ItemData*>* useItems, std::function<void()> callback);
  // Once a frame from the owning window: finishes a pending use once its lock time has come.
  void OnUpdate();
  void OnSaveComplete(NetworkRequestResult result, const std::string& responseData);
  bool IsLock() const { return blockId > 0; }

  // Every reward but an equipment item of grade Rare or lower.
  static bool IsLogReward(const Item::RewardItemData& reward);
  // The text of the use-all kind key of a box sub-type; empty for any other.
  static std::string GetUseAllKindText(int32_t subType);
  // The shared lock: the server clock from which a box use may start.
  static int64_t UseLockTime() { return useLockTime; }
  static void ResetUseLockTime() { useLockTime = 0; }

  int32_t blockId = 0;
  bool refreshStatChanage = false;
  std::vector<Item::RewardItemData> useItemList;
  std::vector<Item::RewardItemData> totalResultList;
  std::map<GoodsType, int64_t> resultGoods;
  std::set<int32_t> resultItems;
  std::vector<LogGoodsData> logReports;

 private:
  // One kind: takes the boxes, rolls and grants the rewards and makes its log records.
  bool UseItemDataProcess(Item::ItemData* useItem, int32_t useCount, bool& refreshStat,
                          std::vector<Item::RewardItemData>& resultList, std::vector<LogGoodsData>& logs,
                          std::map<GoodsType, int64_t>& addGoods, std::set<int32_t>& addItems);
  bool CanStart() const;
  void RequestSave(ItemType boxType);
  void OnFinishSaveLock();

  std::function<void()> callback;
  // Lives as long as the behaviour, for the save answer that may come after it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  static inline int64_t useLockTime = 0;
};
