#pragma once
// The monster row: stats, drop slots, skills, look addresses and colour. Base of every monster row.
// Rows are read-only once loaded; the derived values are worked out on first use and kept on the
// row for every reader.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "data/monster_sub_type.h"
#include "platform/color.h"
#include "platform/data_asset.h"

class MonsterSkillInfo;
class RuntimeStatValue;
namespace Game::Drop {
class MonsterDropInfo;
}

class MonsterInfo {
 public:
  // Drop slots by index.
  static constexpr int GOLD_DROP_INDEX = 0;
  static constexpr int WEAPON_GEM_INDEX = 1;
  static constexpr int EQUIP_GEM_INDEX = 2;
  static constexpr int PET_CANDY_INDEX = 3;
  static constexpr int ITEM_BOX_INDEX = 4;
  static constexpr int WEAPON_SUB_GEM_INDEX = 5;
  static constexpr int EQUIP_GEM_SUB_INDEX = 6;
  static constexpr int DICE_INDEX = 7;
  static constexpr int STAT_STONE_INDEX = 8;  // field rows only
  static constexpr int EVENT_COIN_INDEX = 9;  // field rows only

  MonsterInfo();
  virtual ~MonsterInfo();

  int32_t no = 0;
  std::string name;
  int32_t stage = 0;  // chapter * 100 + stage within the chapter
  MonsterSubType sub_type = MonsterSubType::Monster;
  std::string img;        // look address, and base of the skeletal-animation address
  std::string img_color;  // "#RRGGBB"
  std::string mob_img;    // UI image name
  float scale = 0.0f;
  int16_t disposition = 0;  // 0: attacks only its last attacker; otherwise seeks the nearest target
  int32_t range = 0;
  int32_t min_range = 0;
  std::string projectile;  // not empty for a ranged attacker
  int32_t visibility = 0;
  int32_t level = 0;
  double hp = 0.0;
  double p_dam = 0.0;
  double s_dam = 0.0;
  double p_def = 0.0;
  double s_def = 0.0;
  float a_spd = 0.0f;
  int32_t m_spd = 0;
  float dam_reduce = 0.0f;
  uint64_t exp = 0;
  std::string sound;
  int32_t skill1 = 0;
  int32_t skill2 = 0;
  int32_t skill1_prob = 0;
  int32_t skill2_prob = 0;
  int32_t drop1 = 0, drop1_prob = 0;
  int32_t drop2 = 0, drop2_prob = 0;
  int32_t drop3 = 0, drop3_prob = 0;
  int32_t drop4 = 0, drop4_prob = 0;
  int32_t drop5 = 0, drop5_prob = 0;
  int32_t drop6 = 0, drop6_prob = 0;
  int32_t drop7 = 0, drop7_prob = 0;
  int32_t drop8 = 0, drop8_prob = 0;

  // The animation clip names of the skills: the one shared empty list for every row of the tables.
  virtual const std::vector<std::string>& SkillClipNames() const;
  // The base stats, built on first use; every user of the row shares them.
  virtual const RuntimeStatValue& Stat() const;
  // The drop slots by index, built on first use; every user of the row shares them.
  virtual const Game::Drop::MonsterDropInfo& DropInfo() const;
  // Fills the skill rows and their rates once.
  virtual void InitSkillDatas() const;

  const std::string& SpriteLibraryAddress() const { return img; }
  // "spine/npc/" + img; nothing when img is empty or names a character look ("char...").
  const std::optional<std::string>& SpineDataAddress() const;
  bool IsRangeAttack() const { return !projectile.empty(); }
  // Parallel lists: skill row i has rate i.
  const std::vector<const MonsterSkillInfo*>& SkillDatas() const;
  const std::vector<int32_t>& SkillRates() const;
  // The tint of img_color; white when it does not read as a colour.
  platform::Color ImgColor() const;

  template <class Self = MonsterInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::make_tuple(
        Field("no", &M::no), Field("name", &M::name), Field("stage", &M::stage), Field("sub_type", &M::sub_type),
        Field("img", &M::img), Field("img_color", &M::img_color), Field("mob_img", &M::mob_img),
        Field("scale", &M::scale), Field("disposition", &M::disposition), Field("range", &M::range),
        Field("min_range", &M::min_range), Field("projectile", &M::projectile), Field("visibility", &M::visibility),
        Field("level", &M::level), Field("hp", &M::hp), Field("p_dam", &M::p_dam), Field("s_dam", &M::s_dam),
        Field("p_def", &M::p_def), Field("s_def", &M::s_def), Field("a_spd", &M::a_spd), Field("m_spd", &M::m_spd),
        Field("dam_reduce", &M::dam_reduce), Field("exp", &M::exp), Field("sound", &M::sound),
        Field("skill1", &M::skill1), Field("skill2", &M::skill2), Field("skill1_prob", &M::skill1_prob),
        Field("skill2_prob", &M::skill2_prob), Field("drop1", &M::drop1), Field("drop1_prob", &M::drop1_prob),
        Field("drop2", &M::drop2), Field("drop2_prob", &M::drop2_prob), Field("drop3", &M::drop3),
        Field("drop3_prob", &M::drop3_prob), Field("drop4", &M::drop4), Field("drop4_prob", &M::drop4_prob),
        Field("drop5", &M::drop5), Field("drop5_prob", &M::drop5_prob), Field("drop6", &M::drop6),
        Field("drop6_prob", &M::drop6_prob), Field("drop7", &M::drop7), Field("drop7_prob", &M::drop7_prob),
        Field("drop8", &M::drop8), Field("drop8_prob", &M::drop8_prob));
  }

 protected:
  // Appends a skill with its rate; a number of 0 or less adds nothing.
  void AddSkillData(int32_t skill, int32_t rate) const;

  static const std::vector<std::string>& emptySkillClipNames();
  // A new drop store with the eight slots every monster row has.
  std::unique_ptr<Game::Drop::MonsterDropInfo> MakeDropInfo() const;

  mutable std::unique_ptr<RuntimeStatValue> stat;
  mutable std::unique_ptr<Game::Drop::MonsterDropInfo> dropInfo;

  mutable std::optional<std::string> spineDataAddress;
  mutable std::optional<std::vector<const MonsterSkillInfo*>> skillDatas;
  mutable std::optional<std::vector<int32_t>> skillRates;
  mutable std::optional<platform::Color> imgColor;
};
