// The hero's pet on a map: the world places it on maps that allow pets and finishes it elsewhere,
// its magnet pulls the landed drops around it, its AI walks to the drops near the master or keeps
// beside him, and its look shows only the latest skeleton asked for.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "app/scenes/battle_scene.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_action_controller.h"
#include "battle/characters/pet_ai_controller.h"
#include "battle/characters/pet_look.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/npc_data.h"
#include "battle/world/world_fixture.h"
#include "core/game_event_channels.h"
#include "data/pet_data.h"
#include "platform/animation/skeleton_instance.h"

namespace {

using namespace world_test;
using ZELRA::Pet;
using ZELRA::PetAIController;
using ZELRA::PetRuntimeData;

constexpr int kTown = FieldMapTable::TownMapID;
constexpr int kField = 101;

// The pet template as the content has it: its two actions, its look and the look's skeleton.
std::unique_ptr<platform::SceneNode> PetTemplate() {
  auto node = platform::SceneNode::CreateTemplate("pet");
  node->AddComponent<ZELRA::PetActionController>();
  node->AddComponent<Pet>();
  platform::SceneNode* look = node->CreateChild("model")->CreateChild("look");
  look->AddComponent<PetLook>();
  look->CreateChild("skeleton")->AddComponent<platform::SkeletonInstance>();
  return node;
}

class PetWorldTest : public WorldFixture<FieldTestWorld> {
 protected:
  void SetUp() override {
    ResourceManager::AddBuiltInPrefab("prefab/pet", PetTemplate());
    WorldFixture::SetUp();
    AIController::SetUse(true);
    // Owns the pets whose rows give magnet ranges 80 and 120; the first is equipped.
    hero().petInfo.listGet = {1, 2};
    hero().petInfo.selectedPetId = 1;
  }
  void TearDown() override {
    ProjectileManager::LocalToWorldScale = 1.0f;
    AIController::SetUse(false);
    WorldFixture::TearDown();
  }

  // The registries' step, as the battle scene runs it.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      manager->OnUpdate(1.0f / 60.0f);
      drops->OnUpdate(1.0f / 60.0f);
      Frames(1);
    }
  }
  // A landed gold drop moved to a world position.
  DropObject* LandedGold(platform::Vector3 position) {
    DropObject* drop = drops->SpawnGold(5, world->CurrentHero()->Data, world->dropObjectRootTransform);
    EXPECT_NE(drop, nullptr);
    for (int i = 0; i < 1000 && !drop->isLanded; ++i) drops->OnUpdate(1.0f / 60.0f);
    drop->node()->SetPosition(position);
    drops->OnUpdate(0.0f);
    return drop;
  }
  Pet* SpawnedPet() {
    Pet* pet = world->CurrentPet();
    if (pet != nullptr) manager->OnUpdate(0.0f);
    return pet;
  }
  PetAIController* AI(Pet* pet) { return static_cast<PetAIController*>(pet->AI()); }
};

TEST_F(PetWorldTest, APetFollowsTheHeroOnFieldMapsOnlyAndTakesTheLargestOwnedRange) {
  Load(kTown);
  EXPECT_EQ(world->CurrentPet(), nullptr) << "no pets in the town";
  Load(kField);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  const auto* data = pet->GetData<PetRuntimeData>();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->id, 1);
  EXPECT_EQ(data->MasterID, world->CurrentHero()->RuntimeID());
  EXPECT_FLOAT_EQ(data->MagnetRange, 120.0f) << "the owned pets' largest, whichever is equipped";
  EXPECT_FLOAT_EQ(data->MoveSpeed, 320.0f);
  EXPECT_FLOAT_EQ(pet->dropItemCollisionRadius, 120.0f * ProjectileManager::LocalToWorldScale);
  EXPECT_EQ(data->partyId, RelationManager::Instance()->MyPetParty->ID);
  EXPECT_LE((data->position - hero().position).magnitude(), 10.0f + 1e-3f);
  EXPECT_EQ(pet->Master(), world->CurrentHero());
  EXPECT_EQ(pet->AutoBattleType, AIBattleType::AutoBattle);

  // Back to the town: the world's clear took the pet back and none comes.
  Load(kTown);
  EXPECT_EQ(world->CurrentPet(), nullptr);
  Load(kField);
  EXPECT_NE(world->CurrentPet(), nullptr) << "the next field brings it back";
}

TEST_F(PetWorldTest, OnlyFieldDokkebeAndGoldCaveMapsKeepThePet) {
  Load(kField);
  struct Case {
    MapType type;
    bool pet;
  };
  for (const Case& c : {Case{MapType::Field, true}, Case{MapType::Chaos, false}, Case{MapType::Dokkebe, true},
                        Case{MapType::Cow, false}, Case{MapType::GoldCave, true}, Case{MapType::Dragon, false},
                        Case{MapType::Town, false}}) {
    SCOPED_TRACE(platform::EnumToString(c.type));
    Pet* before = world->CurrentPet();
    world->customRow.emplace();
    world->customRow->type = c.type;
    const MapInfo* row = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(c.type, 1, row));
    world->RefreshPet();
    Pet* after = world->CurrentPet();
    EXPECT_EQ(after != nullptr, c.pet);
    if (before != nullptr) {
      if (c.pet) {
        EXPECT_EQ(after, before) << "the pet on the map is refreshed";
      } else {
        EXPECT_TRUE(before->IsFinish) << "the pet on the map is finished";
      }
    }
    Step();
  }
}

TEST_F(PetWorldTest, ThePetChangeChannelOfThePlayersHeroRefreshesOrFinishesThePet) {
  Load(kField);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  hero().petInfo.selectedPetId = 2;
  world->OnPetChanage("someone else", 2);
  EXPECT_EQ(pet->GetData<PetRuntimeData>()->id, 1) << "another player's change is ignored";
  world->OnPetChanage(hero().userId, 2);
  EXPECT_EQ(world->CurrentPet(), pet) << "refreshed, not spawned again";
  EXPECT_EQ(pet->GetData<PetRuntimeData>()->id, 2);

  hero().petInfo.selectedPetId = 0;
  world->OnPetChanage(hero().userId, 0);
  EXPECT_TRUE(pet->IsFinish);
  EXPECT_EQ(world->CurrentPet(), nullptr);
  Step();
  EXPECT_FALSE(pet->HasValidRuntimeID()) << "back in its pool";
}

TEST_F(PetWorldTest, TheMagnetIsTheRangeInWorldUnitsAndPullsOnlyWithinIt) {
  // The world's roots scaled by 2: local units are two world units.
  world->node()->SetLocalScale({2.0f, 2.0f, 1.0f});
  Load(kField);
  ASSERT_FLOAT_EQ(ProjectileManager::LocalToWorldScale, 2.0f);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  PetRuntimeData data;
  data.id = 1;
  data.MagnetRange = 50.0f;
  data.partyId = RelationManager::Instance()->MyPetParty->ID;
  pet->Refresh(&data, true);
  EXPECT_FLOAT_EQ(pet->dropItemCollisionRadius, 100.0f);
  AIController::SetUse(false);  // the pet stands where it is

  const platform::Vector3 at = pet->node()->position();
  DropObject* near = LandedGold(at + platform::Vector3(85.0f, 0.0f, 0.0f));
  DropObject* far = LandedGold(at + platform::Vector3(0.0f, 140.0f, 0.0f));
  Step();
  EXPECT_EQ(near->followTargetId, pet->RuntimeID());
  EXPECT_FALSE(near->IsActiveSensor()) << "pulled drops switch their sensor off";
  EXPECT_EQ(far->followTargetId, -1);
  EXPECT_TRUE(far->IsActiveSensor());

  NPCData other;
  pet->Refresh(&other, false);
  EXPECT_FLOAT_EQ(pet->dropItemCollisionRadius, 0.0f) << "other data has no magnet";
}

TEST_F(PetWorldTest, TheAIWalksToNearDropsIgnoresFarOnesAndKeepsBehindTheMaster) {
  Load(kField);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  Hero* master = world->CurrentHero();
  PetAIController* ai = AI(pet);
  pet->dropItemCollisionRadius = 0.0f;
  master->Data->position = {0.0f, 0.0f, 0.0f};

  // Behind the master (greater y) within 50: stays.
  platform::Vector3 position{10.0f, 20.0f, 0.0f};
  EXPECT_FALSE(ai->TryNearMasterPosition(position));
  EXPECT_EQ(position, platform::Vector3(10.0f, 20.0f, 0.0f));
  // In front of him: a spot 50 away, 30 to 60 degrees right of straight up.
  for (int i = 0; i < 20; ++i) {
    position = {10.0f, -20.0f, 0.0f};
    ASSERT_TRUE(ai->TryNearMasterPosition(position));
    EXPECT_NEAR(std::hypot(position.x, position.y), 50.0f, 1e-3f);
    const float degrees = std::atan2(position.x, position.y) * 180.0f / std::numbers::pi_v<float>;
    EXPECT_GE(degrees, 30.0f - 1e-3f);
    EXPECT_LE(degrees, 60.0f + 1e-3f);
  }

  // A drop 650 from the pet but 720 from the master: the pet holds still this step.
  pet->Data->position = {70.0f, 0.0f, 0.0f};
  pet->PositionDataSync();
  pet->Idle();
  ai->Refresh();
  DropObject* far = LandedGold(world->dropObjectRootTransform->TransformPoint({720.0f, 0.0f, 0.0f}));
  Step();
  EXPECT_EQ(ai->mode, PetAIController::Mode::Idle);
  EXPECT_EQ(ai->eatTarget.Get(), nullptr);
  EXPECT_FALSE(pet->IsActiveAction(CharacterActionType::MoveToPosition));

  // A drop near the master: the pet walks to it.
  far->node()->SetLocalPosition({-200.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(ai->mode, PetAIController::Mode::Eat);
  EXPECT_EQ(ai->eatTarget.Get(), far);
  EXPECT_TRUE(pet->IsActiveAction(CharacterActionType::MoveToPosition));
  // Taken by the hero: the pet gives up and goes back beside the master, once. (How often it walked
  // back since the load follows where the seeded spawn put it.)
  const int walksBefore = ai->moveToMasterCount;
  far->Get();
  Step(2);
  EXPECT_EQ(ai->mode, PetAIController::Mode::MoveToMaster);
  EXPECT_EQ(ai->moveToMasterCount, walksBefore + 1);
}

TEST_F(PetWorldTest, APetWithoutMasterStandsIdleAndAttackResetsAreRefusedQuietly) {
  Load(kField);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  // Standing still first: a walk back begun during the load would keep its mode, since nothing
  // changes without a master.
  pet->Idle();
  AI(pet)->Refresh();
  pet->GetData<PetRuntimeData>()->MasterID = -1;
  pet->Data->position = {600.0f, 600.0f, 0.0f};
  Step(5);
  EXPECT_EQ(pet->Master(), nullptr);
  EXPECT_EQ(AI(pet)->mode, PetAIController::Mode::Idle);
  EXPECT_FALSE(pet->IsActiveAction(CharacterActionType::MoveToPosition));
  EXPECT_TRUE(pet->IsActiveAction(CharacterActionType::Idle));

  logs.Clear();
  EXPECT_NO_THROW(pet->ActionController()->ResetAttackAnimation(0));
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "ResetAttackAnimation is not supported"));
  EXPECT_THROW(pet->Data->GetEquipItemSubType(1), std::logic_error);
}

TEST_F(PetWorldTest, SetMasterStartsFromTheDefaultsAndSaysWhyItKeepsThem) {
  Load(kField);
  PetRuntimeData data;
  data.MagnetRange = 5.0f;
  data.MoveSpeed = 5.0f;
  data.SetMaster(nullptr);
  EXPECT_EQ(data.MasterID, -1);
  EXPECT_FLOAT_EQ(data.MagnetRange, 50.0f);
  EXPECT_FLOAT_EQ(data.MoveSpeed, 60.0f);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "not find master data!"));
  hero().petInfo.listGet.clear();
  data.SetMaster(world->CurrentHero());
  EXPECT_EQ(data.MasterID, world->CurrentHero()->RuntimeID());
  EXPECT_FLOAT_EQ(data.MagnetRange, 50.0f);
  EXPECT_FLOAT_EQ(data.MoveSpeed, 60.0f);
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Info, "not have pet apply option"));
}

TEST_F(PetWorldTest, ALateSkeletonOfAnEarlierPetIsNotShown) {
  Load(kField);
  Pet* pet = SpawnedPet();
  ASSERT_NE(pet, nullptr);
  auto* look = static_cast<PetLook*>(pet->Look());
  PetRuntimeData first, second;
  first.id = 3;   // pet_dragon, not loaded yet
  second.id = 4;  // pet_cat
  look->LoadSkins(&first);
  ASSERT_TRUE(look->loadSpineAddress.has_value());
  look->LoadSkins(&second);
  EXPECT_EQ(*look->loadSpineAddress, "spine/pet/pet_cat");
  for (int i = 0; i < 60 && look->loadSpineAddress; ++i) Frames(1);
  Frames(5);
  ASSERT_NE(look->skeletonAnimation->skeletonDataAsset, nullptr);
  EXPECT_EQ(look->skeletonAnimation->skeletonDataAsset->assetName(), "pet_cat");
  EXPECT_TRUE(look->skeletonAnimation->enabled());
  EXPECT_EQ(look->GetSpriteLibraryAssetAddress(), "char42");

  // A request cleared before it answers leaves the pet hidden.
  PetRuntimeData third;
  third.id = 2;
  look->LoadSkins(&third);
  look->Clear();
  Frames(10);
  EXPECT_EQ(look->skeletonAnimation->skeletonDataAsset, nullptr);
  EXPECT_FALSE(look->skeletonAnimation->enabled());
}

}  // namespace
