// The level-up page of the stat-stone window: the layout by the stone's state, the level-up paid
// with stone pieces and logged when the page hides, the upgrade roll on the seeded source paid with
// copies of the stone, the free upgrade of a full enhance memory, and the failed save.
#include "ui/windows/growth/page_stat_stone_level_up.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "data/stone_upgrade_info.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/save_type.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_consume_item.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/windows/growth/stat_stone_page_fixture.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace {

using namespace stat_stone_test;

// A seed whose first draw of the roll's range is that roll.
uint64_t SeedDrawing(int roll) {
  static std::map<int, uint64_t> found;
  if (const auto it = found.find(roll); it != found.end()) return it->second;
  for (uint64_t seed = 1;; ++seed) {
    platform::Random::InitState(seed);
    if (platform::Random::Range(0, 10000) == roll) return found[roll] = seed;
  }
}

class StatStoneLevelUpTest : public StatStonePageTest {
 protected:
  PageStatStoneLevelUp* OpenPage() {
    window = OpenOn(StatStonePageType::LevelUp);
    return window != nullptr ? dynamic_cast<PageStatStoneLevelUp*>(window->Page(StatStonePageType::LevelUp)) : nullptr;
  }
  static std::string Text(platform::SceneNode* root, const std::string& path) {
    const platform::SceneNode* node = root->Find(path);
    return node != nullptr ? node->GetComponent<platform::Label>()->text() : "<missing " + path + ">";
  }
  static bool Active(platform::SceneNode* root, const std::string& path) {
    const platform::SceneNode* node = root->Find(path);
    return node != nullptr && node->activeInHierarchy();
  }
  // Presses Upgrade and confirms the spend with that roll drawn first.
  void UpgradeWithRoll(PageStatStoneLevelUp* page, int roll) {
    ASSERT_TRUE(Press(page->node(), "UpgradeLayout/BtnUpgrade"));
    WaitFor([] { return Shown<UIConsumeConfirmPopupWithItem>() != nullptr; });
    UIConsumeConfirmPopupWithItem* confirm = Shown<UIConsumeConfirmPopupWithItem>();
    ASSERT_NE(confirm, nullptr);
    platform::Random::InitState(SeedDrawing(roll));
    ASSERT_TRUE(Press(confirm->node(), "Popup/BtnOk"));
    Frames(3);
  }
  std::string LastToast() const {
    const std::vector<std::string> shown = Toasts();
    return shown.empty() ? "" : shown.back();
  }
  bool Marked(SaveType type) const { return net->SaveTypeList().Contains(type); }
  bool Marked(UserSheetType type) const { return net->SaveUserSheetTypeList().Contains(type); }

  StatStonePopup* window = nullptr;
};

TEST_F(StatStoneLevelUpTest, TheLayoutFollowsTheLevelTheStepCapAndTheLastStep) {
  struct Case {
    const char* name;
    int32_t level;
    int32_t upgrade;
    PageStatStoneLevelUp::Status status;
    const char* layout;
    const char* levelText;
  };
  // Rare stones reach their last step at step 2 (2 x 10 + 10 reaches their 25); each step opens 10 levels.
  const std::vector<Case> cases = {
      {"the start of a step", 0, 0, PageStatStoneLevelUp::Status::LevelUpAble, "LevelUpLayout", "0/10"},
      {"within a later step", 15, 1, PageStatStoneLevelUp::Status::LevelUpAble, "LevelUpLayout", "5/10"},
      {"the cap before the last step", 10, 0, PageStatStoneLevelUp::Status::UpgradeAble, "UpgradeLayout", nullptr},
      {"the last step below its cap", 25, 2, PageStatStoneLevelUp::Status::LevelUpAble, "LevelUpLayout", "5/10"},
      {"the last step at its cap", 30, 2, PageStatStoneLevelUp::Status::MaxUpgrade, "MaxLevelLayout", nullptr},
  };
  Give(kPRare, 3);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Nothing chosen yet: the empty state and no layout.
  EXPECT_EQ(page->CurrentStatus(), PageStatStoneLevelUp::Status::Empty);
  EXPECT_TRUE(page->emptyToggle->IsOn());
  EXPECT_TRUE(Active(page->node(), "Empty"));
  for (const char* layout : {"LevelUpLayout", "UpgradeLayout", "MaxLevelLayout"}) EXPECT_FALSE(Active(page->node(), layout));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Give(kPRare, 3, c.level, c.upgrade);
    ASSERT_TRUE(TapStone(page, kPRare));
    EXPECT_EQ(page->TargetStone(), Stone(kPRare));
    EXPECT_EQ(page->CurrentStatus(), c.status);
    EXPECT_FALSE(page->emptyToggle->IsOn());
    EXPECT_FALSE(Active(page->node(), "Empty"));
    for (const char* layout : {"LevelUpLayout", "UpgradeLayout", "MaxLevelLayout"})
      EXPECT_EQ(Active(page->node(), layout), std::string(layout) == c.layout) << layout;
    if (c.levelText != nullptr) {
      EXPECT_EQ(Text(page->node(), "LevelUpLayout/TxtLevel"), c.levelText);
    }
  }
}

TEST_F(StatStoneLevelUpTest, TheLevelUpLayoutShowsThePriceAndTheNextLevelsValues) {
  Give(kPRare, 1, 3);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapStone(page, kPRare));
  LevelUpLayout* layout = page->levelUpLayout;
  // The price of level 3 for a Rare stone.
  EXPECT_EQ(layout->uiCost->wealth, GoodsType::StonePiece);
  EXPECT_EQ(layout->uiCost->numValue, 16);
  // The current values with their increase, then the next level's values.
  const ItemOptionDataCache& now = Stone(kPRare)->EquipOption();
  ASSERT_FALSE(now.empty());
  Item::FakeItemData next(kPRare);
  next.level = 4;
  const auto& [option, info] = *now.begin();
  const float after = next.EquipOption().find(option)->second.currValue;
  ASSERT_GT(after, info.currValue);
  EXPECT_TRUE(layout->beforeStatList.at(0)->node()->activeSelf());
  EXPECT_FALSE(layout->beforeStatList.at(now.size())->node()->activeSelf()) << "rows past the options are hidden";
  EXPECT_EQ(layout->afterStatList.at(0)->node()->activeSelf(), true);
  EXPECT_EQ(layout->previewItemData->level, 4);
}

TEST_F(StatStoneLevelUpTest, LevelUpsPayPiecesAndAreLoggedOnceWhenThePageHides) {
  Give(kPRare, 1);
  Hero_()->equip.Set(EquipSlot::Stone1, kPRare);
  Hero_()->wealth.Set(GoodsType::StonePiece, 25);
  ClearSaveMarks();
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapStone(page, kPRare));
  const size_t logsBefore = server->GameLogs().size();

  // Level 0 costs 10, level 1 costs 12; 3 pieces left do not pay level 2's 14.
  ASSERT_TRUE(Press(page->node(), "LevelUpLayout/BtnLevelUp"));
  ASSERT_TRUE(Press(page->node(), "LevelUpLayout/BtnLevelUp"));
  EXPECT_EQ(Stone(kPRare)->level, 2);
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::StonePiece), 3);
  EXPECT_EQ(page->LevelupCount(), 2);
  EXPECT_EQ(Text(window->node(), "Popup/PieceCounter/TxtCount"), "3");
  EXPECT_TRUE(Marked(SaveType::statStone));
  EXPECT_TRUE(Marked(UserSheetType::scrapStatStone));
  EXPECT_EQ(Text(page->node(), "LevelUpLayout/TxtLevel"), "2/10");

  ASSERT_TRUE(Press(page->node(), "LevelUpLayout/BtnLevelUp"));
  EXPECT_EQ(LastToast(), "Not enough materials to level up.");
  EXPECT_EQ(Stone(kPRare)->level, 2);
  EXPECT_EQ(Hero_()->wealth.Get(GoodsType::StonePiece), 3);

  // Nothing is sent before the page hides; then one log of both payments, and the worn stone's
  // stats are recomputed at the close.
  EXPECT_EQ(server->GameLogs().size(), logsBefore);
  window->listToggle.at(0)->SetIsOn(true);
  EXPECT_EQ(page->TargetStone(), nullptr);
  EXPECT_TRUE(window->IsStatChange());
  const auto logs = LogsTitled(PageStatStoneLevelUp::LOG_LEVEL_UP, logsBefore, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "");
  ASSERT_EQ(logs[0]["record"].size(), 2u);
  const std::string pieces = LogDefine::Log_Goods(GoodsType::StonePiece);
  EXPECT_EQ(Record(logs[0], 0), (std::vector<std::string>{pieces, "25", "-10", "15"}));
  EXPECT_EQ(Record(logs[0], 1), (std::vector<std::string>{pieces, "15", "-12", "3"}));
  // A second hide sends nothing more.
  window->listToggle.at(1)->SetIsOn(true);
  window->listToggle.at(0)->SetIsOn(true);
  Frames(5);
  EXPECT_EQ(server->GameLogs().size(), logsBefore + 1);
}

TEST_F(StatStoneLevelUpTest, TheRollSucceedsBelowTheChanceAndOnlyUniqueStonesAreLogged) {
  struct Case {
    const char* name;
    int32_t no;
    int32_t prob;
    int roll;
    int32_t gaugeBefore;
    bool success;
    int32_t gaugeAfter;
  };
  // Step 0 costs one copy of a Rare stone and two of a Unique one.
  const std::vector<Case> cases = {
      {"roll 9999 at chance 10000", kPRare, 10000, 9999, 0, true, 0},
      {"roll 9999 at chance 9999", kPRare, 9999, 9999, 0, false, 4999},
      {"chance 0, gauge unchanged", kPRare, 0, 0, 300, false, 300},
      {"a success empties the gauge", kPUnique, 5000, 4999, 700, true, 0},
      {"a failure adds half the chance", kPUnique, 5000, 5000, 700, false, 3200},
  };
  Give(kPRare, 4, 10);
  Give(kPUnique, 4, 10);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const size_t logsBefore = server->GameLogs().size();
  std::vector<std::string> loggedSubs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChangeUpgradeRow(0, [&c](ZELRA::Data::StoneUpgradeInfo& row) { row.prob = c.prob; });
    Give(c.no, 4, 10, 0, c.gaugeBefore);
    ASSERT_TRUE(TapStone(page, c.no));
    ASSERT_EQ(page->CurrentStatus(), PageStatStoneLevelUp::Status::UpgradeAble);
    const int32_t price = c.no == kPUnique ? 2 : 1;
    char rate[32];
    std::snprintf(rate, sizeof rate, "Success rate %.2f %%", c.prob / 100.0);
    EXPECT_EQ(Text(page->upgradeLayout->node(), "FrameNormalUpgrade/TxtUpgradeRate"), rate);
    ASSERT_NE(page->upgradeLayout->materialIcon, nullptr);
    EXPECT_EQ(page->upgradeLayout->materialIcon->countLabel->text(), std::to_string(price));
    UpgradeWithRoll(page, c.roll);
    EXPECT_EQ(Stone(c.no)->upgrade, c.success ? 1 : 0);
    EXPECT_EQ(Stone(c.no)->failCount, c.gaugeAfter);
    EXPECT_EQ(Stone(c.no)->count, 4 - price);
    EXPECT_EQ(page->UpgradeSuccess(), c.success);
    EXPECT_EQ(LastToast(), c.success ? "Upgrade succeeded." : "Upgrade failed.");
    // After a success the stone shows the level-up layout of its new step.
    EXPECT_EQ(page->CurrentStatus(), c.success ? PageStatStoneLevelUp::Status::LevelUpAble
                                               : PageStatStoneLevelUp::Status::UpgradeAble);
    if (c.no == kPUnique) loggedSubs.push_back(std::to_string(c.no) + (c.success ? "_성공" : "_실패"));
  }
  // The Rare upgrades sent nothing: the only logs are the Unique ones, each with its material.
  const auto logs = LogsTitled(PageStatStoneLevelUp::LOG_UPGRADE, logsBefore, loggedSubs.size());
  ASSERT_EQ(logs.size(), loggedSubs.size());
  for (size_t i = 0; i < logs.size(); ++i) {
    EXPECT_EQ(logs[i].value("subcontent", ""), loggedSubs[i]);
    ASSERT_EQ(logs[i]["record"].size(), 1u);
    const std::vector<std::string> record = Record(logs[i], 0);
    EXPECT_EQ(std::vector<std::string>(record.begin() + 1, record.end()), (std::vector<std::string>{"4", "-2", "2"}));
  }
}

TEST_F(StatStoneLevelUpTest, TheUpgradeNeedsOneCopyMoreThanThePriceAndChecksAgainAtConfirmation) {
  Give(kPRare, 1, 10);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // A Rare stone pays one copy at step 0: owning exactly one is not enough.
  for (const auto& [count, asks] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
    SCOPED_TRACE(count);
    Give(kPRare, count, 10);
    ASSERT_TRUE(TapStone(page, kPRare));
    ASSERT_TRUE(Press(page->node(), "UpgradeLayout/BtnUpgrade"));
    Frames(3);
    EXPECT_EQ(Shown<UIConsumeConfirmPopupWithItem>() != nullptr, asks);
    if (!asks) {
      EXPECT_EQ(LastToast(), "Not enough materials to level up.");
    }
  }
  // The copies drop while the confirmation is open: the confirmation changes nothing, and no roll
  // is applied for a price that could not be taken.
  UIConsumeConfirmPopupWithItem* confirm = Shown<UIConsumeConfirmPopupWithItem>();
  ASSERT_NE(confirm, nullptr);
  Give(kPRare, 1, 10, 0, 1200);
  ClearSaveMarks();
  const size_t saves = saved.size();
  ASSERT_TRUE(Press(confirm->node(), "Popup/BtnOk"));
  Frames(3);
  EXPECT_EQ(Stone(kPRare)->upgrade, 0);
  EXPECT_EQ(Stone(kPRare)->failCount, 1200);
  EXPECT_EQ(Stone(kPRare)->count, 1);
  EXPECT_EQ(LastToast(), "Not enough materials to level up.");
  EXPECT_EQ(saved.size(), saves);
}

TEST_F(StatStoneLevelUpTest, AFullEnhanceMemoryUpgradesAtOnceForFreeAndResets) {
  // A Legend stone at step 2, a step with enhance memory; its grade has no price in copies.
  Give(kPLegend, 1, 30, 2, 10000);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapStone(page, kPLegend));
  ASSERT_EQ(page->CurrentStatus(), PageStatStoneLevelUp::Status::UpgradeAble);
  UpgradeLayout* layout = page->upgradeLayout;
  EXPECT_TRUE(layout->frameEnhanceMemory->activeSelf());
  EXPECT_TRUE(layout->frameFullEnhanceMemory->activeSelf());
  EXPECT_FALSE(layout->frameNormalUpgrade->activeSelf());
  EXPECT_FLOAT_EQ(layout->sliderEnhanceMemory->value(), 1.0f);
  EXPECT_EQ(Text(layout->node(), "TxtCurrentMaxLevel"), "Max Level 30");
  EXPECT_EQ(Text(layout->node(), "TxtNextMaxLevel"), "Max Level 40");
  EXPECT_EQ(Text(layout->node(), "TxtDeltaMaxLevel"), "+10");
  EXPECT_EQ(Text(layout->node(), "FrameNormalUpgrade/TxtUpgradeRate"), "Success rate 70.00 %");

  const size_t logsBefore = server->GameLogs().size();
  ASSERT_TRUE(Press(page->node(), "UpgradeLayout/BtnUpgrade"));
  Frames(3);
  EXPECT_EQ(Shown<UIConsumeConfirmPopupWithItem>(), nullptr) << "no confirmation";
  EXPECT_EQ(Stone(kPLegend)->upgrade, 3);
  EXPECT_EQ(Stone(kPLegend)->failCount, 0);
  EXPECT_EQ(Stone(kPLegend)->count, 1);
  EXPECT_EQ(LastToast(), "Upgrade succeeded.");
  const auto logs = LogsTitled(PageStatStoneLevelUp::LOG_UPGRADE, logsBefore, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), std::to_string(kPLegend) + "_성공");
  EXPECT_EQ(logs[0]["record"].size(), 2u) << "the step and the gauge";

  // One short of full: the normal path, which finds no price for the grade and changes nothing.
  Give(kPLegend, 1, 30, 2, 9999);
  ASSERT_TRUE(TapStone(page, kPLegend));
  EXPECT_FALSE(layout->frameFullEnhanceMemory->activeSelf());
  EXPECT_TRUE(layout->frameNormalUpgrade->activeSelf());
  EXPECT_EQ(Text(layout->node(), "FrameEnhanceMemory/TxtPercentEnhanceMemory").find("99.99"), 0u);
  ASSERT_TRUE(Press(page->node(), "UpgradeLayout/BtnUpgrade"));
  Frames(3);
  EXPECT_EQ(Stone(kPLegend)->upgrade, 2);
  EXPECT_EQ(Stone(kPLegend)->failCount, 9999);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not found upgrade cost! something wrong! itemNo:80006, upgrade:2"));
}

TEST_F(StatStoneLevelUpTest, AFailedSaveKeepsTheUpgradeAndSaysSo) {
  ChangeUpgradeRow(0, [](ZELRA::Data::StoneUpgradeInfo& row) { row.prob = 10000; });
  Give(kPRare, 3, 10);
  PageStatStoneLevelUp* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(TapStone(page, kPRare));
  saveError = "down";
  UpgradeWithRoll(page, 0);
  EXPECT_EQ(Stone(kPRare)->upgrade, 1);
  EXPECT_EQ(Stone(kPRare)->count, 2);
  EXPECT_EQ(LastToast(), "The request failed. ((save stat stone upgrade))");
  // Not redrawn: the page still shows the upgrade layout of the stone before.
  EXPECT_EQ(page->CurrentStatus(), PageStatStoneLevelUp::Status::UpgradeAble);
}

}  // namespace
