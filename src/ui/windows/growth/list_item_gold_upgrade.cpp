/*
 * Drives one row of the gold training list: it shows a stat's level, value and price and buys the
 * next step. Refresh binds the row to a data entry and a callback, and SetRatioUpgrade then
 * settles how many levels a step covers. The value, the price and the purchase all rely on that
 * shared count, so it has to be set first. OnBtnUpgrade checks level, lock and gold, spends the
 * price, stores the new level, redraws the row and calls back.
 */
#include "ui/windows/growth/list_item_gold_upgrade.h"

#include <algorithm>
#include <utility>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "data/up_gold_data.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/status_content_gold_upgrade.h"

using ZELRA::Data::UpGoldData;
using ZELRA::Data::UpGoldValueDataTable;

namespace {

const UpGoldValueDataTable* PriceTable() {
  return TableManager::HasInstance() ? TableManager::Instance()->GetTable<UpGoldValueDataTable>() : nullptr;
}

// The gold price of each level of a price column.
LevelledOptionRow::PriceOf PriceOfLevel(const std::string& column) {
  // Without a table the result is an empty function; otherwise it holds the table pointer and its
  // own copy of the column name.
  const UpGoldValueDataTable* prices = PriceTable();
  if (prices == nullptr) return {};
  return [prices, column](int32_t level, int64_t& gold) { return prices->GetGoldCount(column, level, gold); };
}

void SetText(platform::Label* label, const std::string& text) {
  if (label != nullptr) label->SetText(text);
}

void Show(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

}  // namespace

void ListItemGoldUpgrade::Awake() {
  LevelledOptionRow::Awake();
  txtGoldCount = PriceLabel();
  txtUnlockCondition = LockLabel();
}

void ListItemGoldUpgrade::OnDisable() {
  // With the data dropped, a disabled row ignores OnBtnUpgrade and ratio changes until the next
  // Refresh.
  upGoldData = nullptr;
  modCallback = nullptr;
  platform::Component::OnDisable();
}

void ListItemGoldUpgrade::Refresh(const UpGoldData* data, int32_t ratio, std::function<void()> callback) {
  runUpgrade = false;
  upGoldData = data;
  modCallback = std::move(callback);
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (upGoldData == nullptr || hero == nullptr) return;
  const int32_t level = hero->upGoldInfo.GetLevel(upGoldData->itemOption);
  SetRatioUpgrade(ratio, level);
  SetIcon(upGoldData->imgId);
  SetTitle(upGoldData->txtId, level, upGoldData->maxStatResult);
  SetUpgradeValue(*upGoldData, level);
  SetPrice(*upGoldData, level);
  SetLock(*upGoldData, hero->level);
}

// Redraws only what depends on the step size; icon, title and lock stay as Refresh left them.
void ListItemGoldUpgrade::RefreshForRatioUpgrade(int32_t ratio) {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (upGoldData == nullptr || hero == nullptr) return;
  const int32_t level = hero->upGoldInfo.GetLevel(upGoldData->itemOption);
  SetRatioUpgrade(ratio, level);
  SetUpgradeValue(*upGoldData, level);
  SetPrice(*upGoldData, level);
}

void ListItemGoldUpgrade::SetRatioUpgrade(int32_t ratio, int32_t currentLevel) {
  ratioUpgrade = ratio;
  if (upGoldData == nullptr) return;
  // Cuts the step at the last level: with levelMax 100, level 95 and ratio 10, 105 is too high and
  // the step becomes 5. At level 100 it becomes 0.
  if (ratioUpgrade + currentLevel > upGoldData->levelMax) ratioUpgrade = std::max(0, upGoldData->levelMax - currentLevel);
  // Keeps the level count that CostOfStep reports, so the value shown, the price and the level
  // gained agree.
  ratioUpgrade = CostOfStep(ratioUpgrade, currentLevel, PriceOfLevel(upGoldData->goldValue)).levels;
}

std::string ListItemGoldUpgrade::ValueText(float value) const {
  return ItemOptionExtension::GetStringValue(upGoldData->itemOption, value, true, false, false);
}

void ListItemGoldUpgrade::SetTitle(const std::string& txtId, int32_t level, float maxValue) {
  if (upGoldData == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const std::string suffix = level < upGoldData->levelMax ? core::Format(" Lv.{0}", level) : std::string(" Lv.MAX");
  SetText(txtTitle, texts->GetText(txtId) + suffix);
  SetText(txtMaxValue, core::Format("({0} {1})", MAX_VALUE, ValueText(maxValue)));
}

void ListItemGoldUpgrade::SetUpgradeValue(const UpGoldData& data, int32_t currentLevel) {
  SetText(txtCurrentValue, ValueText(data.GetUpgradeValue(currentLevel)));
  // With levelMax 100, level 99 still shows a next value, while level 100 shows the maximum text
  // and no arrow.
  if (currentLevel + 1 > data.levelMax) {
    Show(objNextArrow, false);
    SetText(txtNextValue, MAX_VALUE);
    return;
  }
  SetText(txtNextValue, ValueText(data.GetUpgradeValue(currentLevel + ratioUpgrade)));
  Show(objNextArrow, true);
  if (txtNextValue != nullptr) txtNextValue->node()->SetActive(true);
}

void ListItemGoldUpgrade::SetPrice(const UpGoldData& data, int32_t currentLevel) {
  // Cleared first so that a row at its last level keeps no old price.
  needGoldCount = 0;
  if (currentLevel >= data.levelMax) {
    SetText(txtGoldCount, MAX_VALUE);
    return;
  }
  needGoldCount = CostOfStep(ratioUpgrade, currentLevel, PriceOfLevel(data.goldValue)).price;
  SetText(txtGoldCount, StringManager::Instance()->GetDigtStringWithComma(needGoldCount));
}

std::string ListItemGoldUpgrade::LockText() const {
  return StringManager::Instance()->GetText("ui_pet_upgrade_lock_condition_format", false,
                                            {std::to_string(upGoldData->activeLevel)});
}

void ListItemGoldUpgrade::SetLock(const UpGoldData& data, int32_t userLevel) {
  // With activeLevel 50, a hero of level 49 is locked out and one of level 50 is not.
  const bool locked = userLevel < data.activeLevel;
  Show(objLock, locked);
  if (locked) SetText(txtUnlockCondition, LockText());
}

void ListItemGoldUpgrade::Redraw(int32_t level) {
  // Fits the step to the new level before the value and price use it: after going from 85 to 95 of
  // 100 by 10, the next step is 5.
  SetRatioUpgrade(ratioUpgrade, level);
  SetTitle(upGoldData->txtId, level, upGoldData->maxStatResult);
  SetUpgradeValue(*upGoldData, level);
  SetPrice(*upGoldData, level);
}

void ListItemGoldUpgrade::OnBtnUpgrade() {
  if (runUpgrade) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || upGoldData == nullptr) return;
  // Turns away a second press while this one is handled; every return below has to clear it, or
  // the button stays dead until Refresh.
  runUpgrade = true;
  const int32_t level = hero->upGoldInfo.GetLevel(upGoldData->itemOption);
  if (level >= upGoldData->levelMax) {
    UIAlert::Pop("its_max_level");
    runUpgrade = false;
    return;
  }
  if (hero->level < upGoldData->activeLevel) {
    UIAlert::PopText(LockText());
    runUpgrade = false;
    return;
  }
  if (!hero->wealth.Enough(GoodsType::Gold, needGoldCount)) {
    UIAlert::NotEnoughPop(GoodsType::Gold);
    runUpgrade = false;
    return;
  }
  // A price of zero or less ends here without a message, before anything is logged or spent.
  if (needGoldCount <= 0) {
    runUpgrade = false;
    return;
  }
  // Logged before the spending, so the entries hold the gold and level from before the step.
  StatusContentGoldUpgrade::AddLogValue("gold", hero->wealth.Get(GoodsType::Gold), needGoldCount);
  StatusContentGoldUpgrade::AddLogValue(EnumHelper<ItemOption>::GetStringKey(upGoldData->itemOption), level, ratioUpgrade);
  const int64_t remain = hero->wealth.Consume(GoodsType::Gold, needGoldCount);
  // The event carries the change as a negative amount along with the gold left.
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gold, -needGoldCount, remain);
  const int32_t newLevel = level + ratioUpgrade;
  hero->upGoldInfo.SetLevel(upGoldData->itemOption, newLevel);
  NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Growth_GoldUp, upGoldData->id, 1) &&
      network != nullptr)
    network->AddSaveDataType({SaveType::guideQuest});
  if (network != nullptr) network->AddSaveDataType({UserSheetType::gold, UserSheetType::goldUpgrade});
  // Must follow the spending and the event, because it replaces needGoldCount with the price of
  // the next step.
  Redraw(newLevel);
  runUpgrade = false;
  // Called last, when the row is redrawn and the flag cleared, so the callback may refresh this
  // row or start another upgrade.
  if (modCallback) modCallback();
}
