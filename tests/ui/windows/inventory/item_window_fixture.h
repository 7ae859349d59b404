#pragma once
// The item windows and widgets over the sample tables, sprites and item display data, with the
// scene manager's hero and English texts of the test's own.
#include <memory>
#include <string>
#include <vector>

#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/framework/popup_fixture.h"

namespace inventory_test {

class ItemWindowTest : public ui_test::PopupTest {
 protected:
  ItemWindowTest();

  // An instance of a template given as JSON, switched on.
  platform::SceneNode* Make(const std::string& json);
  // Copies of an item added to the hero's inventory, at a level.
  Item::ItemData* Hold(int32_t no, int32_t count = 1, int32_t level = 0);
  // The text of an option's name key.
  static std::string OptionKey(ItemOption option);

  HeroData* hero = nullptr;
  std::vector<std::unique_ptr<platform::SceneNode>> madeTemplates;
};

}  // namespace inventory_test
