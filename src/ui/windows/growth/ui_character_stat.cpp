/*
 * Shows one stat of a character as a name and a value, and can compare it with a second, virtual
 * set of stats. The one-argument Refresh picks a formatter by statType and writes the texts. The
 * two-argument version calls it first, then colours the row and hands over to SetUpValue for the
 * rise. It also records by how much the stat exceeds its limit, which OnClickStat later shows in a
 * tooltip.
 */
#include "ui/windows/growth/ui_character_stat.h"

#include <cstdio>

#include "core/composite_format.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "model/items/item_extension.h"
#include "model/items/item_option_extension.h"
#include "model/player/character_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_extension.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"

namespace {

using Type = UIStatDescription::StatDisplayType;

// Drops the fraction before the units are applied, so 1234.9 is treated as 1234.
std::string WithUnits(double value) {
  return StringManager::Instance()->GetDigitStringWithUnit(MathHelper::FloorToLong(value), 2);
}

// The figure a row shows for its type: its stat, or the power or sum of its own four codes.
double RowFigure(Type type, const CharacterRuntimeStat& stat) {
  // Types outside the four cases are cast straight to StatType, so their enum values have to agree
  // with it.
  switch (type) {
    case Type::Combat: return static_cast<double>(stat.Combat);
    case Type::Viability: return static_cast<double>(stat.Viability);
    case Type::TotalDamage: return stat.Get(StatType::PhysicalDamage) + stat.Get(StatType::SpellDamage);
    case Type::TotalDefence: return stat.Get(StatType::PhysicalDefence) + stat.Get(StatType::SpellDefence);
    default: return stat.Get(static_cast<StatType>(type));
  }
}

// Gives six upper-case hex digits with leading zeros, so 0xFF0A becomes "00FF0A". The mask removes
// any higher byte; six digits and the terminator then fit the buffer.
std::string HexCode(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", rgb & 0xFFFFFFu);
  return text;
}

// True for the four types that are combined or separate figures, not a single stat. They must not
// be cast to StatType, so callers test this before any lookup by stat.
bool IsOwnCode(Type type) {
  return type == Type::Combat || type == Type::Viability || type == Type::TotalDamage || type == Type::TotalDefence;
}

}  // namespace

void UICharacterStat::Awake() {
  label = UI::FindPart<platform::Label>(node(), labelPath);
  labelValue = UI::FindPart<platform::Label>(node(), labelValuePath);
  // An empty path means the row has no rise marker, and the lookup is skipped.
  objUpValue = objUpValuePath.empty() ? nullptr : UI::FindNode(node(), objUpValuePath);
  labelUpValue = UI::FindPart<platform::Label>(node(), labelUpValuePath);
}

void UICharacterStat::Refresh(const CharacterRuntimeStat& statValue) {
  switch (statType) {
    // An HP row is written from the maximum, under the name and format of MaxHP.
    case Type::HP:
      SetValue(StatType::MaxHP, statValue.Get(StatType::MaxHP));
      return;
    case Type::MaxHP:
      SetMaxValue("MAXHP", statValue.Get(StatType::MaxHP));
      return;
    case Type::MaxMP:
      SetMaxValue("MAXMP", statValue.Get(StatType::MaxMP));
      return;
    case Type::ExpBonus:
    case Type::GoldBonus:
      // These two are held as factors, with 1 standing for no bonus: 1.25 is shown as a bonus of
      // 0.25.
      SetValue(static_cast<StatType>(statType), statValue.Get(static_cast<StatType>(statType)) - 1.0);
      return;
    case Type::Combat:
      SetLongValue("combat", static_cast<double>(statValue.Combat));
      return;
    case Type::Viability:
      SetLongValue("viability", static_cast<double>(statValue.Viability));
      return;
    case Type::TotalDamage:
      SetLongValueFormat("index_dam", RowFigure(statType, statValue));
      return;
    case Type::TotalDefence:
      SetLongValueFormat("index_def", RowFigure(statType, statValue));
      return;
    default:
      SetValue(static_cast<StatType>(statType), statValue.Get(static_cast<StatType>(statType)));
      return;
  }
}

void UICharacterStat::Refresh(CharacterData* virtualData, const CharacterRuntimeStat& currentStat) {
  // Writes the plain texts first; the colouring and the suffix below work on top of them. Without
  // virtual data the row stays at that.
  Refresh(currentStat);
  if (virtualData == nullptr) return;
  const double cur = RowFigure(statType, currentStat);
  const double virt = RowFigure(statType, virtualData->RuntimeStat);
  const auto stat = static_cast<StatType>(statType);
  bool hasBonus = false;
  bool isMax = false;
  // Reset on each comparison, so a stat that is no longer over its limit, or one of the four own
  // codes, leaves no old excess for the tooltip.
  overStatValue = 0.0;
  if (!IsOwnCode(statType)) {
    // An added amount is enough by itself to count as a bonus, while a multiplier counts only if
    // it comes with a slot bonus.
    hasBonus = currentStat.add.Get(stat) > 0.0 || (currentStat.mul.Get(stat) > 0.0 && currentStat.HasSlotBonus(stat));
    isMax = currentStat.IsMaxStat(stat, overStatValue);
  }
  platform::Color colour(1.0f, 1.0f, 1.0f, 1.0f);
  if (cur != virt || isMax || hasBonus) {
    // Being at the limit wins over a change, and a change wins over a bonus. With 100 now and 110
    // in the virtual data, the row gets CHANGED_COLOR even if it also has a bonus; with 100 in
    // both, the bonus colour shows.
    if (isMax)
      colour = ItemExtension::ColorCodeToColor(MAX_COLOR);
    else if (cur == virt)
      colour = ItemExtension::ColorCodeToColor(BONUS_COLOR);
    else
      colour = ItemExtension::ColorCodeToColor(CHANGED_COLOR);
  }
  if (label != nullptr) label->SetColor(colour);
  // Appends to the text that the first Refresh call wrote, so that call has to come before this
  // line.
  if (isMax && labelValue != nullptr) labelValue->SetText(labelValue->text() + StringManager::Instance()->GetText("max_stat"));
  if (labelValue != nullptr) labelValue->SetColor(colour);
  SetUpValue(virtualData, currentStat);
}

void UICharacterStat::SetUpValue(CharacterData* virtualData, const CharacterRuntimeStat& currentStat) {
  if (virtualData == nullptr) return;
  // The rise is virtual minus current: 110 against 100 gives 10 and shows the marker. Zero or a
  // fall hides it, though the label's text is still set.
  const double diff = RowFigure(statType, virtualData->RuntimeStat) - RowFigure(statType, currentStat);
  if (objUpValue != nullptr) objUpValue->SetActive(diff > 0.0);
  if (labelUpValue == nullptr) return;
  // The four own codes name no item option: their rise is a whole figure.
  labelUpValue->SetText(IsOwnCode(statType)
                            ? WithUnits(diff)
                            : ItemOptionExtension::GetStringValue(
                                  ItemOptionExtension::GetItemOption(static_cast<StatType>(statType), false), diff, false,
                                  true, true));
}

void UICharacterStat::OnClickStat() {
  StringManager* strings = StringManager::Instance();
  const std::string value = ItemOptionExtension::GetStringValue(static_cast<StatType>(statType), false, overStatValue,
                                                                false, true, true);
  std::string content = strings->GetText("over_stat_txt", false, {value});
  // The colour code is added only when there is an excess; an excess of 0 is shown as plain text.
  if (overStatValue > 0.0) content = "<color=#" + HexCode(MAX_COLOR) + ">" + content + "</color>";
  UIToolTip::Pop(strings->GetText("over_stat"), content, node(), platform::Vector2(-150.0f, 0.0f));
}

void UICharacterStat::SetMaxValue(std::string_view title, double max) {
  if (label != nullptr) label->SetText(std::string(title) + ":");
  if (labelValue != nullptr) labelValue->SetText(WithUnits(max));
}

void UICharacterStat::SetValue(StatType stat, double current) {
  const std::optional<std::string> name = StatExtension::ToLabelName(stat);
  // A stat without a label name gets an empty name label, and the value label is not written.
  if (!name.has_value()) {
    if (label != nullptr) label->SetText("");
    return;
  }
  if (label != nullptr) label->SetText(*name + ":");
  if (labelValue != nullptr)
    labelValue->SetText(ItemOptionExtension::GetStringValue(ItemOptionExtension::GetItemOption(stat, false), current,
                                                            false, true, true));
}

void UICharacterStat::SetLongValue(std::string_view title, double current) {
  if (label != nullptr) label->SetText(StringManager::Instance()->GetText(title) + ":");
  if (labelValue != nullptr) labelValue->SetText(WithUnits(current));
}

// Used for texts that contain a placeholder for the figure, which is why an empty argument is
// passed for the name label.
void UICharacterStat::SetLongValueFormat(std::string_view formatString, double current) {
  // The value stands in its own label: a placeholder of the text is left empty, not shown raw.
  if (label != nullptr) label->SetText(StringManager::Instance()->GetText(formatString, false, {std::string()}));
  if (labelValue != nullptr) labelValue->SetText(WithUnits(current));
}

void UICharacterStat::SetDoubleValue(std::string_view title, double value) {
  if (label != nullptr) label->SetText(StringManager::Instance()->GetText(title) + ":");
  // Keeps up to four decimals and drops trailing zeros, so 2.50 is shown as "2.5"; unlike
  // WithUnits, it does not cut the fraction off.
  if (labelValue != nullptr) labelValue->SetText(core::Format("{0:0.####}", value));
}
