/*
 * Writes a stat's localized name and its total for the current hero. Awake resolves the optional
 * labels, and Refresh reads the hero afresh on each call, leaving the old number in place when
 * there is no hero.
 */
#include "ui/windows/growth/ui_stat_figure.h"

#include "core/game_context.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UIStatFigure::Awake() {
  txtName = txtNamePath.empty() ? nullptr : UI::FindPart<platform::Label>(node(), txtNamePath);
  txtNumber = txtNumberPath.empty() ? nullptr : UI::FindPart<platform::Label>(node(), txtNumberPath);
}

std::string UIStatFigure::GetStatName() const {
  const char* key = nullptr;
  switch (statType) {
    case StatType::Strength: key = "str"; break;
    case StatType::Constitution: key = "con"; break;
    case StatType::Wisdom: key = "wis"; break;
    case StatType::Dexterity: key = "dex"; break;
    case StatType::Will: key = "wil"; break;
    case StatType::Luck: key = "luc"; break;
    default: return "";
  }
  return StringManager::Instance()->GetText(key);
}

void UIStatFigure::Refresh() {
  if (statType == StatType::None) return;
  if (txtName != nullptr) txtName->SetText(GetStatName());
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || txtNumber == nullptr) return;
  const double basic = hero->stat.GetBasicStat(statType);
  // The basic part and the surplus are rounded down separately, which can differ from rounding the
  // total: basic 10.5 and runtime 12.2 give 10 + 1 = 11, not 12.
  const int64_t figure = static_cast<int64_t>(basic) + MathHelper::FloorToInt(hero->RuntimeStat.Get(statType) - basic);
  txtNumber->SetText(StringManager::Instance()->GetDigtStringWithComma(figure));
}
