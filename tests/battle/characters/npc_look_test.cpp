// Monster and NPC looks on the sample skeletons, rows and shadows, as the game loads them.
#include "battle/characters/monster_look.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/i_npc_character_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "model/items/item_tables_fixture.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace {

using namespace battle_test;
using platform::LogLevel;

// An NPC record whose kind names its custom skill clips.
class SkilledNpcData : public NPCData, public INpcCharacterData {
 public:
  // Returns the entry of clips at the skill's index, or "attack" when the index is past the end.
  // An empty entry comes back as it is, so a test can tell a blank name from a missing one.
  std::string GetCustomSkillClipName(int skillIndex) const override {
    return skillIndex < static_cast<int>(clips.size()) ? clips[static_cast<size_t>(skillIndex)] : "attack";
  }
  // Indexed from 0, while the skills count from 1: Skill2 reads clips[1].
  std::vector<std::string> clips;
};

class NpcLookTest : public item_test::ItemTablesTest {
 protected:
  // A fatal assertion in SetUp keeps the test body from running, so no test goes on without the
  // slime skeleton.
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    LoadSampleContent();
    ResourceManager* resources = ResourceManager::Instance();
    for (const char* address : {"spine/npc/slime", "spine/npc/king_slime", "spine/npc/goblin_archer", "spine/npc/merchant"})
      resources->LoadNPCSpineData(address, nullptr);
    // The skeletons load over several frames. The loop stops as soon as loading ends, and the
    // limit of 20 keeps a stuck load from hanging the run.
    for (int i = 0; i < 20 && resources->IsLoading(); ++i) Frames(1);
    ASSERT_NE(resources->GetNPCSpineData("spine/npc/slime"), nullptr);
  }

  // A character as its template builds one: the look with its skeleton, body collider, shadow and
  // status bar.
  template <class TLook>
  TLook* Make(CharacterData* data, const std::string& name = "mob") {
    // Every child node and modelRoot exist before OnCreat runs, and the data comes last, through
    // Refresh. Apart from statusBarPos, the tests read the look's skeleton, collider and shadow
    // without assigning them, so the look has to pick them up from these children.
    platform::SceneNode* root = engine->CreateNode(name);
    root->AddComponent<TestController>();
    auto* character = root->AddComponent<TestCharacter>();
    platform::SceneNode* model = root->CreateChild("model");
    character->modelRoot = model;
    platform::SceneNode* lookNode = model->CreateChild("look");
    auto* look = lookNode->AddComponent<TLook>();
    lookNode->CreateChild("spine")->AddComponent<platform::SkeletonInstance>();
    lookNode->CreateChild("bodyCont")->AddComponent<platform::CircleCollider2D>();
    lookNode->CreateChild("shadow")->AddComponent<platform::SpriteRenderer>();
    look->statusBarPos = lookNode->CreateChild("statusBar");
    // The x of 4 and z of 2 are there to be kept: the look may move the bar only in y, and a test
    // compares all three.
    look->statusBarPos->SetLocalPosition({4.0f, 0.0f, 2.0f});
    character->OnCreat();
    character->OnPop();
    if (data != nullptr) character->Refresh(data, false);
    return look;
  }
  // Fills the record from the sample row with this number, so size, tint and image come from the
  // table and not from the test.
  static void Monster(MonsterData& data, int no) { data.Refresh(MapType::Field, no, {}, false); }
  static platform::Vector3 Scale(const platform::Component* c) { return c->node()->localScale(); }
};

TEST_F(NpcLookTest, AMonsterIsSizedScaledShadowedAndTintedFromItsRow) {
  MonsterData slime;
  Monster(slime, 10001);
  MonsterLook* look = Make<MonsterLook>(&slime);
  ASSERT_TRUE(look->skeletonAnimation->valid());
  EXPECT_TRUE(look->skeletonAnimation->enabled());
  EXPECT_EQ(look->skeletonAnimation->skeletonDataAsset->assetName(), "slime");
  // The row's own scale is 1 here, doubled by the look; z stays 1.
  EXPECT_EQ(Scale(look->skeletonAnimation), platform::Vector3(2.0f, 2.0f, 1.0f));
  // Bounds 80 × 60 at scale 2: (80 + 2, 120), centre 60 + 2 + 0.
  EXPECT_EQ(Scale(look->bodyCollider), platform::Vector3(144.0f, 144.0f, 1.0f));
  EXPECT_FLOAT_EQ(look->bodyCollider->node()->localPosition().y, 62.0f);
  // The bar stands on top of the body: centre 62, plus half the height of 120, plus a gap of 30,
  // which is 152. Its x and z are still those given in Make.
  EXPECT_EQ(look->statusBarPos->localPosition(), platform::Vector3(4.0f, 62.0f + 60.0f + 30.0f, 2.0f));
  EXPECT_EQ(look->shadowTransform->localScale(), platform::Vector3(80.0f, 30.0f, 0.0f));
  // The scale is added to the width, not multiplied in: 80 + 2 = 82, while the height is 60 × 2 =
  // 120.
  EXPECT_FLOAT_EQ(look->GetBodyWidth(), 82.0f);

  const platform::Color rowColor(127.0f / 255.0f, 214.0f / 255.0f, 107.0f / 255.0f, 1.0f);
  EXPECT_EQ(look->baseColor, rowColor);
  EXPECT_EQ(look->skeletonAnimation->color(), rowColor);
  // A tint other than white replaces the colour outright. Multiplied with the row's colour, this
  // red would come out as 127/255 and not 1.
  look->SetTintColor(platform::Color(1, 0, 0, 1));
  EXPECT_EQ(look->skeletonAnimation->color(), platform::Color(1, 0, 0, 1));
  look->SetTintColor(platform::Color::white());
  EXPECT_EQ(look->skeletonAnimation->color(), rowColor) << "white restores the row's colour";

  MonsterData boss;
  Monster(boss, 10101);
  MonsterLook* bossLook = Make<MonsterLook>(&boss, "boss");
  EXPECT_FLOAT_EQ(Scale(bossLook->skeletonAnimation).x, 2.4f) << "the row's 1.2 × 2";
  // The boss has a shadow size of its own: the slime's 80 × 30 grown by the same 1.2 would be only
  // 96 × 36.
  EXPECT_EQ(bossLook->shadowTransform->localScale(), platform::Vector3(190.0f, 70.0f, 0.0f));
}

TEST_F(NpcLookTest, ACharacterLookImageGetsNoSkeletonAndAnNpcIsAlwaysAtEightTenths) {
  MonsterData lord;
  Monster(lord, 10301);  // img "char_demon_lord"
  MonsterLook* look = Make<MonsterLook>(&lord);
  // With no skeleton the component is switched off, and playing a clip answers length 0 instead of
  // failing.
  EXPECT_FALSE(look->skeletonAnimation->valid());
  EXPECT_FALSE(look->skeletonAnimation->enabled());
  EXPECT_EQ(look->PlayAnimation(CharacterActionType::Idle, 0), 0.0f);

  // This record is filled by hand, without a table row, so only the image and the skeleton address
  // are set.
  NPCData merchant;
  merchant.img = "merchant";
  merchant.spineDataAddress = "spine/npc/merchant";
  NPCLook* npc = Make<NPCLook>(&merchant, "npc");
  ASSERT_NE(npc->Owner(), nullptr);
  EXPECT_EQ(npc->Owner()->Direction, CharacterDirectionType::Left) << "an NPC faces as its record says";
  EXPECT_EQ(Scale(npc->skeletonAnimation), platform::Vector3(0.8f, 0.8f, 1.0f));
  EXPECT_EQ(npc->shadowTransform->localScale(), platform::Vector3(80.0f, 30.0f, 0.0f));
  EXPECT_FLOAT_EQ(npc->PlayAnimation(CharacterActionType::Idle, 0), 2.0f);

  // Started after the idle clip has played, so the capture covers only the request that follows.
  // AttackWeapon asks for "attack", which the merchant's skeleton does not have.
  platform::LogCapture log;
  EXPECT_EQ(npc->PlayAnimation(CharacterActionType::AttackWeapon, 0), 0.0f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not found skeleton animation : attack"));
  // A failed request leaves the last clip name alone; it still names the clip that really started.
  EXPECT_EQ(npc->GetLastPlayAnimationClipName(CharacterLook::MainType::Body), "idle");
  // Asking for a part other than Body by name is a programming error here and throws. EXPECT_THROW
  // also accepts types derived from std::logic_error.
  EXPECT_THROW(npc->PlayAnimation(CharacterLook::MainType::HandRight, CharacterActionType::Idle, 0), std::logic_error);
}

TEST_F(NpcLookTest, ClipsByActionAndSkillClipsFromTheData) {
  MonsterData slime;
  Monster(slime, 10001);
  MonsterLook* look = Make<MonsterLook>(&slime);
  struct Case {
    CharacterActionType action;
    const char* clip;
    float length;
  };
  // Several actions share a clip: Run and MoveToPosition both use "run", Skill and AttackWeapon
  // both use "attack". The lengths differ from clip to clip, so the returned value shows which one
  // started.
  const Case cases[] = {{CharacterActionType::Idle, "idle", 1.0f}, {CharacterActionType::Run, "run", 0.6f},
                        {CharacterActionType::MoveToPosition, "run", 0.6f}, {CharacterActionType::Skill, "attack", 1.2f},
                        {CharacterActionType::AttackWeapon, "attack", 1.2f}, {CharacterActionType::Death, "death", 0.8f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(look->PlayAnimation(c.action, 0), c.length) << c.clip;
    EXPECT_EQ(look->lastClipName, c.clip);
    EXPECT_TRUE(look->IsPlaying(CharacterLook::MainType::Body, c.action, 0)) << c.clip;
  }
  // Hit has no clip on this look, so the answer is 0.
  EXPECT_EQ(look->PlayAnimation(CharacterActionType::Hit, 0), 0.0f);

  EXPECT_FLOAT_EQ(look->PlaySkillAnimation(SkillActionType::Skill3, SubType::None), 1.2f);
  EXPECT_EQ(look->lastClipName, "attack") << "no custom clips in a plain monster record";
  EXPECT_TRUE(look->IsSkillPlaying(SkillActionType::Skill3, SubType::None));

  SkilledNpcData boss;
  boss.img = "king_slime";
  boss.spineDataAddress = "spine/npc/king_slime";
  // The third name is left empty on purpose: Skill3 finds an entry, so the fallback to "attack"
  // does not apply and nothing is played.
  boss.clips = {"skill_01", "skill_02", ""};
  NPCLook* custom = Make<NPCLook>(&boss, "custom");
  EXPECT_FLOAT_EQ(custom->PlaySkillAnimation(SkillActionType::Skill2, SubType::None), 2.0f);
  EXPECT_EQ(custom->lastClipName, "skill_02");
  EXPECT_EQ(custom->PlaySkillAnimation(SkillActionType::Skill3, SubType::None), 0.0f) << "an empty custom name";
  EXPECT_EQ(custom->lastClipName, "skill_02");
  EXPECT_FLOAT_EQ(custom->PlaySkillAnimation(SkillActionType::Magic, SubType::None), 1.2f);
}

TEST_F(NpcLookTest, EventsGoOutAsTheRightHandWithTheSkillUntilTheDamageEvent) {
  MonsterData slime;
  Monster(slime, 10001);
  MonsterLook* look = Make<MonsterLook>(&slime);
  std::vector<std::string> heard;
  // Each event is noted as part number, event name and skill, so one comparison checks all three
  // together with their order.
  look->onAnimationEvent.push_back([&](CharacterLook::MainType main, const platform::SkeletonEvent& event, SkillActionType skill) {
    heard.push_back(std::to_string(static_cast<int>(main)) + ":" + event.name + ":" + platform::EnumToString(skill));
  });
  look->PlaySkillAnimation(SkillActionType::Skill1, SubType::None);
  // One step of 1 s passes all the events of the 1.2 s clip that are expected here. The first
  // damage event still carries Skill1 and ends the skill, so the second goes out with None.
  look->OnUpdate(1.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"3:attack_sound:Skill1", "3:attack_damage:Skill1", "3:attack_damage:None"}));
  // A second load subscribes once.
  look->LoadSkins(&slime);
  heard.clear();
  look->PlayAnimation(CharacterActionType::AttackWeapon, 0);
  // The first damage event comes at 0.4 s, so 0.2 s reaches only the sound. A doubled subscription
  // would give two entries.
  look->OnUpdate(0.2f);
  EXPECT_EQ(heard.size(), 1u);

  // The table maps a clip name to the time of its damage event. "attack" has two such events and
  // keeps the earlier; a clip without one, such as "idle", has no entry.
  const CharacterLook::EventTable* table = look->GetCreateProjectileEventTable(CharacterLook::MainType::HandLeft);
  ASSERT_NE(table, nullptr);
  EXPECT_FLOAT_EQ(table->at("attack"), 0.4f) << "the first damage event of the clip";
  EXPECT_EQ(table->count("idle"), 0u);
}

TEST_F(NpcLookTest, FixedFramesDeathFadeAndProjectileBones) {
  MonsterData slime;
  Monster(slime, 10001);
  MonsterLook* look = Make<MonsterLook>(&slime);
  look->useFixedUpdate = true;
  look->PlayAnimation(CharacterActionType::Idle, 0);
  // 0.5 s holds seven whole frames and a part. One call advances four at most, and the time left
  // over waits in accumulatedTime.
  look->OnUpdate(0.5f);
  EXPECT_NEAR(look->skeletonAnimation->state()->GetCurrent(0)->trackTime(), 4 * NPCLook::FIXED_FRAME_TIME, 1e-5f);
  EXPECT_NEAR(look->accumulatedTime, 0.5f - 4 * NPCLook::FIXED_FRAME_TIME, 1e-5f);
  EXPECT_TRUE(look->updateSpineAnimation);
  // Counted after OnUpdate, so the one rebuild expected below belongs to LateUpdate alone.
  const int rebuilds = look->skeletonAnimation->meshRebuildCount();
  look->LateUpdate();
  EXPECT_EQ(look->skeletonAnimation->meshRebuildCount(), rebuilds + 1);
  // Even a step of 0 s advances the clip, because the stored time still holds three whole frames.
  look->OnUpdate(0.0f);
  EXPECT_NEAR(look->accumulatedTime, 0.5f - 7 * NPCLook::FIXED_FRAME_TIME, 1e-5f) << "the rest: three more frames";
  look->LateUpdate();
  look->OnUpdate(0.01f);
  EXPECT_FALSE(look->updateSpineAnimation) << "no whole frame: not advanced";

  EXPECT_FALSE(look->SetDeathAlpha(0.1f)) << "no curve";
  look->deathAlphaCurve = platform::AnimationCurve({{0.0f, 1.0f}, {0.5f, 0.0f}});
  // The time given is divided by this before the curve is read: 0.5 / 2 = 0.25, halfway down the
  // curve, gives alpha 0.5; 1.0 / 2 = 0.5 gives 0, and the call returns false.
  look->deathAlphaTime = 2.0f;
  EXPECT_TRUE(look->SetDeathAlpha(0.5f));
  EXPECT_FLOAT_EQ(look->skeletonAnimation->color().a, 0.5f);
  EXPECT_FALSE(look->SetDeathAlpha(1.0f)) << "the curve reaches 0 halfway";
  EXPECT_FLOAT_EQ(look->skeletonAnimation->color().r, look->baseColor.r) << "alpha only";

  // A melee monster starts projectiles at "root", or at "attack_target" when forced to range.
  const platform::Vector3 root = look->skeletonAnimation->node()->position();
  EXPECT_EQ(look->GetProjectileStartPosition(true, false), root);
  EXPECT_NE(look->GetProjectileStartPosition(true, true), root);
  MonsterData archer;
  Monster(archer, 10003);
  MonsterLook* ranged = Make<MonsterLook>(&archer, "archer");
  platform::Vector3 target;
  // Asserted first, so that the comparisons below use a real bone position and not an unset
  // vector.
  ASSERT_TRUE(ranged->skeletonAnimation->TryGetBoneWorldPosition("attack_target", target));
  EXPECT_EQ(ranged->GetProjectileStartPosition(false, false), target);
  EXPECT_EQ(ranged->GetEffectTargetPosition("attack_target"), target);
  // No bone has this name, so the position falls back to the look's own node.
  EXPECT_EQ(ranged->GetEffectTargetPosition("tail"), ranged->node()->position());

  look->RelaseSkins();
  EXPECT_FALSE(look->skeletonAnimation->valid());
  EXPECT_EQ(look->lastClipName, "");
  // Without a skeleton there is no bone to ask, and the projectile starts at the owner's node.
  EXPECT_EQ(look->GetProjectileStartPosition(true, false), look->Owner()->node()->position());
}

}  // namespace
