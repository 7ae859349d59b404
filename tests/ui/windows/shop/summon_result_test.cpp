// The summon result window over its real template and the sample tables: the opening effect's
// events start the card reveal, the reveal's timing with rare cards, the automatic repeat's delay,
// its stop when the next summon would be paid differently, the back key, and the fixed-reward popup.
#include "ui/windows/shop/summon_result_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/summon_manager.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "net/network_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "support/built_in_spinner_support.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/windows/inventory/item_window_fixture.h"
#include "ui/windows/shop/summon_rate_window.h"
#include "ui/windows/shop/summon_result_fx.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/ui_summon_list.h"
#include "ui/windows/shop/ui_summon_list_item.h"

namespace {

// Cards() swaps in kUniqueWeapon at a rare index when the plain id is kPlainWeapon. A list built
// from kStone keeps kStone at its rare indexes and gets nothing there but the raised grade.
constexpr int32_t kPlainWeapon = 30501;
constexpr int32_t kUniqueWeapon = 30517;
constexpr int32_t kStone = 80001;

// Each test opens the window directly from a hand-built UIData, without going through the summon
// page, and then drives the game loop in steps of kStep. SetUp prepares what the window reaches
// for: its templates, the scene's player, the texts and a save that answers at once. The helpers
// step the loop to the end of the opening or of the reveal, and the tests then read the window's
// public state and the hero's goods.
class SummonResultTest : public inventory_test::ItemWindowTest {
 protected:
  void SetUp() override {
    ItemWindowTest::SetUp();
    // Repeat summons draw their own cards during a test, so the generator starts from a fixed seed
    // and a run draws the same cards each time.
    platform::Random::InitState(11);
    for (const char* className : {SummonResultWindow::ClassName, SummonRateWindow::ClassName, SummonRewardPopup::ClassName})
      AddBuiltIn(resources->GetPrefabAddress(className), "/templates/" + resources->GetPrefabAddress(className) + ".json");
    // An empty string means the template was registered. A fatal failure here ends SetUp, and the
    // test framework then skips the test body.
    ASSERT_EQ(test_support::AddBuiltInServerWaitTemplate(), "");
    // The windows read the player of their scene: the scene manager's, as the game's scenes hold it.
    scene->userData = &*GameSceneManager::Instance()->userData;
    // The toast checks compare literal English text, so a change to "Summoning stopped." here must
    // be made in the tests too.
    InstallTexts({{"summon_stop_txt", "Summoning stopped."}, {"lock_level_n", "Unlocks at Lv.{0}"},
                  {"fix_summon_post", "{0} sent to your mailbox."},
                  {"wealth_ticket_weapon", "Weapon Ticket"}, {"not_enough_gem", "Not enough gems."}, {"wealth_ticket_stat_stone", "Stone Ticket"}});
    // Saves answer at once; the repeat summon's save routine then completes on the game clock.
    NetworkManager* net = NetworkManager::Instance();
    // The callback runs inside the save call itself, so no test has to wait for a network answer.
    net->cloudSave = [](nlohmann::ordered_json, NetworkManager::CloudSaveCompleted completed) { completed(std::nullopt); };
    net->loginFinished = [] { return true; };
  }

  // Ten weapon cards; the ones at `rare` are Unique.
  static std::vector<Item::RewardItemData> Cards(int count, std::vector<int> rare = {}, int32_t plain = kPlainWeapon) {
    std::vector<Item::RewardItemData> cards;
    for (int i = 0; i < count; ++i) {
      // Indexes are zero-based: {4, 9} marks the fifth and the tenth card of ten.
      const bool isRare = std::find(rare.begin(), rare.end(), i) != rare.end();
      Item::RewardItemData card;
      card.Refresh<Item::ItemInfo>(isRare && plain == kPlainWeapon ? kUniqueWeapon : plain, 1, false);
      // The grade is written after Refresh, so it holds whatever grade the item's own data gave.
      // For stones this line is the sole difference between a rare card and a plain one.
      if (isRare) card.grade = ItemGrade::Unique;
      cards.push_back(card);
    }
    return cards;
  }

  // The single frame lets the new window start before the caller looks at it. The result goes back
  // unchecked, so callers assert that it isn't null before using it.
  SummonResultWindow* Open(SummonResultWindow::UIData data) {
    auto* window = manager->CreateWindow<SummonResultWindow>(std::move(data), scene);
    Frames(1);
    return window;
  }
  // The count is separate from the number of cards and defaults to 10. A test with a different
  // number of cards passes it only when the window's layout or next summon matters, as the
  // cut-down summon test does.
  static SummonResultWindow::UIData Data(ItemType type, std::vector<Item::RewardItemData> cards, bool autoSummon,
                                         bool skip, GoodsType paid = GoodsType::TicketWeapon, int32_t count = 10) {
    // The fields are filled by position, so this list has to follow the order in which UIData
    // declares them. The fifth one stays false in all these tests.
    return SummonResultWindow::UIData{type, std::move(cards), autoSummon, skip, false, paid, count};
  }
  // Seconds of game loop until the window's reveal has ended (at most `limit`).
  float RunUntilRevealed(SummonResultWindow* window, float limit = 12.0f) {
    float elapsed = 0.0f;
    // The limit turns a reveal that never ends into a failed check instead of a hang. The result
    // is rounded up to whole steps, which is why callers allow kStep of tolerance.
    while (!window->OpenComplete() && elapsed < limit) {
      Run(kStep);
      elapsed += kStep;
    }
    return elapsed;
  }
  float RunUntilOpeningEnds(SummonResultWindow* window, float limit = 5.0f) {
    float elapsed = 0.0f;
    // The loop leaves early only when the opening is complete, so a result below the limit proves
    // that it ended in time.
    while (!window->openAnimation->IsComplete() && elapsed < limit) {
      Run(kStep);
      elapsed += kStep;
    }
    return elapsed;
  }
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    // Without an alert object the list is empty. Only the lines still showing are read, so a toast
    // that has faded is gone, while one raised by an earlier window may still be here.
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }
  // The whole parent chain counts: a node switched on under a hidden parent is reported as not
  // shown, and so is a null one.
  static bool Active(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
};

TEST_F(SummonResultTest, TheOpeningsCardOpenEventStartsARevealWhoseLengthFollowsTheRareCards) {
  hero->wealth.Set(GoodsType::TicketWeapon, 0);
  struct Case {
    std::vector<int> rare;
    float reveal;  // from the opening's end to the last card open
    std::vector<float> starts;
  };
  // Plain cards start 0.2 s apart from 0.5 s, so the tenth starts at 2.3 s and is open 1.0 s
  // later, at 3.3 s. A rare card adds 2.2 s to the gap after it: with card 0 rare, card 1 starts
  // at 0.5 + 0.2 + 2.2 = 2.9 s. In the last row card 9 is rare too but has no card after it, so
  // the reveal still ends at 4.5 + 1.0 = 5.5 s.
  const std::vector<Case> cases = {
      {{}, 3.3f, {0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 1.5f, 1.7f, 1.9f, 2.1f, 2.3f}},
      // a rare card holds the next back by openAnimationTime + 1.2 s
      {{0}, 5.5f, {0.5f, 2.9f, 3.1f, 3.3f, 3.5f, 3.7f, 3.9f, 4.1f, 4.3f, 4.5f}},
      {{4, 9}, 5.5f, {0.5f, 0.7f, 0.9f, 1.1f, 1.3f, 3.7f, 3.9f, 4.1f, 4.3f, 4.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rare.size());
    SummonResultWindow* window = Open(Data(ItemType::Weapon, Cards(10, c.rare), false, false));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->openAnimation, nullptr);
    // One rare card anywhere in the list is enough to turn the opening into its rare form.
    EXPECT_EQ(window->openAnimation->IsRare(), !c.rare.empty());
    // Only the skip button shows while the reveal runs.
    EXPECT_TRUE(Active(window->skipButtonObj));
    EXPECT_FALSE(Active(window->closeButtonObj));
    EXPECT_FALSE(Active(window->summonButtonObj));
    EXPECT_LT(RunUntilOpeningEnds(window), 5.0f) << "the opening's card_open event never came";
    // The card schedule is read just below, so the reveal must already be running in the step in
    // which the opening ended.
    ASSERT_TRUE(window->itemScroll->IsAnimationPlay());
    std::vector<float> starts;
    for (const auto& entry : window->itemScroll->AnimationDataList()) starts.push_back(entry.startOpenTime);
    ASSERT_EQ(starts.size(), c.starts.size());
    for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], c.starts[i], 1e-4f) << i;
    EXPECT_NEAR(window->itemScroll->AnimationCompleteTime(), c.reveal, 1e-4f);
    // The first card starts 0.5 s into the reveal, so at this moment all of them are still
    // invisible.
    for (const UISummonListItem* card : window->itemScroll->Icons()) EXPECT_FLOAT_EQ(card->Alpha(), 0.0f);
    const float revealed = RunUntilRevealed(window);
    // The opening can end anywhere inside a step and the reveal is counted in whole steps, so the
    // measured time may be off by one step either way.
    EXPECT_GE(revealed, c.reveal - kStep);
    EXPECT_LE(revealed, c.reveal + kStep);
    const auto& icons = window->itemScroll->Icons();
    for (size_t i = 0; i < icons.size(); ++i) {
      const UISummonListItem* card = icons[i];
      EXPECT_FLOAT_EQ(card->Alpha(), 1.0f);
      EXPECT_TRUE(card->IsSoundPlayed());
      EXPECT_FALSE(Active(card->backFaceObj));
      // Only a rare card lights up once open.
      const bool rare = std::find(c.rare.begin(), c.rare.end(), static_cast<int>(i)) != c.rare.end();
      // The next checks index element 0, so a wrong size has to stop the test here.
      ASSERT_EQ(card->rareSpineLights.size(), 1u);
      EXPECT_EQ(card->IsRare(), rare) << i;
      EXPECT_EQ(Active(card->rareSpineLights[0].spine->node()), rare) << i;
    }
    // The three buttons have swapped state since the opening: skip is gone, close and summon are
    // offered.
    EXPECT_FALSE(Active(window->skipButtonObj));
    EXPECT_TRUE(Active(window->closeButtonObj));
    EXPECT_TRUE(Active(window->summonButtonObj));
    // The window is closed and given two frames to go before the next case opens another one.
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(SummonResultTest, AutoSummonWaitsByTheSkipAndARareEquipmentCardThenRepeatsOnce) {
  struct Case {
    ItemType type;
    GoodsType ticket;
    int32_t plain;
    bool skip;
    bool rare;
    float delay;
  };
  // The wait is 0.5 s, or 1.0 s when the animation is skipped, and a rare weapon adds 3 s: 0.5 + 3
  // = 3.5 and 1.0 + 3 = 4.0.
  const std::vector<Case> cases = {
      {ItemType::Weapon, GoodsType::TicketWeapon, kPlainWeapon, false, false, 0.5f},
      {ItemType::Weapon, GoodsType::TicketWeapon, kPlainWeapon, false, true, 3.5f},
      {ItemType::Weapon, GoodsType::TicketWeapon, kPlainWeapon, true, false, 1.0f},
      {ItemType::Weapon, GoodsType::TicketWeapon, kPlainWeapon, true, true, 4.0f},
      // stat stones never add the 3 s
      {ItemType::Stone, GoodsType::TicketStone, kStone, false, true, 0.5f},
      {ItemType::Stone, GoodsType::TicketStone, kStone, true, true, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.skip ? " skip" : "") + (c.rare ? " rare" : ""));
    // A hundred tickets pay for the repeat and for the one after it, so the automatic summon has
    // no reason to stop within the case.
    hero->wealth.Set(c.ticket, 100);
    SummonResultWindow* window =
        Open(Data(c.type, Cards(10, c.rare ? std::vector<int>{3} : std::vector<int>{}, c.plain), true, c.skip, c.ticket));
    ASSERT_NE(window, nullptr);
    RunUntilRevealed(window);
    ASSERT_TRUE(window->OpenComplete());
    EXPECT_TRUE(window->AutoSummon());
    // The countdown may already have lost one step by the time it is read, hence the tolerance of
    // kStep.
    EXPECT_NEAR(window->AutoSummonDelay(), c.delay, kStep + 1e-4f);
    // No repeat before the delay; one, paid in tickets, once it has passed.
    const float waited = window->AutoSummonDelay();
    // This stops two steps short of the delay, and the next run ends one step past it. The ticket
    // count on either side places the repeat inside that window without needing its exact step.
    Run(waited - 2 * kStep);
    EXPECT_EQ(hero->wealth.Get(c.ticket), 100);
    Run(3 * kStep);
    EXPECT_EQ(hero->wealth.Get(c.ticket), 90);
    // The repeat completes and reveals its own results, whose end schedules the next repeat.
    for (int i = 0; i < 80 && window->IsSummoning(); ++i) Run(kStep);
    EXPECT_FALSE(window->IsSummoning());
    RunUntilRevealed(window);
    EXPECT_TRUE(window->OpenComplete());
    EXPECT_TRUE(window->AutoSummon());
    // Only the sign is checked, because the new delay depends on whether the freshly drawn cards
    // include a rare one.
    EXPECT_GT(window->AutoSummonDelay(), 0.0f);
    EXPECT_EQ(hero->wealth.Get(c.ticket), 90);
    // The automatic summon is switched off first, so that the repeat just scheduled can't spend
    // tickets while the window is being closed.
    window->OnClickStopAutoSummon();
    window->OnClickSkipAnimation();
    Run(kStep);
    window->OnClickClose();
    Frames(2);
    Run(3.0f);  // the summon service keeps two seconds between summons
  }
}

TEST_F(SummonResultTest, AutoSummonStopsWhenTheNextSummonWouldBePaidInOtherGoods) {
  struct Case {
    int64_t tickets;
    int64_t gems;
    GoodsType paid;
    bool keepsOn;
  };
  // The next ten cards cost 10 tickets, or 500 gems when fewer tickets are held. In the second row
  // 5000 gems would cover that, yet the summon stops because the player had been paying in
  // tickets. In the last row the goods stay the same, but 100 gems are too few.
  const std::vector<Case> cases = {
      {10, 0, GoodsType::TicketWeapon, true},     // tickets for the repeat
      {0, 5000, GoodsType::TicketWeapon, false},  // the tickets ran out: gems would pay instead
      {0, 5000, GoodsType::Gem, true},            // paid in gems and gems enough
      {0, 100, GoodsType::Gem, false},            // not enough gems
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tickets) + " " + std::to_string(c.gems));
    hero->wealth.Set(GoodsType::TicketWeapon, c.tickets);
    hero->wealth.Set(GoodsType::Gem, c.gems);
    SummonResultWindow* window = Open(Data(ItemType::Weapon, Cards(10), true, true, c.paid));
    ASSERT_NE(window, nullptr);
    RunUntilRevealed(window);
    ASSERT_TRUE(window->OpenComplete());
    // The decision is made when the reveal ends, so the flag, the toast and the toggle can all be
    // read right after it.
    EXPECT_EQ(window->AutoSummon(), c.keepsOn);
    const std::vector<std::string> toasts = Toasts();
    // Toasts() also sees lines left by the previous case. The wait that ends each round is needed,
    // or an old "Summoning stopped." would be counted for this window.
    const bool stopped = std::find(toasts.begin(), toasts.end(), "Summoning stopped.") != toasts.end();
    EXPECT_EQ(stopped, !c.keepsOn);
    EXPECT_EQ(window->autoSummonToggle->IsOn(), c.keepsOn);
    if (!c.keepsOn) {
      EXPECT_TRUE(Active(window->closeButtonObj));
    }
    window->OnClickStopAutoSummon();
    window->OnClickClose();
    Frames(2);
    Run(3.0f);  // the toasts fade
  }
}

TEST_F(SummonResultTest, TheBackKeyStopsAutoSummonSkipsTheRevealOrCloses) {
  // With neither tickets nor gems nothing could be paid for, so what follows can come from the key
  // alone.
  hero->wealth.Set(GoodsType::TicketWeapon, 0);
  hero->wealth.Set(GoodsType::Gem, 0);
  // During the reveal: it skips; every card opens at once and the window stays.
  SummonResultWindow* window = Open(Data(ItemType::Weapon, Cards(10, {2}), false, false, GoodsType::Gem));
  ASSERT_NE(window, nullptr);
  // Open() has run a single frame, so the opening is still playing. One press has to finish both
  // the opening and the card reveal behind it.
  manager->OnEscapeKeyDown();
  Frames(1);
  Run(kStep);
  EXPECT_TRUE(window->IsActive());
  EXPECT_TRUE(window->OpenComplete());
  EXPECT_TRUE(window->openAnimation->IsComplete());
  for (const UISummonListItem* card : window->itemScroll->Icons()) {
    EXPECT_FLOAT_EQ(card->Alpha(), 1.0f);
    EXPECT_TRUE(card->IsSoundPlayed());
  }
  // After the reveal: it closes.
  manager->OnEscapeKeyDown();
  Frames(2);
  // The pointer is read after the close, so the test relies on a closed window staying allocated.
  EXPECT_FALSE(window->IsActive());

  // During auto summon: it stops the repeats only.
  hero->wealth.Set(GoodsType::TicketWeapon, 50);
  window = Open(Data(ItemType::Weapon, Cards(10), true, true));
  ASSERT_NE(window, nullptr);
  manager->OnEscapeKeyDown();
  Frames(1);
  EXPECT_TRUE(window->IsActive());
  EXPECT_FALSE(window->AutoSummon());
  const std::vector<std::string> toasts = Toasts();
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), "Summoning stopped."), toasts.end());
  // Three seconds are well past the 1.0 s delay of a skipped reveal without a rare card, so a
  // repeat still pending would have run by now.
  Run(3.0f);
  EXPECT_EQ(hero->wealth.Get(GoodsType::TicketWeapon), 50);  // no repeat ran
}

TEST_F(SummonResultTest, ACutDownSummonUsesTheFirstLayoutAndOffersTheSmallestCountInTicketsFirst) {
  struct Case {
    int32_t count;
    int64_t tickets;
    int layout;
    int32_t next;
    GoodsType cost;
    int64_t value;
  };
  // The next count picks the price: tickets if enough are held for it, otherwise gems at 500 for
  // 10 and 1500 for 30. After a summon of 3 the next is 10, so 3 tickets don't suffice. Counts 30
  // and 100 have layouts 1 and 2, while 3, 10 and 50 use layout 0. The value in the last row is
  // the largest 32-bit signed number.
  const std::vector<Case> cases = {
      {3, 3, 0, 10, GoodsType::Gem, 500},  // 3 tickets held: too few for 10
      {10, 12, 0, 10, GoodsType::TicketWeapon, 10},
      {30, 5, 1, 30, GoodsType::Gem, 1500},
      {100, 100, 2, 100, GoodsType::TicketWeapon, 100},
      {50, 0, 0, 50, GoodsType::Gem, 2147483647},  // no price row for that count: kept as the label shows it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    hero->wealth.Set(GoodsType::TicketWeapon, c.tickets);
    SummonResultWindow* window = Open(Data(ItemType::Weapon, Cards(c.count), false, true, GoodsType::TicketWeapon, c.count));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->LayoutIndex(), c.layout);
    EXPECT_EQ(window->NextSummonCount(), c.next);
    EXPECT_EQ(window->uiCost->wealth, c.cost);
    EXPECT_EQ(window->uiCost->numValue, c.value);
    EXPECT_EQ(window->itemScroll->CurrentScroll(), window->itemScroll->scroll[static_cast<size_t>(c.layout)]);
    EXPECT_EQ(window->itemScroll->Icons().size(), static_cast<size_t>(c.count));
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(SummonResultTest, APressWhileTheRepeatCompletesIsIgnoredAndARefusedRepeatLeavesAutoSummonOn) {
  // One accepted press leaves 20 tickets and two would leave 10, so the final count tells whether
  // the second press was ignored.
  hero->wealth.Set(GoodsType::TicketWeapon, 30);
  SummonResultWindow* window = Open(Data(ItemType::Weapon, Cards(10), false, true));
  ASSERT_NE(window, nullptr);
  RunUntilRevealed(window);
  window->OnClickSummon();
  window->OnClickSummon();
  EXPECT_TRUE(window->IsSummoning());
  for (int i = 0; i < 80 && window->IsSummoning(); ++i) Run(kStep);
  EXPECT_EQ(hero->wealth.Get(GoodsType::TicketWeapon), 20);
  window->OnClickClose();
  Frames(2);
  // The wait outlasts the summon service's pause between summons, so the pause can't be what
  // refuses the repeat below.
  Run(3.0f);

  // Auto summon whose repeat the summon service refuses: the window stays as it was, auto on.
  hero->wealth.Set(GoodsType::TicketWeapon, 10);
  window = Open(Data(ItemType::Weapon, Cards(10), true, true));
  ASSERT_NE(window, nullptr);
  RunUntilRevealed(window);
  ASSERT_GT(window->AutoSummonDelay(), 0.0f);
  // The goods are taken away after the repeat was scheduled, so the refusal comes from the service
  // when the delay runs out and not from the window's own check.
  hero->wealth.Set(GoodsType::TicketWeapon, 0);
  hero->wealth.Set(GoodsType::Gem, 0);
  Run(2.0f);
  EXPECT_TRUE(window->AutoSummon());
  EXPECT_TRUE(window->OpenComplete());
  EXPECT_FALSE(window->IsSummoning());
  EXPECT_LE(window->AutoSummonDelay(), 0.0f);  // no further repeat is scheduled
  EXPECT_EQ(window->itemScroll->Icons().size(), 10u);
}

TEST_F(SummonResultTest, AMergedCardShowsItsCountFromTwoOn) {
  std::vector<Item::RewardItemData> cards = Cards(3);
  const std::vector<std::pair<int64_t, std::string>> counts = {{1, ""}, {3, "X3"}, {1200, "X1,200"}};
  // Cards() gives each card a count of 1. The counts set here stand for merged results: 1 hides
  // the label, and 1200 is shown with a thousands separator.
  for (size_t i = 0; i < counts.size(); ++i) cards[i].count = counts[i].first;
  SummonResultWindow* window = Open(Data(ItemType::Weapon, cards, false, true));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->itemScroll->Icons().size(), counts.size());
  for (size_t i = 0; i < counts.size(); ++i) {
    const platform::Label* label = window->itemScroll->Icons()[i]->countLabel;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Active(label->node()), !counts[i].second.empty()) << i;
    if (!counts[i].second.empty()) {
      EXPECT_EQ(label->text(), counts[i].second);
    }
  }
}

TEST_F(SummonResultTest, TheRatePageOfTheSummonPageShowsAlone) {
  // Page 5 lies beyond the two page objects, so neither may show and the window must still open
  // and close.
  for (int page : {0, 1, 5}) {
    SCOPED_TRACE(page);
    auto* window = manager->CreateWindow<SummonRateWindow>(page, scene);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->pageObjects.size(), 2u);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Active(window->pageObjects[static_cast<size_t>(i)]), i == page) << i;
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(SummonResultTest, TheRewardPopupClaimsWithEnoughSummonExperienceAndRefreshes) {
  const GoodsType expType = Wealth::GetSummonExpType(ItemType::Weapon);
  // The reward costs 100 experience. From 130 the first claim leaves 30, which is too little for a
  // second.
  hero->wealth.Set(expType, 130);
  auto* popup = manager->CreateWindow<SummonRewardPopup>(ItemType::Weapon, scene);
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsActive());
  EXPECT_TRUE(popup->getableToggle->IsOn());
  ASSERT_NE(popup->expBar, nullptr);
  EXPECT_EQ(Text(popup->expBar->label), "130 / 100");
  // The reward is measured against what the hero holds now, because this test doesn't set the
  // ticket count itself.
  const int64_t ticketsBefore = hero->wealth.Get(GoodsType::TicketWeapon);
  popup->OnClickGetReward();
  Frames(1);
  EXPECT_EQ(hero->wealth.GetSummonShopExp(ItemType::Weapon), 30);
  EXPECT_EQ(hero->wealth.Get(GoodsType::TicketWeapon), ticketsBefore + 10);
  // The toggle and the bar follow the claim while the popup stays open; 30 is below 100, so the
  // reward is no longer offered.
  EXPECT_FALSE(popup->getableToggle->IsOn());
  EXPECT_EQ(Text(popup->expBar->label), "30 / 100");
  // Too little experience: the claim changes nothing.
  popup->OnClickGetReward();
  Frames(1);
  EXPECT_EQ(hero->wealth.GetSummonShopExp(ItemType::Weapon), 30);
  EXPECT_EQ(hero->wealth.Get(GoodsType::TicketWeapon), ticketsBefore + 10);

  // A type without a reward row closes the popup.
  auto* none = manager->CreateWindow<SummonRewardPopup>(ItemType::Pet, scene);
  Frames(2);
  // Either outcome is accepted: no window created at all, or one that has closed itself within the
  // two frames.
  EXPECT_TRUE(none == nullptr || !none->IsActive());
}

}  // namespace
