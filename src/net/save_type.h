/*
 * Numbers the parts of a saved document and the values of its user sheet, and pairs each number
 * with its text name. Each enum has a DescribeEnum overload chosen by the enum's type, which
 * returns the table of names. The names matter as much as the numbers, because saved data is
 * looked up by text: InvenResponse::GetData turns a SaveType into its name and searches for that
 * key.
 */
#pragma once
// The parts of the saved document and the values of its user sheet.
#include "platform/enum_names.h"

// Several names repeat the key constants of the saved records, such as "pet", "buy" and "eqSlot",
// so a rename has to be made in both places. The numbers run from 0 to 22 without gaps.
enum class SaveType : int {
  userSheet = 0,
  info = 1,
  invtWpn = 2,
  invtSwpn = 3,
  invtArm = 4,
  invtBoot = 5,
  invtAcc = 6,
  invtUse = 7,
  passive = 8,
  skill = 9,
  buff = 10,
  pet = 11,
  buy = 12,
  clearLev = 13,
  mobKill = 14,
  asgmt = 15,
  attendance = 16,
  pass = 17,
  evtProc = 18,
  guideQuest = 19,
  eqSlot = 20,
  drScore = 21,
  statStone = 22,
};

template <class = void>
constexpr auto DescribeEnum(SaveType) {
  using enum SaveType;
  // A new enumerator needs its own entry here, since the table is a separate list that does not
  // follow the enum by itself.
  return platform::MakeEnumTable<SaveType>("SaveType", {
      {"userSheet", userSheet}, {"info", info}, {"invtWpn", invtWpn}, {"invtSwpn", invtSwpn},
      {"invtArm", invtArm}, {"invtBoot", invtBoot}, {"invtAcc", invtAcc}, {"invtUse", invtUse},
      {"passive", passive}, {"skill", skill}, {"buff", buff}, {"pet", pet}, {"buy", buy},
      {"clearLev", clearLev}, {"mobKill", mobKill}, {"asgmt", asgmt}, {"attendance", attendance},
      {"pass", pass}, {"evtProc", evtProc}, {"guideQuest", guideQuest}, {"eqSlot", eqSlot},
      {"drScore", drScore}, {"statStone", statStone},
  });
}

// The numbers run from 0 to 38 without gaps, so inserting a value in the middle would shift those
// after it.
enum class UserSheetType : int {
  level = 0,
  exp = 1,
  combatPower = 2,
  gold = 3,
  cashFree = 4,
  mileage = 5,
  AdFree = 6,
  lastMap = 7,
  recordMap = 8,
  tix = 9,
  smonTix = 10,
  smonExp = 11,
  smonRwdLev = 12,
  upgMetal = 13,
  titEquip = 14,
  titHold = 15,
  str = 16,
  con = 17,
  wis = 18,
  dex = 19,
  wil = 20,
  luc = 21,
  wpn = 22,
  swpn = 23,
  armor = 24,
  boot = 25,
  acc1 = 26,
  acc2 = 27,
  portrait = 28,
  goldUpgrade = 29,
  rankStat = 30,
  gameOptions = 31,
  consumedCash = 32,
  purchaseCount = 33,
  dice = 34,
  breakStone = 35,
  costume = 36,
  scrapStatStone = 37,
  statStoneEquip = 38,
};

template <class = void>
constexpr auto DescribeEnum(UserSheetType) {
  using enum UserSheetType;
  // The texts repeat the enumerators letter for letter, including the capital in "AdFree".
  return platform::MakeEnumTable<UserSheetType>("UserSheetType", {
      {"level", level}, {"exp", exp}, {"combatPower", combatPower}, {"gold", gold},
      {"cashFree", cashFree}, {"mileage", mileage}, {"AdFree", AdFree}, {"lastMap", lastMap},
      {"recordMap", recordMap}, {"tix", tix}, {"smonTix", smonTix}, {"smonExp", smonExp},
      {"smonRwdLev", smonRwdLev}, {"upgMetal", upgMetal}, {"titEquip", titEquip}, {"titHold", titHold},
      {"str", str}, {"con", con}, {"wis", wis}, {"dex", dex}, {"wil", wil}, {"luc", luc},
      {"wpn", wpn}, {"swpn", swpn}, {"armor", armor}, {"boot", boot}, {"acc1", acc1}, {"acc2", acc2},
      {"portrait", portrait}, {"goldUpgrade", goldUpgrade}, {"rankStat", rankStat},
      {"gameOptions", gameOptions}, {"consumedCash", consumedCash}, {"purchaseCount", purchaseCount},
      {"dice", dice}, {"breakStone", breakStone}, {"costume", costume},
      {"scrapStatStone", scrapStatStone}, {"statStoneEquip", statStoneEquip},
  });
}
