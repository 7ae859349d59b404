#include "data/monster_info.h"

#include "core/log_util.h"
#include "model/items/items/item_extension.h"

const std::vector<std::string>& MonsterInfo::emptySkillClipNames() {
  static const std::vector<std::string> empty;
  return empty;
}

const std::vector<std::string>& MonsterInfo::SkillClipNames() const { return emptySkillClipNames(); }

void MonsterInfo::InitSkillDatas() const {
  if (skillDatas && skillRates) return;
  const int capacity = (skill1 > 0 ? 1 : 0) + (skill2 > 0 ? 1 : 0);
  skillDatas.emplace();
  skillRates.emplace();
  skillDatas->reserve(static_cast<size_t>(capacity));
  skillRates->reserve(static_cast<size_t>(capacity));
  AddSkillData(skill1, skill1_prob);
  AddSkillData(skill2, skill2_prob);
}

void MonsterInfo::AddSkillData(int32_t skill, [[maybe_unused]] int32_t rate) const {
  if (skill <= 0) return;
  // The monster skill rows have no table in this build yet, so no skill number finds its row.
  LogUtil::LogError(core::Format("not find monster skill. no:{0}", skill));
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
  if (img.empty() || img.starts_with("char")) return spineDataAddress;
  spineDataAddress = "spine/npc/" + img;
  return spineDataAddress;
}

platform::Color MonsterInfo::ImgColor() const {
  if (!imgColor) {
    std::string code = img_color;
    for (size_t at = code.find('#'); at != std::string::npos; at = code.find('#', at + 2)) code.replace(at, 1, "0x");
    imgColor = ItemExtension::ColorCodeToColor(code, platform::Color::white());
  }
  return *imgColor;
}
