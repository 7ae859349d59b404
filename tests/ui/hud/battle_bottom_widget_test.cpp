// The bottom menu as the battle load makes it from its sample template: its six toggles open the
// bottom windows that the test registers, one at a time, keeping only the latest request; a type
// without a window, a locked feature and the Dragon level gate switch back or stop.
#include "ui/hud/battle_bottom_widget.h"

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "core/game_event_new_mark.h"
#include "data/table_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"

namespace {

using namespace battle_scene_test;
using WindowType = UI::Battle::BottomWindow::WindowType;
using platform::LogLevel;

constexpr int kChaos = 20001;

// A bottom window that remembers what it was refreshed with.
template <WindowType kType>
class TestBottomWindow : public UI::Battle::BottomWindow {
 public:
  WindowType Type() const override { return kType; }
  void Refresh() override { ++refreshes; }
  void Refresh(const std::any& data) override {
    if (const auto* page = std::any_cast<int32_t>(&data)) pages.push_back(*page);
  }
  int refreshes = 0;
  std::vector<int32_t> pages;
};

class InventoryWIndow : public TestBottomWindow<WindowType::Inventory> {
 public:
  static constexpr const char* ClassName = "InventoryWIndow";
};
class SkillWindow : public TestBottomWindow<WindowType::Skill> {
 public:
  static constexpr const char* ClassName = "SkillWindow";
};
class DungeonWindow : public TestBottomWindow<WindowType::Dungeon> {
 public:
  static constexpr const char* ClassName = "DungeonWindow";
};

// The window arrives a frame after the request, as a template loaded from the content does.
template <class T>
platform::Routine CreateNextFrame(GameScene* scene, std::function<void(UI::Battle::BottomWindow*)> onArrive) {
  co_await platform::NextFrame{};
  platform::Routine create =
      UI::UIManager::Instance()->CreateWidgetAsyncRoutine<T>([onArrive](T* window) { onArrive(window); }, scene);
  co_await std::move(create);
}

class BattleBottomWidgetTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    AddWindow<InventoryWIndow>("prefab/window/inven_window", WindowType::Inventory, true);
    AddWindow<SkillWindow>("prefab/window/skill_window", WindowType::Skill, true);
    AddWindow<DungeonWindow>("prefab/window/dungeon_window", WindowType::Dungeon, false);
    BattleBottomWidget::SetModeWindowCreation(MapType::Dragon, [this](GameScene*) { ++dragonWindows; });
  }
  void TearDown() override {
    for (WindowType type : {WindowType::Inventory, WindowType::Skill, WindowType::Dungeon})
      BattleBottomWidget::SetBottomWindowCreation(type, nullptr);
    BattleBottomWidget::SetModeWindowCreation(MapType::Dragon, nullptr);
    BattleSceneTest::TearDown();
  }

  template <class T>
  void AddWindow(const std::string& address, WindowType type, bool nextFrame) {
    std::unique_ptr<platform::SceneNode> prefab = platform::SceneNode::CreateTemplate(T::ClassName);
    prefab->AddComponent<T>();
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    if (nextFrame)
      BattleBottomWidget::SetBottomWindowCreation(type, &CreateNextFrame<T>);
    else
      BattleBottomWidget::RegistBottomWindow<T>(type);
  }

  BattleBottomWidget* Menu() const { return UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>(); }
  platform::Toggle* ToggleOf(WindowType type) const { return Menu()->MainToggles().at(static_cast<size_t>(type) - 1); }
  // The bottom windows open on their root.
  static std::vector<UI::UIWidget*> Open() {
    std::vector<UI::UIWidget*> open;
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::BottomMain))
      if (widget->IsActive()) open.push_back(widget);
    return open;
  }
  std::vector<bool> TogglesOn() const {
    std::vector<bool> on;
    for (const platform::Toggle* toggle : Menu()->MainToggles()) on.push_back(toggle->isOn());
    return on;
  }

  int dragonWindows = 0;
};

TEST_F(BattleBottomWidgetTest, TownAndFieldMapsHaveTheMenuWithSixTogglesInWindowOrderAndModeMapsNone) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  BattleBottomWidget* menu = Menu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->MainToggles().size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    const auto* info = menu->FindToggleInfo(menu->MainToggles()[i]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(static_cast<size_t>(info->windowType), i + 1);
  }
  EXPECT_EQ(menu->MainToggles()[0]->node()->name(), "Status");
  EXPECT_EQ(menu->MainToggles()[5]->node()->name(), "Summon");

  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  EXPECT_NE(Menu(), nullptr);

  user->CurrentHero()->wealth.Add(GoodsType::Chaos, 1);
  ASSERT_NE(LoadMap(MapType::Chaos, kChaos), nullptr);
  EXPECT_EQ(Menu(), nullptr);
  // Without a menu a Pop does nothing.
  BattleBottomWidget::Pop(WindowType::Skill, "1");
  Frames(5);
  EXPECT_TRUE(Open().empty());
}

TEST_F(BattleBottomWidgetTest, InventoryThenSkillBeforeTheArrivalLeavesOnlyTheSkillWindow) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  ASSERT_TRUE(ToggleOf(WindowType::Inventory)->Click());
  EXPECT_EQ(Menu()->LoadingType(), WindowType::Inventory);
  ASSERT_TRUE(ToggleOf(WindowType::Skill)->Click());
  EXPECT_EQ(Menu()->LoadingType(), WindowType::Skill);
  Frames(10);
  const std::vector<UI::UIWidget*> open = Open();
  ASSERT_EQ(open.size(), 1u);
  auto* skill = dynamic_cast<SkillWindow*>(open[0]);
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(Menu()->OpenBottomWindow(), skill);
  EXPECT_EQ(Menu()->LoadingType(), WindowType::None);
  EXPECT_EQ(TogglesOn(), (std::vector<bool>{false, false, true, false, false, false}));
  // The toggle's image is see-through while on.
  EXPECT_EQ(ToggleOf(WindowType::Skill)->GetComponent<platform::Image>()->color().a, 0.0f);
  EXPECT_EQ(ToggleOf(WindowType::Inventory)->GetComponent<platform::Image>()->color().a, 1.0f);

  // A Pop of the open window changes nothing on screen; its argument is dropped at the next change.
  BattleBottomWidget::Pop(WindowType::Skill, "4");
  Frames(5);
  EXPECT_EQ(Open(), open);
  EXPECT_TRUE(skill->pages.empty());
  EXPECT_EQ(Menu()->FindToggleInfo(ToggleOf(WindowType::Skill))->subInfo, std::optional<std::string>("4"));

  // The window's own close switches its toggle off; the menu is idle again.
  skill->OnClickClose();
  Frames(3);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(Menu()->OpenBottomWindow(), nullptr);
  EXPECT_EQ(TogglesOn(), std::vector<bool>(6, false));
  EXPECT_FALSE(Menu()->FindToggleInfo(ToggleOf(WindowType::Skill))->subInfo.has_value());

  // Reopened through a Pop, the parked window gets its page.
  BattleBottomWidget::Pop(WindowType::Skill, "2");
  Frames(5);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_EQ(dynamic_cast<SkillWindow*>(Open()[0])->pages, (std::vector<int32_t>{2}));
}

TEST_F(BattleBottomWidgetTest, TheInventoryClearsItsBadgeTakesItsPageAndClosesWhenItsToggleGoesOff) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  GameEventNewMark badges;
  badges.key = "new_mark";
  badges.OnEnable();
  UI::UIManager::Instance()->newMarkEvent = &badges;
  badges.SetNew(NewMarkType::BottomInventory, true, false);
  std::vector<std::string> pages;
  BattleBottomWidget::SetBottomWindowCreation(
      WindowType::Inventory, &CreateNextFrame<InventoryWIndow>,
      [&pages](UI::Battle::BottomWindow*, const std::string& subInfo) { pages.push_back(subInfo); });
  BattleBottomWidget::Pop(WindowType::Inventory, "PageSlotOption");
  Frames(5);
  UI::UIManager::Instance()->newMarkEvent = nullptr;
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_FALSE(badges.IsNew(NewMarkType::BottomInventory));
  EXPECT_EQ(pages, (std::vector<std::string>{"PageSlotOption"}));
  ASSERT_TRUE(ToggleOf(WindowType::Inventory)->Click());
  Frames(3);
  EXPECT_TRUE(Open().empty());
  EXPECT_EQ(Menu()->OpenBottomWindow(), nullptr);
}

TEST_F(BattleBottomWidgetTest, ATypeWithoutAWindowOrALockedFeatureSwitchesBackOff) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // Every kind has its window now: the case takes the status window's away (each case registers it again).
  BattleBottomWidget::SetBottomWindowCreation(WindowType::Status, nullptr);
  log.Clear();
  ASSERT_TRUE(ToggleOf(WindowType::Status)->Click());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bottom window not available. windowType : Status"));
  EXPECT_FALSE(ToggleOf(WindowType::Status)->isOn());
  EXPECT_EQ(Menu()->LoadingType(), WindowType::None);

  net->UpdateContentLock(R"({"values":[11]})");  // Skill
  ASSERT_TRUE(ToggleOf(WindowType::Skill)->Click());
  EXPECT_FALSE(ToggleOf(WindowType::Skill)->isOn());
  EXPECT_EQ(Menu()->LoadingType(), WindowType::None);
  EXPECT_EQ(Toasts().size(), 1u);
  Frames(5);
  EXPECT_TRUE(Open().empty());
  // The dungeon hub has no lock of its own.
  net->UpdateContentLock(R"({"values":[11,20]})");
  ASSERT_TRUE(ToggleOf(WindowType::Dungeon)->Click());
  Frames(5);
  EXPECT_EQ(Open().size(), 1u);
}

TEST_F(BattleBottomWidgetTest, TheDragonEntryWaitsForItsOpenLevelBeforeTheLock) {
  ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
  // The sample row opens at level 1; this case needs a hero below it.
  auto* row = const_cast<ZELRA::Dragon::DragonMapInfo*>(TableManager::Instance()->Get<ZELRA::Dragon::DragonMapInfo>(1));
  ASSERT_NE(row, nullptr);
  row->open_level = user->CurrentHero()->level + 1;
  net->UpdateContentLock(R"({"values":[20]})");  // DungeonDragon
  const size_t toasts = Toasts().size();
  BattleBottomWidget::Pop(WindowType::Dungeon, "Dragon");
  Frames(5);
  ASSERT_EQ(Open().size(), 1u);
  EXPECT_NE(dynamic_cast<DungeonWindow*>(Open()[0]), nullptr);
  EXPECT_EQ(dragonWindows, 0);
  ASSERT_EQ(Toasts().size(), toasts + 1);
  EXPECT_NE(Toasts().back(), "content_lock_txt");

  // At the level the lock is looked at; without it the entry window opens.
  row->open_level = user->CurrentHero()->level;
  BattleBottomWidget::Pop(WindowType::Dungeon, "6");
  Frames(5);  // the hub is already open: the argument waits for the toggle's next change
  EXPECT_EQ(dragonWindows, 0);
  Open()[0]->OnClickClose();
  Frames(3);
  BattleBottomWidget::Pop(WindowType::Dungeon, "Dragon");
  Frames(5);
  EXPECT_EQ(dragonWindows, 0);
  EXPECT_EQ(Toasts().back(), "content_lock_txt");
  net->UpdateContentLock(R"({"values":[]})");
  Open()[0]->OnClickClose();
  Frames(3);
  BattleBottomWidget::Pop(WindowType::Dungeon, "Dragon");
  Frames(5);
  EXPECT_EQ(dragonWindows, 1);
}

}  // namespace
