/*
 * Binds one list button to a map row and draws its state. A refresh stores the row in Data, which
 * the list later reads to mark the button and to resolve clicks, so a button without a row counts
 * as empty.
 */
#include "ui/windows/dungeon/mode_map_button.h"

#include "battle/world/map_info.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void ModeMapButton::Awake() {
  platform::Component::Awake();
  levelLabel = UI::FindPart<platform::Label>(node(), "levelLabel");
  selectObj = UI::FindNode(node(), "selectObj");
  clearObj = UI::FindNode(node(), "clearObj");
  lockObj = UI::FindNode(node(), "lockObj");
  lockObj2 = UI::FindNode(node(), "lockObj2");
}

// Drops the row pointer so that a pooled button cannot be taken for its old level.
void ModeMapButton::OnPush() {
  Data = nullptr;
  if (levelLabel != nullptr) levelLabel->SetText("");
}

void ModeMapButton::OnPoolDestroy() { OnPush(); }

void ModeMapButton::Refresh(const MapInfo* const& map) {
  Data = map;
  if (levelLabel != nullptr) levelLabel->SetText(map != nullptr ? GetLevelString(*map) : std::string());
}

void ModeMapButton::OnClick() {
  if (onClick) onClick(this);
}

std::string ModeMapButton::GetLevelString(const MapInfo& map) const { return std::to_string(map.CurrentLevel()); }

void ModeMapButton::RefreshCondition(bool isSelect, bool isClear, bool isLock) {
  if (selectObj != nullptr) selectObj->SetActive(isSelect);
  if (clearObj != nullptr) clearObj->SetActive(isClear);
  if (lockObj != nullptr) lockObj->SetActive(isLock);
  if (lockObj2 != nullptr) lockObj2->SetActive(isLock);
  // Selection wins over the clear tint: a cleared level that is selected keeps the normal colour.
  if (levelLabel != nullptr) levelLabel->SetColor(isClear && !isSelect ? STEP_CLEAR_TEXT_COLOR : STEP_NORMAL_TEXT_COLOR);
}
