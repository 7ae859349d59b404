/*
 * Connects names to code for the meta windows: class names go to platform::ComponentTypes, handler
 * names to platform::UIOperations under the class they belong to. RegisterMetaWindowTypes is the
 * entry point; it calls the monster book and options helpers, then registers the remaining windows
 * with their rows and cells. A class with settings in its asset also passes a reader, which
 * receives the object and its AssetJson and copies properties into fields. The names are strings
 * that the compiler cannot compare with the assets, so changing one here means changing it there
 * too.
 */
#include "ui/windows/meta/meta_window_types.h"

#include <initializer_list>
#include <utility>

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/windows/meta/attendance_list_item.h"
#include "ui/windows/meta/config_language_button.h"
#include "ui/windows/meta/config_page_game.h"
#include "ui/windows/meta/config_page_graphic.h"
#include "ui/windows/meta/config_page_normal.h"
#include "ui/windows/meta/config_popup.h"
#include "ui/windows/meta/config_slider.h"
#include "ui/windows/meta/config_toggle_button.h"
#include "ui/windows/meta/config_toggle_group.h"
#include "ui/windows/meta/ui_language_select_popup.h"
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/event_attendance_popup.h"
#include "ui/windows/meta/event_list_item.h"
#include "ui/windows/meta/event_popup.h"
#include "ui/windows/meta/event_pass_popup.h"
#include "ui/windows/meta/event_shop_popup.h"
#include "ui/windows/meta/frame_attendance_pass_list.h"
#include "ui/windows/meta/ui_attendance_reward_item.h"
#include "ui/windows/meta/quest_list_item.h"
#include "ui/windows/meta/quest_popup.h"
#include "ui/windows/meta/ui_chat_extend.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/windows/meta/ui_login_popup.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/meta/post_window.h"
#include "ui/windows/meta/ui_post_list_item.h"
#include "core/game_event_channels.h"
#include "core/keyed_channel.h"
#include "ui/windows/meta/monster_book_chapter_item.h"
#include "ui/windows/meta/monster_book_chapter_list.h"
#include "ui/windows/meta/monster_book_item.h"
#include "ui/windows/meta/monster_book_popup.h"
#include "ui/windows/meta/monster_info_popup.h"
#include "ui/windows/meta/ui_mob_info_value.h"
#include "ui/windows/meta/ui_event_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_group.h"
#include "ui/windows/meta/ui_mission_pass_page.h"
#include "ui/windows/meta/ui_mission_pass_toggle.h"
#include "ui/windows/meta/ui_quest_reward_info.h"
#include "ui/windows/meta/dragon_my_ranking_reward_list_item.h"
#include "ui/windows/meta/dragon_ranking_list_item.h"
#include "ui/windows/meta/dragon_ranking_reward_list_item.h"
#include "ui/windows/meta/page_combat_level.h"
#include "ui/windows/meta/page_dragon.h"
#include "ui/windows/meta/panel_dragon_reward.h"
#include "ui/windows/meta/panel_rank_list.h"
#include "ui/windows/meta/ranking_list_item.h"
#include "ui/windows/meta/ranking_popup.h"
#include "ui/windows/meta/ui_rank_info_value.h"
#include "ui/windows/meta/user_info_detail_popup.h"

namespace {

// The four classes of one pass set and their tap handlers.
template <class TGroup, class TFrame, class TRow, class TCell>
void RegisterPassSet() {
  // The template relies on shared member names instead of a common base class: a set fits only if
  // its group, frame, row and cell have a ClassName and the handlers named below. A class that
  // lacks one fails to compile where the template is used.
  platform::ComponentTypes::Register<TGroup>(TGroup::ClassName);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnEnableRewardAll", &TGroup::OnBtnEnableRewardAll);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnDisableRewardAll", &TGroup::OnBtnDisableRewardAll);
  platform::UIOperations::Register<TGroup>(TGroup::ClassName, "OnBtnPurchaseTicket", &TGroup::OnBtnPurchaseTicket);
  platform::ComponentTypes::Register<TFrame>(TFrame::ClassName);
  // The frame and the group both have an OnBtnPurchaseTicket. The class name is part of the
  // registration, so the two stay apart.
  platform::UIOperations::Register<TFrame>(TFrame::ClassName, "OnBtnPurchaseTicket", &TFrame::OnBtnPurchaseTicket);
  // The row gets no handlers; in a pass set the taps belong to the group, the frame and the cells.
  platform::ComponentTypes::Register<TRow>(TRow::ClassName);
  platform::ComponentTypes::Register<TCell>(TCell::ClassName);
  platform::UIOperations::Register<TCell>(TCell::ClassName, "OnBtnGetReward", &TCell::OnBtnGetReward);
  platform::UIOperations::Register<TCell>(TCell::ClassName, "OnBtnDisable", &TCell::OnBtnDisable);
}

// The monster book, its chapter strip and slots, and the monster information popup.
void RegisterMonsterBookTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<MonsterBookPopup>(MonsterBookPopup::ClassName);
  // The close handler is taken from UI::UIWidget, so the popup needs none of its own. Most windows
  // below are bound in the same way.
  UIOperations::Register<MonsterBookPopup>(MonsterBookPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The strip's settings are read by the framework's shared scroll list reader, instantiated for
  // this class, so no lambda is needed here.
  ComponentTypes::Register<MonsterBookChapterList>(MonsterBookChapterList::ClassName,
                                                   UI::ReadScrollListProperties<MonsterBookChapterList>);
  UIOperations::Register<MonsterBookChapterList>(MonsterBookChapterList::ClassName, "OnClickPrev", &MonsterBookChapterList::OnClickPrev);
  UIOperations::Register<MonsterBookChapterList>(MonsterBookChapterList::ClassName, "OnClickNext", &MonsterBookChapterList::OnClickNext);
  ComponentTypes::Register<MonsterBookChapterItem>(MonsterBookChapterItem::ClassName);
  UIOperations::Register<MonsterBookChapterItem>(MonsterBookChapterItem::ClassName, "OnClick", &MonsterBookChapterItem::OnClick);
  ComponentTypes::Register<MonsterBookItem>(MonsterBookItem::ClassName);
  // A slot has four separate handlers, each under its own string. The string is the key, letter
  // for letter, so its spelling has to stay the same as in the assets even if the method is
  // renamed.
  UIOperations::Register<MonsterBookItem>(MonsterBookItem::ClassName, "OnClickQuickMove", &MonsterBookItem::OnClickQuickMove);
  UIOperations::Register<MonsterBookItem>(MonsterBookItem::ClassName, "OnClickCollectComplete", &MonsterBookItem::OnClickCollectComplete);
  UIOperations::Register<MonsterBookItem>(MonsterBookItem::ClassName, "OnClickCompleteReward", &MonsterBookItem::OnClickCompleteReward);
  UIOperations::Register<MonsterBookItem>(MonsterBookItem::ClassName, "OnClickThumnail", &MonsterBookItem::OnClickThumnail);
  ComponentTypes::Register<MonsterInfoPopup>(MonsterInfoPopup::ClassName);
  UIOperations::Register<MonsterInfoPopup>(MonsterInfoPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // Registered by class alone: it takes no settings from the asset and has no handler.
  ComponentTypes::Register<UIMobInfoValue>(UIMobInfoValue::ClassName);
}

// An option's name ("BGM"); an unknown name leaves None, which the control reports when loaded.
void ReadConfigType(const platform::AssetJson& p, HeroConfigData::ConfigType& type) {
  std::string name;
  // The order of the two tests matters. Without a configType property the parse is skipped and the
  // control keeps the type it was built with; only a name that is present but does not parse is
  // turned into None.
  if (platform::ReadProperty(p, "configType", name) && !platform::TryParseEnumName(name, type))
    type = HeroConfigData::ConfigType::None;
}

// The options window, its pages and controls, and the language popup.
void RegisterConfigTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<ConfigPopup>(ConfigPopup::ClassName);
  UIOperations::Register<ConfigPopup>(ConfigPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  ComponentTypes::Register<ConfigPageGame>(ConfigPageGame::ClassName);
  ComponentTypes::Register<ConfigPageGraphic>(ConfigPageGraphic::ClassName);
  ComponentTypes::Register<ConfigPageNormal>(ConfigPageNormal::ClassName);
  // The handlers share the type void (ConfigPageNormal::*)(), which lets one list hold them and
  // one loop register them. A new button of this page needs one more pair; a handler with a
  // parameter does not fit the list and has to be registered separately.
  for (const auto& [name, call] : std::initializer_list<std::pair<const char*, void (ConfigPageNormal::*)()>>{
           {"OnBtnCopyUID", &ConfigPageNormal::OnBtnCopyUID},
           {"OnBtnYouTube", &ConfigPageNormal::OnBtnYouTube},
           {"OnBtnTermsAndConditions", &ConfigPageNormal::OnBtnTermsAndConditions},
           {"OnBtnPrivacyPolicy", &ConfigPageNormal::OnBtnPrivacyPolicy},
           {"OnBtnQuit", &ConfigPageNormal::OnBtnQuit},
           {"OnBtnLounge", &ConfigPageNormal::OnBtnLounge},
           {"OnBtnReview", &ConfigPageNormal::OnBtnReview},
           {"OnBtnLinkGoogle", &ConfigPageNormal::OnBtnLinkGoogle},
           {"OnBtnLinkAppleId", &ConfigPageNormal::OnBtnLinkAppleId},
           {"OnBtnLogoutGoogle", &ConfigPageNormal::OnBtnLogoutGoogle},
           {"OnBtnLogoutAppleId", &ConfigPageNormal::OnBtnLogoutAppleId},
           {"OnBtnDeletedAppleAccount", &ConfigPageNormal::OnBtnDeletedAppleAccount}})
    UIOperations::Register<ConfigPageNormal>(ConfigPageNormal::ClassName, name, call);
  // The reader fills the public fields of the slider it is given. The option type goes through
  // ReadConfigType, as it does for the toggle button and the toggle group, so the three treat
  // missing and unknown names alike.
  ComponentTypes::Register<ConfigSlider>(ConfigSlider::ClassName, [](ConfigSlider& slider, const platform::AssetJson& p) {
    ReadConfigType(p, slider.configType);
    platform::ReadProperty(p, "minValue", slider.minValue);
    platform::ReadProperty(p, "maxValue", slider.maxValue);
  });
  ComponentTypes::Register<ConfigToggleButton>(ConfigToggleButton::ClassName, [](ConfigToggleButton& button, const platform::AssetJson& p) {
    ReadConfigType(p, button.configType);
  });
  ComponentTypes::Register<ConfigToggleGroup>(ConfigToggleGroup::ClassName, [](ConfigToggleGroup& group, const platform::AssetJson& p) {
    ReadConfigType(p, group.configType);
    // The values are read by hand because each element is checked. Without the property, or when
    // it is not an array, the list stays as it was.
    const auto values = p.find("listSaveValue");
    // Reading stops at the first value that is not a whole number, so the later ones are dropped
    // as well. From [0, "x", 2] the list gets only 0; skipping just the bad value would move the 2
    // from index 2 to index 1, the place of another value.
    if (values == p.end() || !values->is_array()) return;
    // A value that is not a whole number is left out, so the control reports the missing value.
    for (const auto& value : *values)
      if (value.is_number_integer()) group.listSaveValue.push_back(value.get<int>());
      else break;
  });
  // The language popup is a window of its own with its own close handler, registered here because
  // its buttons belong to the options.
  ComponentTypes::Register<UiLanguageSelectPopup>(UiLanguageSelectPopup::ClassName);
  UIOperations::Register<UiLanguageSelectPopup>(UiLanguageSelectPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  ComponentTypes::Register<ConfigLanguageButton>(ConfigLanguageButton::ClassName);
}

}  // namespace

void RegisterMetaWindowTypes() {
  // The two helpers cover closed groups of classes. They share no state with each other or with
  // the registrations below.
  RegisterMonsterBookTypes();
  RegisterConfigTypes();
  // The mailbox and its rows.
  platform::ComponentTypes::Register<PostWindow>(PostWindow::ClassName, [](PostWindow& window, const platform::AssetJson& p) {
    // The asset names the channel by key, and the reader resolves it to a GameEventPet channel
    // while loading. A missing or empty key skips the lookup and leaves petAddEvent as it was, so
    // code that uses the field has to allow for a window without a channel.
    std::string key;
    if (platform::ReadProperty(p, "petAddEvent", key) && !key.empty()) window.petAddEvent = KeptChannelOf<GameEventPet>(key);
  });
  // The enabled and the disabled form of the button have separate handlers, so a tap on the
  // disabled one also reaches the window. The quest, pass and attendance classes below use the
  // same pairing.
  platform::UIOperations::Register<PostWindow>(PostWindow::ClassName, "OnClickGetAllEnable", &PostWindow::OnClickGetAllEnable);
  platform::UIOperations::Register<PostWindow>(PostWindow::ClassName, "OnClickGetAllDisable", &PostWindow::OnClickGetAllDisable);
  platform::UIOperations::Register<PostWindow>(PostWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The row is registered apart from its window, since its get button calls the row and not the
  // mailbox.
  platform::ComponentTypes::Register<UIPostListItem>(UIPostListItem::ClassName);
  platform::UIOperations::Register<UIPostListItem>(UIPostListItem::ClassName, "OnBtnGet", &UIPostListItem::OnBtnGet);
  // isBlock comes from the asset, so templates of this popup can differ in it without a class of
  // their own.
  platform::ComponentTypes::Register<UiLoginPopup>(UiLoginPopup::ClassName, [](UiLoginPopup& popup, const platform::AssetJson& p) {
    platform::ReadProperty(p, "isBlock", popup.isBlock);
  });
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnConfirm", &UiLoginPopup::OnConfirm);
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnCancel", &UiLoginPopup::OnCancel);
  platform::ComponentTypes::Register<UIChatWidget>(UIChatWidget::ClassName);
  // These handlers go into the same table as the taps. UIOperations binds a name to a method
  // whatever event sets it off, so the end of a show or hide can be bound like a button.
  platform::UIOperations::Register<UIChatWidget>(UIChatWidget::ClassName, "OnCompleteShow", &UIChatWidget::OnCompleteShow);
  platform::UIOperations::Register<UIChatWidget>(UIChatWidget::ClassName, "OnCompleteHide", &UIChatWidget::OnCompleteHide);
  platform::UIOperations::Register<UIChatWidget>(UIChatWidget::ClassName, "HideBoard", &UIChatWidget::HideBoard);
  platform::ComponentTypes::Register<UIChatMessage>(UIChatMessage::ClassName);
  // The pool is a component in its own right and needs its own registration beside the message
  // class.
  platform::ComponentTypes::Register<UIChatMessagePool>(UIChatMessagePool::ClassName);
  platform::ComponentTypes::Register<UIChatExtend>(UIChatExtend::ClassName, [](UIChatExtend& extend, const platform::AssetJson& p) {
    // The property is called board and the field boardPath. The two names are independent:
    // renaming the field does not touch the assets, renaming the property does.
    platform::ReadProperty(p, "board", extend.boardPath);
  });
  // Press and release are bound separately, so the class sees both ends of a touch and not just a
  // finished tap.
  platform::UIOperations::Register<UIChatExtend>(UIChatExtend::ClassName, "OnPointerDown", &UIChatExtend::OnPointerDown);
  platform::UIOperations::Register<UIChatExtend>(UIChatExtend::ClassName, "OnPointerUp", &UIChatExtend::OnPointerUp);
  platform::ComponentTypes::Register<UiQuestRewardInfo>(UiQuestRewardInfo::ClassName);
  platform::ComponentTypes::Register<QuestPopup>(QuestPopup::ClassName);
  platform::UIOperations::Register<QuestPopup>(QuestPopup::ClassName, "OnBtnGetAllReward", &QuestPopup::OnBtnGetAllReward);
  // Unlike the other windows here, the quest window names the close handler through its own class,
  // so a version declared in QuestPopup is the one that gets bound. Taking it from UI::UIWidget,
  // as elsewhere, could bypass such a version.
  platform::UIOperations::Register<QuestPopup>(QuestPopup::ClassName, "OnClickClose", &QuestPopup::OnClickClose);
  platform::ComponentTypes::Register<QuestListItem>(QuestListItem::ClassName, [](QuestListItem& row, const platform::AssetJson& p) {
    // Fills iconSpriteNames with names; the row does not receive loaded sprites from this reader.
    platform::ReadProperty(p, "iconSprites", row.iconSpriteNames);
  });
  // A quest row has one handler for each kind of button, so the row's state can be told from the
  // handler that runs.
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnReward", &QuestListItem::OnBtnReward);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnDisable", &QuestListItem::OnBtnDisable);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnShortcut", &QuestListItem::OnBtnShortcut);
  platform::UIOperations::Register<QuestListItem>(QuestListItem::ClassName, "OnBtnComplete", &QuestListItem::OnBtnComplete);
  // The mission pass window and both pass sets.
  platform::ComponentTypes::Register<MissionPassPopup>(MissionPassPopup::ClassName);
  platform::UIOperations::Register<MissionPassPopup>(MissionPassPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UiMissionPassToggle>(UiMissionPassToggle::ClassName);
  // The extra bool makes this the one handler here that receives a value from its event. Without
  // it the registration would expect a method with no parameters, which OnToggle is not.
  platform::UIOperations::Register<UiMissionPassToggle, bool>(UiMissionPassToggle::ClassName, "OnToggle", &UiMissionPassToggle::OnToggle);
  platform::ComponentTypes::Register<UiMissionPassPage>(UiMissionPassPage::ClassName);
  // The mission pass and the event pass differ only in the four classes. A handler added to
  // RegisterPassSet therefore has to exist in both sets.
  RegisterPassSet<UiMissionPassGroup, UiMissionPassListFrame, UiMissionPassListItem, UiMissionPassRewardItem>();
  RegisterPassSet<UiEventPassGroup, UiEventPassListFrame, UiEventPassListItem, UiEventPassRewardItem>();
  // The attendance window, its day list, rows and cells.
  platform::ComponentTypes::Register<AttendancePopup>(AttendancePopup::ClassName);
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnBtnRewardAll", &AttendancePopup::OnBtnRewardAll);
  // The string and the method share this exact spelling, and the event attendance window below
  // uses it as well. The string is what a lookup compares, so it cannot be changed on this side
  // alone.
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnBtnRewardAllDiable", &AttendancePopup::OnBtnRewardAllDiable);
  platform::UIOperations::Register<AttendancePopup>(AttendancePopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // No reader is needed: the frame finds its images and rows by node name in Awake.
  platform::ComponentTypes::Register<FrameAttendancePassList>(FrameAttendancePassList::ClassName);
  // FrameAttendancePassList picks its rows by this component, so a child of its list without an
  // AttendanceListItem does not count as a day row.
  platform::ComponentTypes::Register<AttendanceListItem>(AttendanceListItem::ClassName);
  platform::ComponentTypes::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName);
  platform::UIOperations::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName, "OnBtnGetReward", &UiAttendanceRewardItem::OnBtnGetReward);
  platform::UIOperations::Register<UiAttendanceRewardItem>(UiAttendanceRewardItem::ClassName, "OnBtnDisable", &UiAttendanceRewardItem::OnBtnDisable);
  // The event window, its rows and event attendance.
  platform::ComponentTypes::Register<EventPopup>(EventPopup::ClassName, [](EventPopup& popup, const platform::AssetJson& p) {
    // The offset that EventPopup::RefreshListItem scrolls back to after a fill. The popup's copy
    // constructor carries it over, because a copy finds its parts again in Awake but has no other
    // source for this value.
    platform::ReadProperty(p, "initPosition", popup.initPosition);
  });
  platform::UIOperations::Register<EventPopup>(EventPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // One registration serves two places: the rows of the event window and the banner in the header
  // of the event shop.
  platform::ComponentTypes::Register<EventListItem>(EventListItem::ClassName);
  platform::UIOperations::Register<EventListItem>(EventListItem::ClassName, "OnBtnSelect", &EventListItem::OnBtnSelect);
  // The pool that EventPopup takes its rows from. The path is stored as it stands in the asset;
  // the reader itself loads nothing.
  platform::ComponentTypes::Register<EventListItemPool>(EventListItemPool::ClassName, [](EventListItemPool& pool, const platform::AssetJson& p) {
    platform::ReadProperty(p, "prefabPath", pool.prefabPath);
  });
  // Event attendance has its own window class with the same handler names as AttendancePopup. The
  // class name keeps the two sets apart.
  platform::ComponentTypes::Register<EventAttendancePopup>(EventAttendancePopup::ClassName);
  platform::UIOperations::Register<EventAttendancePopup>(EventAttendancePopup::ClassName, "OnBtnRewardAll", &EventAttendancePopup::OnBtnRewardAll);
  platform::UIOperations::Register<EventAttendancePopup>(EventAttendancePopup::ClassName, "OnBtnRewardAllDiable", &EventAttendancePopup::OnBtnRewardAllDiable);
  platform::UIOperations::Register<EventAttendancePopup>(EventAttendancePopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The event pass window and the event shop.
  platform::ComponentTypes::Register<EventPassPopup>(EventPassPopup::ClassName);
  platform::UIOperations::Register<EventPassPopup>(EventPassPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // Needs no reader, since the shop window takes its parts from node names and its content from
  // the EventInfo passed to Refresh.
  platform::ComponentTypes::Register<EventShopPopup>(EventShopPopup::ClassName);
  platform::UIOperations::Register<EventShopPopup>(EventShopPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The rankings, the Dragon rewards and the player detail.
  platform::ComponentTypes::Register<RankingPopup>(RankingPopup::ClassName, [](RankingPopup& popup, const platform::AssetJson& p) {
    // Only the key is kept here, while the mailbox resolves its channel in the reader. The lookup
    // is left to the popup.
    platform::ReadProperty(p, "getRankEvent", popup.getRankEventKey);
  });
  platform::UIOperations::Register<RankingPopup>(RankingPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The pages and panels of the ranking window have no handlers; in this group the taps go to the
  // rows and to the popup's close button.
  platform::ComponentTypes::Register<PageCombatLevel>(PageCombatLevel::ClassName);
  platform::ComponentTypes::Register<PageDragon>(PageDragon::ClassName);
  platform::ComponentTypes::Register<PanelRankList>(PanelRankList::ClassName);
  platform::ComponentTypes::Register<RankingListItem>(RankingListItem::ClassName);
  // Both kinds of ranking row offer OnBtnUserInfo. Each class registers its own method, as a
  // registration for one does not cover the other.
  platform::UIOperations::Register<RankingListItem>(RankingListItem::ClassName, "OnBtnUserInfo", &RankingListItem::OnBtnUserInfo);
  platform::ComponentTypes::Register<DragonRankingListItem>(DragonRankingListItem::ClassName);
  platform::UIOperations::Register<DragonRankingListItem>(DragonRankingListItem::ClassName, "OnBtnUserInfo", &DragonRankingListItem::OnBtnUserInfo);
  platform::ComponentTypes::Register<PanelDragonReward>(PanelDragonReward::ClassName);
  platform::ComponentTypes::Register<DragonRankingRewardListItem>(DragonRankingRewardListItem::ClassName);
  platform::ComponentTypes::Register<DragonMyRankingRewardListItem>(DragonMyRankingRewardListItem::ClassName);
  // The player's own reward row has four handlers, for getting a reward, for a disabled one, for
  // none and for one already taken. The general reward row above has no handler.
  platform::UIOperations::Register<DragonMyRankingRewardListItem>(DragonMyRankingRewardListItem::ClassName, "OnBtnGetReward", &DragonMyRankingRewardListItem::OnBtnGetReward);
  platform::UIOperations::Register<DragonMyRankingRewardListItem>(DragonMyRankingRewardListItem::ClassName, "OnBtnDisableReward", &DragonMyRankingRewardListItem::OnBtnDisableReward);
  platform::UIOperations::Register<DragonMyRankingRewardListItem>(DragonMyRankingRewardListItem::ClassName, "OnBtnNoReward", &DragonMyRankingRewardListItem::OnBtnNoReward);
  platform::UIOperations::Register<DragonMyRankingRewardListItem>(DragonMyRankingRewardListItem::ClassName, "OnBtnRewardComplete", &DragonMyRankingRewardListItem::OnBtnRewardComplete);
  // The player detail is a window of its own, with its own close handler, and is registered
  // separately from the ranking popup.
  platform::ComponentTypes::Register<UserInfoDetailPopup>(UserInfoDetailPopup::ClassName);
  platform::UIOperations::Register<UserInfoDetailPopup>(UserInfoDetailPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UIRankInfoValue>(UIRankInfoValue::ClassName);
}
