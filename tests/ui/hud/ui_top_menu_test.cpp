// Shortcuts and the top menu on the battle scene as the load makes them: targets opening a frame
// after the close, the NPC and top-menu entries, the fold one entry per frame, and the badges.
#include "ui/hud/ui_top_menu_button_widget.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/game_event_new_mark.h"
#include "data/guide_quest_data.h"
#include "data/shop_type.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/bottom_window.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_group.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_save.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/meta/post_window.h"

namespace {

using namespace battle_scene_test;
using platform::LogLevel;
using ShortcutType = UIShortcut::ShortcutType;
using WindowType = UI::Battle::BottomWindow::WindowType;

// The shop as a bottom window that remembers the pages it was shown on.
class ShopWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "ShopWindow";
  WindowType Type() const override { return WindowType::Shop; }
  void Refresh() override {}
  // The page arrives inside a std::any. The pointer form of any_cast gives null for another type
  // instead of throwing, so an opening without a page leaves the list empty.
  void Refresh(const std::any& data) override {
    if (const auto* page = std::any_cast<ShopType>(&data)) pages.push_back(*page);
  }
  // A parked window comes back with the pages of its next opening only.
  void OnClose() override {
    // The base close runs first, and the list is emptied so that a reused window does not report
    // pages from an earlier opening.
    UI::Battle::BottomWindow::OnClose();
    pages.clear();
  }
  std::vector<ShopType> pages;
};

class TopMenuTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // The fold state is kept in the preferences, so a test that folded the menu would otherwise
    // leave the next one starting folded.
    platform::Preferences::SetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1);
    // The template is built in code and handed over with std::move; the window is then created
    // from it by the path given below, so prefab must not be used after that call.
    std::unique_ptr<platform::SceneNode> prefab = platform::SceneNode::CreateTemplate(ShopWindow::ClassName);
    prefab->AddComponent<ShopWindow>();
    ResourceManager::AddBuiltInPrefab("prefab/window/shop_window", std::move(prefab));
    BattleBottomWidget::RegistBottomWindow<ShopWindow>(WindowType::Shop);
    // The shared save keeps its throttle between uses, so each test starts without one.
    UISave::ResetShared();
  }
  void TearDown() override {
    // The creation entry for the shop is cleared before the base fixture is taken down, so later
    // tests do not get this file's window.
    BattleBottomWidget::SetBottomWindowCreation(WindowType::Shop, nullptr);
    UISave::ResetShared();
    BattleSceneTest::TearDown();
  }

  static UITopMenuButtonWidget* Menu() { return UI::UIManager::Instance()->GetActiveWidget<UITopMenuButtonWidget>(); }
  // A closed window can stay parked, so being found is not enough; it has to be active as well.
  static ShopWindow* Shop() {
    ShopWindow* shop = UI::UIManager::Instance()->GetActiveWidget<ShopWindow>();
    return shop != nullptr && shop->IsActive() ? shop : nullptr;
  }
  template <typename W>
  static bool Shown() {
    W* window = UI::UIManager::Instance()->GetActiveWidget<W>();
    return window != nullptr && window->IsActive();
  }
  // Needs a loaded menu, since Menu() is used unchecked. A type without a button gives null, which
  // the callers test before or by their expectations.
  static platform::Button* ButtonOf(TopWindowType type) {
    UITopMenuButton* button = Menu()->Button(type);
    return button != nullptr ? button->GetComponent<platform::Button>() : nullptr;
  }
  static platform::Button* FoldButton() { return Menu()->node()->Find("BtnEx")->GetComponent<platform::Button>(); }
  // Reads the entries' own active flags in menu order, so a test can compare a whole fold step
  // with one vector.
  static std::vector<bool> EntriesShown() {
    std::vector<bool> shown;
    for (const platform::SceneNode* entry : Menu()->MenuEntries()) shown.push_back(entry->activeSelf());
    return shown;
  }
};

// Loads a town, a field and a mode map one after the other in the same test, so it also shows that
// the menu goes away again when a map without one follows.
TEST_F(TopMenuTest, TownAndFieldLoadTheMenuWithAButtonPerTypeAndModeMapsNone) {
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  ASSERT_NE(Menu(), nullptr);
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UITopMenuButtonWidget* menu = Menu();
  ASSERT_NE(menu, nullptr);
  for (TopWindowType type : {TopWindowType::Quest, TopWindowType::Bag, TopWindowType::Decompose, TopWindowType::Post,
                             TopWindowType::Event, TopWindowType::Option, TopWindowType::ViewOff, TopWindowType::Save,
                             TopWindowType::Costume, TopWindowType::MissionPass, TopWindowType::Stone, TopWindowType::Pet,
                             TopWindowType::CheckAttendance, TopWindowType::MonsterBook})
    EXPECT_NE(ButtonOf(type), nullptr) << platform::EnumToString(type);
  // The list above names 14 types, so this count rules out extra entries beyond those checked.
  EXPECT_EQ(menu->MenuEntries().size(), 14u);
  // Each button's handler follows the badge code of its type.
  EXPECT_EQ(menu->Button(TopWindowType::Quest)->newMarker->type, NewMarkType::TopQuest);
  EXPECT_EQ(menu->Button(TopWindowType::Option)->newMarker->type, NewMarkType::TopOption);
  EXPECT_EQ(menu->Button(TopWindowType::Post)->newMarker->type, NewMarkType::TopPost);
  EXPECT_EQ(menu->Button(TopWindowType::Bag)->newMarker->type, NewMarkType::TopBag);
  EXPECT_EQ(menu->Button(TopWindowType::Stone)->newMarker->type, NewMarkType::TopStone);
  EXPECT_EQ(menu->Button(TopWindowType::MissionPass)->newMarker->type, NewMarkType::TopMissionPass);
  EXPECT_EQ(menu->Button(TopWindowType::Pet)->newMarker->type, NewMarkType::TopPet);
  EXPECT_EQ(menu->Button(TopWindowType::CheckAttendance)->newMarker->type, NewMarkType::TopCheckAttendance);
  EXPECT_EQ(menu->Button(TopWindowType::MonsterBook)->newMarker->type, NewMarkType::TopMonsterBook);
  // Decompose has no badge code of its own, so its button carries no handler that would mirror every raise.
  EXPECT_EQ(menu->Button(TopWindowType::Decompose)->newMarker, nullptr);

  user->CurrentHero()->wealth.Add(GoodsType::Chaos, 1);
  ASSERT_NE(LoadMap(MapType::Chaos, 20001), nullptr);
  EXPECT_EQ(Menu(), nullptr);
}

TEST_F(TopMenuTest, TheSaveEntryClosesTheWindowsAndSavesAFrameLaterThenTheThrottleRefuses) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  BattleBottomWidget::Pop(WindowType::Shop, "");
  Frames(5);
  ASSERT_NE(Shop(), nullptr);

  log.Clear();
  // Earlier toasts may still be listed, so their number is kept and the comparison at the end
  // looks at the later ones alone.
  const size_t toasts = Toasts().size();
  net->AddSaveDataType({SaveType::userSheet});
  ASSERT_TRUE(ButtonOf(TopWindowType::Save)->Click());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnClickTopMenu(Save)"));
  EXPECT_TRUE(net->HasChangeData()) << "nothing is sent in the close frame";
  Frames(5);
  EXPECT_EQ(Shop(), nullptr);
  EXPECT_FALSE(net->HasChangeData()) << "the save request took the marks";
  ASSERT_NE(UISave::Shared(), nullptr);

  // New marks are needed for the second try: they show that the refused save leaves them in place.
  // Five frames are far less than the minute the throttle lasts.
  net->AddSaveDataType({SaveType::userSheet});
  ASSERT_TRUE(ButtonOf(TopWindowType::Save)->Click());
  Frames(5);
  EXPECT_TRUE(net->HasChangeData());
  const std::vector<std::string> all = Toasts();
  // Skips the toasts counted at the start, so the order is checked too: first the save that went
  // through, then the refusal.
  const std::vector<std::string> shown(all.begin() + static_cast<std::ptrdiff_t>(toasts), all.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"saved", "save_cooltime"}));
}

// Each case closes what the previous one left, starts one shortcut and compares both whether the
// shop opened and which pages it was given.
TEST_F(TopMenuTest, ShortcutEntriesOpenTheirTargetsOrNothing) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  struct Case {
    const char* name;
    std::function<void()> start;
    bool shopOpens;
    std::vector<ShopType> pages;
  };
  const std::vector<Case> cases = {
      {"an NPC shop opens the Normal page", [] { UIShortcut::Shortcut(NPCType::Shop); }, true, {ShopType::Normal}},
      {"a page name is matched exactly", [] { UIShortcut::Shortcut(ShortcutType::Shop, "normal"); }, true, {}},
      {"the gem page by name", [] { UIShortcut::Shortcut(ShortcutType::Shop, "Gem"); }, true, {ShopType::Gem}},
      {"a Training NPC opens nothing", [] { UIShortcut::Shortcut(NPCType::Training); }, false, {}},
      {"a None NPC opens nothing", [] { UIShortcut::Shortcut(NPCType::None); }, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closing also empties the page list, so each case sees the pages of its own opening.
    if (ShopWindow* open = Shop()) open->OnClickClose();
    Frames(3);
    ASSERT_EQ(Shop(), nullptr);
    c.start();
    // The target opens a frame after the close, so looking right after the shortcut would find
    // nothing; the other frames are slack.
    Frames(5);
    ShopWindow* shop = Shop();
    EXPECT_EQ(shop != nullptr, c.shopOpens);
    if (shop != nullptr) {
      // For the lower-case name this compares with an empty list: the shop opens, but no page is
      // passed to it.
      EXPECT_EQ(shop->pages, c.pages);
    }
  }

  // Training closes the open windows; a None NPC leaves them.
  UIShortcut::Shortcut(ShortcutType::Shop);
  Frames(5);
  ASSERT_NE(Shop(), nullptr);
  // Together with the Training call below, this tells two kinds of doing nothing apart: None
  // returns before the close, while Training closes the windows and then has no target.
  UIShortcut::Shortcut(NPCType::None);
  Frames(5);
  EXPECT_NE(Shop(), nullptr);
  UIShortcut::Shortcut(NPCType::Training);
  Frames(5);
  EXPECT_EQ(Shop(), nullptr);
}

// The second shortcut also closes windows, but at that time the shop is still pending, so it
// neither closes the shop nor replaces the first request.
TEST_F(TopMenuTest, TwoShortcutsInOneFrameBothOpenInTheNext) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  const size_t toasts = Toasts().size();
  UIShortcut::Shortcut(ShortcutType::Shop, "Gem");
  UIShortcut::Shortcut(TopWindowType::Save);
  Frames(5);
  ASSERT_NE(Shop(), nullptr);
  EXPECT_EQ(Shop()->pages, (std::vector<ShopType>{ShopType::Gem}));
  // Exactly one more toast shows that the save entry ran once.
  ASSERT_EQ(Toasts().size(), toasts + 1);
  EXPECT_EQ(Toasts().back(), "saved");  // nothing was marked
}

TEST_F(TopMenuTest, AnUndefinedTopTypeIsLoggedAndClosesNothing) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  UIShortcut::Shortcut(ShortcutType::Shop);
  Frames(5);
  ASSERT_NE(Shop(), nullptr);
  log.Clear();
  // Neither value is a defined entry. The log writes 0 by its name, None, and 17 as a bare number
  // because it has no name.
  for (int value : {0, 17}) UIShortcut::Shortcut(static_cast<TopWindowType>(value));
  Frames(5);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not defeind topWindowType shortcurt! None"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not defeind topWindowType shortcurt! 17"));
  // The warning comes before any close, so the shop is still open.
  EXPECT_NE(Shop(), nullptr);
  // The rankings entry closes the shop and opens the rankings, no longer a missing window.
  UIShortcut::Shortcut(TopWindowType::Ranking);
  Frames(5);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "shortcut Ranking [] has no window yet"));
  EXPECT_EQ(Shop(), nullptr);
}

TEST_F(TopMenuTest, FoldingHidesOneEntryPerFrameStoresTheStateAndTheNextRefreshStartsFolded) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // Lets the menu settle after the load, so the fold is measured from a state with all entries
  // shown.
  Frames(10);
  UITopMenuButtonWidget* menu = Menu();
  ASSERT_TRUE(menu->IsOpen());
  EXPECT_EQ(menu->FoldLabel()->text(), "ui_text_menu_btn_close");
  const size_t count = menu->MenuEntries().size();
  EXPECT_EQ(EntriesShown(), std::vector<bool>(count, true));

  ASSERT_TRUE(FoldButton()->Click());
  // The fallback is 1, so reading 0 proves that the click really stored the folded state.
  EXPECT_EQ(platform::Preferences::GetInt(UITopMenuButtonWidget::OPEN_PREF_KEY, 1), 0);
  EXPECT_EQ(menu->FoldLabel()->text(), "ui_text_menu_btn_open");
  std::vector<bool> firstHidden(count, true);
  firstHidden[0] = false;
  EXPECT_EQ(EntriesShown(), firstHidden);  // the first at once
  // Starts at 2 because the click itself hid the first entry. Each frame must hide exactly one
  // more, in menu order, so 14 entries need 13 further frames.
  for (size_t hidden = 2; hidden <= count; ++hidden) {
    Frames(1);
    std::vector<bool> expected(count, true);
    for (size_t i = 0; i < hidden; ++i) expected[i] = false;
    EXPECT_EQ(EntriesShown(), expected) << hidden;
  }
  // The run ends one frame after the last entry is hidden, and then the button's images have
  // changed over.
  Frames(1);
  EXPECT_FALSE(menu->IsFolding());
  EXPECT_FALSE(menu->node()->Find("BtnEx/ImgExOff")->activeSelf());
  EXPECT_TRUE(menu->node()->Find("BtnEx/ImgExOn")->activeSelf());

  // A refresh must keep the menu folded, as the preference now says.
  menu->Refresh();
  EXPECT_FALSE(menu->IsOpen());
  // Unfolding halfway and folding again stops the first run where it was.
  ASSERT_TRUE(FoldButton()->Click());
  // The click shows the first entry at once and this frame the second, so the unfold is stopped
  // with two of the entries shown.
  Frames(1);
  std::vector<bool> twoShown(count, false);
  twoShown[0] = twoShown[1] = true;
  EXPECT_EQ(EntriesShown(), twoShown);
  ASSERT_TRUE(FoldButton()->Click());
  // Ten frames are enough because just two entries have to be hidden. Had the unfold kept running
  // beside the fold, entries would be shown here.
  Frames(10);
  EXPECT_EQ(EntriesShown(), std::vector<bool>(count, false));
}

TEST_F(TopMenuTest, BadgesFollowTheirCodesAndTheFoldBadgeStandsForTheFoldedEntries) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Frames(10);
  UITopMenuButtonWidget* menu = Menu();
  UINewMarkHandler* quest = menu->Button(TopWindowType::Quest)->newMarker;
  UINewMarkHandler* post = menu->Button(TopWindowType::Post)->newMarker;
  ASSERT_NE(quest, nullptr);
  ASSERT_NE(post, nullptr);
  // The channel the template names, shared by every load of the template.
  auto* badges = dynamic_cast<GameEventNewMark*>(quest->gameEvent.Get());
  ASSERT_NE(badges, nullptr);
  // Both buttons must listen to the same channel object, or a mark set through one of them would
  // not reach the other.
  ASSERT_EQ(badges, post->gameEvent.Get());

  // The daily quest mark raises 146 and, as the main state changed, 18: the quest button follows 18.
  badges->SetNew(NewMarkType::TopQuestDaily, true, true);
  EXPECT_TRUE(quest->enable_badge());
  EXPECT_FALSE(post->enable_badge());
  EXPECT_TRUE(menu->enable_menu_badge());
  EXPECT_FALSE(menu->NotiBadge()->activeSelf()) << "the fold badge shows only while folded";

  // Folded: the entries' handlers are off and hid their badges, yet the fold badge shows the mark.
  ASSERT_TRUE(FoldButton()->Click());
  // The click hides the first of 14 entries and 13 frames hide the rest, so 15 frames leave room
  // for the fold badge that is set afterwards.
  Frames(15);  // one entry per frame, then the fold badge
  EXPECT_FALSE(quest->enable_badge());
  EXPECT_FALSE(menu->enable_menu_badge());
  // The entries' badges are off by now, so the fold badge has to come from the stored marks and
  // not from what the buttons display.
  EXPECT_TRUE(menu->NotiBadge()->activeSelf());

  // Seen while folded: the next fold shows no badge.
  badges->SetNew(NewMarkType::TopQuestDaily, false, true);
  // Unfolding enables the handlers again, and they read the mark that was cleared while they were
  // off.
  ASSERT_TRUE(FoldButton()->Click());
  Frames(15);  // one entry per frame, then the fold badge
  EXPECT_FALSE(menu->NotiBadge()->activeSelf());
  EXPECT_FALSE(quest->enable_badge());
  ASSERT_TRUE(FoldButton()->Click());
  Frames(15);  // one entry per frame, then the fold badge
  EXPECT_FALSE(menu->NotiBadge()->activeSelf());
}

TEST_F(TopMenuTest, TheBagDecomposeAndPostButtonsOpenTheirWindows) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Frames(10);
  // The buttons are all checked before the first click, because ButtonOf may give null and Click
  // is called on its result directly.
  for (TopWindowType type : {TopWindowType::Bag, TopWindowType::Decompose, TopWindowType::Post})
    ASSERT_NE(ButtonOf(type), nullptr) << platform::EnumToString(type);
  ASSERT_TRUE(ButtonOf(TopWindowType::Bag)->Click());
  // A window opens some frames after the click, first the close and then the opening, so the test
  // waits well beyond that.
  Frames(30);
  EXPECT_TRUE(Shown<BagWindow>());

  // The next entry closes the bag first, then opens the decomposition window.
  ASSERT_TRUE(ButtonOf(TopWindowType::Decompose)->Click());
  Frames(30);
  EXPECT_FALSE(Shown<BagWindow>());
  EXPECT_TRUE(Shown<DecomposeWindow>());

  // The mailbox entry closes it and opens the mailbox.
  log.Clear();
  ASSERT_TRUE(ButtonOf(TopWindowType::Post)->Click());
  Frames(30);
  // The log was cleared just before the click, so a warning found here could not come from the
  // earlier entries.
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no window yet"));
  EXPECT_FALSE(Shown<DecomposeWindow>());
  EXPECT_TRUE(Shown<PostWindow>());
}

TEST_F(TopMenuTest, TheGuideQuestsQuickMoveToDecomposeOpensTheDecompositionWindow) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  Frames(10);
  // The quick move starts from the guide quest card, not from a menu button, yet it ends in the
  // same window as the Decompose entry.
  UiGuideQuestGroup* card = UI::UIManager::Instance()->uiGuideQuest->uiTutoGuideQuestGroups;
  ASSERT_NE(card, nullptr);
  const auto* quest = card->GetCurrentQuestData();
  ASSERT_NE(quest, nullptr);
  // No sample guide quest moves to the decomposition yet: the current one does for this case.
  auto* row = const_cast<ZELRA::Data::GuideQuestData*>(quest);
  // The row belongs to the loaded quest data and is changed in place, so its value is kept in
  // order to be put back.
  const ZELRA::Data::QuickMove kept = row->quick_move;
  row->quick_move = ZELRA::Data::QuickMove::Decompose;
  platform::SceneNode* infoView = card->node()->Find("InfoView");
  ASSERT_NE(infoView, nullptr);
  // The result is stored rather than asserted here: a failing ASSERT would leave the test before
  // the row is restored.
  const bool clicked = infoView->GetComponent<platform::Button>()->Click();
  row->quick_move = kept;  // the tap has read it
  ASSERT_TRUE(clicked);
  Frames(30);
  EXPECT_TRUE(Shown<DecomposeWindow>());
}

// The lounge button is found by its node under the menu, since it is not one of the typed entries.
// Its click ends in a log line that carries the feed id.
TEST_F(TopMenuTest, TheLoungeButtonReadsTheFeedIdAndOpensNothing) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  log.Clear();
  ASSERT_TRUE(Menu()->node()->Find("Lounge")->GetComponent<platform::Button>()->Click());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "lounge feed 1001: no community feed to open")) << testing::PrintToString(log.Texts(LogLevel::Info));
}

}  // namespace
