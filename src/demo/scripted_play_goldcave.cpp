// Three Gold Cave runs after the field road, as a player would play them that day: the first
// spends the free daily entry, the second a ticket and is paid the better of its gold and the best
// record, the third with auto battle off gathers nothing and fails. The demo enters the mode as the
// lobby would and leaves it as the result window's exit would; the windows themselves are not built.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <string>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/ai_battle_type.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "core/composite_format.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

namespace app {

namespace {

using ZELRA::GoldCave::GoldCaveClearData;
using ZELRA::GoldCave::GoldCaveDungeon;
using Ending = GoldCaveDungeon::Ending;

// The floors the demo plays: the highest the sample hero may enter, then the first, whose coins are
// smaller, so that the second run is paid the first one's record.
constexpr int kTopFloorMapId = 50003;
constexpr int kFirstFloorMapId = 50001;
// Frames the demo waits at most for one thing to happen (a load, a save, a run).

void Print(const std::string& line) { std::printf("goldcave: %s\n", line.c_str()); }

GoldCaveClearData* Record(HeroData& hero) {
  return dynamic_cast<GoldCaveClearData*>(hero.modeProgress.GetClearData(MapType::GoldCave));
}

class GoldCaveRun {
 public:
  GoldCaveRun(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs)
      : user_(user), step_(std::move(step)), storedLogs_(std::move(storedLogs)) {
    logsSeen_ = CaveLogCount();
  }

  void Play(int run, int mapId, bool autoBattle) {
    HeroData* hero = user_.CurrentHero();
    GoldCaveClearData* record = hero != nullptr ? Record(*hero) : nullptr;
    BattleScene* field = nullptr;
    if (record == nullptr || !StepUntil(step_, [&] { return (field = LoadedScene()) != nullptr; })) {
      Print("no battle scene to enter the mode from");
      return;
    }
    const int32_t freeBefore = record->GetFreeTicketCount(NetworkManager::ServerTime());
    // The lobby lets no one in without an entry: a player would buy a ticket first (a later run on
    // the same data folder has spent the day's entry and the sample's tickets).
    if (freeBefore <= 0 && hero->wealth.Get(GoldCaveDungeon::TICKET_TYPE) <= 0) {
      hero->wealth.Add(GoldCaveDungeon::TICKET_TYPE, 1);
      NetworkManager::Instance()->AddSaveDataType({GoldCaveDungeon::TICKET_TYPE});
      Print(core::Format("run {0}: no entry left; one ticket granted, standing in for the shop", run));
    }
    const int64_t ticketsBefore = hero->wealth.Get(GoldCaveDungeon::TICKET_TYPE);
    const int64_t goldBefore = hero->wealth.Get(GoodsType::Gold);
    Print(core::Format("run {0}: free entries {1}, tickets {2}; entering the mode as the lobby would", run, freeBefore,
                       ticketsBefore));
    if (!field->EnterMode(MapType::GoldCave, mapId)) {
      Print("the battle scene refused the mode");
      return;
    }
    GoldCaveDungeon* cave = nullptr;
    if (!StepUntil(step_, [&] {
          BattleScene* scene = LoadedScene();
          cave = scene != nullptr ? dynamic_cast<GoldCaveDungeon*>(scene->CurrentSceneWorld()) : nullptr;
          return cave != nullptr;
        })) {
      Print("the Gold Cave did not load");
      return;
    }
    const auto* map = dynamic_cast<const ZELRA::GoldCave::GoldCaveMapInfo*>(cave->CurrentMapData());
    Print(core::Format("{0}: a wave of {1} and a boss; clear at {2} kills", map != nullptr ? map->GetMapName() : "?",
                       map != nullptr ? map->monster_max : 0, cave->MonsterMaxKillCount()));
    if (!autoBattle)
      if (Hero* me = CharacterManager::MyCharacter.Get()) {
        // Standing in for the HUD's auto-battle switch.
        me->SetAutoBattle(AIBattleType::None);
        Print("auto battle switched off");
      }

    Watch(*cave, *record);
    Report(*cave, *hero, *record, ticketsBefore, goldBefore, freeBefore);
    // Standing in for the result (or failure) window's exit.
    if (BattleScene* scene = LoadedScene()) scene->ExitMode();
    StepUntil(step_, [] {
      BattleScene* scene = LoadedScene();
      return scene != nullptr && dynamic_cast<GoldCaveDungeon*>(scene->CurrentSceneWorld()) == nullptr;
    });
    const BattleScene* back = LoadedScene();
    const MapInfo* row = back != nullptr && back->CurrentSceneWorld() != nullptr ? back->CurrentSceneWorld()->CurrentMapData()
                                                                                 : nullptr;
    Print(core::Format("left the mode for {0} {1}", platform::EnumToString(row != nullptr ? row->type : MapType::Unknown),
                       row != nullptr ? row->no : 0));
  }

 private:
  // From the countdown to the finish: the countdown, each kill with its gold, each boss hit's gold.
  void Watch(GoldCaveDungeon& cave, GoldCaveClearData& record) {
    int64_t lastDelay = -1;
    int32_t lastKills = 0;
    int64_t lastGold = 0, lastBossGold = 0;
    bool playing = false;
    StepUntil(step_, [&] {
      if (cave.CurrentStatus() == World::Status::Countdown) {
        const int64_t delay = cave.StartDelay();
        if (delay != lastDelay && delay > 0) Print(core::Format("countdown {0}", delay));
        lastDelay = delay;
      } else if (!playing && cave.CurrentStatus() == World::Status::Playing) {
        playing = true;
        Print(core::Format("go: {0} s", cave.RemainTime()));
      }
      const int64_t gold = cave.GetGainGold();
      if (record.killCount != lastKills) {
        Print(core::Format("kill {0}: +{1} gold", record.killCount, gold - lastGold));
        lastKills = record.killCount;
        lastGold = gold;
        lastBossGold = cave.BossGetGold();
      } else if (cave.BossGetGold() != lastBossGold) {
        Print(core::Format("boss hit: +{0} gold", cave.BossGetGold() - lastBossGold));
        lastBossGold = cave.BossGetGold();
        lastGold = gold;
      }
      return cave.IsFinish();
    });
  }

  void Report(GoldCaveDungeon& cave, HeroData& hero, GoldCaveClearData& record, int64_t ticketsBefore,
              int64_t goldBefore, int32_t freeBefore) {
    Print(core::Format("the run ended {0} with {1} kills and {2} gold ({3} wave, {4} boss)",
                       cave.RemainTime() <= 0 ? "by time-out" : "before the time", record.killCount,
                       cave.GetGainGold(), cave.NormalGetGold(), cave.BossGetGold()));
    const int32_t freeAfter = record.GetFreeTicketCount(NetworkManager::ServerTime());
    const int64_t ticketsAfter = hero.wealth.Get(GoodsType::GoldCave);
    bool logged = true;
    switch (cave.LastEnding()) {
      case Ending::Failed:
        Print(core::Format("failed: nothing gathered; nothing spent (free entries {0}, tickets {1}); the failure "
                           "window would open here",
                           freeAfter, ticketsAfter));
        break;
      case Ending::NoTicket:
        Print("no entry to pay: the mode is left after the toast");
        logged = false;
        break;
      case Ending::GrantFailed:
        Print("the pay-out was refused");
        logged = false;
        break;
      default: {
        if (freeBefore > freeAfter) Print("the free daily entry was spent");
        if (ticketsBefore > ticketsAfter)
          Print(core::Format("a ticket was spent: {0} -> {1}", ticketsBefore, ticketsAfter));
        const ZELRA::GoldCave::GoldCaveResultData* result = cave.ResultData();
        if (result == nullptr) break;
        Print(core::Format("paid {0} gold = {1} x {2}% ({3}, {4}); gold {5} -> {6}", result->goldTotal, result->goldBase,
                           core::Format("{0:0.###}", result->statBonusPercent),
                           result->isNewRecord ? "a new record" : "the best record's gold",
                           result->map != nullptr ? result->map->GetMapName() : "?", goldBefore,
                           hero.wealth.Get(GoodsType::Gold)));
        Print(core::Format("best record: floor {0}, {1} kills, {2} + {3} gold", record.BestFloor, record.BestKillCount,
                           record.BestGoldNormal, record.BestGoldBoss));
        StepUntil(step_, [&] { return cave.LastEnding() != Ending::Saving; });
        Print(cave.LastEnding() == Ending::ResultShown ? "the result was saved; the clear window would open here"
                                                       : "the result save failed: the dialog asks to leave");
        ReadBackRecord();
        break;
      }
    }
    if (logged) PrintLog();
  }

  int CaveLogCount() const {
    int count = 0;
    if (storedLogs_)
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == "황금 동굴") ++count;
    return count;
  }

  // The clearLev member "goldCave" as the embedded cloud save holds it now.
  void ReadBackRecord() {
    bool done = false;
    std::string line = "the cloud save was not read back";
    CloudSaveManager::Instance()->LoadAllAsync().OnCompleted([&](const auto& loaded) {
      done = true;
      if (!loaded.succeeded()) return;
      const auto item = loaded.result().find(CloudSaveManager::kDataKey);
      if (item == loaded.result().end()) return;
      const auto document = nlohmann::ordered_json::parse(item->second.valueJson, nullptr, false);
      if (document.is_object() && document.contains("clearLev") && document["clearLev"].contains("goldCave"))
        line = "cloud save clearLev.goldCave = " + document["clearLev"]["goldCave"].dump();
    });
    StepUntil(step_, [&] { return done; });
    Print(line);
  }

  // The mode's newest game log once the loopback server has stored it.
  void PrintLog() {
    if (!storedLogs_) return;
    nlohmann::ordered_json last;
    const bool arrived = StepUntil(step_, [&] { return CaveLogCount() > logsSeen_; });
    if (arrived)
      for (const auto& body : storedLogs_())
        if (body.value("content", std::string()) == "황금 동굴") last = body;
    if (!arrived || last.is_null()) {
      Print("no game log of the mode reached the server");
      return;
    }
    ++logsSeen_;
    Print(core::Format("game log \"{0}\" {1} {2}", last.value("content", std::string()),
                       last.value("subcontent", std::string()), last.contains("record") ? last["record"].dump() : "[]"));
  }

  UserData& user_;
  std::function<void()> step_;
  std::function<nlohmann::ordered_json()> storedLogs_;
  // The mode's logs the server held before this run's finish (earlier runs on the data folder).
  int logsSeen_ = 0;
};

}  // namespace

void RunGoldCavePlay(UserData& user, std::function<void()> step, std::function<nlohmann::ordered_json()> storedLogs) {
  if (!GameSceneManager::HasInstance() || user.CurrentHero() == nullptr) return;
  GameSceneManager::Instance()->Resume();
  GoldCaveRun runs(user, std::move(step), std::move(storedLogs));
  runs.Play(1, kTopFloorMapId, true);
  runs.Play(2, kFirstFloorMapId, true);
  runs.Play(3, kTopFloorMapId, false);
  GameSceneManager::Instance()->Pause();
}

}  // namespace app
