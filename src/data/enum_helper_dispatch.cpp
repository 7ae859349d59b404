// EnumHelper<>: the game's enumerations it dispatches on by simple name. The list names the
// subsystems' types, so it is defined on their floor, not beside the generic helper.
#include "core/enum_helper.h"

#include <array>

#include "battle/characters/effect_attach_type.h"
#include "battle/characters/hero_portrait_data.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "data/costume_price_info.h"
#include "data/mission_type.h"
#include "data/monster_sub_type.h"
#include "data/quest_type.h"
#include "model/buffs/buff_type.h"
#include "model/items/bag_category_type.h"
#include "model/items/category_type.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "model/skills/skill_types.h"
#include "model/stats/stat_type.h"
#include "platform/log.h"

namespace {

using Listed = EnumHelper<>::Listed;

// A listed enumeration. Its own name table must carry the listed simple name, so a renamed or
// mistyped line does not compile.
template <platform::DescribedEnum E>
consteval Listed Of(std::string_view name) {
  if (platform::kEnumTable<E>.typeName != name) throw "the listed name is not the enumeration's simple name";
  return {name, &core::detail::kEnumType<E>, platform::EnumViewOf<E>()};
}

// A listed name whose enumeration is not in the program yet; the dispatch test fails as soon as
// an enumeration of that name is declared, until its line becomes Of<E>.
[[maybe_unused]] consteval Listed NotWritten(std::string_view name) { return {name, nullptr, {}}; }

constexpr std::array kDispatch{
    Of<StatType>("StatType"),
    Of<WeaponSubType>("WeaponSubType"),
    Of<AccessorySubType>("AccessorySubType"),
    Of<BuffType>("BuffType"),
    Of<BuffConditionSubType>("BuffConditionSubType"),
    Of<Game::Effect::EffectAttachType>("EffectAttachType"),
    Of<SubType>("SubType"),
    Of<CategoryType>("CategoryType"),
    Of<SkillActionType>("SkillActionType"),
    Of<SkillDamageType>("SkillDamageType"),
    Of<SubWeaponSubType>("SubWeaponSubType"),
    Of<ZELRA::Data::MissionRepeatTabType>("MissionRepeatTabType"),
    Of<TargetType>("TargetType"),
    Of<ItemGrade>("ItemGrade"),
    Of<RangeType>("RangeType"),
    Of<BagCategoryType>("BagCategoryType"),
    Of<BuffConditionType>("BuffConditionType"),
    Of<ActiveSkillType>("ActiveSkillType"),
    Of<HeroPortraitData::BodyColor>("BodyColor"),
    Of<SkillValueType>("SkillValueType"),
    Of<UseableSubType>("UseableSubType"),
    Of<CostumePriceInfo::CostumeType>("CostumeType"),
    Of<MonsterSubType>("MonsterSubType"),
    Of<ArmorSubType>("ArmorSubType"),
    Of<ItemType>("ItemType"),
    Of<ItemOption>("ItemOption"),
    Of<MapDifficulty>("MapDifficulty"),
    Of<BootSubType>("BootSubType"),
    Of<ZELRA::Data::QuestType>("QuestType"),
    Of<MapType>("MapType"),
};
static_assert(kDispatch.size() == 30);

}  // namespace

bool EnumHelper<void>::TryParse(const core::EnumType& enumType, std::string_view value,
                                core::EnumParseResult& result) {
  for (const auto& entry : kDispatch) {
    if (entry.name != enumType.name) continue;
    const core::EnumType& type = entry.type ? *entry.type : enumType;
    int64_t parsed = 0;
    if (!type.tryParse(value, parsed)) {
      result = int32_t{-1};
      return false;
    }
    result = core::EnumValue{&type, parsed};
    return true;
  }
  platform::Log::Error("Not defined type : " + std::string(enumType.name));
  result = std::string();
  return false;
}

std::span<const EnumHelper<>::Listed> EnumHelper<void>::DispatchList() { return kDispatch; }
