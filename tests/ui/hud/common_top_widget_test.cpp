// The top bar made from its sample template on a loaded sample map: drops picked up on a field map
// are credited to the player's hero data and marked for saving, also a drop picked up in the step
// it was spawned in; the town credits nothing.
#include "ui/hud/common_top_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "ui/framework/game_scene.h"
#include "app/scenes/plain_game_scene.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/world/world_fixture.h"
#include "core/game_event_channels.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_table.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/template_asset.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_manager.h"

namespace {

using namespace world_test;
using platform::LogLevel;

// Map, monster and item ids of the sample tables. The slime is put on every map loaded here, and
// the drops are spawned from its character data.
constexpr int kTown = 1, kField = 101;
constexpr int kSlime = 10001;
constexpr int kPotion = 20001;

// Builds what the bar needs around it: its template, a UI root with a top widget slot, a battle
// scene and the pick-up channel. A listener copies each change raised on that channel into
// wealthChanges, so a case can check both the hero's wealth and what was announced.
class CommonTopWidgetTest : public WorldFixture<FieldTestWorld> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    std::string error;
    auto prefab = platform::ReadTemplateFile(
        table_test::BuiltContentFolder() + "/templates/prefab/widget/common_top.json", error);
    ASSERT_NE(prefab, nullptr) << error;
    // Registered under the address the resource manager gives for the widget's name, so this has
    // to happen before a case opens the bar.
    ResourceManager::AddBuiltInPrefab(ResourceManager::Instance()->GetPrefabAddress("CommonTopWidget"),
                                      std::move(prefab));
    uiRoot = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "UIRoot", "components": [{"type": "Canvas"},
        {"type": "UIManager", "widgetRoots": [{"name": "TopWidget", "type": 4, "root": "TopWidget"}]}],
        "children": [{"name": "TopWidget"}]})"));
    platform::Instantiate(*uiRoot, nullptr);
    scene = engine->CreateNode("Battle")->AddComponent<PlainGameScene>(GameScene::SceneType::Battle);

    // The pick-up channel as the game has it: made by whoever enables its key first.
    wealthChannel.key = "wealth_change";
    // The key must be set first, since enabling is what makes the channel known under it.
    wealthChannel.OnEnable();
    UI::UIManager::Instance()->onChangeWealth = &wealthChannel;
    platform::SceneNode* listenerNode = engine->CreateNode("wealth_listener");
    // The listener is off while its channel and response are filled in, so that it is complete
    // when it becomes active.
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventWealthChangeListener>();
    listener->gameEvent = &wealthChannel;
    listener->response.push_back([this](WealthChangeData change) { wealthChanges.push_back(change); });
    listenerNode->SetActive(true);
  }
  void TearDown() override {
    // The manager holds a plain pointer to a member of this fixture, so it is cleared before the
    // rest is torn down.
    UI::UIManager::Instance()->onChangeWealth = nullptr;
    WorldFixture::TearDown();
  }

  // The battle load's creation of the bar on a map of the sample field table.
  CommonTopWidget* Open(int mapId) {
    // The map is loaded first because the bar is created for the hero.
    Load(mapId, {{kSlime, false}});
    CommonTopWidget* bar = CommonTopWidget::Create(&hero(), scene);
    EXPECT_NE(bar, nullptr);
    return bar;
  }
  NetworkManager* net() { return NetworkManager::Instance(); }
  // Collects the pending save data into a document that is thrown away, which leaves no marks
  // behind. Marks found afterwards come from the pick-up under test.
  void ClearMarks() {
    nlohmann::ordered_json document;
    net()->TryGetSaveDatas(document, true);
  }
  // Needs a loaded map with at least one monster on it.
  CharacterData* Monster() { return Monsters().at(0)->Data; }
  // A drop picked up at once (a touch), raising the pick-up channel of its template.
  static void PickUp(DropObject* drop) {
    // A failed ASSERT only leaves this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_NE(drop, nullptr);
    ASSERT_TRUE(drop->Get());
  }

  std::unique_ptr<platform::SceneNode> uiRoot;
  PlainGameScene* scene = nullptr;
  GameEventWealthChange wealthChannel;
  std::vector<WealthChangeData> wealthChanges;
};

TEST_F(CommonTopWidgetTest, TheBarOpensOnTheTopRootWithTheHeroData) {
  CommonTopWidget* bar = Open(kField);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->node()->parent(), UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::TopWidget));
  EXPECT_EQ(bar->ShownHeroData(), &hero());
  EXPECT_EQ(bar->ShownHero(), world->CurrentHero());
  EXPECT_TRUE(bar->IgnoreEscapeKey());
  // The field map counts as a real-time map; the town case below expects the opposite, and there
  // nothing is credited.
  EXPECT_TRUE(CommonTopWidget::IsRealtimeGetMode());
}

TEST_F(CommonTopWidgetTest, EachCounterShowsTheIconTheItemTableNamesForItsGoods) {
  CommonTopWidget* bar = Open(kField);
  ASSERT_NE(bar, nullptr);
  for (const auto& [path, goods] : {std::pair{"Gold/Icon", GoodsType::Gold}, std::pair{"Gem/Icon", GoodsType::Gem}}) {
    SCOPED_TRACE(path);
    // The expected sprite name is read from the item table, so the check follows the sample data
    // and not a fixed name.
    const std::optional<std::string> name = ItemTable::GetGoodsIconName(goods);
    ASSERT_TRUE(name.has_value());
    const platform::SceneNode* icon = bar->node()->Find(path);
    ASSERT_NE(icon, nullptr);
    const platform::Sprite* sprite = icon->GetComponent<platform::Image>()->sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, *name);
  }
}

TEST_F(CommonTopWidgetTest, PickedUpGoldAndGoodsGoIntoTheWealthAndAreMarked) {
  ASSERT_NE(Open(kField), nullptr);
  Wealth& wealth = hero().wealth;
  struct Case {
    const char* what;
    GoodsType goods;
    int amount;
    UserSheetType mark;
  };
  for (const Case& c : {Case{"gold", GoodsType::Gold, 250, UserSheetType::gold},
                        Case{"an upgrade gem", GoodsType::UpgradeGem, 7, UserSheetType::upgMetal}}) {
    SCOPED_TRACE(c.what);
    ClearMarks();
    wealthChanges.clear();
    const int64_t before = wealth[c.goods];
    // The cast gives both branches of the conditional one common pointer type.
    DropObject* drop = c.goods == GoodsType::Gold
                           ? static_cast<DropObject*>(drops->SpawnGold(c.amount, Monster(), world->dropObjectRootTransform))
                           : drops->SpawnGoods(c.goods, c.amount, Monster(), world->dropObjectRootTransform);
    // A spawned drop is registered only by the next update. A step of zero does that without
    // letting any time pass.
    drops->OnUpdate(0.0f);
    PickUp(drop);
    EXPECT_EQ(wealth[c.goods], before + c.amount);
    EXPECT_TRUE(net()->SaveUserSheetTypeList().Contains(c.mark));
    // One pick-up raises exactly one change, and its remaining count is the total after the
    // credit: with 250 gold, the old amount plus 250.
    ASSERT_EQ(wealthChanges.size(), 1u);
    EXPECT_EQ(wealthChanges[0].wealthType, c.goods);
    EXPECT_EQ(wealthChanges[0].deltaCount, c.amount);
    EXPECT_EQ(wealthChanges[0].remainCount, before + c.amount);
  }
}

TEST_F(CommonTopWidgetTest, APickedUpItemGoesIntoTheInventoryAndAsksForItsSave) {
  ASSERT_NE(Open(kField), nullptr);
  // Before the login has finished a requested save is written at once.
  std::vector<nlohmann::ordered_json> saved;
  // Takes the place of the cloud: it keeps each document it is handed and reports completion at
  // once, so the test can look at what would have been written.
  net()->cloudSave = [&saved](nlohmann::ordered_json data, NetworkManager::CloudSaveCompleted completed) {
    saved.push_back(std::move(data));
    completed(std::nullopt);
  };
  net()->loginFinished = [] { return false; };
  ClearMarks();
  const int before = hero().inventory.GetItemCount(kPotion);
  DropItem* drop = drops->SpawnItem(kPotion, Monster(), world->dropObjectRootTransform);
  drops->OnUpdate(0.0f);
  PickUp(drop);
  // The save is only requested by the pick-up; these frames let it run.
  Frames(2);
  // The hook refers to the local list of saved documents, so it is removed before the first
  // ASSERT, which could leave the test early.
  net()->cloudSave = nullptr;
  net()->loginFinished = nullptr;
  EXPECT_EQ(hero().inventory.GetItemCount(kPotion), before + drop->Amount);
  const Item::ItemData* item = hero().inventory.Get(kPotion);
  ASSERT_NE(item, nullptr);
  // The item's type decides which part of the inventory is saved, and the one document written
  // must name that part.
  const auto part = NetworkManager::ItemTypeToSaveInvenType(item->Type());
  ASSERT_TRUE(part.has_value());
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0].dump().find(platform::EnumToString(*part)) != std::string::npos) << saved[0].dump();
}

TEST_F(CommonTopWidgetTest, ADropPickedUpInTheStepOfItsSpawnIsStillCredited) {
  ASSERT_NE(Open(kField), nullptr);
  const int64_t before = hero().wealth[GoodsType::Gold];
  DropGold* drop = drops->SpawnGold(40, Monster(), world->dropObjectRootTransform);
  ASSERT_NE(drop, nullptr);
  ASSERT_EQ(drops->Get(drop->RuntimeID()), nullptr) << "not yet registered";
  logs.Clear();
  // No update has run since the spawn, so a look-up by id finds nothing yet. The gold must arrive
  // all the same, and without the error for an unknown drop.
  PickUp(drop);
  EXPECT_EQ(hero().wealth[GoodsType::Gold], before + 40);
  EXPECT_FALSE(logs.Contains(LogLevel::Error, "not find drop object"));
}

TEST_F(CommonTopWidgetTest, NothingIsCreditedInTheTownAndAnUnknownDropIsLogged) {
  CommonTopWidget* bar = Open(kTown);
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(CommonTopWidget::IsRealtimeGetMode());
  ClearMarks();
  const int64_t gold = hero().wealth[GoodsType::Gold];
  DropGold* drop = drops->SpawnGold(40, Monster(), world->dropObjectRootTransform);
  drops->OnUpdate(0.0f);
  // In the town the drop can still be picked up, as PickUp itself asserts, but the wealth, the
  // save marks and the channel must all stay untouched.
  PickUp(drop);
  EXPECT_EQ(hero().wealth[GoodsType::Gold], gold);
  EXPECT_FALSE(net()->HasChangeData());
  EXPECT_TRUE(wealthChanges.empty());

  // The bar stays open while the map under it changes to a field. It is then handed an id that
  // belongs to no drop, which must end in a logged error naming the id.
  Load(kField, {{kSlime, false}});
  logs.Clear();
  bar->OnGetDropObject(424242);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "not find drop object. id : 424242"));
}

}  // namespace
