/*
 * Turns character stats into label text: one component writes a single name and value row, the
 * other writes the six basic stats. A row's display type decides which stat it reads, which layout
 * Refresh uses and which figure the two-argument Refresh compares to pick a colour. Awake has to
 * find the labels first; while a label is missing, its text is silently dropped. No figure is kept
 * between calls, so changed stats show only after another Refresh.
 */
#include "ui/hud/ui_stat_description.h"

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "model/items/item_option_extension.h"
#include "model/player/character_data.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/character_stat.h"
#include "platform/color.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

namespace {

using Type = UIStatDescription::StatDisplayType;

// Takes 0xRRGGBB and gives an opaque colour with channels from 0 to 1: 0x2ACC2A becomes 42, 204
// and 42 over 255, about 0.16, 0.8 and 0.16. Bits above the low 24 are ignored.
constexpr platform::Color FromRgb(uint32_t rgb) {
  return platform::Color(static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                         static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f);
}

// The stat a row reads; the four codes of the rows' own have none.
StatType RowStat(Type type) {
  // HP is sent to MaxHP, so that row shows the maximum and not a current amount. The default cast
  // relies on the remaining display types having the same numbers as their stat codes; a new type
  // with a number of its own needs a case here.
  switch (type) {
    case Type::Combat:
    case Type::Viability:
    case Type::TotalDamage:
    case Type::TotalDefence:
      return StatType::None;
    case Type::HP:
      return StatType::MaxHP;
    default:
      return static_cast<StatType>(type);
  }
}

// The figure a row compares: its stat, or the sum or power it writes.
double RowValue(Type type, const CharacterRuntimeStat& stat) {
  // Sums and powers must be caught before the default, because RowStat gives None for them. The
  // colouring Refresh calls this for both stat sets, so a figure changed here changes what counts
  // as different.
  switch (type) {
    case Type::Combat:
      return static_cast<double>(stat.Combat);
    case Type::Viability:
      return static_cast<double>(stat.Viability);
    case Type::TotalDamage:
      return stat.Get(StatType::PhysicalDamage) + stat.Get(StatType::SpellDamage);
    case Type::TotalDefence:
      return stat.Get(StatType::PhysicalDefence) + stat.Get(StatType::SpellDefence);
    default:
      return stat.Get(RowStat(type));
  }
}

}  // namespace

bool UIStatDescription::DisplayUnit(StatDisplayType type) {
  switch (type) {
    case Type::MaxHP:
    case Type::HP:
    case Type::PhysicalDamage:
    case Type::SpellDamage:
    case Type::TotalDamage:
      return true;
    default:
      return false;
  }
}

void UIStatDescription::Awake() {
  // A child named Label wins, and the node's own label is the fallback. The copy constructor
  // leaves the pointer out, so a copied row finds its own label here.
  label = UI::FindPart<platform::Label>(node(), "Label");
  if (label == nullptr) label = node()->GetComponent<platform::Label>();
}

void UIStatDescription::SetText(const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

std::string UIStatDescription::ValueRow(StatType stat, double value) const {
  // A key equal to the plain enumerator name counts as no key. The empty string returned then
  // blanks the row instead of showing an internal name.
  const std::string key = EnumHelper<StatType>::GetStringKey(stat);
  // A stat without a string key has no name to show.
  if (stat == StatType::None || key == platform::EnumToString(stat)) return "";
  const std::string name = StringManager::Instance()->GetText(key);
  // The unit flag follows the row's display type, not the stat argument: the HP row passes MaxHP
  // as the stat but is judged as HP.
  return name + ":" +
         ItemOptionExtension::GetStringValue(ItemOptionExtension::GetItemOption(stat, false), value, false, true,
                                             DisplayUnit(statType));
}

void UIStatDescription::Refresh(CharacterData* virtualData) {
  // Null leaves the previous text standing.
  if (virtualData == nullptr) return;
  const CharacterRuntimeStat& stat = virtualData->RuntimeStat;
  StringManager* strings = StringManager::Instance();
  switch (statType) {
    case Type::MaxHP:
      SetText("MAXHP:" + strings->GetDigitStringWithUnit(static_cast<int64_t>(stat.Get(StatType::MaxHP)), 2));
      return;
    case Type::MaxMP:
      // The cast drops the fraction before formatting, so 1050.9 is written from 1050.
      SetText("MAXMP:" + strings->GetDigtStringWithComma(static_cast<int64_t>(stat.Get(StatType::MaxMP))));
      return;
    case Type::HP:
      SetText(ValueRow(StatType::MaxHP, stat.Get(StatType::MaxHP)));
      return;
    case Type::ExpBonus:
    case Type::GoldBonus:
    case Type::BoxDropRate:
    case Type::EgemDropRate:
      // These four stats are held as multipliers around 1, and the row shows only the part above
      // it: 1.25 is passed on as 0.25, and 1.0 as 0.
      SetText(ValueRow(RowStat(statType), stat.Get(RowStat(statType)) - 1.0));
      return;
    case Type::Combat:
      SetText(strings->GetText("combat") + ":" + strings->GetDigtStringWithComma(stat.Combat));
      return;
    case Type::Viability:
      SetText(strings->GetText("viability") + ":" + strings->GetDigtStringWithComma(stat.Viability));
      return;
    case Type::TotalDamage:
    case Type::TotalDefence: {
      // Both parts are added before the fraction is dropped: 10.6 + 5.7 = 16.3 gives 16, where
      // cutting each part first would give 15.
      const auto sum = static_cast<int64_t>(RowValue(statType, stat));
      SetText(strings->GetText(statType == Type::TotalDamage ? "index_dam" : "index_def", false,
                               {strings->GetDigitStringWithUnit(sum, 2)}));
      return;
    }
    default:
      SetText(ValueRow(RowStat(statType), stat.Get(RowStat(statType))));
      return;
  }
}

void UIStatDescription::Refresh(CharacterData* virtualData, const CharacterRuntimeStat& currentStat) {
  // The virtual data supplies the text; currentStat affects only the colour.
  Refresh(virtualData);
  if (virtualData == nullptr || label == nullptr) return;
  const double current = RowValue(statType, currentStat);
  const double shown = RowValue(statType, virtualData->RuntimeStat);
  const StatType stat = RowStat(statType);
  // Sums and powers have no single stat to ask for an additive part, so they never reach the
  // second colour.
  const double additive = stat == StatType::None ? 0.0 : currentStat.add.Get(stat);
  // A difference takes priority over an additive part. It has no direction: 100 against 120 is
  // coloured like 120 against 100. White is set explicitly, since the label would otherwise keep
  // the colour of an earlier refresh.
  if (current != shown)
    label->SetColor(FromRgb(0x0FCFFF));
  else if (additive > 0.0)
    label->SetColor(FromRgb(0x2ACC2A));
  else
    label->SetColor(platform::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

void UIStatDescription::SetDoubleValue(std::string_view textKey, double value) {
  // The optional decimals drop trailing zeros: 2.5 stays 2.5 and 3.0 becomes 3.
  SetText(StringManager::Instance()->GetText(textKey) + ":" + core::Format("{0:0.####}", value));
}

void UIStatGroup::Awake() {
  platform::SceneNode* own = node();
  text_stat_name_strength = UI::FindPart<platform::Label>(own, "text_stat_name_strength");
  text_stat_name_health = UI::FindPart<platform::Label>(own, "text_stat_name_health");
  text_stat_name_intelligence = UI::FindPart<platform::Label>(own, "text_stat_name_intelligence");
  text_stat_name_dexterity = UI::FindPart<platform::Label>(own, "text_stat_name_dexterity");
  text_stat_name_will = UI::FindPart<platform::Label>(own, "text_stat_name_will");
  text_stat_name_lucky = UI::FindPart<platform::Label>(own, "text_stat_name_lucky");
  text_stat_value_strength = UI::FindPart<platform::Label>(own, "text_stat_value_strength");
  text_stat_value_health = UI::FindPart<platform::Label>(own, "text_stat_value_health");
  text_stat_value_intelligence = UI::FindPart<platform::Label>(own, "text_stat_value_intelligence");
  text_stat_value_dexterity = UI::FindPart<platform::Label>(own, "text_stat_value_dexterity");
  text_stat_value_will = UI::FindPart<platform::Label>(own, "text_stat_value_will");
  text_stat_value_lucky = UI::FindPart<platform::Label>(own, "text_stat_value_lucky");
}

void UIStatGroup::Refresh(const CharacterStat& stat) {
  StringManager* strings = StringManager::Instance();
  // Ties each pair of labels to its text key and figure. Label names and keys use different words,
  // for example health with con and intelligence with wis, so keep the columns in step when
  // editing a row.
  const struct {
    platform::Label* name;
    platform::Label* value;
    const char* key;
    double figure;
  } rows[] = {{text_stat_name_strength, text_stat_value_strength, "str", stat.str},
              {text_stat_name_health, text_stat_value_health, "con", stat.con},
              {text_stat_name_intelligence, text_stat_value_intelligence, "wis", stat.wis},
              {text_stat_name_dexterity, text_stat_value_dexterity, "dex", stat.dex},
              {text_stat_name_will, text_stat_value_will, "wil", stat.wil},
              {text_stat_name_lucky, text_stat_value_lucky, "luc", stat.luc}};
  for (const auto& row : rows) {
    // Each label is checked alone, so a template may leave out a name or a value without losing
    // the rest of the row.
    if (row.name != nullptr) row.name->SetText(strings->GetText(row.key));
    if (row.value != nullptr) row.value->SetText(core::Format("{0}", row.figure));
  }
}
