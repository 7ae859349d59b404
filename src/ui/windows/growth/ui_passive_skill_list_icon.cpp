/*
 * Shows one passive skill's picture, grade frame, name, level and state marks. Refresh stores the
 * row and learn state and then calls the virtual RefreshLevelLabel and RefreshObjects, so a
 * derived icon can change how those two are drawn without touching the rest. The level-up mark
 * also depends on the current hero; the other marks follow from the values passed to Refresh.
 */
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "model/skills/passive_skill_inventory.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

void Show(platform::SceneNode* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

}  // namespace

void UIPassiveSkillListIcon::Awake() {
  icon = UI::FindPart<platform::Image>(node(), "Icon");
  frame = UI::FindPart<platform::Image>(node(), "Frame");
  levelObj = UI::FindNode(node(), "Level");
  levelLabel = UI::FindPart<platform::Label>(node(), "Level/Label");
  namelabel = UI::FindPart<platform::Label>(node(), "Name");
  learnableObj = UI::FindNode(node(), "Learnable");
  levelupAbleObj = UI::FindNode(node(), "LevelUpAble");
  inactiveObj = UI::FindNode(node(), "Inactive");
}

void UIPassiveSkillListIcon::Refresh(const PassiveSkillInfo* row, int32_t level, bool isLearn, bool learnable) {
  // A row redraws the sprites and every mark below; clearing first would switch each mark off and
  // on again on every refresh of the tree.
  if (row == nullptr) Clear();
  // The members are set even for a null row, and before the two virtual calls below, which read
  // them instead of taking arguments.
  data_ = row;
  isLearn_ = isLearn;
  isLearnable_ = learnable;
  level_ = level;
  if (row == nullptr) return;
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  if (icon != nullptr) icon->SetSprite(resources != nullptr ? resources->GetUISprite(row->icon) : nullptr);
  // The list must not be empty here: std::clamp needs an upper bound not below 0, and size 0 would
  // give -1. With four sprites, grade 6 gives index 5, clamped to 3, and grade 0 gives -1, clamped
  // to 0.
  if (frame != nullptr && !frameSprites.empty() && resources != nullptr) {
    // Grade 1 takes the first sprite; grades outside the list take its nearest end.
    const int index = std::clamp(static_cast<int>(row->grade) - 1, 0, static_cast<int>(frameSprites.size()) - 1);
    frame->SetSprite(resources->GetUISprite(frameSprites[static_cast<size_t>(index)]));
  } else if (frame != nullptr) {
    frame->SetSprite(nullptr);
  }
  if (namelabel != nullptr) namelabel->SetText(StringManager::Instance()->GetText(row->name));
  RefreshLevelLabel();
  RefreshObjects();
}

void UIPassiveSkillListIcon::RefreshLevelLabel() {
  if (isLearn_) {
    Show(levelObj, true);
    if (levelLabel != nullptr)
      levelLabel->SetText(StringManager::Instance()->GetText("passive_level", false, {std::to_string(level_)}));
  } else {
    Show(levelObj, false);
    if (levelLabel != nullptr) levelLabel->SetText("");
  }
}

void UIPassiveSkillListIcon::RefreshObjects() {
  // At most one mark is on afterwards: a learned skill shows level-up or none, an unlearned one
  // shows learnable or inactive.
  if (isLearn_) {
    Show(inactiveObj, false);
    Show(learnableObj, false);
    Show(levelupAbleObj, IsEnoughLevelUp());
  } else {
    Show(inactiveObj, !isLearnable_);
    Show(learnableObj, isLearnable_);
    Show(levelupAbleObj, false);
  }
}

bool UIPassiveSkillListIcon::IsEnoughLevelUp() const {
  if (!isLearn_ || data_ == nullptr) return false;
  // The hero is the current one from GameContext, and that hero's own record of the skill decides,
  // not the level given to Refresh.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return false;
  const PassiveSkillData* learned = hero->passiveSkill.Item(data_->id);
  return learned != nullptr && learned->IsEnoughLevelUp(*hero);
}

void UIPassiveSkillListIcon::Clear() {
  // The learn flags and the level keep their old values here; without data_, IsEnoughLevelUp
  // returns false anyway.
  data_ = nullptr;
  if (icon != nullptr) icon->SetSprite(nullptr);
  if (frame != nullptr) frame->SetSprite(nullptr);
  Show(learnableObj, false);
  Show(levelupAbleObj, false);
  Show(inactiveObj, false);
}

void UIPassiveSkillListIcon::OnClick() {
  // A copy: the callback may set another one on this icon.
  if (auto callback = onClick) callback(this);
}
