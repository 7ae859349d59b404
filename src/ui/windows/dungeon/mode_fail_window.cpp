/*
 * Finds the map name label on waking and, at each refresh, takes the map from the passed data,
 * closing itself before any text is written when there is none.
 */
#include "ui/windows/dungeon/mode_fail_window.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

#include "battle/world/map_info.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void ModeFailWindow::Awake() {
  ModeResultWindow::Awake();
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
}

void ModeFailWindow::Refresh(const std::any& uiData) {
  ModeResultWindow::Refresh(uiData);
  const MapInfo* map = ResultRecord<MapInfo>(uiData);
  if (map == nullptr) {
    Close();
    return;
  }
  SetText(mapNameLabel, map->GetMapName());
}
