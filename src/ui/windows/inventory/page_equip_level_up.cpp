/*
 * Decides which of two panels an item needs and runs a level-up press through check, payment,
 * animation and save request. Refresh asks PanelFor for the panel and ShowPage switches to it.
 * OnBtnLevelUp sets run_levelup and starts the count animation; the end of the animation calls
 * Refresh, and refreshing the level-up panel releases the press. did_levelup and did_statchange
 * collect what the presses did, and Hide turns them into one immediate save before the page goes
 * away.
 */
#include "ui/windows/inventory/page_equip_level_up.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/equip_slot.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/time.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/page_equip_upgrade.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

// The highest level the item's type and grade allow at all. MaxLevel() is the nearer cap that
// OnBtnLevelUp stops at, so the two must not be swapped.
int32_t GradeCap(const Item::ItemData& item) { return ConstantDataTable::GetItemMaxLevel(item.Type(), item.Grade()); }

// Easing from 0 to 1 that overshoots and swings back. At t = 0.15 the sine is 1 and the power is
// 2^-1.5, about 0.354, so the result is about 1.354. The two early returns make the ends exact.
float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  constexpr float c4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
  return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c4) + 1.0f;
}

}  // namespace

PageEquipLevelUp::~PageEquipLevelUp() = default;

void PageEquipLevelUp::Awake() {
  PageEquip::Awake();
  using UI::FindNode;
  using UI::FindPart;
  const platform::SceneNode* view = objView;
  objPageLevelUp = FindNode(view, "objPageLevelUp");
  uiItemIcon = FindPart<EquipItemIcon>(objPageLevelUp, "uiItemIcon");
  txtName = FindPart<platform::Label>(objPageLevelUp, "txtName");
  txtLevelUpCount = FindPart<platform::Label>(objPageLevelUp, "txtLevelUpCount");
  uiEquipItemStatDescList = FindPart<EquipItemStatDescList>(objPageLevelUp, "uiEquipItemStatDescList");
  frameLevelUpButton = FindNode(objPageLevelUp, "frameLevelUpButton");
  uiPrice = FindPart<UIWealthCost>(frameLevelUpButton, "uiPrice");
  upgradeResultFx = FindPart<ItemUpgradeResultFx>(objPageLevelUp, "upgradeResultFx");
  pageUpgrade = FindPart<PageEquipUpgrade>(view, "pageUpgrade");
  // The template's own scale, read before any animation changes it; the count label returns to it
  // after each pop.
  if (txtLevelUpCount != nullptr) countScale_ = txtLevelUpCount->node()->localScale();
  // A repeated Awake may look the parts up again but must not clear did_levelup, or Hide would
  // skip the save for levels already bought.
  if (loaded_) return;
  loaded_ = true;
  if (frameLevelUpButton != nullptr) frameLevelUpButton->SetActive(false);
  did_levelup = false;
  did_statchange = false;
  if (pageUpgrade != nullptr) {
    // The upgrade page keeps this callback, so it holds a checked reference instead of a bare
    // pointer to this page.
    const platform::ObjectRef<PageEquipLevelUp> self(this);
    pageUpgrade->SetOnUpgrade([self](Item::ItemData* item, std::optional<bool> success) {
      if (PageEquipLevelUp* page = self.Get()) page->OnUpgrade(item, success);
    });
  }
}

PageEquipLevelUp::Page PageEquipLevelUp::PanelFor(const Item::ItemData& itemData) {
  // With a grade cap of 50 and a current MaxLevel() of 10, level 9 gives LevelUp and level 10
  // gives Upgrade. Level 50 gives LevelUp again, because nothing is left to upgrade for; that
  // panel then shows the maximum text.
  return itemData.level < GradeCap(itemData) && itemData.level >= itemData.MaxLevel() ? Page::Upgrade : Page::LevelUp;
}

void PageEquipLevelUp::Refresh(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  PageEquip::Refresh(itemData, upgradeSuccess);
  // A null item reaches the base class only; the panel on show is not switched.
  if (itemData == nullptr) return;
  ShowPage(PanelFor(*itemData), itemData, upgradeSuccess);
}

void PageEquipLevelUp::ShowPage(Page page, Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  shownPage = page;
  if (page == Page::Upgrade) {
    RefreshPageUpgrade(itemData, upgradeSuccess);
    HidePageLevelUp();
    return;
  }
  RefreshPageLeveUp(itemData, upgradeSuccess);
  HidePageUpgrade();
}

void PageEquipLevelUp::RefreshPageUpgrade(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  if (pageUpgrade != nullptr) pageUpgrade->PageRefresh(itemData, upgradeSuccess);
}

void PageEquipLevelUp::HidePageUpgrade() {
  // The qualified name calls the base Hide directly and bypasses virtual dispatch, so an override
  // in PageEquipUpgrade would not run here.
  if (pageUpgrade != nullptr) pageUpgrade->PageEquip::Hide(nullptr);
}

void PageEquipLevelUp::HidePageLevelUp() {
  if (objPageLevelUp != nullptr) objPageLevelUp->SetActive(false);
}

void PageEquipLevelUp::RefreshPageLeveUp(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  // Releases the press taken in OnBtnLevelUp. A Refresh that lands on the upgrade page does not
  // come through here, so run_levelup then stays set until this panel is shown again.
  run_levelup = false;
  if (objPageLevelUp != nullptr) objPageLevelUp->SetActive(true);
  if (itemData == nullptr) return;
  UIHelper::SetItemNameLabel(txtName, itemData);
  if (uiEquipItemStatDescList != nullptr) uiEquipItemStatDescList->Refresh(itemData, nullptr);
  if (uiItemIcon != nullptr) uiItemIcon->Refresh(itemData, nullptr);

  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  std::string progress;
  bool showButton = false;
  // The grade cap is tested before ownership, so an item at the cap shows the maximum text even if
  // it is not owned.
  if (itemData->level >= GradeCap(*itemData)) {
    progress = Texts().GetText("max_level");
  } else if (itemData->userHave) {
    GoodsType costType = GoodsType::None;
    int64_t costValue = 0;
    if (itemData->TryGetLevelUpCost(costType, costValue)) {
      if (uiPrice != nullptr) uiPrice->Refresh(costType, costValue, nullptr, UIWealthCost::ValueFormatType::Unit);
      showButton = true;
    } else {
      // Without a known cost the panel still shows its progress, but the price reads 0 and the
      // button stays hidden, so nothing can be bought for free.
      LogUtil::LogError(core::Format("i can't find levelup cost. item.no:{0}, item.level:{1}", itemData->no, itemData->level));
      if (uiPrice != nullptr) uiPrice->Refresh(GoodsType::Gold, 0, nullptr, UIWealthCost::ValueFormatType::Unit);
    }
    // Progress counts within the current step: with a step of 10, level 23 shows 3/10. A step of 0
    // or less would break the modulo, so the plain level is used.
    progress = core::Format("{0}/{1}", step > 0 ? itemData->level % step : itemData->level, step);
  } else {
    progress = Texts().GetText("notown");
  }
  if (frameLevelUpButton != nullptr) frameLevelUpButton->SetActive(showButton);
  if (txtLevelUpCount != nullptr) {
    // Undoes whatever scale an animation left on the label.
    txtLevelUpCount->node()->SetLocalScale(countScale_);
    txtLevelUpCount->SetText(progress);
  }
  if (uiItemIcon != nullptr && !itemData->userHave) uiItemIcon->SetLock(true, Texts().GetText("notown"));
  if (upgradeResultFx != nullptr) {
    // Only a refresh that carries an outcome plays the effect; any other one hides what is left of
    // an earlier effect.
    if (upgradeSuccess.has_value())
      upgradeResultFx->Play(*upgradeSuccess);
    else
      upgradeResultFx->Hide();
  }
}

void PageEquipLevelUp::OnBtnLevelUp() {
  if (run_levelup) return;
  run_levelup = true;
  Item::ItemData* item = itemDataSelected;
  if (item == nullptr) {
    run_levelup = false;
    return;
  }
  // This is the cap of the current upgrade step. The Refresh below chooses the panel anew, which
  // brings up the upgrade page if the grade still allows more levels.
  if (item->level >= item->MaxLevel()) {
    LogUtil::LogError("최대 레벨로 더이상 레벨업 할 수 없습니다.");
    UIAlert::Pop("ui_equip_levelup_max");
    Refresh(item);
    return;
  }
  GoodsType costType = GoodsType::None;
  int64_t cost = 0;
  if (!item->TryGetLevelUpCost(costType, cost)) {
    // The press stays blocked until the page is refreshed.
    LogUtil::LogError(core::Format("not find item level up cost! item.no:{0}, item.level: {1}", item->no, item->level));
    return;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  // The purse is checked before LevelUp because the payment comes after it.
  if (hero == nullptr || !hero->wealth.Enough(costType, cost)) {
    UIAlert::NotEnoughPop(costType, true);
    Refresh(item);
    return;
  }
  // An empty string means the level was gained. Consuming the cost only after this point means a
  // refusal costs the player nothing.
  if (const std::string refusal = item->LevelUp(nullptr); !refusal.empty()) {
    UIAlert::PopText(refusal, false);
    Refresh(item);
    return;
  }
  const int64_t left = hero->wealth.Consume(costType, cost);
  UI::UIManager::SendWealthChangeEvent(costType, -cost, left);
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({costType});
  UI::UIManager::SendEventItemChange({item->no});
  if (NetworkManager::HasInstance()) {
    // Keeps the cooldown: the inventory is marked, and saved only when the cooldown allows.
    const ItemType types[] = {item->Type()};
    NetworkManager::Instance()->RequestSaveDataByInven(false, nullptr, types);
  }
  EquipSlot slot = EquipSlot::None;
  // A levelled item that sits in an equip slot also affects the hero's stats; Hide passes this
  // flag on to its save.
  if (item->IsEquipItem(slot)) did_statchange = true;
  // At 0.01 seconds the animation is over after a single frame at 60 frames per second (about
  // 0.017), so the press is blocked only briefly.
  PlayLevelUpAni(item, 1.5f, 0.01f);
  did_levelup = true;
}

void PageEquipLevelUp::PlayLevelUpAni(Item::ItemData* itemData, float endScale, float aniTime) {
  if (itemData == nullptr) return;
  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  std::string progress;
  if (itemData->level < GradeCap(*itemData)) {
    const bool atStepCap = itemData->level >= itemData->MaxLevel();
    // At the step's cap the modulo would give 0: level 10 with a step of 10 must read 10/10, not
    // 0/10.
    const int32_t inStep = atStepCap || step <= 0 ? step : itemData->level % step;
    progress = core::Format("{0}/{1}", inStep, step);
  } else {
    progress = Texts().GetText("max_level");
    if (frameLevelUpButton != nullptr) frameLevelUpButton->SetActive(false);
  }
  if (uiItemIcon != nullptr) uiItemIcon->PlayAniLevelText(itemData->level, endScale, aniTime);
  if (txtLevelUpCount == nullptr) {
    // With no label to animate, the completion has to run at once, or the press would stay
    // blocked.
    CompletePlayLevelUpAni();
    return;
  }
  // The new text shows at once (its typing takes a blink); the scale springs back from endScale.
  txtLevelUpCount->SetRichText(true);
  txtLevelUpCount->SetText(progress);
  // Two routines must not drive the same label's scale, so the running one is stopped first.
  StopRoutine(aniRoutine_);
  aniRoutine_ = StartRoutine(AnimateLevelUpCount(endScale, aniTime));
}

platform::Routine PageEquipLevelUp::AnimateLevelUpCount(float endScale, float aniTime) {
  const platform::Vector3 from{endScale, endScale, endScale};
  txtLevelUpCount->node()->SetLocalScale(from);
  float elapsed = 0.0f;
  while (elapsed < aniTime) {
    co_await platform::NextFrame{};
    elapsed += platform::Time::deltaTime();
    // Limiting t to 1 makes the last frame land exactly on countScale_. With aniTime at 0 or below
    // the loop is never entered, and the Refresh at the end restores the scale.
    const float t = aniTime > 0.0f ? std::min(elapsed / aniTime, 1.0f) : 1.0f;
    txtLevelUpCount->node()->SetLocalScale(from + (countScale_ - from) * OutElastic(t));
  }
  CompletePlayLevelUpAni();
}

// The refresh does the real closing work: it releases the press and moves on to the upgrade page
// if the new level reached the step's cap.
void PageEquipLevelUp::CompletePlayLevelUpAni() {
  // A page hidden meanwhile stays hidden.
  if (itemDataSelected != nullptr) Refresh(itemDataSelected);
}

void PageEquipLevelUp::OnUpgrade(Item::ItemData* itemData, std::optional<bool> upgradeSuccess) {
  Refresh(itemData, upgradeSuccess);
}

void PageEquipLevelUp::Hide(Callback callback) {
  // Stopping the routine also drops its final Refresh, which would otherwise run on a page that is
  // being hidden.
  StopRoutine(aniRoutine_);
  if (!did_levelup) {
    PageEquip::Hide(std::move(callback));
    return;
  }
  const ItemType itemType = itemDataSelected != nullptr ? itemDataSelected->Type() : ItemType::None;
  const platform::ObjectRef<PageEquipLevelUp> self(this);
  // The page stays up until the save answers, and the flags are cleared only then.
  StartRoutine(RequestSaveImmediately(itemType, did_statchange, [self, callback = std::move(callback)]() mutable {
    PageEquipLevelUp* page = self.Get();
    if (page == nullptr) {
      // The page is gone, but the caller still waits for its callback.
      if (callback) callback();
      return;
    }
    page->PageEquip::Hide(std::move(callback));
    page->did_levelup = false;
    page->did_statchange = false;
  }));
}
