/*
 * Keeps one entry per title of the table, sorts the entries by the hero's standing with each title
 * and hands them to the scroll list. init builds the entries and Refresh sorts and shows them, so
 * init has to come first. Events from the rows return through OnEventSelect, which sets needSave,
 * and Hide reads that flag to decide whether to save before the page goes away.
 */
#include "ui/windows/growth/status_content_title.h"

#include <algorithm>

#include "core/game_context.h"
#include "data/player_title_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/network_request_result.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_scroll_list_item_my_title.h"

void StatusContentTitle::Awake() {
  StatusContent::Awake();
  uiListScroll = UI::FindPart<UIScrollListItemMyTitle>(node(), "List");
}

void StatusContentTitle::init(UserData* userData) {
  (void)userData;
  needSave = false;
  // init runs again whenever the window refreshes; without this the titles would be listed twice.
  listListData.clear();
  const auto* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<PlayerTitleDataTable>() : nullptr;
  if (table == nullptr) return;
  const platform::ObjectRef<StatusContentTitle> self(this);
  ListItemMyTitle::Callback onEvent = [self](ListItemMyTitle::EventType type, ListItemMyTitle* row) {
    if (StatusContentTitle* page = self.Get()) page->OnEventSelect(type, row);
  };
  // The entries point into the table's rows without owning them, so the table has to outlive the
  // list.
  for (const auto& entry : *table) listListData.emplace_back(entry.row.get(), onEvent);
}

void StatusContentTitle::Refresh() {
  needSave = false;
  SortAndShow();
}

// The sort is stable, so when there is no hero and all entries compare equal, they keep their
// present order.
void StatusContentTitle::SortAndShow() {
  std::stable_sort(listListData.begin(), listListData.end(),
                   [](const ListItemMyTitle::Context& x, const ListItemMyTitle::Context& y) { return SortListItem(x, y) < 0; });
  if (uiListScroll != nullptr) uiListScroll->Refresh(&listListData);
}

int StatusContentTitle::SortListItem(const ListItemMyTitle::Context& x, const ListItemMyTitle::Context& y) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || x.data == nullptr || y.data == nullptr) return 0;
  // 0: to acquire, 1: owned, 2: neither.
  const auto group = [hero](const PlayerTitleData& row) {
    // Ownership is tested first, so a title already owned counts as owned whatever GetIt says.
    if (hero->titleInfo.HaveTitle(row.id)) return 1;
    return hero->titleInfo.GetIt(row.id) ? 0 : 2;
  };
  const int gx = group(*x.data);
  const int gy = group(*y.data);
  if (gx != gy) return gx < gy ? -1 : 1;
  if (x.data->id == y.data->id) return 0;
  // With 3 and 7 to acquire, 2 and 5 owned, and 1 and 9 neither, the order is 7, 3, 5, 2, 1, 9.
  const bool ascending = gx == 2;
  return (x.data->id < y.data->id) == ascending ? -1 : 1;
}

void StatusContentTitle::OnEventSelect(ListItemMyTitle::EventType eventType, ListItemMyTitle* row) {
  (void)row;
  needSave = eventType == ListItemMyTitle::EventType::Get;
  // Acquiring does not sort here, so that row keeps its place until a title is equipped or the
  // page is refreshed.
  if (eventType == ListItemMyTitle::EventType::Equip) SortAndShow();
  if (HeroData* hero = GameContext::GetCurrentHeroData()) UI::UIManager::SetNewEventByStatusTitle(hero, true);
}

void StatusContentTitle::Hide(std::function<void()> callback) {
  if (!needSave || !NetworkManager::HasInstance()) {
    StatusContent::Hide(std::move(callback));
    return;
  }
  // Cleared before the request goes out, so a second Hide during the wait does not send another
  // save.
  needSave = false;
  const platform::ObjectRef<StatusContentTitle> self(this);
  const SaveType parts[] = {SaveType::userSheet};
  NetworkManager::Instance()->RequestSaveData(
      true,
      [self, callback = std::move(callback)](NetworkRequestResult, const std::string&) {
        // Runs whatever the result, so a failed save does not keep the page open. The qualified
        // call goes straight to the base and not back through this override.
        if (StatusContentTitle* page = self.Get()) page->StatusContent::Hide(callback);
      },
      parts);
}
