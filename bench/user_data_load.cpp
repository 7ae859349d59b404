// The sample saved player through the login load: the document parsed into the login record,
// loaded into the player, and written back part by part with the user sheet (target 1 ms or less).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "model/player/user_data.h"
#include "net/login_data.h"
#include "platform/enum_names.h"
#include "sample_tables.h"

namespace {

using json = nlohmann::ordered_json;
using Game::Network::Server::LoginData;


template <class Record>
void Put(json& document, SaveType type, const Record& record) {
  json value;
  to_json(value, record);
  document[platform::EnumToString(type)] = std::move(value);
}

// The document a save writes: the user sheet and every saved part the player holds.
std::string WriteBack(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  json document = json::object();
  HeroData::UserSheet sheet;
  for (int type = 0; type <= static_cast<int>(UserSheetType::statStoneEquip); ++type)
    hero.WriteUserSheet(static_cast<UserSheetType>(type), user.info.AdFree, sheet);
  json& sheetJson = document["userSheet"] = json::object();
  for (auto& [key, value] : sheet) sheetJson[key] = value;
  for (SaveType type : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot, SaveType::invtAcc,
                        SaveType::invtUse, SaveType::statStone})
    document[platform::EnumToString(type)] = *hero.inventory.ToServerData(type);
  Put(document, SaveType::pet, hero.petInfo.ToServerData());
  Put(document, SaveType::buy, hero.purchaseInfo.ToServerData());
  Put(document, SaveType::clearLev, hero.modeProgress.ToServerData());
  Put(document, SaveType::mobKill, hero.monKillInfo.ToServerData());
  Put(document, SaveType::asgmt, hero.missionInfo.ToServerData());
  Put(document, SaveType::attendance, hero.attendanceInfo.ToServerData());
  Put(document, SaveType::pass, hero.missionPassInfo.ToServerData());
  Put(document, SaveType::evtProc, hero.eventInfo.ToServerData());
  Put(document, SaveType::guideQuest, hero.guideQuestInfo.ToServerData());
  return document.dump();
}

void BM_SamplePlayerLoadAndWriteBack(benchmark::State& state) {
  bench_support::LoadSampleTables();
  const std::string text = bench_support::SamplePlayerDocument();
  UserData user;
  size_t bytes = 0;
  for (auto _ : state) {
    LoginData loginData;
    from_json(json::parse(text), loginData);
    user.LoadFrom(loginData);
    bytes = WriteBack(user).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["items"] = static_cast<double>(user.CurrentHero()->inventory.itemTable.size());
  state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SamplePlayerLoadAndWriteBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
