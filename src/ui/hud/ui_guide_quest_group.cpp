/*
 * Draws one card from two sources: the group's running quest in the current hero's data and that
 * quest's row in the quest table. Refresh goes through GetCurrentQuestData to SetState, which
 * picks the view from the progress and the earlier view, and on to SetInfoView for the labels. A
 * claim runs from OnBtnGetReward through RunReward to the save's answer in OnSave, and
 * playBtnAction stays set the whole way. The lookups go by guideQuestGroupId, which Refresh with
 * an id sets first. viewState lives on between refreshes, so a folded card stays folded while its
 * quest is unfinished.
 */
#include "ui/hud/ui_guide_quest_group.h"

#include <utility>

#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "battle/world/field_map_info.h"
#include "core/language_manager.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/guide_quest_data.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_sequence_handler.h"
#include "ui/hud/ui_shortcut.h"

namespace {

using ZELRA::Data::GuideQuestData;
using ZELRA::Data::GuideQuestDataTable;

// The group whose descriptions take format arguments and whose quest ids start above 1000.
constexpr int32_t kGroupThree = 3;
// The quests whose claim asks for the store review.
constexpr int32_t kReviewQuestIds[] = {17, 37};

// Tolerates a part the template does not have, so the view code can switch parts without checking
// each one.
void Show(platform::SceneNode* part, bool active) {
  if (part != nullptr) part->SetActive(active);
}

// Points into the current hero's own data and is fetched again on each call, so the result should
// not be kept across a change of hero. Null without a current hero.
HeroGuideQuestData* Quests() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? &hero->guideQuestInfo : nullptr;
}

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }
std::string Comma(int64_t value) { return StringManager::Instance()->GetDigtStringWithComma(value); }


// The group's state when it exists and has a quest in progress; otherwise the matching log.
HeroGuideQuestInfo* RunningGroup(int32_t groupId) {
  HeroGuideQuestData* quests = Quests();
  HeroGuideQuestInfo* info = quests != nullptr ? quests->GetGuideQuestInfo(groupId) : nullptr;
  if (info == nullptr) {
    LogUtil::Log("존재하지 않는 퀘스트 구룹 : " + std::to_string(groupId));
    return nullptr;
  }
  if (info->GetProgressInfo() == nullptr) {
    LogUtil::Log("가이드 퀘스트 종료");
    return nullptr;
  }
  // A missing group and a group with no quest left both came back as null above, so callers may
  // read GetProgressInfo() of the result without a check of their own.
  return info;
}

}  // namespace

void UiGuideQuestGroup::Awake() { FindParts(); }

void UiGuideQuestGroup::FindParts() {
  // Without a node the flag stays unset, and a later Refresh tries again. Once set, the search is
  // not repeated, even for parts that were not found.
  if (partsFound || node() == nullptr) return;
  partsFound = true;
  platform::SceneNode* own = node();
  // Here and below only empty fields are filled, so a part assigned beforehand is kept.
  if (objIcon == nullptr) objIcon = UI::FindNode(own, "Icon");
  if (objInfoView == nullptr) objInfoView = UI::FindNode(own, "InfoView");
  if (btnViewClose == nullptr) btnViewClose = UI::FindPart<platform::Button>(own, "InfoView/BtnClose");
  if (txtTitle == nullptr) txtTitle = UI::FindPart<platform::Label>(own, "InfoView/Title");
  if (txtDesc == nullptr) txtDesc = UI::FindPart<platform::Label>(own, "InfoView/Desc");
  if (txtProgress == nullptr) txtProgress = UI::FindPart<platform::Label>(own, "InfoView/Progress");
  if (txtRewardInfo == nullptr) txtRewardInfo = UI::FindPart<platform::Label>(own, "InfoView/Reward");
  if (objGetReward == nullptr) objGetReward = UI::FindNode(own, "GetReward");
  if (objGetReward != nullptr) {
    if (platform::SceneNode* ani = objGetReward->Find("Ani"); ani != nullptr && listImgGetRewardAni.empty())
      for (size_t i = 0; i < ani->childCount(); ++i)
        if (auto* image = ani->GetChild(i)->GetComponent<platform::Image>()) listImgGetRewardAni.push_back(image);
    if (addImgGetRewardAni == nullptr)
      if (platform::SceneNode* add = objGetReward->Find("Add")) addImgGetRewardAni = add->GetComponent<platform::Image>();
    if (listDoTweenGetRewardAni.empty())
      for (auto* tween : objGetReward->GetComponentsInChildren<UI::UISequenceHandler>(true))
        listDoTweenGetRewardAni.push_back(tween);
  }
}

void UiGuideQuestGroup::OnEnable() {
  // Id 0 stands for no listener, which keeps a second enable from registering twice. The callback
  // holds a bare this, so it must be removed in OnDisable.
  if (languageListener == 0) languageListener = LanguageManager::AddOnUpdate([this] { Refresh(); });
}

void UiGuideQuestGroup::OnDisable() {
  if (languageListener != 0) LanguageManager::RemoveOnUpdate(languageListener);
  languageListener = 0;
}

void UiGuideQuestGroup::Refresh(int32_t groupId) {
  // Set before the refresh, because each lookup below goes by this id.
  guideQuestGroupId = groupId;
  Refresh();
  if (node() != nullptr) node()->SetSiblingIndex(groupId);
}

void UiGuideQuestGroup::Refresh() {
  FindParts();
  const GuideQuestData* quest = GetCurrentQuestData();
  if (quest == nullptr) return;
  // Reached only with a quest, so after the group has ended the field still holds the id of the
  // last quest shown.
  currentProgressId = quest->id;
  SetState(*quest);
}

const GuideQuestData* UiGuideQuestGroup::GetCurrentQuestData() {
  HeroGuideQuestInfo* info = RunningGroup(guideQuestGroupId);
  if (info == nullptr) {
    // A missing or finished group takes the whole card off screen. This class only ever switches
    // its node off; switching it on is left to its owner.
    if (node() != nullptr) node()->SetActive(false);
    return nullptr;
  }
  const GuideQuestData* quest = TableManager::Instance()->Get<GuideQuestData>(info->GetProgressInfo()->id);
  // A quest id without a table row is only logged: the caller gets null, and the card stays as it
  // was.
  if (quest == nullptr) LogUtil::Log("가이드 퀘스트 종료");
  return quest;
}

void UiGuideQuestGroup::SetState(const GuideQuestData& quest) {
  HeroGuideQuestInfo* info = RunningGroup(guideQuestGroupId);
  if (info == nullptr) {
    if (node() != nullptr) node()->SetActive(false);
    return;
  }
  // With a quest_value of 10 and a progress of 9, a folded card stays an icon. At 10 it becomes
  // GetReward even when folded, and the next quest, starting again below its value, turns
  // GetReward back into InfoView.
  if (info->GetProgressInfo()->progressValue < quest.quest_value) {
    if (viewState == ViewState::GetReward || viewState == ViewState::None) viewState = ViewState::InfoView;
  } else {
    viewState = ViewState::GetReward;
  }
  // Everything goes off and the claim animation is reset first, so each case below only switches
  // on what its view needs and nothing is left over from the earlier view.
  Show(objIcon, false);
  Show(objInfoView, false);
  Show(objGetReward, false);
  PauseRewardAni();
  if (btnViewClose != nullptr) btnViewClose->SetInteractable(false);
  switch (viewState) {
    case ViewState::GetReward:
      // The claim part lies over the open card, so both are on. The close button stays disabled
      // from above, which keeps a completed quest from being folded away with it.
      Show(objGetReward, true);
      Show(objInfoView, true);
      PlayRewardAni();
      SetInfoView(quest);
      break;
    case ViewState::InfoView:
      Show(objInfoView, true);
      if (btnViewClose != nullptr) btnViewClose->SetInteractable(true);
      SetInfoView(quest);
      break;
    case ViewState::Icon:
      Show(objIcon, true);
      break;
    case ViewState::None:
      break;
  }
}

void UiGuideQuestGroup::SetInfoView(const GuideQuestData& quest) {
  const int32_t group = quest.group_id;
  // These two groups show the quest name as plain text. A group that is none of the three keeps
  // its title and description as they are, but still gets progress and reward below.
  if (group == GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID ||
      group == GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID) {
    if (txtTitle != nullptr) txtTitle->SetText(GetTitle(quest));
    if (txtDesc != nullptr) txtDesc->SetText(Text(quest.quest_name));
  } else if (group == kGroupThree) {
    if (txtTitle != nullptr) txtTitle->SetText(GetTitle(quest));
    // A quest_value of 50 gives the description "50" as {0} and an empty {1}. A Map_Move quest
    // puts the target map's chapter and name there instead, or two empty texts when the map has no
    // row.
    std::string first = std::to_string(quest.quest_value);
    std::string second;
    if (quest.quest_type == ZELRA::Data::GuideQuestType::Map_Move) {
      const FieldMapInfo* map = TableManager::Instance()->Get<FieldMapInfo>(quest.quest_type_sub);
      first = map != nullptr ? std::to_string(map->chapter) : std::string();
      second = map != nullptr ? Text(map->name) : std::string();
    }
    if (txtDesc != nullptr) txtDesc->SetText(StringManager::Instance()->GetText(quest.quest_name, false, {first, second}));
  }
  // The table row holds only the target; the progress has to come from the hero's data.
  HeroGuideQuestInfo* info = RunningGroup(guideQuestGroupId);
  if (info == nullptr) return;
  const int32_t progress = info->GetProgressInfo()->progressValue;
  if (txtProgress != nullptr) {
    if (progress < quest.quest_value) {
      txtProgress->SetText(core::Format(PROGRESS_FORMAT, Comma(progress), Comma(quest.quest_value)));
      // The colour is set in both branches, because the same label goes on to show the next quest
      // after a completed one.
      txtProgress->SetColor(platform::Color::white());
    } else {
      txtProgress->SetText(Text("complete"));
      txtProgress->SetColor(COLOR_COMPLETE_TEXT);
    }
  }
  if (txtRewardInfo != nullptr) {
    // Without an item row the name is empty, but the amount is still written.
    const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(quest.reward);
    txtRewardInfo->SetText(
        core::Format(REWARD_FORMAT, item != nullptr ? Text(item->name) : std::string(), Comma(quest.reward_value)));
  }
}

std::string UiGuideQuestGroup::GetTitle(const GuideQuestData& quest) {
  int32_t shown = 0;
  switch (quest.group_id) {
    case GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID: shown = quest.id; break;
    // Quest 103 is shown as number 3, and in group three quest 1012 as number 12, so each group
    // counts from its own start.
    case GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID: shown = quest.id - 100; break;
    case kGroupThree: shown = quest.id - 1000; break;
    default: return {};
  }
  return StringManager::Instance()->GetText(quest.quest_title, false, {std::to_string(shown)});
}

void UiGuideQuestGroup::SetInfoViewOnly(ViewState state) {
  // Remembered so that the next SetState keeps the choice. Only parts are switched here: no quest
  // is looked up and no label is written.
  viewState = state;
  Show(objIcon, state == ViewState::Icon);
  Show(objInfoView, state == ViewState::InfoView);
  Show(objGetReward, false);
  PauseRewardAni();
  if (btnViewClose != nullptr) btnViewClose->SetInteractable(state == ViewState::InfoView);
}

void UiGuideQuestGroup::OnBtnShowInfoView() { SetInfoViewOnly(ViewState::InfoView); }
void UiGuideQuestGroup::OnBtnHideInfoView() { SetInfoViewOnly(ViewState::Icon); }

void UiGuideQuestGroup::PauseRewardAni() {
  // Rewound before the alphas are set, so the resting look has the last word: the main images
  // opaque, the added image invisible.
  for (UI::UISequenceHandler* tween : listDoTweenGetRewardAni)
    if (tween != nullptr && tween->IsPlaying()) tween->Rewind();
  if (addDoTweenGetRewardAni != nullptr && addDoTweenGetRewardAni->IsPlaying()) addDoTweenGetRewardAni->Rewind();
  for (platform::Image* image : listImgGetRewardAni)
    if (image != nullptr) image->SetAlpha(1.0f);
  if (addImgGetRewardAni != nullptr) addImgGetRewardAni->SetAlpha(0.0f);
}

void UiGuideQuestGroup::PlayRewardAni() {
  for (UI::UISequenceHandler* tween : listDoTweenGetRewardAni)
    if (tween != nullptr) tween->Play();
  if (addDoTweenGetRewardAni != nullptr) addDoTweenGetRewardAni->Play();
}

void UiGuideQuestGroup::OnBtnGetReward() {
  // Ignores further taps until the running claim ends. Each early return of RunReward and the end
  // of OnSave must clear the flag, or the button would stay dead.
  if (playBtnAction) return;
  playBtnAction = true;
  RunReward();
}

void UiGuideQuestGroup::RunReward() {
  const GuideQuestData* quest = GetCurrentQuestData();
  if (quest == nullptr) {
    UIAlert::Pop("quest_noth");
    playBtnAction = false;
    return;
  }
  // Id and title are taken before the quest is completed, because completing it moves the group on
  // to its next quest, while the log needs the claimed one.
  const int32_t claimedId = quest->id;
  const std::string title = GetTitle(*quest);
  HeroData* hero = GameContext::GetCurrentHeroData();
  const ZELRA::Data::RewardInfo* reward = hero != nullptr ? hero->guideQuestInfo.CurrentGuideQuestComplete(guideQuestGroupId) : nullptr;
  if (reward == nullptr) {
    UIAlert::Pop("quest_noth");
    // No reward came back, so the card is drawn again from the hero's data before the button is
    // freed.
    Refresh();
    playBtnAction = false;
    return;
  }
  // Kept as a member because the reward popup opens only in OnSave, after this call has returned.
  if (!reqRewardData) reqRewardData.emplace();
  reqRewardData->Refresh<Item::ItemInfo>(reward->itemId, reward->count, false);
  std::vector<LogGoodsData> records;
  bool addedItemIsNew = false;
  // Adds the reward to the hero before the save is requested and collects the goods records, to
  // which the progress record is added below.
  hero->AddReward(*reqRewardData, addedItemIsNew, true, true, nullptr, &records);
  // The window's id must be stored before the request goes out, since OnSave closes the window by
  // it.
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  NetworkManager* network = NetworkManager::Instance();
  // The answer can arrive after the card is gone. The reference then yields null and the answer is
  // dropped.
  const platform::ObjectRef<UiGuideQuestGroup> self(this);
  const SaveType parts[] = {SaveType::guideQuest};
  network->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& response) {
        if (UiGuideQuestGroup* card = self.Get()) card->OnSave(result, response);
      },
      parts);
  if (HeroGuideQuestInfo* info = hero->guideQuestInfo.FindGuideQuestInfo(guideQuestGroupId)) {
    // Carries the claimed id and, read after the completion, the id the group now stands at. The
    // log goes out without waiting for the save's answer, tagged with group and quest, such as
    // "2-103".
    records.emplace_back(LOG_PROGRESS_CODE, claimedId, 1, info->currentGuideQuestId);
    const int64_t now = NetworkManager::ServerTime();
    network->RequestGameLog(title, records, now, now,
                            std::to_string(guideQuestGroupId) + "-" + std::to_string(claimedId));
  } else {
    LogUtil::Log("존재하지 않는 퀘스트 구룹 : " + std::to_string(guideQuestGroupId));
  }
  for (int32_t id : kReviewQuestIds)
    if (claimedId == id) ZELRA::ZELRAStatics::show_review();
}

void UiGuideQuestGroup::OnSave(NetworkRequestResult result, const std::string& response) {
  (void)response;
  // Closed for each result, so a failed save does not leave the wait window up.
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  if (result == NetworkRequestResult::Success) {
    if (reqRewardData) UIAlert::GetRewardPop(*reqRewardData);
    // Draws the group's next quest, or switches the card off when none is left. Any other result
    // leaves the view alone and only frees the button.
    Refresh(guideQuestGroupId);
  }
  playBtnAction = false;
}

void UiGuideQuestGroup::OnBtnShortCut() {
  // Looked up at the tap instead of remembered, so the jump follows the current quest; for an
  // ended group this switches the card off.
  const GuideQuestData* quest = GetCurrentQuestData();
  if (quest == nullptr) return;
  UIShortcut::Shortcut(quest->quick_move);
}
