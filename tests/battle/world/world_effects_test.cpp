// The effects the world shows for what happens on a loaded sample field map: level-ups, hits,
// a summoned monster's spawn and a rebirth.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "battle/characters/effect_manager.h"
#include "battle/characters/game_effect.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/world_outcome_fixture.h"

namespace {

using namespace world_outcome_test;
using Game::Effect::GameEffect;

// Adds the effect manager to the world fixture and reads the live effects back as plain values, so
// a test can compare a whole list, order included.
class WorldEffectsTest : public WorldOutcomesTest {
 protected:
  void SetUp() override {
    WorldOutcomesTest::SetUp();
    effects = Game::Effect::EffectManager::Instance();
    // Loading advances as frames run. The limit of 100 turns a manager that never becomes ready
    // into a failed assertion instead of a hang.
    for (int i = 0; i < 100 && (!effects->IsReady() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(effects->IsReady());
    effects->Play();
  }
  // Runs in the reverse order of SetUp: the effects go before the base takes down the world they
  // were shown in.
  void TearDown() override {
    effects->Clear();
    WorldOutcomesTest::TearDown();
  }
  // The name is empty for an effect without data, and the target is -1 for one that follows
  // nobody.
  struct Shown {
    std::string name;
    int target;
    int attacker;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> ShownEffects() const {
    std::vector<Shown> out;
    for (const GameEffect* effect : effects->GetAll<GameEffect>(true))
      out.push_back({effect->Data != nullptr ? effect->Data->name : "", effect->traceTargetID, effect->attackerID});
    return out;
  }
  Game::Effect::EffectManager* effects = nullptr;
};

TEST_F(WorldEffectsTest, LevelUpsShowTheirEffectOnEveryHeroAndHitsOnTheirTarget) {
  Load(kField, {{kSlime, false}});
  const int heroId = world->CurrentHero()->RuntimeID();
  HeroData otherData;
  // A second hero beside the player's own, to show that the level-up effect is not tied to the
  // current hero.
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  Character* monster = Monsters().at(0);

  world->OnLevelUp(other);
  world->OnLevelUp(monster);
  EXPECT_EQ(ShownEffects(), (std::vector<Shown>{{"lvup_effect", other->RuntimeID(), other->RuntimeID()}}))
      << "any hero, no monster";

  // Marks where the list ends now, so the comparison below looks only at what the hits add.
  const size_t shownBefore = ShownEffects().size();
  ProjectileHitData hit;
  hit.targetID = monster->RuntimeID();
  hit.ownerID = heroId;
  hit.hitEffectImg = "normal_hit";
  // The first hit is complete; each later one spoils a single thing: the name is empty, the target
  // id belongs to nobody, or the name is unknown. The good name is put back before the target is
  // changed, so each refusal has one cause.
  world->OnHitMonster(hit);
  hit.hitEffectImg.clear();
  world->OnHitMonster(hit);
  hit.hitEffectImg = "normal_hit";
  hit.targetID = 987654;
  world->OnHitHero(hit);
  hit.hitEffectImg = "no_such_effect";
  hit.targetID = heroId;
  world->OnHitHero(hit);
  const std::vector<Shown> shown = ShownEffects();
  EXPECT_EQ(std::vector<Shown>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
            (std::vector<Shown>{{"normal_hit", monster->RuntimeID(), heroId}}))
      << "no name, a gone target and an unknown name show nothing";
}

TEST_F(WorldEffectsTest, ASummonShowsItsSpawnEffectTheFirstWaveNoneAndARebirthItsOwn) {
  Load(kField, {{kSlime, false}});
  EXPECT_TRUE(ShownEffects().empty()) << "the first wave comes without spawn effects";

  SummonMonsterData summoned;
  summoned.RefreshSummonMonster(*Monsters().at(0)->GetData<MonsterData>(), kSlime, {0, 0, 0});
  ASSERT_TRUE(World::SummonMonster(Monsters().at(0), &summoned));
  Character* spawned = nullptr;
  // The spawned character is recognised by its Data pointing at this very record, so the record
  // must stay alive while the character uses it.
  for (Character* c : manager->GetAll<Character>(true))
    if (c->Data == &summoned) spawned = c;
  ASSERT_NE(spawned, nullptr);
  // The sample spawn effect stays in the world where it started: it traces nobody.
  EXPECT_EQ(ShownEffects(), (std::vector<Shown>{{"skill_47", -1, spawned->RuntimeID()}}));

  const size_t shownBefore = ShownEffects().size();
  world->Rebirth(&hero());
  // Fetched after the rebirth, because the expected ids are those of the hero in place afterwards,
  // not of the one passed in.
  const Hero* reborn = world->CurrentHero();
  ASSERT_NE(reborn, nullptr);
  const std::vector<Shown> shown = ShownEffects();
  EXPECT_EQ(std::vector<Shown>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
            (std::vector<Shown>{{"skill_24", reborn->RuntimeID(), reborn->RuntimeID()}}));
}

}  // namespace
