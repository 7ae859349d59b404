/*
 * Turns copies of one item into copies of the next, with the chosen amount held as consumeCount,
 * counted in copies and not in promotions. Refresh loads an item, finds the next one and works out
 * the limits; the slider and the step buttons all pass through StepConsumeCount into
 * SetConsumeCount, which limits the amount and redraws. OnBtnPromotion changes the inventory
 * first, then opens a wait window and asks for a save. OnSaveDataByInven closes that window and
 * calls Refresh, so the page starts again from the new counts.
 */
#include "ui/windows/inventory/page_equip_promotion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_icon.h"

// Defined here, where FakeItemData is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
PageEquipPromotion::PageEquipPromotion() = default;
// Only the base is copied. Parts, items and counts start at their defaults, so a copy never points
// at the original's widgets and has to find its own in Awake.
PageEquipPromotion::PageEquipPromotion(const PageEquipPromotion& other) : platform::Component(other) {}
PageEquipPromotion::~PageEquipPromotion() = default;

void PageEquipPromotion::Awake() {
  using UI::FindPart;
  uiItemIconCurrent = FindPart<EquipItemIcon>(node(), "uiItemIconCurrent");
  txtNameCurrent = FindPart<platform::Label>(node(), "txtNameCurrent");
  txtResultCountCurrent = FindPart<platform::Label>(node(), "txtResultCountCurrent");
  uiItemIconNext = FindPart<EquipItemIcon>(node(), "uiItemIconNext");
  txtNameNext = FindPart<platform::Label>(node(), "txtNameNext");
  txtResultCountNext = FindPart<platform::Label>(node(), "txtResultCountNext");
  sliderMakeCount = FindPart<platform::Slider>(node(), "sliderMakeCount");
  txtConsumeCount = FindPart<platform::Label>(node(), "txtConsumeCount");
  btnMinusConsumeCount = FindPart<platform::Button>(node(), "btnMinusConsumeCount");
  btnPlusConsumeCount = FindPart<platform::Button>(node(), "btnPlusConsumeCount");
  btnEnablePromotion = FindPart<platform::Button>(node(), "btnEnablePromotion");
  btnDisablePromotion = FindPart<platform::Button>(node(), "btnDisablePromotion");
  objImgLock = UI::FindNode(node(), "objImgLock");
  txtUnlockCondition = FindPart<platform::Label>(node(), "objImgLock/txtUnlockCondition");
}

void PageEquipPromotion::Refresh(Item::ItemData* itemData) {
  // 1.
  if (objImgLock != nullptr) objImgLock->SetActive(false);
  itemDataCurrent = itemData;
  if (itemData == nullptr) return;
  // Looked up per item number and needed by each of the calculations below, so it is set before
  // the limits and before SetConsumeCount.
  promotion_consume_count = ConstantDataTable::EquipPromotionConsumeCount(itemData->no);
  // 2.
  const int32_t nextNo = itemData->no + 1;
  HeroData* hero = GameContext::GetCurrentHeroData();
  Item::ItemData* next = hero != nullptr ? hero->inventory.Get(nextNo) : nullptr;
  if (next == nullptr) {
    // Not holding the next item is normal; having no table row for its number means the item
    // cannot be promoted at all. The controls are then hidden and itemDataNext is null.
    if (!TableManager::HasInstance() || TableManager::Instance()->Get<Item::ItemInfo>(nextNo) == nullptr) {
      itemDataNext = nullptr;
      LogUtil::LogError("승급 할 수 없는 아이템이다!!");
      UIAlert::Pop("error_request_fail", false, "", {"(show promotion popup)"});
      UI::SetPartActive(sliderMakeCount, false);
      UI::SetPartActive(btnMinusConsumeCount, false);
      UI::SetPartActive(btnPlusConsumeCount, false);
      UI::SetPartActive(btnEnablePromotion, false);
      UI::SetPartActive(btnDisablePromotion, false);
      return;
    }
    // The row exists but the player holds no such item, so a stand-alone item is built to give the
    // name label and the icon something to show.
    fakeNext_ = std::make_unique<Item::FakeItemData>(nextNo);
    next = fakeNext_.get();
  }
  itemDataNext = next;
  // 3.
  UI::SetPartActive(sliderMakeCount, true);
  UI::SetPartActive(btnMinusConsumeCount, true);
  UI::SetPartActive(btnPlusConsumeCount, true);
  // The page starts in the disabled state; SetConsumeCount below swaps the two buttons if at least
  // one promotion is possible.
  UI::SetPartActive(btnDisablePromotion, true);
  UI::SetPartActive(btnEnablePromotion, false);
  // 4.
  UIHelper::SetItemNameLabel(txtNameCurrent, itemDataCurrent);
  UIHelper::SetItemNameLabel(txtNameNext, itemDataNext);
  if (uiItemIconCurrent != nullptr) uiItemIconCurrent->Refresh(itemDataCurrent, nullptr);
  if (uiItemIconNext != nullptr) uiItemIconNext->Refresh(itemDataNext, nullptr);
  // 5.
  consumeCount = -1;
  // 6. A need below 1 (a grade missing from the constant) promotes nothing rather than dividing by
  // zero; a copy count of 0 makes no negative maximum either.
  const int need = promotion_consume_count;
  // One copy is set aside before dividing. With a need of 5, 11 copies allow (11 - 1) / 5 = 2
  // promotions, while 10 copies allow only 9 / 5 = 1.
  maxMakeCount = need >= 1 ? std::max(0, (itemData->count - 1) / need) : 0;
  // 7.
  if (sliderMakeCount != nullptr) sliderMakeCount->SetRange(0.0f, static_cast<float>(maxMakeCount));
  // 8.
  SetConsumeCount(need >= 1 && itemData->count - 1 >= need ? need : 0);
  // 9.
  if (!itemData->userHave) {
    if (objImgLock != nullptr) objImgLock->SetActive(true);
    if (txtUnlockCondition != nullptr) txtUnlockCondition->SetText(StringManager::Instance()->GetText("notown"));
  }
}

// Takes a number of copies, brings it into range and redraws only on a change. Refresh sets
// consumeCount to -1 beforehand, a value no limited count can equal, so its call is always drawn.
// The slider is set without notification, which keeps it from calling back into
// OnValueChangedSlider.
void PageEquipPromotion::SetConsumeCount(int count) {
  const int need = promotion_consume_count;
  // 1.
  if (count < 0) count = 0;
  // 2. The maximum leaves one copy, so the product stays below the held count.
  const int64_t most = static_cast<int64_t>(maxMakeCount) * need;
  // With a need of 5 and at most 2 promotions the limit is 10 copies: a request for 15 raises the
  // alert and becomes 10.
  if (count > most) {
    UIAlert::Pop("not_enough_item");
    count = static_cast<int>(most);
  }
  // 3.
  if (count == consumeCount) return;
  // Stored before the redraw, since the step buttons and OnBtnPromotion read the amount from here.
  consumeCount = count;
  // 4.
  if (txtConsumeCount != nullptr) txtConsumeCount->SetText(count == 0 ? "0" : core::Format(CONSUME_FORMAT, count));
  // 5.
  if (sliderMakeCount != nullptr && need >= 1)
    sliderMakeCount->SetValueWithoutNotify(static_cast<float>(count) / static_cast<float>(need));
  // 6.
  if (count < 1) {
    // With nothing chosen there is no result to show, and the button on display is the one that
    // only raises an alert.
    UI::SetPartActive(txtResultCountCurrent, false);
    UI::SetPartActive(txtResultCountNext, false);
    UI::SetPartActive(btnEnablePromotion, false);
    UI::SetPartActive(btnDisablePromotion, true);
    return;
  }
  // 7.
  UI::SetPartActive(txtResultCountCurrent, true);
  UI::SetPartActive(txtResultCountNext, true);
  UI::SetPartActive(btnEnablePromotion, true);
  UI::SetPartActive(btnDisablePromotion, false);
  // Both counts are the ones held now; the change is written beneath them in its own colour and is
  // not yet applied.
  const int held = itemDataCurrent != nullptr ? itemDataCurrent->count : 0;
  const int nextHeld = itemDataNext != nullptr ? itemDataNext->count : 0;
  if (txtResultCountCurrent != nullptr)
    txtResultCountCurrent->SetText(core::Format("{0}", held) + "\n" + core::Format(CONSUME_FORMAT, count));
  // Copies are converted back to promotions for the gain: 10 copies at a need of 5 show +2.
  if (txtResultCountNext != nullptr)
    txtResultCountNext->SetText(core::Format("{0}", nextHeld) + "\n" + core::Format(GAIN_FORMAT, need >= 1 ? count / need : 0));
}

void PageEquipPromotion::StepConsumeCount(int64_t count) {
  // Limits the value to the int range before narrowing; the tighter range from 0 to the maximum is
  // left to SetConsumeCount.
  count = std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  SetConsumeCount(static_cast<int>(count));
}

// The slider counts promotions, so its value is multiplied by the need: 2 at a need of 5 asks for
// 10 copies. Without an item there is no meaningful need, and the event is ignored.
void PageEquipPromotion::OnValueChangedSlider(float value) {
  if (itemDataCurrent == nullptr) return;
  StepConsumeCount(static_cast<int64_t>(std::floor(static_cast<double>(value) * promotion_consume_count)));
}

// At 0 the step gives a negative number, which becomes 0 again and ends quietly as no change.
void PageEquipPromotion::OnBtnMinus() { StepConsumeCount(static_cast<int64_t>(consumeCount) - promotion_consume_count); }

// A step past the maximum, unlike one below 0, raises the alert before it is cut back.
void PageEquipPromotion::OnBtnPlus() { StepConsumeCount(static_cast<int64_t>(consumeCount) + promotion_consume_count); }

void PageEquipPromotion::OnBtnDisablePromotion() { UIAlert::Pop("not_enough_item"); }

void PageEquipPromotion::OnBtnPromotion() {
  Item::ItemData* current = itemDataCurrent;
  if (current == nullptr) return;
  // 1. At least one copy stays: the last one leaving would take the item this page shows with it.
  if (current->count <= consumeCount || consumeCount < promotion_consume_count) {
    UIAlert::Pop("not_enough_item");
    return;
  }
  // 2.
  HeroData* hero = GameContext::GetCurrentHeroData();
  std::vector<LogGoodsData> records;
  // The inventory makes the exchange and fills the records for the log. The returned item replaces
  // itemDataNext as the one to work with, since that may still be the display-only item.
  Item::ItemData* next = hero != nullptr ? hero->inventory.PromotionItem(current->no, consumeCount, &records) : nullptr;
  if (next == nullptr) {
    UIAlert::Pop("error_request_fail", false, "", {"(request promotion)"});
    return;
  }
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // 3.
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Promotion, 0, 1) && net != nullptr)
    net->AddSaveDataType({SaveType::guideQuest});
  // 4.
  UIAlert::GetItemPop(next->no, consumeCount / promotion_consume_count);
  // 5. Only Unique and above are logged.
  if (static_cast<int>(current->Grade()) > static_cast<int>(ItemGrade::Rare) && net != nullptr) {
    const int64_t now = NetworkManager::ServerTime();
    net->RequestGameLog(growth_texts::kPromotionLog, records, now, now,
                        core::Format(growth_texts::kPromotionSub, current->no, next->no));
  }
  // 6.
  serverWaitBlockId = UI::ServerWaitWindow::Pop();
  // 7. The save respects the cooldown; a refused one leaves the marks for the next save.
  const platform::ObjectRef<PageEquipPromotion> self(this);
  // The answer can arrive after the page is gone, so the callback checks its reference before it
  // uses the page.
  const NetworkManager::Callback onSaved = [self](NetworkRequestResult result, const std::string& response) {
    if (PageEquipPromotion* page = self.Get()) page->OnSaveDataByInven(result, response);
  };
  const ItemType currentType = current->Type();
  const ItemType nextType = next->Type();
  if (net == nullptr) {
    // Without a network manager the answer is given directly; otherwise nothing would close the
    // wait window opened above.
    OnSaveDataByInven(NetworkRequestResult::Fail_before_request, "");
  } else if (next->isNew) {
    // A next item that is new goes through the hero's stat data before the save. Both types are
    // marked here because the save itself is only requested later, in OnRefreshStatChange.
    net->AddSaveDataType({currentType, nextType});
    net->ApplyToHeroStatData(
        [self] {
          if (PageEquipPromotion* page = self.Get()) page->OnRefreshStatChange();
        },
        false);
  } else {
    // An item already known needs no stat step, so the save is requested at once with both types
    // named.
    const ItemType types[] = {nextType, currentType};
    net->RequestSaveDataByInven(false, onSaved, types);
  }
  // 8.
  UI::UIManager::SendEventItemChange({current->no, next->no});
}

// Second half of the path for a new item. The type list is empty because OnBtnPromotion has
// already marked both types.
void PageEquipPromotion::OnRefreshStatChange() {
  if (!NetworkManager::HasInstance()) return;
  const platform::ObjectRef<PageEquipPromotion> self(this);
  NetworkManager::Instance()->RequestSaveDataByInven(
      false,
      [self](NetworkRequestResult result, const std::string& response) {
        if (PageEquipPromotion* page = self.Get()) page->OnSaveDataByInven(result, response);
      },
      {});
}

// The result is ignored on purpose of the flow: the exchange has already been made in the
// inventory, so success and failure both close the window and redraw.
void PageEquipPromotion::OnSaveDataByInven(NetworkRequestResult result, const std::string& responseData) {
  (void)result;
  (void)responseData;
  UI::ServerWaitWindow::Close(serverWaitBlockId);
  // Back to -1, the value the field holds while no wait window is open.
  serverWaitBlockId = -1;
  // Works out need, maximum and starting amount again: if 5 of 11 copies were used, 6 remain and
  // (6 - 1) / 5 still allows 1 promotion.
  Refresh(itemDataCurrent);
}
