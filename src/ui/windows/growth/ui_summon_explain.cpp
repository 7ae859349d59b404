/*
 * Decides whether a skill summons a creature and, if so, fills the picture, count and stat shares.
 * Refresh reads the creature number and count from the skill's options at the given level, then
 * looks the creature up in the tables. The node's active flag and isActive are changed together.
 */
#include "ui/windows/growth/ui_summon_explain.h"

#include <cmath>
#include <string>

#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/creature_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

void UISummonExplain::Awake() {
  thumbnail = UI::FindPart<platform::Image>(node(), "Thumbnail");
  countLabel = UI::FindPart<platform::Label>(node(), "Count");
  explainLabel = UI::FindPart<platform::Label>(node(), "Explain");
}

void UISummonExplain::Refresh(const ActiveSkillInfo* row, int32_t level) {
  // Starts hidden, so each early return below leaves the widget off without further work.
  node()->SetActive(false);
  isActive = false;
  if (row == nullptr) return;
  const auto creatureOption = row->options.find(SkillValueType::SummonNo);
  const auto countOption = row->options.find(SkillValueType::SummonCount);
  if (creatureOption == row->options.end() || countOption == row->options.end()) return;
  // Option values are rounded down to whole numbers, so 2.9 becomes 2; a result below 1 for either
  // keeps the widget hidden.
  const auto creatureNo = static_cast<int32_t>(std::floor(creatureOption->second.GetValue(level)));
  const auto count = static_cast<int32_t>(std::floor(countOption->second.GetValue(level)));
  if (creatureNo < 1 || count < 1 || !TableManager::HasInstance()) return;
  const CreatureInfo* creature = TableManager::Instance()->Get<CreatureInfo>(creatureNo);
  if (creature == nullptr) return;
  node()->SetActive(true);
  isActive = true;
  ResourceManager* resources = ResourceManager::Instance();
  if (thumbnail != nullptr) thumbnail->SetSprite(resources != nullptr ? resources->GetUISprite(creature->mob_img) : nullptr);
  if (countLabel != nullptr) countLabel->SetText("X " + std::to_string(count));
  const auto percent = [&](StatType stat) {
    // The rate is a fraction shown as a whole percentage, rounded down: 0.255 is shown as 25.
    return std::to_string(static_cast<int64_t>(std::floor(creature->GetApplyStatRate(level, stat) * 100.0f)));
  };
  if (explainLabel != nullptr)
    explainLabel->SetText(StringManager::Instance()->GetText(
        "summon_explain_01", false,
        {percent(StatType::None), percent(StatType::MaxHP), percent(StatType::PhysicalDefence)}));
}
