/*
 * Shows one pet upgrade option and raises it by several levels at once for pet candy. Refresh
 * reads the option's level from the hero, fits the page's step to it, and then draws title,
 * values, price and lock. ratioUpgrade and needCandyCount hold the step and price on display, and
 * OnBtnUpgrade charges exactly these. SetRatioUpgrade must therefore run before SetUpgradeValue
 * and SetPrice whenever the level changes. After a purchase the row redraws itself, writes the
 * logs and calls the window's callback last.
 */
#include "ui/windows/shop/pet_upgrade_list_item.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/pet_up_candy_data.h"
#include "data/pet_upgrade_data.h"
#include "data/table_manager.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_parts.h"

namespace {

const PetUpCandyDataTable* CandyTable() {
  return TableManager::HasInstance() ? TableManager::Instance()->GetTable<PetUpCandyDataTable>() : nullptr;
}

// The candy cost of each level of a cost column.
LevelledOptionRow::PriceOf PriceOfLevel(const std::string& column) {
  // Without the table an empty function is returned. The column name is captured by value because
  // the function is used after this call has returned.
  const PetUpCandyDataTable* candies = CandyTable();
  if (candies == nullptr) return {};
  return [candies, column](int32_t level, int64_t& price) {
    int32_t candy = 0;
    // False tells the caller that the column has no cost for this level.
    if (!candies->GetCandyCount(column, level, candy)) return false;
    price = candy;
    return true;
  };
}

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void Show(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

}  // namespace

void PetUpgradeListItem::Awake() {
  LevelledOptionRow::Awake();
  txtCandyCount = PriceLabel();
  txtLockCondition = LockLabel();
}

// The row keeps no upgrade line or window callback while disabled, so a press or a redraw needs a
// new Refresh first.
void PetUpgradeListItem::OnDisable() {
  upgradeData = nullptr;
  modCallback = nullptr;
  platform::Component::OnDisable();
}

void PetUpgradeListItem::Refresh(const Context& context) {
  Refresh(context.upgradeData, context.ratioUpgrade, context.modCallback);
}

void PetUpgradeListItem::Refresh(const PetUpgradeData* data, int32_t ratio, std::function<void()> callback) {
  runUpgrade = false;
  modCallback = std::move(callback);
  upgradeData = data;
  HeroData* hero = GameContext::GetCurrentHeroData();
  // Nothing is drawn without a line or a hero; the labels keep their former text.
  if (upgradeData == nullptr || hero == nullptr) return;
  const int32_t level = hero->petInfo.GetUpgradeLevel(upgradeData->itemOption);
  // First of the drawing steps: the next value and the price below are both computed from the
  // fitted step.
  SetRatioUpgrade(ratio, level);
  SetIcon(upgradeData->imgId);
  SetTitle(upgradeData->txtId, level, upgradeData->maxStatResult);
  SetUpgradeValue(*upgradeData, level);
  SetPrice(*upgradeData, level);
  SetLock(*upgradeData, hero->level);
}

void PetUpgradeListItem::SetRatioUpgrade(int32_t ratio, int32_t level) {
  ratioUpgrade = ratio;
  if (upgradeData == nullptr) return;
  // Cuts the step at the top level: with levelMax 100, level 95 and a step of 10 give 5, and level
  // 100 gives 0. The lower bound of 0 covers a stored level above the maximum.
  if (ratioUpgrade + level > upgradeData->levelMax) ratioUpgrade = std::max(0, upgradeData->levelMax - level);
  // The step is then replaced by the number of levels CostOfStep returns, so that the step and the
  // price cover the same levels.
  ratioUpgrade = CostOfStep(ratioUpgrade, level, PriceOfLevel(upgradeData->upCandyValue)).levels;
}

// Reads upgradeData unchecked; callers must have set it.
std::string PetUpgradeListItem::ValueText(float value) const {
  return ItemOptionExtension::GetStringValue(upgradeData->itemOption, value, true, false, false);
}

void PetUpgradeListItem::SetTitle(const std::string& txtId, int32_t level, float maxValue) {
  if (upgradeData == nullptr) return;
  // Level 7 gives the suffix " Lv.7"; at levelMax the number is replaced by " Lv.MAX".
  const std::string suffix = level < upgradeData->levelMax ? core::Format(TEXT_TITLE_LEVEL_FORMAT, level)
                                                           : core::Format(TEXT_TITLE_LEVEL_FORMAT, TEXT_MAX_VALUE);
  SetText(txtTitle, StringManager::Instance()->GetText(txtId) + suffix);
  SetText(txtMaxValue, core::Format("({0} {1})", TEXT_MAX_VALUE, ValueText(maxValue)));
}

// Below the maximum the next value is that of the whole step, not of one level: level 10 with a
// step of 5 shows the value of level 15. At the maximum the arrow goes and the next value reads "
// (MAX)".
void PetUpgradeListItem::SetUpgradeValue(const PetUpgradeData& data, int32_t level) {
  SetText(txtCurrentValue, ValueText(data.GetUpgradeValue(level)));
  if (level >= data.levelMax) {
    Show(objNextArrow, false);
    SetText(txtNextValue, core::Format(" ({0})", TEXT_MAX_VALUE));
    return;
  }
  SetText(txtNextValue, ValueText(data.GetUpgradeValue(level + ratioUpgrade)));
  Show(objNextArrow, true);
  if (txtNextValue != nullptr) txtNextValue->node()->SetActive(true);
}

void PetUpgradeListItem::SetPrice(const PetUpgradeData& data, int32_t level) {
  // Stays 0 at the maximum level, where there is nothing to buy.
  needCandyCount = 0;
  if (level >= data.levelMax) {
    SetText(txtCandyCount, TEXT_MAX_VALUE);
    return;
  }
  needCandyCount = static_cast<int32_t>(CostOfStep(ratioUpgrade, level, PriceOfLevel(data.upCandyValue)).price);
  // Groups thousands, so 1500 is shown as 1,500.
  SetText(txtCandyCount, core::Format("{0:#,0}", needCandyCount));
}

std::string PetUpgradeListItem::LockConditionText() const {
  return StringManager::Instance()->GetText("ui_pet_upgrade_lock_condition_format", false,
                                            {std::to_string(upgradeData->activeLevel)});
}

void PetUpgradeListItem::SetLock(const PetUpgradeData& data, int32_t heroLevel) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  // A missing pet is tested before the level, so its message wins when both conditions fail.
  if (hero == nullptr || hero->petInfo.selectedPetId < 1) {
    Show(objLock, true);
    SetText(txtLockCondition, StringManager::Instance()->GetText("ui_pet_upgrade_lock_pet_released"));
    return;
  }
  // The required level itself is enough: with activeLevel 30, level 29 is locked and level 30 is
  // open.
  const bool locked = heroLevel < data.activeLevel;
  Show(objLock, locked);
  if (locked) SetText(txtLockCondition, LockConditionText());
}

// Checks level requirement, maximum, candy and price in that order, so the player is told the
// first reason that applies. Every early exit after the latch is set must clear it, or the button
// would stay dead until the next Refresh.
void PetUpgradeListItem::OnBtnUpgrade() {
  if (runUpgrade) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || upgradeData == nullptr) return;
  runUpgrade = true;
  const int32_t level = hero->petInfo.GetUpgradeLevel(upgradeData->itemOption);
  if (hero->level < upgradeData->activeLevel) {
    UIAlert::PopText(LockConditionText());
    runUpgrade = false;
    return;
  }
  if (level >= upgradeData->levelMax) {
    UIAlert::Pop("its_max_level");
    runUpgrade = false;
    return;
  }
  if (!hero->wealth.Enough(GoodsType::PetCandy, needCandyCount)) {
    UIAlert::NotEnoughPop(GoodsType::PetCandy);
    runUpgrade = false;
    return;
  }
  // A price of 0 means that no payable step was found; stopping here keeps levels from being given
  // away for nothing.
  if (needCandyCount <= 0) {
    runUpgrade = false;
    return;
  }
  // Step and price are copied because the redraw below overwrites both members while the logs
  // still need what was paid. Going from 98 to a maximum of 100 leaves ratioUpgrade at 0, yet the
  // log records 98, 2 and 100.
  const int32_t step = ratioUpgrade;
  const int64_t price = needCandyCount;
  const int32_t newLevel = level + step;
  // Read before Consume, since the candy log states the amounts on both sides of the payment.
  const int64_t before = hero->wealth.Get(GoodsType::PetCandy);
  const int64_t remain = hero->wealth.Consume(GoodsType::PetCandy, price);
  hero->petInfo.SetUpgradeLevel(upgradeData->itemOption, newLevel);
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({GoodsType::PetCandy});
  UI::UIManager::SendWealthChangeEvent(GoodsType::PetCandy, -price, remain);

  // Same order as in Refresh: the step is fitted to the new level before the value and the price
  // are drawn from it.
  SetRatioUpgrade(ratioUpgrade, newLevel);
  SetTitle(upgradeData->txtId, newLevel, upgradeData->maxStatResult);
  SetUpgradeValue(*upgradeData, newLevel);
  SetPrice(*upgradeData, newLevel);

  LogSingleTon* log = LogSingleTon::Instance();
  log->addRecordes(LogGoodsData(StringManager::Instance()->GetText(upgradeData->txtId), newLevel - step, step, newLevel),
                   false);
  log->addRecordes(LogGoodsData(LogDefine::LOG_GOODS_pet_candy, before, -price, remain), false);
  // Cleared before the callback, so the window finds the row ready for use if it refreshes it.
  runUpgrade = false;
  if (modCallback) modCallback();
}

void PetUpgradeListItem::RegisterType() {
  platform::ComponentTypes::Register<PetUpgradeListItem>(ClassName);
  platform::UIOperations::Register<PetUpgradeListItem>(ClassName, "OnBtnUpgrade", &PetUpgradeListItem::OnBtnUpgrade);
}
