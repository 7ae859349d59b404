/*
 * Shows a learned skill at its next level with the gold and points that level costs. Refresh picks
 * the button and gives the base layout a capped level, while RefreshCost reads the price from the
 * hero's own entry, not from the level displayed.
 */
#include "ui/windows/growth/active_skill_next_level_layout.h"

#include <algorithm>

#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_level_up_info.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

namespace {
constexpr platform::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};
}

void ActiveSkillNextLevelLayout::Awake() {
  UIActiveSkillLayout::Awake();
  maxLevelButtonObj = UI::FindNode(node(), "MaxLevelButton");
  levelUpButtonObj = UI::FindNode(node(), "LevelUpButton");
}

void ActiveSkillNextLevelLayout::Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero) {
  node()->SetActive(true);
  if (row == nullptr) {
    UIActiveSkillLayout::Refresh(row, skillLevel, hero);
    return;
  }
  // The window passes the learned level plus one. At level 10 of 10 that is 11, so the
  // maximum-level button shows and the base layout gets min(11, 10) = 10.
  const bool beyondMax = row->max_level < skillLevel;
  if (maxLevelButtonObj != nullptr) maxLevelButtonObj->SetActive(beyondMax);
  if (levelUpButtonObj != nullptr) levelUpButtonObj->SetActive(!beyondMax);
  UIActiveSkillLayout::Refresh(row, std::min(skillLevel, row->max_level), hero);
}

void ActiveSkillNextLevelLayout::RefreshCost() {
  // Hidden first, so an unlearned or fully levelled skill returns below without leaving an old
  // price on screen.
  if (costGroup != nullptr) costGroup->SetActive(false);
  if (data == nullptr || heroData == nullptr) return;
  const ActiveSkillData* learned = heroData->activeSkill.Item(data->no);
  if (learned == nullptr || learned->IsMaxLevel()) return;
  if (costGroup != nullptr) costGroup->SetActive(true);
  int64_t gold = 0;
  learned->TryGetLevelUpGold(gold);
  if (goldCost != nullptr) goldCost->Refresh(GoodsType::Gold, gold);
  const ActiveSkillLevelUpInfo* levelUp = data->LevelUpInfo();
  if (skillPointLabel != nullptr) {
    const int32_t point = levelUp != nullptr ? levelUp->levelupPoint : 0;
    skillPointLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(point));
    // White is set again explicitly, otherwise the label would stay red once points suffice.
    skillPointLabel->SetColor(heroData->GetRemainSkillPoint() < point ? kShort : platform::Color::white());
  }
}
