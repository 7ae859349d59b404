// The guide-quest panels on loaded sample maps: which cards show on which maps, the daily group
// kept back while the tutorial runs and brought in by the once-a-second watch, the card's states and
// labels, the claim with its save, toast, game log and review prompt, and the card limit.
#include "ui/hud/ui_guide_quest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "platform/localization.h"
#include "data/guide_quest_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_guide_quest_data.h"
#include "platform/scene_node.h"
#include "platform/services/review_service.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_guide_quest_add.h"
#include "ui/hud/ui_guide_quest_group.h"

namespace {

using namespace battle_scene_test;
using State = UiGuideQuestGroup::ViewState;

constexpr int kChaos = 20001;
constexpr int32_t kTutorialLastId = 37;

class UiGuideQuestTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    platform::ReviewService::Reset();
    // The sample's English texts, so the cards' formats are filled as players read them.
    UseSampleEnglishTexts();
  }
  static UiGuideQuest* Tutorial() { return UI::UIManager::Instance()->uiGuideQuest; }
  static UiGuideQuestAdd* Others() { return UI::UIManager::Instance()->uiGuideQuestAdd; }
  static UiGuideQuestGroup* TutorialCard() { return Tutorial()->uiTutoGuideQuestGroups; }
  HeroGuideQuestData& Quests() { return user->CurrentHero()->guideQuestInfo; }
  HeroGuideQuestInfo* Group(int32_t id) { return Quests().GetGuideQuestInfo(id); }
  // The group at that quest with that progress.
  void Put(int32_t group, int32_t questId, int32_t progress) {
    HeroGuideQuestInfo* info = Group(group);
    ASSERT_NE(info, nullptr);
    info->currentGuideQuestId = questId;
    HeroGuideQuestProgressInfo* entry = info->FindProgressInfo(questId);
    ASSERT_NE(entry, nullptr);
    entry->progressValue = progress;
  }
  void EndTutorial() { Group(1)->currentGuideQuestId = kTutorialLastId + 1; }
  static bool On(const UiGuideQuestGroup* card) { return card != nullptr && card->node()->activeInHierarchy(); }
  // The groups of the cards that are on, in card order.
  static std::vector<int32_t> ShownGroups() {
    std::vector<int32_t> groups;
    for (UiGuideQuestGroup* card : Others()->listUiGuideQuestGroups)
      if (card->node()->activeSelf()) groups.push_back(card->GroupId());
    return groups;
  }
  static std::string Text(const UiGuideQuestGroup* card, const char* path) {
    return card->node()->Find(path)->GetComponent<platform::Label>()->text();
  }
  static bool Shows(const UiGuideQuestGroup* card, const char* path) { return card->node()->Find(path)->activeSelf(); }
  // Taps the claim part of a card and lets the save answer.
  void Claim(UiGuideQuestGroup* card, int taps = 1) {
    auto* button = card->node()->Find("GetReward")->GetComponent<platform::Button>();
    for (int i = 0; i < taps; ++i) button->Click();
    for (int i = 0; i < 30 && card->IsClaimRunning(); ++i) Frames(1);
  }
  int64_t Gems() { return user->CurrentHero()->wealth.Get(GoodsType::Gem); }
};

TEST_F(UiGuideQuestTest, ModeMapsHideBothPanelsAndFieldMapsKeepTheDailyGroupBackWhileTheTutorialRuns) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EXPECT_TRUE(Tutorial()->objPanel->activeSelf());
  EXPECT_TRUE(On(TutorialCard()));
  EXPECT_EQ(TutorialCard()->GroupId(), 1);
  EXPECT_TRUE(Others()->objTutoGuide->activeSelf());
  EXPECT_EQ(ShownGroups(), std::vector<int32_t>{3});
  // The watch leaves group 2 alone while group 1 runs.
  Frames(200);
  EXPECT_TRUE(Others()->IsRunning());
  EXPECT_EQ(Others()->GetUiDailyRepeatQuest(), nullptr);

  user->CurrentHero()->wealth.Add(GoodsType::Chaos, 1);
  ASSERT_NE(LoadMap(MapType::Chaos, kChaos), nullptr);
  EXPECT_FALSE(Tutorial()->objPanel->activeSelf());
  EXPECT_FALSE(Others()->objPanel->activeSelf());
  EXPECT_FALSE(TutorialCard()->node()->activeSelf());
  EXPECT_TRUE(ShownGroups().empty());
}

TEST_F(UiGuideQuestTest, TheWatchBringsInTheDailyGroupOnceTheTutorialEndsAndItsTitleCountsFromOneHundred) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EndTutorial();
  Frames(70);
  UiGuideQuestGroup* daily = Others()->GetUiDailyRepeatQuest();
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->CurrentProgressId(), 101);
  EXPECT_EQ(Text(daily, "InfoView/Title"), "Daily Hunt 1");
  // Standing at sibling position 2 puts it before the group-3 card.
  EXPECT_LT(daily->node()->GetSiblingIndex(), Others()->listUiGuideQuestGroups[0]->node()->GetSiblingIndex() + 2);

  // The daily group's next quest is shown within a second.
  Put(2, 102, 0);
  Frames(70);
  EXPECT_EQ(daily->CurrentProgressId(), 102);

  // A new load hands the cards out again: group 2 now comes from Show itself, before group 3.
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EXPECT_EQ(ShownGroups(), (std::vector<int32_t>{2, 3}));
  EXPECT_FALSE(Others()->objTutoGuide->activeSelf());
  EXPECT_FALSE(On(TutorialCard()));
}

TEST_F(UiGuideQuestTest, GroupThreeTextsNameTheMapOrTheGoalAndTheProgressReadsCountOrComplete) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UiGuideQuestGroup* card = Others()->listUiGuideQuestGroups[0];
  ASSERT_EQ(card->GroupId(), 3);
  // Quest 1001, Map_Move to map 103 of chapter 2.
  EXPECT_EQ(Text(card, "InfoView/Title"), "Journey 1");
  EXPECT_EQ(Text(card, "InfoView/Desc"), "Reach chapter 2: Field 103");
  EXPECT_EQ(Text(card, "InfoView/Progress"), "(0/1)");

  struct Case {
    int32_t progress;
    const char* text;
    platform::Color color;
    State state;
  };
  const Case cases[] = {{3, "(3/50)", platform::Color::white(), State::InfoView},
                        {50, "Complete", UiGuideQuestGroup::COLOR_COMPLETE_TEXT, State::GetReward}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    Put(3, 1002, c.progress);
    card->Refresh(3);
    EXPECT_EQ(Text(card, "InfoView/Title"), "Journey 2");
    EXPECT_EQ(Text(card, "InfoView/Desc"), "Defeat 50 monsters on the road");
    EXPECT_EQ(Text(card, "InfoView/Progress"), c.text);
    EXPECT_EQ(card->node()->Find("InfoView/Progress")->GetComponent<platform::Label>()->color(), c.color);
    EXPECT_EQ(card->State(), c.state);
  }
}

TEST_F(UiGuideQuestTest, AFoldedCardStaysFoldedUntilItsQuestCompletesAndThenOffersTheClaim) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Put(1, 2, 0);
  UiGuideQuestGroup* card = TutorialCard();
  card->Refresh(1);
  ASSERT_EQ(card->State(), State::InfoView);
  EXPECT_TRUE(card->btnViewClose->interactable());
  card->btnViewClose->Click();
  EXPECT_EQ(card->State(), State::Icon);
  card->Refresh();
  EXPECT_EQ(card->State(), State::Icon);
  EXPECT_TRUE(Shows(card, "Icon"));
  EXPECT_FALSE(Shows(card, "InfoView"));

  // The equipment step completes; the panel hears of it through the model's notification.
  ASSERT_TRUE(Quests().OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Equipment, 0, 1));
  EXPECT_EQ(card->State(), State::GetReward);
  EXPECT_TRUE(Shows(card, "GetReward"));
  EXPECT_TRUE(Shows(card, "InfoView"));
  EXPECT_FALSE(Shows(card, "Icon"));
  EXPECT_FALSE(card->btnViewClose->interactable());
}

TEST_F(UiGuideQuestTest, TwoTapsOnTheClaimGrantOnceSaveAndLogTheQuestMove) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UiGuideQuestGroup* card = TutorialCard();
  // Quest 1, a Complete step, is done as soon as it is shown.
  ASSERT_EQ(card->State(), State::GetReward);
  const int64_t gems = Gems();
  const size_t saves = saved.size();
  Claim(card, 2);
  EXPECT_FALSE(card->IsClaimRunning());
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(Group(1)->currentGuideQuestId, 2);
  EXPECT_EQ(card->CurrentProgressId(), 2);
  EXPECT_EQ(card->State(), State::InfoView);
  EXPECT_FALSE(Toasts().empty());

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const auto& body = logs[0].body;
  EXPECT_EQ(body.value("content", ""), "Welcome");
  EXPECT_EQ(body.value("subcontent", ""), "1-1");
  ASSERT_FALSE(body["record"].empty());
  const auto& last = body["record"].back();
  EXPECT_EQ(last.value("code", ""), UiGuideQuestGroup::LOG_PROGRESS_CODE);
  EXPECT_EQ(last.value("prevQty", ""), "1");
  EXPECT_EQ(last.value("incDecQty", ""), "1");
  EXPECT_EQ(last.value("nowQty", ""), "2");
  // The reward's own record comes first.
  EXPECT_EQ(body["record"].size(), 2u);
  EXPECT_EQ(platform::ReviewService::requestCount(), 0);

  // A quest not yet complete grants nothing.
  Claim(card);
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(Group(1)->currentGuideQuestId, 2);
}

TEST_F(UiGuideQuestTest, ClaimingQuestSeventeenOrThirtySevenAsksForTheReviewOnce) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UiGuideQuestGroup* card = TutorialCard();
  int expected = 0;
  for (int32_t id : {6, 17, 37}) {
    SCOPED_TRACE(id);
    Put(1, id, id == 6 ? 10 : 1);
    card->Refresh(1);
    ASSERT_EQ(card->State(), State::GetReward);
    Claim(card);
    EXPECT_FALSE(card->IsClaimRunning());
    EXPECT_EQ(Group(1)->currentGuideQuestId, id + 1);
    if (id != 6) ++expected;
    EXPECT_EQ(platform::ReviewService::requestCount(), expected);
  }
  // The last claim ends the tutorial: its card switches off.
  EXPECT_FALSE(card->node()->activeSelf());
}

TEST_F(UiGuideQuestTest, AFailedSaveKeepsTheGrantButShowsNoToastAndFreesTheButton) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UiGuideQuestGroup* card = TutorialCard();
  const int64_t gems = Gems();
  const size_t toasts = Toasts().size();
  saveError = "cloud down";
  Claim(card);
  EXPECT_FALSE(card->IsClaimRunning());
  EXPECT_EQ(Gems(), gems + 10);
  EXPECT_EQ(Group(1)->currentGuideQuestId, 2);
  EXPECT_EQ(Toasts().size(), toasts);
  // The card keeps its old view until its next refresh.
  EXPECT_EQ(card->State(), State::GetReward);
}

TEST_F(UiGuideQuestTest, MoreGroupsThanCardsSkipsTheFurtherGroupWithAWarning) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  EndTutorial();
  std::vector<UiGuideQuestGroup*>& cards = Others()->listUiGuideQuestGroups;
  const std::vector<UiGuideQuestGroup*> all = cards;
  cards.resize(1);
  Others()->Show(MapType::Field);
  EXPECT_EQ(ShownGroups(), std::vector<int32_t>{2});
  EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no guide quest card left for group : 3"));
  cards = all;
}

TEST_F(UiGuideQuestTest, ClosingEveryWindowHidesTheOtherGroupsAndTheTutorialOnlyWithTheSystemWindows) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UI::UIManager::Instance()->CloseAll(false);
  EXPECT_FALSE(Others()->objPanel->activeSelf());
  EXPECT_TRUE(ShownGroups().empty());
  EXPECT_TRUE(Tutorial()->objPanel->activeSelf());
  UI::UIManager::Instance()->CloseAll(true);
  EXPECT_FALSE(Tutorial()->objPanel->activeSelf());
  EXPECT_FALSE(TutorialCard()->node()->activeSelf());
}

}  // namespace
