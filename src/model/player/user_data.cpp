/*
 * Clears and refills the local player from one login record. LoadFrom resets first, then reads the
 * account flags, the hero as a whole, the potion slots and finally the hero's parts, one per
 * member of the data sheet. The hero object is refilled in place and never exchanged, so pointers
 * to it stay good across loads.
 */
#include "model/player/user_data.h"

#include "model/items/inventory_data.h"
#include "net/login_data.h"
#include "net/save_type.h"

using Game::Network::Server::LoginData;

void UserInfo::LoadFromServer(const LoginData& response) {
  closeChat = response.info.closeChat == 1;
  joinDateTime = response.info.joinDateTime;
  AdFree = response.sheet.AdFree == 1;
  lastContactTime = response.sheet.lastContactTime;
  offlineTime = response.sheet.offlineTime;
}

void UserData::Reset() {
  info.Reset();
  warpTime = 0.0f;
  offlineSeconds = 0;
  hero->Reset();
  // The hero's own reset keeps these for the preview copies; a load must not inherit them.
  hero->optionInfo.Reset();
  hero->petInfo.Reset();
  hero->guideQuestInfo.Reset();
  hero->buffs.clear();
}

void UserData::LoadFrom(const LoginData& loginData) {
  Reset();
  info.LoadFromServer(loginData);
  HeroData& heroData = *hero;
  heroData.CopyFrom(&loginData);
  // The two potion slots take their item ids from the options. Reset has emptied optionInfo, so
  // this has to follow heroData.CopyFrom to see loaded values.
  heroData.equip.Set(EquipSlot::Usable1, static_cast<int32_t>(heroData.optionInfo[HeroConfigData::ConfigType::AutoHpPotionID]));
  heroData.equip.Set(EquipSlot::Usable2, static_cast<int32_t>(heroData.optionInfo[HeroConfigData::ConfigType::AutoMpPotionID]));

  const LoginData::DataSheet& datum = loginData.datum;
  // Turns an absent member into a null pointer. ModeProgress, for one, answers null by staying
  // reset.
  const auto ptr = [](const auto& member) { return member ? &*member : nullptr; };
  heroData.activeSkill.CopyFrom(ptr(datum.skill));
  heroData.passiveSkill.CopyFrom(ptr(datum.passive));
  heroData.buffs.CopyFrom(ptr(datum.buff));
  heroData.petInfo.CopyFrom(ptr(datum.pet));
  // The inventory is filled in seven calls, and the SaveType tells it which part each list belongs
  // to, so tag and member must be changed together.
  heroData.inventory.CopyFrom(SaveType::invtWpn, ptr(datum.invtWpn));
  heroData.inventory.CopyFrom(SaveType::invtSwpn, ptr(datum.invtSwpn));
  heroData.inventory.CopyFrom(SaveType::invtArm, ptr(datum.invtArm));
  heroData.inventory.CopyFrom(SaveType::invtBoot, ptr(datum.invtBoot));
  heroData.inventory.CopyFrom(SaveType::invtAcc, ptr(datum.invtAcc));
  heroData.inventory.CopyFrom(SaveType::invtUse, ptr(datum.invtUse));
  heroData.inventory.CopyFrom(SaveType::statStone, ptr(datum.statStone));
  heroData.modeProgress.CopyFrom(ptr(datum.clearLev));
  heroData.monKillInfo.CopyFrom(ptr(datum.mobKill));
  heroData.missionInfo.CopyFrom(ptr(datum.asgmt));
  heroData.attendanceInfo.CopyFrom(ptr(datum.attendance));
  heroData.purchaseInfo.CopyFrom(ptr(datum.buy));
  heroData.missionPassInfo.CopyFrom(ptr(datum.pass));
  heroData.eventInfo.CopyFrom(ptr(datum.evtProc));
  heroData.guideQuestInfo.CopyFrom(ptr(datum.guideQuest));
  heroData.slotOptionInfo.CopyFrom(ptr(datum.eqSlot));
}
