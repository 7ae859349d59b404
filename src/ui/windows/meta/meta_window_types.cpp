#include "ui/windows/meta/meta_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/meta/attendance_list_item.h"
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"
#include "ui/windows/meta/quest_list_item.h"
#include "ui/windows/meta/quest_popup.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/windows/meta/ui_login_popup.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/ui_event_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_page.h"
#include "ui/windows/meta/ui_mission_pass_toggle.h"
#include "ui/windows/meta/ui_quest_reward_info.h"

namespace {

// The four classes of one pass set and their tap handlers.
template <class TGroup, class TFrame, class TRow, class TCell>
void RegisterPassSet() {
  platform::ComponentTypes::Register<TGroup>(TGroup::ClassName);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnEnableRewardAll", &TGroup::OnBtnEnableRewardAll);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnDisableRewardAll", &TGroup::OnBtnDisableRewardAll);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnPurchaseTicket", &TGroup::OnBtnPurchaseTicket);
  platform::ComponentTypes::Register<TFrame>(TFrame::ClassName);
  platform::UIOperations::Register<TFrame>(TFrame::ClassName, "OnBtnPurchaseTicket", &TFrame::OnBtnPurchaseTicket);
  platform::ComponentTypes::Register<TRow>(TRow::ClassName);
  platform::ComponentTypes::Register<TCell>(TCell::ClassName);
  platform::UIOperations::Register<TCell>(TCell::ClassName, "OnBtnGetReward", &TCell::OnBtnGetReward);
  platform::UIOperations::Register<TCell>(TCell::ClassName, "OnBtnDisable", &TCell::OnBtnDisable);
}

}  // namespace

void RegisterMetaWindowTypes() {
  platform::ComponentTypes::Register<UiLoginPopup>(UiLoginPopup::ClassName, [](UiLoginPopup& popup, const platform::AssetJson& p) {
    platform::ReadProperty(p, "isBlock", popup.isBlock);
  });
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnConfirm", &UiLoginPopup::OnConfirm);
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnCancel", &UiLoginPopup::OnCancel);
  platform::ComponentTypes::Register<UIChatWidget>(UIChatWidget::ClassName);
  platform::ComponentTypes::Register<UIChatMessage>(UIChatMessage::ClassName);
  platform::ComponentTypes::Register<UiQuestRewardInfo>(UiQuestRewardInfo::ClassName);
  platform::ComponentTypes::Register<QuestPopup>(QuestPopup::ClassName);
  platform::UIOperations::Register<QuestPopup>(QuestPopup::ClassName, "OnBtnGetAllReward", &QuestPopup::OnBtnGetAllReward);
  platform::UIOperations::Register<QuestPopup>(QuestPopup::ClassName, "OnClickClose", &QuestPopup::OnClickClose);
  platform::ComponentTypes::Register<QuestListItem>(QuestListItem::ClassName, [](QuestListItem& row, const platform::AssetJson& p) {
    platform::ReadProperty(p, "iconSprites", row.iconSpriteNames);
  });
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnReward", &QuestListItem::OnBtnReward);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnDisable", &QuestListItem::OnBtnDisable);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnShortcut", &QuestListItem::OnBtnShortcut);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnComplete", &QuestListItem::OnBtnComplete);
  // The mission pass window and both pass sets.
  platform::ComponentTypes::Register<MissionPassPopup>(MissionPassPopup::ClassName);
  platform::UIOperations::Register<MissionPassPopup>(MissionPassPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UiMissionPassToggle>(UiMissionPassToggle::ClassName);
  platform::UIOperations::Register<UiMissionPassToggle, bool>(UiMissionPassToggle::ClassName, "OnToggle", &UiMissionPassToggle::OnToggle);
  platform::ComponentTypes::Register<UiMissionPassPage>(UiMissionPassPage::ClassName);
  RegisterPassSet<UiMissionPassGroup, UiMissionPassListFrame, UiMissionPassListItem, UiMissionPassRewardItem>();
  RegisterPassSet<UiEventPassGroup, UiEventPassListFrame, UiEventPassListItem, UiEventPassRewardItem>();
  // The attendance window, its day list, rows and cells.
  platform::ComponentTypes::Register<AttendancePopup>(AttendancePopup::ClassName);
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnBtnRewardAll", &AttendancePopup::OnBtnRewardAll);
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnBtnRewardAllDiable", &AttendancePopup::OnBtnRewardAllDiable);
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<FrameAttendancePassList>(FrameAttendancePassList::ClassName);
  platform::ComponentTypes::Register<AttendanceListItem>(AttendanceListItem::ClassName);
  platform::ComponentTypes::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName);
  platform::UIOperations::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName, "OnBtnGetReward", &UiAttendanceRewardItem::OnBtnGetReward);
  platform::UIOperations::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName, "OnBtnDisable", &UiAttendanceRewardItem::OnBtnDisable);
}
