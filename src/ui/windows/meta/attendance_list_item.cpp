/*
 * Shows one day of an attendance list through a free and a premium reward cell and carries claims
 * between them and the owner. The full Refresh stores the owner's callback and gives each cell a
 * lambda that leads back to it with a premium flag. The short Refresh only re-reads the cells'
 * states, so it relies on the day set by the full one. The cells are found in Awake, and a missing
 * one is skipped.
 */
#include "ui/windows/meta/attendance_list_item.h"

#include <string>

#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "core/string_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"

using ZELRA::Data::AttendanceUiData;
using ZELRA::Data::AttendanceUiDataTable;

void AttendanceListItem::Awake() {
  platform::SceneNode* root = node();
  uiRewardItem = UI::FindPart<UiAttendanceRewardItem>(root, "Free");
  uiPremiumRewardItem = UI::FindPart<UiAttendanceRewardItem>(root, "Premium");
  txtPassCount = UI::FindPart<platform::Label>(root, "PassCount");
  imgCountDeco = UI::FindPart<platform::Image>(root, "CountDeco");
  imgCountEnable = UI::FindPart<platform::Image>(root, "CountEnable");
  imgCountDisable = UI::FindPart<platform::Image>(root, "CountDisable");
}

void AttendanceListItem::Refresh(int32_t type, int32_t /*daysInGroup*/, const ZELRA::Data::AttendanceReward& reward,
                                 Callback callback) {
  callbackUpdate = std::move(callback);
  day_count = reward.day_count;
  // The lambdas hold a bare this; the cells are parts found under this item's own node.
  if (uiRewardItem != nullptr)
    uiRewardItem->Refresh(false, type, day_count, reward.free_reward.itemId, reward.free_reward.count,
                          [this](int32_t day) { OnUpdateFreeReward(day); });
  if (uiPremiumRewardItem != nullptr)
    uiPremiumRewardItem->Refresh(true, type, day_count, reward.ad_reward.itemId, reward.ad_reward.count,
                                 [this](int32_t day) { OnUpdatePremiumReward(day); });
  // Reads the free cell's status, so it has to follow the cell refresh above.
  SetCountEnable();
  SetPassCount(day_count);
  const auto* looks = TableManager::Instance()->GetTable<AttendanceUiDataTable>();
  // Without a row for the type the three images keep the sprites they have.
  if (const AttendanceUiData* look = looks != nullptr ? looks->GetValue(type) : nullptr) {
    UIHelper::SetUISprite(imgCountDeco, look->img_count_deco);
    UIHelper::SetUISprite(imgCountEnable, look->img_count_enable);
    UIHelper::SetUISprite(imgCountDisable, look->img_count_disable);
  }
}

void AttendanceListItem::Refresh() {
  if (uiRewardItem != nullptr) uiRewardItem->RefreshStatus();
  if (uiPremiumRewardItem != nullptr) uiPremiumRewardItem->RefreshStatus();
  SetCountEnable();
}

void AttendanceListItem::SetCountEnable() {
  // The free cell alone decides: any status but NotEnough shows the image, so a day already
  // claimed stays lit. Without a free cell the image is hidden.
  UIHelper::SetActive(imgCountEnable, uiRewardItem != nullptr && uiRewardItem->Status() != UiStatus::NotEnough);
}

void AttendanceListItem::SetPassCount(int32_t day) {
  UIHelper::SetText(txtPassCount, StringManager::Instance()->GetText("attendance_day", false, {std::to_string(day)}));
}

bool AttendanceListItem::EnableReward() const {
  if (uiRewardItem != nullptr && uiRewardItem->Status() == UiStatus::RewardAbleTo) return true;
  // With the free reward already taken and the premium one claimable, the result is true for an
  // ad-free account and false for another.
  return UiAttendanceRewardItem::AdFree() && uiPremiumRewardItem != nullptr &&
         uiPremiumRewardItem->Status() == UiStatus::RewardAbleTo;
}

std::vector<Item::AttendanceRewardItemData> AttendanceListItem::GetRewardDataAndSetRewardComplete() {
  std::vector<Item::AttendanceRewardItemData> taken;
  AppendRewardDataAndSetRewardComplete(taken);
  return taken;
}

// Adds zero, one or two entries, free before premium, and leaves what is already in out, so one
// vector can gather several days. The ad-free test comes before the premium cell is asked, so a
// cell that may not be claimed is not marked complete.
void AttendanceListItem::AppendRewardDataAndSetRewardComplete(std::vector<Item::AttendanceRewardItemData>& out) {
  if (uiRewardItem != nullptr)
    if (auto reward = uiRewardItem->GetRewardDataAndSetRewardComplete()) out.push_back(std::move(*reward));
  if (uiPremiumRewardItem != nullptr && UiAttendanceRewardItem::AdFree())
    if (auto reward = uiPremiumRewardItem->GetRewardDataAndSetRewardComplete()) out.push_back(std::move(*reward));
}

void AttendanceListItem::OnUpdateFreeReward(int32_t day) {
  // Works on a copy: a handler that refreshes this item replaces callbackUpdate, which would
  // otherwise destroy the function while it runs.
  if (const Callback callback = callbackUpdate) callback(false, day);
}

void AttendanceListItem::OnUpdatePremiumReward(int32_t day) {
  if (const Callback callback = callbackUpdate) callback(true, day);
}
