// Map templates, skeleton data, the monster sprite-library set and look-type atlases of the
// resource manager, over a content folder of each test's own.
#include <gtest/gtest.h>

#include "resources/asset_set.h"
#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "model/items/reward_item_data.h"
#include "model/items/reward_sprites.h"
#include "platform/animation/skeleton_data.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/template_asset.h"
#include "support/content_folder.h"
#include "ui/framework/ui_item_assets.h"

namespace {

using platform::Assets;
using platform::LogLevel;
using platform::RoutineHandle;
using platform::SceneNode;

// Gives each test its own content folder and the shared means to fill it and to run the resource
// manager's loading routines. Tests hold requests back to see which addresses are asked for, and
// then let them continue or fail at a chosen moment.
class ResourceKindsTest : public platform_test::EngineTest {
 protected:
  ResourceKindsTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    Assets::SetContentFolder(content.path());
    Assets::HoldRequests(false);
    resources = ResourceManager::Instance();
  }
  ~ResourceKindsTest() override {
    // Some tests end with requests still on hold. They are failed here and holding is turned off,
    // since both are static state that the next test would inherit.
    Assets::FailHeldRequests("test over");
    Assets::HoldRequests(false);
  }

  // The image name is pasted into the JSON unescaped, so it must not contain quotes or
  // backslashes. The same name forms the address under "map/".
  void AddMap(const std::string& img) {
    content.Add("map/" + img, "maps/" + img + ".json", "Template", R"({"name": ")" + img + R"("})");
  }
  void AddSkeleton(const std::string& address, const std::string& json) {
    content.Add(address, address + ".json", "SkeletonDataAsset", json);
  }
  // Steps frames until the routine ends (at most `limit`); whether it ended.
  bool RunOut(const RoutineHandle& routine, int limit = 10) {
    // A routine that has already ended costs no frame. The limit turns one that never ends into a
    // failed check instead of a hang.
    for (int i = 0; i < limit && routine.IsRunning(); ++i) Frames(1);
    return !routine.IsRunning();
  }

  test_support::ContentFolder content;
  ResourceManager* resources = nullptr;
};

TEST_F(ResourceKindsTest, TwoMapsAreHeldAndAThirdReleasesTheOldest) {
  for (const char* img : {"A", "B", "C"}) AddMap(img);
  // Each map is loaded to its end before the next begins, so the order of loading, which decides
  // what is released first, is A and then B.
  for (const char* img : {"A", "B"}) ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadMapPrefab(img))));
  ASSERT_NE(resources->GetMapPrefab("A"), nullptr);
  EXPECT_EQ(resources->GetMapPrefab("A")->name(), "A");
  // One reference is held for a loaded map. It must fall to 0 on release, or the asset would stay
  // in memory although the manager no longer knows it.
  EXPECT_EQ(Assets::ReferenceCount("map/A"), 1);

  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadMapPrefab("C"))));
  EXPECT_EQ(resources->GetMapPrefab("A"), nullptr);
  EXPECT_EQ(resources->GetPrefab("map/A"), nullptr);  // gone from the template table too
  EXPECT_EQ(Assets::ReferenceCount("map/A"), 0);      // its request is given up
  EXPECT_NE(resources->GetMapPrefab("B"), nullptr);
  EXPECT_NE(resources->GetMapPrefab("C"), nullptr);

  // A is loaded again, and that releases B.
  Assets::HoldRequests(true);
  RoutineHandle again = resources->StartRoutine(resources->LoadMapPrefab("A"));
  // The held address proves that the released map is really requested again and not found in some
  // table left over.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"map/A"}));
  // Holding is turned off before the waiting request continues, so that anything asked for
  // afterwards passes straight through.
  Assets::HoldRequests(false);
  Assets::ContinueHeldRequests();
  ASSERT_TRUE(RunOut(again));
  EXPECT_NE(resources->GetMapPrefab("A"), nullptr);
  EXPECT_EQ(resources->GetMapPrefab("B"), nullptr);
  // The queue runs from the oldest to the newest. It was B, C before A came back, so B was dropped
  // from the front and A added at the end.
  EXPECT_EQ(resources->loadedMapBgQueue(), (std::deque<std::string>{"map/C", "map/A"}));

  // A held map ends at once without a load.
  Assets::HoldRequests(true);
  RoutineHandle held = resources->StartRoutine(resources->LoadMapPrefab("C"));
  // The routine ends inside StartRoutine, before any frame is stepped, because the map is found
  // before the first wait.
  EXPECT_FALSE(held.IsRunning());
  EXPECT_TRUE(Assets::HeldAddresses().empty());
}

TEST_F(ResourceKindsTest, MapRequestsOfALoadingImageAllEndAndAFailureRecordsNothing) {
  AddMap("A");
  Assets::HoldRequests(true);
  RoutineHandle first = resources->StartRoutine(resources->LoadMapPrefab("A"));
  RoutineHandle second = resources->StartRoutine(resources->LoadMapPrefab("A"));
  // The second routine joins the request already under way instead of making its own, so one
  // address is on hold for two waiting routines.
  EXPECT_EQ(Assets::HeldAddresses().size(), 1u);
  Assets::ContinueHeldRequests();
  EXPECT_TRUE(RunOut(first));
  EXPECT_TRUE(RunOut(second));
  EXPECT_NE(resources->GetMapPrefab("A"), nullptr);
  EXPECT_EQ(resources->loadedMapBgQueue(), (std::deque<std::string>{"map/A"}));  // recorded once

  RoutineHandle missing = resources->StartRoutine(resources->LoadMapPrefab("nowhere"));
  RoutineHandle waiting = resources->StartRoutine(resources->LoadMapPrefab("nowhere"));
  // Holding is still on from above, so both routines are waiting when the failure arrives. It must
  // end the one that asked as well as the one that only joined in, or the second would wait for
  // ever.
  Assets::FailHeldRequests("no such map");
  EXPECT_TRUE(RunOut(missing));
  EXPECT_TRUE(RunOut(waiting));
  EXPECT_EQ(resources->GetMapPrefab("nowhere"), nullptr);
  // A failed map takes no place in the queue. If it did, it would push out a map that is in use.
  EXPECT_EQ(resources->loadedMapBgQueue().size(), 1u);
}

TEST_F(ResourceKindsTest, SkeletonListsLoadEachAddressOnceAndEndWhenNoneIsLoading) {
  AddSkeleton("spine/npc/slime", R"({"name": "slime", "skeleton": {"animations": []}})");
  AddSkeleton("spine/npc/wolf", R"({"name": "wolf", "skeleton": {"animations": []}})");
  Assets::HoldRequests(true);
  std::vector<bool> answers;
  // This single load starts first, so the list below meets an address that is already loading,
  // besides one it names twice and one that does not exist.
  resources->LoadNPCSpineData("spine/npc/slime", [&](bool ok, platform::SkeletonDataAsset*) { answers.push_back(ok); });
  RoutineHandle list = resources->StartRoutine(
      resources->LoadNPCSpineDatas({"spine/npc/slime", "spine/npc/wolf", "spine/npc/slime", "spine/npc/none"}));
  // Four names in the list and the earlier load come down to three requests, in the order of their
  // first mention.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"spine/npc/slime", "spine/npc/wolf", "spine/npc/none"}));
  // The routine has to stay alive over several frames as long as any address is still loading.
  Frames(3);
  EXPECT_TRUE(list.IsRunning());
  Assets::ContinueHeldRequest("spine/npc/slime");
  Assets::ContinueHeldRequest("spine/npc/wolf");
  Frames(2);
  EXPECT_TRUE(list.IsRunning());  // the missing one still loads
  EXPECT_EQ(answers, std::vector<bool>{true});
  // A failed address counts as no longer loading. That was the last one, so the list ends although
  // one of its skeletons is missing.
  Assets::FailHeldRequest("spine/npc/none", "missing");
  EXPECT_TRUE(RunOut(list));

  ASSERT_NE(resources->GetNPCSpineData("spine/npc/wolf"), nullptr);
  EXPECT_EQ(resources->GetNPCSpineData("spine/npc/wolf")->assetName(), "wolf");
  platform::LogCapture log;
  // The capture starts just before this lookup, so the one expected warning is the lookup's and
  // not something from the load.
  EXPECT_EQ(resources->GetNPCSpineData("spine/npc/none"), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Warning), (std::vector<std::string>{"not found NPC spine data. address : spine/npc/none"}));

  // Loaded addresses answer at once; an empty list ends on its first check.
  EXPECT_FALSE(resources->StartRoutine(resources->LoadNPCSpineDatas({"spine/npc/wolf"})).IsRunning());
  EXPECT_FALSE(resources->StartRoutine(resources->LoadNPCSpineDatas({})).IsRunning());
}

TEST_F(ResourceKindsTest, TheDamageEventTableKeepsTheFirstAttackDamageOfEachAnimation) {
  // The asset is read from text directly, without a request. "attack" has three attack_damage
  // events over two timelines, "skill" has its own in the second event timeline, and "idle" has
  // none.
  platform::SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "slime", "skeleton": {"animations": [
      {"name": "attack", "timelines": [
          {"type": "bone"},
          {"type": "event", "events": [{"name": "attack_sound", "time": 0.1}, {"name": "attack_damage", "time": 0.4},
                                       {"name": "attack_damage", "time": 0.8}]},
          {"type": "event", "events": [{"name": "attack_damage", "time": 0.2}]}]},
      {"name": "skill", "timelines": [
          {"type": "event", "events": [{"name": "skill_start", "time": 0.2}]},
          {"type": "event", "events": [{"name": "attack_damage", "time": 0.7}]}]},
      {"name": "idle", "timelines": [{"type": "event", "events": [{"name": "blink", "time": 0.5}]}]}]}})");
  const ResourceManager::SpineDamageEventTable* table = resources->GetSpineDamageEventTable(&asset);
  ASSERT_NE(table, nullptr);
  // First means first in the order of the file, not earliest in time: "attack" gives 0.4 although
  // a later timeline has one at 0.2. For "skill" the search goes on past a timeline without the
  // event. "idle" gets no entry.
  EXPECT_EQ(*table, (ResourceManager::SpineDamageEventTable{{"attack", 0.4f}, {"skill", 0.7f}}));
  EXPECT_EQ(resources->GetSpineDamageEventTable(&asset), table);  // cached by the asset's name

  platform::SkeletonDataAsset empty;
  // An asset with a name but no skeleton can be read, and the missing data comes to light when its
  // table is asked for.
  empty.ReadAssetText(R"({"name": "broken"})");
  platform::LogCapture log;
  EXPECT_EQ(resources->GetSpineDamageEventTable(&empty), nullptr);
  EXPECT_EQ(resources->GetSpineDamageEventTable(&empty), nullptr);  // not cached: logged again
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>(2, "skeleton data is null!. asset name : broken")));
}

TEST_F(ResourceKindsTest, TheMonsterSpriteLibrarySetLoadsOnceAndFindsEntriesByName) {
  // The third entry repeats the first one's name with another sprite, so the sprite found later
  // tells which of the two was kept.
  content.Add("sprite_library/monster_set", "sprite_library/monster_set.json", "MonsterSpriteLibrarySet",
              R"({"list": [
                  {"name": "slime", "categories": [{"name": "body", "labels": [{"name": "idle", "atlas": "npc", "sprite": "mob_slime"}]}]},
                  {"name": "wolf"},
                  {"name": "slime", "categories": [{"name": "body", "labels": [{"name": "idle", "atlas": "npc", "sprite": "other"}]}]}]})");
  // Asked before the log capture begins, so whatever this lookup may log does not enter the exact
  // comparison below.
  EXPECT_EQ(resources->GetMonsterSpriteLibraryAsset("slime"), nullptr);  // no set yet
  platform::LogCapture log;
  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadMonsterSpriteLibrarySet())));
  // A repeated key is reported but does not fail the load: the other entries are registered and
  // the set can be used.
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "MonsterSpriteLibrarySet 테이블 등록에 실패하였습니다. 중복된 키가 있는지 확인해 주세요. key :slime"}));
  platform::SpriteLibraryAsset* slime = resources->GetMonsterSpriteLibraryAsset("slime");
  ASSERT_NE(slime, nullptr);
  ASSERT_NE(slime->Find("body", "idle"), nullptr);
  EXPECT_EQ(slime->Find("body", "idle")->spriteName, "mob_slime");  // the first entry of the key stays
  EXPECT_NE(resources->GetMonsterSpriteLibraryAsset("wolf"), nullptr);
  EXPECT_EQ(resources->GetMonsterSpriteLibraryAsset("orc"), nullptr);

  MonsterSpriteLibrarySet* set = resources->monsterSpriteLibSet();
  Assets::HoldRequests(true);
  // With requests on hold, a routine that ends at once and leaves no held address shows that the
  // loaded set is reused. The unchanged pointer confirms it.
  EXPECT_FALSE(resources->StartRoutine(resources->LoadMonsterSpriteLibrarySet()).IsRunning());
  EXPECT_TRUE(Assets::HeldAddresses().empty());
  EXPECT_EQ(resources->monsterSpriteLibSet(), set);
}

TEST_F(ResourceKindsTest, AFailedSpriteLibrarySetLoadEndsAndIsTriedAgain) {
  Assets::HoldRequests(true);
  RoutineHandle load = resources->StartRoutine(resources->LoadMonsterSpriteLibrarySet());
  // The request fails while the routine waits for it. The routine must end and must not leave the
  // set marked as loading.
  Assets::FailHeldRequests("offline");
  EXPECT_TRUE(RunOut(load));
  EXPECT_EQ(resources->monsterSpriteLibSet(), nullptr);
  RoutineHandle again = resources->StartRoutine(resources->LoadMonsterSpriteLibrarySet());
  // A new request goes out, so the earlier failure was not remembered. It stays on hold, and the
  // destructor ends it.
  EXPECT_EQ(Assets::HeldAddresses(), (std::vector<std::string>{"sprite_library/monster_set"}));
}

TEST_F(ResourceKindsTest, HeroSkinsByLookTypeComeFromTheAtlasLoadedForIt) {
  content.Add("atlas/hair", "atlas/hair.json", "SpriteAtlas",
              R"({"name": "hair", "sprites": [{"name": "hair_01", "rect": [8, 8]}]})");
  // The common UI atlas carries the picture that stands in for missing sprites, which the last
  // check of this test depends on.
  content.Add("atlas/ui/common", "atlas/ui/common.json", "SpriteAtlas",
              R"({"name": "ui_common", "sprites": [{"name": "undefined_image", "rect": [4, 4]}]})");
  platform::LogCapture log;
  // Before the start-up load is done, a skin lookup gives null and one error about readiness, even
  // for a name that the content holds.
  EXPECT_EQ(resources->GetHeroSkinSprite(LookType::Hair, "hair_01"), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"ResourceManager 가 아직 준비되지 않았습니다."}));

  // The start-up load (its other assets missing here) registers no look types.
  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->Load(nullptr)), 20));
  // The manager counts as loaded although most of the start-up assets do not exist in this small
  // folder, so missing content does not block the start.
  ASSERT_TRUE(resources->IsLoaded());
  // One atlas is registered for two look types. The frames after it let the request finish, so the
  // repeated call meets an atlas that is already loaded.
  resources->LoadAtals("atlas/hair", {LookType::Hair, LookType::FacialHair});
  Frames(2);
  // A second load of the address with other types changes nothing.
  resources->LoadAtals("atlas/hair", {LookType::Hat});
  Frames(2);
  const platform::Sprite* hair = resources->GetHeroSkinSprite(LookType::Hair, "hair_01");
  ASSERT_NE(hair, nullptr);
  EXPECT_EQ(hair->name, "hair_01");
  // Both types lead to the same atlas, so the very same sprite object comes back.
  EXPECT_EQ(resources->GetHeroSkinSprite(LookType::FacialHair, "hair_01"), hair);
  log.Clear();
  EXPECT_EQ(resources->GetHeroSkinSprite(LookType::Hat, "hat_01"), nullptr);
  EXPECT_EQ(log.Texts(LogLevel::Error),
            (std::vector<std::string>{"ResourceManager.GetHeroSkinSprite(Hat, hat_01) 스킨을 찾을 수 없습니다."}));
  // A skin the atlas lacks falls back like any sprite.
  log.Clear();
  // Here the type has its atlas and only the sprite is missing, which is the milder case: the
  // caller gets a picture it can show.
  const platform::Sprite* fallback = resources->GetHeroSkinSprite(LookType::Hair, "hair_99");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->name, "undefined_image");
}

TEST_F(ResourceKindsTest, TheSampleContentHoldsTheKindsTheGameAsksFor) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  // The built content replaces the test's folder before the start-up load, so that the load finds
  // its real assets.
  Assets::SetContentFolder(built);
  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->Load(nullptr)), 30));
  // The battle batch brings the default effect skeleton.
  const ResourceManager::SpineDamageEventTable* fx =
      resources->GetSpineDamageEventTable(resources->GetNPCSpineData(ResourceManager::Address::Skeleton::FX_DEFAULT));
  ASSERT_NE(fx, nullptr);
  // These times come from the sample content, so a change to that skeleton's hit events has to be
  // repeated here.
  EXPECT_EQ(*fx, (ResourceManager::SpineDamageEventTable{{"hit", 0.05f}, {"slash", 0.15f}}));

  // Every map image of the field table has its template; the creature and monster looks load.
  for (const char* img : {"map_town", "map_field_01", "map_field_02", "map_field_03", "map_field_04", "map_field_05"}) {
    // Two maps are held at a time, so each template is checked right after its own load. By the
    // end of the loop the first ones have been released again.
    ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadMapPrefab(img)))) << img;
    EXPECT_NE(resources->GetMapPrefab(img), nullptr) << img;
  }
  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadNPCSpineDatas({"spine/npc/slime", "spine/npc/summon_wolf"}))));
  const ResourceManager::SpineDamageEventTable* slime =
      resources->GetSpineDamageEventTable(resources->GetNPCSpineData("spine/npc/slime"));
  ASSERT_NE(slime, nullptr);
  EXPECT_EQ(*slime, (ResourceManager::SpineDamageEventTable{{"attack", 0.4f}}));  // the first of its two
  EXPECT_NE(resources->GetNPCSpineData("spine/npc/summon_wolf"), nullptr);

  // The monster libraries name sprites that the monster atlas holds.
  ASSERT_TRUE(RunOut(resources->StartRoutine(resources->LoadMonsterSpriteLibrarySet())));
  ASSERT_NE(resources->monsterSpriteLibSet(), nullptr);
  // Starts after the loads, so the error count below covers the sprite lookups alone.
  platform::LogCapture log;
  for (const auto& library : resources->monsterSpriteLibSet()->list)
    for (const platform::SpriteLibraryAsset::Entry& entry : library->entries()) {
      const platform::Sprite* sprite = resources->GetSprite(SpriteKey{entry.atlasName, entry.spriteName});
      ASSERT_NE(sprite, nullptr) << library->name();
      EXPECT_EQ(sprite->name, entry.spriteName) << library->name();
    }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);

  // The UI data's pictures resolve in the UI atlas.
  const platform::Sprite* badge = UIItemAssets::GetItemGradeSprite(*resources, ItemGrade::Rare);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->name, "grade_mark_rare");
  // The frame comes as a pair of sprites, the background first and the foreground second.
  const auto [frameBg, frameFg] = UIItemAssets::GetItemFrameSprites(*resources, ItemGrade::Rare);
  ASSERT_NE(frameBg, nullptr);
  ASSERT_NE(frameFg, nullptr);
  EXPECT_EQ(frameBg->name, "frame_bg_rare");
  EXPECT_EQ(frameFg->name, "frame_fg_rare");
  EXPECT_EQ(UIItemAssets::GetItemGradeSprite(*resources, ItemGrade::None), nullptr);  // no picture for no grade
}

TEST_F(ResourceKindsTest, RewardSpritesAreResolvedThroughTheCache) {
  content.Add("atlas/ui/common", "atlas/ui/common.json", "SpriteAtlas",
              R"({"name": "ui_common", "sprites": [{"name": "undefined_image"}, {"name": "icon_gold"}]})");
  content.Add("atlas/new_hero", "atlas/new_hero.json", "SpriteAtlas", R"({"name": "new_hero", "sprites": [{"name": "body_1"}]})");
  // The atlases are loaded one by one here, without the start-up load. Sprites can be found as
  // soon as their atlas has arrived.
  resources->LoadAtals("atlas/ui/common");
  resources->LoadAtals("atlas/new_hero");
  Frames(2);
  Item::RewardItemData reward;
  EXPECT_TRUE(Item::GetRewardSprites(*resources, reward).empty());  // a record without icons
  reward.icons = Item::RewardItemData::SpriteList{{Item::RewardItemData::UI_ATLAS, "icon_gold"}};
  // The three entries cover the three outcomes: a sprite that exists, one that its loaded atlas
  // lacks, and one whose atlas was never loaded.
  reward.bodyIcons = Item::RewardItemData::SpriteList{{Item::RewardItemData::HERO_SKIN_ATLAS, "body_1"},
                                                      {Item::RewardItemData::HERO_SKIN_ATLAS, "body_9"},
                                                      {"atlas/pet", "cat"}};
  const std::vector<const platform::Sprite*> icons = Item::GetRewardSprites(*resources, reward);
  ASSERT_EQ(icons.size(), 1u);
  ASSERT_NE(icons[0], nullptr);
  EXPECT_EQ(icons[0]->name, "icon_gold");
  platform::LogCapture log;
  // The last argument selects the body icons. Without it, as above, the plain icons are resolved.
  const std::vector<const platform::Sprite*> body = Item::GetRewardSprites(*resources, reward, true);
  // The result keeps one place for each entry, even where no sprite was found, so positions match
  // the record's list and callers have to expect null.
  ASSERT_EQ(body.size(), 3u);
  ASSERT_NE(body[0], nullptr);
  EXPECT_EQ(body[0]->name, "body_1");
  ASSERT_NE(body[1], nullptr);
  EXPECT_EQ(body[1]->name, "undefined_image");  // the fallback for a skin the atlas lacks
  EXPECT_EQ(body[2], nullptr);                  // an atlas that is not loaded
  EXPECT_TRUE(log.Contains(LogLevel::Error, "로딩되지 않은 아틀라스 주소 입니다. atlas/pet"));
}

TEST_F(ResourceKindsTest, AssetSetsWriteWhatTheyRead) {
  SpineDataSet set;
  // The list holds a full skeleton, a null and an entry with a name alone, since all three must
  // survive being written and read.
  set.ReadAssetText(R"({"list": [{"name": "a", "skeleton": {"animations": [{"name": "hit", "duration": 0.5,
      "timelines": [{"type": "event", "events": [{"name": "attack_damage", "time": 0.25}]}]}]}}, null, {"name": "b"}]})");
  // The null keeps its place in the list, and the lookups by name below have to get past it to
  // reach "b".
  ASSERT_EQ(set.list.size(), 3u);
  ASSERT_NE(set["a"], nullptr);
  EXPECT_EQ(set["b"]->GetSkeletonData(), nullptr);
  SpineDataSet copy;
  copy.ReadAssetText(set.WriteAssetText());
  // Comparing two written texts avoids depending on the spacing or key order of the source text
  // above.
  EXPECT_EQ(copy.WriteAssetText(), set.WriteAssetText());
  ASSERT_NE(copy["a"], nullptr);
  // Equal texts would also result if both sides had lost the same data, so the copy's animation,
  // event and times are checked as well.
  ASSERT_NE(copy["a"]->GetSkeletonData(), nullptr);
  const platform::SkeletonAnimation* hit = copy["a"]->GetSkeletonData()->FindAnimation("hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_FLOAT_EQ(hit->duration, 0.5f);
  ASSERT_EQ(hit->timelines.size(), 1u);
  EXPECT_FLOAT_EQ(hit->timelines[0].events[0].time, 0.25f);
}

}  // namespace
