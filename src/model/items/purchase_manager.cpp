/*
 * Runs a shop purchase from its refusals through payment and supply to the save's answer, with
 * currentPurchase as the state the steps share. Purchase fills it after the checks, Pay picks a
 * path by price type, and that path leads either to Supply or to OnPurchaseComplete(false). Supply
 * changes the model, requests the save and leaves the ending to OnSaveData, which reports success
 * whatever the save's result. The video, store and save answers arrive through callbacks, so these
 * look at currentPurchase before using it. OnPurchaseComplete empties it, which lets the next
 * purchase in.
 */
#include "model/items/purchase_manager.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "core/server_wait_channel.h"
#include "core/string_manager.h"
#include "core/toast_channel.h"
#include "core/ui_event_channel.h"
#include "model/player/wealth.h"
#include "data/event_shop_data.h"
#include "data/iap_data.h"
#include "data/pet_data.h"
#include "data/quest_type.h"
#include "data/guide_quest_type.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_extension.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/services/in_app_store.h"

namespace Game::Shop {

namespace {

// The row that names its product for the log and the toasts.
std::string NameText(const ShopData& row) { return StringManager::Instance()->GetTextOrKey(row.name); }

// Takes the price from the purse; false when the purse refused it (a price below 0), which took
// nothing, so nothing may be supplied.
bool Paid(Wealth& purse, const ShopData& row, int64_t total, int64_t& remainder) {
  // PayFromPurse calls this for a Free row only in its post branch. The balance comparison below
  // is skipped, and whatever Consume returns is the remainder.
  if (row.priceType == GoodsType::Free) {
    remainder = purse.Consume(row.priceType, total);
    return true;
  }
  // Success is judged by arithmetic: with 500 in the purse and a total of 120 the remainder has to
  // be 380, so an unchanged 500 means the price was refused.
  const int64_t before = purse.Get(row.priceType);
  remainder = purse.Consume(row.priceType, total);
  if (remainder == before - total) return true;
  LogUtil::LogError(core::Format("the purse refused the price: nothing is supplied. shopId : {0} price : {1}", row.id, total));
  return false;
}

}  // namespace

// A type without a case gives "Unknown" and not null, which matters because Supply builds a
// std::string from the result. The literals live as long as the program, so the pointer may be
// kept.
const char* PurchaseManager::SubTitle(ShopType shopType) {
  switch (shopType) {
    case ShopType::Normal: return "일반";
    case ShopType::Gem: return "젬";
    case ShopType::Event: return "패키지";
    case ShopType::Mileage: return "마일리지";
    case ShopType::MissionPass: return "패스";
    case ShopType::EventPass: return "이벤트 패스";
    case ShopType::EventShop: return "이벤트 상점";
    case ShopType::EventShop2: return "이벤트 상점2";
    case ShopType::BreakShop: return "분해석 상점";
    case ShopType::StoneShop: return "스톤 상점";
    default: return "Unknown";
  }
}

UserData* PurchaseManager::User() const { return GameContext::GetCurrentUserData(); }

// Null without a user as well as without a current hero, so one check by the caller covers both.
HeroData* PurchaseManager::Hero() const {
  UserData* user = User();
  return user != nullptr ? user->CurrentHero() : nullptr;
}

// The handler is built before the checks so that each refusal can report through it. It holds a
// pointer to shopData, not a copy, so the row has to stay alive until the purchase ends, which
// with a video, store or save callback can be after this call has returned.
void PurchaseManager::Purchase(const ShopData& shopData, int32_t purchaseCount, PurchaseHandler::Completed onComplete) {
  auto handler = std::make_unique<PurchaseHandler>(shopData, purchaseCount, std::move(onComplete));
  // Answers through the new handler and not through OnPurchaseComplete, which would end the
  // purchase already running and close its wait.
  if (currentPurchase) {
    LogUtil::LogError("이미 다른 구매가 진행 중이어서 구매가 중단됩니다.");
    handler->OnComplete(false);
    return;
  }
  HeroData* hero = Hero();
  if (hero == nullptr) {
    LogUtil::LogError("영웅 정보를 찾을 수 없어서 구매가 중단 됩니다.");
    handler->OnComplete(false);
    return;
  }
  const bool eventShop = ShopDataExtension::IsEventShop(shopData.shopType);
  if (eventShop) {
    const auto* eventRow = TableManager::Instance()->Get<ZELRA::Data::EventShopData>(shopData.id);
    const int32_t eventGroup = eventRow != nullptr ? eventRow->eventGroup : 0;
    if (!NetworkManager::EnableEventUI(eventGroup)) {
      ToastChannel::Pop("event_finish");
      handler->OnComplete(false);
      return;
    }
  }
  // A limitCount below 1 means no limit, whatever the restriction type. Event shops keep their
  // counts in eventInfo and the others in purchaseInfo, the same split by which SetPurchaseInfo
  // records them.
  if (shopData.limitType != ShopRestrictionType::None && shopData.limitCount >= 1) {
    const int32_t bought = eventShop ? hero->eventInfo.GetPurchaseCount(shopData)
                                     : hero->purchaseInfo.GetPurchaseCount(shopData.shopType, shopData.id);
    if (bought >= shopData.limitCount) {
      ToastChannel::Pop("purchase_limited");
      handler->OnComplete(false);
      return;
    }
  }
  // A count below 1 would pay nothing (or a negative price) and still supply.
  if (purchaseCount < 1) {
    LogUtil::LogError(core::Format("구매 수량이 잘못되어 구매가 중단됩니다. id : {0} count : {1}", shopData.id, purchaseCount));
    handler->OnComplete(false);
    return;
  }

  // The purchase counts as running from here. Both members have to be set before Pay: the payment
  // steps read row and count from currentPurchase, and a purchase that ends inside Pay closes the
  // wait by its id.
  currentPurchase = std::move(handler);
  purchaseWaitId = ServerWaitChannel::Pop();
  Pay(*hero);
}

// Video and store payments have their own paths; any other price type, Free included, goes to the
// purse.
void PurchaseManager::Pay(HeroData& hero) {
  switch (currentPurchase->shopData->priceType) {
    case GoodsType::AD:
      // A user with AdFree skips the video and is supplied at once.
      if (UserData* user = User(); user != nullptr && user->info.AdFree)
        Supply();
      else
        PayWithAd();
      return;
    case GoodsType::Cash:
      PayWithStore();
      return;
    default:
      PayFromPurse(hero);
      return;
  }
}

void PurchaseManager::PayWithAd() {
  MovieAdsManager* ads = MovieAdsManager::Instance();
  // A missing manager and a ShowAds that returns false end alike, with the load_ad_fail toast.
  // Once the video has started, the outcome is left to the callback, which does nothing if the
  // purchase is already gone.
  const bool started = ads != nullptr && ads->ShowAds([this](bool watched) {
    if (!currentPurchase) return;
    if (watched) {
      Supply();
      return;
    }
    ToastChannel::Pop("msg_cancel");
    OnPurchaseComplete(false);
  });
  if (started) return;
  ToastChannel::Pop("load_ad_fail");
  OnPurchaseComplete(false);
}

void PurchaseManager::PayWithStore() {
  // The product is supplied only once the store confirms its payment.
  const ShopData& row = *currentPurchase->shopData;
  // For a Cash row priceValue is not an amount but the number of the IAPData row that names the
  // store product.
  const auto* product = TableManager::Instance()->Get<IAPData>(row.priceValue);
  if (product == nullptr) {
    LogUtil::LogError(core::Format("결제 상품이 없어 구매가 중단됩니다. shopId : {0} IAPData : {1}", row.id, row.priceValue));
    ToastChannel::Pop("msg_cancel");
    OnPurchaseComplete(false);
    return;
  }
  // Any result other than Approved is handled as a cancel. The callback finds the purchase through
  // currentPurchase, because the local row reference is not captured.
  platform::InAppStore::Purchase(product->specific_id(), [this](platform::StorePurchaseResult result) {
    if (!currentPurchase) return;
    if (result == platform::StorePurchaseResult::Approved) {
      Supply();
      return;
    }
    ToastChannel::Pop("msg_cancel");
    OnPurchaseComplete(false);
  });
}

void PurchaseManager::PayFromPurse(HeroData& hero) {
  const ShopData& row = *currentPurchase->shopData;
  // In 64 bits: a unit price times a count can leave the int range and wrap to a free product.
  const int64_t total = static_cast<int64_t>(row.priceValue) * currentPurchase->purchaseCount;
  // Both payment branches pass this check first, so a shortage ends the purchase before Paid has
  // touched the purse.
  if (!hero.wealth.Enough(row.priceType, total)) {
    ToastChannel::NotEnoughPop(row.priceType, true);
    OnPurchaseComplete(false);
    return;
  }
  if (row.post == 1) {
    if (row.shopType != ShopType::Mileage) {
      // A post row outside the mileage shop has no payment of its own: refused whole, nothing taken.
      LogUtil::LogError(core::Format("우편 지급 상품은 마일리지 상점에서만 구매할 수 있습니다. shopId : {0} shopType : {1}", row.id,
                                     SubTitle(row.shopType)));
      OnPurchaseComplete(false);
      return;
    }
    int64_t remainder = 0;
    if (!Paid(hero.wealth, row, total, remainder)) {
      OnPurchaseComplete(false);
      return;
    }
    UIEventChannel::SendWealthChangeEvent(row.priceType, -total, remainder);
    Supply();
    return;
  }
  // A Free row outside the post branch goes straight to Supply, without a purse call, a wealth
  // event or a payment record.
  if (row.priceType != GoodsType::Free) {
    int64_t remainder = 0;
    if (!Paid(hero.wealth, row, total, remainder)) {
      OnPurchaseComplete(false);
      return;
    }
    // Marked before Supply runs, because the save is requested there.
    NetworkManager::Instance()->AddSaveDataType({row.priceType});
    UIEventChannel::SendWealthChangeEvent(row.priceType, -total, remainder);
    // The balance before the payment is rebuilt as remainder + total: with 700 left after a total
    // of 300, the record gets 1000, -300 and 700.
    LogSingleTon::Instance()->addRecordes(
        LogGoodsData(LogDefine::Log_Goods(row.priceType), remainder + total, -total, remainder, NameText(row)), false);
  }
  Supply();
}

// Entered once the payment step is settled. The order is model first, then events for the screen,
// the purchase count, the save request and the log.
void PurchaseManager::Supply() {
  const ShopData& row = *currentPurchase->shopData;
  const int32_t purchaseCount = currentPurchase->purchaseCount;
  UserData* user = User();
  HeroData* hero = Hero();
  if (user == nullptr || hero == nullptr) {
    LogUtil::LogError("영웅 정보를 찾을 수 없어서 구매가 중단 됩니다.");
    OnPurchaseComplete(false);
    return;
  }
  std::string logText = NameText(row);
  if (row.priceType == GoodsType::AD) logText += "(광고)";

  std::set<int32_t> addNewItem;
  std::set<int32_t> addPet;
  std::set<int32_t> addTitle;
  std::map<GoodsType, AddWealthInfo> addWealth;
  // The four containers start empty and come back with what was added; the events below are sent
  // from them. The log records come as the return value and may be absent.
  std::optional<std::vector<LogGoodsData>> records =
      user->SupplyItem(row.dropId, purchaseCount, addNewItem, addPet, addTitle, addWealth, logText);

  if (petAddEvent != nullptr)
    for (const int32_t pet : addPet) petAddEvent->Raise(hero->userId, pet);
  for (const auto& [goods, added] : addWealth) UIEventChannel::SendWealthChangeEvent(goods, added.addCount, added.currCount);
  if (!addNewItem.empty() && addPet.empty()) HeroCharacterStats::RefreshMyCharacter(hero);

  // Has to precede the save request, because it marks the parts that hold the purchase count;
  // marks set afterwards could miss this save.
  SetPurchaseInfo(row, purchaseCount);
  // Taken before the request because the log block below may run after the purchase has ended,
  // when the caller no longer has to keep the row alive.
  const std::string subTitle = SubTitle(row.shopType);
  // The answer may come at once and end the purchase; nothing below reads it.
  NetworkManager::Instance()->RequestSaveDataCmd(
      true, true, [this](NetworkRequestResult result, const std::string& data) { OnSaveData(result, data); });

  // PayFromPurse adds its payment record to the same log earlier, so the price is recorded ahead
  // of the supplied rewards.
  if (records) {
    LogSingleTon* log = LogSingleTon::Instance();
    for (LogGoodsData& record : *records) log->addRecordes(std::move(record), false);
    if (log->checkRecodes()) log->saveLogData(LOG_TITLE, subTitle);
  }
}

// Works from the row and count it is given and not from currentPurchase, so it needs no running
// purchase. Without a hero nothing is counted. Event shops return early and raise neither the
// mission nor the guide quest event.
void PurchaseManager::SetPurchaseInfo(const ShopData& shopData, int32_t purchaseCount) {
  HeroData* hero = Hero();
  if (hero == nullptr) return;
  NetworkManager* network = NetworkManager::Instance();
  if (ShopDataExtension::IsEventShop(shopData.shopType)) {
    hero->eventInfo.OnPurchase(shopData, purchaseCount);
    network->AddSaveDataType({SaveType::evtProc});
    return;
  }
  // Only the row with id 25 reaches OnMissionEvent, with a step of 1 whatever the count. The
  // mission part is marked for saving only when that call returns true.
  if (shopData.id == 25 && hero->missionInfo.OnMissionEvent(ZELRA::Data::QuestType::shop_free_gem, 1))
    network->AddSaveDataType({SaveType::asgmt});
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Shop_Purchase, shopData.id, 1))
    network->AddSaveDataType({SaveType::guideQuest});
  hero->purchaseInfo.OnPurchase(shopData.shopType, shopData.id, purchaseCount);
  network->AddSaveDataType({SaveType::buy});
}

void PurchaseManager::OnSaveData(NetworkRequestResult result, const std::string& data) {
  (void)data;
  // Without a running purchase there is no row to name in a toast and nobody to tell.
  if (!currentPurchase) return;
  if (result == NetworkRequestResult::Success) {
    const ShopData& row = *currentPurchase->shopData;
    const std::string colour = ItemExtension::GetItemColorCode(row.grade);
    StringManager* texts = StringManager::Instance();
    // A post row's text gets colour and name; the other text also gets the number of units as its
    // third argument.
    const std::string text =
        row.post == 1 ? core::Format(texts->GetText("buy_complete"), colour, NameText(row))
                      : core::Format(texts->GetText("buy_complete_bag"), colour, NameText(row), currentPurchase->purchaseCount);
    ToastChannel::PopText(text);
  } else {
    // The save gave its marks back: the next save carries the purchase.
    ToastChannel::Pop("error_request_fail", false, "", {"shop"});
  }
  // The purchase is already applied to the model, saved or not.
  OnPurchaseComplete(true);
}

void PurchaseManager::OnPurchaseComplete(bool isSuccess) {
  // Taken out first: the caller's callback may start the next purchase.
  std::unique_ptr<PurchaseHandler> finished = std::move(currentPurchase);
  // The wait is closed and its id reset before the callback. A purchase started inside the
  // callback stores an id of its own, which a later reset would wipe out.
  ServerWaitChannel::Close(purchaseWaitId);
  purchaseWaitId = 0;
  if (finished) finished->OnComplete(isSuccess);
}

// Goods are named by their type and pets by their table row, but an item is looked up in the
// hero's inventory, so an item the hero does not hold gives no toast. Kinds without a case are
// silent too.
void PurchaseManager::AlertText(const HeroData& hero, const Item::RewardItemData& reward) {
  switch (reward.type()) {
    case RewardItemType::Goods: {
      const auto goods = static_cast<GoodsType>(reward.subType);
      ToastChannel::Pop(goods, Wealth::GetWealthTypeString(goods, "get_"), false, {ToastChannel::FormatAmount(reward.count)});
      return;
    }
    case RewardItemType::Pet:
      if (const auto* pet = TableManager::Instance()->Get<PetData>(reward.no)) AlertText("get_pet", pet->grade, pet->name, {});
      return;
    case RewardItemType::Item:
      if (const Item::ItemData* item = hero.inventory.Get(reward.no); item != nullptr && item->Info() != nullptr)
        AlertText("get_item", item->Grade(), item->Info()->name, {ToastChannel::FormatAmount(reward.count)});
      return;
    default:
      return;
  }
}

// Argument order is colour code, name, then etc: get_item gets its amount third, while get_pet has
// just the first two.
void PurchaseManager::AlertText(const std::string& formatKey, ItemGrade grade, const std::string& nameKey,
                                const std::vector<std::string>& etc) {
  std::vector<std::string> param = {ItemExtension::GetItemColorCode(grade), StringManager::Instance()->GetText(nameKey)};
  param.insert(param.end(), etc.begin(), etc.end());
  ToastChannel::Pop(formatKey, false, "", std::move(param));
}

}  // namespace Game::Shop

// The instantiation behind the header's extern template declaration; without it, other units using
// the singleton's members could fail to link.
template class MonoSingleton<Game::Shop::PurchaseManager>;
