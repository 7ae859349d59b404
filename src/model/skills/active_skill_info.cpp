/*
 * Turns imported skill rows into the runtime form, computes option values per level and formats
 * them for the skill description. ToData copies the columns and gathers up to four options into a
 * map keyed by value type; combat code and the explain texts then read the growth rule from that
 * map. Buff and level-up rows are looked up on first use and their pointers kept in the skill row.
 * The display table and the parameter strings are likewise held by the table and handed out by
 * reference.
 */
#include "model/skills/active_skill_info.h"

#include <cmath>
#include <cstdint>

#include "battle/combat/projectile_data.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table/row_import_error.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/items/item_info.h"
#include "model/items/item_sub_info.h"
#include "platform/enum_names.h"

float ActiveSkillInfo::OptionValue::GetValue(int32_t skillLevel) const {
  // perLevel 0 with a seed is refused by the data build; a stored row like it grows nothing.
  if (seed == 0 || perLevel == 0) return start;
  // Growth comes in whole steps. With start 1.5, seed 0.5, perLevel 5 and max 2, level 12 makes 2
  // steps and gives 1.5 + 1.0 = 2.5.
  const float steps = std::floor(static_cast<float>(skillLevel) / perLevel);
  float v = seed * steps;
  // The cap bounds the growth, not the total, and its sign gives the direction; 0 means no cap. In
  // the example above level 30 grows by 3.0, is cut to 2 and gives 3.5.
  if (max < 0 && v < max) v = max;
  else if (max > 0 && v > max) v = max;
  return start + v;
}

const ActiveSkillLevelUpInfo* ActiveSkillInfo::LevelUpInfo() const {
  // Only a found row is kept, so a failed lookup is tried again on the next call.
  if (levelUpInfo_ == nullptr) levelUpInfo_ = TableManager::Instance()->Get<ActiveSkillLevelUpInfo>(levelUpInfoId);
  return levelUpInfo_;
}

const BuffInfo* ActiveSkillInfo::ApplyBuffInfo() const {
  // 0 means the skill has no buff, so it skips the lookup and the warning. Any other number that
  // is not found logs on each call, since null is not remembered as an answer.
  if (buffNo == 0) return nullptr;
  if (applyBuffInfo_ == nullptr) {
    applyBuffInfo_ = TableManager::Instance()->Get<BuffInfo>(buffNo);
    if (applyBuffInfo_ == nullptr) LogUtil::LogWarning(core::Format("buff [{0}] 는 존재하지 않습니다.", buffNo));
  }
  return applyBuffInfo_;
}

int32_t ActiveSkillInfo::GetApplyBuffLevel(int32_t skillLevel) const {
  const BuffInfo* buff = ApplyBuffInfo();
  // The buff has its own level scale, so the skill level is converted before it is used for the
  // buff.
  return buff == nullptr ? 0 : buff->ToLevelFromSkillLevel(skillLevel);
}

float ActiveSkillInfo::GetValue(SkillValueType valueType, int32_t skillLevel, float defaultValue) const {
  const auto it = options.find(valueType);
  return it == options.end() ? defaultValue : it->second.GetValue(skillLevel);
}

bool ActiveSkillInfo::IsUseableWeapon(int32_t weaponNo) const {
  // Comes before the weapon number is looked at, so a skill open to all categories also works with
  // no weapon in hand.
  if (weapon == CategoryType::All) return true;
  if (weaponNo == 0) return false;
  if (weapon == CategoryType::None) {
    LogUtil::LogError(core::Format("사용 가능한 무기 카테고리가 없습니다. skillNo : {0}", no));
    return false;
  }
  const Item::ItemInfo* item = TableManager::Instance()->Get<Item::ItemInfo>(weaponNo);
  if (item == nullptr) {
    LogUtil::LogError(core::Format("유효하지 않은 주무기 정보 입니다. weaponNo : [{0}]", weaponNo));
    return false;
  }
  // The cast gives null both for an item without sub info and for one that is not a weapon, so one
  // check covers both.
  const auto* weaponInfo = dynamic_cast<const WeaponItemInfo*>(item->GetSubInfo());
  if (weaponInfo == nullptr) {
    LogUtil::LogError(core::Format("무기 정보를 찾을 수 없습니다.weaponNo : [{0}]", weaponNo));
    return false;
  }
  return ItemEnumExtension::Contains(weapon, weaponInfo->category);
}

void OriginActiveSkillInfo::GetOptionValue(ActiveSkillInfo::OptionMap& options, SkillValueType type, float init,
                                           float seed, float perLevel, float max) {
  if (type == SkillValueType::None || (init == 0 && max == 0)) return;
  // try_emplace keeps the first entry: when two columns name the same type, the lower-numbered one
  // wins.
  options.try_emplace(type, ActiveSkillInfo::OptionValue{init, seed, perLevel, max});
}

void OriginActiveSkillInfo::SetOptionValue(const ActiveSkillInfo::OptionMap& options, size_t index,
                                           SkillValueType& type, float& init, float& seed, float& perLevel,
                                           float& max) {
  // Cleared first, so an index past the last option leaves None and zeros in the outputs.
  type = SkillValueType::None;
  init = seed = perLevel = max = 0;
  size_t at = 0;
  for (const auto& [valueType, value] : options) {
    // Counts in the map's own order, not by column: if only option 2 was kept, index 0 returns it.
    if (at++ != index) continue;
    type = valueType;
    init = value.start;
    seed = value.seed;
    perLevel = value.perLevel;
    max = value.max;
    return;
  }
}

std::shared_ptr<ActiveSkillInfo> OriginActiveSkillInfo::ToData() {
  // A row that is not open yields null rather than an entry.
  if (!open) return nullptr;
  auto row = std::make_shared<ActiveSkillInfo>();
  // Copies the shared SkillInfo part in one go, such as the number, name and max level; the lines
  // below fill only what the active skill adds.
  static_cast<SkillInfo&>(*row) = static_cast<const SkillInfo&>(*this);
  row->isLock = lock;
  row->isEgoLock = ego_lock;
  row->classNo = class_no;
  row->type = type;
  row->target = target;
  row->action = action;
  row->rangeType = range_type;
  row->range = range;
  row->weapon = weapon;
  row->damageType = damage_type;
  row->hitEffect = hit_effect;
  row->startEffect = start_effect;
  row->buffNo = buff_no;
  row->cooltime = ctm;
  row->useMp = use_mp;
  row->sound = sound;
  row->projectile_name = projectile_name;
  row->shoot_delay = shoot_delay;
  row->prevSkill = prev_skill;
  row->levelUpInfoId = up_id;
  row->resetProjectile = reset_projectile;
  row->hasProjectile = !projectile_name.empty();
  const auto add = [&](const char* column, SkillValueType t, float init, float seed, float perLevel, float max) {
    // Tested before GetOptionValue so that a bad row stops the import instead of growing nothing
    // in play. The column name passed along points at the cell to correct.
    if (t != SkillValueType::None && seed != 0 && perLevel == 0)
      throw RowImportError(column, "skill " + std::to_string(no) + " grows " + platform::EnumToString(t) +
                                       " by a seed with no levels per step");
    GetOptionValue(row->options, t, init, seed, perLevel, max);
  };
  add("option1_per_level", option_1_type, option1_init, option1_seed, option1_per_level, option1_max);
  add("option2_per_level", option_2_type, option2_init, option2_seed, option2_per_level, option2_max);
  add("option3_per_level", option_3_type, option3_init, option3_seed, option3_per_level, option3_max);
  add("option4_per_level", option_4_type, option4_init, option4_seed, option4_per_level, option4_max);
  return row;
}

// Flattens a row into one line of text in a fixed order. Moving, adding or dropping a field
// changes the text for every row, so any text it is compared with must come from the same layout.
std::string OriginActiveSkillInfo::GetDataCheckString(ActiveSkillInfo& data) {
  const auto flag = [](bool value) { return value ? "True" : "False"; };
  const auto number = [](float value) { return core::ToText(core::FormatArg(value)); };
  std::string text;
  text.reserve(256);
  const auto field = [&text](const std::string& value) {
    // The skill number comes first and is never empty, so later empty fields still get their
    // separator and keep their position.
    if (!text.empty()) text += "||";
    text += value;
  };
  field(std::to_string(data.no));
  field(std::to_string(static_cast<int32_t>(data.grade)));
  field(data.name);
  field(data.icon);
  field(std::to_string(data.max_level));
  field(data.explain);
  field(std::to_string(data.classNo));
  field(flag(data.isLock));
  field(std::to_string(static_cast<int32_t>(data.type)));
  field(platform::EnumToString(data.target));
  field(platform::EnumToString(data.action));
  field(platform::EnumToString(data.rangeType));
  field(number(data.range));
  field(platform::EnumToString(data.weapon));
  field(platform::EnumToString(data.damageType));
  field(data.hitEffect);
  field(data.startEffect);
  field(std::to_string(data.buffNo));
  field(std::to_string(data.cooltime));
  field(std::to_string(data.useMp));
  field(data.sound);
  field(data.projectile_name);
  field(flag(data.resetProjectile));
  field(flag(data.shoot_delay));
  field(std::to_string(data.prevSkill));
  field(std::to_string(data.levelUpInfoId));
  field(flag(data.isEgoLock));
  // Marks where the options begin; each follows as [type,start,seed,perLevel,max] with nothing
  // between the brackets.
  text += "||sv||";
  for (const auto& [valueType, value] : data.options) {
    // Appended piece by piece: GCC 12 warns falsely on the joined temporaries at -O3.
    text += '[';
    text += platform::EnumToString(valueType);
    for (const float part : {value.start, value.seed, value.perLevel, value.max}) {
      text += ',';
      text += number(part);
    }
    text += ']';
  }
  return text;
}

const ActiveSkillTable::UiDisplayTable& ActiveSkillTable::GetUiDisplayTable() {
  if (!uiDisplayTableBuilt) {
    uiDisplayTableBuilt = true;
    // Groups the rows by class once. The lists hold plain pointers into the table's entries, so
    // they are usable only while those rows live, and rows added afterwards do not appear.
    for (const auto& entry : Entries()) uiDisplayTable[entry.row->classNo].push_back(entry.row.get());
  }
  return uiDisplayTable;
}

// The slot of each value type in the explain parameters. These numbers are positions the
// description texts refer to, so changing one shifts what a text shows. Slots 0 and 3 are left out
// because GetSkillExplainParams fills them with the projectile range and buff time; -1 means the
// type is not shown.
int ActiveSkillTable::ToStringParamIndex(SkillValueType type) {
  switch (type) {
    case SkillValueType::PhysicalDamage: return 1;
    case SkillValueType::SpellDamage: return 2;
    case SkillValueType::TargetHpDamage: return 5;
    case SkillValueType::MinRange: return 10;
    case SkillValueType::Count: return 9;
    case SkillValueType::BounceCount: return 12;
    case SkillValueType::SummonNo: return 13;
    case SkillValueType::SummonCount: return 4;
    case SkillValueType::Alter: return 11;
    case SkillValueType::AbsorbHPVolumeByDamage: return 8;
    case SkillValueType::CountRadius: return 14;
    default: return -1;
  }
}

std::string ActiveSkillTable::GetValueParamString(SkillValueType type, float value) {
  switch (type) {
    case SkillValueType::PhysicalDamage:
    case SkillValueType::SpellDamage:
    case SkillValueType::TargetHpDamage:
    case SkillValueType::AbsorbHPVolumeByDamage:
      // Rates are stored as fractions and shown as percentages: 1.25 becomes 125.
      return core::FormatValue(core::FormatArg(value * 100.0f), "0.##");
    case SkillValueType::MinRange:
      // Distances are divided by 50 for display, so 125 becomes 2.5. GetProjectileRangeString uses
      // the same scale, written as 0.02.
      return core::FormatValue(core::FormatArg(value / 50.0f), "0.##");
    case SkillValueType::Count:
    case SkillValueType::BounceCount:
    case SkillValueType::SummonCount:
    case SkillValueType::CountRadius:
      return core::FormatValue(core::FormatArg(static_cast<int64_t>(value)), "#,##0");
    case SkillValueType::Alter:
      // Rounds down rather than toward zero: -0.125 gives -12.5 and then -13.
      return std::to_string(static_cast<int64_t>(std::floor(value * 100.0f)));
    default:
      // SummonNo ends here, so its slot 13 stays empty.
      return {};
  }
}

std::string ActiveSkillTable::GetProjectileRangeString(const ActiveSkillInfo* skill) {
  const ProjectileData* data = skill != nullptr ? skill->ProjectileInfo() : nullptr;
  if (data == nullptr) return {};
  return core::FormatValue(core::FormatArg(data->colliderRadius * 0.02f), "0.##");
}

std::string ActiveSkillTable::GetBuffTimeString(const ActiveSkillInfo* skill, int32_t skillLevel) {
  const BuffInfo* buff = skill != nullptr ? skill->ApplyBuffInfo() : nullptr;
  if (buff == nullptr) return {};
  return core::FormatValue(core::FormatArg(buff->GetTime(skill->GetApplyBuffLevel(skillLevel))), "0.#");
}

// The result is one shared buffer that the next call overwrites, so a caller that needs two skills
// or levels side by side has to copy the first.
const ActiveSkillTable::ParamStrings& ActiveSkillTable::GetSkillExplainParams(const ActiveSkillInfo* skill,
                                                                              int32_t level) {
  // Cleared before the null check, so a missing skill returns blanks and no text from the previous
  // skill lingers in slots this one does not fill.
  for (std::string& text : tempParamStrings) text.clear();
  if (skill == nullptr) return tempParamStrings;
  tempParamStrings[0] = GetProjectileRangeString(skill);
  tempParamStrings[3] = GetBuffTimeString(skill, level);
  for (const auto& [type, value] : skill->options) {
    const int slot = ToStringParamIndex(type);
    if (slot < 0) continue;
    tempParamStrings[static_cast<size_t>(slot)] = GetValueParamString(type, value.GetValue(level));
  }
  return tempParamStrings;
}

ActiveSkillTableInAsset::~ActiveSkillTableInAsset() = default;

// Explicit instantiations: the members of these table templates are generated in this translation
// unit for the skill row types. The keyed one takes the row's no as its key.
template class Table<ActiveSkillInfo>;
template class TableAsset<ActiveSkillInfo, ActiveSkillTable>;
template class TableAssetHasConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>;
template class TableAssetHasCheckedConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>;
template class KeyedTableAsset<ActiveSkillInfo, ActiveSkillTable, &ActiveSkillInfo::no,
                               TableAssetHasCheckedConvertClass<ActiveSkillInfo, ActiveSkillTable, OriginActiveSkillInfo>>;

// Ties the type name to the class that loads it; the name has to stay equal to the one used for
// the lookup.
void RegisterActiveSkillTableTypes() { TableTypes::Add<ActiveSkillTableInAsset>("ActiveSkillTableInAsset"); }
