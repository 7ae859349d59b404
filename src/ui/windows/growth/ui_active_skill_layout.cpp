/*
 * Fills a skill panel from a row, a level and a hero. Refresh stores the three, then passes them
 * on to the icon, name, explanation, cost and level effect in turn; the helpers read the stored
 * fields and not arguments. Whether the hero has learned the skill decides both the form of the
 * name and whether a cost appears. Parts are looked up in Awake, and a part that is null is
 * skipped.
 */
#include "ui/windows/growth/ui_active_skill_layout.h"

#include <array>
#include <string>
#include <vector>

#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_level_up_info.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/growth/ui_active_skill_icon.h"
#include "ui/windows/growth/ui_active_skill_level_expalin.h"

namespace {
// Opaque red, for a gold or skill point cost the hero cannot meet.
constexpr platform::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};
}

void UIActiveSkillLayout::Awake() {
  // With useIcon off, skillIcon is not looked up, and the later uses test useIcon as well.
  if (useIcon) skillIcon = UI::FindPart<UIAcitveSkillIcon>(node(), "SkillIcon");
  nameLabel = UI::FindPart<platform::Label>(node(), "Name");
  explainLabel = UI::FindPart<platform::Label>(node(), "Explain");
  currentLevelExplainLabel = UI::FindPart<UIActiveSkillLevelExpalin>(node(), "LevelExplain");
  costGroup = UI::FindNode(node(), "CostGroup");
  goldCost = UI::FindPart<UIWealthCost>(node(), "CostGroup/GoldCost");
  skillPointLabel = UI::FindPart<platform::Label>(node(), "CostGroup/SkillPoint");
}

void UIActiveSkillLayout::OnDestroy() { Clear(); }

// Drops the borrowed row and hero pointers and blanks the icon. displayLevel and the label texts
// are left alone.
void UIActiveSkillLayout::Clear() {
  heroData = nullptr;
  data = nullptr;
  if (useIcon && skillIcon != nullptr) skillIcon->Clear();
}

// A missing row or hero counts as not learned, so callers need no null checks of their own.
bool UIActiveSkillLayout::IsLearned() const {
  return data != nullptr && heroData != nullptr && heroData->activeSkill.WasLearn(data->no);
}

void UIActiveSkillLayout::Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero) {
  // Done before the null test, so a null row still releases the old row and hero and empties the
  // icon.
  Clear();
  data = row;
  displayLevel = skillLevel;
  heroData = hero;
  if (data == nullptr) return;
  if (useIcon && skillIcon != nullptr) skillIcon->Refresh(data);
  RefreshName();
  RefreshExplain();
  // RefreshCost is virtual, so a derived layout's version runs here, with data, displayLevel and
  // heroData already set.
  RefreshCost();
  if (currentLevelExplainLabel != nullptr) currentLevelExplainLabel->Refresh(data, displayLevel);
}

void UIActiveSkillLayout::RefreshName() {
  if (nameLabel == nullptr || data == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const std::string name = texts->GetText(data->name);
  // An unlearned skill shows its bare name; a learned one has the displayed level worked into the
  // text, name first and level second.
  if (!IsLearned()) {
    nameLabel->SetText(name);
    return;
  }
  const std::string level = std::to_string(displayLevel);
  nameLabel->SetText(texts->GetText("skill_name_before", false, {name, level}));
}

void UIActiveSkillLayout::RefreshExplain() {
  if (explainLabel == nullptr || data == nullptr) return;
  auto* table = TableManager::Instance()->GetTable<ActiveSkillTable>();
  if (table == nullptr) return;
  const ActiveSkillTable::ParamStrings& params = table->GetSkillExplainParams(data, displayLevel);
  std::vector<std::string> param(params.begin(), params.end());
  explainLabel->SetText(StringManager::Instance()->GetText(data->explain, false, param));
}

void UIActiveSkillLayout::RefreshCost() {
  // Hidden first, so each early exit below leaves no cost on screen: no row, no hero, or a skill
  // already learned.
  if (costGroup != nullptr) costGroup->SetActive(false);
  if (data == nullptr || heroData == nullptr || IsLearned()) return;
  if (costGroup != nullptr) costGroup->SetActive(true);
  const ActiveSkillLevelUpInfo* levelUp = data->LevelUpInfo();
  // Starts at 0, so a row without level-up info is shown as costing no gold, just as its points
  // fall back to 0 below.
  int64_t gold = 0;
  if (levelUp != nullptr) levelUp->TryGetLearnGold(gold);
  if (goldCost != nullptr) {
    goldCost->Refresh(GoodsType::Gold, gold);
    goldCost->SetTextColor(heroData->wealth.Enough(GoodsType::Gold, gold) ? platform::Color::white() : kShort);
  }
  if (skillPointLabel != nullptr) {
    const int32_t point = levelUp != nullptr ? levelUp->learnPoint : 0;
    skillPointLabel->SetText(StringManager::Instance()->GetDigtStringWithComma(point));
    // Having exactly enough counts as enough: for a cost of 3 points, 2 left gives red and 3 left
    // gives white.
    skillPointLabel->SetColor(heroData->GetRemainSkillPoint() < point ? kShort : platform::Color::white());
  }
}
