// The hero's buffs in the demo: the buff clock started at the server time before the player
// loads, the online buffs of the hero's level, each buff with its time left, the stats with the
// buffs, and the item buff's time left at the end of the run.
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_stat.h"
#include "model/buffs/buff_status.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/time.h"

namespace app {

namespace {

void PrintBuffs(const char* when, const BuffStatus& buffs) {
  for (const auto& [no, data] : buffs) {
    const BuffInfo* info = data.Info();
    std::printf("buff %s: %d %s %s level %d, %" PRId64 " s left\n", when, no, info != nullptr ? info->name.c_str() : "?",
                platform::EnumToString(data.Type()).c_str(), data.level, BuffController::GetRemainSeconds(data));
  }
}

std::string BuffStatLine(const CharacterRuntimeStat& stat) {
  std::string line;
  for (const StatType code : {StatType::PhysicalDamage, StatType::SpellDamage, StatType::ExpBonus, StatType::GoldBonus}) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s=%g", line.empty() ? "" : " ", platform::EnumToString(code).c_str(),
                  stat.Get(code));
    line += text;
  }
  return line;
}

}  // namespace

// The demo has no login to set the server clock; the buff clock then starts from its 0, which
// keeps every buff's time left as it would be.
void StartBuffClock() { BuffController::IntializeTime(NetworkManager::ServerTime()); }

void RunBuffPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  PrintBuffs("saved", hero.buffs);
  if (const BuffTable* table = TableManager::Instance()->GetTable<BuffTable>()) {
    std::vector<const BuffInfo*> online;
    table->GetOlineBuffList(hero.level, online);
    hero.buffs.RefreshOlineBuffs(online);
  }
  PrintBuffs("now", hero.buffs);
  hero.RuntimeStat.Refresh(&hero, nullptr);
  std::printf("buff stats without: %s\n", BuffStatLine(hero.RuntimeStat).c_str());
  BuffStat stat;
  BuffController::GetBuffStat(stat, hero.buffs, BuffController::GetNowTicks());
  hero.RuntimeStat.Refresh(&hero, &stat);
  std::printf("buff stats with: %s\n", BuffStatLine(hero.RuntimeStat).c_str());
}

std::string BuffTimeReport(const UserData& user) {
  std::string lines;
  for (const auto& [no, data] : user.CurrentHero()->buffs) {
    if (data.Type() != BuffType::Item) continue;
    char line[128];
    std::snprintf(line, sizeof line, "buff at the end: item buff %d has %" PRId64 " s left after %.1f s of unscaled time\n", no,
                  BuffController::GetRemainSeconds(data), static_cast<double>(platform::Time::unscaledTime()));
    lines += line;
  }
  return lines;
}

}  // namespace app
