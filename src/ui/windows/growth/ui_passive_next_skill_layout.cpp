/*
 * Extends the passive skill layout with the cost of the next level and a set of objects tied to
 * its existence. Refresh lets the base draw the skill, then decides whether a next level exists
 * and shows the cost and objects accordingly; Clear empties and hides the cost before the base
 * clears.
 */
#include "ui/windows/growth/ui_passive_next_skill_layout.h"

#include <string>

#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIPassiveNextSkillLayout::Awake() {
  UIPassiveSkillLayout::Awake();
  pointStatusLabel = UI::FindPart<platform::Label>(node(), "Point");
  // Emptied first so that a repeated Awake does not list an object twice.
  nextLevelObjs.clear();
  for (const std::string& path : nextLevelObjPaths)
    if (platform::SceneNode* found = UI::FindNode(node(), path)) nextLevelObjs.push_back(found);
}

void UIPassiveNextSkillLayout::Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero) {
  UIPassiveSkillLayout::Refresh(row, skillLevel, hero);
  // The last test still passes at the maximum itself: with maxLevel 5, skillLevel 5 is accepted
  // and 6 is not.
  const bool hasNext = row != nullptr && hero != nullptr && skillLevel > 0 && !hero->passiveSkill.IsMaxLevel(row->id) &&
                       row->maxLevel >= skillLevel;
  if (hasNext && pointStatusLabel != nullptr) {
    std::string text;
    // With 3 points left a cost of 5 is red; with 5 left it is plain.
    const bool short_ = hero->GetRemainSkillPoint() < row->levelUpPoint;
    if (short_) UIHelper::AppendOpenColorColde(text, platform::Color{1, 0, 0, 1});
    text += StringManager::Instance()->GetDigtStringWithComma(row->levelUpPoint);
    if (short_) text += UIHelper::CLOSE_COLOR_TAG;
    pointStatusLabel->SetText(text);
    pointStatusLabel->node()->SetActive(true);
  }
  for (platform::SceneNode* obj : nextLevelObjs) obj->SetActive(hasNext);
}

void UIPassiveNextSkillLayout::Clear() {
  if (pointStatusLabel != nullptr) {
    pointStatusLabel->SetText("");
    pointStatusLabel->node()->SetActive(false);
  }
  UIPassiveSkillLayout::Clear();
}
