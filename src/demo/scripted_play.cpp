/*
 * Takes the current hero through a fixed run of kills, a drop grant, an experience gain and a map
 * change, printing the outcome as it goes. The steps change the user's own hero in place, so the
 * summary lines and the plays started at the end work on the state left by what ran before them.
 * Moving a step can therefore change the numbers printed after it.
 */
#include "demo/scripted_play.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "data/guide_quest_type.h"
#include "data/mission_type.h"
#include "data/quest_type.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "net/saved_part_records.h"

namespace app {

namespace {

constexpr int kKills = 20;
constexpr int32_t kKilledMonster = 10001;
// The drop group of a map's first clear in the sample content.
constexpr int32_t kFirstClearDrop = 7001;

}  // namespace

void RunScriptedPlay(UserData& user) {
  // A current hero must be set before the call. A hero without a current map is allowed for and
  // prints as map 0.
  HeroData& hero = *user.CurrentHero();
  using ZELRA::Data::MissionType;
  std::printf("play: the hero stands on map %d at level %d\n", hero.progress.Current() ? hero.progress.Current()->no : 0,
              hero.level);

  bool missionsChanged = false;
  bool guideChanged = false;
  for (int i = 0; i < kKills; ++i) {
    // The event call stands left of || so that it runs for all 20 kills; with the flag first,
    // short-circuiting would stop the reports after the first change.
    missionsChanged = hero.missionInfo.OnMissionEvent(ZELRA::Data::QuestType::mob_kill, 1) || missionsChanged;
    guideChanged =
        hero.guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Kill_Monster, kKilledMonster, 1) ||
        guideChanged;
    if (MapClearData* map = hero.progress.Current()) map->AddKillCount();
  }
  // One save request covers the whole loop, and none is queued if no kill moved a guide quest.
  if (guideChanged) NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
  std::printf("play: %d kills reported (missions changed %s, guide quests changed %s)\n", kKills,
              missionsChanged ? "yes" : "no", guideChanged ? "yes" : "no");

  std::set<int32_t> items, pets, titles;
  std::map<GoodsType, AddWealthInfo> wealth;
  if (const auto records = user.SupplyItem(kFirstClearDrop, 1, items, pets, titles, wealth, "first clear")) {
    for (const LogGoodsData& record : *records)
      std::printf("play: granted %s %s -> %s\n", record.code.c_str(), record.prevQty.c_str(), record.nowQty.c_str());
  }

  // Enough for three levels and a little more.
  const uint64_t runExp = hero.GetLevelUpExp(3, false) + 50;
  // Read before AddExp, which changes hero.level in place.
  const int32_t before = hero.level;
  const int32_t gained = hero.AddExp(runExp);
  std::printf("play: %llu experience, level %d -> %d (%d gained)\n", static_cast<unsigned long long>(runExp), before,
              hero.level, gained);

  if (hero.progress.Current() != nullptr) {
    hero.progress.ClearMap();
    // Asked for after ClearMap, so that the clear can count towards the last open map. The hero's
    // lastMap then takes what SetCurrentMap returned, not the number requested.
    const int32_t next = hero.progress.GetLastOpenMap();
    const int32_t taken = hero.progress.SetCurrentMap(next);
    hero.lastMap = taken;
    NetworkManager::Instance()->AddSaveDataType({UserSheetType::recordMap, UserSheetType::lastMap});
    std::printf("play: map cleared, entered map %d\n", taken);
  }

  std::printf("play: missions daily 1 = %lld, repeat 1 = %lld, level-ups = %lld\n",
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Daily, 1)),
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Repeat, 1)),
              static_cast<long long>(hero.missionInfo.GetProgressMissionValue(MissionType::Repeat, 2)));
  if (HeroGuideQuestInfo* guide = hero.guideQuestInfo.GetGuideQuestInfo(1)) {
    const HeroGuideQuestProgressInfo* step = guide->GetProgressInfo();
    // A progress of -1 means that the guide quest has no progress info.
    std::printf("play: guide step %d progress %d\n", guide->currentGuideQuestId, step ? step->progressValue : -1);
  }
  std::printf("play: map record %s\n", hero.progress.ToServerData().c_str());
  std::printf("asgmt=%s\n", Json(hero.missionInfo.ToServerData()).c_str());
  std::printf("guideQuest=%s\n", Json(hero.guideQuestInfo.ToServerData()).c_str());
  std::printf("clearLev=%s\n", Json(hero.modeProgress.ToServerData()).c_str());

  RunSkillPlay(user);
  // This only starts a routine, so its lines appear as the loads end and may fall among those of
  // later plays.
  RunScriptedPlayAssets(user);
  RunScriptedPlayProgress(user);
  RunGrowthPlay(user);
  RunItemDetailPlay(user);
  RunScriptedPlayRecords(user);
  RunBulkPromotionPlay(user);
  RunBuffPlay(user);
}

}  // namespace app
