/*
 * Turns granted mission rewards into records queued in the log singleton, which Save then sends
 * under one title, so AddRecords has to run before it.
 */
#include "ui/windows/meta/quest_log.h"

#include "data/table_manager.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/items/reward_item_data.h"
#include "model/items/reward_item_type.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/ui_alert.h"

namespace quest_log {

void AddRecords(const HeroData::RewardResult& rewardResult, const std::string& missionNameKey) {
  LogSingleTon* log = LogSingleTon::Instance();
  for (const auto& [reward, after] : rewardResult) {
    std::string code;
    if (reward.type() == RewardItemType::Item) {
      const Item::ItemInfo* row = TableManager::Instance()->Get<Item::ItemInfo>(reward.no);
      // An item without a table row has no code to log, so it is skipped and the remaining rewards
      // are still recorded.
      if (row == nullptr) continue;
      code = "Item_" + row->itemCode;
    } else if (reward.type() == RewardItemType::Goods) {
      // By the goods' name key, as the pass records name them: the enum's own key is known for gold and gems only.
      code = LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(static_cast<GoodsType>(reward.subType)));
    } else {
      continue;
    }
    // The result holds only the balance after the grant, so the one before is worked out: after
    // 150 with count 50 is logged as 100, 50, 150.
    log->addRecordes(LogGoodsData(code, after - reward.count, reward.count, after, missionNameKey), false);
  }
}

const char* SubTitle(ZELRA::Data::MissionType type, ZELRA::Data::MissionRepeatTabType repeatTab) {
  switch (type) {
    case ZELRA::Data::MissionType::Daily: return "일일";
    case ZELRA::Data::MissionType::Repeat:
      // Any repeat tab other than Rep, None included, gets the second name.
      return repeatTab == ZELRA::Data::MissionRepeatTabType::Rep ? "반복" : "반복_소환";
    case ZELRA::Data::MissionType::Achievement: return "업적";
    default: return "Unknown";
  }
}

void Save(std::string_view subTitle) { LogSingleTon::Instance()->saveLogData(LOG_TITLE, std::string(subTitle)); }

void OnSaveFailed() {
  // Marks the part again first; the alert below is shown even when there is no network manager.
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({SaveType::asgmt});
  UIAlert::Pop("error_request_fail", false, "", {"mission"});
}

}  // namespace quest_log
