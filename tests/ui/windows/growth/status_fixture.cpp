/*
 * Reads the built JSON template of the status window, lets a case edit it, registers the result as
 * a built-in prefab and then loads the field map with a hero of known level, stats and gems. From
 * there a case opens the window through the bottom bar's toggle; the lookups for the window, its
 * growth page and its add buttons return null when the target is absent. The helpers keep no state
 * of their own and work on the current hero, the active widgets and the base fixture's list of
 * saves.
 */
#include "ui/windows/growth/status_fixture.h"

#include <fstream>

#include "core/game_context.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/template_asset.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "resources/resource_manager.h"
#include "support/content_folder.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/growth/status_content_growth.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/growth/ui_stat_add_button.h"

namespace status_test {

namespace {

std::string WindowFile() {
  return test_support::BuiltContentFolder() + "/templates/" +
         ResourceManager::Instance()->GetPrefabAddress(StatusWindow::ClassName) + ".json";
}

}  // namespace

void StatusTest::SetUp() {
  BattleSceneTest::SetUp();
  // A fatal failure in the base SetUp only returns from that function, so it has to be checked
  // here before going on.
  if (HasFatalFailure()) return;
  std::ifstream in(WindowFile());
  ASSERT_TRUE(in.good()) << WindowFile();
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(in);
  EditWindowTemplate(json);
  auto prefab = platform::ReadTemplate(platform::AssetJson::parse(json.dump()));
  ASSERT_NE(prefab, nullptr);
  // Registered before the map loads and before a case can open the window, under the same address
  // that named the file in WindowFile.
  ResourceManager::AddBuiltInPrefab(ResourceManager::Instance()->GetPrefabAddress(StatusWindow::ClassName),
                                    std::move(prefab));
  UseSampleEnglishTexts();
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
  hero().stat.Reset();
  hero().level = 60;
  hero().wealth.Set(GoodsType::Gem, 1000);
}

HeroData& StatusTest::hero() { return *GameContext::GetCurrentHeroData(); }

StatusWindow* StatusTest::Window() {
  StatusWindow* window = UI::UIManager::Instance()->GetActiveWidget<StatusWindow>();
  return window != nullptr && window->IsActive() ? window : nullptr;
}

platform::Toggle* StatusTest::StatusToggle() {
  BattleBottomWidget* bar = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  if (bar == nullptr) return nullptr;
  // The bar's toggles stand in window-kind order from Status 1.
  return bar->MainToggles().at(static_cast<size_t>(UI::Battle::BottomWindow::WindowType::Status) - 1);
}

StatusWindow* StatusTest::Open() {
  platform::Toggle* toggle = StatusToggle();
  EXPECT_NE(toggle, nullptr);
  if (toggle == nullptr) return nullptr;
  // Clicked only while off, so calling Open again does not click a toggle that is already on.
  if (!toggle->isOn()) toggle->Click();
  for (int i = 0; i < 60 && Window() == nullptr; ++i) Frames(1);
  Frames(2);
  return Window();
}

StatusContentGrowth* StatusTest::Growth(StatusWindow* window) {
  return window != nullptr && !window->Pages().empty() ? dynamic_cast<StatusContentGrowth*>(window->Pages()[0]) : nullptr;
}

UIStatAddButton* StatusTest::AddButton(StatusContentGrowth* page, StatType stat) {
  if (page == nullptr) return nullptr;
  for (UIStatAddButton* button : page->AddButtons())
    if (button->statType == stat) return button;
  return nullptr;
}

// Rounds the level up so that its points cover `free`, then books the surplus as Strength. At 5
// points a level, 7 free points give level (7 + 4) / 5 = 2 and Strength 10 - 7 = 3; 0 free points
// give level 0, raised to 1, with all 5 points spent.
void StatusTest::SetFreePoints(int64_t free) {
  const int32_t perLevel = ConstantDataTable::CharacterStatPointPerLevel();
  hero().stat.Reset();
  hero().level = static_cast<int>((free + perLevel - 1) / perLevel);
  if (hero().level < 1) hero().level = 1;
  hero().stat.str = static_cast<double>(static_cast<int64_t>(hero().level) * perLevel - free);
  // The hero character's final stats follow, as after a level-up.
  NetworkManager::Instance()->ApplyToHeroStatData([] {}, false);
}

void StatusTest::Tap(StatusContentGrowth* page, StatType stat) {
  UIStatAddButton* button = AddButton(page, stat);
  ASSERT_NE(button, nullptr);
  button->OnPointerDown();
  Frames(1);
  button->OnPointerUp();
}

void StatusTest::PickRatio(StatusContentGrowth* page, int index) {
  // A negative index turns into a huge size_t and fails here too.
  ASSERT_GT(page->RatioToggles().size(), static_cast<size_t>(index));
  page->RatioToggles()[static_cast<size_t>(index)]->Click();
}

// Gives up silently after 120 frames, so the caller has to check the number of saves itself.
void StatusTest::RunUntilSaved(size_t count) {
  for (int i = 0; i < 120 && saved.size() < count; ++i) Frames(1);
}

std::string StatusTest::Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }

}  // namespace status_test
