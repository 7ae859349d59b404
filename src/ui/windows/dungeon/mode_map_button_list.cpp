/*
 * Keeps the selected level and difficulty of a level list in step with its scrolling buttons. A
 * refresh fetches the rows, hands them to the base and focuses the selected one, while redraws
 * mark each button from the stored hero and clear data. Clicks and the next and previous steps
 * both change the selection first and raise the click event last.
 */
#include "ui/windows/dungeon/mode_map_button_list.h"

#include "battle/world/map_info.h"
#include "model/player/mode_clear_data.h"

template class UI::InfinityScrollRect<ModeMapButton, const MapInfo*, ModeMapButtonPool>;

void ModeMapButtonList::Refresh(const HeroData* hero, const ModeClearData* clear, MapDifficulty newDifficulty,
                                int32_t newSelectedLevel) {
  // Stored before the short path below, because the redraw reads both to work out the clear and
  // lock marks.
  heroData = hero;
  clearData = clear;
  if (newDifficulty == difficulty && newSelectedLevel == selectedLevel && !rows.empty()) {
    RefreshByDataChange();
    return;
  }
  difficulty = newDifficulty;
  selectedLevel = newSelectedLevel;
  const int32_t record = clearData != nullptr ? clearData->GetRecord(static_cast<int32_t>(difficulty)) : 0;
  rows = GetMapDataList(difficulty, record);
  if (rows.empty()) {
    // A difficulty without listed rows: nothing to show, nothing selected.
    Clear();
    return;
  }
  // The last row's level becomes the upper bound in SetNewSelect, so GetMapDataList has to give
  // its rows in ascending level order.
  maxSelectLevel = rows.back()->CurrentLevel();
  int32_t index = -1;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->CurrentLevel() == selectedLevel) {
      index = static_cast<int32_t>(i);
      break;
    }
  }
  Base::Refresh(&rows);
  // With rows 1 to 5 and level 12 asked for, no index is found and the list selects level 1.
  if (index == -1) {
    selectedLevel = rows.front()->CurrentLevel();
    index = 0;
  }
  SetFocusByIndex(index, true);
}

void ModeMapButtonList::Clear() {
  rows.clear();
  maxSelectLevel = 0;
  // No row matches -1, and the emptied rows make the next Refresh fetch again even for an
  // unchanged difficulty and level.
  selectedLevel = -1;
  Base::Refresh(&rows);
}

void ModeMapButtonList::OnRedrawItem(int32_t index, ModeMapButton* item) {
  (void)index;
  const MapInfo* row = item != nullptr ? item->Data : nullptr;
  if (row == nullptr) return;
  const int32_t level = row->CurrentLevel();
  const int32_t rowDifficulty = static_cast<int32_t>(row->difficulty);
  const bool isClear = clearData != nullptr && clearData->IsClear(level, rowDifficulty);
  // Without clear data each level shows as locked and none as cleared.
  const bool isLock = clearData == nullptr || !clearData->IsOpen(heroData, level, rowDifficulty);
  item->RefreshCondition(level == selectedLevel, isClear, isLock);
}

void ModeMapButtonList::OnClickItem(ModeMapButton* clickedItem) {
  const MapInfo* row = clickedItem != nullptr ? clickedItem->Data : nullptr;
  if (row == nullptr) return;
  if (row->difficulty == difficulty && row->CurrentLevel() == selectedLevel) return;
  selectedLevel = row->CurrentLevel();
  difficulty = row->difficulty;
  // The marks move before listeners run, so a listener that refreshes the list with this same
  // level only causes a redraw.
  RefreshByDataChange();
  Base::OnClickItem(clickedItem);
}

void ModeMapButtonList::OnClickNext() { SetNewSelect(selectedLevel + MOVE_TERM); }

void ModeMapButtonList::OnClickPrev() { SetNewSelect(selectedLevel - MOVE_TERM); }

void ModeMapButtonList::SetNewSelect(int32_t level) {
  if (rows.empty()) return;
  if (level < 1) level = 1;
  // With maxSelectLevel 5 and level 5 selected, next asks for 6, is cut to 5 and ends at the check
  // below without an event.
  if (level > maxSelectLevel) level = maxSelectLevel;
  if (level == selectedLevel) return;
  Refresh(heroData, clearData, difficulty, level);
  for (const auto& [index, item] : activeItems) {
    (void)index;
    if (item->Data != nullptr && item->Data->CurrentLevel() == level) {
      // The base version is called because this class's own OnClickItem would see the level as
      // already selected and return without raising the event.
      Base::OnClickItem(item);
      break;
    }
  }
}
