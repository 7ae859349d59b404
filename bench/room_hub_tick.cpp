// One serialisation tick of the in-process hub for a full field room of 20 players, every hero
// moving, with one client's service of its 19 remote heroes: their streams read and each copy's
// glide step of the frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_photon_sync.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/hero_action_controller.h"
#include "bench_characters.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"

namespace {

using bench_support::BenchData;
using bench_support::LoopLook;
using platform::Vector3;

constexpr int kPlayers = 20;

class BenchHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<EmptyAIController>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};

struct SyncedHero {
  Hero* hero = nullptr;
  CharacterPhotonSync* sync = nullptr;
};

SyncedHero MakeHero(platform::Engine& engine, platform::RoomClient* client, int32_t viewID, BenchData& data) {
  platform::SceneNode* root = engine.CreateNode("hero");
  root->AddComponent<HeroActionController>();
  auto* view = root->AddComponent<platform::RoomView>();
  auto* hero = root->AddComponent<BenchHero>();
  auto* sync = root->AddComponent<CharacterPhotonSync>();
  hero->modelRoot = root->CreateChild("model");
  hero->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
  hero->OnCreat();
  hero->Data = &data;
  view->SetClient(client);
  hero->SetViewID(viewID);
  return {hero, sync};
}

void BM_TwentyPlayerRoomTick(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::RoomHub hub;
  std::vector<std::unique_ptr<platform::HubRoomClient>> clients;
  platform::RoomProperties room{{"m", std::string("1_101")}};
  for (int i = 0; i < kPlayers; ++i) {
    auto client = hub.CreateClient();
    // Built whole: GCC 12 warns falsely on assigning short texts member by member at -O3.
    std::string user = "player";
    user += std::to_string(i);
    const platform::RoomConnectSettings settings{"rpg", "1", "kr", user, user, false};
    client->Connect(settings);
    platform::RoomJoinRandomOptions join;
    join.expectedProperties = room;
    join.expectedMaxPlayers = kPlayers;
    platform::RoomCreateOptions create;
    create.properties = room;
    create.maxPlayers = kPlayers;
    client->JoinRandomOrCreateRoom(join, create);
    clients.push_back(std::move(client));
  }
  std::vector<BenchData> datas(kPlayers * 2);
  std::vector<SyncedHero> owners, copies;
  for (int i = 0; i < kPlayers; ++i) {
    const int32_t viewID = clients[i]->ActorNumber() * platform::RoomClient::MAX_VIEW_IDS + 1;
    owners.push_back(MakeHero(engine, clients[i].get(), viewID, datas[i]));
    // The first client's copies of the other players' heroes.
    if (i > 0) copies.push_back(MakeHero(engine, clients[0].get(), viewID, datas[kPlayers + i]));
  }
  for (auto& client : clients) client->Service();
  // A little over one tick's time, so that every frame runs one.
  const float tick = 1.0f / static_cast<float>(hub.SerializationRate()) + 1e-4f;
  float x = 0.0f;
  for (auto _ : state) {
    x += 1.0f;
    for (int i = 0; i < kPlayers; ++i) owners[i].hero->SetLocalPosition({x, static_cast<float>(i), 0.0f});
    hub.Service(tick);
    clients[0]->Service();
    for (const SyncedHero& copy : copies) copy.sync->FollowStep(1.0f / 60.0f);
    benchmark::DoNotOptimize(datas[kPlayers + 1].position);
  }
  if (copies.front().sync->lastPosition.x <= 0.0f) state.SkipWithError("the copies heard no stream");
  if (hub.TickCount() < static_cast<int64_t>(state.iterations())) state.SkipWithError("a frame went without its tick");
}
BENCHMARK(BM_TwentyPlayerRoomTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
