// UIManager's badges: the red dots recomputed from the hero's data into the new-mark store.
#include <algorithm>

#include "data/player_title_data.h"
#include "data/shop_data.h"
#include "data/summon_manager.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_mon_kill_data.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "ui/framework/ui_manager.h"

namespace UI {
namespace {

// Null while no UIManager exists or while the manager has no store yet, so every caller has to
// allow for a missing store.
GameEventNewMark* Channel() { return UIManager::HasInstance() ? UIManager::Instance()->newMarkEvent : nullptr; }

// All badge writes of the refresh methods below go through here. Without a store the write is
// dropped silently, so those methods need no check of their own.
void Set(NewMarkType code, bool isNew, bool notify) {
  if (GameEventNewMark* channel = Channel()) channel->SetNew(code, isNew, notify);
}

// Usable items and stones light badges of the top bar, the equipment types their own bottom
// inventory badges. A type without a badge gives None, which the caller must skip rather than
// write.
NewMarkType BadgeOfItemType(ItemType type) {
  switch (type) {
    case ItemType::Weapon: return NewMarkType::BottomInventoryWeapon;
    case ItemType::SubWeapon: return NewMarkType::BottomInventorySubWeapon;
    case ItemType::Armor: return NewMarkType::BottomInventoryArmor;
    case ItemType::Accessory: return NewMarkType::BottomInventoryAccessory;
    case ItemType::Boot: return NewMarkType::BottomInventoryBoot;
    case ItemType::Usable: return NewMarkType::TopBag;
    case ItemType::Stone: return NewMarkType::TopStone;
    default: return NewMarkType::None;
  }
}

}  // namespace

// Puts the listed badges out without notifying. Codes that are not in the list, such as TopStone,
// BottomStatusGrowth or TopRankingDragon, are not written here.
void UIManager::InitalizeNewEvent() {
  if (newMarkEvent == nullptr) return;
  using enum NewMarkType;
  for (NewMarkType code : {TopBag, TopQuest, TopMissionPass, TopEvent, TopPost, TopMonsterBook, TopPet, TopRanking, TopOption,
                           TopCheckAttendance, BottomStatus, BottomSkill, BottomInventory, BottomDungeon, BottomShop, BottomSummon})
    newMarkEvent->SetNew(code, false, false);
}

// Recomputes the badges group by group. A null hero is allowed: the item and status groups are
// then put out, the ping badges are still written, and the badges that need hero data are left as
// they were.
void UIManager::SetNewEvent(HeroData* heroData, bool notify) {
  SetNewEventByNewItem(heroData, notify);
  SetNewEventByStatus(heroData, notify);
  SetNewEventByMonsterBook(heroData, notify);
  SetNewEventByMissionPass(heroData, notify);
  SetNewEventByAttendance(heroData, notify);
  SetNewEventBySkill(heroData, notify);
  SetNewEventByShop(heroData, notify);
  // The mail and Dragon reward badges come from the last ping reply; none clears them.
  const NetworkManager* network = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // Stays null both without a network manager and before a first ping reply has been stored; the
  // two badges below are then written as off.
  const auto* ping = network != nullptr && network->LastPingData().has_value() ? &*network->LastPingData() : nullptr;
  Set(NewMarkType::TopPost, ping != nullptr && ping->newMail, notify);
  // Only the exact value 1 lights the badge; any other number counts as no reward.
  Set(NewMarkType::TopRankingDragon, ping != nullptr && ping->dragonRwd == 1, notify);
  if (heroData != nullptr) {
    Set(NewMarkType::TopQuest, heroData->missionInfo.GetNewMark(NewMarkType::TopQuest), notify);
    // Asked of the manager itself, made on first use, so the badge is right from the sign-in on.
    const SummonManager* summons = SummonManager::Instance();
    const bool reward = summons != nullptr && summons->HasAnyReward(*heroData);
    Set(NewMarkType::BottomSummon, reward, notify);
  }
  // These three have no condition: a full refresh puts them out whatever they held before.
  Set(NewMarkType::TopOption, false, notify);
  Set(NewMarkType::TopEvent, false, notify);
  Set(NewMarkType::TopPet, false, notify);
}

// The clearing has to come before the loop, because a new Usable item lights TopBag itself;
// clearing afterwards would wipe that mark. With a null hero the two badges simply stay off.
void UIManager::SetNewEventByNewItem(HeroData* heroData, bool notify) {
  Set(NewMarkType::TopBag, false, notify);
  Set(NewMarkType::BottomInventory, false, notify);
  if (heroData == nullptr) return;
  for (ItemType type : heroData->inventory.GetHasNewItemTypes()) {
    const NewMarkType badge = BadgeOfItemType(type);
    if (badge != NewMarkType::None) Set(badge, true, notify);
  }
}

// Clears the whole status group first, so a null hero leaves nothing lit. With a hero, growth is
// on from one unspent stat point upwards, and the title badge is left to SetNewEventByStatusTitle.
void UIManager::SetNewEventByStatus(HeroData* heroData, bool notify) {
  Set(NewMarkType::BottomStatus, false, notify);
  Set(NewMarkType::BottomStatusGrowth, false, notify);
  Set(NewMarkType::BottomStatusGoldUpgrade, false, notify);
  Set(NewMarkType::BottomStatusTitle, false, notify);
  if (heroData == nullptr) return;
  Set(NewMarkType::BottomStatusGrowth, heroData->GetStatPoint() > 0, notify);
  Set(NewMarkType::BottomStatusGoldUpgrade, false, notify);
  SetNewEventByStatusTitle(heroData, notify);
}

// Can be called by itself, since it clears its own badge. Unlike SetNewEventByStatus, it leaves
// the badge untouched when the hero is null.
void UIManager::SetNewEventByStatusTitle(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  // This clear never notifies, even when the caller asks for it; only lighting the badge below
  // passes the caller's flag on. If the title table is missing, the badge therefore ends up off.
  Set(NewMarkType::BottomStatusTitle, false, false);
  const auto* titles = TableManager::HasInstance() ? TableManager::Instance()->GetTable<PlayerTitleDataTable>() : nullptr;
  if (titles == nullptr) return;
  for (const auto& entry : *titles) {
    const int32_t id = entry.row->id;
    // One title that the hero does not have yet and for which GetIt holds is enough, so the scan
    // stops at the first match.
    if (!heroData->titleInfo.HaveTitle(id) && heroData->titleInfo.GetIt(id)) {
      Set(NewMarkType::BottomStatusTitle, true, notify);
      return;
    }
  }
}

// The hero serves only as a guard here; the codes to light come from a static call that does not
// take it.
void UIManager::SetNewEventByMonsterBook(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  const std::vector<NewMarkType> list = HeroMonKillData::NotiBadgeMonsterBook();
  auto holds = [&list](NewMarkType code) { return std::find(list.begin(), list.end(), code) != list.end(); };
  // Only an empty list writes TopMonsterBook. Otherwise just the two sub-badges are written, each
  // from its own presence: a list holding only TopMonsterBookHard turns Hard on and Normal off.
  if (list.empty()) {
    Set(NewMarkType::TopMonsterBook, false, notify);
    Set(NewMarkType::TopMonsterBookNormal, false, notify);
    Set(NewMarkType::TopMonsterBookHard, false, notify);
    return;
  }
  Set(NewMarkType::TopMonsterBookNormal, holds(NewMarkType::TopMonsterBookNormal), notify);
  Set(NewMarkType::TopMonsterBookHard, holds(NewMarkType::TopMonsterBookHard), notify);
}

// As in the skill, attendance and shop methods below, a null hero leaves the badge as it was
// instead of putting it out.
void UIManager::SetNewEventByMissionPass(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  Set(NewMarkType::TopMissionPass, heroData->missionPassInfo.NotiBadge(), notify);
}

void UIManager::SetNewEventBySkill(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  // Either kind of skill lights the one badge; the active skills are asked only when the passive
  // ones have nothing to show.
  Set(NewMarkType::BottomSkill, heroData->passiveSkill.NotiBadge() || heroData->activeSkill.NotiBadge(), notify);
}

void UIManager::SetNewEventByAttendance(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  Set(NewMarkType::TopCheckAttendance, heroData->attendanceInfo.NotiBadge(), notify);
}

// The answer comes from the shop table, not from the hero, who only has to exist. A missing table
// puts the badge out, while a missing hero leaves it unchanged.
void UIManager::SetNewEventByShop(HeroData* heroData, bool notify) {
  if (heroData == nullptr) return;
  const auto* shop = TableManager::HasInstance() ? TableManager::Instance()->GetTable<ShopDataTable>() : nullptr;
  Set(NewMarkType::BottomShop, shop != nullptr && shop->NotiBadge(), notify);
}

}  // namespace UI
