/*
 * Runs a summon result from reveal to repeat. Refresh takes a UIData record, resets the per-round
 * state, fills the card list and starts the opening effect. When the effect completes,
 * OnCompleteOpenAnimation opens the cards, and when the list reports that they are open,
 * OnOpenComplete enables the buttons or arms the automatic repeat. OnUpdate counts that delay down
 * and calls the same OnClickSummon as the button. A successful answer is packed into a new UIData
 * and goes through Refresh again, which closes the loop.
 */
#include "ui/windows/shop/summon_result_window.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/summon.h"
#include "data/summon_manager.h"
#include "data/summon_price_table.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/goods_detail_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/shop/summon_result_fx.h"
#include "ui/windows/shop/ui_summon_list.h"
#include "ui/windows/shop/ui_summon_list_item.h"

namespace {

constexpr const char* kStopText = "summon_stop_txt";

// Points into the static price table, so nothing is copied; null means the type has no offered
// counts.
const std::vector<int32_t>* OfferedCounts(ItemType type) {
  const auto& table = ZELRA::Data::SummonPriceTable::SummonCount;
  const auto found = table.find(type);
  return found != table.end() ? &found->second : nullptr;
}

const Wealth* HeroWealth(const UserData* user) {
  const HeroData* hero = user != nullptr ? user->hero.get() : nullptr;
  return hero != nullptr ? &hero->wealth : nullptr;
}

}  // namespace

// Only the layout heights are carried over. Part pointers and round state start from their
// defaults, and Awake finds the parts under this window's own node.
SummonResultWindow::SummonResultWindow(const SummonResultWindow& other)
    : UI::UIWindow(other), bottomButtonPositionYs(other.bottomButtonPositionYs) {}

void SummonResultWindow::Awake() {
  UI::UIWindow::Awake();
  itemScroll = UI::FindPart<UISummonList>(node(), "itemScroll");
  openAnimation = UI::FindPart<SummonResultFx>(node(), "openAnimation");
  bottomButtonPivot = UI::FindNode(node(), "bottomButtonPivot");
  skipButtonObj = UI::FindNode(node(), "bottomButtonPivot/skipButtonObj");
  summonButtonObj = UI::FindNode(node(), "bottomButtonPivot/summonButtonObj");
  closeButtonObj = UI::FindNode(node(), "bottomButtonPivot/closeButtonObj");
  uiCost = UI::FindPart<UIWealthCost>(node(), "bottomButtonPivot/summonButtonObj/uiCost");
  autoSummonToggle = UI::FindPart<UI::ToggleObject>(node(), "bottomButtonPivot/autoSummonToggle");
  // The callbacks hold a reference that is resolved on each call, so a callback that outlives the
  // window does nothing.
  const platform::ObjectRef<SummonResultWindow> self(this);
  if (itemScroll != nullptr) {
    itemScroll->onOpenComplete = [self] {
      if (SummonResultWindow* window = self.Get()) window->OnOpenComplete();
    };
    itemScroll->onClickItem = [self](UISummonListItem* card) {
      if (SummonResultWindow* window = self.Get()) window->OnClickItem(card);
    };
  }
  if (openAnimation != nullptr)
    openAnimation->onComplete = [self] {
      if (SummonResultWindow* window = self.Get()) window->OnCompleteOpenAnimation();
    };
}

void SummonResultWindow::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  if (openAnimation != nullptr) openAnimation->Initialize();
}

// The index chooses the card layout, the opening skeleton and the button height. If the offered
// counts were 10, 30 and 50, a nextSummonCount of 30 would give 1; an unknown type or count falls
// back to 0.
int SummonResultWindow::LayoutIndex() const {
  const std::vector<int32_t>* counts = OfferedCounts(summonType);
  if (counts == nullptr) return 0;
  const auto at = std::find(counts->begin(), counts->end(), nextSummonCount);
  return at != counts->end() ? static_cast<int>(at - counts->begin()) : 0;
}

void SummonResultWindow::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  const auto* record = std::any_cast<UIData>(&data);
  // Data of another type leaves the current round untouched.
  if (record == nullptr) return;
  autoSummon = record->autoSummon;
  summonType = record->summonType;
  priceType = record->priceType;
  summonCount = record->summonCount;
  skipAnimation = record->skipAnimation;
  mergeList = record->mergeList;
  nextSummonCount = summonCount;
  // A negative delay means no repeat is armed, so a countdown from the previous round cannot carry
  // over.
  autoSummonDelay = -1.0f;
  openComplete = false;
  summoning = false;
  const int32_t smallest = Summon::SmallestSummonCount(summonType);
  // A result can hold fewer items than the smallest offer, and the repeat is then raised to that
  // offer: with a smallest count of 10, a summonCount of 3 makes the next one 10. It has to be
  // settled before the cost label and LayoutIndex, which both use it.
  if (summonCount < smallest) nextSummonCount = smallest;
  RefreshCostLabel(uiCost, nextSummonCount);
  RefreshBottomButotns();
  const int index = LayoutIndex();
  // The list gets its items before the effect starts, because the effect asks it for HasRare and
  // its completion opens these cards.
  if (itemScroll != nullptr) itemScroll->Refresh(index, record->itemList, skipAnimation);
  if (openAnimation != nullptr) {
    if (skipAnimation)
      openAnimation->Complete(index, true);
    else
      openAnimation->Play(itemScroll != nullptr && itemScroll->HasRare(), index);
  }
  if (bottomButtonPivot != nullptr && index < static_cast<int>(bottomButtonPositionYs.size())) {
    if (auto* rect = bottomButtonPivot->GetComponent<platform::RectTransform>()) {
      // Only the height depends on the layout; x is kept.
      platform::Vector2 at = rect->anchoredPosition();
      at.y = bottomButtonPositionYs[static_cast<size_t>(index)];
      rect->SetAnchoredPosition(at);
    }
  }
}

// Tickets are shown only when they cover the whole count, with no mixing of currencies: 9 tickets
// for a count of 10 show the table price instead. OnClickSummon reads the currency from uiCost, so
// this choice also decides whether the gem level limit applies.
void SummonResultWindow::RefreshCostLabel(UIWealthCost* label, int count) {
  if (label == nullptr) return;
  const Wealth* wealth = HeroWealth(SceneUserData());
  const GoodsType ticket = Summon::SummonTypeToTicketType(summonType);
  if (wealth != nullptr && ticket != GoodsType::None && wealth->Get(ticket) >= count) {
    label->Refresh(ticket, count, nullptr, UIWealthCost::ValueFormatType::Comma);
    return;
  }
  const ZELRA::Data::SummonPriceInfo* row = TableManager::Instance()->GetSummonPrice(summonType, count);
  if (row == nullptr) {
    LogUtil::LogWarning(core::Format("not find cost value. SummonPriceTable[{0}]", platform::EnumToString(summonType)));
    // Without a price row the label shows the largest 32-bit amount in gems rather than a stale or
    // zero price.
    label->Refresh(GoodsType::Gem, std::numeric_limits<int32_t>::max(), nullptr, UIWealthCost::ValueFormatType::Comma);
    return;
  }
  label->Refresh(row->PriceType(), row->priceValue, nullptr, UIWealthCost::ValueFormatType::Comma);
}

void SummonResultWindow::RefreshBottomButotns() {
  if (autoSummonToggle != nullptr) autoSummonToggle->SetIsOnWithoutNotify(autoSummon);
  // During automatic repeat the three buttons keep their state; OnClickStopAutoSummon clears the
  // flag and calls this again to bring them up to date.
  if (autoSummon) return;
  if (skipButtonObj != nullptr) skipButtonObj->SetActive(!openComplete);
  if (summonButtonObj != nullptr) summonButtonObj->SetActive(openComplete);
  if (closeButtonObj != nullptr) closeButtonObj->SetActive(openComplete);
}

bool SummonResultWindow::IsAutoSummonable() const {
  const Wealth* wealth = HeroWealth(SceneUserData());
  if (wealth == nullptr) return false;
  const GoodsType ticket = Summon::SummonTypeToTicketType(summonType);
  if (ticket != GoodsType::None && wealth->Get(ticket) >= nextSummonCount) return true;
  const ZELRA::Data::SummonPriceInfo* row = TableManager::Instance()->GetSummonPrice(summonType, summonCount);
  if (row == nullptr) return false;
  const GoodsType goods = row->PriceType();
  // The repeat goes on only in the currency of the last summon. If that was tickets and the row
  // costs gems, the answer is false, so running out of tickets does not start spending gems.
  if (goods == GoodsType::None || goods != priceType) return false;
  return wealth->Get(goods) >= row->priceValue;
}

void SummonResultWindow::OnCompleteOpenAnimation() {
  if (openComplete || itemScroll == nullptr) return;
  itemScroll->OpenItems(skipAnimation);
}

void SummonResultWindow::OnOpenComplete() {
  openComplete = true;
  RefreshBottomButotns();
  if (!autoSummon) return;
  if (IsAutoSummonable()) {
    // The pause leaves time to look at the cards. It is 1 second for a skipped animation and 0.5
    // otherwise, plus 3 when a type other than Stone has a rare card, which gives 4 or 3.5
    // seconds.
    autoSummonDelay = skipAnimation ? 1.0f : 0.5f;
    if (summonType != ItemType::Stone && itemScroll != nullptr && itemScroll->HasRare()) autoSummonDelay += 3.0f;
  } else {
    OnClickStopAutoSummon();
  }
}

bool SummonResultWindow::OnUpdate(float deltaTime) {
  if (UI::UIWindow::OnUpdate(deltaTime)) return true;
  // Once the delay has dropped to zero or below, this condition fails, so each armed delay asks
  // for one summon only. Stopping the automatic repeat also disarms a running countdown.
  if (autoSummon && autoSummonDelay > 0.0f) {
    autoSummonDelay -= deltaTime;
    if (autoSummonDelay <= 0.0f) OnClickSummon();
  }
  if (itemScroll != nullptr) itemScroll->OnUpdate(deltaTime);
  return false;
}

void SummonResultWindow::OnClickSummon() {
  if (summoning) return;
  // The level limit applies to gems only. It returns before summoning is set, so the button still
  // responds afterwards.
  if (uiCost != nullptr && uiCost->wealth == GoodsType::Gem) {
    const HeroData* hero = GameContext::GetCurrentHeroData();
    const int32_t lockLevel = ConstantDataTable::GemSummonRestrictionLevel();
    if (hero != nullptr && hero->level < lockLevel) {
      UIAlert::Pop("lock_level_n", false, "", {std::to_string(lockLevel)});
      return;
    }
  }
  SummonManager* summons = SummonManager::Instance();
  if (summons == nullptr) return;
  // Set before the request, since the answer clears it; setting it afterwards would leave the
  // window locked if the answer came during the call.
  summoning = true;
  const platform::ObjectRef<SummonResultWindow> self(this);
  summons->SummonItem(
      summonType, nextSummonCount,
      [self](bool success, ItemType type, GoodsType paid, const std::vector<Item::RewardItemData>& results, int count) {
        if (SummonResultWindow* window = self.Get()) window->OnCompleteSummon(success, type, paid, results, count);
      },
      mergeList);
}

void SummonResultWindow::OnCompleteSummon(bool success, ItemType type, GoodsType paidType,
                                          const std::vector<Item::RewardItemData>& results, int count) {
  // Cleared before the checks, so a failed summon or an inactive window does not block the next
  // request.
  summoning = false;
  if (!success || !IsActive()) return;
  // The paid currency becomes priceType, which IsAutoSummonable compares with the next price. The
  // automatic, skip and merge settings carry over from this round.
  Refresh(std::any(UIData{type, results, autoSummon, skipAnimation, mergeList, paidType, count}));
}

void SummonResultWindow::OnClickStopAutoSummon() {
  if (!autoSummon) return;
  // The flag must be cleared first, because RefreshBottomButotns leaves the buttons alone while it
  // is set.
  autoSummon = false;
  UIAlert::Pop(kStopText);
  RefreshBottomButotns();
}

void SummonResultWindow::OnClickSkipAnimation() {
  if (openComplete) return;
  // The callback is suppressed because the cards are opened directly below; otherwise
  // OnCompleteOpenAnimation would open them too, using the skipAnimation setting instead of a
  // forced skip.
  if (openAnimation != nullptr) openAnimation->Complete(LayoutIndex(), false);
  if (itemScroll != nullptr) itemScroll->OpenItems(true);
}

void SummonResultWindow::OnClickClose() {
  if (autoSummon)
    OnClickStopAutoSummon();
  else if (openComplete)
    UI::UIWindow::OnClickClose();
  else
    OnClickSkipAnimation();
}

void SummonResultWindow::OnClickItem(UISummonListItem* card) {
  const Item::RewardItemData* reward = card != nullptr ? card->Data() : nullptr;
  if (reward == nullptr) return;
  if (reward->type() == RewardItemType::Goods)
    StartRoutine(GoodsDetailWIndow::Show(*reward));
  else
    ItemDetailWindow::Show(*reward);
}
