// The gold-training page built from its part on the town map: the row order and lock, the
// multiplier and its cut at the cap and at a missing price, purchases and their refusals, and the
// one save and one log when the page is left.
#include "ui/windows/growth/status_content_gold_upgrade.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "status_fixture.h"
#include "ui/windows/growth/status_window.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "data/up_gold_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "test_paths.h"
#include "tools/template_build.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/growth/list_item_gold_upgrade.h"

namespace {

using ZELRA::Data::UpGoldData;
using ZELRA::Data::UpGoldDataTable;
using ZELRA::Data::UpGoldValueData;
using ZELRA::Data::UpGoldValueDataTable;
using Strings = std::vector<std::string>;

// The page's part as the data build expands it.
std::unique_ptr<platform::SceneNode> ExpandPagePart() {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side out of each other's folder; the
  // remove_all below clears what an earlier run with the same id may have left.
  const fs::path dir = fs::temp_directory_path() / ("status_gold_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Links instead of copies: the page's part finds the real parts and prefabs beside it, and
  // remove_all later deletes the links without following them into the source tree.
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/part", dir / "part");
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/prefab", dir / "prefab");
  // The temporary stream is destroyed at the end of this statement, so the file is complete on
  // disk before the expansion reads it.
  std::ofstream(dir / "page.json") << R"({"name": "Page", "base": "part/status_page_gold.json"})";
  std::vector<tools::ExpandedTemplate> expanded;
  std::vector<std::string> messages;
  tools::ExpandTemplates(dir, expanded, messages);
  // The folder can go already: the loop below works on the expanded trees held in memory.
  fs::remove_all(dir);
  for (const tools::ExpandedTemplate& file : expanded)
    if (file.path == "page.json") return platform::ReadTemplate(file.tree);
  // Messages are reported only when the page did not come out. The null returned then stops SetUp
  // at its ASSERT.
  for (const std::string& message : messages) ADD_FAILURE() << message;
  return nullptr;
}

// Runs the page alone, without the status window around it. Each case gets a level 40 hero with no
// gold training and 10,000,000 gold, and a page made after those values are set, because the page
// settles its row order from the hero's level when it is first filled. Cases drive it through its
// buttons and toggles and then compare levels, gold, toasts, saves and logs.
class StatusGoldTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    pageTemplate = ExpandPagePart();
    ASSERT_NE(pageTemplate, nullptr);
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    net->UpdateServerTime(300000);
    Hero_()->level = 40;
    Hero_()->upGoldInfo.Reset();
    SetGold(10000000);
    page = MakePage();
    ASSERT_NE(page, nullptr);
  }

  // Makes another page from the kept template under the main UI root, runs a frame, then calls
  // init and Refresh in the order an opening needs. The result is not stored in `page`, so a case
  // can hold a second one beside the fixture's own.
  StatusContentGoldUpgrade* MakePage() {
    platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
    platform::SceneNode* made = platform::Instantiate(*pageTemplate, root);
    if (made == nullptr) return nullptr;
    auto* made_page = made->GetComponent<StatusContentGoldUpgrade>();
    if (made_page == nullptr) return nullptr;
    Frames(1);
    made_page->init(nullptr);
    made_page->Refresh();
    return made_page;
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  void SetGold(int64_t gold) {
    Wealth& wealth = Hero_()->wealth;
    // Empties the balance first, so the hero ends with exactly `gold` whatever was there before.
    wealth.Consume(GoodsType::Gold, wealth.Get(GoodsType::Gold));
    wealth.Add(GoodsType::Gold, gold);
  }
  int64_t Gold() const { return Hero_()->wealth.Get(GoodsType::Gold); }
  int32_t Level(ItemOption option) const { return Hero_()->upGoldInfo.GetLevel(option); }
  // The price of the step from `level` to `level` + 1, so going from 95 to 100 costs the entries
  // 95 to 99. A missing entry fails the case but does not stop it.
  static int64_t Price(const char* column, int32_t level) {
    int64_t gold = 0;
    EXPECT_TRUE(TableManager::Instance()->GetTable<UpGoldValueDataTable>()->GetGoldCount(column, level, gold));
    return gold;
  }
  // Searches by option and not by position, since the display order depends on sort keys and on
  // which rows are open. Null when no filled row has the option.
  ListItemGoldUpgrade* Row(ItemOption option) const {
    for (ListItemGoldUpgrade* row : page->listUpGold)
      if (row->Data() != nullptr && row->Data()->itemOption == option) return row;
    return nullptr;
  }
  // The click's own result is not checked, because refused purchases go through here as well;
  // callers judge by level, gold and toast. The ASSERTs leave only this helper, not the case.
  static void Buy(ListItemGoldUpgrade* row) {
    ASSERT_NE(row, nullptr);
    auto* button = row->node()->Find("BtnUpgrade")->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();
  }
  void Ratio(const char* name) {
    auto* toggle = page->node()->Find(std::string("Ratio/") + name)->GetComponent<platform::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // A multiplier that is already picked is left alone, as with X1 right after the page opens.
    if (!toggle->isOn()) toggle->Click();
  }
  static std::string Text(const ListItemGoldUpgrade* row, const char* path) {
    const platform::SceneNode* node = row->node()->Find(path);
    const auto* label = node != nullptr ? node->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  static std::string Text(const std::string& key, std::vector<std::string> params = {}) {
    return StringManager::Instance()->GetText(key, false, params);
  }
  std::string LastToast() const {
    const std::vector<std::string> toasts = Toasts();
    // With no toast yet this gives an empty string, so a comparison with an expected text fails
    // cleanly instead of reading the back of an empty list.
    return toasts.empty() ? std::string() : toasts.back();
  }
  // Hides the page and runs until the hide called back (or a few seconds passed).
  bool HideAndWait() {
    bool hidden = false;
    page->Hide([&hidden] { hidden = true; });
    for (int i = 0; i < 240 && !hidden; ++i) Frames(1);
    return hidden;
  }
  // `before` is the number of server logs counted ahead of the action, so older ones are skipped.
  // Logs of other content are filtered out, and the result is not cut to `expected`: a duplicate
  // gold log shows up in its size.
  std::vector<nlohmann::ordered_json> GoldLogs(size_t before, size_t expected) {
    std::vector<nlohmann::ordered_json> found;
    const auto stored = Logs(before + expected);
    for (size_t i = before; i < stored.size(); ++i)
      if (stored[i].body.value("content", "") == "캐릭터 골드 강화") found.push_back(stored[i].body);
    return found;
  }
  // Flattens each record to code, previous amount, change and new amount, the same order that R
  // uses for the expected rows. The amounts must be JSON strings; a number would throw here.
  static std::vector<Strings> Records(const nlohmann::ordered_json& body) {
    std::vector<Strings> rows;
    for (const auto& r : body["record"])
      rows.push_back({r["code"].get<std::string>(), r["prevQty"].get<std::string>(), r["incDecQty"].get<std::string>(),
                      r["nowQty"].get<std::string>()});
    return rows;
  }
  static Strings R(const std::string& code, int64_t prev, int64_t change, int64_t now) {
    return {code, std::to_string(prev), std::to_string(change), std::to_string(now)};
  }

  // Kept for the whole case so that MakePage can instantiate it more than once.
  std::unique_ptr<platform::SceneNode> pageTemplate;
  StatusContentGoldUpgrade* page = nullptr;
};

TEST_F(StatusGoldTest, OpenRowsComeFirstBySortThenLockedOnesByLevelWhateverTheTableOrder) {
  // The sample's table is in display order already: turn its sort keys and opening levels round.
  const auto& entries = TableManager::Instance()->GetTable<UpGoldDataTable>()->Entries();
  // The table is shared through TableManager, so the original keys are kept here and put back at
  // the end; otherwise the turned order would leak into later cases.
  std::vector<std::pair<int32_t, int32_t>> kept;
  for (auto& entry : entries) kept.emplace_back(entry.row->sort, entry.row->activeLevel);
  const int32_t sorts[] = {7, 6, 5, 4, 3, 2, 1};
  const int32_t opens[] = {1, 60, 1, 50, 1, 70, 1};
  for (size_t i = 0; i < entries.size() && i < 7; ++i) entries[i].row->sort = sorts[i], entries[i].row->activeLevel = opens[i];
  Hero_()->level = 40;
  // A new page is needed, because the one from SetUp has already settled its order with the old
  // keys.
  StatusContentGoldUpgrade* fresh = MakePage();
  std::vector<int32_t> ids;
  for (const UpGoldData* row : fresh->GoldData()) ids.push_back(row->id);
  // Open 1, 3, 5, 7 by sort (7 has the lowest), then 4 (50), 2 (60), 6 (70).
  EXPECT_EQ(ids, (std::vector<int32_t>{7, 5, 3, 1, 4, 2, 6}));
  // The order stays for the page's life, though the hero now opens every row.
  Hero_()->level = 80;
  fresh->Refresh();
  std::vector<int32_t> again;
  for (const UpGoldData* row : fresh->GoldData()) again.push_back(row->id);
  EXPECT_EQ(again, ids);
  // The checks above are EXPECTs, so a wrong order is reported and the table is still restored.
  for (size_t i = 0; i < entries.size() && i < kept.size(); ++i)
    entries[i].row->sort = kept[i].first, entries[i].row->activeLevel = kept[i].second;
}

TEST_F(StatusGoldTest, ALockedRowShowsItsLevelAndItsButtonSaysSo) {
  Hero_()->level = 20;
  page->Refresh();
  ListItemGoldUpgrade* gold = Row(ItemOption::GoldBonus);  // opens at 30
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(gold->objLock->activeSelf());
  const std::string lockText = Text("ui_pet_upgrade_lock_condition_format", {"30"});
  EXPECT_EQ(Text(gold, "Lock/Condition"), lockText);
  // The lock is decided row by row: at level 20 this option is open while the gold bonus is not.
  EXPECT_FALSE(Row(ItemOption::PhysicalDefence)->objLock->activeSelf());
  const int64_t before = Gold();
  // A locked row's button still takes the click and answers with the same text the lock shows.
  // Level, gold and the page's need to save must stay untouched.
  Buy(gold);
  EXPECT_EQ(LastToast(), lockText);
  EXPECT_EQ(Level(ItemOption::GoldBonus), 0);
  EXPECT_EQ(Gold(), before);
  EXPECT_FALSE(page->NeedSave());
}

TEST_F(StatusGoldTest, AHundredAtNinetyFiveOfAHundredBuysFivePricedAsTheirSumThenTheRowIsCapped) {
  Hero_()->upGoldInfo.SetLevel(ItemOption::PhysicalDamageMul, 95);
  page->Refresh();
  Ratio("X100");
  EXPECT_EQ(page->RatioUpgrade(), 100);
  ListItemGoldUpgrade* row = Row(ItemOption::PhysicalDamageMul);
  ASSERT_NE(row, nullptr);
  int64_t sum = 0;
  // Level 95 plus 100 would pass the cap of 100, so the step is cut to 5 levels and costs the
  // entries for 95, 96, 97, 98 and 99.
  for (int level = 95; level < 100; ++level) sum += Price("gold_1", level);
  EXPECT_EQ(row->RatioUpgrade(), 5);
  EXPECT_EQ(row->NeedGoldCount(), sum);
  EXPECT_EQ(Text(row, "BtnUpgrade/Price"), StringManager::Instance()->GetDigtStringWithComma(sum));
  const int64_t before = Gold();
  Buy(row);
  EXPECT_EQ(Level(ItemOption::PhysicalDamageMul), 100);
  EXPECT_EQ(Gold(), before - sum);
  // A purchase marks two things: the page, which decides whether leaving it saves, and the user
  // sheet in the network manager, which holds the changed data.
  EXPECT_TRUE(page->NeedSave());
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet));
  // Capped: the name, the next value and the price say so, and the button refuses.
  EXPECT_EQ(Text(row, "Title"), Text("up_gold_p_dam") + " Lv.MAX");
  EXPECT_EQ(Text(row, "NextValue"), " MAX");
  EXPECT_EQ(Text(row, "BtnUpgrade/Price"), " MAX");
  EXPECT_FALSE(row->objNextArrow->activeSelf());
  Buy(row);
  EXPECT_EQ(LastToast(), Text("its_max_level"));
  EXPECT_EQ(Gold(), before - sum);
  // The other rows price a hundred levels from 0.
  ListItemGoldUpgrade* other = Row(ItemOption::SpellDamageMul);
  // The cut belongs to the row and not to the page's multiplier, so a row at level 0 still offers
  // the full 100.
  EXPECT_EQ(other->RatioUpgrade(), 100);
  EXPECT_EQ(Text(other, "Title"), Text("up_gold_s_dam") + " Lv.0");
}

TEST_F(StatusGoldTest, GoldShortByOneRefusesWithTheMissingGoldToast) {
  ListItemGoldUpgrade* row = Row(ItemOption::MaxHPMul);
  ASSERT_NE(row, nullptr);
  // One gold below the first price has to be refused. The exact price, set further down, has to be
  // accepted and leave 0, which pins the comparison at its boundary.
  SetGold(Price("gold_2", 0) - 1);
  Buy(row);
  EXPECT_EQ(LastToast(), Text("not_enough_gold"));
  EXPECT_EQ(Level(ItemOption::MaxHPMul), 0);
  EXPECT_EQ(Gold(), Price("gold_2", 0) - 1);
  EXPECT_FALSE(page->NeedSave());
  SetGold(Price("gold_2", 0));
  Buy(row);
  EXPECT_EQ(Level(ItemOption::MaxHPMul), 1);
  EXPECT_EQ(Gold(), 0);
}

TEST_F(StatusGoldTest, EveryOpeningStartsAtTimesOne) {
  Ratio("X10");
  EXPECT_EQ(page->RatioUpgrade(), 10);
  EXPECT_EQ(Row(ItemOption::PhysicalDamageMul)->RatioUpgrade(), 10);
  // The same page is initialised again, as on a new opening. The multiplier, the picked toggle's
  // index and the rows' step sizes must all fall back to times one.
  page->init(nullptr);
  page->Refresh();
  EXPECT_EQ(page->RatioUpgrade(), 1);
  EXPECT_EQ(page->GetEnableIndex(), 0);
  EXPECT_EQ(Row(ItemOption::PhysicalDamageMul)->RatioUpgrade(), 1);
}

TEST_F(StatusGoldTest, ThreePurchasesOnTwoOptionsSaveOnceAndLogOnceWhenThePageIsLeft) {
  const int64_t start = Gold();
  Ratio("X10");
  Buy(Row(ItemOption::PhysicalDamageMul));
  Buy(Row(ItemOption::PhysicalDefence));
  Buy(Row(ItemOption::PhysicalDamageMul));
  const int64_t spent = start - Gold();
  int64_t expected = 0;
  // Two purchases of ten on the damage option run through levels 0 to 19, and one on defence
  // through levels 0 to 9 of its own price column.
  for (int level = 0; level < 20; ++level) expected += Price("gold_1", level);
  for (int level = 0; level < 10; ++level) expected += Price("gold_3", level);
  EXPECT_EQ(spent, expected);
  const size_t saves = saved.size();
  const size_t logs = server->GameLogs().size();
  ASSERT_TRUE(HideAndWait());
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  EXPECT_FALSE(page->node()->activeSelf());
  const auto found = GoldLogs(logs, 1);
  ASSERT_EQ(found.size(), 1u);
  // Options without a stat title of the log server are "Unknown" there.
  EXPECT_EQ(Records(found[0]), (std::vector<Strings>{R("골드", start, -spent, Gold()), R("Unknown", 0, 20, 20),
                                                     R("Unknown", 0, 10, 10)}));
  EXPECT_FALSE(found[0].contains("subcontent"));
  // Hidden again with nothing bought: no second save or log.
  page->node()->SetActive(true);
  page->Refresh();
  ASSERT_TRUE(HideAndWait());
  EXPECT_EQ(saved.size(), saves + 1);
  // Still counted from the first baseline, so 1 is the total for both hides.
  EXPECT_EQ(GoldLogs(logs, 1).size(), 1u);
}

TEST_F(StatusGoldTest, AClosePastHideSendsNothingAndTheNextFillStartsAnEmptyLog) {
  Buy(Row(ItemOption::PhysicalDamageMul));
  const size_t saves = saved.size();
  const size_t logs = server->GameLogs().size();
  // OnClose without Hide skips the save and the log. The level and the change mark survive, but
  // the purchases collected for the log do not carry over to the next Refresh.
  page->OnClose();
  // A few frames give an unwanted save the time to show up before the counts are compared.
  Frames(4);
  EXPECT_EQ(saved.size(), saves);
  EXPECT_EQ(Level(ItemOption::PhysicalDamageMul), 1) << "the purchase stands";
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet)) << "and stays marked";
  page->Refresh();
  // Taken after the first purchase: the gold record has to start from this balance and contain the
  // second purchase alone.
  const int64_t before = Gold();
  Buy(Row(ItemOption::SpellDamageMul));
  ASSERT_TRUE(HideAndWait());
  // The baseline lies before OnClose, so a log sent by that close would be counted here too.
  const auto found = GoldLogs(logs, 1);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(Records(found[0]), (std::vector<Strings>{R("골드", before, -Price("gold_1", 0), Gold()), R("Unknown", 0, 1, 1)}));
}

TEST_F(StatusGoldTest, AFailedSaveStillClosesTheSpinnerLogsAndSaysSo) {
  Buy(Row(ItemOption::PhysicalDamageMul));
  // Makes the save fail from here on. Hide must still call back, close the wait window and send
  // the log, while the purchase and its change mark remain.
  saveError = "cloud down";
  const size_t logs = server->GameLogs().size();
  ASSERT_TRUE(HideAndWait());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  EXPECT_EQ(GoldLogs(logs, 1).size(), 1u);
  const std::vector<std::string> toasts = Toasts();
  // Searched in the whole list, so the case does not depend on this toast being the last one.
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), Text("error_request_fail", {"gold upgrade"})), toasts.end());
  EXPECT_EQ(Level(ItemOption::PhysicalDamageMul), 1);
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet));
}

// A price column that ends before the cap: every multiplier stops where x1 would.
TEST_F(StatusGoldTest, AStepEndsBeforeTheFirstLevelWithoutAPrice) {
  const UpGoldValueDataTable* prices = TableManager::Instance()->GetTable<UpGoldValueDataTable>();
  UpGoldValueData* column = nullptr;
  for (const auto& entry : prices->Entries())
    if (entry.row->id == UpGoldValueData::Type::Gold1) column = entry.row.get();
  ASSERT_NE(column, nullptr);
  // The full column serves two purposes: it supplies the expected prices and restores the shared
  // table at the end. The one ASSERT of this body stands before the resize, so the restore is
  // reached.
  const std::vector<int64_t> kept = column->listGold;
  column->listGold.resize(97);  // levels 0 to 96 priced
  Hero_()->upGoldInfo.SetLevel(ItemOption::PhysicalDamageMul, 95);
  page->Refresh();
  ListItemGoldUpgrade* row = Row(ItemOption::PhysicalDamageMul);
  struct Case {
    const char* toggle;
    int32_t levels;
  };
  // From level 95 the cap would allow 5 levels, but only 95 and 96 have a price. X1 therefore
  // gives 1 level, while X10 and X100 both give 2.
  for (const Case c : {Case{"X1", 1}, Case{"X10", 2}, Case{"X100", 2}}) {
    SCOPED_TRACE(c.toggle);
    Ratio(c.toggle);
    EXPECT_EQ(row->RatioUpgrade(), c.levels);
    int64_t sum = 0;
    for (int k = 0; k < c.levels; ++k) sum += kept[95 + k];
    EXPECT_EQ(row->NeedGoldCount(), sum);
  }
  const int64_t before = Gold();
  // X100 is still picked from the last round of the loop, so this buys both priced levels at once.
  Buy(row);
  EXPECT_EQ(Level(ItemOption::PhysicalDamageMul), 97);
  EXPECT_EQ(Gold(), before - kept[95] - kept[96]);
  // Level 97 has no price: nothing to buy at any multiplier.
  for (const char* toggle : {"X1", "X100"}) {
    Ratio(toggle);
    EXPECT_EQ(row->NeedGoldCount(), 0);
    // A total of 0 must mean that there is nothing to buy, not that the level is free.
    Buy(row);
    EXPECT_EQ(Level(ItemOption::PhysicalDamageMul), 97);
  }
  EXPECT_EQ(Gold(), before - kept[95] - kept[96]);
  column->listGold = kept;
}

// The page in the status window as the player reaches it: the bar's Status toggle, the gold tab,
// purchases, then the growth tab: the switch waits for the one save, and one log follows.
class StatusGoldWindowTest : public status_test::StatusTest {};

TEST_F(StatusGoldWindowTest, ATabSwitchAwayFromGoldTrainingSavesOnceAndLogsThePurchases) {
  hero().level = 40;
  hero().upGoldInfo.Reset();
  // Added on top of what the hero already has, so the case measures spending from `start` and not
  // from a fixed balance.
  hero().wealth.Add(GoodsType::Gold, 10000000);
  StatusWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // Toggle 2 is the gold tab and toggle 0, clicked further down, the growth tab.
  window->Toggles()[2]->Click();
  Frames(2);
  auto* page = window->node()->Find("Pages/GoldUpgrade")->GetComponent<StatusContentGoldUpgrade>();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->node()->activeInHierarchy());
  page->node()->Find("Ratio/X10")->GetComponent<platform::Toggle>()->Click();
  // Looks the button up afresh for each click and gives null for an option without a row, which
  // the two ASSERTs check before the first purchase.
  const auto row = [page](ItemOption option) -> platform::Button* {
    for (ListItemGoldUpgrade* r : page->listUpGold)
      if (r->Data() != nullptr && r->Data()->itemOption == option)
        return r->node()->Find("BtnUpgrade")->GetComponent<platform::Button>();
    return nullptr;
  };
  ASSERT_NE(row(ItemOption::PhysicalDamageMul), nullptr);
  ASSERT_NE(row(ItemOption::MaxHPMul), nullptr);
  const int64_t start = hero().wealth.Get(GoodsType::Gold);
  row(ItemOption::PhysicalDamageMul)->Click();
  row(ItemOption::MaxHPMul)->Click();
  row(ItemOption::PhysicalDamageMul)->Click();
  EXPECT_EQ(hero().upGoldInfo.GetLevel(ItemOption::PhysicalDamageMul), 20);
  EXPECT_EQ(hero().upGoldInfo.GetLevel(ItemOption::MaxHPMul), 10);
  const int64_t spent = start - hero().wealth.Get(GoodsType::Gold);
  const size_t saves = saved.size();
  const size_t logs = server->GameLogs().size();
  window->Toggles()[0]->Click();
  // The switch waits for the save, so frames run until one more has arrived. The extra frames
  // after it let the page change finish and would reveal a second save.
  RunUntilSaved(saves + 1);
  Frames(4);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  EXPECT_FALSE(page->node()->activeSelf());
  std::vector<nlohmann::ordered_json> found;
  const auto stored = Logs(logs + 1);
  for (size_t i = logs; i < stored.size(); ++i)
    if (stored[i].body.value("content", "") == "캐릭터 골드 강화") found.push_back(stored[i].body);
  ASSERT_EQ(found.size(), 1u);
  // Three purchases give three records: the gold spent, 20 levels merged from two purchases of one
  // option, and 10 levels of the other.
  ASSERT_EQ(found[0]["record"].size(), 3u);
  EXPECT_EQ(found[0]["record"][0]["code"], "골드");
  EXPECT_EQ(found[0]["record"][0]["incDecQty"], std::to_string(-spent));
  EXPECT_EQ(found[0]["record"][1]["incDecQty"], "20");
  EXPECT_EQ(found[0]["record"][2]["incDecQty"], "10");
}

}  // namespace
