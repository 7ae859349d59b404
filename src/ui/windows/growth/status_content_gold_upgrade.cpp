/*
 * Shows the gold-bought training options and settles the bookkeeping when the player leaves. init
 * resets the multiplier, RefreshList pairs sorted table rows with row widgets and starts a fresh
 * log, and the rows report back through a callback that marks the page for saving. Hide leaves at
 * once when nothing is marked; otherwise it requests a save, and OnSaved refreshes the hero, turns
 * the accumulated values into log records and finishes the hide.
 */
#include "ui/windows/growth/status_content_gold_upgrade.h"

#include <algorithm>

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "data/up_gold_data.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/network_request_result.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/list_item_gold_upgrade.h"

using ZELRA::Data::UpGoldData;
using ZELRA::Data::UpGoldDataTable;

std::vector<StatusContentGoldUpgrade::LogEntry>& StatusContentGoldUpgrade::log_vlaues() {
  // Built on first use and handed out by reference, so clear() on the result empties the one
  // shared list.
  static std::vector<LogEntry> values;
  return values;
}

void StatusContentGoldUpgrade::AddLogValue(const std::string& key, int64_t first, int64_t change) {
  std::vector<LogEntry>& values = log_vlaues();
  // The first value of a key is never overwritten. Adding (10, 1) and then (11, 10) under one key
  // leaves (10, 11), which the log reports as level 10 to 21.
  const auto it = std::find_if(values.begin(), values.end(), [&key](const LogEntry& e) { return e.first == key; });
  if (it == values.end())
    values.emplace_back(key, std::make_pair(first, change));
  else
    it->second.second += change;
}

void StatusContentGoldUpgrade::Awake() {
  StatusContent::Awake();
  listToggle.clear();
  listUpGold.clear();
  if (platform::SceneNode* ratio = UI::FindNode(node(), "Ratio")) {
    auto* group = ratio->GetComponent<platform::ToggleGroup>();
    // Child order matters: a toggle's position in listToggle selects the multiplier in onTab, so
    // they must stand as x1, x10, x100.
    for (size_t i = 0; i < ratio->childCount(); ++i)
      if (auto* toggle = ratio->GetChild(i)->GetComponent<platform::Toggle>()) {
        listToggle.push_back(toggle);
        if (group != nullptr) toggle->SetGroup(group);
      }
  }
  if (platform::SceneNode* rows = UI::FindNode(node(), "Rows"))
    for (size_t i = 0; i < rows->childCount(); ++i)
      if (auto* row = rows->GetChild(i)->GetComponent<ListItemGoldUpgrade>()) listUpGold.push_back(row);
}

void StatusContentGoldUpgrade::init(UserData* userData) {
  (void)userData;
  ratioUpgrade = 1;
  // Switching all of them off makes the first toggle's switch-on a real change that reaches onTab.
  // If it stays on regardless, the branch below calls onTab itself.
  for (platform::Toggle* toggle : listToggle) toggle->SetIsOn(false);
  if (listToggle.empty()) return;
  // A first toggle already on sends nothing: price for x1 here instead.
  if (listToggle.front()->isOn())
    onTab(true);
  else
    listToggle.front()->SetIsOn(true);
}

void StatusContentGoldUpgrade::Refresh() { RefreshList(); }

void StatusContentGoldUpgrade::OnClose() {
  // RefreshListForRatioUpgrade skips inactive rows, so the init of the next opening does not
  // reprice these before RefreshList fills them again.
  for (ListItemGoldUpgrade* row : listUpGold) row->node()->SetActive(false);
}

int32_t StatusContentGoldUpgrade::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

void StatusContentGoldUpgrade::onTab(bool is_on) {
  if (!is_on) return;
  static constexpr int32_t kRatios[] = {1, 10, 100};
  const int32_t index = GetEnableIndex();
  // Index 1 gives 10 levels at a time; an index past the table leaves the multiplier as it was.
  if (index >= 0 && index < 3) ratioUpgrade = kRatios[index];
  RefreshListForRatioUpgrade();
}

void StatusContentGoldUpgrade::RefreshListForRatioUpgrade() {
  for (ListItemGoldUpgrade* row : listUpGold)
    if (row->node()->activeSelf()) row->RefreshForRatioUpgrade(ratioUpgrade);
}

void StatusContentGoldUpgrade::BuildGoldData() {
  goldDataBuilt = true;
  listGoldData.clear();
  const UpGoldDataTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<UpGoldDataTable>() : nullptr;
  if (table == nullptr) return;
  // These are plain pointers to rows the table owns, so they are valid only as long as the table
  // keeps those rows.
  for (const auto& entry : *table) listGoldData.push_back(entry.row.get());
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const int32_t level = hero != nullptr ? hero->level : 0;
  // The order is fixed for the page's life: a row that opens later keeps its place.
  std::stable_sort(listGoldData.begin(), listGoldData.end(), [level](const UpGoldData* a, const UpGoldData* b) {
    // Open options come first, ordered by sort, then locked ones by the level that opens them. At
    // level 20, options opening at 1 and 10 stand before one opening at 30. Ties keep the table's
    // order because the sort is stable.
    const bool openA = a->activeLevel <= level;
    const bool openB = b->activeLevel <= level;
    if (openA != openB) return openA;
    return openA ? a->sort < b->sort : a->activeLevel < b->activeLevel;
  });
}

void StatusContentGoldUpgrade::RefreshList() {
  needSave = false;
  for (ListItemGoldUpgrade* row : listUpGold) row->node()->SetActive(false);
  if (!goldDataBuilt) BuildGoldData();
  if (listGoldData.size() > listUpGold.size())
    LogUtil::LogError(core::Format("gold upgrade rows: {0} in the table, {1} in the page", listGoldData.size(),
                                   listUpGold.size()));
  const platform::ObjectRef<StatusContentGoldUpgrade> self(this);
  // The shorter list decides. With 12 options and 10 rows, the last two in sorted order are left
  // out after the error above; spare rows stay inactive.
  const size_t shown = std::min(listGoldData.size(), listUpGold.size());
  for (size_t i = 0; i < shown; ++i) {
    listUpGold[i]->node()->SetActive(true);
    listUpGold[i]->Refresh(listGoldData[i], ratioUpgrade, [self] {
      if (StatusContentGoldUpgrade* page = self.Get()) page->OnDirtyUpgradeLevel();
    });
  }
  // The start time and the accumulator are reset together, so the next game log covers only what
  // is bought after this fill.
  log_startTime = NetworkManager::ServerTime();
  log_vlaues().clear();
}

void StatusContentGoldUpgrade::Hide(std::function<void()> callback) {
  // Nothing was marked since the last fill, so neither a save nor a game log is sent.
  if (!needSave) {
    StatusContent::Hide(std::move(callback));
    return;
  }
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  needSave = false;
  if (!NetworkManager::HasInstance()) {
    // The usual completion path runs with a failure result, so the spinner still closes and the
    // caller's callback is still called.
    OnSaved(NetworkRequestResult::Fail_before_request, std::move(callback));
    return;
  }
  const platform::ObjectRef<StatusContentGoldUpgrade> self(this);
  const SaveType parts[] = {SaveType::userSheet};
  NetworkManager::Instance()->RequestSaveData(
      true,
      [self, spinner = idServerWaitWindow, callback = std::move(callback)](NetworkRequestResult result, const std::string&) {
        if (StatusContentGoldUpgrade* page = self.Get())
          page->OnSaved(result, callback);
        else
          UI::ServerWaitWindow::Close(spinner);  // a page gone meanwhile must not leave input blocked
      },
      parts);
}

void StatusContentGoldUpgrade::OnSaved(NetworkRequestResult result, std::function<void()> callback) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = 0;
  // Runs whatever the save's result, since the hero already holds the purchases.
  if (Hero* hero = CharacterManager::MyCharacter.Get()) hero->RefreshByGoldUpgrade();
  const HeroData* heroData = GameContext::GetCurrentHeroData();
  const int64_t gold = heroData != nullptr ? heroData->wealth.Get(GoodsType::Gold) : 0;
  std::vector<LogGoodsData> records;
  for (const auto& [key, values] : log_vlaues()) {
    // Gold is worked back from the present balance: with 700 left and 300 spent, the record holds
    // 1000, -300 and 700. Other keys start from their stored first value: level 10 with 5 bought
    // gives 10, 5 and 15.
    if (key == GOLD_KEY)
      records.emplace_back(LogDefine::Log_Goods(GOLD_KEY), gold + values.second, -values.second, gold);
    else
      records.emplace_back(LogDefine::Log_Stats(key), values.first, values.second, values.first + values.second);
  }
  if (NetworkManager::HasInstance())
    NetworkManager::Instance()->RequestGameLog(LogDefine::LOG_CHARACTER_UPGRADE_TITLE, records, log_startTime,
                                               NetworkManager::ServerTime(), "");
  // Emptied only now, because the loop above reads it to build the records.
  log_vlaues().clear();
  // The purchases stand in the hero and stay marked for the next save; the player hears of the miss.
  if (result != NetworkRequestResult::Success) UIAlert::Pop("error_request_fail", false, "", {"gold upgrade"});
  // The base version is named so that the node is switched off and the caller's callback runs,
  // after a failed save as well, without entering this class's Hide again.
  StatusContent::Hide(std::move(callback));
}
