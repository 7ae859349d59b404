/*
 * Writes one passive skill's name and stat texts at a given level, and passes the same row to the
 * optional icon. Refresh empties the layout, stores hero, level and row, and then calls
 * RefreshName and RefreshExplain, which both read the stored level. RefreshExplain sorts the row's
 * stats into basic and other ones and switches each group's toggle by whether its text came out
 * empty. A level of 0 or less means not learned and selects a different wording.
 */
#include "ui/windows/growth/ui_passive_skill_layout.h"

#include <string>
#include <vector>

#include "core/enum_helper.h"
#include "core/log_util.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/items/item_option_extension.h"
#include "model/skills/passive_skill_info.h"
#include "model/stats/stat_type_mask.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

namespace {

void SetLabel(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

std::string ValueText(ItemOption option, float value) {
  return ItemOptionExtension::GetStringValue(option, value, true, true, false);
}

}  // namespace

void UIPassiveSkillLayout::Awake() {
  if (useIcon) skillIcon = UI::FindPart<UIPassiveSkillListIcon>(node(), "Icon");
  nameLabel = UI::FindPart<platform::Label>(node(), "Name");
  explainGroup1 = UI::FindPart<UI::ToggleObject>(node(), "Explain1");
  explainLabel = UI::FindPart<platform::Label>(node(), "Explain1/Label");
  explainGroup2 = UI::FindPart<UI::ToggleObject>(node(), "Explain2");
  explainLabel2 = UI::FindPart<platform::Label>(node(), "Explain2/Label");
  explainSorter = node()->GetComponent<UILayoutSorter>();
}

void UIPassiveSkillLayout::OnDestroy() { Clear(); }

void UIPassiveSkillLayout::Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero) {
  // Clear resets heroData and data, so it has to run before they are assigned.
  Clear();
  heroData = hero;
  displayLevel = skillLevel;
  if (useIcon && skillIcon != nullptr) skillIcon->Refresh(row, skillLevel, skillLevel > 0, true);
  data = row;
  RefreshName(row, skillLevel > 0);
  RefreshExplain();
}

void UIPassiveSkillLayout::Clear() {
  heroData = nullptr;
  data = nullptr;
  if (useIcon && skillIcon != nullptr) skillIcon->Clear();
  SetLabel(nameLabel, "");
  SetLabel(explainLabel, "");
}

void UIPassiveSkillLayout::RefreshName(const PassiveSkillInfo* row, bool withLevel) {
  if (row == nullptr || nameLabel == nullptr) return;
  StringManager* texts = StringManager::Instance();
  std::string name = texts->GetText(row->name);
  // The level comes from displayLevel, not from an argument, so Refresh sets that first. At level
  // 3 the text for passive_level receives "3", and the result goes before the name with ". "
  // between them.
  if (withLevel) name = texts->GetText("passive_level", false, {std::to_string(displayLevel)}) + ". " + name;
  nameLabel->SetText(name);
}

bool UIPassiveSkillLayout::IsBasicStatOption(ItemOption option) {
  return StatTypeMask::IsBasic(ItemOptionExtension::GetApplyStat(option));
}

void UIPassiveSkillLayout::RefreshExplain() {
  if (data == nullptr) return;
  StringManager* texts = StringManager::Instance();
  std::vector<const PassiveSkillInfo::OptionData*> others;
  std::vector<const PassiveSkillInfo::OptionData*> basics;
  // The pointers refer to entries inside the row's own stats, so the row must stay alive and
  // unchanged until both groups are written.
  for (const auto& [option, value] : data->stats) (IsBasicStatOption(option) ? basics : others).push_back(&value);
  const size_t total = others.size() + basics.size();
  size_t position = 0;
  // The position runs on across both groups, so the others must be written before the basics. With
  // two others and one basic the indexes are 0, 1 and 2 of a total of 3, and a line break follows
  // the first two.
  auto write = [&](const std::vector<const PassiveSkillInfo::OptionData*>& group) {
    std::string text;
    for (const PassiveSkillInfo::OptionData* entry : group) {
      const size_t index = position++;
      // A skipped entry has already used up its index.
      if (entry->type == ItemOption::None) {
        LogUtil::LogWarning(core::Format("passive skill[{0}] index : {1} option is none!! check please.", data->id, static_cast<int>(index)));
        continue;
      }
      const std::string name = texts->GetText(EnumHelper<ItemOption>::GetStringKey(entry->type));
      // Below level 1 the text shows what the first level would give plus the gain per level; from
      // level 1 on it shows the value at the current level alone.
      if (displayLevel < 1)
        text += texts->GetText("passive_explain_levelup1", false,
                               {name, ValueText(entry->type, entry->GetLevelValue(1)), ValueText(entry->type, entry->levelPerValue)});
      else
        text += texts->GetText("passive_explain_levelup_1", false, {name, ValueText(entry->type, entry->GetLevelValue(displayLevel))});
      if (index + 1 < total) text += "\n";
    }
    return text;
  };
  const std::string first = write(others);
  SetLabel(explainLabel, first);
  if (explainGroup1 != nullptr) explainGroup1->SetIsOn(!first.empty());
  const std::string second = write(basics);
  SetLabel(explainLabel2, second);
  if (explainGroup2 != nullptr) explainGroup2->SetIsOn(!second.empty());
  if (explainSorter != nullptr) explainSorter->Refresh();
}
