// Live characters drawn into windows: renderers from the sample template, spaced apart in their
// pool, each showing a real character of the registry in the UI-only party. The characters come
// from the test kinds' templates; the sample content gives the renderer and the NPC skeleton.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/character_for_ui.h"
#include "battle/characters/character_for_ui_manager.h"
#include "battle/characters/npc.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "app/resources/content_types.h"
#include "battle/world/world_test_fixture.h"
#include "platform/camera_rig.h"

namespace {

using namespace world_core_test;
using platform::Vector3;
using Dir = Character::DirectionType;

using TestNpc = TestMonsterOf<NPC>;

class CharacterForUITest : public WorldTest {
 protected:
  void SetUp() override {
    ResourceManager::AddBuiltInPrefab("prefab/npc", CharacterTemplate<TestNpc>("npc"));
    WorldTest::SetUp();
    // The sample content, after the character pools: they keep the test kinds.
    RegisterContentTypes();
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    renderers = CharacterForUIManager::Instance();
    for (int i = 0; i < 100 && !renderers->IsReady(); ++i) Frames(1);
    ASSERT_TRUE(renderers->IsReady()) << "the sample renderer template";
    monster.Refresh(MapType::Field, 10001, {}, false);
    npc.name = "merchant";
    npc.spineDataAddress = "spine/npc/merchant";
  }
  void TearDown() override {
    if (CharacterForUIManager::HasInstance()) engine->DestroyImmediate(CharacterForUIManager::Instance()->node());
    WorldTest::TearDown();
  }
  int UIParty() const { return RelationManager::Instance()->UIParty->ID; }

  CharacterForUIManager* renderers = nullptr;
  MonsterData monster;
  NPCData npc;
};

TEST_F(CharacterForUITest, RenderersInUseStandApartAndAPushedOneLetsItsCharacterGo) {
  CharacterForUI* first = renderers->Pop();
  CharacterForUI* middle = renderers->Pop();
  CharacterForUI* last = renderers->Pop();
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(first->node()->localPosition(), (Vector3{800, 0, 0}));
  EXPECT_EQ(middle->node()->localPosition(), (Vector3{800, 800, 0}));
  EXPECT_EQ(last->node()->localPosition(), (Vector3{800, 1600, 0}));
  EXPECT_EQ(last->node()->parent(), renderers->activeRoot);
  ASSERT_NE(middle->Texture(), nullptr);
  EXPECT_EQ(middle->Texture()->width(), 128);
  EXPECT_EQ(middle->Texture()->height(), 128);
  EXPECT_EQ(middle->Texture()->depth(), 17);
  EXPECT_TRUE(middle->Texture()->IsCreated());
  ASSERT_NE(middle->cam, nullptr);
  EXPECT_EQ(middle->cam->targetTexture, middle->Texture());

  middle->Refresh(&monster, false);
  Character* shown = middle->ShownCharacter();
  ASSERT_NE(shown, nullptr);
  renderers->Push(middle);
  EXPECT_EQ(last->node()->localPosition(), (Vector3{800, 800, 0}));
  EXPECT_TRUE(shown->IsFinish);
  EXPECT_FALSE(shown->IsUI);
  EXPECT_EQ(middle->ShownCharacter(), nullptr);

  // Four were made at once; a fifth renderer in use makes one more.
  CharacterForUI* more[3] = {renderers->Pop(), renderers->Pop(), renderers->Pop()};
  for (CharacterForUI* renderer : more) ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(more[2]->node()->localPosition(), (Vector3{800, 3200, 0}));
}

TEST_F(CharacterForUITest, EachKindFacesItsWayInTheUIPartyAndTheSameSkinsKeepTheCharacter) {
  struct Case {
    const char* name;
    CharacterData* data;
    CharacterType type;
    Dir facing;
  };
  for (const Case& c : {Case{"hero", &hero(), CharacterType::Hero, Dir::Left},
                        Case{"monster", &monster, CharacterType::Monster, Dir::Right},
                        Case{"npc", &npc, CharacterType::Npc, Dir::Left}}) {
    SCOPED_TRACE(c.name);
    CharacterForUI* renderer = renderers->Pop();
    renderer->Refresh(c.data, false);
    Character* shown = renderer->ShownCharacter();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type(), c.type);
    EXPECT_EQ(shown->Direction, c.facing);
    EXPECT_TRUE(shown->IsUI);
    EXPECT_FALSE(shown->IsControllable());
    EXPECT_NE(shown->Data, c.data) << "a private copy";
    EXPECT_EQ(shown->Data->partyId, UIParty());
    EXPECT_NE(c.data->partyId, UIParty()) << "the window's record is left alone";
    EXPECT_EQ(shown->node()->parent(), renderer->characterRoot);
    EXPECT_EQ(shown->LocalPosition(), Vector3::zero());
  }

  CharacterForUI* renderer = renderers->Pop();
  renderer->Refresh(&hero(), false);
  Character* shown = renderer->ShownCharacter();
  renderer->Refresh(&hero(), false, Dir::Right);
  EXPECT_EQ(renderer->ShownCharacter(), shown) << "the same skins keep the character";
  EXPECT_EQ(shown->Direction, Dir::Right);
  EXPECT_FALSE(shown->IsFinish);
  renderer->Refresh(&monster, false);
  EXPECT_TRUE(shown->IsFinish) << "another look replaces it";
  ASSERT_NE(renderer->ShownCharacter(), nullptr);
  EXPECT_EQ(renderer->ShownCharacter()->Direction, Dir::Right);
}

TEST_F(CharacterForUITest, ASkeletonIsWaitedForOnlyWhenAskedAndWhatCannotShowShowsNothing) {
  CharacterForUI* atOnce = renderers->Pop();
  atOnce->Refresh(&npc, false);
  EXPECT_NE(atOnce->ShownCharacter(), nullptr) << "checkResource false makes the model at once";

  CharacterForUI* waiting = renderers->Pop();
  waiting->Refresh(&npc, true, Dir::Right);
  EXPECT_EQ(waiting->ShownCharacter(), nullptr);
  EXPECT_EQ(waiting->loadData, &npc);
  for (int i = 0; i < 100 && waiting->ShownCharacter() == nullptr; ++i) Frames(1);
  ASSERT_NE(waiting->ShownCharacter(), nullptr);
  EXPECT_EQ(waiting->ShownCharacter()->Direction, Dir::Right) << "the facing asked for at the refresh";
  EXPECT_EQ(waiting->loadData, nullptr);

  NPCData missing;
  missing.spineDataAddress = "spine/npc/no_such_skeleton";
  CharacterForUI* failed = renderers->Pop();
  failed->Refresh(&missing, true);
  Frames(30);
  EXPECT_EQ(failed->ShownCharacter(), nullptr);
  EXPECT_EQ(failed->loadData, &missing) << "a failed load leaves the data waiting";

  // A pet has no spawn yet: its copy is kept and nothing shows.
  ZELRA::PetRuntimeData pet;
  pet.id = 1;
  CharacterForUI* nothing = renderers->Pop();
  nothing->Refresh(&pet, true);
  EXPECT_EQ(nothing->ShownCharacter(), nullptr);
  ASSERT_NE(nothing->petTmpData, nullptr);
  EXPECT_EQ(nothing->petTmpData->partyId, UIParty());
}

}  // namespace
