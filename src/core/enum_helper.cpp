/*
 * Parses text for an enumeration known only at run time. TryParse scans a constant table for the
 * descriptor's simple name, then calls the chosen descriptor's tryParse; for table descriptors
 * that is ParseThunk, which leads to EnumHelper<E> and its caches. The integer that comes back is
 * stored together with the descriptor that produced it.
 */
#include "core/enum_helper.h"

#include <array>

#include "battle/characters/hero_portrait_data.h"
#include "model/items/bag_category_type.h"
#include "model/items/category_type.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "model/items/item_type.h"
#include "model/items/sub_type.h"
#include "model/stats/stat_type.h"
#include "platform/log.h"

namespace {

struct DispatchEntry {
  std::string_view name;
  // The enumeration that a listed name parses as; null until that enumeration exists in the
  // program, when the descriptor's own parse serves.
  const core::EnumType* type;
};

// The size is written out: a new row needs a higher count, and a count set too high leaves rows
// with an empty name. Nested enumerations appear under their simple name, as BodyColor does.
constexpr std::array<DispatchEntry, 30> kDispatch{{
    {"StatType", &core::detail::kEnumType<StatType>},
    {"WeaponSubType", &core::detail::kEnumType<WeaponSubType>},
    {"AccessorySubType", &core::detail::kEnumType<AccessorySubType>},
    {"BuffType", nullptr},
    {"BuffConditionSubType", nullptr},
    {"EffectAttachType", nullptr},
    {"SubType", &core::detail::kEnumType<SubType>},
    {"CategoryType", &core::detail::kEnumType<CategoryType>},
    {"SkillActionType", nullptr},
    {"SkillDamageType", nullptr},
    {"SubWeaponSubType", &core::detail::kEnumType<SubWeaponSubType>},
    {"MissionRepeatTabType", nullptr},
    {"TargetType", nullptr},
    {"ItemGrade", &core::detail::kEnumType<ItemGrade>},
    {"RangeType", nullptr},
    {"BagCategoryType", &core::detail::kEnumType<BagCategoryType>},
    {"BuffConditionType", nullptr},
    {"ActiveSkillType", nullptr},
    {"BodyColor", &core::detail::kEnumType<HeroPortraitData::BodyColor>},
    {"SkillValueType", nullptr},
    {"UseableSubType", &core::detail::kEnumType<UseableSubType>},
    {"CostumeType", nullptr},
    {"MonsterSubType", nullptr},
    {"ArmorSubType", &core::detail::kEnumType<ArmorSubType>},
    {"ItemType", &core::detail::kEnumType<ItemType>},
    {"ItemOption", &core::detail::kEnumType<ItemOption>},
    {"MapDifficulty", nullptr},
    {"BootSubType", &core::detail::kEnumType<BootSubType>},
    {"QuestType", nullptr},
    {"MapType", nullptr},
}};

// Built at compile time from the table, so names and order cannot drift apart.
constexpr auto kDispatchNames = [] {
  std::array<std::string_view, kDispatch.size()> names{};
  for (size_t i = 0; i < names.size(); ++i) names[i] = kDispatch[i].name;
  return names;
}();

}  // namespace

bool EnumHelper<void>::TryParse(const core::EnumType& enumType, std::string_view value,
                                core::EnumParseResult& result) {
  for (const auto& entry : kDispatch) {
    if (entry.name != enumType.name) continue;
    // For "ItemGrade" the table's descriptor parses, even if the caller's is another enumeration
    // of that name; for "BuffType" the caller's own does.
    const core::EnumType& type = entry.type ? *entry.type : enumType;
    int64_t parsed = 0;
    if (!type.tryParse(value, parsed)) {
      // Replaces the zero that a failed parse leaves in parsed, which could pass for a real
      // member.
      result = int32_t{-1};
      return false;
    }
    // Keeps a pointer, not a copy: where the row's type is null, the caller's descriptor must
    // outlive the result.
    result = core::EnumValue{&type, parsed};
    return true;
  }
  // Reached only when no row matches; the text itself has not been looked at.
  platform::Log::Error("Not defined type : " + std::string(enumType.name));
  result = std::string();
  return false;
}

std::span<const std::string_view> EnumHelper<void>::DispatchNames() { return kDispatchNames; }
