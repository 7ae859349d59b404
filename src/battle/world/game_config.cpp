/*
 * Works out how much a hero's damage shrinks against a field monster of higher level, and the
 * colour of that monster's name. TryGetLevelDamageRate rules out the cases without a penalty one
 * by one, then searches the bands that GetLevelDamageReduceList picks for the current map.
 */
#include "battle/world/game_config.h"

#include "battle/characters/character.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"

bool GameConfig::TryGetLevelDamageRate(int32_t heroLevel, const Character* victim, float& damageRate,
                                       platform::Color& monsterNameColor) const {
  // Set before any test, so the caller gets usable values even when the answer is false.
  damageRate = 1.0f;
  monsterNameColor = platform::Color::white();
  if (victim == nullptr || victim->Type() != CharacterType::Monster) return false;
  if (World::CurrentWorld() == nullptr || World::CurrentMapType() != MapType::Field) return false;
  const MonsterData* monster = victim->GetData<MonsterData>();
  if (monster == nullptr) return false;
  const MonsterSubType subType = monster->SubType();
  if (subType == MonsterSubType::Event || subType == MonsterSubType::GoldAhng) return false;
  if (monster->level <= levelDamageMinLevel || monster->level <= heroLevel) return false;

  const float ratio = static_cast<float>(heroLevel) / static_cast<float>(monster->level);
  const LevelDamageReduceRate* chosen = nullptr;
  // The smallest levelRate not below the ratio wins, so the list needs no order. Hero 700 against
  // monster 1000 gives 0.7; of bands 0.6, 0.8 and 0.9, the 0.8 one applies.
  for (const LevelDamageReduceRate& entry : GetLevelDamageReduceList())
    if (entry.levelRate >= ratio && (chosen == nullptr || entry.levelRate < chosen->levelRate)) chosen = &entry;
  if (chosen == nullptr) return false;
  damageRate = chosen->damageRate;
  monsterNameColor = chosen->monsterNameColor;
  return true;
}

const std::vector<GameConfig::LevelDamageReduceRate>& GameConfig::GetLevelDamageReduceList() const {
  // The late chapters' list holds only in the field world itself, on a field map row.
  const auto* world = dynamic_cast<const FieldDungeon*>(World::CurrentWorld());
  // A failed cast leaves null, which leads to the ordinary list.
  const auto* field = world != nullptr ? dynamic_cast<const FieldMapInfo*>(world->CurrentMapData()) : nullptr;
  return field != nullptr && field->chapter > 6 ? levelDamageRateChapter7 : levelDamageRate;
}
