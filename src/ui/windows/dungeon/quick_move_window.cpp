/*
 * Builds one group per field chapter, shows the groups in the scroll list and turns a click into a
 * warp request. The groups are made on the first refresh and stay in this window, and the list
 * gets a pointer to that same vector every time. A map click arrives as the group that was
 * clicked, whose selected map is passed to Warp. Warp raises the map number on the current field's
 * channel if the hero has the map open, and otherwise names the map to be cleared first.
 */
#include "ui/windows/dungeon/quick_move_window.h"

#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/ui_map_group_item.h"
#include "ui/windows/dungeon/ui_map_scroll.h"

namespace {

// Null also stands for a missing table manager or table, so callers need one check.
const FieldMapInfo* FieldRow(int32_t no) {
  if (!TableManager::HasInstance()) return nullptr;
  const FieldMapTable* table = TableManager::Instance()->GetTable<FieldMapTable>();
  return table != nullptr ? table->TryGetValue(no) : nullptr;
}

}  // namespace

// Gives the position within this chapter, or -1 if the map belongs to another one; null rows are
// skipped.
int32_t QuickMoveData::IndexOf(int32_t mapNo) const {
  for (size_t i = 0; i < mapList.size(); ++i)
    if (mapList[i] != nullptr && mapList[i]->no == mapNo) return static_cast<int32_t>(i);
  return -1;
}

void QuickMoveWindow::Awake() {
  TopWindow::Awake();
  scroll = UI::FindPart<UIMapScroll>(node(), "Popup/scroll");
  if (scroll == nullptr) return;
  // The list's click event carries the group, which no template binding can hand over.
  const platform::ObjectRef<QuickMoveWindow> self(this);
  scroll->onClick.AddListener([self](UIMapGroupItem* group) {
    if (QuickMoveWindow* window = self.Get()) window->OnClickMap(group);
  });
}

void QuickMoveWindow::Refresh() {
  TopWindow::Refresh();
  // Built once, because the list and its rows keep pointers into quickMoveList and the open flags
  // live in its elements. Growing or rebuilding it later would leave those pointers dangling and
  // close the groups.
  if (!built) {
    built = true;
    const FieldMapTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<FieldMapTable>() : nullptr;
    if (const FieldMapTable::ChapterTable* chapters = table != nullptr ? table->GetChapterTable(MapType::Field) : nullptr)
      for (const auto& [chapter, maps] : *chapters) {
        QuickMoveData group;
        group.chapter = chapter;
        // This is a text key, not the shown name: chapter 3 gives "group3_name", which the group
        // item looks up.
        group.name = "group" + std::to_string(chapter) + "_name";
        group.mapList = maps;
        quickMoveList.push_back(std::move(group));
      }
  }
  if (scroll != nullptr) scroll->Refresh(&quickMoveList);
}

void QuickMoveWindow::Refresh(const std::any& data) {
  const auto* mapNo = std::any_cast<int32_t>(&data);
  // The pointer form of any_cast gives null instead of throwing, and it matches int32_t exactly; a
  // plain int64_t would take this branch.
  if (mapNo == nullptr) {
    TopWindow::Refresh();
    return;
  }
  // The list must have its data first, since SetFocus does nothing without it.
  Refresh();
  if (scroll != nullptr) scroll->SetFocus(*mapNo);
}

void QuickMoveWindow::OnClickTown() { Warp(FieldMapTable::TownMapID); }

void QuickMoveWindow::OnClickMap(UIMapGroupItem* group) {
  if (group != nullptr && group->SelectedMap() != nullptr) Warp(group->SelectedMap()->no);
}

void QuickMoveWindow::Warp(int32_t mapNo) {
  if (IsWarpable(mapNo)) {
    auto* field = dynamic_cast<FieldDungeon*>(World::CurrentWorld());
    // Raising the event is all that happens here; off a field dungeon the request is dropped
    // silently.
    if (field != nullptr && field->warpEvent != nullptr) field->warpEvent->Raise(mapNo);
    return;
  }
  const FieldMapInfo* row = FieldRow(mapNo);
  if (row == nullptr) return;
  // A closed map whose prev_map has no row gives no alert.
  if (const FieldMapInfo* prev = FieldRow(row->prev_map))
    UIAlert::Pop("youneedbeforeclear", true, "", {prev->GetMapName()});
}

bool QuickMoveWindow::IsWarpable(int32_t mapNo) const {
  if (FieldRow(mapNo) == nullptr) {
    LogUtil::LogError(core::Format("존재하지 않는 맵입니다. no : [{0}]", mapNo));
    return false;
  }
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr && hero->progress.IsOpen(mapNo);
}
