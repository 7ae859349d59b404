#pragma once
// Every purchase of the game goes through one flow: refusals (another purchase running, no hero,
// an ended event, a reached limit, a count below 1), payment in the row's price type (a rewarded
// video, the in-app store, or the purse), supply of the row's drop group for the count, the
// purchase count, an immediate save and the game log. One purchase runs at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/mono_singleton.h"
#include "data/shop_type.h"
#include "model/items/item_grade.h"
#include "model/items/purchase_handler.h"
#include "net/network_request_result.h"

class GameEventPet;
class HeroData;
class UserData;

namespace Item {
class RewardItemData;
}

namespace Game::Shop {

class PurchaseManager : public MonoSingleton<PurchaseManager> {
 public:
  static constexpr const char* ClassName = "PurchaseManager";
  // The game-log title of every purchase.
  static constexpr const char* LOG_TITLE = "상점";

  // Starts a purchase; onComplete gets the row and the outcome, at once for a refusal.
  void Purchase(const ShopData& shopData, int32_t purchaseCount, PurchaseHandler::Completed onComplete);

  // Counts the purchase where its shop keeps counts and marks that part for saving.
  void SetPurchaseInfo(const ShopData& shopData, int32_t purchaseCount);
  // The answer of the purchase's save: the success toast on Success; the purchase succeeds either
  // way, as the model already holds it.
  void OnSaveData(NetworkRequestResult result, const std::string& data);
  // Ends the running purchase, if any, and closes its spinner in every case.
  void OnPurchaseComplete(bool isSuccess);

  // A toast for one reward record.
  static void AlertText(const HeroData& hero, const Item::RewardItemData& reward);
  static void AlertText(const std::string& formatKey, ItemGrade grade, const std::string& nameKey,
                        const std::vector<std::string>& etc);
  // The game-log sub-title of a shop type.
  static const char* SubTitle(ShopType shopType);

  UserData* User() const;
  HeroData* Hero() const;
  bool IsPurchasing() const { return currentPurchase != nullptr; }

  // The pet-added channel of the scene; may be absent.
  GameEventPet* petAddEvent = nullptr;

 private:
  void Pay(HeroData& hero);
  void PayWithAd();
  void PayWithStore();
  void PayFromPurse(HeroData& hero);
  void Supply();

  std::unique_ptr<PurchaseHandler> currentPurchase;
  int32_t purchaseWaitId = 0;
};

}  // namespace Game::Shop

// Compiled once, in purchase_manager.cpp.
extern template class MonoSingleton<Game::Shop::PurchaseManager>;
