#include "ui/windows/inventory/item_window_fixture.h"

#include "app/scenes/game_scene_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/template_asset.h"

namespace inventory_test {

ItemWindowTest::ItemWindowTest() {
  InstallTexts({{"notown", "Not owned"},
                {"ui_equip_unavailable_target", "Unavailable"},
                {"cancel", "Cancel"},
                {"select", "Select"},
                {"nlv", "Lv.[level]"},
                {"max_level", "Max Level"},
                {OptionKey(ItemOption::PhysicalDamage), "Physical Damage"},
                {OptionKey(ItemOption::PhysicalCritical), "Physical Critical"},
                {OptionKey(ItemOption::AttackSpeedWeapon), "Attack Speed"},
                {OptionKey(ItemOption::PhysicalDefence), "Physical Defence"},
                {OptionKey(ItemOption::MaxHP), "Max HP"},
                {"Sword", "Sword"}});
  // The scene manager holds the player; switched off, it does not boot the game over the test.
  GameSceneManager::Instance()->SetEnabled(false);
  LoadSampleTables();
  platform::RoutineHandle resourcesLoad = resources->StartRoutine(resources->Load(nullptr));
  for (int i = 0; i < 60 && resourcesLoad.IsRunning(); ++i) Frames(1);
  platform::RoutineHandle uiLoad = manager->StartRoutine(manager->Load());
  for (int i = 0; i < 60 && uiLoad.IsRunning(); ++i) Frames(1);
  // The scene manager outlives a case: each starts from an empty player.
  GameSceneManager::Instance()->userData->Reset();
  hero = GameSceneManager::Instance()->userData->CurrentHero();
}

platform::SceneNode* ItemWindowTest::Make(const std::string& json) {
  madeTemplates.push_back(platform::ReadTemplate(platform::AssetJson::parse(json)));
  return platform::Instantiate(*madeTemplates.back(), nullptr);
}

Item::ItemData* ItemWindowTest::Hold(int32_t no, int32_t count, int32_t level) {
  Item::ItemData* item = hero->inventory.AddItem(no, count);
  if (item != nullptr) item->level = level;
  return item;
}

// Options declare no string keys of their own: the key is the member's name.
std::string ItemWindowTest::OptionKey(ItemOption option) { return platform::EnumToString(option); }

}  // namespace inventory_test
