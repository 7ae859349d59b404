/*
 * Confirms and carries out the purchase of one pet. Show creates the popup and hands it the
 * callback, Refresh copies the pet and works out its price, and OnBtnConfirm checks the conditions
 * before starting the purchase routine. That routine changes the hero data first and then waits
 * for the save, so a failed save does not undo the purchase. runPurchase blocks a second confirm,
 * while purchasing blocks closing. The callback is moved out before it is called, which keeps
 * OnClose from reporting a second outcome.
 */
#include "ui/windows/shop/pet_purchase_popup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/stat_value_format.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "model/player/hero_pet_data.h"
#include "model/player/zelra_statics.h"
#include "net/log_goods_data.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/network_request_result.h"
#include "net/save_type.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_item_icon.h"

namespace {

constexpr const char* PRICE_ERROR = "펫 테이블 가격 Type id 오류!! pet id : ";

// Codes for the goods log. Goods other than these three are logged as "Unknown"; a free pet never
// gets here, as its goods record is skipped.
std::string GoodsLogCode(GoodsType type) {
  switch (type) {
    case GoodsType::Gem: return "젬";
    case GoodsType::Gold: return "골드";
    case GoodsType::Mileage: return "마일리지";
    default: return "Unknown";
  }
}

void SetShown(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

}  // namespace

// Looks up the item named by priceId and reads its code as a GoodsType name. On failure the
// caller's type is left untouched, so Refresh keeps the None it set beforehand.
bool PetPriceType(const PetData& pet, GoodsType& type) {
  const Item::ItemInfo* item =
      TableManager::HasInstance() ? TableManager::Instance()->Get<Item::ItemInfo>(pet.priceId) : nullptr;
  // Only a goods name counts: a bare number would parse as any value of the enum.
  const bool named = item != nullptr && !item->itemCode.empty() &&
                     !(item->itemCode.front() >= '0' && item->itemCode.front() <= '9') && item->itemCode.front() != '-';
  GoodsType parsed = GoodsType::None;
  // The code "Gem" yields GoodsType::Gem. "3" and "-1" are stopped by the named test, and "None"
  // parses but is refused by the last condition.
  if (named && platform::TryParseEnumName(item->itemCode, parsed) && parsed != GoodsType::None) {
    type = parsed;
    return true;
  }
  LogUtil::LogError(PRICE_ERROR + std::to_string(pet.id));
  return false;
}

bool PetPurchasePopup::Show(const PetData& pet, Callback callback) {
  if (isLoading) return false;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return false;
  isLoading = true;
  // The callback captures its own copy of the pet, since creation may finish after the caller's
  // reference has gone.
  scene->CreateWidgetAsync<PetPurchasePopup, PetData>(
      pet, [callback = std::move(callback), pet](PetPurchasePopup* popup) mutable {
        isLoading = false;
        // Without a popup the opener still hears that nothing was bought.
        if (popup == nullptr) {
          if (callback) callback(false, pet);
          return;
        }
        // Refresh never touches the callback, so it does not matter which of the two runs first.
        popup->init(std::move(callback));
      });
  return true;
}

void PetPurchasePopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* own = node();
  uiPetIcon = UI::FindPart<PetItemIcon>(own, "Popup/PetIcon");
  txtName = UI::FindPart<platform::Label>(own, "Popup/Name");
  txtStatusApply = UI::FindPart<platform::Label>(own, "Popup/StatusApply");
  txtStatusHave = UI::FindPart<platform::Label>(own, "Popup/StatusHave");
  uiWealthCost = UI::FindPart<UIWealthCost>(own, "Popup/WealthCost");
  objFree = UI::FindNode(own, "Popup/Free");
}

void PetPurchasePopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // The pointer form of any_cast gives null on another type instead of throwing.
  if (const auto* pet = std::any_cast<PetData>(&data)) Refresh(*pet);
}

void PetPurchasePopup::Refresh(const PetData& pet) {
  // The icon below is given the address of this member, which stays valid as long as the popup
  // does; the argument may not.
  petData = pet;
  runPurchase = false;
  purchasing = false;
  if (uiPetIcon != nullptr) uiPetIcon->Refresh(&petData, false, false);
  if (txtName != nullptr) txtName->SetText(StringManager::Instance()->GetText(petData.name));
  PetInfoPopup::DrawStats(petData, txtStatusApply, txtStatusHave);

  // Both price displays go off first, then at most one comes back. If the price cannot be resolved
  // neither does, and priceKnown stays false so that the confirm refuses.
  SetShown(objFree, false);
  if (uiWealthCost != nullptr) uiWealthCost->node()->SetActive(false);
  // A popup reused after another pet must not keep that pet's goods.
  priceType = GoodsType::None;
  priceKnown = false;
  if (petData.priceId == 0) {
    priceType = GoodsType::Free;
    priceKnown = true;
    SetShown(objFree, true);
  } else if (PetPriceType(petData, priceType)) {
    priceKnown = true;
    if (uiWealthCost != nullptr) {
      uiWealthCost->node()->SetActive(true);
      uiWealthCost->Refresh(priceType, petData.priceValue, nullptr, UIWealthCost::ValueFormatType::Comma);
    }
  }
}

void PetPurchasePopup::OnBtnConfirm() {
  // A popup that closed itself may still take a press before it is parked.
  if (runPurchase || !IsActive()) return;
  // Taken before the checks, and given back by each refusal so that the player can press again.
  runPurchase = true;
  if (!priceKnown) {
    LogUtil::LogError(PRICE_ERROR + std::to_string(petData.id));
    runPurchase = false;
    return;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) {
    runPurchase = false;
    return;
  }
  // A free pet skips the balance check, as there are no goods to compare.
  if (priceType != GoodsType::Free && !hero->wealth.Enough(priceType, petData.priceValue)) {
    UIAlert::NotEnoughPop(priceType, false);
    runPurchase = false;
    return;
  }
  const auto& owned = hero->petInfo.listGet;
  // Checked before anything is paid, so an owned pet is neither charged again nor listed twice.
  if (std::find(owned.begin(), owned.end(), petData.id) != owned.end()) {
    UIAlert::Pop("already_have");
    runPurchase = false;
    return;
  }
  // From here on OnClickClose and the escape key are held off until the routine has finished.
  purchasing = true;
  StartRoutine(purchase());
}

platform::Routine PetPurchasePopup::purchase() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // Local copies, because the member is wiped before the callback is called and the pet is still
  // needed then.
  const PetData pet = petData;
  const GoodsType type = priceType;
  const bool free = type == GoodsType::Free;
  int64_t remaining = 0;
  if (!free) {
    remaining = hero->wealth.Consume(type, pet.priceValue);
    // The request below names only the pet part, so the spent goods are marked for saving here.
    if (net != nullptr) net->AddSaveDataType({type});
    UI::UIManager::SendWealthChangeEvent(type, -pet.priceValue, remaining);
  }
  // Given and equipped before the request, so that the hero data already holds the pet when the
  // save is asked for.
  hero->petInfo.listGet.push_back(pet.id);
  hero->petInfo.selectedPetId = pet.id;

  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  // Shared with the answer's callback, so a late answer still has somewhere valid to write if this
  // routine has ended.
  auto result = std::make_shared<NetworkRequestResult>(NetworkRequestResult::Wait);
  // Without a network manager no answer would come, so the result is set to Fail at once and the
  // wait loop ends immediately.
  if (net != nullptr) {
    const SaveType parts[] = {SaveType::pet};
    net->RequestSaveData(true, [result](NetworkRequestResult answer, const std::string&) { *result = answer; }, parts);
  } else {
    *result = NetworkRequestResult::Fail;
  }
  while (*result == NetworkRequestResult::Wait) co_await platform::NextFrame{};
  runPurchase = false;
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  if (*result != NetworkRequestResult::Success) {
    // The pet stays owned and equipped; its part goes with the next save.
    if (net != nullptr) net->AddSaveDataType({SaveType::pet});
    UIAlert::Pop("error_request_fail", false, "", {"pet purchase"});
  }

  LogSingleTon* log = LogSingleTon::Instance();
  // The pet's record reads as before 0, change 1, after 1.
  log->addRecordes(LogGoodsData("PET_" + std::to_string(pet.id), 0, 1, 1, LOG_ETC), true);
  if (!free) {
    // The balance before is rebuilt from what is left: with 700 remaining after a price of 300,
    // the record holds 1000, -300 and 700.
    log->addRecordes(LogGoodsData(GoodsLogCode(type), remaining + pet.priceValue, -pet.priceValue, remaining, LOG_ETC),
                     true);
    log->saveLogData(LOG_TITLE, "");
  }

  purchasing = false;
  // Emptied before Close, so that OnClose finds no callback and does not report a cancel after the
  // purchase. The explicit null is needed because a moved-from std::function has an unspecified
  // state.
  Callback done = std::move(callback);
  callback = nullptr;
  petData = PetData{};
  // A confirm press that arrives while the popup is closing now stops at the price check.
  priceKnown = false;
  // Reports true whatever the save answered, since the pet is already in the hero data.
  if (done) done(true, pet);
  Close();
}

void PetPurchasePopup::OnClickClose() {
  // A close at this point would report a cancel for a purchase already applied.
  if (purchasing) return;
  UI::UIWindow::OnClickClose();
}

void PetPurchasePopup::OnClose() {
  // A callback still set means no purchase was completed. It is cleared before the call, so that a
  // close triggered from inside it cannot report twice.
  if (callback) {
    Callback done = std::move(callback);
    callback = nullptr;
    done(false, petData);
  }
  UI::UIWindow::OnClose();
}

void PetPurchasePopup::RegisterType() {
  platform::ComponentTypes::Register<PetPurchasePopup>(ClassName);
  platform::UIOperations::Register<PetPurchasePopup>(ClassName, "OnBtnConfirm", &PetPurchasePopup::OnBtnConfirm);
  platform::UIOperations::Register<PetPurchasePopup>(ClassName, "OnClickClose", &PetPurchasePopup::OnClickClose);
}
