/*
 * Prices active skill levels from a sparse map of gold by level, and converts schedules between
 * the flat source row, with one column per tier, and the record that holds the map. ToData fills
 * the map that the gold queries search, and GetDataCheckString unpacks it again. The batch query
 * asks the single-level query for one level after another and adds up the answers.
 */
#include "model/skills/active_skill_level_up_info.h"

#include "data/table/table_types.h"

bool ActiveSkillLevelUpInfo::TryGetLearnGold(int64_t& gold) const {
  const auto it = levelUpPriceGold.find(5);
  if (it == levelUpPriceGold.end()) {
    gold = 0;
    return false;
  }
  gold = it->second;
  return true;
}

bool ActiveSkillLevelUpInfo::TryGetLevelUpGold(int32_t currentSkillLevel, int64_t& goldCost) const {
  const int32_t next = currentSkillLevel + 1;
  // A level that is itself a key takes its own price: going from 9 to 10 costs the key-10 gold.
  if (const auto it = levelUpPriceGold.find(next); it != levelUpPriceGold.end()) {
    goldCost = it->second;
    return true;
  }
  // Starting at 5 gives the levels below the first tier its price. At level 12 next is 13: key 10
  // raises tier to 10, key 15 ends the loop, and the key-10 price applies.
  int32_t tier = 5;
  for (const auto& [level, gold] : levelUpPriceGold) {
    // Stopping here is right only while the map yields its keys in ascending order.
    if (level > next) break;
    if (level > tier) tier = level;
  }
  const auto it = levelUpPriceGold.find(tier);
  goldCost = it == levelUpPriceGold.end() ? 0 : it->second;
  return true;
}

bool ActiveSkillLevelUpInfo::TryGetLevelUpGold(int32_t currentSkillLevel, int32_t levelUpCount, int64_t currentGold,
                                               int64_t& goldCost, int32_t& realLevelUpCount) const {
  goldCost = 0;
  realLevelUpCount = 0;
  if (levelUpCount < 1) return false;
  // Levels are bought in order and the first one out of reach ends the run, so goldCost covers
  // just the levels counted. With 250 gold, a price of 100 and three levels asked for, the result
  // is 2 levels for 200.
  for (int32_t j = 0; j < levelUpCount; ++j) {
    int64_t cost = 0;
    TryGetLevelUpGold(currentSkillLevel + j, cost);
    if (currentGold < goldCost + cost) break;
    goldCost += cost;
    ++realLevelUpCount;
  }
  return realLevelUpCount > 0;
}

std::shared_ptr<ActiveSkillLevelUpInfo> OriginActiveSkillLevelUpInfo::ToData() {
  auto row = std::make_shared<ActiveSkillLevelUpInfo>();
  row->no = no;
  row->learnPoint = learn_point;
  row->levelupPoint = levelup_point;
  row->activeLevel = active_level;
  // The four keys go in even when a column is 0, so TryGetLearnGold returns true for a converted
  // row, with 0 as a valid price.
  row->levelUpPriceGold.try_emplace(5, level_5_condition_gold);
  row->levelUpPriceGold.try_emplace(10, level_10_condition_gold);
  row->levelUpPriceGold.try_emplace(15, level_15_condition_gold);
  row->levelUpPriceGold.try_emplace(20, level_20_condition_gold);
  return row;
}

// Overwrites this row's own fields, so what it held before the call is lost.
std::string OriginActiveSkillLevelUpInfo::GetDataCheckString(ActiveSkillLevelUpInfo& data) {
  no = data.no;
  learn_point = data.learnPoint;
  levelup_point = data.levelupPoint;
  active_level = data.activeLevel;
  const auto price = [&data](int32_t level) {
    const auto it = data.levelUpPriceGold.find(level);
    return it == data.levelUpPriceGold.end() ? int64_t{0} : it->second;
  };
  level_5_condition_gold = price(5);
  level_10_condition_gold = price(10);
  level_15_condition_gold = price(15);
  level_20_condition_gold = price(20);
  return platform::AssetJsonText(*this);
}

ActiveSkillLevelUpTableAsset::~ActiveSkillLevelUpTableAsset() = default;

std::string ActiveSkillLevelUpTableAsset::GetDataString(ActiveSkillLevelUpInfo& row) {
  // Appended piece by piece: GCC 12 warns falsely on the joined temporaries at -O3.
  std::string text;
  // A row 1, 2, 1, 10 with 100 gold at key 5 becomes "1||2||1||10||p||[5,100]".
  for (const auto part : {row.no, row.learnPoint, row.levelupPoint, row.activeLevel}) {
    text += std::to_string(part);
    text += "||";
  }
  text += "p||";
  for (const auto& [level, gold] : row.levelUpPriceGold) {
    text += '[';
    text += std::to_string(level);
    text += ',';
    text += std::to_string(gold);
    text += ']';
  }
  return text;
}

// The header declares these instantiations extern, so their code has to be emitted here for other
// units to link.
template class Table<ActiveSkillLevelUpInfo>;
template class TableAsset<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable>;
template class TableAssetHasConvertClass<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, OriginActiveSkillLevelUpInfo>;
template class KeyedTableAsset<
    ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, &ActiveSkillLevelUpInfo::no,
    TableAssetHasConvertClass<ActiveSkillLevelUpInfo, ActiveSkillLevelUpTable, OriginActiveSkillLevelUpInfo>>;

void RegisterActiveSkillLevelUpTableTypes() {
  TableTypes::Add<ActiveSkillLevelUpTableAsset>("ActiveSkillLevelUpTableAsset");
}
