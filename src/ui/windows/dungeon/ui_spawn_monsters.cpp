/*
 * Fills a lobby's monster preview from a MapInfo. Awake collects the icons and makes one
 * MonsterData per icon, so it has to run before Refresh can show anything. Refresh hides the
 * icons, then sends the spawn rows and the boss through the virtual TryDrawMonster and
 * TryDrawBossMonster, which fill the record at an index and show its icon. The variants call the
 * base draw first and stop if it fails; after a success they take numbers from the record, the
 * spawn row or the map and write them to their own labels.
 */
#include "ui/windows/dungeon/ui_spawn_monsters.h"

#include <algorithm>
#include <limits>

#include "battle/world/map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/stats/stat_type.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/monster_icon.h"

namespace {

// The number with units, two unit groups.
std::string UnitText(int64_t value) { return StringManager::Instance()->GetDigitStringWithUnit(value, 2); }
std::string CommaText(int64_t value) { return StringManager::Instance()->GetDigtStringWithComma(value); }

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

// Max HP and physical damage of a drawn monster without buffs, the fractions dropped.
std::pair<int64_t, int64_t> HpAndDamage(MonsterData& monster) {
  // Refresh has to come before the two reads, which take their values from RuntimeStat. The casts
  // cut toward zero, so a max HP of 1234.9 is returned as 1234.
  monster.RuntimeStat.Refresh(&monster, nullptr);
  return {static_cast<int64_t>(monster.RuntimeStat.Get(StatType::MaxHP)),
          static_cast<int64_t>(monster.RuntimeStat.Get(StatType::PhysicalDamage))};
}

// The open-level badge: shown with the level above 1, hidden otherwise.
void SetOpenLevel(platform::Label* label, platform::SceneNode* badge, int32_t openLevel) {
  // A level of 0, which the callers pass when the map is not of their mode's type, hides the badge
  // just as 1 does.
  const bool show = openLevel > 1;
  if (show) SetText(label, CommaText(openLevel));
  if (badge != nullptr) badge->SetActive(show);
}

}  // namespace

// The constructors and destructor are defined here because the header only forward-declares
// MonsterData, and the unique_ptr list needs the full type to delete its records.
UISpawnMonsters::UISpawnMonsters() = default;
UISpawnMonsters::UISpawnMonsters(const UISpawnMonsters& other)
    : platform::Component(other), monsterIconPaths(other.monsterIconPaths) {}
UISpawnMonsters::~UISpawnMonsters() = default;

void UISpawnMonsters::Awake() {
  platform::Component::Awake();
  monsterIcons.clear();
  if (!monsterIconPaths.empty()) {
    for (const std::string& path : monsterIconPaths) {
      const platform::SceneNode* found = node()->Find(path);
      if (MonsterIcon* icon = found != nullptr ? found->GetComponent<MonsterIcon>() : nullptr) monsterIcons.push_back(icon);
    }
  } else {
    for (size_t i = 0; i < node()->childCount(); ++i) {
      if (auto* icon = node()->GetChild(i)->GetComponent<MonsterIcon>()) monsterIcons.push_back(icon);
    }
  }
  // One record per icon, at the same index. TryDrawMonster checks the index against monsterIcons
  // only and then uses it on both lists, so their sizes must stay equal.
  monsterDataList.clear();
  for (size_t i = 0; i < monsterIcons.size(); ++i) monsterDataList.push_back(std::make_unique<MonsterData>());
}

platform::Label* UISpawnMonsters::FindLabel(const std::string& path) const {
  const platform::SceneNode* found = platform::FindFromHere(node(), path);
  return found != nullptr ? found->GetComponent<platform::Label>() : nullptr;
}

platform::SceneNode* UISpawnMonsters::FindObject(const std::string& path) const { return platform::FindFromHere(node(), path); }

void UISpawnMonsters::Refresh(const MapInfo* mapInfo) {
  // Hiding comes before the null check so that a null map leaves the preview blank. A drawn entry
  // switches its own icon back on.
  for (MonsterIcon* icon : monsterIcons) icon->node()->SetActive(false);
  if (mapInfo == nullptr) return;
  const int32_t iconCount = static_cast<int32_t>(monsterIcons.size());
  const size_t entries = mapInfo->SpawnMonsters().size() + (mapInfo->SpawnBoss() != nullptr ? 1 : 0);
  int32_t index = 0;
  bool warned = false;
  // Entries past the icons cannot be shown: one warning for the refresh.
  const auto hasIcon = [&](int32_t at) {
    if (at < iconCount) return true;
    if (!warned) LogUtil::LogWarning(core::Format(DungeonLogText::ICON_NOT_ENOUGH, entries));
    warned = true;
    return false;
  };
  MonsterData* drawn = nullptr;
  for (const MonsterInfo* monster : mapInfo->SpawnMonsters()) {
    // Running out of icons ends the loop, but the boss is still tested below. With 3 icons, 3
    // monsters and a boss, the boss triggers the warning with a total of 4; with 5 monsters, the
    // fourth triggers it and the boss is dropped without a second one.
    if (!hasIcon(index)) break;
    // The index moves on only after a success, so the next row reuses the icon and record of one
    // that failed.
    if (TryDrawMonster(*mapInfo, index, monster, drawn)) ++index;
  }
  if (const MonsterInfo* boss = mapInfo->SpawnBoss()) {
    if (hasIcon(index)) TryDrawBossMonster(*mapInfo, index, boss, drawn);
  }
}

bool UISpawnMonsters::TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                     MonsterData*& monsterData) {
  monsterData = nullptr;
  if (index < 0 || index >= static_cast<int32_t>(monsterIcons.size())) return false;
  // The record stays owned by monsterDataList and the caller gets a plain pointer to it. The next
  // draw at this index fills the same record again, and Awake destroys it.
  MonsterData& record = *monsterDataList[static_cast<size_t>(index)];
  if (!MonsterSpawnBehaviour::TryMonsterSpawnToMonsterData(record, map, monsterSpawn, {0.0f, 0.0f}, false)) {
    LogUtil::LogError(core::Format(DungeonLogText::SPAWN_MONSTER_NOT_FOUND, monsterSpawn != nullptr ? monsterSpawn->no : 0));
    return false;
  }
  MonsterIcon* icon = monsterIcons[static_cast<size_t>(index)];
  icon->Refresh(record);
  icon->node()->SetActive(true);
  monsterData = &record;
  return true;
}

bool UISpawnMonsters::TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                         MonsterData*& monsterData) {
  // This calls the virtual TryDrawMonster, so a variant that overrides only that one also handles
  // the boss. If no monster was drawn, the boss takes index 0 and fills the first-monster labels
  // of such a variant.
  return TryDrawMonster(map, index, monsterSpawn, monsterData);
}

void UISpawnMonstersInChaos::Awake() {
  UISpawnMonsters::Awake();
  bossHpLabel = FindLabel("bossHpLabel");
  bossPDamLabels = FindLabel("bossPDamLabels");
}

bool UISpawnMonstersInChaos::TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                                MonsterData*& monsterData) {
  if (!UISpawnMonsters::TryDrawBossMonster(map, index, monsterSpawn, monsterData)) return false;
  const auto [hp, damage] = HpAndDamage(*monsterData);
  SetText(bossHpLabel, UnitText(hp));
  SetText(bossPDamLabels, UnitText(damage));
  return true;
}

void UISpawnMonstersInCow::Awake() {
  UISpawnMonsters::Awake();
  monsterHPLabel = FindLabel("monsterHPLabel");
  bossPDamLabel = FindLabel("bossPDamLabel");
  monsterExpLabel = FindLabel("monsterExpLabel");
}

bool UISpawnMonstersInCow::TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                          MonsterData*& monsterData) {
  if (!UISpawnMonsters::TryDrawMonster(map, index, monsterSpawn, monsterData)) return false;
  // Index 0 is the first monster that could be drawn, not always the first row: if row one fails,
  // row two arrives here with index 0.
  if (index != 0) return true;
  const auto [hp, damage] = HpAndDamage(*monsterData);
  SetText(monsterHPLabel, UnitText(hp));
  SetText(bossPDamLabel, UnitText(damage));
  const uint64_t exp = monsterSpawn->exp;
  // exp is unsigned 64-bit while UnitText takes a signed value. Anything above 9223372036854775807
  // is capped there instead of turning negative in the cast.
  SetText(monsterExpLabel, UnitText(exp > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                                        ? std::numeric_limits<int64_t>::max()
                                        : static_cast<int64_t>(exp)));
  return true;
}

void UISpawnMonstersInDokkebe::Awake() {
  UISpawnMonsters::Awake();
  monsterHPLabel = FindLabel("monsterHPLabel");
  bossPDamLabel = FindLabel("bossPDamLabel");
  openLevelLabel = FindLabel("openLevelLabel");
  openLevelObj = FindObject("openLevelObj");
}

bool UISpawnMonstersInDokkebe::TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                              MonsterData*& monsterData) {
  if (!UISpawnMonsters::TryDrawMonster(map, index, monsterSpawn, monsterData)) return false;
  if (index == 0) {
    const auto [hp, damage] = HpAndDamage(*monsterData);
    SetText(monsterHPLabel, UnitText(hp));
    SetText(bossPDamLabel, UnitText(damage));
  }
  const auto* dokkebe = dynamic_cast<const ZELRA::Dokkebe::DokkebeMapInfo*>(&map);
  SetOpenLevel(openLevelLabel, openLevelObj, dokkebe != nullptr ? dokkebe->open_level : 0);
  return true;
}

void UISpawnMonstersInDragon::Awake() {
  UISpawnMonsters::Awake();
  bossPDamLabel = FindLabel("bossPDamLabel");
}

bool UISpawnMonstersInDragon::TryDrawMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                             MonsterData*& monsterData) {
  if (!UISpawnMonsters::TryDrawMonster(map, index, monsterSpawn, monsterData)) return false;
  if (index != 0) return true;
  std::string lines;
  StringManager* strings = StringManager::Instance();
  const auto* phase = dynamic_cast<const ZELRA::Dragon::DragonMonsterInfo*>(monsterSpawn);
  // The phase chain ends at next_no 0; a chain that comes back to a phase stops there.
  std::vector<const MonsterInfo*> passed;
  // k numbers the lines from 1. Phases 10, 11 and 12 with next_no 11, 12 and 0 give three lines;
  // 10 and 11 pointing at each other give two, because 10 is already in passed on the third turn.
  // A next row that the cast turns to null also ends the loop.
  for (int32_t k = 1; phase != nullptr; ++k) {
    if (std::find(passed.begin(), passed.end(), phase) != passed.end()) break;
    passed.push_back(phase);
    if (!lines.empty()) lines += "\n";
    lines += strings->GetText("dragon_stage", false, {std::to_string(k), core::Format("{0}", phase->target_max_hp_dam)});
    if (phase->next_no == 0) break;
    phase = dynamic_cast<const ZELRA::Dragon::DragonMonsterInfo*>(
        TableManager::Instance()->GetModeMonsterInfo(map, phase->next_no));
  }
  SetText(bossPDamLabel, lines);
  return true;
}

UISpawnMonstersInGold::UISpawnMonstersInGold() = default;
UISpawnMonstersInGold::UISpawnMonstersInGold(const UISpawnMonstersInGold& other) : UISpawnMonsters(other) {}
UISpawnMonstersInGold::~UISpawnMonstersInGold() = default;

void UISpawnMonstersInGold::Awake() {
  UISpawnMonsters::Awake();
  bossHPLabel = FindLabel("bossHPLabel");
  monsterSpawnCountLabel = FindLabel("monsterSpawnCountLabel");
  monsterGoldLabel = FindLabel("monsterGoldLabel");
  openLevelLabel = FindLabel("openLevelLabel");
  openLevelObj = FindObject("openLevelObj");
}

bool UISpawnMonstersInGold::TryDrawBossMonster(const MapInfo& map, int32_t index, const MonsterInfo* monsterSpawn,
                                               MonsterData*& monsterData) {
  if (!UISpawnMonsters::TryDrawBossMonster(map, index, monsterSpawn, monsterData)) return false;
  const auto [hp, damage] = HpAndDamage(*monsterData);
  (void)damage;
  SetText(bossHPLabel, CommaText(hp));
  StringManager* strings = StringManager::Instance();
  // The count is monster_max plus the boss, the same population the gold total below uses: a
  // monster_max of 50 shows 51.
  if (monsterSpawnCountLabel != nullptr)
    monsterSpawnCountLabel->SetText(
        strings->GetText("goldcave_ahng_gen", false, {CommaText(static_cast<int64_t>(map.monster_max) + 1)}));
  const auto* gold = dynamic_cast<const ZELRA::GoldCave::GoldCaveMapInfo*>(&map);
  SetOpenLevel(openLevelLabel, openLevelObj, gold != nullptr ? gold->open_level : 0);
  if (monsterGoldLabel != nullptr) {
    if (!dropItemBehaviour) dropItemBehaviour = std::make_unique<ZELRA::GoldCave::GoldCaveItemDropBehaviour>();
    dropItemBehaviour->Refresh(&map);
    int64_t min = 0;
    int64_t max = 0;
    GetDropGoldMinNMax(*dropItemBehaviour, map.boss, min, max);
    LogUtil::Log(core::Format(DungeonLogText::GOLD_BOSS_RANGE, min, max));
    const std::vector<const MonsterInfo*>& spawns = map.SpawnMonsters();
    if (!spawns.empty()) {
      // The estimate works with one kind of monster. With several rows the error is logged and
      // only the first row is counted, monster_max times.
      if (spawns.size() > 1) LogUtil::LogError(DungeonLogText::GOLD_CAVE_MONSTER_COUNT);
      int64_t monsterMin = 0;
      int64_t monsterMax = 0;
      GetDropGoldMinNMax(*dropItemBehaviour, spawns.front()->no, monsterMin, monsterMax);
      // The boss counts once and the monster monster_max times. A boss range of 550 to 2420 and a
      // monster range of 10 to 20 with monster_max 50 give 1050 to 3420.
      min += monsterMin * map.monster_max;
      max += monsterMax * map.monster_max;
    }
    monsterGoldLabel->SetText(strings->GetText("mob_gold_info", false, {UnitText(min), UnitText(max)}));
  }
  return true;
}

void UISpawnMonstersInGold::GetDropGoldMinNMax(const ZELRA::GoldCave::GoldCaveItemDropBehaviour& dropItemBehaviour,
                                               int32_t monsterNo, int64_t& min, int64_t& max) {
  min = 0;
  max = 0;
  const auto* row = TableManager::Instance()->Get<ZELRA::GoldCave::GoldCaveMonsterInfo>(monsterNo);
  if (row == nullptr) {
    LogUtil::LogError(core::Format(DungeonLogText::GOLD_CAVE_MONSTER_NOT_FOUND, monsterNo));
    return;
  }
  const Game::Drop::DropGroup* group = nullptr;
  if (!dropItemBehaviour.TryGetDropGroup(monsterNo, group) || group == nullptr) return;
  bool anyWeighted = false;
  int64_t weightedMin = 0;
  int64_t weightedMax = 0;
  for (const Game::Drop::DropInfo* drop : group->randomList) {
    // The first row sets both bounds; comparing it with the initial 0 would pin the lower bound at
    // 0.
    weightedMin = anyWeighted ? std::min<int64_t>(weightedMin, drop->minValue) : drop->minValue;
    weightedMax = anyWeighted ? std::max<int64_t>(weightedMax, drop->maxValue) : drop->maxValue;
    anyWeighted = true;
  }
  // Weighted rows contribute only their widest range, while the always rows add up. Weighted rows
  // of 5 to 10 and 3 to 20 with an always row of 2 to 2 give 3 + 2 = 5 and 20 + 2 = 22.
  min = weightedMin;
  max = weightedMax;
  for (const Game::Drop::DropInfo* drop : group->staticList) {
    min += drop->minValue;
    max += drop->maxValue;
  }
  LogUtil::Log(core::Format(DungeonLogText::GOLD_PER_HIT, monsterNo, min, max));
  // Scales the range per hit to the whole monster: a max HP of 100 and a coin count of 10 make 110
  // hits, turning 5 to 22 into 550 to 2420. The HP comes from the table row, not from a drawn
  // record.
  const int64_t hits = static_cast<int64_t>(row->Stat().Get(StatType::MaxHP)) + ConstantDataTable::GoldCaveDropCoinCount();
  min *= hits;
  max *= hits;
}
