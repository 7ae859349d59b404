/*
 * Moves the hero between its live parts and the saved text, and answers what other code asks about
 * worn items, skill and stat points and attacking hands. CopyFrom spreads a login record over the
 * parts, and WriteUserSheet goes the other way, one entry at a time, with numbers as text and
 * lists joined by commas. Equipment is kept as item numbers, so item questions go through
 * GetEquipItem, which looks the number up in the inventory at the time of the call. Points are
 * calculated on request, while the hand flags are stored and hold only until the equipment
 * changes, when RefreshAttackState must run again.
 */
#include "model/player/hero_data.h"

#include <initializer_list>
#include <stdexcept>

#include "core/string_parse.h"
#include "battle/characters/alter_data.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "core/dictionary_helper.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"

namespace {

using Game::Network::Server::LoginData;

// A basic stat as the sheet holds it: the shortest text that reads back the same double.
std::string StatText(double value) {
  std::string text;
  core::AppendShortestDouble(text, value);
  return text;
}

// {1, 0, 2} becomes "1,0,2"; an empty list becomes an empty text, and no comma ever trails.
template <class T>
std::string JoinNumbers(const std::vector<T>& values) {
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(values[i]);
  }
  return text;
}

void Put(HeroData::UserSheet& sheet, const char* key, std::string value) { sheet.emplace_back(key, std::move(value)); }

}  // namespace

// Members are built in the order the class declares them, so inventoryStore_ already holds its
// object when the inventory reference is bound to it. Moving the reference above the pointer in
// the header would break this.
HeroData::HeroData() : inventoryStore_(std::make_unique<InventoryData>()), inventory(*inventoryStore_) {
  lastMap = FieldMapTable::TownMapID;
  // The hero can be neither copied nor moved, so the pointer handed over here stays valid for as
  // long as the hero lives.
  missionInfo.SetOwner(this);
}

// Defined here and not in the header because destroying the unique_ptr needs the full
// InventoryData type, which the header only declares.
HeroData::~HeroData() = default;

// Parts are emptied in place, one by one. userId, maxCombatPower and purchaseCount keep their
// values here; CopyFrom overwrites them.
void HeroData::Reset() {
  name.clear();
  level = 1;
  exp = 0;
  look.Reset();
  equip.Reset();
  stat.Reset();
  lastMap = FieldMapTable::TownMapID;
  // The flags RefreshAttackState would find with nothing worn: the bare main hand attacks, the
  // other does not.
  BothHandsAttack = false;
  RightAttackable = true;
  LeftAttackable = false;
  activeSkill.Reset();
  passiveSkill.Reset();
  progress.Reset();
  modeProgress.Reset();
  inventory.Reset();
  upGoldInfo.Reset();
  titleInfo.Reset();
  monKillInfo.Reset();
  missionInfo.Reset();
  attendanceInfo.Reset();
  rankInfo.Reset();
  purchaseInfo.Reset();
  missionPassInfo.Reset();
  eventInfo.Reset();
}

// A null record leaves the hero untouched. Otherwise the account gives the id and name, and the
// sheet gives nearly everything else.
void HeroData::CopyFrom(const LoginData* serverData) {
  if (serverData == nullptr) return;
  const LoginData::Sheet& sheet = serverData->sheet;
  userId = serverData->info.userId;
  // The account's nickname names the hero; the save writes the hero's name back as the nickname.
  name = serverData->info.nickName.empty() ? "Player" : serverData->info.nickName;
  level = sheet.level;
  exp = sheet.exp;
  maxCombatPower = sheet.maxCombatPower;
  purchaseCount = sheet.purchaseCount;

  wealth.Reset();
  wealth.gold = sheet.gold;
  wealth.gemFree = sheet.cashFree;
  wealth.consumedCash = sheet.consumedCash;
  wealth.mileage = sheet.mileage;

  lastMap = sheet.lastMap;
  // The record is loaded before the current map is set in it, and lastMap then takes what
  // SetCurrentMap answers, not the sheet's number.
  progress.CopyFrom(sheet.recordMap);
  lastMap = progress.SetCurrentMap(lastMap);

  // Five purse counters from one list text; a missing or unreadable entry reads 0.
  const auto readFive = [this](const std::string& text, std::initializer_list<int64_t Wealth::*> fields) {
    // The fallback of five zeros gives the list its length, so at most five fields may be passed.
    // Fields are matched by position: "3,0,7" read into the first list gives chaos 3, cow 0,
    // dokkebe 7, and 0 for goldcave and dragon. Reordering the fields would hand one balance to
    // another counter.
    const std::vector<int64_t> values = core::StringToArray(text, std::vector<int64_t>(5, 0));
    size_t i = 0;
    for (int64_t Wealth::*field : fields) wealth.*field = values[i++];
  };
  readFive(sheet.tix, {&Wealth::ticket_chaos, &Wealth::ticket_cow, &Wealth::ticket_dokkebe, &Wealth::ticket_goldcave,
                       &Wealth::ticket_dragon});
  // Read as 64-bit values, so a balance past the 32-bit range survives a reload.
  readFive(sheet.smonTix, {&Wealth::ticket_weapon, &Wealth::ticket_auxiliary, &Wealth::ticket_cloth,
                           &Wealth::ticket_accessory, &Wealth::ticket_stone});
  readFive(sheet.smonExp, {&Wealth::weapon_summon_exp, &Wealth::auxiliary_summon_exp, &Wealth::cloth_summon_exp,
                           &Wealth::accessory_summon_exp, &Wealth::stone_summon_exp});
  wealth.SetUpgradeMetal(sheet.upgMetal);
  // Candy comes from the pet record, not the sheet; an account without that record has none.
  wealth.pet_candy = serverData->datum.pet ? serverData->datum.pet->candy : 0;
  wealth.dice = sheet.dice;
  wealth.breakStone = sheet.breakStone;
  wealth.stonePiece = sheet.scrapStatStone;

  // The second argument holds the default look, used by position where the text has no number.
  const std::vector<int32_t> portrait = core::StringToArray(sheet.portrait, std::vector<int32_t>{1, 1, 0, 1, 0, 0});
  look.portrait.CopyFrom(&portrait);
  const std::vector<int32_t> costume = core::StringToArray(sheet.costume, std::vector<int32_t>{0, 0});
  look.costume.CopyFrom(&costume);

  stat.str = sheet.str;
  stat.con = sheet.con;
  stat.wis = sheet.wis;
  stat.dex = sheet.dex;
  stat.wil = sheet.wil;
  stat.luc = sheet.luc;

  // Slots are emptied before they are filled, so nothing worn under an earlier load stays behind.
  // Only item numbers are stored here: the inventory is loaded later, so the hand flags, which
  // need the items themselves, cannot be worked out yet.
  equip.Reset();
  equip.weapon = sheet.wpn;
  equip.auxiliary = sheet.swpn;
  equip.cloth = sheet.armor;
  equip.accessory1 = sheet.acc1;
  equip.accessory2 = sheet.acc2;
  equip.boot = sheet.boot;
  equip.SetStonesFromSaveForm(sheet.statStoneEquip);

  upGoldInfo.LoadData(sheet.goldUpgrade);
  titleInfo.LoadData(sheet.titEquip, sheet.titHold);
  optionInfo.LoadData(sheet.gameOptions);
}

// The converter interface demands this method, but calling it is a programming error, so it
// throws.
LoginData HeroData::ToServerData() const { throw std::logic_error("HeroData is not converted into a login record"); }

// Copies only the parts listed here. The name, the purse, the basic stats, the options, the
// missions and the hand flags are not among them, so the target keeps its own.
void HeroData::CopyTo(HeroData& target) const {
  target.userId = userId;
  target.level = level;
  target.exp = exp;
  look.CopyTo(target.look);
  equip.CopyTo(target.equip);
  target.lastMap = lastMap;
  inventory.CopyTo(target.inventory);
  progress.CopyTo(target.progress);
  IServerDataConverterExtention::CopyTo(modeProgress, target.modeProgress);
  IServerDataConverterExtention::CopyTo(petInfo, target.petInfo);
  IServerDataConverterExtention::CopyTo(activeSkill, target.activeSkill);
  // OnLoad runs on the target once its entries are in place; the two skill parts are the only ones
  // here that need this second step.
  target.activeSkill.OnLoad();
  IServerDataConverterExtention::CopyTo(passiveSkill, target.passiveSkill);
  target.passiveSkill.OnLoad();
  IServerDataConverterExtention::CopyTo(monKillInfo, target.monKillInfo);
  IServerDataConverterExtention::CopyTo(slotOptionInfo, target.slotOptionInfo);
  upGoldInfo.CopyTo(target.upGoldInfo);
  titleInfo.CopyTo(target.titleInfo);
}

const FieldMapInfo* HeroData::GetLastMapData() {
  // Without a table manager both lookups fail: the hero is still moved to the town, the error is
  // logged and the result is null, so callers must check it.
  TableManager* tables = TableManager::HasInstance() ? TableManager::Instance() : nullptr;
  const FieldMapInfo* map = tables ? tables->Get<FieldMapInfo>(lastMap) : nullptr;
  if (map != nullptr) return map;
  LogUtil::LogWarning(core::Format("해당 맵 데이터가 존재하지 않습니다. mapID[{0}] 마을 맵을 로딩 합니다.", lastMap));
  // The move is kept, so the next call finds the town without a warning and the next save of
  // lastMap writes the town.
  lastMap = FieldMapTable::TownMapID;
  map = tables ? tables->Get<FieldMapInfo>(lastMap) : nullptr;
  if (map == nullptr) LogUtil::LogError(core::Format("MapData is Null!! [{0}]", lastMap));
  return map;
}

bool HeroData::SetCurrentMode(MapType mapType, int currentLevel, int difficulty) {
  return modeProgress.SetCurrentMode(this, mapType, currentLevel, difficulty);
}

bool HeroData::IsOpenMode(MapType mode, int level, int difficulty) {
  return modeProgress.IsOpen(this, mode, level, difficulty);
}

// One entry may add several members, as combatPower and cashFree do. The method is not const
// because writing combatPower can raise the stored maximum.
void HeroData::WriteUserSheet(UserSheetType type, bool adFree, UserSheet& sheet) {
  switch (type) {
    case UserSheetType::level: Put(sheet, "level", std::to_string(level)); break;
    case UserSheetType::exp: Put(sheet, "exp", std::to_string(exp)); break;
    case UserSheetType::combatPower:
      // The maximum is raised before it is written, so it is never below the power saved beside
      // it. With a maximum of 900 and a power of 1000 both are written as 1000; if the power later
      // falls to 800, the texts are 800 and 1000.
      if (maxCombatPower < RuntimeStat.Combat) maxCombatPower = RuntimeStat.Combat;
      Put(sheet, "combatPower", std::to_string(RuntimeStat.Combat));
      Put(sheet, "rankStat", RuntimeStat.ToRankStat());
      Put(sheet, "maxCombatPower", std::to_string(maxCombatPower));
      break;
    case UserSheetType::gold: Put(sheet, "gold", std::to_string(wealth.gold)); break;
    case UserSheetType::cashFree:
      Put(sheet, "cashFree", std::to_string(wealth.gemFree));
      Put(sheet, "consumedCash", std::to_string(wealth.consumedCash));
      break;
    case UserSheetType::mileage: Put(sheet, "mileage", std::to_string(wealth.mileage)); break;
    case UserSheetType::AdFree: Put(sheet, "AdFree", adFree ? "1" : "0"); break;
    case UserSheetType::lastMap: Put(sheet, "lastMap", std::to_string(lastMap)); break;
    case UserSheetType::recordMap: Put(sheet, "recordMap", progress.ToServerData()); break;
    case UserSheetType::tix: Put(sheet, "tix", wealth.GetTicketSaveFormString()); break;
    case UserSheetType::smonTix: Put(sheet, "smonTix", wealth.GetSummonTicketSaveFormString()); break;
    case UserSheetType::smonExp: Put(sheet, "smonExp", wealth.GetSummonExpSaveFormString()); break;
    case UserSheetType::smonRwdLev: Put(sheet, "smonRwdLev", wealth.GetSummonRewardLevelSaveFormString()); break;
    case UserSheetType::upgMetal: Put(sheet, "upgMetal", wealth.GetUpgradeMetal()); break;
    case UserSheetType::titEquip: Put(sheet, "titEquip", std::to_string(titleInfo.EquipId())); break;
    case UserSheetType::titHold: Put(sheet, "titHold", titleInfo.GetHoldTitleToServerData()); break;
    // The basic stats go through StatText because a fixed six-decimal form would turn 0.1234567
    // into 0.123457 and the save would drift from the live value.
    case UserSheetType::str: Put(sheet, "str", StatText(stat.str)); break;
    case UserSheetType::con: Put(sheet, "con", StatText(stat.con)); break;
    case UserSheetType::wis: Put(sheet, "wis", StatText(stat.wis)); break;
    case UserSheetType::dex: Put(sheet, "dex", StatText(stat.dex)); break;
    case UserSheetType::wil: Put(sheet, "wil", StatText(stat.wil)); break;
    case UserSheetType::luc: Put(sheet, "luc", StatText(stat.luc)); break;
    case UserSheetType::wpn: Put(sheet, "wpn", std::to_string(equip.weapon)); break;
    case UserSheetType::swpn: Put(sheet, "swpn", std::to_string(equip.auxiliary)); break;
    case UserSheetType::armor: Put(sheet, "armor", std::to_string(equip.cloth)); break;
    case UserSheetType::boot: Put(sheet, "boot", std::to_string(equip.boot)); break;
    case UserSheetType::acc1: Put(sheet, "acc1", std::to_string(equip.accessory1)); break;
    case UserSheetType::acc2: Put(sheet, "acc2", std::to_string(equip.accessory2)); break;
    case UserSheetType::portrait: Put(sheet, "portrait", JoinNumbers(look.portrait.ToServerData())); break;
    case UserSheetType::goldUpgrade: Put(sheet, "goldUpgrade", upGoldInfo.ToServerData()); break;
    case UserSheetType::gameOptions: Put(sheet, "gameOptions", optionInfo.ToServerData()); break;
    case UserSheetType::purchaseCount: Put(sheet, "purchaseCount", std::to_string(purchaseCount)); break;
    case UserSheetType::dice: Put(sheet, "dice", std::to_string(wealth.dice)); break;
    case UserSheetType::breakStone: Put(sheet, "breakStone", std::to_string(wealth.breakStone)); break;
    // The braces give the local vector its own scope; without them the case labels below would
    // jump past its initialisation, which does not compile.
    case UserSheetType::costume: {
      std::vector<int32_t> costume;
      look.costume.ToServerData(costume);
      Put(sheet, "costume", JoinNumbers(costume));
      break;
    }
    case UserSheetType::scrapStatStone: Put(sheet, "scrapStatStone", std::to_string(wealth.stonePiece)); break;
    case UserSheetType::statStoneEquip: Put(sheet, "statStoneEquip", equip.StoneSaveFormString()); break;
    // Written with combatPower and cashFree.
    case UserSheetType::rankStat:
    // Asking for either of these alone adds nothing, so a change to consumedCash reaches the sheet
    // only when cashFree is asked for.
    case UserSheetType::consumedCash: break;
  }
}

// The pointers come straight from the inventory, not from copies. A slot whose number the
// inventory does not hold is left out like an empty one, so a position in the list does not tell
// the slot.
void HeroData::GetEquipItems(std::vector<Item::ItemData*>& equipItems) const {
  equipItems.clear();
  for (const EquipSlot slot : HeroEquipData::Slots)
    if (Item::ItemData* item = GetEquipItem(static_cast<int>(slot))) equipItems.push_back(item);
}

void HeroData::GetEquipStones(std::vector<Item::ItemData*>& equipItems) const {
  equipItems.clear();
  for (const EquipSlot slot : HeroEquipData::StoneSlots)
    if (Item::ItemData* item = GetEquipItem(static_cast<int>(slot))) equipItems.push_back(item);
}

void HeroData::GetApplyStoneOptions(ItemOptionDoubleMap& applyOptions) const {
  applyOptions.clear();
  // Reused: the refresh asks on every stat change.
  static std::vector<Item::ItemData*> stones;
  // The list is shared between calls; GetEquipStones clears it before filling, so stones of an
  // earlier call or another hero do not carry over.
  GetEquipStones(stones);
  for (const Item::ItemData* stone : stones) {
    for (const auto& [option, data] : stone->EquipOption()) {
      // An option without a kind belongs to no stat; it is logged and skipped, and the stone's
      // other options still count.
      if (option == ItemOption::None) {
        LogUtil::LogError("item option is none");
        continue;
      }
      // Equal options add up: two stones giving 3 and 4 of the same option leave 7 under its key.
      DictionaryHelper::SetOrAdd(applyOptions, option, static_cast<double>(data.currValue));
    }
  }
}

// Number 0 marks an empty slot and is never looked up.
Item::ItemData* HeroData::GetEquipItem(int slot) const {
  const int32_t number = equip.Get(static_cast<EquipSlot>(slot));
  return number == 0 ? nullptr : inventory.Get(number);
}

SubType HeroData::GetEquipItemSubType(int slot) const {
  const Item::ItemData* item = GetEquipItem(slot);
  return item != nullptr ? item->GetSubType() : SubType::None;
}

// The pointer leads to the hero's own snapshot, which the next call refills, so a caller that
// wants to keep a look must copy it.
const ICharacterSkinData* HeroData::GetLookData() {
  skinData.CopyFrom(*this);
  return &skinData;
}

bool HeroData::EqualsSkins(CharacterData* data) {
  if (data == nullptr) return false;
  // Snapshots are only as fresh as their last request, so both heroes' are rebuilt before
  // comparing. This writes to the other hero's skinData too.
  if (auto* hero = dynamic_cast<HeroData*>(data)) {
    hero->skinData.CopyFrom(*hero);
    skinData.CopyFrom(*this);
    return skinData.EqualsSkins(&hero->skinData);
  }
  // An alter ego's skinData is compared as it stands; only this hero's snapshot is rebuilt.
  if (auto* alter = dynamic_cast<ZELRA::AlterData*>(data)) {
    skinData.CopyFrom(*this);
    return skinData.EqualsSkins(&alter->skinData);
  }
  return false;
}

int32_t HeroData::GetTotalSkillPoint() const { return ConstantDataTable::SkillPointPerLevel() * level; }

// With 3 points per level, a level 10 hero has 30 in total; 12 in passive and 8 in active skills
// leave 10.
int32_t HeroData::GetRemainSkillPoint() const {
  return GetTotalSkillPoint() - passiveSkill.GetUsePoint() - activeSkill.GetUsePoint();
}

// The left hand is settled first because the right one depends on it. A weapon with an attacking
// sub-weapon gives both hands, an attacking sub-weapon alone gives only the left, and all else
// gives only the right. The left needs the item itself from the inventory, the right only a number
// in the slot.
void HeroData::RefreshAttackState() {
  LeftAttackable = IsAttackableEquipItem(GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)));
  RightAttackable = equip.Get(EquipSlot::Weapon) >= 1 || !LeftAttackable;
  BothHandsAttack = LeftAttackable && RightAttackable;
}

bool HeroData::IsAttackableEquipItem(const Item::ItemData* item) {
  return item != nullptr && Item::ItemInfo::IsAttackableEquipItem(item->GetSubType());
}

// The level is widened first so the product is calculated in 64 bits. At 5 points per level, a
// level 10 hero with basic stats summing to 42 has 8 left.
int64_t HeroData::GetStatPoint() const {
  return static_cast<int64_t>(level) * ConstantDataTable::CharacterStatPointPerLevel() - stat.GetTotalSum();
}

// True once a point is spent in either inventory, that is, when a reset has something to return.
bool HeroData::SkillResetAble() const { return passiveSkill.GetUsePoint() >= 1 || activeSkill.GetUsePoint() > 0; }

void HeroData::SkillReset() {
  activeSkill.Reset();
  passiveSkill.ResetDefault();
}

// A skill that is not learned or has no table row answers false before the weapon is looked at.
bool HeroData::IsAvaliableWeaponInUseActiveSKill(int32_t skillNo) const {
  const ActiveSkillData* skill = activeSkill.Item(skillNo);
  const ActiveSkillInfo* row = skill != nullptr ? skill->Info() : nullptr;
  if (row == nullptr) return false;
  const Item::ItemData* weapon = GetEquipItem(static_cast<int>(EquipSlot::Weapon));
  // Weapon number 0 stands for the bare hand, so the skill's row decides whether it can be used
  // unarmed.
  return row->IsUseableWeapon(weapon != nullptr ? weapon->no : 0);
}
