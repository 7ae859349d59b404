// The scripted play's bonus parts: kills for the daily pass and the monster book, a pet, a title,
// gold training and the turn of a UTC day. It prints the badges, each bonus's stat before and
// after, and the saved forms.
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "demo/scripted_play.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/saved_part_records.h"
#include "platform/enum_names.h"

namespace app {

namespace {

// Book entry 901 (goal 10 kills) on the Normal map 103 of the sample content.
constexpr int32_t kBookMonster = 901;
constexpr int kBookKills = 12;
constexpr int32_t kGrantedPet = 3;
// A title earned at level 40.
constexpr int32_t kLevelTitle = 7;
constexpr int32_t kTitleLevel = 40;
constexpr int64_t kDay = 86400;

double Refreshed(HeroData& hero, StatType stat) {
  hero.RuntimeStat.Refresh(&hero, nullptr);
  return hero.RuntimeStat.Get(stat);
}

// Applies a bonus and prints its stat before and after.
template <class F>
void ShowBonus(HeroData& hero, const char* what, StatType stat, F&& apply) {
  const double before = Refreshed(hero, stat);
  apply();
  const double after = Refreshed(hero, stat);
  std::printf("play: %s: %s %.4f -> %.4f\n", what, platform::EnumToString(stat).c_str(), before, after);
}

void PrintBadges(HeroData& hero, const char* when) {
  std::string book;
  for (const NewMarkType badge : HeroMonKillData::NotiBadgeMonsterBook()) {
    if (!book.empty()) book += ',';
    book += platform::EnumToString(badge);
  }
  std::printf("play: badges %s: pass %s, attendance %s, book [%s]\n", when, hero.missionPassInfo.NotiBadge() ? "on" : "off",
              hero.attendanceInfo.NotiBadge() ? "on" : "off", book.c_str());
}

}  // namespace

void RunScriptedPlayProgress(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  NetworkManager& net = *NetworkManager::Instance();
  // The play runs on the day of the saved progress when no server time has come.
  int64_t saved = NetworkManager::ServerTime();
  if (const HeroAttendanceInfo* basic = hero.attendanceInfo.GetAttendanceInfo(3)) saved = std::max(saved, basic->last_time);
  if (const auto* daily = hero.missionPassInfo.DailyProgressInfo()) saved = std::max<int64_t>(saved, daily->time);
  if (NetworkManager::ServerTime() == 0) net.UpdateServerTime(saved / kDay * kDay + kDay / 2);
  PrintBadges(hero, "before");

  for (int i = 0; i < kBookKills; ++i) {
    hero.monKillInfo.AddMobKill(kBookMonster, 1);
    hero.missionPassInfo.AddMobKillCount(kBookMonster);
  }
  net.AddSaveDataType({SaveType::mobKill});
  std::printf("play: %d kills of monster %d: book %d kills, daily pass %d kills\n", kBookKills, kBookMonster,
              hero.monKillInfo.TryGetBookData(kBookMonster) ? hero.monKillInfo.TryGetBookData(kBookMonster)->killCount : 0,
              hero.missionPassInfo.DailyProgressInfo()->ProgressCount());
  PrintBadges(hero, "after the kills");
  ShowBonus(hero, "book entry completed", StatType::MaxHP, [&] { hero.monKillInfo.SetComplete(kBookMonster, true); });

  ShowBonus(hero, "pet granted and selected", StatType::PhysicalDamage, [&] {
    if (hero.petInfo.Add(kGrantedPet)) hero.petInfo.selectedPetId = kGrantedPet;
  });
  net.AddSaveDataType({SaveType::pet});

  if (hero.level < kTitleLevel) hero.AddExp(hero.GetLevelUpExp(kTitleLevel - hero.level, false));
  std::printf("play: level %d, title %d obtainable %s\n", hero.level, kLevelTitle,
              hero.titleInfo.GetIt(kLevelTitle) ? "yes" : "no");
  ShowBonus(hero, "title earned and worn", StatType::MaxHP, [&] {
    if (hero.titleInfo.GetIt(kLevelTitle) && hero.titleInfo.AddTitle(kLevelTitle)) hero.titleInfo.SetEquip(kLevelTitle);
  });
  net.AddSaveDataType({UserSheetType::titHold, UserSheetType::titEquip});

  ShowBonus(hero, "gold training +5", StatType::MaxHP, [&] {
    hero.upGoldInfo.SetLevel(ItemOption::MaxHPMul, hero.upGoldInfo.GetLevel(ItemOption::MaxHPMul) + 5);
  });
  net.AddSaveDataType({UserSheetType::goldUpgrade});

  // A minute past the next UTC midnight: attendance counts a day and the daily pass starts over.
  const int64_t midnight = (NetworkManager::ServerTime() / kDay + 1) * kDay + 60;
  const int32_t daysBefore = hero.attendanceInfo.GetAttendanceInfo(3) ? hero.attendanceInfo.GetAttendanceInfo(3)->days : 0;
  net.UpdateServerTime(midnight);
  NetworkManager::UpdateUserAttendance();
  hero.missionPassInfo.AddMobKillCount(kBookMonster);
  std::printf("play: past midnight: attendance days %d -> %d, daily pass %d kills\n", daysBefore,
              hero.attendanceInfo.GetAttendanceInfo(3) ? hero.attendanceInfo.GetAttendanceInfo(3)->days : 0,
              hero.missionPassInfo.DailyProgressInfo()->ProgressCount());

  // The first lists of a new player are reported once; the dice are rolled through their windows
  // later (RunSlotOptionPlay).
  hero.slotOptionInfo.UpdateSaveFlag();
  PrintBadges(hero, "at the end");

  std::printf("pass=%s\n", Json(hero.missionPassInfo.ToServerData()).c_str());
  std::printf("attendance=%s\n", Json(hero.attendanceInfo.ToServerData()).c_str());
  std::printf("pet=%s\n", Json(hero.petInfo.ToServerData()).c_str());
  std::printf("mobKill=%s\n", Json(hero.monKillInfo.ToServerData()).c_str());
  std::printf("eqSlot=%s\n", Json(hero.slotOptionInfo.ToServerData()).c_str());
  std::printf("titHold=%s\n", hero.titleInfo.GetHoldTitleToServerData().c_str());
  std::printf("goldUpgrade=%s\n", hero.upGoldInfo.ToServerData().c_str());
}

}  // namespace app
