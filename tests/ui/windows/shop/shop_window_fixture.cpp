/*
 * Registers the shop window's template on top of the battle scene, loads the field map and opens
 * the window through the bottom menu. SetUp has to succeed before Open is called, and Open relies
 * on Window to tell when the shop is up.
 */
#include "ui/windows/shop/shop_window_fixture.h"

#include <string>

#include "platform/template_asset.h"
#include "platform/ui/toggle.h"
#include "support/content_folder.h"
#include "ui/hud/battle_bottom_widget.h"

namespace shop_window_test {

void ShopWindowFixture::SetUp() {
  BattleSceneTest::SetUp();
  // A fatal failure in the base does not end this function by itself.
  if (HasFatalFailure()) return;
  std::string error;
  const std::string address = ResourceManager::Instance()->GetPrefabAddress(ShopWindow::ClassName);
  auto prefab = platform::ReadTemplateFile(test_support::BuiltContentFolder() + "/templates/" + address + ".json", error);
  ASSERT_NE(prefab, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
  UseSampleEnglishTexts();
  ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
}

ShopWindow* ShopWindowFixture::Window() {
  ShopWindow* shop = UI::UIManager::Instance()->GetActiveWidget<ShopWindow>();
  // A closed shop may still be registered, so an inactive one counts as none.
  return shop != nullptr && shop->IsActive() ? shop : nullptr;
}

ShopWindow* ShopWindowFixture::Open() {
  using WindowType = UI::Battle::BottomWindow::WindowType;
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  // Types count from 1, toggles from 0.
  if (menu == nullptr || menu->MainToggles().size() < static_cast<size_t>(WindowType::Shop)) return nullptr;
  platform::Toggle* toggle = menu->MainToggles()[static_cast<size_t>(WindowType::Shop) - 1];
  if (!toggle->isOn()) toggle->Click();
  // Stops at the first frame with an active shop, after 30 at most.
  for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1);
  Frames(6);
  return Window();
}

}  // namespace shop_window_test
