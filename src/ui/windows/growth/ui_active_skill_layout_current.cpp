/*
 * Extends the basic skill panel with the skill's traits and its requirements. Refresh lets the
 * base class store the row, level and hero and draw the common parts, then fills the class icon,
 * the trait labels and the prerequisite. The private helpers use data without testing it, relying
 * on the null check in Refresh. Red marks a requirement the hero does not meet, and a missing hero
 * is handled separately in each place that needs one.
 */
#include "ui/windows/growth/ui_active_skill_layout_current.h"

#include <string>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/category_type.h"
#include "model/player/hero_data.h"
#include "model/skills/active_skill_info.h"
#include "model/skills/active_skill_level_up_info.h"
#include "model/stats/stat_type.h"
#include "platform/color.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_prev_active_skill_icon.h"

namespace {
// Opaque red, for a hero level that is too low or a prerequisite not yet learned.
constexpr platform::Color kShort{1.0f, 0.0f, 0.0f, 1.0f};
}

void UIActiveSkillLayoutCurrent::Awake() {
  // The base lookup has to run too, since the name, explanation and cost parts are found there.
  UIActiveSkillLayout::Awake();
  classIcon = UI::FindPart<platform::Image>(node(), "ClassIcon");
  useWeaponTypeLabel = UI::FindPart<platform::Label>(node(), "WeaponType");
  damageTypeLabel = UI::FindPart<platform::Label>(node(), "DamageType");
  rangeLabel = UI::FindPart<platform::Label>(node(), "Range");
  useMpLabel = UI::FindPart<platform::Label>(node(), "UseMp");
  cooltimeLabel = UI::FindPart<platform::Label>(node(), "Cooltime");
  activeLevelLabel = UI::FindPart<platform::Label>(node(), "ActiveLevel");
  prevSkillLabel = UI::FindPart<platform::Label>(node(), "PrevSkill");
  prevSkillIcon = UI::FindPart<UIPrevActiveSkillIcon>(node(), "PrevSkillIcon");
}

void UIActiveSkillLayoutCurrent::Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero) {
  UIActiveSkillLayout::Refresh(row, skillLevel, hero);
  // The base call has stored row in data, so this is the guard for all the helpers below.
  if (data == nullptr) return;
  RefreshClassIcon();
  RefreshMainTypeLabels();
  RefreshPrevSkillIcon();
}

void UIActiveSkillLayoutCurrent::RefreshCost() {
  // A learned skill's costs are the next level's layout's.
  if (!IsLearned()) UIActiveSkillLayout::RefreshCost();
}

void UIActiveSkillLayoutCurrent::RefreshClassIcon() {
  if (classIcon != nullptr) UIHelper::SetSprite(classIcon, UIHelper::GetClassSprite(data->classNo));
}

void UIActiveSkillLayoutCurrent::RefreshMainTypeLabels() {
  RefreshActiveLevel();
  RefreshDamageTypeLabel();
  RefreshCooltimeLabel();
  RefreshUpseMpLabel();
  RefreshRangeLabel();
  RefreshWeaponType();
}

void UIActiveSkillLayoutCurrent::RefreshActiveLevel() {
  if (activeLevelLabel == nullptr) return;
  const ActiveSkillLevelUpInfo* levelUp = data->LevelUpInfo();
  // A row without level-up info needs level 0, which is printed like any other number.
  const int32_t needed = levelUp != nullptr ? levelUp->activeLevel : 0;
  StringManager* texts = StringManager::Instance();
  activeLevelLabel->SetText(texts->GetText("skill_level", false, {texts->GetDigtStringWithComma(needed)}));
  // Reaching the level exactly is enough: with 10 needed, level 9 is red and level 10 is white.
  // Without a hero nothing is marked as short.
  const bool short_ = heroData != nullptr && heroData->level < needed;
  activeLevelLabel->SetColor(short_ ? kShort : platform::Color::white());
}

void UIActiveSkillLayoutCurrent::RefreshDamageTypeLabel() {
  if (damageTypeLabel == nullptr) return;
  // Stays null for a damage type outside the three cases, and the label then keeps the text it
  // has.
  const char* key = nullptr;
  switch (data->damageType) {
    case SkillDamageType::PhysicalDamage: key = "pdamage"; break;
    case SkillDamageType::SpellDamage: key = "sdamage"; break;
    case SkillDamageType::Weapon: key = "weapon"; break;
  }
  if (key == nullptr) return;
  // The argument is a text key such as "pdamage", not a finished word, and this call passes true
  // where the other formatted texts in this panel pass false.
  damageTypeLabel->SetText(StringManager::Instance()->GetText("skill_atk", true, {key}));
}

void UIActiveSkillLayoutCurrent::RefreshCooltimeLabel() {
  if (cooltimeLabel == nullptr) return;
  cooltimeLabel->SetText(StringManager::Instance()->GetText("skill_cooltime", false, {std::to_string(data->cooltime)}));
}

void UIActiveSkillLayoutCurrent::RefreshUpseMpLabel() {
  if (useMpLabel == nullptr) return;
  useMpLabel->SetText(StringManager::Instance()->GetText("skill_usemp", false, {std::to_string(data->useMp)}));
}

void UIActiveSkillLayoutCurrent::RefreshRangeLabel() {
  if (rangeLabel == nullptr) return;
  StringManager* texts = StringManager::Instance();
  // Any one of these three conditions is enough to show the no-range text, so a non-target skill
  // gets it even when its range is not 0.
  if (data->type == ActiveSkillType::NonTarget || data->rangeType == RangeType::Torpedo || data->range == 0) {
    rangeLabel->SetText(texts->GetText("skill_range_nothing"));
    return;
  }
  double range = data->range;
  // For a weapon-based range the row's number is a factor on the hero's own reach: a range of 2
  // with a RangeRight of 3 gives 6 before the conversion to metres. Without a hero the factor is
  // used by itself.
  if (data->rangeType == RangeType::Weapon && heroData != nullptr) range *= heroData->RuntimeStat.Get(StatType::RangeRight);
  // Shows at most two decimals and no trailing zeros: 2.5 stays "2.5" and 3 is "3".
  const std::string meters = core::Format("{0:0.##}", range * UIHelper::RANGE_TO_METER);
  rangeLabel->SetText(texts->GetText("skill_range", false, {meters}));
}

void UIActiveSkillLayoutCurrent::RefreshWeaponType() {
  if (useWeaponTypeLabel == nullptr) return;
  StringManager* texts = StringManager::Instance();
  // All has a text key of its own; other categories get their key from the enum helper.
  const std::string weapons = data->weapon == CategoryType::All
                                  ? texts->GetText("all")
                                  : texts->GetText(EnumHelper<CategoryType>::GetStringKey(data->weapon));
  useWeaponTypeLabel->SetText(texts->GetText("availweapon", false, {weapons}));
}

// Shows the skill that must be learned first, in the label and the icon independently, since
// either part may be absent. It reads data unchecked, so a row must be set.
void UIActiveSkillLayoutCurrent::RefreshPrevSkillIcon() {
  // Numbers below 1 mean there is no prerequisite and skip the table. A number the table does not
  // know also ends as null and shows the no-limit text.
  const ActiveSkillInfo* prev =
      data->prevSkill >= 1 ? TableManager::Instance()->Get<ActiveSkillInfo>(data->prevSkill) : nullptr;
  StringManager* texts = StringManager::Instance();
  if (prevSkillLabel != nullptr) {
    // The label itself is always white; the red for an unlearned prerequisite is written into the
    // name as a colour code, so the words around it keep their colour.
    prevSkillLabel->SetColor(platform::Color::white());
    if (prev == nullptr) {
      prevSkillLabel->SetText(texts->GetText("nolimit"));
    } else {
      const bool learned = heroData != nullptr && heroData->activeSkill.WasLearn(prev->no);
      std::string name;
      UIHelper::WrappingColorCode(name, texts->GetText(prev->name), learned ? platform::Color::white() : kShort);
      prevSkillLabel->SetText(texts->GetText("skill_leading", false, {name}));
    }
  }
  if (prevSkillIcon == nullptr) return;
  // The icon's node is hidden when there is no prerequisite, so the previous skill's icon does not
  // stay on screen.
  prevSkillIcon->node()->SetActive(prev != nullptr);
  if (prev != nullptr) prevSkillIcon->Refresh(prev);
}
