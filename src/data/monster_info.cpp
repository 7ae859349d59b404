/*
 * Works out the values a monster row derives from its plain columns: stats, drop slots, skill rows
 * with rates, animation address and tint. Each is built from the columns on first request and kept
 * in a mutable member, so later changes to the columns do not reach a value already built. Skills
 * also need the monster skill table through TableManager, so they should not be asked for before
 * it is loaded.
 */
#include "data/monster_info.h"

#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_extension.h"
#include "model/items/monster_drop_info.h"
#include "model/skills/monster_skill_info.h"
#include "model/stats/runtime_stat_value.h"

// Constructor and destructor are defined here because the unique_ptr members need the complete
// types, which the header only declares.
MonsterInfo::MonsterInfo() = default;
MonsterInfo::~MonsterInfo() = default;

const std::vector<std::string>& MonsterInfo::emptySkillClipNames() {
  static const std::vector<std::string> empty;
  return empty;
}

const std::vector<std::string>& MonsterInfo::SkillClipNames() const { return emptySkillClipNames(); }

const RuntimeStatValue& MonsterInfo::Stat() const {
  if (!stat) {
    stat = std::make_unique<RuntimeStatValue>();
    // Current and maximum HP both start from the hp column, and range likewise fills both range
    // stats.
    stat->Set(StatType::HP, hp);
    stat->Set(StatType::MaxHP, hp);
    stat->Set(StatType::Range, static_cast<double>(range));
    stat->Set(StatType::RangeRight, static_cast<double>(range));
    stat->Set(StatType::PhysicalDamage, p_dam);
    stat->Set(StatType::SpellDamage, s_dam);
    stat->Set(StatType::PhysicalDefence, p_def);
    stat->Set(StatType::SpellDefence, s_def);
    stat->Set(StatType::AttackSpeedWeapon, static_cast<double>(a_spd));
    stat->Set(StatType::MoveSpeed, static_cast<double>(m_spd));
    stat->Set(StatType::ReduceDamage, static_cast<double>(dam_reduce));
  }
  return *stat;
}

std::unique_ptr<Game::Drop::MonsterDropInfo> MonsterInfo::MakeDropInfo() const {
  auto info = std::make_unique<Game::Drop::MonsterDropInfo>();
  const int32_t slots[][2] = {{drop1, drop1_prob}, {drop2, drop2_prob}, {drop3, drop3_prob}, {drop4, drop4_prob},
                              {drop5, drop5_prob}, {drop6, drop6_prob}, {drop7, drop7_prob}, {drop8, drop8_prob}};
  // Every slot is added under its fixed index, whatever its columns hold, so drop3 is always index
  // 2.
  for (int32_t index = 0; index < 8; ++index) info->Add(index, slots[index][0], slots[index][1]);
  return info;
}

const Game::Drop::MonsterDropInfo& MonsterInfo::DropInfo() const {
  if (!dropInfo) dropInfo = MakeDropInfo();
  return *dropInfo;
}

void MonsterInfo::InitSkillDatas() const {
  if (skillDatas && skillRates) return;
  const int capacity = (skill1 > 0 ? 1 : 0) + (skill2 > 0 ? 1 : 0);
  // Both lists must exist before AddSkillData runs, since it dereferences them. They stay set even
  // when empty, so a missing skill is not searched for again.
  skillDatas.emplace();
  skillRates.emplace();
  skillDatas->reserve(static_cast<size_t>(capacity));
  skillRates->reserve(static_cast<size_t>(capacity));
  AddSkillData(skill1, skill1_prob);
  AddSkillData(skill2, skill2_prob);
}

void MonsterInfo::AddSkillData(int32_t skill, int32_t rate) const {
  if (skill <= 0) return;
  const MonsterSkillInfo* row =
      TableManager::HasInstance() ? TableManager::Instance()->Get<MonsterSkillInfo>(skill) : nullptr;
  if (row == nullptr) {
    // Readers of the list expect real rows: a number without one is left out with its rate.
    LogUtil::LogError(core::Format("not find monster skill. no:{0}", skill));
    return;
  }
  // Row and rate are appended together, which keeps the two lists parallel. If skill1 has no row,
  // skill2 becomes index 0 in both.
  skillDatas->push_back(row);
  skillRates->push_back(rate);
}

const std::vector<const MonsterSkillInfo*>& MonsterInfo::SkillDatas() const {
  InitSkillDatas();
  return *skillDatas;
}

const std::vector<int32_t>& MonsterInfo::SkillRates() const {
  InitSkillDatas();
  return *skillRates;
}

const std::optional<std::string>& MonsterInfo::SpineDataAddress() const {
  if (spineDataAddress) return spineDataAddress;
  // The optional stays empty here, so this test runs again on each call.
  if (img.empty() || img.starts_with("char")) return spineDataAddress;
  spineDataAddress = "spine/npc/" + img;
  return spineDataAddress;
}

platform::Color MonsterInfo::ImgColor() const {
  if (!imgColor) {
    std::string code = img_color;
    // Rewrites "#FF8800" as "0xFF8800" before parsing; the search resumes after the two inserted
    // characters.
    for (size_t at = code.find('#'); at != std::string::npos; at = code.find('#', at + 2)) code.replace(at, 1, "0x");
    imgColor = ItemExtension::ColorCodeToColor(code, platform::Color::white());
  }
  return *imgColor;
}
