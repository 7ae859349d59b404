/*
 * Fills the day list of an attendance type and keeps it in step with claims. Refresh fetches the
 * player's record and current group, then SetProgress draws the bar and RefreshList hands one
 * reward day to each row, together with a callback. A claim comes back through that callback to
 * OnUpdateListItem, which redraws either one row or the whole frame. attendanceData and
 * lastDayInGroup carry the state between these calls, so Refresh has to run before a callback can
 * redraw the frame.
 */
#include "ui/windows/meta/frame_attendance_pass_list.h"

#include <string>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/attendance_list_item.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"

using ZELRA::Data::AttendanceData;
using ZELRA::Data::AttendanceGroup;
using ZELRA::Data::AttendanceUiData;
using ZELRA::Data::AttendanceUiDataTable;

void FrameAttendancePassList::Awake() {
  platform::SceneNode* root = node();
  imgProgressFrame = UI::FindPart<platform::Image>(root, "Progress/Frame");
  imgProgressBar = UI::FindPart<platform::Image>(root, "Progress/Bar");
  imgProgressEnableDeco = UI::FindPart<platform::Image>(root, "Progress/EnableDeco");
  imgProgressDisableDeco = UI::FindPart<platform::Image>(root, "Progress/DisableDeco");
  // Cleared first, so that a repeated Awake would not list the rows twice.
  listItem.clear();
  if (platform::SceneNode* list = UI::FindNode(root, "List"))
    for (size_t i = 0; i < list->childCount(); ++i)
      if (auto* row = list->GetChild(i)->GetComponent<AttendanceListItem>()) listItem.push_back(row);
}

void FrameAttendancePassList::Refresh(const AttendanceData& data) {
  // Stored before RefreshList runs, since that method reads the type id for its rows from here.
  attendanceData = &data;
  const HeroAttendanceInfo* info = UiAttendanceRewardItem::Record(data.type_id);
  const int32_t days = info != nullptr ? info->days : 0;
  HeroData* hero = GameContext::GetCurrentHeroData();
  const AttendanceGroup* group = hero != nullptr ? hero->attendanceInfo.GetEnableAttendanceGroupData(data.type_id) : nullptr;
  if (group == nullptr || group->listReward.empty()) {
    LogUtil::LogError(core::Format("attendance {0} has no group to show", data.type_id));
    for (AttendanceListItem* row : listItem) UIHelper::SetActive(row, false);
    // Day 0 stands for no group; RefreshList uses the same value for a group without rewards.
    lastDayInGroup = 0;
  } else {
    SetProgress(*group, days);
    RefreshList(*group);
  }
  const auto* looks = TableManager::Instance()->GetTable<AttendanceUiDataTable>();
  if (const AttendanceUiData* look = looks != nullptr ? looks->GetValue(data.type_id) : nullptr) {
    UIHelper::SetUISprite(imgProgressFrame, look->img_progress_frame);
    UIHelper::SetUISprite(imgProgressBar, look->img_progress_bar);
    UIHelper::SetUISprite(imgProgressEnableDeco, look->img_progress_deco_enable);
    UIHelper::SetUISprite(imgProgressDisableDeco, look->img_progress_deco_disable);
  }
}

void FrameAttendancePassList::SetProgress(const AttendanceGroup& group, int32_t days) {
  if (group.listReward.empty()) return;
  const int32_t first = group.listReward.front().day_count;
  const int32_t last = group.listReward.back().day_count;
  // Both ends count, hence the two +1. With days 8 to 14 in the group and 10 days recorded, the
  // fill is (10 - 8 + 1) / (14 - 8 + 1) = 3/7; with 7 recorded it is 0 and the disabled decoration
  // shows.
  const float fill = static_cast<float>(days - first + 1) / static_cast<float>(last - first + 1);
  if (imgProgressBar != nullptr) imgProgressBar->SetFillAmount(fill);
  UIHelper::SetActive(imgProgressEnableDeco, fill > 0.0f);
  UIHelper::SetActive(imgProgressDisableDeco, fill <= 0.0f);
}

float FrameAttendancePassList::ProgressFill() const { return imgProgressBar != nullptr ? imgProgressBar->fillAmount() : 0.0f; }

void FrameAttendancePassList::RefreshList(const AttendanceGroup& group) {
  // Hiding all rows first removes those left over from a longer group: after 7 days, a group of 5
  // shows rows 0 to 4 and leaves 5 and 6 hidden.
  for (AttendanceListItem* row : listItem) UIHelper::SetActive(row, false);
  if (group.listReward.size() > listItem.size())
    LogUtil::LogError(core::Format("attendance group {0} has {1} days for {2} rows; the rest is not shown", group.group,
                                   group.listReward.size(), listItem.size()));
  const int32_t type = attendanceData != nullptr ? attendanceData->type_id : 0;
  for (size_t i = 0; i < group.listReward.size() && i < listItem.size(); ++i) {
    UIHelper::SetActive(listItem[i], true);
    listItem[i]->Refresh(type, 0, group.listReward[i], [this](bool premium, int32_t day) { OnUpdateListItem(premium, day); });
  }
  // Taken from the group and not from the rows, so it is the true last day even when the list is
  // too short to show it.
  lastDayInGroup = group.listReward.empty() ? 0 : group.listReward.back().day_count;
}

std::vector<AttendanceListItem*> FrameAttendancePassList::ShownRows() const {
  std::vector<AttendanceListItem*> shown;
  for (AttendanceListItem* row : listItem)
    if (row != nullptr && row->node()->activeSelf()) shown.push_back(row);
  return shown;
}

bool FrameAttendancePassList::EnableReward() const {
  for (AttendanceListItem* row : ShownRows())
    if (row->EnableReward()) return true;
  return false;
}

std::vector<Item::AttendanceRewardItemData> FrameAttendancePassList::GetRewardDataAndSetRewardComplete() {
  std::vector<Item::AttendanceRewardItemData> taken;
  const std::vector<AttendanceListItem*> rows = ShownRows();
  // Room for two rewards per row, one for each column; the size of the result does not depend on
  // it.
  taken.reserve(rows.size() * 2);
  for (AttendanceListItem* row : rows) row->AppendRewardDataAndSetRewardComplete(taken);
  return taken;
}

void FrameAttendancePassList::OnUpdateListItem(bool /*premium*/, int32_t day) {
  // Claiming the last day can move the player on to another group, so the group is looked up again
  // and the whole frame is redrawn.
  if (day == lastDayInGroup) {
    if (attendanceData != nullptr) Refresh(*attendanceData);
    return;
  }
  // Any other claim can only open the following day, so one row is enough: after day 3 the row of
  // day 4 is refreshed. Nothing happens when no shown row has that day.
  for (AttendanceListItem* row : ShownRows())
    if (row->DayCount() == day + 1) {
      row->Refresh();
      return;
    }
}
