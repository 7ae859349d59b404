/*
 * Drives a ResourceManager against a content folder filled by each test, from address lookup
 * through single loads to the whole start-up load. Tests hold platform requests to look at the
 * loaders midway, then release or fail them; released loads are given frames in which to answer.
 * Content has to be in the folder before the request that reads it is let through. Built-in
 * templates and the request hold are static state shared by the tests, so the fixture resets both
 * before and after each one.
 */
#include "resources/resource_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "app/resources/content_types.h"
#include "battle/characters/hero_fx_data.h"
#include "battle/combat/projectile_data.h"
#include "battle/world/battle_assets.h"
#include "battle/world/game_config.h"
#include "model/items/item_font_material_set.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/windows/inventory/ui_item_frame_data.h"
#include "ui/windows/inventory/ui_item_grade_data.h"
#include "ui/windows/inventory/ui_item_icon_scale_data.h"

namespace {

using platform::Assets;
using platform::LogLevel;
using platform::SceneNode;
using Address = ResourceManager::Address;

// Pastes the name into the JSON without escaping it, so it must hold no quotes or backslashes.
// "prefab/t1" becomes {"name": "prefab/t1"}.
std::string TemplateText(const std::string& name) { return R"({"name": ")" + name + R"("})"; }

// Gives each test its own content folder, no built-in templates and requests that are not held,
// whatever the test before it left behind.
class ResourceManagerTest : public platform_test::EngineTest {
 protected:
  // The folder takes the running test's name, which keeps the content of different tests apart.
  // Types are registered and the folder is set before any test body can start a load.
  ResourceManagerTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    ResourceManager::ClearBuiltInPrefabs();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    resources = ResourceManager::Instance();
  }
  // Ends whatever a test left held before lifting the hold, so no request crosses into the next
  // test. The content member is still alive here, since members are destroyed after this body.
  ~ResourceManagerTest() override {
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
    ResourceManager::ClearBuiltInPrefabs();
  }

  // A template in the test's content at `address`.
  void AddTemplate(const std::string& address) {
    // The template's own name is its address, which lets a test prove which template it was given
    // by reading name().
    content.Add(address, "templates/" + address + ".json", "Template", TemplateText(address));
  }

  // Starts empty; a test adds just the assets it needs, and an address that was not added serves
  // as a failing load.
  test_support::ContentFolder content;
  // Not owned by the fixture. A test that destroys the manager's node has to fetch this pointer
  // again before using it.
  ResourceManager* resources = nullptr;
};

// Names and addresses are compared letter for letter, so their spelling is part of what callers
// rely on. "InventoryWIndow" is a key of the table while "InventoryWindow" is not, and tidying
// either side alone would break the lookup.
TEST_F(ResourceManagerTest, WindowTemplateTableSpelledAsStored) {
  // The stored table and the older shop window's own address.
  EXPECT_EQ(resources->prefabAddressTable().size(), 111u);
  // The name doubles as the failure message, since every row is checked by the same line.
  struct Row {
    const char* name;
    const char* address;
  };
  for (const Row& row : {Row{"FadeWindow", "prefab/window/system/fade"},
                         Row{"LoadingWindow", "prefab/window/system/loading"},
                         Row{"ServerWaitWindow", "prefab/window/system/server_wait"},
                         Row{"InventoryWIndow", "prefab/window/inven_window"},
                         Row{"GoldCaveClearWindow", "preafb/window/battle/goldclave_clear_window"},
                         Row{"UIMonsterRemainCountInDragon", "preafb/window/battle/monster_remain_dragon"},
                         Row{"UIMonsterRemainCountInCow", "preafb/window/battle/monster_remain_count_cow"},
                         Row{"EqupItemInfoWindow", "prefab/window/battle/inven_item_popup"},
                         Row{"UiLoginPopup", "prefab/window/system/login_popup"},
                         Row{"DecomposeTargetsConfirmPopup", "prefab/window/battle/decompose_targets_confirm_popup"},
                         Row{"ShopWindow", "prefab/window/shop_window"},
                         Row{"Legacy.ShopWindow", "prefab/window/legacy/shop_window"}})
    EXPECT_EQ(resources->GetPrefabAddress(row.name), row.address) << row.name;

  // Capturing starts after the rows above, so the exact comparison sees just the warning of the
  // one unknown name. That lookup answers with an empty address.
  platform::LogCapture log;
  EXPECT_EQ(resources->GetPrefabAddress("InventoryWindow"), "");
  EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"해당 위젯에 대한 정보가 없습니다. 타입 : InventoryWindow"}));

  // An empty local class is enough because only its name is used. Being declared inside a function
  // in an unnamed namespace, it also shows that the enclosing scopes are left out of the key.
  class FadeWindow {};
  EXPECT_EQ(resources->GetPrefabAddress<FadeWindow>(), "prefab/window/system/fade");  // by the short class name
}

// Pins the text of the addresses, because content is stored under these exact strings and a
// changed constant would no longer find its asset.
TEST_F(ResourceManagerTest, AddressConstantsAndComposedAddresses) {
  EXPECT_STREQ(Address::Atlas::HERO, "atlas/new_hero");
  EXPECT_STREQ(Address::Prefab::UI_HERO, "prefab/ui/hero");
  EXPECT_STREQ(Address::ScriptableData::ICON_SCALE, "ui_data/item_icon_scale");
  EXPECT_STREQ(Address::Sound::BGM::ROOT, "sound/bgm/");
  EXPECT_STREQ(Address::Skeleton::FX_DEFAULT, "spine/fx/default");
  EXPECT_STREQ(Address::SpriteLib::MONSTER_SET, "sprite_library/monster_set");
  EXPECT_STREQ(GameConfig::ADDRESS, "game_data/config");
  EXPECT_STREQ(HeroFxData::ADDRESS, "game_data/hero_fx_data");
  EXPECT_EQ(ResourceManager::LOADER_COUNT, 5);

  // Each helper puts a fixed prefix before the given name, so "goldcave" becomes
  // "prefab/world/goldcave".
  EXPECT_EQ(Address::WorldTemplate("goldcave"), "prefab/world/goldcave");
  EXPECT_EQ(Address::MapTemplate("field_01"), "map/field_01");
  EXPECT_EQ(Address::SoundEffect("hit"), "sound/sfx/hit");
  EXPECT_EQ(Address::NpcSkeleton("slime"), "spine/npc/slime");
  EXPECT_EQ(Address::PetSkeleton("cat"), "spine/pet/cat");
  EXPECT_EQ(Address::EffectSkeleton("fire"), "spine/fx/fire");
  // The odd one out: it adds an ending and no folder, giving a sprite name and not an address.
  EXPECT_EQ(Address::WeaponOutlineSprite("sword_01"), "sword_01_outline_mask");
  EXPECT_EQ(Address::Music("town"), "sound/bgm/town");
  // "town" maps to one track, while "field" picks one of four at random. The seed makes the picks
  // repeat from run to run, and 200 draws leave next to no chance of missing a track if the four
  // are equally likely. Comparing whole sets also catches a number outside 1 to 4, such as
  // "field0" or "field5".
  platform::Random::InitState(7);
  std::set<std::string> fields;
  for (int i = 0; i < 200; ++i) fields.insert(Address::Music("field"));
  EXPECT_EQ(fields, (std::set<std::string>{"sound/bgm/field1", "sound/bgm/field2", "sound/bgm/field3", "sound/bgm/field4"}));
}

// Built-in templates are registered on the class, not on one manager, yet the manager's own
// lookups and loads find them too.
TEST_F(ResourceManagerTest, BuiltInTemplatesAreFoundByTheirAddress) {
  platform::LogCapture log;
  auto first = SceneNode::CreateTemplate("first");
  // Kept because the move below gives the template away, and the later checks need its identity.
  SceneNode* firstRaw = first.get();
  ResourceManager::AddBuiltInPrefab("prefab/window/system/server_wait", std::move(first));
  // A second template for a taken address is refused with an error and the first one stays, so
  // pointers already handed out keep their meaning.
  ResourceManager::AddBuiltInPrefab("prefab/window/system/server_wait", SceneNode::CreateTemplate("second"));
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"이미 존재하는 key입니다 : prefab/window/system/server_wait"}));
  EXPECT_EQ(ResourceManager::GetBuiltInPrefab("prefab/window/system/server_wait"), firstRaw);
  EXPECT_EQ(resources->GetPrefab("prefab/window/system/server_wait"), firstRaw);

  bool answered = false;
  // No frame is run before the check: a template already at hand is answered inside LoadPrefab,
  // without occupying a loader. Callers must therefore be ready for the callback before the call
  // returns.
  resources->LoadPrefab("prefab/window/system/server_wait", [&](bool ok, SceneNode* prefab) {
    answered = ok && prefab == firstRaw;
  });
  EXPECT_TRUE(answered);  // in the same call
  EXPECT_FALSE(resources->IsLoading());

  log.Clear();
  // Asking for a built-in template by an unknown address is logged as an error even with the
  // manager's log off, unlike the plain lookup further down.
  EXPECT_EQ(ResourceManager::GetBuiltInPrefab("prefab/system_notice_popup"), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"존재하지 않는 prefab key입니다 : prefab/system_notice_popup"}));
  // Lookups by address log only when the manager's log is on.
  log.Clear();
  EXPECT_EQ(resources->GetPrefab("prefab/none"), nullptr);
  EXPECT_TRUE(log.Lines().empty());
  resources->useLog = true;
  EXPECT_EQ(resources->GetPrefab("prefab/none"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "해당 프리팹을 찾을 수 없습니다. [prefab/none]"));
}

// Follows six loads over five loaders: where each one goes, what waits, and what remains once all
// have finished.
TEST_F(ResourceManagerTest, RequestsSpreadOverTheLeastBusyLoaders) {
  for (int i = 1; i <= 6; ++i) AddTemplate("prefab/t" + std::to_string(i));
  // Held requests keep every loader busy, so the way the loads were shared out can be read before
  // any of them ends.
  Assets::HoldRequests(true);
  std::vector<std::string> answered;
  for (int i = 1; i <= 6; ++i) {
    const std::string address = "prefab/t" + std::to_string(i);
    // The address is captured by value because the loop's string is gone by the time the answer
    // comes; the list outlives the loads and is taken by reference.
    resources->LoadAsset<SceneNode>(address, [&answered, address](bool ok, SceneNode*) {
      if (ok) answered.push_back(address);
    });
  }
  const auto& loaders = resources->loaders();
  ASSERT_EQ(loaders.size(), 5u);
  // Requests 1 to 5 each find an idle loader, the lowest first. At the sixth all five have one
  // load each, and the tie goes to loader 1. IDs start at 1 while the list starts at 0.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(loaders[i]->ID, i + 1);
    EXPECT_EQ(loaders[i]->CurrentAddress(), "prefab/t" + std::to_string(i + 1));
  }
  EXPECT_EQ(loaders[0]->QueuedAddresses(), (std::vector<std::string>{"prefab/t6"}));
  // Count takes in the running load as well as the queue: t1 running and t6 waiting make 2.
  EXPECT_EQ(loaders[0]->Count(), 2);
  EXPECT_TRUE(resources->IsLoading());
  // Only five loads reach the platform; the sixth waits behind the first.
  EXPECT_EQ(Assets::HeldAddresses().size(), 5u);

  // Letting only t1 through shows that finishing a load is what starts the next in that loader's
  // queue; the other four stay held.
  Assets::ContinueHeldRequest("prefab/t1");
  Frames(1);
  EXPECT_EQ(answered, (std::vector<std::string>{"prefab/t1"}));
  EXPECT_EQ(loaders[0]->CurrentAddress(), "prefab/t6");
  // The hold is lifted first so that nothing requested from here on is held again; the second call
  // then lets through the requests already waiting.
  Assets::HoldRequests(false);
  Assets::ContinueHeldRequests();
  Frames(1);
  EXPECT_EQ(answered.size(), 6u);
  EXPECT_FALSE(resources->IsLoading());
  // The finished loads left their idle loaders parked (the first loader made two), and a new load
  // takes a parked one instead of making another.
  EXPECT_EQ(loaders[0]->SleepingCount<SceneNode>(), 2u);
  EXPECT_EQ(loaders[1]->SleepingCount<SceneNode>(), 1u);
  AddTemplate("prefab/t7");
  // A null callback is accepted. With all loaders idle again the request goes to the first, whose
  // parked count drops from 2 to 1 while it runs and returns to 2 afterwards.
  resources->LoadAsset<SceneNode>("prefab/t7", nullptr);
  EXPECT_EQ(loaders[0]->SleepingCount<SceneNode>(), 1u);
  Frames(1);
  EXPECT_EQ(loaders[0]->SleepingCount<SceneNode>(), 2u);
}

// A failure must leave no trace of the address, neither as loading nor in the table, or every
// later request for it would wait on a load that has ended.
TEST_F(ResourceManagerTest, AFailedLoadFreesItsAddressForALaterLoad) {
  AddTemplate("prefab/window/box");
  Assets::HoldRequests(true);
  std::vector<std::pair<bool, SceneNode*>> answers;
  // Records each answer in order, so the three requests below can be told apart by their index.
  auto record = [&](bool ok, SceneNode* prefab) { answers.emplace_back(ok, prefab); };
  resources->LoadPrefab("prefab/window/box", record);
  // The failure is answered within this call, so no frame is needed before the check. The callback
  // gets false with a null template.
  Assets::FailHeldRequests("no network");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (std::pair<bool, SceneNode*>{false, nullptr}));
  EXPECT_FALSE(resources->IsAddressLoading("prefab/window/box"));
  EXPECT_EQ(resources->GetPrefab("prefab/window/box"), nullptr);

  Assets::HoldRequests(false);
  // The same address again, now with requests let through: it starts a fresh load and this time
  // fills the table.
  resources->LoadPrefab("prefab/window/box", record);
  Frames(1);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[1].first);
  ASSERT_NE(answers[1].second, nullptr);
  EXPECT_EQ(answers[1].second->name(), "prefab/window/box");
  EXPECT_EQ(resources->GetPrefab("prefab/window/box"), answers[1].second);

  // Loaded once, later requests are answered from the table at once.
  resources->LoadPrefab("prefab/window/box", record);
  // Checked without running a frame, since the third answer has to come straight from the table.
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[2].second, answers[1].second);
}

// Requests that arrive while their address is loading join that load: one platform request, and an
// answer for each caller.
TEST_F(ResourceManagerTest, EveryRequestForALoadingAddressIsAnsweredWhenItEnds) {
  AddTemplate("prefab/window/box");
  Assets::HoldRequests(true);
  platform::LogCapture log;
  std::vector<SceneNode*> answers;
  for (int i = 0; i < 3; ++i)
    resources->LoadPrefab("prefab/window/box", [&](bool ok, SceneNode* prefab) { answers.push_back(ok ? prefab : nullptr); });
  bool tablelessOk = false;
  // A fourth request for the same address through the general call, showing that different kinds
  // of request can wait on one load.
  resources->LoadAsset<SceneNode>("prefab/window/box", [&](bool ok, SceneNode*) { tablelessOk = ok; });
  // The first request starts the load silently; the second, third and fourth each log that it is
  // already running, which makes 3.
  EXPECT_EQ(log.Count(LogLevel::Error), 3u);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SceneNode 이미 로딩중 [prefab/window/box]"));
  EXPECT_EQ(Assets::HeldAddresses().size(), 1u);  // one load

  Assets::ContinueHeldRequests();
  Frames(1);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_NE(answers[0], nullptr);
  EXPECT_EQ(answers[1], answers[0]);
  EXPECT_EQ(answers[2], answers[0]);
  EXPECT_TRUE(tablelessOk);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);  // no table conflict
  EXPECT_FALSE(resources->IsAddressLoading("prefab/window/box"));

  // A waiter that asks again from its answer is answered by a new load or the table, never lost.
  AddTemplate("prefab/window/other");
  // From here loads run freely, since the next case is about a request made from inside an answer.
  Assets::HoldRequests(false);
  int nested = 0;
  // Nothing was added at this address, so a load that cannot succeed runs beside the one under
  // test.
  resources->LoadScriptableData("ui_data/none");
  resources->LoadPrefab("prefab/window/other", [&](bool, SceneNode*) {
    resources->LoadPrefab("prefab/window/other", [&](bool ok, SceneNode*) { nested += ok ? 1 : 0; });
  });
  // One frame for the outer answer and another in case the inner request needed a load of its own.
  // The count must end at exactly 1: neither lost nor answered twice.
  Frames(2);
  EXPECT_EQ(nested, 1);
}

// A data asset is reached by address and type together, so a right address with the wrong type
// gives null.
TEST_F(ResourceManagerTest, DataAssetsAreFoundByAddressAndType) {
  content.Add("ui_data/item_icon_scale", "ui_data/item_icon_scale.json", "UIItemIconScaleData",
              R"({"table": {"list": [{"key": "bow", "value": 1.5}]}, "defaultScale": {"x": 2, "y": 2, "z": 1}})");
  resources->LoadScriptableData("ui_data/item_icon_scale");
  Frames(1);
  UIItemIconScaleData* scale = UIItemAssets::GetUIItemIconScaleData(*resources);
  ASSERT_NE(scale, nullptr);
  // The table's one number sets x and y and leaves z at 1, so 1.5 becomes (1.5, 1.5, 1). "axe" is
  // not listed and gets defaultScale, (2, 2, 1).
  EXPECT_EQ(scale->GetIconScale("bow"), platform::Vector3(1.5f, 1.5f, 1.0f));
  EXPECT_EQ(scale->GetIconScale("axe"), platform::Vector3(2, 2, 1));
  EXPECT_EQ(resources->GetScriptableData<UIItemFrameData>("ui_data/item_icon_scale"), nullptr);  // not that type
  platform::LogCapture log;
  resources->useLog = true;
  // The grade data was never added; the lookup gives null and, with the manager's log on, says
  // which address it looked for.
  EXPECT_EQ(UIItemAssets::GetUIItemGradeData(*resources), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "해당 데이터를 찾을 수 없습니다. [ui_data/item_grade]"));
}

// Walks the start-up load stage by stage. The main batch has twelve loads, which five loaders take
// as 5, 5 and 2. IsLoaded turns true after it, but the callback waits for the battle batch as
// well, so code needing battle templates must wait for the callback.
TEST_F(ResourceManagerTest, LoadRunsTheMainBatchThenTheBattleBatch) {
  for (const char* address : {Address::Prefab::HERO, Address::Prefab::UI_HERO, Address::Prefab::MONSTER,
                              Address::Prefab::GOLD_MONSTER, Address::Prefab::SILVER_MONSTER, Address::Prefab::CREATURE,
                              Address::Prefab::ALTER, Address::Prefab::NPC, Address::Prefab::PET,
                              Address::Prefab::PROJECTILE, Address::Prefab::GOLD, Address::Prefab::GOODS,
                              Address::Prefab::DROP_ITEM_USE})
    AddTemplate(address);
  content.Add("game_data/config", "game_data/config.json", "GameConfig", R"({"levelDamageMinLevel": 300})");
  content.Add("game_data/hero_fx_data", "game_data/hero_fx_data.json", "HeroFxData", "{}");
  content.Add("ui_data/item_grade", "ui_data/item_grade.json", "UIItemGradeData", R"({"table": {"keys": [], "values": []}})");
  content.Add("ui_data/item_frame", "ui_data/item_frame.json", "UIItemFrameData", R"({"table": {"keys": [], "values": []}})");
  content.Add("ui_data/item_icon_scale", "ui_data/item_icon_scale.json", "UIItemIconScaleData", "{}");
  // Cutting the first 6 characters drops "atlas/", so "atlas/ui/common" is named "ui/common". The
  // name checks at the end of the test rely on this.
  for (const char* atlas : {Address::Atlas::UI_COMMON, Address::Atlas::UI_BATTLE, "atlas/ui/table", Address::Atlas::HERO,
                            Address::Atlas::NPC, Address::Atlas::MAP})
    content.Add(atlas, std::string(atlas) + ".json", "SpriteAtlas", R"({"name": ")" + std::string(atlas).substr(6) + R"("})");

  resources->useLog = true;
  platform::LogCapture log;
  // Set before Load starts, so that each stage stops at the platform and its addresses can be
  // read.
  Assets::HoldRequests(true);
  int callbacks = 0;
  platform::RoutineHandle load = resources->StartRoutine(resources->Load([&] { ++callbacks; }));
  EXPECT_FALSE(resources->IsLoaded());
  // The table rows' pictures have an atlas of their own, loaded with the interface's.
  EXPECT_EQ(Assets::HeldAddresses(),
            (std::vector<std::string>{"game_data/config", "game_data/hero_fx_data", "atlas/ui/common", "atlas/ui/battle",
                                      "atlas/ui/table"}));
  Assets::ContinueHeldRequests();  // the five, then the five queued behind them
  Frames(2);
  EXPECT_FALSE(resources->IsLoaded());
  // "ui_data/damage_font" was not added to this test's content. The batch still completes further
  // down, so one failed load does not stall the start-up.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"atlas/new_hero", "ui_data/item_frame", "ui_data/item_grade",
                                                               "ui_data/item_icon_scale", "ui_data/damage_font"}));
  Assets::ContinueHeldRequests();
  Frames(2);
  EXPECT_FALSE(resources->IsLoaded());
  // The last two of the twelve, leaving three loaders idle. The battle batch does not use them
  // yet: it starts only when the main batch is over.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"prefab/hero", "prefab/ui/hero"}));
  Assets::ContinueHeldRequests();
  Frames(2);
  EXPECT_TRUE(resources->IsLoaded());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading Main complete."));
  EXPECT_NE(resources->GetHeroPrefab(), nullptr);
  EXPECT_EQ(resources->GetMonsterPrefab(), nullptr);  // the battle batch is on its way
  // The battle batch has filled all five loaders, while the callback has still not been called.
  EXPECT_EQ(Assets::HeldAddresses().size(), 5u);
  EXPECT_EQ(callbacks, 0);

  Assets::HoldRequests(false);
  Assets::ContinueHeldRequests();
  // The limit of ten frames turns a load that never ends into a failed check on the next line
  // instead of a hang.
  for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(load.IsRunning());
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Loading complete."));
  for (SceneNode* prefab : {resources->GetMonsterPrefab(), resources->GetGoldMonsterPrefab(), resources->GetSliverMonsterPrefab(),
                            resources->GetCreaturePrefab(), resources->GetAlterPrefab(), resources->GetNPCPrefab(),
                            resources->GetPetPrefab(), resources->GetProjectilePrefab(), resources->GetGoldPrefab(),
                            resources->GetGoodsPrefab(), resources->GetDropItemUsePrefab()})
    EXPECT_NE(prefab, nullptr);
  ASSERT_NE(BattleAssets::GetGameConfig(), nullptr);
  // 300 is the value written to the config above, which proves the asset was read from the test's
  // content.
  EXPECT_EQ(BattleAssets::GetGameConfig()->levelDamageMinLevel, 300);
  ASSERT_NE(BattleAssets::GetHeroFxData(), nullptr);
  EXPECT_EQ(BattleAssets::GetHeroFxData()->clipTable.size(), 6u);  // the asset keeps the defaults it does not set
  ASSERT_NE(UIItemAssets::GetUIItemGradeData(*resources), nullptr);
  EXPECT_EQ(UIItemAssets::GetUIItemGradeData(*resources)->table.size(), 7u);  // an empty table gets the seven grades
  // The grades filled in for an empty table have no value of their own, so asking for one gives
  // null although the table has seven entries.
  EXPECT_EQ(UIItemAssets::GetUIItemGradeData(*resources)->Item(ItemGrade::Rare), nullptr);
  EXPECT_NE(UIItemAssets::GetUIItemFrameData(*resources), nullptr);
  // The five start-up atlases are known by their names.
  EXPECT_EQ(resources->AtlasNameOf(Address::Atlas::UI_COMMON), "ui/common");
  EXPECT_EQ(resources->AtlasNameOf(Address::Atlas::MAP), "map");
}

// Battle data is reached through static calls but belongs to the manager that loaded it. Once that
// manager is destroyed, the static lookups must answer null and not point at what is gone.
TEST_F(ResourceManagerTest, AFloorsKeptAssetsGoWithTheManagerThatLoadedThem) {
  // Stored as "projectile/arrow" with the projectile label, and looked up below by the short name
  // "arrow".
  content.Add("projectile/arrow", "projectiles/arrow.json", ProjectileData::TYPE_NAME, R"({"colliderRadius": 12})",
              {BattleAssets::PROJECTILE_LABEL});
  GameConfig config;
  // The pointer itself is kept, not a copy, as the check against &config shows. The local
  // therefore has to outlive its use, and the destruction below clears it in time.
  BattleAssets::SetGameConfig(&config);
  const platform::RoutineHandle rows = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
  for (int i = 0; i < 10 && rows.IsRunning(); ++i) Frames(1);
  ASSERT_EQ(BattleAssets::GetGameConfig(), &config);
  ASSERT_NE(ProjectileData::Find("arrow"), nullptr);

  // Destroys the node within this call, so the checks follow without a frame. It also leaves the
  // fixture's pointer stale, which is why the instance is fetched again below.
  platform::DestroyImmediate(resources->node());
  EXPECT_EQ(BattleAssets::GetGameConfig(), nullptr);
  EXPECT_EQ(ProjectileData::Find("arrow"), nullptr);  // the rows went with their manager
  // A new manager starts without them.
  resources = ResourceManager::Instance();
  ASSERT_NE(resources, nullptr);
  EXPECT_EQ(BattleAssets::GetGameConfig(), nullptr);
  platform::LogCapture log;
  EXPECT_EQ(BattleAssets::GetProjectileData(*resources, "arrow"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "로드되지 않은 충돌체 정보 입니다. arrow"));
}

// Loads the built sample content through the same start-up path, so a mismatch between the data
// files and the types reading them shows up here.
TEST_F(ResourceManagerTest, TheSampleContentLoads) {
  const std::string built = test_support::BuiltContentFolder();
  // Stops the test at once when there is no built content, with a message that names the cause.
  ASSERT_FALSE(built.empty()) << "no built content";
  // Replaces the folder set by the fixture. The manager already exists by now, so the folder
  // counts when a load runs, not when the manager is made.
  Assets::SetContentFolder(built);
  platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
  for (int i = 0; i < 20 && load.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(load.IsRunning());

  GameConfig* config = BattleAssets::GetGameConfig();
  ASSERT_NE(config, nullptr);
  // These numbers belong to the sample files. Editing that content means changing the expected
  // values here too.
  EXPECT_EQ(config->levelDamageMinLevel, 600);
  ASSERT_EQ(config->levelDamageRate.size(), 3u);
  EXPECT_FLOAT_EQ(config->levelDamageRate[0].damageRate, 0.3f);
  EXPECT_EQ(config->levelDamageRate[0].monsterNameColor, platform::Color(1, 0.2f, 0.2f, 1));
  EXPECT_EQ(config->levelDamageRateChapter7.size(), 3u);

  HeroFxData* fx = BattleAssets::GetHeroFxData();
  ASSERT_NE(fx, nullptr);
  ASSERT_EQ(fx->gradeList.size(), 2u);
  EXPECT_EQ(fx->gradeList[0].grade, ItemGrade::Legend2);  // highest threshold first
  EXPECT_EQ(fx->clipTable.at(4).fgClipName, "item_effect_red_in");
  EXPECT_EQ(fx->clipTable.at(4).r.bgClipName, "item_effect_red_r");

  UIItemFrameData* frames = UIItemAssets::GetUIItemFrameData(*resources);
  ASSERT_NE(frames, nullptr);
  ASSERT_NE(frames->Item(ItemGrade::Rare), nullptr);
  EXPECT_EQ(frames->Item(ItemGrade::Rare)->clipName, "frame_rare");
  EXPECT_FLOAT_EQ(frames->Item(ItemGrade::Rare)->clipDelay, -1.0f);
  // None has no frame of its own, so callers have to expect null for it.
  EXPECT_EQ(frames->Item(ItemGrade::None), nullptr);
  ASSERT_NE(UIItemAssets::GetUIItemGradeData(*resources), nullptr);
  EXPECT_EQ(*UIItemAssets::GetUIItemGradeData(*resources)->Item(ItemGrade::Legend2), "grade_mark_legend2");
  ASSERT_NE(UIItemAssets::GetUIItemIconScaleData(*resources), nullptr);
  EXPECT_EQ(UIItemAssets::GetUIItemIconScaleData(*resources)->GetIconScale("icon_bow_01"), platform::Vector3(1.2f, 1.2f, 1));
  // Requested separately, after the start-up load has finished, and found by address and type like
  // the other data.
  resources->LoadScriptableData("ui_data/item_font_material_set");
  Frames(1);
  const auto* fonts = resources->GetScriptableData<ItemFontMaterialSet>("ui_data/item_font_material_set");
  ASSERT_NE(fonts, nullptr);
  ASSERT_NE((*fonts)[ItemGrade::Legend2], nullptr);
  EXPECT_EQ((*fonts)[ItemGrade::Legend2]->name, "font_item_name_legend2");

  // The system windows' templates, and the built-in spinner read from its file.
  int loaded = 0;
  // Both requests share one counter that only a success raises, so 2 means that neither template
  // failed.
  for (const char* address : {"prefab/window/system/fade", "prefab/window/system/loading"})
    resources->LoadPrefab(address, [&](bool ok, SceneNode*) { loaded += ok ? 1 : 0; });
  Frames(1);
  EXPECT_EQ(loaded, 2);
  std::string error;
  // Read by its path, past the manager and the catalog. The error text is printed if no template
  // comes back.
  auto spinner = platform::ReadTemplateFile(built + "/templates/builtin/prefab/window/system/server_wait.json", error);
  EXPECT_NE(spinner, nullptr) << error;
}

}  // namespace
