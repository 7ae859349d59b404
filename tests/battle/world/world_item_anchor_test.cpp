// The world item anchor over the sample hero-skin atlas: an item's icon and body, and the pick-up
// circle sized to the item's image; goods show their icon with no circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/resource_manager.h"
#include "battle/characters/sprite_animator.h"
#include "battle/world/world_item_anchor.h"
#include "model/items/item_info.h"
#include "model/items/item_tables_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"
#include "test_paths.h"

namespace {

// A file that cannot be opened gives an empty string and no error, so a wrong path shows up only
// later, in the loading or the sprite checks.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Puts item rows and two atlases into the test content, loads them, and then builds an anchor with
// an icon part, a body part and a circle collider.
class WorldItemAnchorTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    // The gold's world image is a sprite of the hero-skin atlas, so that its icon shows.
    AddItems(
        "100,Goods,Goods,Gold,goods_gold,weapon_sword_001,icon_gold,0,0\n"
        "1001,Weapon,Sword,sw,sword,weapon_sword_001,icon_gold,0,0\n"
        "2001,Armor,Leather,ar,cloth,weapon_sword_001,icon_gold,0,0\n");
    AddWeapons("1001,Normal,1,true,,Melee,\n");
    AddArmors("2001,Normal,1,true,none,hero_body_001\n");
    // The atlas files come from the source tree and have to be in the content before the resource
    // load below, or the sprite names in the rows would find nothing.
    for (const char* atlas : {"atlas/new_hero", "atlas/ui/common"})
      content.AddFile(atlas, std::string(atlas) + ".json", "SpriteAtlas",
                      ReadFile(test_paths::SourceDir() + "/content/" + atlas + ".json"), {"DownloadAsset/atlas"});
    LoadToEnd();
    resources = ResourceManager::Instance();
    platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 50 && load.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(load.IsRunning());

    platform::SceneNode* root = engine->CreateNode("anchor");
    // Stays inactive until the parts, the collider and the anchor are in place, so the anchor
    // first becomes active on a complete node.
    root->SetActive(false);
    for (const char* part : {"icon", "body"}) {
      platform::SceneNode* child = root->CreateChild(part);
      child->AddComponent<platform::SpriteRenderer>();
      child->AddComponent<WorldSpriteAnimator>();
    }
    collider = root->AddComponent<platform::CircleCollider2D>();
    // A starting radius unlike the expected ones, so a Refresh that leaves the circle alone cannot
    // pass for one that sizes it.
    collider->SetRadius(99.0f);
    anchor = root->AddComponent<WorldItemAnchor>();
    root->SetActive(true);
  }

  const Item::ItemInfo* Row(int id) { return tables()->Get<Item::ItemInfo>(id); }
  // The child must exist, since the result of Find is used unchecked; only icon and body are
  // created.
  WorldSpriteAnimator* Part(const char* name) {
    return anchor->node()->Find(name)->GetComponent<WorldSpriteAnimator>();
  }

  ResourceManager* resources = nullptr;
  platform::CircleCollider2D* collider = nullptr;
  WorldItemAnchor* anchor = nullptr;
};

TEST_F(WorldItemAnchorTest, AnItemSizesTheCircleToItsImageAndGoodsGetNone) {
  // The fixture never assigns bodyAnimator, so this shows that the anchor found its body part by
  // itself.
  ASSERT_EQ(anchor->bodyAnimator.Get(), Part("body"));
  const platform::Vector2 size = resources->GetHeroskinSpriteRealSize("weapon_sword_001");
  // With a size of zero, a sized circle would look the same as the missing one of the goods.
  ASSERT_GT(size.x, 0.0f);

  // The radius is the longer side of the image, not half of it: an image of 40 by 12 would give a
  // radius of 40.
  anchor->Refresh(Row(1001), true);
  EXPECT_EQ(Part("icon")->image->sprite()->name, "weapon_sword_001") << "the world sprite";
  EXPECT_EQ(anchor->ApplyedSpriteSize, size);
  EXPECT_FLOAT_EQ(collider->radius(), std::max(size.x, size.y));

  anchor->Refresh(Row(2001), false);
  EXPECT_EQ(Part("body")->image->sprite()->name, "hero_body_001") << "an armour's body icon";
  EXPECT_FLOAT_EQ(collider->radius(), std::max(size.x, size.y)) << "kept without the resize";

  // The gold row names the same world image as the weapon, so the zero size and radius come from
  // the item being goods, not from a sprite that is missing.
  anchor->Refresh(Row(100), true);
  EXPECT_EQ(Part("icon")->image->sprite()->name, "icon_gold") << "the goods show their own icon";
  EXPECT_EQ(Part("body")->image->sprite(), nullptr) << "no body icons: the body stops";
  EXPECT_EQ(anchor->ApplyedSpriteSize, platform::Vector2(0.0f, 0.0f));
  EXPECT_FLOAT_EQ(collider->radius(), 0.0f);

  // The alpha reaches both parts, even the body, which shows no sprite at this point.
  anchor->SetAlpha(0.3f);
  EXPECT_FLOAT_EQ(Part("body")->image->color().a, 0.3f);
  EXPECT_FLOAT_EQ(Part("icon")->image->color().a, 0.3f);
}

}  // namespace
