/*
 * Takes one reward cell from display to claim. Refresh stores the type, day and column, and
 * RefreshStatus works out from the hero's record what the cell may do. A tap runs OnBtnGetReward,
 * then for some premium cells a video and OnAdReward, then RunReward, and OnSave once the save is
 * answered. The claim is made in memory before the save is requested, and a failed save does not
 * undo it. playBtnAction stays set along this whole path, so each way out of it has to clear the
 * flag.
 */
#include "ui/windows/meta/ui_attendance_reward_item.h"

#include <vector>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/attendance_data.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_extension.h"
#include "net/log_goods_data.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "resources/resource_manager.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ui_quest_reward_info.h"

using ZELRA::Data::AttendanceData;
using ZELRA::Data::AttendanceDataTable;
using ZELRA::Data::AttendanceUiData;
using ZELRA::Data::AttendanceUiDataTable;

namespace {

void SetActive(platform::SceneNode* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

const AttendanceData* TypeRow(int32_t type) {
  const auto* table = TableManager::Instance()->GetTable<AttendanceDataTable>();
  return table != nullptr ? table->GetValue(type) : nullptr;
}

}  // namespace

// Looked up on each use instead of being kept, so the cell follows the current hero. Also null
// when there is no hero.
HeroAttendanceInfo* UiAttendanceRewardItem::Record(int32_t attendance_type_id) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->attendanceInfo.GetAttendanceInfo(attendance_type_id) : nullptr;
}

// Missing user data counts as not ad-free, so a premium cell then still asks for the video.
bool UiAttendanceRewardItem::AdFree() {
  const UserData* user = GameContext::GetCurrentUserData();
  return user != nullptr && user->info.AdFree;
}

void UiAttendanceRewardItem::Awake() {
  platform::SceneNode* root = node();
  uiRewardInfo = UI::FindPart<UiQuestRewardInfo>(root, "RewardInfo");
  btnGetReward = UI::FindPart<platform::Button>(root, "BtnGetReward");
  objPremiumIcon = UI::FindNode(root, "PremiumIcon");
  objLock = UI::FindNode(root, "Lock");
  objRewardComplete = UI::FindNode(root, "RewardComplete");
  imgRewardFrame = UI::FindPart<platform::Image>(root, "Frame");
}

void UiAttendanceRewardItem::Refresh(bool isPremium, int32_t type, int32_t day, int32_t itemId, int32_t itemValue,
                                     Callback callback) {
  premium = isPremium;
  attendance_type_id = type;
  day_count = day;
  callbackUpdate = std::move(callback);
  if (uiRewardInfo != nullptr) uiRewardInfo->Refresh(itemId, itemValue);
  // The same condition as in OnBtnGetReward, so the icon appears just where a tap would play a
  // video.
  SetActive(objPremiumIcon, premium && !AdFree());
  // Reads premium, attendance_type_id and day_count, so it has to come after they are stored.
  RefreshStatus();
  const auto* looks = TableManager::Instance()->GetTable<AttendanceUiDataTable>();
  const AttendanceUiData* look = looks != nullptr ? looks->GetValue(type) : nullptr;
  if (look != nullptr && imgRewardFrame != nullptr && ResourceManager::HasInstance())
    UIHelper::SetSprite(imgRewardFrame, ResourceManager::Instance()->GetUISprite(look->img_reward_frame));
}

// Starts from the claimable look and then takes it back, so a reused cell keeps nothing of its
// former state. With 5 days attended and 3 claimed, day 3 is Rewarded, day 4 is RewardAbleTo, day
// 5 is Previous and day 6 is NotEnough.
void UiAttendanceRewardItem::RefreshStatus() {
  UIHelper::SetActive(btnGetReward, true);
  SetActive(objLock, false);
  SetActive(objRewardComplete, false);
  status = UiStatus::RewardAbleTo;
  const HeroAttendanceInfo* info = Record(attendance_type_id);
  // A missing record counts as no days attended, which makes day 1 and later NotEnough.
  const int32_t days = info != nullptr ? info->days : 0;
  // The free and premium columns count separately, so claiming one leaves the other's next day
  // unchanged.
  const int32_t claimed = info == nullptr ? 0 : (premium ? info->preminum_reward_days : info->reward_days);
  if (days < day_count) {
    status = UiStatus::NotEnough;
    UIHelper::SetActive(btnGetReward, false);
    SetActive(objLock, true);
    return;
  }
  if (claimed >= day_count) {
    status = UiStatus::Rewarded;
    UIHelper::SetActive(btnGetReward, false);
    SetActive(objLock, true);
    SetActive(objRewardComplete, true);
    return;
  }
  // The column's next day keeps the claimable look set at the top.
  if (claimed + 1 == day_count) return;
  status = UiStatus::Previous;
  UIHelper::SetActive(btnGetReward, false);
  SetActive(objLock, true);
}

std::optional<Item::AttendanceRewardItemData> UiAttendanceRewardItem::GetRewardDataAndSetRewardComplete() {
  HeroAttendanceInfo* info = Record(attendance_type_id);
  if (info == nullptr || info->days < day_count) return std::nullopt;
  // A reference, so the assignment below writes straight into the hero's record.
  int32_t& claimed = premium ? info->preminum_reward_days : info->reward_days;
  // Checked again here and not taken from status, because a video may have played since status was
  // worked out. It also keeps a day from being paid twice: once claimed is 4, day 4 fails the
  // test.
  if (claimed + 1 != day_count) return std::nullopt;
  claimed = day_count;
  const AttendanceData* row = TypeRow(attendance_type_id);
  const ZELRA::Data::AttendanceReward* reward = row != nullptr ? row->GetRewardInfo(day_count) : nullptr;
  if (reward == nullptr) {
    // The counter stays advanced: holding it back would block the column for good.
    LogUtil::LogError("앞에서 다 걸러져서 여기 오면 안된다.");
    return std::nullopt;
  }
  const ZELRA::Data::RewardInfo& paid = premium ? reward->ad_reward : reward->free_reward;
  Item::AttendanceRewardItemData data;
  data.Refresh<Item::ItemInfo>(paid.itemId, paid.count, false);
  data.day_count = day_count;
  data.premium = premium;
  return data;
}

void UiAttendanceRewardItem::OnBtnGetReward() {
  // The refusals come before playBtnAction is touched, so they leave nothing to clear.
  switch (status) {
    case UiStatus::Rewarded: UIAlert::Pop("quest_get_comp"); return;
    case UiStatus::Previous: UIAlert::Pop("before_reward_check"); return;
    case UiStatus::NotEnough: UIAlert::Pop("quest_null"); return;
    default: break;
  }
  if (playBtnAction) return;
  playBtnAction = true;
  if (premium && !AdFree()) {
    const platform::ObjectRef<UiAttendanceRewardItem> self(this);
    MovieAdsManager* ads = MovieAdsManager::HasInstance() ? MovieAdsManager::Instance() : nullptr;
    const bool shown = ads != nullptr && ads->ShowAds([self](bool watched) {
      if (UiAttendanceRewardItem* cell = self.Get()) cell->OnAdReward(watched);
    });
    if (!shown) {
      UIAlert::Pop("load_ad_fail");
      playBtnAction = false;
    }
    // The claim goes on from OnAdReward; falling through to RunReward would pay before the video
    // was watched.
    return;
  }
  RunReward();
}

// Answers taps on the lock, which RefreshStatus shows in just these three states, with the same
// texts as the reward button.
void UiAttendanceRewardItem::OnBtnDisable() {
  switch (status) {
    case UiStatus::NotEnough: UIAlert::Pop("quest_null"); break;
    case UiStatus::Previous: UIAlert::Pop("before_reward_check"); break;
    case UiStatus::Rewarded: UIAlert::Pop("quest_get_comp"); break;
    default: break;
  }
}

// On success the flag stays set and RunReward takes over the duty of clearing it.
void UiAttendanceRewardItem::OnAdReward(bool success) {
  if (success) {
    RunReward();
    return;
  }
  UIAlert::Pop("msg_cancel");
  playBtnAction = false;
}

void UiAttendanceRewardItem::RunReward() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  const HeroAttendanceInfo* info = Record(attendance_type_id);
  if (hero == nullptr || info == nullptr) {
    playBtnAction = false;
    return;
  }
  // Read before the claim moves the counter, as the log needs both ends: claiming day 4 records 3,
  // 1 and 4.
  const int32_t before = premium ? info->preminum_reward_days : info->reward_days;
  const std::optional<Item::AttendanceRewardItemData> reward = GetRewardDataAndSetRewardComplete();
  if (!reward) {
    playBtnAction = false;
    return;
  }
  // Reached only with a reward in hand, so a refused claim does not count for the mission.
  hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::attendance_reward, 1);
  bool addedItemIsNew = false;
  hero->AddReward(*reward, addedItemIsNew, true, true);
  NetworkManager* network = NetworkManager::Instance();
  // Opened before the request, so that OnSave already has the id of the window to close.
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<UiAttendanceRewardItem> self(this);
  const SaveType parts[] = {SaveType::attendance};
  network->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& data) {
        if (UiAttendanceRewardItem* cell = self.Get()) cell->OnSave(result, data);
      },
      parts);
  // Read through the same pointer as before; the claim has changed the counter behind it.
  const int32_t after = premium ? info->preminum_reward_days : info->reward_days;
  std::vector<LogGoodsData> records;
  records.push_back(LogExtension::Log_Reward(*hero, *reward, ""));
  records.emplace_back(premium ? "고급 보상받은 날짜" : "보상받은 날짜", before, 1, after);
  const AttendanceData* row = TypeRow(attendance_type_id);
  // Reads as the type's name, then for type 3 and day 4 "(3) - 4", with "(P)" added for the
  // premium column. A missing table row leaves the name out.
  std::string sub = core::Format("{0}({1}) - {2}", row != nullptr ? StringManager::Instance()->GetText(row->name) : "",
                                 attendance_type_id, day_count);
  if (premium) sub += "(P)";
  const int64_t now = NetworkManager::ServerTime();
  network->RequestGameLog("출석", records, now, now, sub);
}

void UiAttendanceRewardItem::OnSave(NetworkRequestResult result, const std::string& /*data*/) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  // Shown after a failed save too, since the hero was given the reward in RunReward.
  UIAlert::PopText(StringManager::Instance()->GetText("attendance_gain", false, {std::to_string(day_count)}));
  // The claim stands in memory; its part stays marked so the next save carries it.
  if (result != NetworkRequestResult::Success) {
    NetworkManager::Instance()->AddSaveDataType({SaveType::attendance});
    UIAlert::Pop("error_request_fail", false, "", {"attendance"});
  }
  // The counter has reached this day, so the cell turns Rewarded before taps are let in again.
  RefreshStatus();
  // Cleared here because Refresh, which the callback may lead to, does not touch the flag.
  playBtnAction = false;
  // A copy: the frame may refresh this cell from the call and replace the callback.
  if (const Callback callback = callbackUpdate) callback(day_count);
}
