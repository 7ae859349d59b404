/*
 * Learns skills and promotes spare weapons on the user's current hero through the hero's own
 * methods, printing the state around each change. The skill play takes the active skills first,
 * each through a check, a gold payment and a quick slot, then the passive with stats refreshed on
 * both sides of it. It ends by marking the changed parts for saving. Both plays need a current
 * hero, since the pointer is dereferenced at once.
 */
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/scripted_play.h"
#include "data/table_manager.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "net/network_manager.h"
#include "net/saved_part_records.h"

namespace app {

namespace {

// The sample's first sword skill and the one that needs it, and the passive of maximum HP.
constexpr int32_t kActiveSkills[] = {101, 102};
constexpr int32_t kPassiveSkill = 1;

// Learns an active skill as the skill window does: the learn check, the gold paid, level 1.
bool LearnActive(HeroData& hero, int32_t no) {
  const ActiveSkillInfo* row = TableManager::Instance()->Get<ActiveSkillInfo>(no);
  // An unknown number gives a null row, which leaves the schedule null too, so the skill is
  // refused before anything is printed or paid.
  const ActiveSkillLevelUpInfo* schedule = row != nullptr ? row->LevelUpInfo() : nullptr;
  int64_t gold = 0;
  if (schedule == nullptr || !schedule->TryGetLearnGold(gold)) return false;
  const auto result = hero.activeSkill.CanLearn(no, hero.GetRemainSkillPoint(), hero.level,
                                                hero.wealth.Get(GoodsType::Gold), false);
  std::printf("play: learn active skill %d: result %d\n", no, static_cast<int>(result));
  // Gold is taken only past this check, so a refused skill costs nothing.
  if (result != ActiveSkillinventory::IsLearnableResult::Enable) return false;
  if (gold > 0) hero.wealth.Consume(GoodsType::Gold, gold);
  return hero.activeSkill.Learn(no);
}

}  // namespace

void RunSkillPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::printf("play: skill points %d at level %d, gold %lld\n", hero.GetRemainSkillPoint(), hero.level,
              static_cast<long long>(hero.wealth.Get(GoodsType::Gold)));
  // The order of the array matters: 102 needs 101, so 101 is learned first. A skill that was not
  // learned is not slotted.
  for (const int32_t no : kActiveSkills)
    if (LearnActive(hero, no)) hero.activeSkill.SetEquipSlot(hero.level, no, -1, true);
  std::printf("play: quick slots");
  for (const int32_t no : hero.activeSkill.EquipSlot()) std::printf(" %d", no);
  std::printf("\n");

  // Refreshed before the reading, so that the later difference in MaxHP comes from the passive and
  // not from stale stats.
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const double before = hero.RuntimeStat.Get(StatType::MaxHP);
  const bool learned = hero.passiveSkill.Learn(kPassiveSkill, hero.GetRemainSkillPoint());
  hero.RuntimeStat.Refresh(&hero, nullptr);
  std::printf("play: passive %d learned %s, MaxHP %.0f -> %.0f, skill points left %d\n", kPassiveSkill,
              learned ? "yes" : "no", before, hero.RuntimeStat.Get(StatType::MaxHP), hero.GetRemainSkillPoint());
  // Gold is marked along with the skills because learning an active skill may have spent it.
  NetworkManager::Instance()->AddSaveDataType({SaveType::skill, SaveType::passive});
  NetworkManager::Instance()->AddSaveDataType({UserSheetType::gold});
  std::printf("skill=%s\n", Json(hero.activeSkill.ToServerData()).c_str());
  std::printf("passive=%s\n", Json(hero.passiveSkill.ToServerData()).c_str());
}

void RunBulkPromotionPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  std::string before;
  // The weapons are written out before the promotion, because it changes the inventory in place
  // and the old state could not be printed afterwards.
  hero.inventory.WriteServerData(SaveType::invtWpn, before);
  const bool promoted = hero.PromotionItemAll(ItemType::Weapon);
  std::string after;
  hero.inventory.WriteServerData(SaveType::invtWpn, after);
  std::printf("play: bulk promotion of the spare weapons: %s\n", promoted ? "promoted" : "nothing to promote");
  if (promoted) std::printf("play: weapons %s -> %s\n", before.c_str(), after.c_str());
}

}  // namespace app
