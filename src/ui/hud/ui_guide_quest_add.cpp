/*
 * Hands a fixed set of cards to the quest groups other than the tutorial and keeps the daily
 * repeat card in step with the hero's progress. Show deals the cards in table order and starts a
 * routine that checks the daily group again at intervals. A card's active flag is the shared
 * record of whether it is in use: Show, the routine and the progress handler all go by it.
 */
#include "ui/hud/ui_guide_quest_add.h"

#include <string>

#include "core/game_context.h"
#include "core/log_util.h"
#include "data/guide_quest_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/hero_guide_quest_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_group.h"

namespace {

using ZELRA::Data::GuideQuestDataTable;

constexpr int32_t kTutorial = GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID;
constexpr int32_t kDaily = GuideQuestDataTable::DAILY_REPEAT_QUEST_GROUP_ID;

HeroGuideQuestInfo* Group(HeroData* hero, int32_t groupId) {
  return hero != nullptr ? hero->guideQuestInfo.GetGuideQuestInfo(groupId) : nullptr;
}

// This reads the card's own flag, so a card left on under a hidden panel still counts as on.
bool IsOn(const UiGuideQuestGroup* card) { return card != nullptr && card->node()->activeSelf(); }

}  // namespace

void UiGuideQuestAdd::Awake() {
  FindParts();
  if (progressListener == 0) progressListener = UiGuideQuest::AddProgressListener([this] { OnUpdateGuideQuest(); });
}

void UiGuideQuestAdd::OnDestroy() {
  if (progressListener != 0) UiGuideQuest::RemoveProgressListener(progressListener);
  progressListener = 0;
}

void UiGuideQuestAdd::FindParts() {
  if (partsFound || node() == nullptr) return;
  // Set before the search, so a part the template lacks is not looked for again on each call.
  partsFound = true;
  if (objPanel == nullptr) objPanel = UI::FindNode(node(), "Panel");
  if (objTutoGuide == nullptr) objTutoGuide = UI::FindNode(node(), "Panel/TutoGuide");
  if (listUiGuideQuestGroups.empty())
    if (platform::SceneNode* cards = UI::FindNode(node(), "Panel/Cards"))
      for (size_t i = 0; i < cards->childCount(); ++i)
        if (auto* card = cards->GetChild(i)->GetComponent<UiGuideQuestGroup>()) listUiGuideQuestGroups.push_back(card);
}

void UiGuideQuestAdd::Show(MapType mapType) {
  FindParts();
  const bool shown = mapType == MapType::Town || mapType == MapType::Field;
  if (objPanel != nullptr) objPanel->SetActive(shown);
  // Cards are cleared before they are dealt, so those left over from a longer earlier list stay
  // hidden.
  for (UiGuideQuestGroup* card : listUiGuideQuestGroups)
    if (card != nullptr) card->node()->SetActive(false);
  if (!shown) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  HeroGuideQuestInfo* tutorial = Group(hero, kTutorial);
  const bool tutorialRunning = tutorial != nullptr && tutorial->GetProgressInfo() != nullptr;
  if (objTutoGuide != nullptr) objTutoGuide->SetActive(tutorialRunning);
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  size_t next = 0;
  if (table != nullptr)
    for (int32_t groupId : table->GetListGroupId()) {
      if (groupId == kTutorial) continue;
      // The daily group gets a card only when tutorial data exists and has no quest in progress;
      // with no data at all it is skipped too.
      if (groupId == kDaily && (tutorial == nullptr || tutorialRunning)) continue;
      // The content carries a card for every group shown at once; a further group has none.
      if (next >= listUiGuideQuestGroups.size() || listUiGuideQuestGroups[next] == nullptr) {
        LogUtil::LogWarning("no guide quest card left for group : " + std::to_string(groupId));
        continue;
      }
      // The index moves only when a card is used, so skipped groups leave no gap: for tutorial, A,
      // B in the table, A takes card 0 and B card 1.
      UiGuideQuestGroup* card = listUiGuideQuestGroups[next++];
      card->node()->SetActive(true);
      card->Refresh(groupId);
    }
  // The routine's loop has no exit of its own, so without this stop a second Show would leave two
  // of them working on the same cards.
  if (routine.IsRunning()) StopRoutine(routine);
  routine = StartRoutine(CheckDailyRepeat());
}

void UiGuideQuestAdd::Hide() {
  FindParts();
  if (objPanel != nullptr) objPanel->SetActive(false);
  for (UiGuideQuestGroup* card : listUiGuideQuestGroups)
    if (card != nullptr) card->node()->SetActive(false);
}

// The active check matters because a card that was switched off may still carry the daily group's
// id.
UiGuideQuestGroup* UiGuideQuestAdd::GetUiDailyRepeatQuest() const {
  for (UiGuideQuestGroup* card : listUiGuideQuestGroups)
    if (IsOn(card) && card->GroupId() == kDaily) return card;
  return nullptr;
}

void UiGuideQuestAdd::OnUpdateGuideQuest() {
  if (objPanel == nullptr || !objPanel->activeSelf()) return;
  // Progress can only switch the tutorial marker off here; switching it on is left to Show.
  if (objTutoGuide != nullptr && objTutoGuide->activeSelf()) {
    HeroGuideQuestInfo* tutorial = Group(GameContext::GetCurrentHeroData(), kTutorial);
    objTutoGuide->SetActive(tutorial != nullptr && tutorial->GetProgressInfo() != nullptr);
  }
  for (UiGuideQuestGroup* card : listUiGuideQuestGroups)
    if (IsOn(card)) card->Refresh();
}

platform::Routine UiGuideQuestAdd::CheckDailyRepeat() {
  isRunning = true;
  // Show has just dealt the cards, so the first check can wait.
  co_await waitOneSec;
  while (true) {
    HeroData* hero = GameContext::GetCurrentHeroData();
    HeroGuideQuestInfo* tutorial = Group(hero, kTutorial);
    // The same condition as in Show: while the tutorial runs, the daily card is left alone.
    if (tutorial != nullptr && tutorial->GetProgressInfo() == nullptr) {
      HeroGuideQuestInfo* daily = Group(hero, kDaily);
      UiGuideQuestGroup* shown = GetUiDailyRepeatQuest();
      if (daily != nullptr && daily->GetProgressInfo() != nullptr) {
        if (shown == nullptr) {
          // The daily quest may become available while the panel is already up, for example when
          // the tutorial ends; it then takes the first card that is off, and the break keeps it to
          // one.
          for (UiGuideQuestGroup* card : listUiGuideQuestGroups)
            if (card != nullptr && !card->node()->activeSelf()) {
              card->node()->SetActive(true);
              card->Refresh(kDaily);
              break;
            }
        } else if (shown->CurrentProgressId() != daily->currentGuideQuestId) {
          // Redrawn only when the quest id has moved on, say from 12 on the card to 13 in the
          // hero's data; otherwise the pass changes nothing.
          shown->Refresh();
        }
      } else if (shown != nullptr) {
        // Switching the card off also frees it for a later pass.
        shown->node()->SetActive(false);
      }
    }
    // Each pass has to suspend here, or the endless loop would never hand control back.
    co_await waitOneSec;
  }
}
