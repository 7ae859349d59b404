// A learned skill's value read from its level cache (target under 20 ns), and the red dots of both
// skill inventories over a full table of 54 active and 100 passive skills (target under 50 us).
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "sample_tables.h"

namespace {

// The table's text: a header and 54 rows. Values are matched to columns by their place, so a
// change to the header needs the same change in the row below.
std::string ActiveRows() {
  std::string text =
      "no,grade,name,icon,max_level,explain,open,lock,ego_lock,class_no,type,target,action,range_type,range,weapon,"
      "damage_type,hit_effect,start_effect,buff_no,ctm,use_mp,sound,projectile_name,shoot_delay,reset_projectile,"
      "prev_skill,up_id,option_1_type,option1_init,option1_seed,option1_per_level,option1_max,option_2_type,"
      "option2_init,option2_seed,option2_per_level,option2_max,option_3_type,option3_init,option3_seed,"
      "option3_per_level,option3_max,option_4_type,option4_init,option4_seed,option4_per_level,option4_max\n";
  for (int no = 1; no <= 54; ++no) {
    // Chains of three: skill 1 has no predecessor, 2 follows 1, 3 follows 2, and 4 starts the next
    // chain with 0.
    const int prev = no % 3 == 1 ? 0 : no - 1;
    // The class number cycles through 2, 3, 1 for skills 1, 2, 3. The 1 after the predecessor is
    // up_id, and the generated level-up table holds a single row, numbered 1.
    text += std::to_string(no) + ",Normal,n,i,20,e,True,False,False," + std::to_string(no % 3 + 1) +
            ",Target,Enemy,Sword,Weapon,120,All,PhysicalDamage,,,0,5,10,,,False,False," + std::to_string(prev) +
            ",1,PhysicalDamage,1.5,0.1,2,0.5,Count,3,1,5,2,None,0,0,0,0,None,0,0,0,0\n";
  }
  return text;
}

std::string PassiveRows() {
  std::string text =
      "skill_id,name,grade,icon,max_level,open,prev_skill1,prev_skill2,learn_point,levelup_point,stat1,stat1_value,"
      "stat1_up_value,stat2,stat2_value,stat2_up_value,stat3,stat3_value,stat3_up_value\n";
  for (int id = 1; id <= 100; ++id) {
    // Chains of five: 1 has no predecessor, 2 to 5 each follow the one before, and 6 starts again
    // with 0.
    const int prev = id % 5 == 1 ? 0 : id - 1;
    text += std::to_string(id) + ",n,Normal,i,20,True," + std::to_string(prev) +
            ",0,1,1,MaxHP,10,2.5,Avoid,0.01,0.005,None,0,0\n";
  }
  return text;
}

// Both benchmarks load through here because the tables are loaded once per program: whichever runs
// first decides their content, and the later call returns at once.
void LoadContent() {
  bench_support::LoadSampleTables([](std::string_view address) -> std::string {
    if (address == "ActiveSkillTable") return ActiveRows();
    if (address == "PassiveSkillTable") return PassiveRows();
    if (address == "ActiveSkillLevelUpTable")
      return "no,learn_point,levelup_point,active_level,level_5_condition_gold,level_10_condition_gold,"
             "level_15_condition_gold,level_20_condition_gold\n1,1,1,1,100,200,300,400\n";
    // Empty text makes the loader read the sample file for every other table.
    return {};
  });
}

void BM_ActiveSkillValueFromCache(benchmark::State& state) {
  LoadContent();
  const ActiveSkillData skill(1, 7);
  // The first read is made outside the loop, so filling the level cache is not timed.
  float sum = skill.GetValue(SkillValueType::PhysicalDamage, 0);
  for (auto _ : state) {
    sum += skill.GetValue(SkillValueType::PhysicalDamage, 0);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_ActiveSkillValueFromCache);

// A hero whose every point is spent, so that both walks read every row before answering false.
void BM_NotiBadgeOfBothInventories(benchmark::State& state) {
  LoadContent();
  HeroData hero;
  hero.level = 10;
  hero.wealth.Set(GoodsType::Gold, 0);
  // Skills 1 to 3 are one whole chain; the passives 1 to 7 below are the first chain and two of
  // the second.
  for (int no = 1; no <= 3; ++no) hero.activeSkill.Add(no, 1);
  for (int id = 1; id <= 7; ++id) hero.passiveSkill.Add(id, 1);
  // Must follow the adds: the remainder is taken after they are counted, and all of it goes into
  // passive 1.
  hero.passiveSkill.LevelUp(1, hero.GetRemainSkillPoint());
  bool badge = false;
  for (auto _ : state) {
    // The passive walk runs only when the active one answers false, so a lit badge there would
    // leave half the work out of the figure.
    badge = hero.activeSkill.NotiBadge(&hero) || hero.passiveSkill.NotiBadge(&hero);
    benchmark::DoNotOptimize(badge);
  }
  // Both counters should read 0; anything else means the walks may have stopped early.
  state.counters["badge"] = badge ? 1 : 0;
  state.counters["remain_points"] = hero.GetRemainSkillPoint();
}
BENCHMARK(BM_NotiBadgeOfBothInventories)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
