// Live characters drawn into windows: renderers from the sample template, spaced apart in their
// pool, each showing a real character of the registry in the UI-only party. The first cases use the
// test kinds' templates; the last ones the game's own templates, looks and skeletons, and read what
// the renderer's camera draws into its texture.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/characters/alter_data.h"
#include "battle/characters/character_for_ui.h"
#include "battle/characters/character_for_ui_manager.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/npc.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "app/resources/content_types.h"
#include "battle/world/world_test_fixture.h"
#include "data/pet_data.h"
#include "model/buffs/buff_controller.h"
#include "net/network_manager.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/camera_rig.h"
#include "platform/render/draw_list.h"

namespace {

using namespace world_core_test;
using platform::Vector3;
using Dir = Character::DirectionType;

using TestNpc = TestMonsterOf<NPC>;

// The fixture loads the test kinds' templates first and the sample content second, then waits
// until the renderer pool is ready. The monster and npc records are members because a renderer
// that waits for a skeleton keeps the address of the record it was given, so the record has to
// outlive the frames of the wait.
class CharacterForUITest : public WorldTest {
 protected:
  void SetUp() override {
    // The NPC template has to be registered before the base set-up, which builds the character
    // pools from the templates present at that moment.
    ResourceManager::AddBuiltInPrefab("prefab/npc", CharacterTemplate<TestNpc>("npc"));
    WorldTest::SetUp();
    // The sample content, after the character pools: they keep the test kinds.
    RegisterContentTypes();
    ResourceManager* resources = ResourceManager::Instance();
    // The load is a routine and advances with the frames, so nothing is loaded yet when this call
    // returns.
    resources->StartRoutine(resources->Load(nullptr));
    // Both flags are needed: the wait ends when the resources count as loaded and no load is still
    // running. The limit of 300 frames turns a stuck load into a failed assertion instead of an
    // endless loop.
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
    // The renderers go before the base tear-down takes the world apart. HasInstance is asked first
    // because a set-up that stopped at the resources has not yet asked for the manager.
    if (CharacterForUIManager::HasInstance()) engine->DestroyImmediate(CharacterForUIManager::Instance()->node());
    WorldTest::TearDown();
  }
  int UIParty() const { return RelationManager::Instance()->UIParty->ID; }

  // Stays null when the set-up stops before the resources are loaded.
  CharacterForUIManager* renderers = nullptr;
  MonsterData monster;
  NPCData npc;
};

TEST_F(CharacterForUITest, RenderersInUseStandApartAndAPushedOneLetsItsCharacterGo) {
  CharacterForUI* first = renderers->Pop();
  CharacterForUI* middle = renderers->Pop();
  CharacterForUI* last = renderers->Pop();
  ASSERT_NE(last, nullptr);
  // The place among the renderers in use sets y in steps of 800, while x stays at 800: places 0, 1
  // and 2 stand at 0, 800 and 1600.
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

  // With checkResource false the character exists when Refresh returns, so it can be read without
  // running a frame.
  middle->Refresh(&monster, false);
  Character* shown = middle->ShownCharacter();
  ASSERT_NE(shown, nullptr);
  // Pushing the renderer at place 1 closes the gap: the last one moves from place 2 to place 1, so
  // its y drops from 1600 to 800. The character was fetched beforehand because the renderer
  // forgets it during the push.
  renderers->Push(middle);
  EXPECT_EQ(last->node()->localPosition(), (Vector3{800, 800, 0}));
  EXPECT_TRUE(shown->IsFinish);
  EXPECT_FALSE(shown->IsUI);
  EXPECT_EQ(middle->ShownCharacter(), nullptr);

  // Four were made at once; a fifth renderer in use makes one more.
  CharacterForUI* more[3] = {renderers->Pop(), renderers->Pop(), renderers->Pop()};
  for (CharacterForUI* renderer : more) ASSERT_NE(renderer, nullptr);
  // The first and last renderers are still in use at 0 and 800, so the three popped here take
  // 1600, 2400 and 3200.
  EXPECT_EQ(more[2]->node()->localPosition(), (Vector3{800, 3200, 0}));
}

TEST_F(CharacterForUITest, EachKindFacesItsWayInTheUIPartyAndTheSameSkinsKeepTheCharacter) {
  // One row for each kind, with the facing expected when the caller asks for none.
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
    // No renderer is pushed back inside the loop, so each kind is shown by a renderer of its own.
    CharacterForUI* renderer = renderers->Pop();
    renderer->Refresh(c.data, false);
    Character* shown = renderer->ShownCharacter();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Type(), c.type);
    EXPECT_EQ(shown->Direction, c.facing);
    EXPECT_TRUE(shown->IsUI);
    EXPECT_FALSE(shown->IsControllable());
    EXPECT_NE(shown->Data, c.data) << "a private copy";
    // The party is changed on the copy. If it were set on the record passed in, opening a window
    // would move the player's own hero out of its party.
    EXPECT_EQ(shown->Data->partyId, UIParty());
    EXPECT_NE(c.data->partyId, UIParty()) << "the window's record is left alone";
    EXPECT_EQ(shown->node()->parent(), renderer->characterRoot);
    // The character sits at the origin of its root; the spacing in the pool is carried by the
    // renderer's node alone.
    EXPECT_EQ(shown->LocalPosition(), Vector3::zero());
  }

  CharacterForUI* renderer = renderers->Pop();
  renderer->Refresh(&hero(), false);
  Character* shown = renderer->ShownCharacter();
  // The second refresh differs from the first in the facing only. The hero turned left by default,
  // so Right shows that a kept character still takes the new direction.
  renderer->Refresh(&hero(), false, Dir::Right);
  EXPECT_EQ(renderer->ShownCharacter(), shown) << "the same skins keep the character";
  EXPECT_EQ(shown->Direction, Dir::Right);
  EXPECT_FALSE(shown->IsFinish);
  renderer->Refresh(&monster, false);
  // The old pointer is still read here to see that the replaced character was finished and not
  // just dropped from the renderer.
  EXPECT_TRUE(shown->IsFinish) << "another look replaces it";
  ASSERT_NE(renderer->ShownCharacter(), nullptr);
  EXPECT_EQ(renderer->ShownCharacter()->Direction, Dir::Right);
}

TEST_F(CharacterForUITest, ASkeletonIsWaitedForOnlyWhenAskedAndWhatCannotShowShowsNothing) {
  CharacterForUI* atOnce = renderers->Pop();
  atOnce->Refresh(&npc, false);
  EXPECT_NE(atOnce->ShownCharacter(), nullptr) << "checkResource false makes the model at once";

  CharacterForUI* waiting = renderers->Pop();
  // With checkResource true the refresh returns without a character and parks the record's address
  // in loadData until the skeleton has arrived. The facing has to be remembered over the same
  // wait.
  waiting->Refresh(&npc, true, Dir::Right);
  EXPECT_EQ(waiting->ShownCharacter(), nullptr);
  EXPECT_EQ(waiting->loadData, &npc);
  for (int i = 0; i < 100 && waiting->ShownCharacter() == nullptr; ++i) Frames(1);
  ASSERT_NE(waiting->ShownCharacter(), nullptr);
  EXPECT_EQ(waiting->ShownCharacter()->Direction, Dir::Right) << "the facing asked for at the refresh";
  // loadData is cleared once the character is there, so a value other than null means that a
  // record is still waiting.
  EXPECT_EQ(waiting->loadData, nullptr);

  NPCData missing;
  missing.spineDataAddress = "spine/npc/no_such_skeleton";
  CharacterForUI* failed = renderers->Pop();
  failed->Refresh(&missing, true);
  // No character will come that could end a wait, so a fixed number of frames gives the load time
  // to fail.
  Frames(30);
  EXPECT_EQ(failed->ShownCharacter(), nullptr);
  EXPECT_EQ(failed->loadData, &missing) << "a failed load leaves the data waiting";
}

// The sample content's own templates for every kind, loaded before the character pools are built,
// and the player's hero registered as the master of the summons shown.
class CharacterForUIContentTest : public user_data_test::UserDataTest {
 protected:
  // The creature id passed to CreatureData::Refresh; the test expects the skeleton summon_wolf for
  // it.
  static constexpr int kWolf = 4;

  // The order is the point of this set-up. The content comes before the character pools so that
  // they are built from the game's own templates, the parties exist before a record is put into
  // one, and the hero is spawned last, when registry, renderers and buff clock are ready.
  void SetUp() override {
    UserDataTest::SetUp();
    RegisterContentTypes();
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    RelationManager::Instance()->Initialize();
    manager = CharacterManager::Instance();
    manager->Play();
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    // The pools are built by a routine too; ten frames is the limit, and IsReady decides whether
    // it got through.
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsReady);
    renderers = CharacterForUIManager::Instance();
    for (int i = 0; i < 100 && !renderers->IsReady(); ++i) Frames(1);
    ASSERT_TRUE(renderers->IsReady());
    // The buffs' clock, as the main scene starts it.
    BuffController::IntializeTime(NetworkManager::ServerTime());
    // The party goes onto the record before the spawn, because the wolf later takes its own party
    // from the master's data.
    hero().partyId = RelationManager::Instance()->MyHeroParty->ID;
    master = manager->SpawnHero(&hero(), engine->CreateNode("units"), true);
    ASSERT_NE(master, nullptr);
    CharacterManager::SetMyCharacter(master);
    // A step of zero seconds runs the registry once with the new hero without moving time forward.
    manager->OnUpdate(0.0f);
  }
  void TearDown() override {
    // The renderers are destroyed while the registry their characters belong to is still filled.
    // MyCharacter is static and would otherwise carry this hero into the next test.
    if (CharacterForUIManager::HasInstance()) engine->DestroyImmediate(CharacterForUIManager::Instance()->node());
    manager->Clear();
    CharacterManager::MyCharacter.Reset();
  }

  // A renderer showing the data once its character and every skeleton it asked for are there.
  CharacterForUI* Show(CharacterData* data) {
    CharacterForUI* renderer = renderers->Pop();
    EXPECT_NE(renderer, nullptr);
    // ASSERT macros need a function that returns void, so the null case is reported by the EXPECT
    // and left by hand.
    if (renderer == nullptr) return nullptr;
    renderer->Refresh(data, true);
    // The wait is for a skeleton, not just for the character. For data that cannot be shown the
    // set stays empty, the loop runs through its 100 steps, and the caller gets a renderer without
    // a character.
    for (int i = 0; i < 100 && Skeletons(renderer).empty(); ++i) Step();
    // The loop stops at the first skeleton it sees; one more step follows before anything is
    // compared.
    Step();
    return renderer;
  }
  // The registry's step and a frame, as the battle runs them.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // Each step is a sixtieth of a second for the registry, so 120 steps are two seconds.
      manager->OnUpdate(1.0f / 60.0f);
      Frames(1);
    }
  }
  // The names of the built skeletons shown below the renderer's character.
  static std::set<std::string> Skeletons(const CharacterForUI* renderer) {
    std::set<std::string> names;
    const Character* shown = renderer->ShownCharacter();
    if (shown == nullptr) return names;
    for (const platform::SkeletonInstance* skeleton : shown->node()->GetComponentsInChildren<platform::SkeletonInstance>(false))
      if (skeleton->valid() && skeleton->enabled() && skeleton->skeletonDataAsset != nullptr)
        names.insert(skeleton->skeletonDataAsset->assetName());
    return names;
  }
  // What the renderer's camera draws of its character into the texture; each picture is centred
  // inside the texture, the whole character framed.
  std::vector<platform::DrawItem> Drawn(const CharacterForUI* renderer) const {
    platform::DrawList list;
    // The list is built for the whole scene, so the loop below has to pick out what belongs to
    // this renderer.
    list.Build(*engine, 1280, 720);
    std::vector<platform::DrawItem> found;
    const Character* shown = renderer->ShownCharacter();
    if (shown == nullptr) return found;
    const auto size = static_cast<float>(renderer->Texture()->width());
    for (const platform::DrawItem& item : list.items()) {
      if (item.target != renderer->Texture()) continue;
      // A picture may hang at any depth below the character, so the parents are climbed until the
      // character's node is met or the root is passed.
      for (const platform::SceneNode* n = item.node; n != nullptr; n = n->parent())
        if (n == shown->node()) {
          found.push_back(item);
          const float cx = item.rect.x + item.rect.width / 2.0f, cy = item.rect.y + item.rect.height / 2.0f;
          // The texture is square, so its width is the limit in both directions. In a texture 128
          // wide, a picture at x 40 that is 48 wide has its centre at 64 and passes; at x 110 the
          // centre would be 134 and fail.
          EXPECT_TRUE(cx > 0.0f && cx < size && cy > 0.0f && cy < size && item.rect.height < size)
              << item.pictureName << " at " << cx << "," << cy << ", " << item.rect.height << " high";
          // Leaves the climb, not the loop over the items, so an item is added once.
          break;
        }
    }
    return found;
  }
  static std::set<std::string> Pictures(const std::vector<platform::DrawItem>& items) {
    std::set<std::string> names;
    for (const platform::DrawItem& item : items) names.insert(item.pictureName);
    return names;
  }

  CharacterManager* manager = nullptr;
  CharacterForUIManager* renderers = nullptr;
  Hero* master = nullptr;
};

TEST_F(CharacterForUIContentTest, PetsAndTheSummonedWolfAreDrawnIntoTheTextureAsTheHeroIsAndAnAlterEgoIsNot) {
  CharacterForUI* heroView = Show(&hero());
  ASSERT_NE(heroView->ShownCharacter(), nullptr);
  const std::set<std::string> heroSkeletons = Skeletons(heroView);
  EXPECT_TRUE(heroSkeletons.contains("hero_body")) << ::testing::PrintToString(heroSkeletons);
  const std::vector<platform::DrawItem> heroItems = Drawn(heroView);
  ASSERT_FALSE(heroItems.empty()) << "the hero is drawn into its renderer's texture";

  // Every sample pet shows the skeleton its row names, drawn with its body's picture.
  for (int id : {1, 2, 3, 4}) {
    SCOPED_TRACE(id);
    ZELRA::PetRuntimeData pet;
    pet.id = id;
    ASSERT_NE(pet.SkinInfo(), nullptr);
    const std::string& address = pet.SkinInfo()->spineAddress;
    // Keeps what follows the last slash, as "spine/npc/merchant" would give "merchant". Without a
    // slash rfind returns npos, adding one wraps to 0, and the whole address is kept.
    const std::string skeleton = address.substr(address.rfind('/') + 1);
    CharacterForUI* view = Show(&pet);
    ASSERT_NE(view->ShownCharacter(), nullptr);
    EXPECT_EQ(view->ShownCharacter()->Type(), CharacterType::Pet);
    // The sets are compared whole, so a second skeleton below the pet would fail as well.
    EXPECT_EQ(Skeletons(view), std::set<std::string>{skeleton});
    EXPECT_TRUE(Pictures(Drawn(view)).contains(skeleton)) << ::testing::PrintToString(Pictures(Drawn(view)));
    EXPECT_EQ(static_cast<ZELRA::Pet*>(view->ShownCharacter())->dropItemCollisionRadius, 0.0f)
        << "the window's pet pulls none of the map's drops";
    // Pushed back inside the loop, so the renderer lets its character go before the pet record
    // leaves scope and the next pet can use the pool again.
    renderers->Push(view);
  }

  // The wolf of the summon skill, its skeleton loaded first.
  CreatureData wolf;
  // The wolf is tied to the master by runtime id and starts in the master's party; the last value
  // is its life in seconds.
  wolf.Refresh(kWolf, 1, master->RuntimeID(), master->Data->partyId, 0.5f);
  CharacterForUI* wolfView = Show(&wolf);
  ASSERT_NE(wolfView->ShownCharacter(), nullptr);
  EXPECT_EQ(wolfView->ShownCharacter()->Type(), CharacterType::Creature);
  EXPECT_EQ(Skeletons(wolfView), std::set<std::string>{"summon_wolf"});
  EXPECT_TRUE(Pictures(Drawn(wolfView)).contains("summon_wolf")) << ::testing::PrintToString(Pictures(Drawn(wolfView)));
  ASSERT_NE(wolfView->creatureTmpData, nullptr);
  // The UI party is set on a creature record held by the renderer, while the wolf's own record was
  // given the master's party above.
  EXPECT_EQ(wolfView->creatureTmpData->partyId, RelationManager::Instance()->UIParty->ID);
  EXPECT_NE(wolfView->ShownCharacter()->Data, &wolf) << "a private copy";

  // An alter ego is no kind a window shows.
  ZELRA::AlterData alter;
  alter.Refresh(*master, 1, 0.5f, 0.5f);
  EXPECT_EQ(Show(&alter)->ShownCharacter(), nullptr);

  // The wolf's record asked for half a second of life; in the window it stays, standing.
  Step(120);
  {
    // Asked from the renderer again, so that a character replaced or dropped during the steps
    // would be noticed.
    Character* shown = wolfView->ShownCharacter();
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->IsFinish);
    EXPECT_FALSE(shown->IsAutoBattle());
    EXPECT_TRUE(shown->IsUI);
    EXPECT_EQ(shown->LocalPosition(), Vector3::zero());
  }
}

}  // namespace
