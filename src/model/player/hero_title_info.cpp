/*
 * Keeps the ids of the owned titles and of the worn one, converts the owned ids to and from the
 * saved text, and hands the stat effects of both to a callback. The title table decides which
 * owned ids count, so adding and loading them look for a row first. GetIt only answers whether a
 * title is owned or earned; recording it takes a separate AddTitle. Wearing does not require
 * owning, and ForEachEffect treats the two independently.
 */
#include "model/player/hero_title_info.h"

#include <algorithm>
#include <string_view>

#include "core/game_context.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/player_title_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/saved_list_text.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"

namespace {

// The row without a log.
const PlayerTitleData* TitleRow(int32_t id) { return TableManager::Instance()->Get<PlayerTitleData>(id); }

}  // namespace

void HeroTitleInfo::Reset() {
  listHaveId.clear();
  equipId = 0;
}

bool HeroTitleInfo::HaveTitle(int32_t id) const {
  return std::find(listHaveId.begin(), listHaveId.end(), id) != listHaveId.end();
}

bool HeroTitleInfo::AddTitle(int32_t id) {
  if (TitleRow(id) == nullptr) {
    LogUtil::Log(core::Format("not find title! id:{0}", id));
    return false;
  }
  if (HaveTitle(id)) return false;
  listHaveId.push_back(id);
  return true;
}

void HeroTitleInfo::SetEquip(int32_t id) {
  const PlayerTitleDataTable* table = TableManager::Instance()->GetTable<PlayerTitleDataTable>();
  if (table == nullptr || table->GetValue(id) == nullptr) {
    LogUtil::Log("SetEquip() not exist title id : " + std::to_string(id));
    return;
  }
  equipId = id;
}

bool HeroTitleInfo::SetRelease() {
  // Read before the id is cleared, since afterwards the answer would be false every time.
  const bool worn = equipId > 0;
  equipId = 0;
  return worn;
}

bool HeroTitleInfo::GetIt(int32_t id) const {
  // Ownership comes first, so a title once gained stays true even if the stat behind it later
  // drops below the goal.
  if (HaveTitle(id)) return true;
  const PlayerTitleData* row = TitleRow(id);
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (row == nullptr || hero == nullptr) return false;
  const int32_t goal = row->checkValue;
  const auto statAtLeast = [&](StatType stat) { return hero->RuntimeStat.IntValue[stat] >= goal; };
  switch (row->checkPlay) {
    case CheckPlay::map_name: return hero->progress.IsClear(goal);
    case CheckPlay::str: return statAtLeast(StatType::Strength);
    case CheckPlay::con: return statAtLeast(StatType::Constitution);
    case CheckPlay::wis: return statAtLeast(StatType::Wisdom);
    case CheckPlay::dex: return statAtLeast(StatType::Dexterity);
    case CheckPlay::wil: return statAtLeast(StatType::Will);
    case CheckPlay::luk: return statAtLeast(StatType::Luck);
    case CheckPlay::playtime: {
      const UserData* user = GameContext::GetCurrentUserData();
      const int64_t joined = user != nullptr ? user->info.joinDateTime : 0;
      // The goal is a number of days since joining, compared in seconds: 7 needs 604800. Widening
      // before the multiplication matters, as 30000 days is 2592000000 seconds and would overflow
      // 32 bits.
      return NetworkManager::ServerTime() - joined >= static_cast<int64_t>(goal) * 86400;
    }
    case CheckPlay::chaos_normal_floor:
      return hero->modeProgress.IsClear(MapType::Chaos, goal, static_cast<int32_t>(MapDifficulty::Normal));
    case CheckPlay::level: return hero->level >= goal;
    case CheckPlay::boss_kill: return hero->monKillInfo.BossKill() >= goal;
    case CheckPlay::combat: return hero->RuntimeStat.Combat >= goal;
    // There is no goal to compare; having the row and a current hero is enough.
    case CheckPlay::user_id: return true;
    case CheckPlay::None: return false;
  }
  return false;
}

void HeroTitleInfo::LoadData(int32_t titEquip, const std::string& titHold) {
  listHaveId.clear();
  for (const std::string_view piece : saved_list_text::Split(titHold)) {
    // With rows for 12 and 7, "12,x,12,7" loads as 12, 7. The "0" saved for an empty list drops
    // out here as long as the table has no row 0.
    const auto id = core::ParseInvariantInteger<int32_t>(piece);
    // Each owned title adds its effects to the stats: a repeated id must not add them twice.
    if (id && TitleRow(*id) != nullptr && !HaveTitle(*id)) listHaveId.push_back(*id);
  }
  // Taken without looking for a row; ForEachEffect checks again and gives nothing for an unknown
  // id.
  equipId = titEquip;
}

std::string HeroTitleInfo::GetHoldTitleToServerData() const {
  if (listHaveId.empty()) return "0";
  std::string text;
  for (size_t i = 0; i < listHaveId.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(listHaveId[i]);
  }
  return text;
}

void HeroTitleInfo::CopyTo(HeroTitleInfo& target) const {
  target.listHaveId = listHaveId;
  target.equipId = equipId;
}

void HeroTitleInfo::ForEachEffect(const std::function<void(ItemOption, float)>& effect) const {
  for (const int32_t id : listHaveId) {
    const PlayerTitleData* row = TitleRow(id);
    if (row == nullptr) continue;
    for (const PlayerTitleEffect& have : row->listHaveEffect) effect(have.itemOption, have.value);
  }
  // A worn title that is also owned counts in both ways: its owned effects came from the loop
  // above, and its equip effect is added here.
  if (equipId == 0) return;
  if (const PlayerTitleData* row = TitleRow(equipId)) effect(row->equipEffect.itemOption, row->equipEffect.value);
}
