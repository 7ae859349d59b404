#include "ui/windows/inventory/use_box_behaviour.h"

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/sub_type.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_extension.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"

namespace {

HeroData* CurrentHero() {
  UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr ? user->hero.get() : nullptr;
}

int64_t ServerClock() { return NetworkManager::ServerTime(); }

std::string DisplayName(const Item::ItemInfo* row) {
  if (row == nullptr) return {};
  std::string text = StringManager::Instance()->GetText(row->name);
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at)) text.replace(at, 4, " ");
  return text;
}

}  // namespace

bool UseBoxBehaviour::CanStart() const { return ServerClock() >= useLockTime && blockId < 1; }

bool UseBoxBehaviour::IsLogReward(const Item::RewardItemData& reward) {
  if (reward.type() != RewardItemType::Item) return true;
  if (reward.subType < 1 || reward.subType > 29) return true;
  return reward.grade > ItemGrade::Rare;
}

std::string UseBoxBehaviour::GetUseAllKindText(int32_t subType) {
  const char* key = nullptr;
  switch (static_cast<SubType>(subType)) {
    case SubType::Weapon: key = "weapon_random_box_90"; break;
    case SubType::Sub_wpn: key = "sub_wpn_random_box_90"; break;
    case SubType::Armor: key = "armor_random_box_90"; break;
    case SubType::Accessory: key = "accessory_random_box_90"; break;
    default: return {};
  }
  std::string text = StringManager::Instance()->GetText(key);
  for (size_t at = text.find("<br>"); at != std::string::npos; at = text.find("<br>", at)) text.replace(at, 4, " ");
  return text;
}

bool UseBoxBehaviour::UseItemDataProcess(Item::ItemData* useItem, int32_t useCount, bool& refreshStat,
                                         std::vector<Item::RewardItemData>& resultList, std::vector<LogGoodsData>& logs,
                                         std::map<GoodsType, int64_t>& addGoods, std::set<int32_t>& addItems) {
  refreshStat = false;
  HeroData* hero = CurrentHero();
  const Item::ItemInfo* row = useItem->Info();
  if (useItem->count < useCount) {
    LogUtil::LogError(core::Format("not enough item[{0}]. current amount : {1}", useItem->no, useItem->count));
    return false;
  }
  // Copied first: the inventory drops the entry when its last box goes.
  const int32_t itemNo = useItem->no;
  const int32_t prevCount = useItem->count;
  if (hero == nullptr || row == nullptr || !hero->inventory.UseItem(itemNo, useCount)) {
    LogUtil::LogError(core::Format("not use item. something wrong!! item.no : {0}", itemNo));
    return false;
  }
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (net != nullptr) net->AddSaveDataType({row->itemType});

  TableManager::Instance()->GetDropItems(resultList, row->drop, useCount, true);
  for (const Item::RewardItemData& reward : resultList) {
    bool isNew = false;
    if (!hero->AddReward(reward, isNew, true, true)) continue;
    if (reward.type() == RewardItemType::Item) {
      refreshStat |= isNew;
      addItems.insert(reward.no);
    } else if (reward.type() == RewardItemType::Goods) {
      addGoods[static_cast<GoodsType>(reward.subType)] += reward.count;
    }
  }

  std::vector<LogGoodsData> rewards = LogExtension::Log_AddRewards(*hero, resultList, &UseBoxBehaviour::IsLogReward);
  logs.insert(logs.end(), rewards.begin(), rewards.end());
  const int32_t nowCount = hero->inventory.GetItemCount(itemNo);
  logs.emplace_back(DisplayName(row), prevCount, -static_cast<int64_t>(useCount), nowCount, "");

  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Use_Item, row->id, useCount) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});
  return true;
}

bool UseBoxBehaviour::Use(Item::ItemData* useItem, std::function<void()> onComplete, int32_t useCount) {
  if (useItem == nullptr || !CanStart()) return false;
  blockId = UI::ServerWaitWindow::Pop();
  totalResultList.clear();
  resultGoods.clear();
  resultItems.clear();
  logReports.clear();
  useItemList.clear();

  const int32_t itemNo = useItem->no;
  const Item::ItemInfo* row = useItem->Info();
  std::vector<LogGoodsData> logs;
  if (!UseItemDataProcess(useItem, useCount, refreshStatChanage, totalResultList, logs, resultGoods, resultItems)) {
    UI::ServerWaitWindow::Close(blockId);
    blockId = 0;
    return false;
  }
  Item::RewardItemData entry;
  entry.Refresh<Item::ItemInfo>(itemNo, useCount, false);
  useItemList.push_back(std::move(entry));
  logReports.insert(logReports.end(), logs.begin(), logs.end());
  callback = std::move(onComplete);
  useLockTime = ServerClock() + USE_COOLTIME;
  RequestSave(row->itemType);

  if (NetworkManager::HasInstance()) {
    HeroData* hero = CurrentHero();
    const int32_t left = hero != nullptr ? hero->inventory.GetItemCount(itemNo) : 0;
    const int64_t now = ServerClock();
    NetworkManager::Instance()->RequestGameLog(LOG_USE, logReports, now, now,
                                               core::Format("{0}x{1}", DisplayName(row), left));
  }
  return true;
}

bool UseBoxBehaviour::UseAll(const std::vector<Item::ItemData*>* useItems, std::function<void()> onComplete) {
  if (useItems == nullptr || useItems->empty() || !CanStart()) return false;
  blockId = UI::ServerWaitWindow::Pop();
  totalResultList.clear();
  resultGoods.clear();
  resultItems.clear();
  logReports.clear();
  useItemList.clear();
  refreshStatChanage = false;

  int64_t totalCount = 0;
  ItemType firstType = ItemType::Usable;
  std::vector<Item::RewardItemData> rewards;
  for (Item::ItemData* box : *useItems) {
    if (box == nullptr) continue;
    const int32_t itemNo = box->no;
    const int32_t count = box->count;
    if (useItemList.empty() && box->Info() != nullptr) firstType = box->Info()->itemType;
    bool refreshStat = false;
    std::vector<LogGoodsData> logs;
    rewards.clear();
    if (!UseItemDataProcess(box, count, refreshStat, rewards, logs, resultGoods, resultItems)) {
      UI::ServerWaitWindow::Close(blockId);
      blockId = 0;
      return false;
    }
    totalCount += count;
    totalResultList.insert(totalResultList.end(), rewards.begin(), rewards.end());
    refreshStatChanage |= refreshStat;
    Item::RewardItemData entry;
    entry.Refresh<Item::ItemInfo>(itemNo, count, false);
    useItemList.push_back(std::move(entry));
    logReports.insert(logReports.end(), logs.begin(), logs.end());
  }
  callback = std::move(onComplete);
  // The lock first: a save that answers at once must not find the use finished already.
  useLockTime = ServerClock() + USE_COOLTIME;
  RequestSave(firstType);

  if (NetworkManager::HasInstance()) {
    const std::string kind = useItemList.empty() ? std::string() : GetUseAllKindText(useItemList.front().subType);
    const int64_t now = ServerClock();
    NetworkManager::Instance()->RequestGameLog(LOG_USE_ALL, logReports, now, now,
                                               core::Format("{0}x{1}", kind, totalCount));
  }
  return true;
}

void UseBoxBehaviour::RequestSave(ItemType boxType) {
  if (!NetworkManager::HasInstance()) return;
  const ItemType types[] = {boxType};
  // The behaviour belongs to its window; a save answering after the window went finds it no more.
  const std::weak_ptr<bool> alive = alive_;
  NetworkManager::Instance()->RequestSaveDataByInven(
      true,
      [this, alive](NetworkRequestResult result, const std::string& response) {
        if (!alive.expired()) OnSaveComplete(result, response);
      },
      types);
}

void UseBoxBehaviour::OnSaveComplete(NetworkRequestResult, const std::string&) {
  if (blockId > 0 && ServerClock() >= useLockTime) OnFinishSaveLock();
}

void UseBoxBehaviour::OnUpdate() {
  if (callback && blockId > 0 && ServerClock() >= useLockTime) OnFinishSaveLock();
}

void UseBoxBehaviour::OnFinishSaveLock() {
  UI::ServerWaitWindow::Close(blockId);
  blockId = 0;
  if (refreshStatChanage) {
    refreshStatChanage = false;
    if (Hero* hero = CharacterManager::MyCharacter.Get()) hero->RefreshByStatChange();
  }
  HeroData* hero = CurrentHero();
  for (const auto& [goods, amount] : resultGoods)
    UI::UIManager::SendWealthChangeEvent(goods, amount, hero != nullptr ? hero->wealth.Get(goods) : 0);
  resultGoods.clear();
  if (!resultItems.empty()) {
    UI::UIManager::SendEventItemChange(std::vector<int>(resultItems.begin(), resultItems.end()));
    resultItems.clear();
  }
  for (const Item::RewardItemData& used : useItemList) UI::UIManager::SendEventUseItem(used.no);
  if (callback) {
    std::function<void()> once = std::move(callback);
    callback = nullptr;
    once();
  }

  ResultData data;
  data.useItems = &useItemList;
  for (const Item::RewardItemData& used : useItemList) data.useCount += used.count;
  data.resultList = &totalResultList;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr) return;
  if (useItemList.size() == 1)
    scene->CreateWidgetAsync<BoxUseResultWindow, ResultData>(data, nullptr);
  else
    scene->CreateWidgetAsync<BoxUseAllResultWindow, ResultData>(data, nullptr);
}
