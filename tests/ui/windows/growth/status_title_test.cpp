// The titles page built from its part on the town map: the order of the rows, acquiring (effects,
// record, the guard against a second touch), equipping and releasing with their saves, the save when
// the page is left after an acquisition, and the title badge.
#include "ui/windows/growth/status_content_title.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "status_fixture.h"
#include "ui/windows/growth/status_window.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "data/player_title_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "test_paths.h"
#include "tools/template_build.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/growth/list_item_my_title.h"
#include "ui/windows/growth/ui_scroll_list_item_my_title.h"

namespace {

using Strings = std::vector<std::string>;
// Title ids as the title table and titleInfo use them. Their numeric order matters to the expected
// lists: titles open to acquire run by id descending, so 9 stands before 7.
constexpr int kLevel10 = 1, kLevel40 = 7, kCombat = 6, kUserId = 9, kWeek = 10;

std::unique_ptr<platform::SceneNode> ExpandPagePart() {
  namespace fs = std::filesystem;
  // The process id keeps test processes running side by side apart. Tests within one process share
  // the name, so the directory is cleared first; a link left over would make the symlink calls
  // below throw.
  const fs::path dir = fs::temp_directory_path() / ("status_title_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The links let the relative base "part/..." resolve inside the scratch directory without
  // copying the content.
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/part", dir / "part");
  fs::create_directory_symlink(fs::path(RPG_TEST_SOURCE_DIR) / "content/templates/prefab", dir / "prefab");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the expansion reads it.
  std::ofstream(dir / "page.json") << R"({"name": "Page", "base": "part/status_page_title.json"})";
  std::vector<tools::ExpandedTemplate> expanded;
  std::vector<std::string> messages;
  tools::ExpandTemplates(dir, expanded, messages);
  // remove_all deletes the two links themselves, not the content they point to. The expanded trees
  // are already in memory, so the directory can go before they are read.
  fs::remove_all(dir);
  for (const tools::ExpandedTemplate& file : expanded)
    if (file.path == "page.json") return platform::ReadTemplate(file.tree);
  for (const std::string& message : messages) ADD_FAILURE() << message;
  return nullptr;
}

class StatusTitleTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base SetUp only returns from that function, so without this check the
    // set-up would go on with a half-built scene.
    if (HasFatalFailure()) return;
    pageTemplate = ExpandPagePart();
    ASSERT_NE(pageTemplate, nullptr);
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    // Server time and join time start equal, so the account's age is zero and the seven-day title
    // is closed until a test moves the clock.
    net->UpdateServerTime(kNow);
    user->info.joinDateTime = kNow;
    Hero_()->level = 40;
    Hero_()->titleInfo.Reset();
    marks.key = "status_title_marks";
    marks.OnEnable();
    // The UI manager gets the address of a fixture member, so TearDown has to take it back before
    // the fixture is destroyed.
    UI::UIManager::Instance()->newMarkEvent = &marks;
    platform::SceneNode* root = UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::Main);
    platform::SceneNode* made = platform::Instantiate(*pageTemplate, root);
    ASSERT_NE(made, nullptr);
    page = made->GetComponent<StatusContentTitle>();
    ASSERT_NE(page, nullptr);
    Frames(2);
    Show();
  }
  void TearDown() override {
    UI::UIManager::Instance()->newMarkEvent = nullptr;
    BattleSceneTest::TearDown();
  }

  // The window's opening: init, then the shown page's refresh.
  void Show() {
    page->init(nullptr);
    page->Refresh();
    Frames(1);
  }
  HeroData* Hero_() const { return user->CurrentHero(); }
  // Reads the list's data rather than the drawn rows, so titles scrolled out of view are included.
  std::vector<int> Order() const {
    std::vector<int> ids;
    for (const auto& context : page->ListData()) ids.push_back(context.data->id);
    return ids;
  }
  // The drawn row of a title, scrolled to.
  ListItemMyTitle* Row(int id) {
    // Gives null if the title is not in the list or if the row at its index draws another title.
    // The index comes from the current order, so a row should be fetched again after the list is
    // rebuilt.
    const std::vector<int> ids = Order();
    const auto at = std::find(ids.begin(), ids.end(), id);
    if (at == ids.end()) return nullptr;
    const int index = static_cast<int>(at - ids.begin());
    // A row outside the visible part has no active item until the list is scrolled to it.
    if (page->uiListScroll->ActiveItem(index) == nullptr) page->uiListScroll->SetFocusByIndex(index, true);
    ListItemMyTitle* row = page->uiListScroll->ActiveItem(index);
    return row != nullptr && row->Data() != nullptr && row->Data()->id == id ? row : nullptr;
  }
  // The path is relative to the row's node. A failed ASSERT here ends only this helper and the
  // calling test runs on, so tests check the outcome as well.
  static void Press(ListItemMyTitle* row, const char* path) {
    ASSERT_NE(row, nullptr);
    platform::SceneNode* node = row->node()->Find(path);
    ASSERT_NE(node, nullptr) << path;
    node->GetComponent<platform::Button>()->Click();
  }
  void Acquire(int id) { Press(Row(id), "Lock/BtnEnable"); }
  // Presses and runs until the save answered and the row's guard is over.
  void PressAndSettle(int id, const char* path) {
    // Counted before the press, so a save that is answered at once is not missed. If none comes
    // within 120 frames the loop just ends; callers that depend on the save compare saved.size()
    // themselves.
    const size_t before = saved.size();
    Press(Row(id), path);
    for (int i = 0; i < 120 && saved.size() == before; ++i) Frames(1);
    Run(0.6f);
  }
  void Run(float seconds) {
    // Rounds to whole frames of 1/16 s: 0.6 s gives 9.6 + 0.5 = 10.1, cut to 10 frames, or 0.625
    // s.
    for (int i = 0; i < static_cast<int>(seconds * 16.0f + 0.5f); ++i) Frames(1, 0.0625f);
  }
  static std::string Name(int id) {
    return StringManager::Instance()->GetText(TableManager::Instance()->GetTable<PlayerTitleDataTable>()->GetValue(id)->titleName);
  }
  static std::string Text(const std::string& key, std::vector<std::string> params = {}) {
    return StringManager::Instance()->GetText(key, false, params);
  }
  std::string LastToast() const {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  // Skips the first `before` logs and keeps the title acquisitions among the others. The loop runs
  // to the end of what Logs returns, not to `expected`, so a surplus log shows up in the count.
  std::vector<nlohmann::ordered_json> TitleLogs(size_t before, size_t expected) {
    std::vector<nlohmann::ordered_json> found;
    const auto stored = Logs(before + expected);
    for (size_t i = before; i < stored.size(); ++i)
      if (stored[i].body.value("content", "") == "캐릭터 칭호 습득") found.push_back(stored[i].body);
    return found;
  }
  // Looks at the node's own flag and not at its parents; a null node counts as hidden.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeSelf(); }
  double Stat(StatType stat) const { return MyHero()->RuntimeStat()->Get(stat); }

  // In seconds: the seven-day cases add 7 * 86400 to it.
  static constexpr int64_t kNow = 2000000000;
  std::unique_ptr<platform::SceneNode> pageTemplate;
  StatusContentTitle* page = nullptr;
  GameEventNewMark marks;
};

// Three groups are expected: 9 and 7 can be acquired and run by id descending, 1 is owned, and the
// closed titles follow by id ascending, from 2 to 10.
TEST_F(StatusTitleTest, TitlesToAcquireComeFirstThenOwnedThenTheRest) {
  ASSERT_TRUE(Hero_()->titleInfo.AddTitle(kLevel10));
  // SetUp has already drawn the list with nothing owned, so the page is opened again to sort the
  // added title in.
  Show();
  // Level 40 opens 1 (owned) and 7; the user_id title is always open.
  EXPECT_EQ(Order(), (std::vector<int>{kUserId, kLevel40, kLevel10, 2, 3, 4, 5, 6, 8, kWeek}));
  ListItemMyTitle* open = Row(kUserId);
  ASSERT_NE(open, nullptr);
  EXPECT_TRUE(Shown(open->objLock));
  EXPECT_TRUE(Shown(open->objImgNew));
  EXPECT_TRUE(open->imgEnableGet->enabled());
  ListItemMyTitle* closed = Row(kCombat);
  ASSERT_NE(closed, nullptr);
  EXPECT_FALSE(Shown(closed->objImgNew));
  EXPECT_FALSE(closed->imgEnableGet->enabled());
  EXPECT_EQ(closed->txtUnlockConditionInLockFrame->text(),
            "<#FFFFFF>" + Text("title_get_combat", {"100000"}) + "</color>");
  ListItemMyTitle* owned = Row(kLevel10);
  ASSERT_NE(owned, nullptr);
  EXPECT_FALSE(Shown(owned->objLock));
  EXPECT_TRUE(owned->btnEquip->interactable());
  EXPECT_FALSE(Shown(owned->objEquip));
  EXPECT_FALSE(Shown(owned->btnRelease->node()));
}

TEST_F(StatusTitleTest, APlaytimeTitleOpensSevenDaysAfterTheAccountWasMade) {
  struct Case {
    int64_t age;
    bool open;
  };
  // The two sides of the limit: 604799 seconds is still closed, 604800 is open, so the limit
  // itself counts.
  for (const Case c : {Case{7 * 86400 - 1, false}, Case{7 * 86400, true}}) {
    SCOPED_TRACE(c.age);
    net->UpdateServerTime(kNow + c.age);
    // GetIt answers whether the condition is met, not whether the title is owned; nothing is
    // acquired in this test.
    EXPECT_EQ(Hero_()->titleInfo.GetIt(kWeek), c.open);
    Show();
    ListItemMyTitle* row = Row(kWeek);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->objImgNew), c.open);
    // Open titles are ordered by id descending, so the week title leads them.
    EXPECT_EQ(Order().front() == kWeek, c.open);
  }
}

TEST_F(StatusTitleTest, AcquiringAppliesTheEffectsLogsOnceAndKeepsTheOrder) {
  const std::vector<int> order = Order();
  const double spellBefore = Stat(StatType::SpellDamage);
  const size_t logs = server->GameLogs().size();
  ListItemMyTitle* row = Row(kUserId);
  Acquire(kUserId);
  // Uses the row fetched earlier and runs no frame in between, so the press falls within the row's
  // guard.
  Press(row, "Lock/BtnEnable");  // a second quick touch
  EXPECT_TRUE(Hero_()->titleInfo.HaveTitle(kUserId));
  EXPECT_EQ(Hero_()->titleInfo.listHaveId, (std::vector<int32_t>{kUserId}));
  EXPECT_NEAR(Stat(StatType::SpellDamage), spellBefore + 5.0, 1e-6);
  // The change is only marked here; the save itself waits until the page is left, which is what
  // NeedSave reports below.
  EXPECT_TRUE(net->HasChangeData(SaveType::userSheet));
  EXPECT_EQ(LastToast(), Text("gettitle", {Name(kUserId)}));
  EXPECT_FALSE(Shown(row->objLock));
  EXPECT_TRUE(row->btnEquip->interactable());
  EXPECT_EQ(Order(), order) << "an acquisition sorts nothing";
  EXPECT_TRUE(page->NeedSave());
  const auto found = TitleLogs(logs, 1);
  ASSERT_EQ(found.size(), 1u);
  ASSERT_EQ(found[0]["record"].size(), 1u);
  const auto& record = found[0]["record"][0];
  EXPECT_EQ(record["code"], Name(kUserId) + "(9)");
  EXPECT_EQ(Strings({record["prevQty"], record["incDecQty"], record["nowQty"]}), (Strings{"0", "1", "1"}));
  // Gives a late log from the second touch time to arrive before the count is taken again.
  Frames(20);
  EXPECT_EQ(TitleLogs(logs, 1).size(), 1u) << "the second touch logged nothing";
  // The next opening puts it among the owned titles.
  Show();
  // Title 9 is now owned, which leaves 7 as the first title still to acquire.
  EXPECT_EQ(Order().front(), kLevel40);
}

TEST_F(StatusTitleTest, ATitleWhoseConditionFailsIsRefused) {
  const size_t logs = server->GameLogs().size();
  // The button of a closed title still takes the click, and the refusal comes as a toast.
  Acquire(kCombat);
  EXPECT_EQ(LastToast(), Text("youdonthavethistitle"));
  EXPECT_FALSE(Hero_()->titleInfo.HaveTitle(kCombat));
  EXPECT_FALSE(page->NeedSave());
  Frames(10);
  EXPECT_TRUE(TitleLogs(logs, 0).empty());
}

TEST_F(StatusTitleTest, EquippingBOverAMovesTheMarkAndSavesEachTime) {
  ASSERT_TRUE(Hero_()->titleInfo.AddTitle(kLevel10));
  ASSERT_TRUE(Hero_()->titleInfo.AddTitle(kLevel40));
  Show();
  const size_t saves = saved.size();
  PressAndSettle(kLevel10, "BtnEquip");
  EXPECT_EQ(Hero_()->titleInfo.EquipId(), kLevel10);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(LastToast(), Text("titlechange", {Name(kLevel10)}));
  PressAndSettle(kLevel40, "BtnEquip");
  EXPECT_EQ(Hero_()->titleInfo.EquipId(), kLevel40);
  EXPECT_EQ(saved.size(), saves + 2);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // Both rows are fetched after the second change, so they show that the first title lost its mark
  // as well as that the second gained it.
  ListItemMyTitle* a = Row(kLevel10);
  ListItemMyTitle* b = Row(kLevel40);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(Shown(a->objEquip));
  EXPECT_FALSE(Shown(a->btnRelease->node()));
  EXPECT_TRUE(a->btnEquip->interactable());
  EXPECT_TRUE(Shown(b->objEquip));
  EXPECT_TRUE(Shown(b->btnRelease->node()));
  EXPECT_FALSE(b->btnEquip->interactable());
  // Equip and release saved already: leaving does not save again.
  const size_t before = saved.size();
  bool hidden = false;
  page->Hide([&hidden] { hidden = true; });
  // With nothing left to save, the callback has run by the time Hide returns, without a frame in
  // between.
  EXPECT_TRUE(hidden);
  Frames(4);
  EXPECT_EQ(saved.size(), before);
}

TEST_F(StatusTitleTest, ReleasingLeavesNoTitleWornAndToastsAfterTheSave) {
  ASSERT_TRUE(Hero_()->titleInfo.AddTitle(kLevel40));
  // Set directly in the hero's data, so the title is worn without a save and the count below
  // starts before the release.
  Hero_()->titleInfo.SetEquip(kLevel40);
  Show();
  const size_t saves = saved.size();
  PressAndSettle(kLevel40, "BtnRelease");
  // An equip id of 0 means that no title is worn.
  EXPECT_EQ(Hero_()->titleInfo.EquipId(), 0);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(LastToast(), Text("release_title"));
  ListItemMyTitle* row = Row(kLevel40);
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Shown(row->objEquip));
  EXPECT_TRUE(row->btnEquip->interactable());
}

TEST_F(StatusTitleTest, AFailedEquipSaveStillRedrawsAndToasts) {
  ASSERT_TRUE(Hero_()->titleInfo.AddTitle(kLevel40));
  Show();
  saveError = "cloud down";
  PressAndSettle(kLevel40, "BtnEquip");
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // The same toast as after a good save, and it is the last one shown.
  EXPECT_EQ(LastToast(), Text("titlechange", {Name(kLevel40)}));
  ListItemMyTitle* row = Row(kLevel40);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->objEquip));
  EXPECT_EQ(Hero_()->titleInfo.EquipId(), kLevel40) << "the change stands for the next save";
}

TEST_F(StatusTitleTest, LeavingAfterAnAcquisitionSavesOnceBeforeThePageHides) {
  Acquire(kUserId);
  const size_t saves = saved.size();
  bool hidden = false;
  size_t savesAtHide = 0;
  // The callback records how many saves had been made when the page was hidden. Comparing the
  // totals afterwards could not tell a save made before hiding from one made after it.
  page->Hide([&] { hidden = true, savesAtHide = saved.size(); });
  for (int i = 0; i < 120 && !hidden; ++i) Frames(1);
  EXPECT_TRUE(hidden);
  EXPECT_EQ(savesAtHide, saves + 1) << "the save came before the page was hidden";
  // A few more frames, so that a second save would show in the count.
  Frames(4);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_FALSE(page->node()->activeSelf());
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.back().dump().find("titHold"), std::string::npos);
}

// The account's age is zero at first, so once 9, 7 and 1 are acquired nothing is left and the
// badge goes out. Moving the clock on by seven days opens title 10 and lights it again.
TEST_F(StatusTitleTest, TheTitleBadgeFollowsTitlesLeftToAcquire) {
  // Level 40 opens titles 1 and 7, and the user_id title is open to everyone.
  UI::UIManager::SetNewEventByStatusTitle(Hero_(), true);
  EXPECT_TRUE(marks.IsNew(NewMarkType::BottomStatusTitle));
  for (int id : {kUserId, kLevel40, kLevel10}) {
    Acquire(id);
    Run(0.6f);
  }
  EXPECT_FALSE(marks.IsNew(NewMarkType::BottomStatusTitle)) << "each acquisition refreshed the badge";
  net->UpdateServerTime(kNow + 7 * 86400);
  UI::UIManager::SetNewEventByStatusTitle(Hero_(), true);
  EXPECT_TRUE(marks.IsNew(NewMarkType::BottomStatusTitle));
}

// The page in the status window: the titles tab, an acquisition, then the growth tab, which waits
// for the one save of the acquisition.
class StatusTitleWindowTest : public status_test::StatusTest {};

TEST_F(StatusTitleWindowTest, LeavingTheTabAfterAnAcquisitionSavesTheTitleOnce) {
  // Cleared before the window opens, so the titles page builds its list with nothing owned.
  hero().titleInfo.Reset();
  StatusWindow* window = Open();
  ASSERT_NE(window, nullptr);
  window->Toggles()[1]->Click();
  Frames(2);
  auto* page = window->node()->Find("Pages/Title")->GetComponent<StatusContentTitle>();
  ASSERT_NE(page, nullptr);
  // Checks the parents too, so the page is really on screen. After the switch its own flag must be
  // off, since the window around it stays open.
  ASSERT_TRUE(page->node()->activeInHierarchy());
  ASSERT_FALSE(page->ListData().empty());
  // The user_id title is open to everyone and leads the list.
  ASSERT_EQ(page->ListData().front().data->id, kUserId);
  ListItemMyTitle* row = page->uiListScroll->ActiveItem(0);
  ASSERT_NE(row, nullptr);
  row->node()->Find("Lock/BtnEnable")->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(hero().titleInfo.HaveTitle(kUserId));
  // Counted after the acquisition and before the tab switch, so the one extra save expected below
  // belongs to leaving the tab.
  const size_t saves = saved.size();
  window->Toggles()[0]->Click();
  RunUntilSaved(saves + 1);
  Frames(4);
  EXPECT_EQ(saved.size(), saves + 1);
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  EXPECT_FALSE(page->node()->activeSelf());
  ASSERT_FALSE(saved.empty());
  EXPECT_NE(saved.back().dump().find("titHold"), std::string::npos);
}

}  // namespace
