/*
 * Turns one display type into a title and a value text. Refresh picks the case by statType, reads
 * the character's RuntimeStat and writes both labels through Set. Plain amounts go through Whole
 * and option values through OptionValue, while the two totals put their number inside the title
 * text and empty the value label.
 */
#include "ui/windows/inventory/ui_stat_description_new.h"

#include <cstdint>
#include <string>

#include "core/string_manager.h"
#include "model/items/item_option_extension.h"
#include "model/player/character_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_extension.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

namespace {

using Type = UIStatDescriptionNew::StatDisplayType;

// A stat without a label name gets an empty title.
std::string LabelName(StatType stat) { return StatExtension::ToLabelName(stat).value_or(""); }

std::string OptionValue(StatType stat, double value, Type type) {
  return ItemOptionExtension::GetStringValue(stat, false, value, false, true, UIStatDescription::DisplayUnit(type));
}

std::string Whole(double value) {
  // The cast drops the fraction, so 1234.9 is passed on as 1234.
  return StringManager::Instance()->GetDigitStringWithUnit(static_cast<int64_t>(value), 2);
}

// The display types that show their own stat as an option value.
bool IsPlainStat(Type type) {
  // Refresh casts the types listed here straight to StatType, so a type may be added only if it
  // has the same number in both enums.
  switch (type) {
    case Type::RecoveryHP:
    case Type::RecoveryMP:
    case Type::AbsorbHPRate:
    case Type::AbsorbMPRate:
    case Type::AbsorbHP:
    case Type::AbsorbMP:
    case Type::AvoidRate:
    case Type::Block:
    case Type::BlockRate:
    case Type::Penetration:
    case Type::KnockbackRate:
    case Type::Range:
    case Type::ReduceCooltime:
    case Type::MoveSpeed:
    case Type::AttackSpeedWeapon:
    case Type::AttackSpeedSubWeapon:
    case Type::ReflectDamage:
    case Type::ReflectDamageRate:
    case Type::DropRate:
    case Type::BossDamage:
    case Type::PhysicalDamage:
    case Type::PhysicalCritical:
    case Type::PhysicalCriticalRate:
    case Type::PhysicalDefence:
    case Type::SpellDamage:
    case Type::SpellCritical:
    case Type::SpellCriticalRate:
    case Type::SpellDefence:
      return true;
    default:
      return false;
  }
}

}  // namespace

void UIStatDescriptionNew::Awake() {
  // A label that is already assigned is kept; the lookup by name only fills the gaps.
  if (titleLabel == nullptr) titleLabel = UI::FindPart<platform::Label>(node(), "title");
  if (valueLabel == nullptr) valueLabel = UI::FindPart<platform::Label>(node(), "value");
}

void UIStatDescriptionNew::Set(const std::string& title, const std::string& value) {
  if (titleLabel != nullptr) titleLabel->SetText(title);
  if (valueLabel != nullptr) valueLabel->SetText(value);
}

void UIStatDescriptionNew::Refresh(const CharacterData* data) {
  if (data == nullptr) return;
  const CharacterRuntimeStat& stat = data->RuntimeStat;
  StringManager* texts = StringManager::Instance();
  switch (statType) {
    case Type::MaxHP:
      Set("MAXHP", Whole(stat.Get(StatType::MaxHP)));
      return;
    case Type::MaxMP:
      Set("MAXMP", Whole(stat.Get(StatType::MaxMP)));
      return;
    // This shows the maximum as well, but with the stat's label name and option format, where
    // MaxHP uses a fixed title and a whole amount.
    case Type::HP:
      Set(LabelName(StatType::MaxHP), OptionValue(StatType::MaxHP, stat.Get(StatType::MaxHP), statType));
      return;
    case Type::ExpBonus:
    case Type::GoldBonus:
    case Type::BoxDropRate:
    case Type::EgemDropRate: {
      const auto s = static_cast<StatType>(statType);
      // These stats are factors in which 1 means no bonus, so only the part above 1 is shown: 1.25
      // is passed on as 0.25.
      Set(LabelName(s), OptionValue(s, stat.Get(s) - 1.0, statType));
      return;
    }
    case Type::Combat:
      Set(texts->GetText("combat"), Whole(static_cast<double>(stat.Combat)));
      return;
    case Type::Viability:
      Set(texts->GetText("viability"), Whole(static_cast<double>(stat.Viability)));
      return;
    case Type::TotalDamage:
      // The two parts are added before Whole drops the fraction: 10.6 and 5.6 give 16, where
      // cutting each one first would give 15.
      Set(texts->GetText("index_dam", false, {Whole(stat.Get(StatType::PhysicalDamage) + stat.Get(StatType::SpellDamage))}),
          "");
      return;
    case Type::TotalDefence:
      Set(texts->GetText("index_def", false,
                         {Whole(stat.Get(StatType::PhysicalDefence) + stat.Get(StatType::SpellDefence))}),
          "");
      return;
    default:
      // An unlisted type leaves before the cast below, so a number with no matching stat never
      // reaches Get.
      if (!IsPlainStat(statType)) return;
      {
        const auto s = static_cast<StatType>(statType);
        Set(LabelName(s), OptionValue(s, stat.Get(s), statType));
      }
      return;
  }
}
