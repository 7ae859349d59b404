// The level-up tab of the equipment action window with the upgrade page inside it, opened from the
// sample templates over the battle scene's hero, its purse, the cloud save and the loopback game
// server. Outcomes are drawn from the seeded random source.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/item_upgrade_gem_data.h"
#include "data/table_manager.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/save_type.h"
#include "platform/random.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/page_equip_level_up.h"
#include "ui/windows/inventory/page_equip_upgrade.h"

namespace {

using battle_scene_test::BattleSceneTest;
using Page = PageEquipLevelUp::Page;

// Unique (level cap 60, so step 5 is the last) and Legend (cap 80) swords.
constexpr int32_t kUniqueSword = 30517, kLegendSword = 30521, kLegendLeather = 60021;
// PrimeRoll seeds with this twice, and both passes must use the same value or the replay would
// give other draws.
constexpr uint64_t kSeed = 11;

// Keeps one window per test: the first Open shows it and later ones refresh it with the next item.
// SetRate and PrimeRoll together decide an upgrade's outcome, and Until gives the loopback server
// real time to answer.
class PageEquipLevelUpTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    UseSampleEnglishTexts();
    ASSERT_NO_FATAL_FAILURE(AddSystemNoticePopup());
    Frames(1);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    hero->wealth.Set(GoodsType::Gold, 1000000);
    // Starting balances for the weapon gems; cases that need a shortage, or gems for armour, set
    // their own.
    for (const GoodsType gem : {GoodsType::UpgradeGem, GoodsType::UpgradeGemSub}) hero->wealth.Set(gem, 1000);
  }
  void TearDown() override {
    // Undone from the last change to the first, because a row can be changed more than once. The
    // roll test sets step 5 to 3000, 3000 and 3001, which records the original, 3000 and 3000;
    // going backwards, the original is written last and stays.
    for (auto it = changedRates.rbegin(); it != changedRates.rend(); ++it)
      const_cast<ZELRA::Data::WeaponUpgradeGemData*>(it->first)->prob = it->second;
    EquipItemUpgradeWindow::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // Reuses the record already in the inventory, and writes level, step and gauge each time, so a
  // pass does not inherit the outcome of the one before.
  Item::ItemData* Held(int32_t no, int32_t level, int32_t upgrade, int32_t failCount = 0) {
    Item::ItemData* item = hero->inventory.Get(no);
    if (item == nullptr) item = hero->inventory.AddItem(no, 1);
    item->level = level;
    item->upgrade = upgrade;
    item->failCount = failCount;
    return item;
  }
  // The weapon step's success rate, put back after the case.
  void SetRate(int32_t upgrade, int32_t prob) {
    // The row is keyed by the step the item stands on, and it is shared by everything that reads
    // the table. A change would therefore reach later tests if TearDown did not put it back. Rates
    // are in ten-thousandths, so 3000 is 30 percent.
    const auto* row = TableManager::Instance()->Get<ZELRA::Data::WeaponUpgradeGemData>(upgrade);
    ASSERT_NE(row, nullptr);
    // The old value has to be recorded before it is overwritten on the next line.
    changedRates.emplace_back(row, row->prob);
    const_cast<ZELRA::Data::WeaponUpgradeGemData*>(row)->prob = prob;
  }
  void SetAnimations(bool on) { hero->optionInfo.Set(HeroConfigData::ConfigType::EnhanceAni, on ? 1.0f : 0.0f); }

  // Sets window, page and upgrade together. Null is returned if any of the three is missing, so
  // one ASSERT_NE in the caller covers the later use of all of them.
  PageEquipLevelUp* Open(Item::ItemData* item) {
    if (window == nullptr) {
      EquipItemUpgradeWindow::Show(item, nullptr, nullptr);
      for (int i = 0; i < 60 && EquipItemUpgradeWindow::IsLoading(); ++i) Frames(1);
      Frames(2);
      window = UI::UIManager::Instance()->GetActiveWidget<EquipItemUpgradeWindow>();
      if (window == nullptr) return nullptr;
    } else {
      window->Refresh(item);
      Frames(2);
    }
    // The level-up page is the first tab, and the upgrade page is a part of it, not a tab of its
    // own.
    page = dynamic_cast<PageEquipLevelUp*>(window->Pages()[0]);
    upgrade = page != nullptr ? page->pageUpgrade : nullptr;
    return upgrade != nullptr ? page : nullptr;
  }
  // Frames with a little real time for the transport, until done or the limit.
  bool Until(const std::function<bool()>& done, int limit = 600) {
    // The condition is tested before each frame, so one that already holds costs no frames, and
    // once more after the loop, so one met in the last frame still counts. The limit counts
    // frames, each followed by a sleep of at least a millisecond.
    for (int i = 0; i < limit && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // The next draw of 0 .. 9999 from the shared source will be `wanted`.
  static void PrimeRoll(int wanted) {
    // Works in two passes over the same sequence. The first counts the draws that come before the
    // wanted one; the second starts again and uses up just that many. If the wanted number is the
    // third draw, skip is 2 and the next call returns it. It must lie in 0 to 9999, or the search
    // would not end.
    platform::Random::InitState(kSeed);
    int skip = 0;
    while (platform::Random::Range(0, 10000) != wanted) ++skip;
    platform::Random::InitState(kSeed);
    for (int i = 0; i < skip; ++i) platform::Random::Range(0, 10000);
  }
  // Presses upgrade, confirms with the draw primed, and waits for the end of the upgrade.
  void UpgradeWithDraw(int draw) {
    upgrade->OnBtnUpgrade();
    UIConsumeConfirmPopup* popup = nullptr;
    // The lambda stores the popup it finds, so the pointer is set by the time the wait succeeds.
    ASSERT_TRUE(Until([&] { return (popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>()) != nullptr; }, 60));
    // Primed only now, with the popup already up, since any other draw from the shared source in
    // between would use up the prepared number.
    PrimeRoll(draw);
    popup->OnBtnConfirm();
    ASSERT_TRUE(Until([&] { return !upgrade->IsRunning(); }));
  }
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  // For components and widgets: the null test comes before node() is called, then the overload for
  // nodes decides.
  template <class T>
  static bool Shown(const T* part) { return part != nullptr && Shown(part->node()); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // Expects a fraction, so a rate in ten-thousandths is divided by 10000 first: 3000 becomes 0.3.
  static std::string Percent(double fraction) { return core::Format("{0:P2}", fraction); }
  // The newest toast is the text of the key.
  static bool Toasted(const std::string& key) {
    // Only the last toast counts; the same text further up the list does not.
    const std::vector<std::string> toasts = Toasts();
    return !toasts.empty() && toasts.back() == StringManager::Instance()->GetText(key);
  }

  HeroData* hero = nullptr;
  EquipItemUpgradeWindow* window = nullptr;
  PageEquipLevelUp* page = nullptr;
  PageEquipUpgrade* upgrade = nullptr;
  // Rows with the value they had before each change, in the order of the changes; TearDown reads
  // the list from the back.
  std::vector<std::pair<const ZELRA::Data::WeaponUpgradeGemData*, int32_t>> changedRates;
};

TEST_F(PageEquipLevelUpTest, ThePanelFollowsTheStepCapAndTheGradeCap) {
  // For an item on the upgrade page the progress text is not compared, so it is left empty.
  struct Case {
    int32_t level, upgrade;
    bool owned;
    Page panel;
    std::string progress;
    bool button;
  };
  const std::string maxLevel = StringManager::Instance()->GetText("max_level");
  const std::string notOwn = StringManager::Instance()->GetText("notown");
  // Each step raises the cap by ten levels: 10 at step 0, 50 at step 4 and 60 at step 5, which is
  // also this grade's limit. The progress counts within the step, so level 15 at step 1 reads
  // 5/10.
  const Case cases[] = {
      {0, 0, true, Page::LevelUp, "0/10", true},
      {15, 1, true, Page::LevelUp, "5/10", true},
      // At the step's cap and below the grade's: the upgrade page.
      {10, 0, true, Page::Upgrade, "", false},
      {50, 4, true, Page::Upgrade, "", false},
      // At the grade's cap: the level-up panel without its button.
      {60, 5, true, Page::LevelUp, maxLevel, false},
      {15, 1, false, Page::LevelUp, notOwn, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.upgrade) + (c.owned ? "" : " not owned"));
    Item::ItemData* item = Held(kUniqueSword, c.level, c.upgrade);
    // A copy with the same level and step that the window shows as not owned, although the hero
    // holds the real one.
    Item::FakeItemData shown(*item);
    ASSERT_NE(Open(c.owned ? item : &shown), nullptr);
    EXPECT_EQ(page->ShownPage(), c.panel);
    // Checks the nodes as well as ShownPage(), so that one panel is visible and the other is
    // hidden.
    EXPECT_EQ(Shown(page->objPageLevelUp), c.panel == Page::LevelUp);
    EXPECT_EQ(Shown(upgrade->objView), c.panel == Page::Upgrade);
    if (c.panel == Page::LevelUp) {
      EXPECT_EQ(Text(page->txtLevelUpCount), c.progress);
      EXPECT_EQ(Shown(page->frameLevelUpButton), c.button);
      EXPECT_EQ(page->uiItemIcon->IsLocked(), !c.owned);
    }
    if (c.button) {
      GoodsType goods = GoodsType::None;
      int64_t price = 0;
      // The widget is compared with the item's own cost, not with a fixed number, so a change in
      // the price table does not break the case.
      ASSERT_TRUE(item->TryGetLevelUpCost(goods, price));
      EXPECT_EQ(page->uiPrice->wealth, GoodsType::Gold);
      EXPECT_EQ(page->uiPrice->numValue, price);
    }
  }
}

TEST_F(PageEquipLevelUpTest, ALevelIsPaidInGoldAndTheLastOfAStepSwitchesToTheUpgradePage) {
  struct Case {
    int32_t level;
    int64_t gold;
    int32_t levelAfter;
    std::string duringAnimation;
    Page panelAfter;
  };
  // From level 9 the tenth level fills the step, so the panel reads 10/10 before it gives way to
  // the upgrade page. With 10 gold the same press changes neither level nor gold.
  const Case cases[] = {
      {0, 1000000, 1, "1/10", Page::LevelUp},
      {9, 1000000, 10, "10/10", Page::Upgrade},
      // Short of gold: nothing bought, the panel refreshed.
      {9, 10, 9, "9/10", Page::LevelUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Item::ItemData* item = Held(kUniqueSword, c.level, 0);
    hero->wealth.Set(GoodsType::Gold, c.gold);
    GoodsType goods = GoodsType::None;
    int64_t price = 0;
    // Read before the press, as the cost belongs to the next level and the press may move the item
    // on.
    ASSERT_TRUE(item->TryGetLevelUpCost(goods, price));
    ASSERT_NE(Open(item), nullptr);
    ASSERT_EQ(page->ShownPage(), Page::LevelUp);
    const size_t logs = server->GameLogs().size();

    page->OnBtnLevelUp();
    // No frame has passed since the press: level and gold change within the call, and only the
    // switch of panels waits for the animation.
    EXPECT_EQ(item->level, c.levelAfter);
    EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), c.levelAfter > c.level ? c.gold - price : c.gold);
    EXPECT_EQ(Text(page->txtLevelUpCount), c.duringAnimation);
    EXPECT_EQ(page->ShownPage(), Page::LevelUp);
    // A second press during the animation buys nothing.
    page->OnBtnLevelUp();
    // In the first two cases there is gold enough for another level, so it is the running
    // animation that holds the second press back.
    EXPECT_EQ(item->level, c.levelAfter);
    Frames(3);
    EXPECT_EQ(page->ShownPage(), c.panelAfter);
    // The level-up panel's refresh frees the button.
    if (c.panelAfter == Page::LevelUp) {
      EXPECT_FALSE(page->IsRunning());
    }
    // The second pass buys a level and the third expects false, so the flag must not survive the
    // refresh in Open.
    EXPECT_EQ(page->DidLevelUp(), c.levelAfter > c.level);
    // A level-up sends no game log.
    Frames(5);
    EXPECT_EQ(server->GameLogs().size(), logs);
  }
}

TEST_F(PageEquipLevelUpTest, ALevelBoughtUnderTheSaveCooldownIsSavedForSureWhenThePageHides) {
  Item::ItemData* item = Held(kUniqueSword, 3, 0);
  ASSERT_NE(Open(item), nullptr);
  // A save now starts the cooldown.
  bool answered = false;
  const ItemType weapons[] = {ItemType::Weapon};
  // Waits for the answer before going on, so that the level below is bought inside the cooldown
  // this save began.
  net->RequestSaveDataByInven(true, [&answered](NetworkRequestResult, const std::string&) { answered = true; }, weapons);
  ASSERT_TRUE(Until([&] { return answered; }));
  // Counted after that first save, so it is not mistaken for the one made on closing.
  const size_t saves = saved.size();

  page->OnBtnLevelUp();
  Frames(10);
  EXPECT_EQ(item->level, 4);
  // The level is on the item but not yet saved; DidLevelUp is what remembers that a save is still
  // owed.
  EXPECT_EQ(saved.size(), saves);
  EXPECT_TRUE(page->DidLevelUp());

  window->OnClickClose();
  // The window stays active until its closing has finished, so the save is counted only after
  // that. Exactly one is made, and the flag is cleared with it.
  ASSERT_TRUE(Until([&] { return !window->IsActive(); }));
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_FALSE(page->DidLevelUp());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  EXPECT_EQ(page->GetCurrentItemData(), nullptr);
}

TEST_F(PageEquipLevelUpTest, SubGemsAreChosenWithinTheMaximumAndTheBalance) {
  struct Case {
    const char* name;
    int64_t held;
    std::function<void(PageEquipUpgrade&)> choose;
    int64_t chosen;
    bool shortToast;
  };
  // The step takes up to 5 sub gems. The slider rounds down: 0.55 of 5 is 2.75 and gives 2. With 3
  // held the balance is the lower limit, and only then does a toast tell the player; clamping to 5
  // or to 0 is silent.
  const Case cases[] = {
      {"slider at 0.55 of 5", 10, [](PageEquipUpgrade& p) { p.sliderUpgradeGemSub->SetValue(0.55f); }, 2, false},
      {"+10 clamped to 5", 10, [](PageEquipUpgrade& p) { p.OnBtnPlus10(); }, 5, false},
      {"+1, +1, -1", 10, [](PageEquipUpgrade& p) { p.OnBtnPlus(); p.OnBtnPlus(); p.OnBtnMinus(); }, 1, false},
      {"-10 clamped to 0", 10, [](PageEquipUpgrade& p) { p.OnBtnPlus(); p.OnBtnMinus10(); }, 0, false},
      {"+10 with 3 held", 3, [](PageEquipUpgrade& p) { p.OnBtnPlus10(); }, 3, true},
  };
  // Step 2 takes sub gems.
  Item::ItemData* item = Held(kUniqueSword, 30, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before Open, so that the page refreshes with this balance.
    hero->wealth.Set(GoodsType::UpgradeGemSub, c.held);
    ASSERT_NE(Open(item), nullptr);
    ASSERT_EQ(page->ShownPage(), Page::Upgrade);
    ASSERT_TRUE(Shown(upgrade->objUpgradeGemSub));
    EXPECT_FALSE(Shown(upgrade->objUpgradeInfo));
    // Each refresh starts from zero, so the choice of the previous pass does not carry over.
    EXPECT_EQ(upgrade->UpgradeGemSubCount(), 0);
    const size_t toasts = Toasts().size();
    EXPECT_EQ(Text(upgrade->txtUgradeGemAvailableMax),
              StringManager::Instance()->GetText("ui_equip_upgrade_gem_sub_available_max", false, {"5"}));
    c.choose(*upgrade);
    EXPECT_EQ(upgrade->UpgradeGemSubCount(), c.chosen);
    EXPECT_EQ(upgrade->uiUpgradeGemSubCount->wealth, GoodsType::UpgradeGemSub);
    EXPECT_EQ(upgrade->uiUpgradeGemSubCount->numValue, c.chosen);
    // The slider moves to the position of the whole number chosen: after 0.55 it stands at 2 / 5,
    // which is 0.4.
    EXPECT_FLOAT_EQ(upgrade->sliderUpgradeGemSub->value(), static_cast<float>(c.chosen) / 5.0f);
    // The rate shown includes the chosen gems, as it is asked for with their number.
    EXPECT_EQ(Text(upgrade->txtUpgradePercentWithUpgradeGemSub),
              StringManager::Instance()->GetText("success_rate") + " " + Percent(item->GetUpgradeRate(c.chosen) / 10000.0));
    EXPECT_EQ(Toasts().size() > toasts, c.shortToast);
  }
}

// The draw succeeds below the rate; either way the full price is paid, and the game log carries the
// two upgrade records, then the upgrade gem, then the sub gem (0 included).
TEST_F(PageEquipLevelUpTest, TheRollSucceedsBelowTheRateAndBothOutcomesPayAndLogAlike) {
  // The spend confirmation opens in a loaded battle scene.
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  SetAnimations(false);
  struct Case {
    int32_t rate, draw;
    bool success;
    int32_t stepAfter, gaugeAfter;
    Page panelAfter;
  };
  // The boundary is tested from both sides: 2999 is below 3000 and succeeds, 3000 is not and
  // fails. The last case moves the rate to 3001 with a draw of 3001, so the limit follows the
  // table and is not fixed.
  const Case cases[] = {
      {3000, 2999, true, 6, 0, Page::LevelUp},
      {3000, 3000, false, 5, 1500, Page::Upgrade},
      {3001, 3001, false, 5, 1500, Page::Upgrade},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " draw " + std::to_string(c.draw));
    // Has to precede Open, because the label checked below is filled from the table when the page
    // refreshes.
    SetRate(5, c.rate);
    Item::ItemData* item = Held(kLegendSword, 60, 5);
    ASSERT_NE(Open(item), nullptr);
    ASSERT_EQ(page->ShownPage(), Page::Upgrade);
    EXPECT_EQ(Text(upgrade->txtUpgradePercentWithUpgradeGemSub),
              StringManager::Instance()->GetText("success_rate") + " " + Percent(c.rate / 10000.0));
    bool isGoods = true;
    GoodsType gem = GoodsType::None;
    int32_t gemNo = 0;
    int64_t gems = 0;
    ASSERT_TRUE(item->TryGetUpgradeCost(isGoods, gem, gemNo, gems));
    EXPECT_EQ(upgrade->uiPrice->numValue, gems);
    const int64_t gemsBefore = hero->wealth.Get(gem);
    const size_t logs = server->GameLogs().size();
    const size_t saves = saved.size();

    UpgradeWithDraw(c.draw);
    EXPECT_EQ(item->upgrade, c.stepAfter);
    EXPECT_EQ(item->failCount, c.gaugeAfter);
    // The same amount goes on success and on failure.
    EXPECT_EQ(hero->wealth.Get(gem), gemsBefore - gems);
    EXPECT_EQ(saved.size(), saves + 1);
    EXPECT_TRUE(Toasted(c.success ? "upgrade_success" : "upgrade_fail"));
    // Without animations: no anvil and no scene lock, yet the outcome plays on the panel shown next.
    EXPECT_EQ(upgrade->UpgradeFx(), nullptr);
    EXPECT_FALSE(GameSceneManager::HasSceneLock());
    EXPECT_EQ(page->ShownPage(), c.panelAfter);
    // The effect belongs to the panel that is visible afterwards. After a success level 60 is
    // below the cap of step 6, so the level-up panel is shown; after a failure the item is still
    // at the cap of step 5 and the upgrade page stays.
    const ItemUpgradeResultFx* fx = c.panelAfter == Page::LevelUp ? page->upgradeResultFx : upgrade->upgradeResultFx;
    EXPECT_TRUE(Shown(fx->upSkeleton));

    const auto stored = Logs(logs + 1);
    ASSERT_EQ(stored.size(), logs + 1);
    const auto& body = stored.back().body;
    EXPECT_EQ(body["content"], "장비 강화");
    EXPECT_EQ(body["subcontent"], std::to_string(kLegendSword) + (c.success ? "_성공" : "_실패"));
    ASSERT_EQ(body["record"].size(), 4u);
    EXPECT_EQ(body["record"][0]["code"], "강화 횟수(upgrade)");
    EXPECT_EQ(body["record"][1]["code"], "실패 횟수(failCount)");
    EXPECT_EQ(body["record"][2]["code"], LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(GoodsType::UpgradeGem)));
    EXPECT_EQ(body["record"][3]["code"], LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(GoodsType::UpgradeGemSub)));
    // The quantity may be stored as a string or as a number, so its dump is compared with a quoted
    // zero or a bare one to match.
    EXPECT_EQ(body["record"][3]["incDecQty"].dump(), body["record"][3]["incDecQty"].is_string() ? "\"0\"" : "0");
  }
}

// A press the checks refuse, or a confirmation declined, pays and logs nothing and frees the page
// for the next press.
TEST_F(PageEquipLevelUpTest, ARefusedOrDeclinedUpgradePressPaysNothingAndFreesThePage) {
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  SetAnimations(false);
  struct Case {
    const char* name;
    int32_t no, level, upgrade;
    int64_t gems;
    bool decline;
    std::string toast;
  };
  // At step 5 the cap is 60, so level 55 is too low to upgrade. The unique sword at 60 has no
  // further step, and a single gem does not cover the price. Only the last case gets as far as the
  // confirmation.
  const Case cases[] = {
      {"level between steps", kLegendSword, 55, 5, 1000, false, "ui_equip_upgrade_not_enough"},
      {"the last step", kUniqueSword, 60, 5, 1000, false, growth_texts::kMaxLevelKey},
      {"short of gems", kLegendSword, 60, 5, 1, false, Wealth::GetWealthTypeString(GoodsType::UpgradeGem, "not_enough_")},
      {"declined", kLegendSword, 60, 5, 1000, true, "msg_cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item::ItemData* item = Held(c.no, c.level, c.upgrade);
    hero->wealth.Set(GoodsType::UpgradeGem, c.gems);
    ASSERT_NE(Open(item), nullptr);
    // The page itself, whichever panel the level-up page would choose.
    upgrade->Refresh(item);
    const size_t logs = server->GameLogs().size();
    upgrade->OnBtnUpgrade();
    if (c.decline) {
      UIConsumeConfirmPopup* popup = nullptr;
      ASSERT_TRUE(Until([&] { return (popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>()) != nullptr; }, 60));
      // The page counts as busy while the question is open, so the check after the popup closes
      // shows that declining releases it.
      EXPECT_TRUE(upgrade->IsRunning());
      popup->OnClickClose();
      Frames(2);
    }
    EXPECT_FALSE(upgrade->IsRunning());
    EXPECT_TRUE(Toasted(c.toast));
    EXPECT_EQ(item->upgrade, c.upgrade);
    EXPECT_EQ(hero->wealth.Get(GoodsType::UpgradeGem), c.gems);
    // Time for a log to reach the server, so that an unchanged count means none was sent.
    Frames(5);
    EXPECT_EQ(server->GameLogs().size(), logs);
  }
}

TEST_F(PageEquipLevelUpTest, AFullGaugeOffersOnlyTheSureUpgradeWhichIsFree) {
  SetAnimations(false);
  const std::string fullText = StringManager::Instance()->GetText("ui_equip_upgrade_enhance_memory_full");
  struct Case {
    int32_t gauge;
    bool full;
    std::string fill;
  };
  // The gauge is full at 10000, one more than the first case. A value beyond it, such as 12500,
  // still reads as 100 percent.
  const Case cases[] = {{9999, false, Percent(0.9999)}, {10000, true, Percent(1.0)}, {12500, true, Percent(1.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gauge);
    Item::ItemData* item = Held(kLegendSword, 60, 5, c.gauge);
    ASSERT_NE(Open(item), nullptr);
    ASSERT_EQ(page->ShownPage(), Page::Upgrade);
    EXPECT_TRUE(Shown(upgrade->frameEnhanceMemory));
    EXPECT_EQ(Text(upgrade->txtPercentEnhanceMemory), c.fill);
    // The two buttons exclude each other: the paid one goes, together with its price, when the
    // free one appears.
    EXPECT_EQ(Shown(upgrade->objBtnUpgrade), !c.full);
    EXPECT_EQ(Shown(upgrade->uiPrice), !c.full);
    EXPECT_EQ(Shown(upgrade->objBtnUpgradeConfirm), c.full);
    if (c.full) {
      EXPECT_FALSE(Shown(upgrade->objUpgradeGemSub));
    }
    EXPECT_EQ(Text(upgrade->txtUpgradePercent) == fullText, c.full);
  }
  const int64_t gems = hero->wealth.Get(GoodsType::UpgradeGem);
  const size_t logs = server->GameLogs().size();
  // Acts on the item as the loop left it, with a gauge of 12500. No confirmation and no primed
  // draw are needed, since this upgrade neither costs anything nor rolls.
  upgrade->OnBtnUpgradeConfirm();
  ASSERT_TRUE(Until([&] { return !upgrade->IsRunning(); }));
  Item::ItemData* item = hero->inventory.Get(kLegendSword);
  EXPECT_EQ(item->upgrade, 6);
  // The gauge goes to 0 and not to 2500: what lies beyond full is not carried over.
  EXPECT_EQ(item->failCount, 0);
  EXPECT_EQ(hero->wealth.Get(GoodsType::UpgradeGem), gems);
  EXPECT_TRUE(Toasted("upgrade_success"));
  const auto stored = Logs(logs + 1);
  ASSERT_EQ(stored.size(), logs + 1);
  // Just the two upgrade records; with no gems spent, the two gem records of a paid upgrade are
  // absent.
  EXPECT_EQ(stored.back().body["record"].size(), 2u);
}

// With animations the anvil hammers under a scene lock. Combat power is marked only when the
// refreshed stats change it: the sword's owned effect (physical damage) leaves this hero's combat
// power alone, the leather armour's (max HP) raises it; a failure refreshes nothing.
TEST_F(PageEquipLevelUpTest, TheAnvilRunsUnderASceneLockAndCombatPowerIsMarkedOnlyOnAChange) {
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  ASSERT_NE(MyHero(), nullptr);
  SetAnimations(true);
  // Armour is upgraded with its own pair of gems, which SetUp does not provide.
  for (const GoodsType gem : {GoodsType::EquipUpgradeGem, GoodsType::EquipUpgradeGemSub}) hero->wealth.Set(gem, 1000);
  struct Case {
    int32_t no;
    int draw;
    bool success, marked;
  };
  // A draw of 0 succeeds at any rate above zero and 9999 fails at any rate below 10000, so the
  // table's rates can stay as they are.
  const Case cases[] = {{kLegendSword, 0, true, false}, {kLegendLeather, 9999, false, false}, {kLegendLeather, 0, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.no) + " draw " + std::to_string(c.draw));
    Item::ItemData* item = Held(c.no, 60, 5);
    // Held may have put the armour back to step 5, so the stats are brought up to date first;
    // otherwise the comparison would start from those of another step.
    MyHero()->RefreshStatByChangeEquipItem();
    ASSERT_NE(Open(item), nullptr);
    ASSERT_EQ(page->ShownPage(), Page::Upgrade);

    upgrade->OnBtnUpgrade();
    UIConsumeConfirmPopup* popup = nullptr;
    ASSERT_TRUE(Until([&] { return (popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>()) != nullptr; }, 60));
    PrimeRoll(c.draw);
    popup->OnBtnConfirm();
    // Checked without a frame in between: the lock is taken within the confirmation, before the
    // anvil has appeared.
    EXPECT_TRUE(GameSceneManager::HasSceneLock());
    EXPECT_GT(upgrade->BlockId(), 0);
    ASSERT_TRUE(Until([&] { return upgrade->UpgradeFx() != nullptr; }, 120));
    // The guide quest panel is hidden while the anvil is up and must be back once the upgrade has
    // ended.
    EXPECT_FALSE(Shown(UI::UIManager::Instance()->uiGuideQuest->objPanel));
    ASSERT_TRUE(Until([&] { return !upgrade->IsRunning(); }));
    EXPECT_EQ(item->upgrade, c.success ? 6 : 5);
    EXPECT_EQ(upgrade->UpgradeFx(), nullptr);
    EXPECT_EQ(upgrade->BlockId(), 0);
    EXPECT_FALSE(GameSceneManager::HasSceneLock());
    EXPECT_TRUE(Shown(UI::UIManager::Instance()->uiGuideQuest->objPanel));
    EXPECT_EQ(net->SaveUserSheetTypeList().Contains(UserSheetType::combatPower), c.marked);
    Frames(2);
    // The page has already let go of the anvil; two frames later the UI manager must not list it
    // as active either.
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<ItemUpgradeFx>(), nullptr);
    // Saved in between, so the next case starts unmarked.
    bool answered = false;
    net->RequestSaveDataCmd(true, false, [&answered](NetworkRequestResult, const std::string&) { answered = true; });
    ASSERT_TRUE(Until([&] { return answered; }));
  }
}

// An upgrade the item rules refuse once the anvil is up (the item left the inventory) pays, saves
// and logs nothing, and announces no outcome: the refusal's notice has told the player.
TEST_F(PageEquipLevelUpTest, ARefusedUpgradeAnnouncesNoOutcomeAndRefreshesThePage) {
  ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
  SetAnimations(true);
  Item::ItemData* item = Held(kLegendSword, 60, 5);
  ASSERT_NE(Open(item), nullptr);
  const int64_t gems = hero->wealth.Get(GoodsType::UpgradeGem);
  const size_t saves = saved.size();
  const size_t logs = server->GameLogs().size();

  upgrade->OnBtnUpgrade();
  UIConsumeConfirmPopup* popup = nullptr;
  ASSERT_TRUE(Until([&] { return (popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>()) != nullptr; }, 60));
  // With a draw of 0 the roll would succeed, so the missing item is the only thing that can stop
  // this upgrade.
  PrimeRoll(0);
  popup->OnBtnConfirm();
  // Taken away after the confirmation, so the page's first checks have passed and the refusal has
  // to come from the item rules during the routine.
  item->userHave = false;
  ASSERT_TRUE(Until([&] { return !upgrade->IsRunning(); }));

  EXPECT_EQ(item->upgrade, 5);
  EXPECT_EQ(hero->wealth.Get(GoodsType::UpgradeGem), gems);
  EXPECT_EQ(saved.size(), saves);
  ASSERT_NE(upgrade->NoticePopup(), nullptr);
  EXPECT_TRUE(upgrade->NoticePopup()->Enable());
  EXPECT_FALSE(Toasted("upgrade_success"));
  EXPECT_FALSE(Toasted("upgrade_fail"));
  // An outcome can play on either panel, so both effects are checked.
  EXPECT_FALSE(Shown(upgrade->upgradeResultFx->upSkeleton));
  EXPECT_FALSE(Shown(page->upgradeResultFx->upSkeleton));
  // A refusal has to release the lock and remove the anvil just as a finished upgrade does.
  EXPECT_FALSE(GameSceneManager::HasSceneLock());
  EXPECT_EQ(upgrade->UpgradeFx(), nullptr);
  // The page was refreshed: an item no longer owned has no rate.
  EXPECT_EQ(page->ShownPage(), Page::Upgrade);
  EXPECT_EQ(Text(upgrade->txtUpgradePercent), StringManager::Instance()->GetText("success_rate") + "\n" + Percent(0.0));
  Frames(20);
  // The count is compared after twenty more frames, so a late log would still be noticed.
  EXPECT_EQ(server->GameLogs().size(), logs);
}

}  // namespace
