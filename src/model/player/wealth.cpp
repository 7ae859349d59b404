/*
 * Keeps the player's currencies, tickets and materials and gives them one interface keyed by goods
 * type. Field maps a type to its member; Get and Set use it, and turn to the current hero's event
 * progress for the two relic types. Add and Consume work through Get and Set, so their limits and
 * logging cover both kinds of storage. Summon experience can also be reached by item type, on the
 * same members. The rest builds text keys for goods types and the comma-joined texts in which
 * balances are saved.
 */
#include "model/player/wealth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "core/game_context.h"
#include "core/string_parse.h"
#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "core/string_helper.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "platform/enum_names.h"

// A buffer shared by the calls to CamelToSnake to reuse its memory; it is created on the first
// call.
std::unique_ptr<std::string> Wealth::sbCamelToSnake;

namespace {

constexpr const char* kUnusableType = "사용할 수 없는 타입 입니다.[{0}]";
constexpr const char* kUnknownType = "알 수 없는 재화 타입입니다. [{0}]";

bool IsEventGoods(GoodsType type) { return type == GoodsType::Relic || type == GoodsType::Relic2; }
bool IsUnusable(GoodsType type) { return type == GoodsType::AD || type == GoodsType::Free || type == GoodsType::Cash; }

// The event goods live in the current hero's event progress; without a hero there is nowhere to
// read or keep them.
HeroData* EventGoodsOwner(GoodsType type, std::string_view operation) {
  // Looked up on each call because the owner is the game's current hero, not the object this purse
  // belongs to. The operation name only serves the log.
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr)
    LogUtil::LogError("Wealth." + std::string(operation) + " no current hero for event goods : " +
                      platform::EnumToString(type));
  return hero;
}

template <size_t N>
std::string Join(const std::array<int64_t, N>& values) {
  // The position of a value is its only label in the text, so the order of the array passed in is
  // the saved format.
  core::StringHelper text;
  text.AppendJoin(',', values);
  return text.ToString();
}

}  // namespace

// Null means the type has no member here; Get and Set then try the event goods and otherwise log.
// A new goods type with its own balance needs a case here.
int64_t* Wealth::Field(GoodsType goodsType) {
  switch (goodsType) {
    case GoodsType::Gold: return &gold;
    case GoodsType::Gem: return &gemFree;
    case GoodsType::Chaos: return &ticket_chaos;
    case GoodsType::Cow: return &ticket_cow;
    case GoodsType::Dokkebe: return &ticket_dokkebe;
    case GoodsType::GoldCave: return &ticket_goldcave;
    case GoodsType::Dragon: return &ticket_dragon;
    case GoodsType::Mileage: return &mileage;
    case GoodsType::TicketWeapon: return &ticket_weapon;
    case GoodsType::TicketAuxiliary: return &ticket_auxiliary;
    case GoodsType::TicketCloth: return &ticket_cloth;
    case GoodsType::TicketAccessory: return &ticket_accessory;
    case GoodsType::TicketStone: return &ticket_stone;
    case GoodsType::SummonExpWeapon: return &weapon_summon_exp;
    case GoodsType::SummonExpSubWeapon: return &auxiliary_summon_exp;
    case GoodsType::SummonExpArmor: return &cloth_summon_exp;
    case GoodsType::SummonExpAccessory: return &accessory_summon_exp;
    case GoodsType::SummonExpStone: return &stone_summon_exp;
    case GoodsType::UpgradeGem: return &wp_ugem;
    case GoodsType::UpgradeGemSub: return &wp_ugem_sub;
    case GoodsType::EquipUpgradeGem: return &eq_ugem;
    case GoodsType::EquipUpgradeGemSub: return &eq_ugem_sub;
    case GoodsType::SGem: return &sgem;
    case GoodsType::ExchangeBook: return &exchange_book;
    case GoodsType::PetCandy: return &pet_candy;
    case GoodsType::Dice: return &dice;
    case GoodsType::BreakStone: return &breakStone;
    case GoodsType::StonePiece: return &stonePiece;
    case GoodsType::SwitchBook: return &switchBook;
    default: return nullptr;
  }
}

int64_t Wealth::Get(GoodsType goodsType) const {
  // Plain balances are answered first, so the hero is looked up only for event goods. Types
  // without storage read as 0 after a log entry.
  if (const int64_t* field = Field(goodsType)) return *field;
  if (IsEventGoods(goodsType)) {
    const HeroData* hero = EventGoodsOwner(goodsType, "Get");
    return hero != nullptr ? hero->eventInfo.GetEventItem(goodsType) : 0;
  }
  if (IsUnusable(goodsType)) {
    LogUtil::LogWarning(core::Format(kUnusableType, platform::EnumToString(goodsType)));
  } else {
    LogUtil::LogError(core::Format(kUnknownType, platform::EnumToString(goodsType)));
  }
  return 0;
}

void Wealth::Set(GoodsType goodsType, int64_t value) {
  // Runs before the assignment because it needs the old balance: going from 500 gems to 380 adds
  // 120 to consumedCash, while a rise adds nothing.
  if (goodsType == GoodsType::Gem && value < gemFree) consumedCash += gemFree - value;
  if (int64_t* field = Field(goodsType)) {
    *field = value;
    return;
  }
  if (IsEventGoods(goodsType)) {
    HeroData* hero = EventGoodsOwner(goodsType, "Set");
    if (hero == nullptr) return;
    // The event progress counts in 32 bits: saturate rather than wrap.
    const int64_t clamped = std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                std::numeric_limits<int32_t>::max());
    hero->eventInfo.SetEventItem(goodsType, static_cast<int32_t>(clamped));
    return;
  }
  LogUtil::LogError(core::Format(IsUnusable(goodsType) ? kUnusableType : kUnknownType, platform::EnumToString(goodsType)));
}

int64_t Wealth::Add(GoodsType wealthType, int64_t count) {
  if (count < 0) {
    LogUtil::LogError("재화 차감은 Consume함수를 사용해 주세요.");
    return Get(wealthType);
  }
  const int64_t balance = Get(wealthType);
  int64_t next = 0;
  // Compares by subtraction because balance + count could overflow: with 10 left to the limit,
  // adding 15 lands on the limit. A balance of zero or less skips the test, since the sum then
  // cannot exceed count.
  if (balance > 0 && MAX_VALUE - balance < count) {
    LogUtil::LogError("재화 소지 한계치가 초과되어 한계치로 고정합니다.");
    next = MAX_VALUE;
  } else {
    next = balance + count;
  }
  Set(wealthType, next);
  // Read back rather than returning next, because Set cuts event goods to 32 bits and ignores
  // types it cannot store.
  return Get(wealthType);
}

int64_t Wealth::Consume(GoodsType wealthType, int64_t cost) {
  // A price of type Free takes nothing, and leaving here keeps Get from logging it as unusable.
  if (wealthType == GoodsType::Free) return 0;
  if (cost < 0) {
    LogUtil::LogError("재화 추가는 Add함수를 이용해주세요.");
    return Get(wealthType);
  }
  const int64_t balance = Get(wealthType);
  if (balance < cost) {
    // Emptying the balance would take goods the player never paid for; refuse instead.
    LogUtil::LogError("현재 재화보다 많은 수량이 필요합니다. 확인 바랍니다.");
    // A refusal returns the untouched balance, 30 for a cost of 50 against 30, so the result alone
    // does not tell whether the payment was made. Ask Enough first.
    return balance;
  }
  // Paying with gems through Set is what makes the cost count in consumedCash.
  Set(wealthType, balance - cost);
  return Get(wealthType);
}

bool Wealth::Enough(GoodsType wealthType, int64_t cost) const {
  if (wealthType == GoodsType::Free) return true;
  return Get(wealthType) >= cost;
}

bool Wealth::Enough(std::span<const PriceValue> priceList) const {
  // Each price is checked by itself and the first one not covered ends the search; an empty list
  // is affordable.
  for (const PriceValue& price : priceList)
    if (!Enough(price)) return false;
  return true;
}

// Assigning a fresh object returns the members to their initial values. Event goods are kept by
// the hero and are not touched.
void Wealth::Reset() { *this = Wealth(); }

void Wealth::CopyTo(Wealth& target) const {
  for (const auto& member : platform::kEnumTable<GoodsType>.members) {
    const GoodsType type = member.value;
    // These types have no balance behind them, so copying them would only fill the log. Event
    // goods are read from and written to the same current hero, which leaves them as they were.
    if (type == GoodsType::None || type == GoodsType::AD || type == GoodsType::Free || type == GoodsType::Cash ||
        type == GoodsType::Exp)
      continue;
    target.Set(type, Get(type));
  }
}

// Reaches the same members as the SummonExp goods types in Field. Both switches and
// GetSummonExpType have to agree on the pairing.
int64_t* Wealth::SummonExpField(ItemType summonType) {
  switch (summonType) {
    case ItemType::Weapon: return &weapon_summon_exp;
    case ItemType::SubWeapon: return &auxiliary_summon_exp;
    case ItemType::Armor: return &cloth_summon_exp;
    case ItemType::Accessory: return &accessory_summon_exp;
    case ItemType::Stone: return &stone_summon_exp;
    default: return nullptr;
  }
}

// Adds straight to the member, without the limit and the negative check of Add. False means the
// item type has no summon experience.
bool Wealth::AddSummonExp(ItemType summonType, int32_t summonCount) {
  int64_t* field = SummonExpField(summonType);
  if (field == nullptr) return false;
  *field += summonCount;
  return true;
}

int64_t Wealth::ConsumeSummonExp(ItemType summonType, int32_t cost) {
  int64_t* field = SummonExpField(summonType);
  // Nothing here compares the cost with the experience held, so EnoughSummonExp has to be asked
  // first to keep the value from going below zero.
  if (field == nullptr) return 0;
  *field -= cost;
  return *field;
}

bool Wealth::EnoughSummonExp(ItemType summonType, int32_t cost) const { return GetSummonShopExp(summonType) >= cost; }

int64_t Wealth::GetSummonShopExp(ItemType summonType) const {
  const int64_t* field = SummonExpField(summonType);
  return field != nullptr ? *field : 0;
}

GoodsType Wealth::GetSummonExpType(ItemType summonType) {
  switch (summonType) {
    case ItemType::Weapon: return GoodsType::SummonExpWeapon;
    case ItemType::SubWeapon: return GoodsType::SummonExpSubWeapon;
    case ItemType::Armor: return GoodsType::SummonExpArmor;
    case ItemType::Accessory: return GoodsType::SummonExpAccessory;
    case ItemType::Stone: return GoodsType::SummonExpStone;
    default:
      LogUtil::LogError(core::Format("not defined summon exp! [{0}]", platform::EnumToString(summonType)));
      return GoodsType::None;
  }
}

const Item::RewardItemData* Wealth::GetSummonShopGetableRewadItem(ItemType itemType) const {
  // The summon table counts in 32 bits; experience beyond that has reached every goal.
  const int64_t exp = std::min<int64_t>(GetSummonShopExp(itemType), std::numeric_limits<int32_t>::max());
  return TableManager::Instance()->GetSummonRewardItem(itemType, static_cast<int32_t>(exp));
}

Wealth::WealthTypeStringTable& Wealth::wealthTypeStringTable() {
  // Built on the first call, so it does not depend on the order in which static objects are
  // initialised.
  static WealthTypeStringTable table(platform::kEnumTable<GoodsType>.members.size());
  return table;
}

std::string Wealth::GetWealthTypeString(GoodsType wealthType, std::string_view preStr) {
  WealthTypeStringTable& table = wealthTypeStringTable();
  auto found = table.find(wealthType);
  // Each type's text is made once and then served from the table.
  if (found == table.end()) found = table.emplace(wealthType, CreateWealthTypeString(wealthType)).first;
  if (preStr.empty()) return found->second;
  // The prefix goes into a copy, so the cached text stays bare for callers with another prefix or
  // none.
  std::string key(preStr);
  key += found->second;
  return key;
}

// The cases cover keys that differ from the snake form of the enum name, along with a few that
// match it: GoldCave would become "gold_cave", but its key is "goldcave".
std::string Wealth::CreateWealthTypeString(GoodsType wealthType) {
  switch (wealthType) {
    case GoodsType::UpgradeGem: return "wp_gem";
    case GoodsType::UpgradeGemSub: return "wp_sub_gem";
    case GoodsType::BreakStone: return "wealth_break_stone";
    case GoodsType::EquipUpgradeGem: return "eq_gem";
    case GoodsType::EquipUpgradeGemSub: return "eq_sub_gem";
    case GoodsType::ExchangeBook: return "exchange_book";
    case GoodsType::PetCandy: return "pet_candy";
    case GoodsType::GoldCave: return "goldcave";
    case GoodsType::Dice: return "slot_exchange_gem";
    case GoodsType::Dragon: return "dragon";
    case GoodsType::StonePiece: return "wealth_stat_stone_gem";
    case GoodsType::SwitchBook: return EnumHelper<GoodsType>::GetStringKey(GoodsType::SwitchBook);
    default: return CamelToSnake(platform::EnumToString(wealthType));
  }
}

std::string Wealth::CamelToSnake(std::string_view camel) {
  if (!sbCamelToSnake) sbCamelToSnake = std::make_unique<std::string>();
  std::string& sb = *sbCamelToSnake;
  sb.clear();
  // The cast matters: passing a negative char to isupper or tolower is undefined.
  const auto isUpper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
  for (size_t i = 0; i < camel.size(); ++i) {
    const char c = camel[i];
    // An underscore goes only before a capital that follows a non-capital, so "TicketWeapon"
    // becomes "ticket_weapon" while "SGem" becomes "sgem". The test on i comes first, as there is
    // no character before the first one.
    if (i > 0 && isUpper(c) && !isUpper(camel[i - 1])) sb.push_back('_');
    sb.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return sb;
}

std::string Wealth::GetTicketSaveFormString() const {
  return Join(std::array{ticket_chaos, ticket_cow, ticket_dokkebe, ticket_goldcave, ticket_dragon});
}

std::string Wealth::GetSummonTicketSaveFormString() const {
  return Join(std::array{ticket_weapon, ticket_auxiliary, ticket_cloth, ticket_accessory, ticket_stone});
}

std::string Wealth::GetSummonExpSaveFormString() const {
  return Join(std::array{weapon_summon_exp, auxiliary_summon_exp, cloth_summon_exp, accessory_summon_exp,
                         stone_summon_exp});
}

std::string Wealth::GetSummonRewardLevelSaveFormString() const { return "0,0,0,0"; }

std::string Wealth::GetUpgradeMetal() const {
  // The order must match the indexes in SetUpgradeMetal; a new value belongs at the end, so that
  // texts already saved keep their meaning.
  return Join(std::array{wp_ugem, wp_ugem_sub, eq_ugem, eq_ugem_sub, sgem, exchange_book, switchBook});
}

void Wealth::SetUpgradeMetal(std::string_view strData) {
  // 64-bit, so that a balance above the 32-bit range survives a reload.
  const std::vector<int64_t> values = core::StringToArray(strData, std::vector<int64_t>(7, 0));
  // Indexes up to 6 are read, hence the default of seven zeros. The text "5,0,2,0,1,0,3" gives
  // wp_ugem 5, eq_ugem 2, sgem 1 and switchBook 3. The members are written directly, without Set.
  wp_ugem = values[0];
  wp_ugem_sub = values[1];
  eq_ugem = values[2];
  eq_ugem_sub = values[3];
  sgem = values[4];
  exchange_book = values[5];
  switchBook = values[6];
}
