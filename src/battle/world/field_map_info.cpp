/*
 * Turns the numbers held by a map row into monsters, drops, a reward and window texts when they
 * are first asked for. The monster list, the boss, the gold drops and the texts are kept in
 * mutable members, so const methods can fill them and later calls hand back the same objects.
 * Nothing here resets them: a number changed after it has been resolved no longer shows. UIData
 * and IsValidMonsterData build on SpawnMonsters and SpawnBoss.
 */
#include "battle/world/field_map_info.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/mode_monster_table.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/items/monster_drop_info.h"
#include "model/items/reward_item_data.h"

const MonsterInfo* FieldMapInfo::SpawnBoss() const {
  // A null cache also means "not found yet", so a boss number without a row is looked up again on
  // each call.
  if (!spawnBoss && boss >= 1) spawnBoss = TableManager::Instance()->Get<FieldMonsterInfo>(boss);
  return spawnBoss;
}

const std::vector<const MonsterInfo*>& FieldMapInfo::SpawnMonsters() const {
  // The optional itself marks the list as built, so a row without monsters keeps an empty list and
  // is not resolved again.
  if (!spawnMonsters) {
    std::vector<const MonsterInfo*> list;
    list.reserve(3);
    for (const int32_t id : {mob1, mob2, mob3}) {
      if (id <= 0) continue;
      const MonsterInfo* monster = TableManager::Instance()->Get<FieldMonsterInfo>(id);
      // With mob1 = 5, mob2 = 5 and mob3 = 7 the list holds two monsters, 5 then 7.
      if (monster && std::find(list.begin(), list.end(), monster) == list.end()) list.push_back(monster);
    }
    spawnMonsters = std::move(list);
  }
  return *spawnMonsters;
}

bool FieldMapInfo::GetFirClearReward(std::vector<Item::RewardItemData>& list) const {
  list.clear();
  Item::RewardItemData reward;
  reward.Refresh<Item::ItemInfo>(drop_reward, 1, false);
  // Refresh gives no result of its own; a type still Unknown afterwards is the sign that
  // drop_reward names no item.
  if (reward.type() == RewardItemType::Unknown) return false;
  list.push_back(std::move(reward));
  return true;
}

bool FieldMapInfo::IsValidMonsterData() const {
  if (type == MapType::Field) return true;
  const std::vector<const MonsterInfo*>& monsters = SpawnMonsters();
  if (monsters.empty() || SpawnBoss() == nullptr) return false;
  for (const MonsterInfo* monster : monsters)
    if (monster == nullptr || TableManager::Instance()->GetModeMonsterInfo(*this, monster->no) == nullptr) return false;
  return true;
}

const Game::Drop::MonsterDropInfo& FieldMapInfo::GoldMonsterDeathDrop() const {
  if (goldMonsterDeathDrop == nullptr) {
    const MonsterInfo* monster = mob1 > 0 ? TableManager::Instance()->Get<FieldMonsterInfo>(mob1) : nullptr;
    // The shared empty drops are cached too, so the pointer is set after the first call and the
    // returned reference stays valid.
    goldMonsterDeathDrop = monster != nullptr ? &monster->DropInfo() : &Game::Drop::MonsterDropInfo::Empty();
  }
  return *goldMonsterDeathDrop;
}

const FieldMapInfo::UIDataInfo& FieldMapInfo::UIData() const {
  if (uIData) return *uIData;
  StringManager& texts = *StringManager::Instance();
  UIDataInfo data;
  data.buttonImage = "mapbutton" + std::to_string(button);
  for (const MonsterInfo* monster : SpawnMonsters())
    data.monsterInfoStr += "lv." + std::to_string(monster->level) + " " + texts.GetText(monster->name) + "\n";
  // A field map shown in the window has a boss; a row without one gets an empty boss line.
  if (const MonsterInfo* boss = SpawnBoss())
    data.bossInfoStr = "lv." + std::to_string(boss->level) + " " + texts.GetText(boss->name);
  if (!MonsterDrops().empty()) {
    // One set gathers the numbers of all spawn monsters and the boss, so a drop they share makes a
    // single line.
    std::unordered_set<int32_t> found;
    for (const auto& [no, drops] : MonsterDrops()) drops->GetDropableNoSet(found);
    BossDrops().GetDropableNoSet(found);
    // Ascending, so the text does not depend on the hash order.
    const std::set<int32_t> numbers(found.begin(), found.end());
    for (const int32_t number : numbers) {
      const auto* row = TableManager::Instance()->Get<Game::Drop::DropInfo>(number);
      const auto* item = row != nullptr ? TableManager::Instance()->Get<Item::ItemInfo>(row->dropItem) : nullptr;
      if (item == nullptr || item->itemType == ItemType::Goods) continue;
      data.dropItemInfoStr +=
          "<color=#" + ItemExtension::GetItemColorCode(item->Grade()) + ">" + texts.GetText(item->name) + "\n";
    }
  }
  // Stored only once every text is complete; from then on the early return above answers.
  uIData = std::move(data);
  return *uIData;
}
