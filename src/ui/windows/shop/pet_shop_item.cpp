/*
 * Draws one pet row and runs its button from a single status, worked out from the hero's equipped
 * pet id and owned list. Refresh stores the pet and the callback, then UpdateButton recomputes the
 * status and shows the matching parts; OnBtnSelect later acts on that stored status. Equipping and
 * releasing write the hero's data, redraw, then report to the callback. Buying goes through a
 * popup, with runPurchase held from the press until the popup answers, or released at once when
 * none opens. Deactivating the row drops the pet and the callback, so a row must be active before
 * it is refreshed.
 */
#include "ui/windows/shop/pet_shop_item.h"

#include <algorithm>
#include <utility>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/pet_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "platform/component_types.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_item_icon.h"
#include "ui/windows/shop/pet_purchase_popup.h"

namespace {

void SetShown(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeSelf(); }

}  // namespace

void PetShopItem::Awake() {
  platform::SceneNode* own = node();
  txtName = UI::FindPart<platform::Label>(own, "Name");
  uiPetIcon = UI::FindPart<PetItemIcon>(own, "PetIcon");
  btnSelect = UI::FindPart<platform::Button>(own, "BtnSelect");
  uiWealthCost = UI::FindPart<UIWealthCost>(own, "WealthCost");
  objFree = UI::FindNode(own, "Free");
  objSelect = UI::FindNode(own, "Select");
  objRelease = UI::FindNode(own, "Release");
  objBtnInfo = UI::FindNode(own, "BtnInfo");
}

// A popup answer that arrives after this finds petData null and does no more than release
// runPurchase.
void PetShopItem::OnDisable() {
  petData = nullptr;
  selectCallback = nullptr;
}

// Searches the hero's list of pet ids; without a hero or a pet the answer is false, so callers
// need no check of their own.
bool PetShopItem::Owned() const {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || petData == nullptr) return false;
  const auto& owned = hero->petInfo.listGet;
  return std::find(owned.begin(), owned.end(), petData->id) != owned.end();
}

std::string PetShopItem::PetName() const {
  return petData != nullptr ? StringManager::Instance()->GetText(petData->name) : std::string();
}

void PetShopItem::Refresh(int32_t rowIndex, const PetData* pet, SelectCallback callback) {
  // A reused row may still hold the latch of the pet it showed before; left set, it would block
  // buying the new one.
  runPurchase = false;
  index = rowIndex;
  petData = pet;
  selectCallback = std::move(callback);
  if (petData == nullptr) return;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const bool equipped = hero != nullptr && hero->petInfo.selectedPetId == petData->id;
  if (uiPetIcon != nullptr) uiPetIcon->Refresh(petData, equipped, false);
  SetName(petData->name);
  UpdateButton();
}

void PetShopItem::SetName(const std::string& key) {
  if (txtName != nullptr) txtName->SetText(StringManager::Instance()->GetText(key));
}

// The equipped test comes before the ownership test, because an equipped pet that is also in the
// owned list must offer release, not select. With pet 7 equipped and 7 and 9 owned, row 7 gets
// Release, row 9 Selectable and row 12 Purchase.
void PetShopItem::UpdateStatus() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (petData == nullptr || hero == nullptr) {
    status = Status::None;
  } else if (hero->petInfo.selectedPetId == petData->id) {
    status = Status::Release;
  } else {
    status = Owned() ? Status::Selectable : Status::Purchase;
  }
}

// Hides every state-dependent part first and then shows those of the new status, so nothing of the
// former status stays visible. Call it after the hero's pet data has changed, since the status is
// read from there.
void PetShopItem::UpdateButton() {
  if (uiWealthCost != nullptr) uiWealthCost->node()->SetActive(false);
  if (uiPetIcon != nullptr) {
    uiPetIcon->node()->SetActive(false);
    uiPetIcon->SetEquip(false);
  }
  SetShown(objFree, false);
  SetShown(objSelect, false);
  SetShown(objRelease, false);
  SetShown(objBtnInfo, false);
  UpdateStatus();
  if (uiPetIcon != nullptr && status != Status::None) uiPetIcon->node()->SetActive(true);
  switch (status) {
    case Status::Release:
      if (uiPetIcon != nullptr) uiPetIcon->SetEquip(true);
      SetShown(objRelease, true);
      SetShown(objBtnInfo, true);
      break;
    case Status::Selectable:
      SetShown(objSelect, true);
      SetShown(objBtnInfo, true);
      break;
    case Status::Purchase:
      // A price id of 0 marks a free pet: the marker is shown in place of the cost row, and
      // ShowInfoPopup skips the wealth test for this type.
      if (petData->priceId == 0) {
        priceType = GoodsType::Free;
        SetShown(objFree, true);
      } else {
        SetPrice();
      }
      break;
    case Status::None:
      break;
  }
}

bool PetShopItem::SetPrice() {
  // Cleared first so that a failed lookup cannot leave the type of the previous pet behind. The
  // cost row, hidden by UpdateButton, then stays hidden.
  priceType = GoodsType::None;
  if (petData == nullptr || !PetPriceType(*petData, priceType)) return false;
  if (uiWealthCost != nullptr) {
    uiWealthCost->node()->SetActive(true);
    // Gold is the one type shown in the Unit format; other types use Comma.
    const auto format =
        priceType == GoodsType::Gold ? UIWealthCost::ValueFormatType::Unit : UIWealthCost::ValueFormatType::Comma;
    uiWealthCost->Refresh(priceType, petData->priceValue, nullptr, format);
  }
  return true;
}

void PetShopItem::OnBtnSelect() {
  switch (status) {
    case Status::Selectable: RunSelect(); break;
    case Status::Purchase: RunPurchase(); break;
    case Status::Release: RunRelease(); break;
    case Status::None: break;
  }
}

void PetShopItem::RunSelect() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || petData == nullptr) return;
  UIAlert::PopText(StringManager::Instance()->GetText("ui_pet_select_msg_format", false, {PetName()}));
  // Must precede UpdateButton, which compares this id with the row's pet to turn the button to
  // release.
  hero->petInfo.selectedPetId = petData->id;
  UpdateButton();
  // Reported last, when the hero already holds the new id: the shop window redraws the formerly
  // equipped row from it.
  if (selectCallback) selectCallback(index, petData->id);
}

void PetShopItem::RunRelease() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr || petData == nullptr) return;
  UIAlert::PopText(StringManager::Instance()->GetText("ui_pet_release_msg_format", false, {PetName()}));
  // An id of 0 means no pet is equipped, and the same 0 goes to the callback as the sign of a
  // release.
  hero->petInfo.selectedPetId = 0;
  UpdateButton();
  if (selectCallback) selectCallback(index, 0);
}

void PetShopItem::RunPurchase() {
  // The latch swallows further presses while a purchase popup is pending.
  if (runPurchase || petData == nullptr) return;
  runPurchase = true;
  if (Owned()) {
    UIAlert::Pop("already_have");
    runPurchase = false;
    return;
  }
  ShowPurchasePopup();
}

void PetShopItem::ShowInfoPopup() {
  if (runPurchase || petData == nullptr) return;
  // A visible cost row or free marker means the pet is on sale. With neither, as for an owned pet,
  // only the information popup opens and the latch is not touched.
  if (!Shown(uiWealthCost != nullptr ? uiWealthCost->node() : nullptr) && !Shown(objFree)) {
    PetInfoPopup::Show(*petData);
    return;
  }
  runPurchase = true;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // A free pet needs no hero data here; a priced one needs a hero with enough of the price's
  // goods. If the hero can pay and does not own the pet, the purchase popup opens, otherwise the
  // information popup.
  const bool canPay =
      priceType == GoodsType::Free || (hero != nullptr && hero->wealth.Enough(priceType, petData->priceValue));
  if (canPay && !Owned()) {
    ShowPurchasePopup();
    return;
  }
  if (canPay) UIAlert::Pop("already_have");
  runPurchase = false;
  PetInfoPopup::Show(*petData);
}

void PetShopItem::ShowPurchasePopup() {
  if (petData == nullptr) return;
  // The answer comes through a weak reference, so a row destroyed in the meantime is skipped
  // instead of being called.
  const platform::ObjectRef<PetShopItem> self(this);
  const bool opened = PetPurchasePopup::Show(*petData, [self](bool purchased, const PetData& pet) {
    if (PetShopItem* row = self.Get()) row->OnPurchasePopup(purchased, pet);
  });
  // A popup still being made elsewhere: this press opened nothing.
  if (!opened) runPurchase = false;
}

void PetShopItem::OnPurchasePopup(bool purchased, const PetData& pet) {
  if (purchased && petData != nullptr) {
    UpdateButton();
    // The bought pet's id is passed as the equipped one, the same report RunSelect makes.
    if (selectCallback) selectCallback(index, pet.id);
    Item::RewardItemData reward;
    reward.Refresh<PetData>(pet.id, 1, false);
    UIAlert::GetRewardPop(reward);
    UIAlert::PopText(StringManager::Instance()->GetText("ui_pet_select_msg_format", false, {PetName()}));
  }
  // Released for a refusal as well as a purchase; otherwise the row would ignore later purchase
  // presses until its next Refresh.
  runPurchase = false;
}

void PetShopItem::RegisterType() {
  platform::ComponentTypes::Register<PetShopItem>(ClassName);
  // The operation names are the strings the template's bindings refer to, so they must change
  // together with it.
  platform::UIOperations::Register<PetShopItem>(ClassName, "OnBtnSelect", &PetShopItem::OnBtnSelect);
  platform::UIOperations::Register<PetShopItem>(ClassName, "ShowInfoPopup", &PetShopItem::ShowInfoPopup);
}
