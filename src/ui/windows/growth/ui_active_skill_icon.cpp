/*
 * Draws one active skill row as an icon and, in the list version, adds its level and state marks.
 * Refresh takes the row, reads the current hero's copy of the skill into the learned, equipped and
 * level fields, and sets the sprites from them and the row. UISkillListIcon builds on that result
 * to work out two further flags, learnable and ready to level up, from which RefreshObjects
 * switches the marks. When points or goods change, RefreshCondition recomputes just those flags
 * for the row already shown.
 */
#include "ui/windows/growth/ui_active_skill_icon.h"

#include <algorithm>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

void UIAcitveSkillIcon::Awake() {
  icon = UI::FindPart<platform::Image>(node(), "Icon");
  // The frame is optional: no miss is reported for it.
  const platform::SceneNode* frameNode = node()->Find("Frame");
  frame = frameNode != nullptr ? frameNode->GetComponent<platform::Image>() : nullptr;
}

// Maps a grade to a sprite name, clamped to the list. With four names, grade 1 gives index 0,
// grade 0 also gives 0, and grade 9 gives 3.
std::string UIAcitveSkillIcon::FrameSpriteName(int grade) const {
  // Needed before the clamp: an empty list would make the upper bound -1, below the lower bound 0,
  // which std::clamp does not allow.
  if (frameSprites.empty()) return {};
  const int at = std::clamp(grade - 1, 0, static_cast<int>(frameSprites.size()) - 1);
  return frameSprites[static_cast<size_t>(at)];
}

// The row is kept by pointer and read again later by the list icon's checks, so it must outlive
// its display here.
void UIAcitveSkillIcon::Refresh(const ActiveSkillInfo* row) {
  // Clear is virtual, so a list icon also turns its marks off at this point. It sets data_ to
  // null, which is why the new row is stored after it.
  Clear();
  data_ = row;
  isLearn_ = false;
  isEquip_ = false;
  level = 0;
  if (row == nullptr) return;
  // Without a current hero, or when the hero has no entry for the skill, the icon stays unlearned
  // at level 0.
  if (const HeroData* hero = GameContext::GetCurrentHeroData()) {
    if (const ActiveSkillData* learned = hero->activeSkill.Item(row->no)) {
      isLearn_ = true;
      level = learned->level;
      isEquip_ = learned->isEquip;
    }
  }
  ResourceManager* resources = ResourceManager::Instance();
  // Clear has already blanked the sprites, so with no resource manager the icon stays empty
  // instead of showing the previous skill.
  if (icon != nullptr && resources != nullptr) icon->SetSprite(resources->GetUISprite(row->icon));
  if (frame != nullptr && resources != nullptr && !frameSprites.empty())
    frame->SetSprite(resources->GetUISprite(FrameSpriteName(static_cast<int>(row->grade))));
}

void UIAcitveSkillIcon::Clear() {
  data_ = nullptr;
  if (icon != nullptr) icon->SetSprite(nullptr);
  if (frame != nullptr) frame->SetSprite(nullptr);
}

void UIAcitveSkillIcon::OnClick() {
  if (_callback) _callback(this);
}

void UISkillListIcon::Awake() {
  UIAcitveSkillIcon::Awake();
  levelObj = UI::FindNode(node(), "Level");
  levelLabel = UI::FindPart<platform::Label>(node(), "Level/Label");
  const platform::SceneNode* nameNode = node()->Find("Name");
  namelabel = nameNode != nullptr ? nameNode->GetComponent<platform::Label>() : nullptr;
  learnableObj = UI::FindNode(node(), "Learnable");
  levelupAbleObj = UI::FindNode(node(), "LevelUpAble");
  equipObj = UI::FindNode(node(), "Equip");
  inactiveObj = UI::FindNode(node(), "Inactive");
}

void UISkillListIcon::OnDestroy() {
  // Runs before the base class's OnDestroy, while the marks and sprites are still there to be
  // reset.
  Clear();
  UIAcitveSkillIcon::OnDestroy();
}

// The points are passed in instead of being read from the hero, so a caller can test against a
// count of its own. A learned skill is never learnable.
bool UISkillListIcon::ComputeLearnable(int32_t remainSkillPoint) const {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (isLearn_ || hero == nullptr || data_ == nullptr) return false;
  return hero->activeSkill.IsLearnable(data_->no, remainSkillPoint, hero->level, hero->wealth.Get(GoodsType::Gold), false);
}

bool UISkillListIcon::IsEnoughLevelUp() const {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (!isLearn_ || hero == nullptr || data_ == nullptr) return false;
  const ActiveSkillData* learned = hero->activeSkill.Item(data_->no);
  return learned != nullptr && learned->IsEnoughLevelUp(*hero);
}

void UISkillListIcon::Refresh(const ActiveSkillInfo* row) {
  // Must come first: ComputeLearnable and IsEnoughLevelUp below read the isLearn_ and data_ that
  // it sets.
  UIAcitveSkillIcon::Refresh(row);
  if (namelabel != nullptr)
    namelabel->SetText(row != nullptr ? StringManager::Instance()->GetText(row->name) : std::string());
  const HeroData* hero = GameContext::GetCurrentHeroData();
  isLearnable_ = ComputeLearnable(hero != nullptr ? hero->GetRemainSkillPoint() : 0);
  isEnoughLevelUp = IsEnoughLevelUp();
  RefreshLevelLabel();
  RefreshObjects();
}

void UISkillListIcon::RefreshCondition(int32_t remainSkillPoint) {
  const bool learnable = ComputeLearnable(remainSkillPoint);
  const bool enoughLevelUp = IsEnoughLevelUp();
  // The marks already show these two flags, so nothing is redrawn. If points go from 5 to 4 and
  // the skill is still learnable, objectRefreshCount does not move.
  if (learnable == isLearnable_ && enoughLevelUp == isEnoughLevelUp) return;
  isLearnable_ = learnable;
  isEnoughLevelUp = enoughLevelUp;
  RefreshObjects();
}

void UISkillListIcon::RefreshLevelLabel() {
  if (levelObj != nullptr) levelObj->SetActive(isLearn_);
  if (levelLabel == nullptr) return;
  levelLabel->SetText(isLearn_ ? StringManager::Instance()->GetText("passive_level", false, {std::to_string(level)})
                               : std::string());
}

// Sets all four marks on each call, so no mark is left over from an earlier state. A learned skill
// can show the equip and level-up marks together; an unlearned one shows exactly one of learnable
// and inactive.
void UISkillListIcon::RefreshObjects() {
  ++objectRefreshCount;
  const auto show = [](platform::SceneNode* mark, bool on) {
    if (mark != nullptr) mark->SetActive(on);
  };
  if (isLearn_) {
    show(equipObj, isEquip_);
    show(inactiveObj, false);
    show(learnableObj, false);
    show(levelupAbleObj, isEnoughLevelUp);
  } else {
    show(equipObj, false);
    show(learnableObj, isLearnable_);
    show(inactiveObj, !isLearnable_);
    show(levelupAbleObj, false);
  }
}

void UISkillListIcon::Clear() {
  UIAcitveSkillIcon::Clear();
  for (platform::SceneNode* mark : {learnableObj, levelupAbleObj, equipObj, inactiveObj})
    if (mark != nullptr) mark->SetActive(false);
}
