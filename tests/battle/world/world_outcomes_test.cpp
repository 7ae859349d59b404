// What the world does when something happens on a loaded sample field map: kill credit and its
// order, experience with its toast and save marks, the drops laid on the ground, hit effects,
// ended buffs and changed skills.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/game_effect.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/i_item_drop_behaviour.h"
#include "data/monster_info.h"
#include "battle/world/world_fixture.h"
#include "model/buffs/buff_info.h"
#include "net/network_manager.h"
#include "platform/template_asset.h"
#include "net/save_type.h"
#include "ui/framework/ui_alert.h"
#include "ui/hud/alert_text.h"

namespace {

using namespace world_test;
using platform::LogLevel;
using Item::RewardItemData;
using Game::Effect::GameEffect;

constexpr int kField = 101;
constexpr int kSlime = 10001, kBoss = 10101;
constexpr int kPotion = 20001;

// A drop rule that answers with the rewards the test gives it.
class ScriptedDrops : public IItemDropBehaviour {
 public:
  bool GetDropItem(const MonsterData* monster, const CharacterRuntimeStat* stats,
                   std::vector<RewardItemData>& rewardItems) override {
    asked.push_back(monster);
    statsGiven = stats;
    rewardItems = rewards;
    return !rewards.empty();
  }
  void Refresh(const MapInfo*) override {}
  bool GetHitItem(const MonsterData*, const CharacterRuntimeStat*, std::vector<RewardItemData>&) override {
    return false;
  }
  std::vector<RewardItemData> rewards;
  std::vector<const MonsterData*> asked;
  const CharacterRuntimeStat* statsGiven = nullptr;
};

class OutcomeWorld : public FieldTestWorld {
 public:
  using World::AddExp;
  using World::DropGoods;
  using World::DropItem;

  ScriptedDrops* UseScriptedDrops() {
    auto rule = std::make_unique<ScriptedDrops>();
    ScriptedDrops* held = rule.get();
    itemDropHelper = std::move(rule);
    return held;
  }

  std::vector<std::string> journal;

 protected:
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* data) override {
    journal.push_back("kill " + std::to_string(data->no) + (heroData != nullptr ? " by hero" : ""));
    (void)monster;
  }
  void OnBossDeath(HeroData* heroData, MonsterData* data) override {
    journal.push_back("boss " + std::to_string(data->no) + (heroData != nullptr ? " by hero" : ""));
  }
};

RewardItemData Reward(RewardItemType type, int32_t subType, int32_t no, int64_t count) {
  RewardItemData reward;
  reward.set_type(type);
  reward.subType = subType;
  reward.no = no;
  reward.count = count;
  return reward;
}

RewardItemData Goods(GoodsType type, int64_t count) {
  return Reward(RewardItemType::Goods, static_cast<int32_t>(type), 0, count);
}

class WorldOutcomesTest : public WorldFixture<OutcomeWorld> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The sample toast template, so that toasts show at once.
    const std::string address = resources->GetPrefabAddress("UIAlert");
    std::string error;
    auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
  }
  NetworkManager* net() { return NetworkManager::Instance(); }
  void ClearMarks() {
    nlohmann::ordered_json document;
    net()->TryGetSaveDatas(document, true);
    ASSERT_TRUE(net()->SaveTypeList().Empty());
    ASSERT_TRUE(net()->SaveUserSheetTypeList().Empty());
  }
  std::vector<UserSheetType> SheetMarks() {
    return {net()->SaveUserSheetTypeList().begin(), net()->SaveUserSheetTypeList().end()};
  }
  int Toasts(const std::string& text) {
    int count = 0;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines())
        if (line->Label() != nullptr && line->Label()->text() == text) ++count;
    return count;
  }
  // The drops laid this step and the ones before, pending ones included.
  std::vector<DropObject*> Drops() const { return drops->GetAll<DropObject>(true); }
};

TEST_F(WorldOutcomesTest, OnlyTheHerosOwnKillsOfSpawnedMonstersAreCreditedAndABossComesSecond) {
  Load(kField, {{kSlime, false}, {kSlime, false}, {kBoss, true}});
  const std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 3u);
  Hero* hero = world->CurrentHero();

  // Another player's hero in the room strikes last: nothing at all for the local player.
  HeroData otherData;
  otherData.name = "other";
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other->RuntimeID(), hero->RuntimeID());

  struct Case {
    const char* what;
    Character* monster;
    int finalAttacker;
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"another player's hero", monsters[0], other->RuntimeID(), {}},
      {"no attacker", monsters[0], 0, {}},
      {"a monster", monsters[0], monsters[1]->RuntimeID(), {}},
      {"the hero", monsters[1], hero->RuntimeID(), {"kill 10001 by hero"}},
      {"the hero on a boss", monsters[2], hero->RuntimeID(), {"kill 10101 by hero", "boss 10101 by hero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world->journal.clear();
    c.monster->FinalAttackerID = c.finalAttacker;
    world->OnDeathStartMonster(c.monster, c.monster->GetData<MonsterData>());
    EXPECT_EQ(world->journal, c.journal);
  }

  // A monster summoned by a monster gives nothing, whoever kills it.
  SummonMonsterData summoned;
  summoned.RefreshSummonMonster(*monsters[0]->GetData<MonsterData>(), kSlime, {0, 0, 0});
  world->journal.clear();
  monsters[0]->FinalAttackerID = hero->RuntimeID();
  world->OnDeathStartMonster(monsters[0], &summoned);
  EXPECT_TRUE(world->journal.empty());
}

TEST_F(WorldOutcomesTest, TheFinishedDeathFreesTheSpawnersRecordAndPoint) {
  Load(kField, {{kSlime, false}, {kSlime, false}});
  std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  auto* data = monsters[0]->GetData<MonsterData>();
  const MonsterSpawnBehaviour::Record record = world->MonsterSpawner()->Monsters().front();
  ASSERT_EQ(record.get(), data);
  world->OnDeathFinishMonster(monsters[0], data);
  EXPECT_EQ(world->MonsterSpawner()->Monsters().size(), 1u);
  EXPECT_EQ(world->MonsterSpawner()->PositionOf(record), nullptr);
  // A monster the spawner does not know changes nothing.
  MonsterData stranger;
  world->OnDeathFinishMonster(monsters[1], &stranger);
  EXPECT_EQ(world->MonsterSpawner()->Monsters().size(), 1u);
}

TEST_F(WorldOutcomesTest, ExperienceMarksExpAndOneToastForAllLevelsOfOneKill) {
  Load(kField, {{kSlime, false}, {kBoss, true}});
  const std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  auto* slime = monsters[0]->GetData<MonsterData>();
  auto* boss = monsters[1]->GetData<MonsterData>();
  ASSERT_GT(slime->Exp(), 0u);
  HeroData& data = hero();
  data.level = 1;
  data.exp = 0;
  ClearMarks();

  // A kill without levels.
  const uint64_t before = data.exp;
  world->AddExp(slime);
  EXPECT_GT(data.exp, before);
  EXPECT_EQ(data.level, 1);
  EXPECT_EQ(SheetMarks(), std::vector<UserSheetType>{UserSheetType::exp});
  EXPECT_EQ(Toasts("levelup_txt"), 0);

  // The boss's experience is worth several levels from level 1: one toast, level marked too.
  ClearMarks();
  world->AddExp(boss);
  EXPECT_GE(data.level, 3) << "the sample boss gives at least two levels";
  EXPECT_EQ(Toasts("levelup_txt"), 1);
  EXPECT_EQ(SheetMarks(), (std::vector<UserSheetType>{UserSheetType::level, UserSheetType::exp}));

  // A row that gives no experience marks nothing.
  auto* row = const_cast<MonsterInfo*>(slime->Info());
  ASSERT_NE(row, nullptr);
  const uint64_t rowExp = row->exp;
  row->exp = 0;
  ClearMarks();
  const uint64_t held = data.exp;
  world->AddExp(slime);
  row->exp = rowExp;
  EXPECT_EQ(data.exp, held);
  EXPECT_TRUE(SheetMarks().empty());
  EXPECT_TRUE(net()->SaveTypeList().Empty());
}

TEST_F(WorldOutcomesTest, EachRewardOfARollLaysItsDropAtTheMonster) {
  Load(kField, {{kSlime, false}});
  Character* monster = Monsters().at(0);
  auto* data = monster->GetData<MonsterData>();
  ScriptedDrops* rule = world->UseScriptedDrops();
  rule->rewards = {Reward(RewardItemType::Item, 0, kPotion, 3),   Goods(GoodsType::Gold, 250),
                   Goods(GoodsType::Gem, 5),                      Goods(GoodsType::UpgradeGem, 7),
                   Reward(RewardItemType::Pet, 0, 1, 1),          Reward(RewardItemType::Title, 0, 1, 1)};
  logs.Clear();
  world->DropItem(data);
  ASSERT_EQ(rule->asked, std::vector<const MonsterData*>{data});
  EXPECT_EQ(rule->statsGiven, &hero().RuntimeStat);

  // The potion lies once for its count of 3, gold and the upgrade gem lie, the gem only warns.
  const std::vector<DropObject*> laid = Drops();
  ASSERT_EQ(laid.size(), 3u);
  auto* item = dynamic_cast<DropItem*>(laid[0]);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ItemNo(), kPotion);
  auto* gold = dynamic_cast<DropGold*>(laid[1]);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Amount, 250);
  auto* goods = dynamic_cast<DropGoods*>(laid[2]);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->Goods(), GoodsType::UpgradeGem);
  EXPECT_EQ(goods->Amount, 7);
  for (DropObject* drop : laid) EXPECT_EQ(drop->node()->parent(), world->dropObjectRootTransform);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "해당 재화에 대한 드랍 규칙이 정의 되어 있지 않습니다. [Gem]"));

  // A roll that gives nothing lays nothing.
  rule->rewards.clear();
  world->DropItem(data);
  EXPECT_EQ(Drops().size(), 3u);
}

TEST_F(WorldOutcomesTest, AGoodsAmountBeyondThirtyTwoBitsDropsAsTheLargestAmount) {
  Load(kField, {{kSlime, false}});
  auto* data = Monsters().at(0)->GetData<MonsterData>();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int64_t count;
    int expected;
    bool warned;
  };
  for (const Case& c : {Case{kMax, static_cast<int>(kMax), false}, Case{kMax + 1, static_cast<int>(kMax), true},
                        Case{int64_t{1} << 40, static_cast<int>(kMax), true}}) {
    SCOPED_TRACE(c.count);
    drops->Clear();
    logs.Clear();
    world->DropGoods(Goods(GoodsType::Gold, c.count), data);
    const std::vector<DropObject*> laid = Drops();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->Amount, c.expected);
    EXPECT_EQ(logs.Count(LogLevel::Warning) > 0, c.warned);
  }
  // Only goods rewards drop as goods.
  drops->Clear();
  world->DropGoods(Reward(RewardItemType::Item, 1, kPotion, 1), data);
  EXPECT_TRUE(Drops().empty());
}

TEST_F(WorldOutcomesTest, AnItemBuffEndingOnTheHeroMarksTheBuffsAndOthersDoNot) {
  Load(kField, {{kSlime, false}});
  const BuffTable* buffs = TableManager::Instance()->GetTable<BuffTable>();
  int itemBuff = 0, skillBuff = 0;
  for (const auto& [no, row] : buffs->Entries()) {
    if (row->type == BuffType::Item && itemBuff == 0) itemBuff = no;
    if (row->type == BuffType::Skill && skillBuff == 0) skillBuff = no;
  }
  ASSERT_NE(itemBuff, 0);
  ASSERT_NE(skillBuff, 0);
  const int heroId = world->CurrentHero()->RuntimeID();
  HeroData otherData;
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  struct Case {
    const char* what;
    int target;
    int buff;
    bool marked;
  };
  for (const Case& c : {Case{"an item buff on the hero", heroId, itemBuff, true},
                        Case{"a skill buff on the hero", heroId, skillBuff, false},
                        Case{"an unknown buff", heroId, 999999, false},
                        Case{"an item buff on a remote hero", other->RuntimeID(), itemBuff, false}}) {
    SCOPED_TRACE(c.what);
    ClearMarks();
    world->OnBuffEnd(platform::Vector2Int(c.target, c.buff));
    EXPECT_EQ(net()->HasChangeData(SaveType::buff), c.marked);
  }
}

TEST_F(WorldOutcomesTest, SkillChangesRefreshThePassivesAndMarkAChangedCombatPower) {
  Load(kField);
  Hero* hero = world->CurrentHero();
  ClearMarks();
  world->OnChangeSkill(false, false);
  EXPECT_TRUE(SheetMarks().empty()) << "no change asked";

  // The refresh recomputes the stats: a combat power that moved away is marked.
  hero->Data->RuntimeStat.Combat = -1;
  world->OnChangeSkill(false, true);
  EXPECT_NE(hero->Data->RuntimeStat.Combat, -1);
  EXPECT_EQ(SheetMarks(), std::vector<UserSheetType>{UserSheetType::combatPower});

  // The same power again marks nothing.
  ClearMarks();
  world->OnChangeSkill(true, false);
  EXPECT_TRUE(SheetMarks().empty());
}

class WorldEffectsTest : public WorldOutcomesTest {
 protected:
  void SetUp() override {
    WorldOutcomesTest::SetUp();
    effects = Game::Effect::EffectManager::Instance();
    for (int i = 0; i < 100 && (!effects->IsReady() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(effects->IsReady());
    effects->Play();
  }
  void TearDown() override {
    effects->Clear();
    WorldOutcomesTest::TearDown();
  }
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
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  Character* monster = Monsters().at(0);

  world->OnLevelUp(other);
  world->OnLevelUp(monster);
  EXPECT_EQ(ShownEffects(), (std::vector<Shown>{{"lvup_effect", other->RuntimeID(), other->RuntimeID()}}))
      << "any hero, no monster";

  const size_t shownBefore = ShownEffects().size();
  ProjectileHitData hit;
  hit.targetID = monster->RuntimeID();
  hit.ownerID = heroId;
  hit.hitEffectImg = "normal_hit";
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
  for (Character* c : manager->GetAll<Character>(true))
    if (c->Data == &summoned) spawned = c;
  ASSERT_NE(spawned, nullptr);
  // The sample spawn effect stays in the world where it started: it traces nobody.
  EXPECT_EQ(ShownEffects(), (std::vector<Shown>{{"skill_47", -1, spawned->RuntimeID()}}));

  const size_t shownBefore = ShownEffects().size();
  world->Rebirth(&hero());
  const Hero* reborn = world->CurrentHero();
  ASSERT_NE(reborn, nullptr);
  const std::vector<Shown> shown = ShownEffects();
  EXPECT_EQ(std::vector<Shown>(shown.begin() + static_cast<std::ptrdiff_t>(shownBefore), shown.end()),
            (std::vector<Shown>{{"skill_24", reborn->RuntimeID(), reborn->RuntimeID()}}));
}

}  // namespace
