/*
 * Opens the attendance window of a type and claims its open rewards with one press. Show sets
 * isLoading and starts a routine that waits a frame and creates the window, whose callback clears
 * the flag. A claim runs from OnBtnRewardAll through RunReward to OnSave: the rewards are added to
 * the hero in memory first, then the save is requested, and its reply refreshes the window.
 * playBtnAction is set across that path and turns away a second press.
 */
#include "ui/windows/meta/attendance_popup.h"

#include <span>
#include <vector>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/attendance_data.h"
#include "data/quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_attendance_data.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"

using ZELRA::Data::AttendanceData;
using ZELRA::Data::AttendanceDataTable;
using ZELRA::Data::AttendanceUiData;
using ZELRA::Data::AttendanceUiDataTable;

namespace {

// Null when either the table or the type's row is missing, so callers test the result.
const AttendanceData* TypeRow(int32_t type) {
  const auto* table = TableManager::Instance()->GetTable<AttendanceDataTable>();
  return table != nullptr ? table->GetValue(type) : nullptr;
}

// The window manager opens a loaded window within the call; waiting a frame first keeps a second
// call of the same frame out, as the flag promises.
platform::Routine OpenNextFrame(platform::ObjectRef<GameScene> scene, const AttendanceData* row, std::string key) {
  co_await platform::NextFrame{};
  // The manager may be gone after the wait. The creation callback will not run then, so the flag
  // is cleared here; left set, it would make Show refuse from then on.
  if (!UI::UIManager::HasInstance()) {
    AttendancePopup::ResetLoading();
    co_return;
  }
  platform::Routine open = UI::UIManager::Instance()->CreateWidgetAsyncRoutine<AttendancePopup>(
      row,
      [key = std::move(key)](AttendancePopup* popup) {
        // Cleared before the null test, so a creation that hands back no popup also ends the
        // loading state.
        AttendancePopup::ResetLoading();
        if (popup != nullptr) popup->SetDescription(key);
      },
      scene.Get());
  co_await std::move(open);
}

}  // namespace

void AttendancePopup::Show(int32_t type, std::string txtDescription) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (type == AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID && NetworkManager::ContentLock(ContentsType::Attendance)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // From here on an exit has to clear the flag again: the unknown type does so below, and
  // otherwise OpenNextFrame takes over.
  isLoading = true;
  if (txtDescription.empty()) txtDescription = "attendance_text";
  // An unknown type opens nothing; the lookup logs it.
  const AttendanceData* row = TypeRow(type);
  if (row == nullptr) {
    isLoading = false;
    return;
  }
  // The scene travels as an ObjectRef because it is read only after the frame wait, when it may no
  // longer exist.
  GameScene* scene = GameContext::CurrentGameScene();
  UI::UIManager::Instance()->StartRoutine(
      OpenNextFrame(platform::ObjectRef<GameScene>(scene), row, std::move(txtDescription)));
}

void AttendancePopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* root = node();
  txtTitle = UI::FindPart<platform::Label>(root, "Popup/Title");
  uiPassList = UI::FindPart<FrameAttendancePassList>(root, "Popup/PassList");
  txtRewardDays = UI::FindPart<platform::Label>(root, "Popup/RewardDays");
  txtAttendanceDescription = UI::FindPart<platform::Label>(root, "Popup/Description");
  imgBg = UI::FindPart<platform::Image>(root, "Popup");
  // The button is looked up three ways: the node to switch it on or off, the label for its outline
  // and the image for its sprite.
  objBtnRewardAllEnable = UI::FindNode(root, "Popup/BtnRewardAllEnable");
  txtBtnRewardAllEnable = UI::FindPart<platform::Label>(root, "Popup/BtnRewardAllEnable/Text");
  imgBtnRewardAllEnable = UI::FindPart<platform::Image>(root, "Popup/BtnRewardAllEnable");
  objBtnRewardAllDisable = UI::FindNode(root, "Popup/BtnRewardAllDisable");
  txtBtnRewardAllDisable = UI::FindPart<platform::Label>(root, "Popup/BtnRewardAllDisable/Text");
  imgBtnRewardAllDisable = UI::FindPart<platform::Image>(root, "Popup/BtnRewardAllDisable");
}

void AttendancePopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // The pointer form of any_cast yields null on another type instead of throwing, and the second
  // test catches a null row. The stored type must match exactly: a non-const AttendanceData* would
  // not be recognised.
  if (const auto* row = std::any_cast<const AttendanceData*>(&data); row != nullptr && *row != nullptr) Refresh(**row);
}

void AttendancePopup::Refresh(const AttendanceData& data) {
  StringManager* texts = StringManager::Instance();
  if (txtTitle != nullptr) UIHelper::SetText(txtTitle, texts->GetText(data.name));
  // The window is reusable, so a new showing starts with the claim button free.
  playBtnAction = false;
  attendance_type_id = data.type_id;
  SetRewardDays(data);
  if (uiPassList != nullptr) uiPassList->Refresh(data);
  // Asked after the list has been refreshed, so the answer belongs to this type. One of the two
  // buttons is shown and the other hidden; without a list it is the disabled one.
  const bool enable = uiPassList != nullptr && uiPassList->EnableReward();
  if (objBtnRewardAllEnable != nullptr) objBtnRewardAllEnable->SetActive(enable);
  if (objBtnRewardAllDisable != nullptr) objBtnRewardAllDisable->SetActive(!enable);
  // The channels run from 0 to 1, hence the division: 96 becomes about 0.376, 103 about 0.404 and
  // 155 about 0.608.
  const platform::Color outline(96 / 255.0f, 103 / 255.0f, 155 / 255.0f, 1.0f);
  UIHelper::SetOutlineColor(txtBtnRewardAllEnable, outline);
  UIHelper::SetOutlineColor(txtBtnRewardAllDisable, outline);
  const auto* looks = TableManager::Instance()->GetTable<AttendanceUiDataTable>();
  // Both buttons take the same sprite. Without a row for the type the sprites stay as they are.
  if (const AttendanceUiData* look = looks != nullptr ? looks->GetValue(data.type_id) : nullptr) {
    UIHelper::SetUISprite(imgBg, look->img_bg);
    UIHelper::SetUISprite(imgBtnRewardAllEnable, look->img_btn_reward_all);
    UIHelper::SetUISprite(imgBtnRewardAllDisable, look->img_btn_reward_all);
  }
}

void AttendancePopup::SetRewardDays(const AttendanceData& data) {
  const HeroAttendanceInfo* info = UiAttendanceRewardItem::Record(data.type_id);
  // A type without a record counts as 0 attended days.
  const int32_t days = info != nullptr ? info->days : 0;
  UIHelper::SetText(txtRewardDays, StringManager::Instance()->GetText("attendance_day_check", false, {std::to_string(days)}));
}

void AttendancePopup::SetDescription(const std::string& key) {
  UIHelper::SetText(txtAttendanceDescription, StringManager::Instance()->GetText(key));
}

void AttendancePopup::OnClose() {
  UI::UIWindow::OnClose();
  UI::UIManager::SetNewEventByAttendance(GameContext::GetCurrentHeroData(), true);
}

void AttendancePopup::OnBtnRewardAll() {
  if (playBtnAction) return;
  playBtnAction = true;
  RunReward();
}

// The disabled button still answers a press, with the same notice RunReward gives when there is
// nothing to claim.
void AttendancePopup::OnBtnRewardAllDiable() { UIAlert::Pop("quest_null"); }

// Takes the rewards, adds them to the hero, requests the save and logs the claim. The early
// returns clear playBtnAction because no OnSave will follow to do it.
void AttendancePopup::RunReward() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  const HeroAttendanceInfo* info = UiAttendanceRewardItem::Record(attendance_type_id);
  if (hero == nullptr || info == nullptr || uiPassList == nullptr) {
    playBtnAction = false;
    return;
  }
  // Copied before the list is claimed: info points at the live record, whose counters are read
  // again below as the log's values after the claim.
  const int32_t freeBefore = info->reward_days;
  const int32_t premiumBefore = info->preminum_reward_days;
  const std::vector<Item::AttendanceRewardItemData> rewards = uiPassList->GetRewardDataAndSetRewardComplete();
  if (rewards.empty()) {
    playBtnAction = false;
    UIAlert::Pop("quest_null");
    return;
  }
  // Counts once per press, however many rewards were taken.
  hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::attendance_reward, 1);
  std::vector<LogGoodsData> records;
  // The two extra places are for the free and premium day rows appended further down.
  records.reserve(rewards.size() + 2);
  bool addedItemIsNew = false;
  hero->AddRewards(std::span<const Item::AttendanceRewardItemData>(rewards), addedItemIsNew, true, true, &records);
  NetworkManager* network = NetworkManager::Instance();
  // Opened before the request goes out, so the id is already stored when OnSave closes the window.
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  // The reply can come after the popup is gone; the reference is then null and the reply is
  // dropped.
  const platform::ObjectRef<AttendancePopup> self(this);
  const SaveType parts[] = {SaveType::attendance};
  network->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& data) {
        if (AttendancePopup* popup = self.Get()) popup->OnSave(result, data);
      },
      parts);
  int32_t freeCount = 0;
  int32_t premiumCount = 0;
  // The conditional picks which counter to raise: free, premium, free gives freeCount 2 and
  // premiumCount 1.
  for (const Item::AttendanceRewardItemData& reward : rewards) (reward.premium ? premiumCount : freeCount)++;
  // Each row holds the value before, the change and the value after: with 3 free days before and 2
  // claimed it starts with 3 and 2, followed by the record's present reward_days.
  records.emplace_back("보상받은 날짜", freeBefore, freeCount, info->reward_days);
  records.emplace_back("고급 보상받은 날짜", premiumBefore, premiumCount, info->preminum_reward_days);
  const AttendanceData* row = TypeRow(attendance_type_id);
  const int64_t now = NetworkManager::ServerTime();
  // A missing row leaves the name empty, so type 7 would be logged with a text starting "(7)".
  network->RequestGameLog("출석", records, now, now,
                          core::Format("{0}({1}) 모두받기", row != nullptr ? StringManager::Instance()->GetText(row->name) : "",
                                       attendance_type_id));
}

void AttendancePopup::OnSave(NetworkRequestResult result, const std::string& /*data*/) {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  // -1 stands for no wait window being open.
  idServerWaitWindow = -1;
  UIAlert::Pop("getall");
  // The claims stand in memory; the part stays marked so the next save carries them.
  if (result != NetworkRequestResult::Success) {
    NetworkManager::Instance()->AddSaveDataType({SaveType::attendance});
    UIAlert::Pop("error_request_fail", false, "", {"attendance"});
  }
  if (const AttendanceData* row = TypeRow(attendance_type_id)) Refresh(*row);
  // Refresh clears the flag too, but it is skipped when the row is missing; this line frees the
  // button in that case.
  playBtnAction = false;
}
