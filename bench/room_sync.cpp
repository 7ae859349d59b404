// A hero's room synchronisation through the in-process hub: one tick that writes two started hits
// with a full payload and has the other player's copy read and replay them, and fifty copies
// gliding toward their targets in one frame.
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

// Connects to the hub at a fixed region and enters its one room of this application.
void JoinHubRoom(platform::HubRoomClient& client, const std::string& user) {
  platform::RoomConnectSettings settings;
  // The application, version and region are the same for both callers and only the user differs,
  // so the two clients meet on common ground.
  settings.appId = "rpg";
  settings.appVersion = "1";
  settings.fixedRegion = "kr";
  settings.userId = user;
  settings.nickname = user;
  client.Connect(settings);
  // Both option sets stay empty, with no property to match: the first caller creates the room and
  // the second joins it.
  client.JoinRandomOrCreateRoom({}, {});
}

using bench_support::BenchData;
using bench_support::LoopLook;
using platform::Vector3;

// A hero that takes no decisions of its own and names no weapon effect, whatever the slot, so the
// figures hold the synchronisation and not combat logic.
class BenchHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<EmptyAIController>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};

struct SyncedHero {
  Hero* hero = nullptr;
  CharacterPhotonSync* sync = nullptr;
};

// Builds a hero on one client. The hero keeps only a pointer to the data, so the caller owns it
// and must not move it while the hero is in use. Calling this with the same view id on two clients
// gives a hero and its remote copy.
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

ProjectileHitData FullHit() {
  ProjectileHitData hit;
  hit.ownerID = 7;
  hit.ownerCharacterType = 1;
  hit.ownerLevel = 45;
  hit.ownerPartyID = 2;
  hit.ownerPosition = {120.5f, -40.25f, 0};
  hit.startPosition = {121.5f, -10.75f, 0};
  // Of unit length: 0.6 squared plus 0.8 squared is 1.
  hit.moveDirection = Vector3{0.6f, 0.8f, 0};
  hit.penetration = 0.25f;
  hit.physicalDamage = {1200, 1000, 1.5, 2500, true};
  hit.spellDamage = {300, 250, 1.25, 1000, false};
  hit.targetID = 9;
  hit.splashDistance = 40;
  hit.knockbackPower = 3;
  hit.retargetingRange = 100;
  hit.absorbHpValue = 0.05f;
  hit.absorbHpResult = 0.05f;
  hit.absorbHpRate = 10000;
  hit.absorbHpByDamage = 0.1f;
  hit.bossDamageBonus = 1.2f;
  hit.skillNo = 12;
  hit.hitEffectImg = "normal_hit";
  hit.applyBuffNo = 3;
  hit.applyBuffLevel = 2;
  hit.applyBuffIsHostile = true;
  hit.targetMaxHpDamage = 0.02f;
  hit.skillDamageType = SkillDamageType::PhysicalDamage;
  // Filled by position, as the two damage values above are, so a member added to or moved in
  // HitResult shifts what these values mean.
  hit.result = ProjectileHitData::HitResult{ProjectileHitData::HitResult::Type::HitCritical, true, 1800, 0, 0, 0, false, 0};
  return hit;
}

void BM_RoomTickOfTwoHits(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::RoomHub hub;
  auto owner = hub.CreateClient();
  auto other = hub.CreateClient();
  JoinHubRoom(*owner, "owner");
  JoinHubRoom(*other, "other");
  BenchData ownerData, copyData;
  const SyncedHero mine = MakeHero(engine, owner.get(), 1001, ownerData);
  // The same view id as the owner's hero but on the other client, which is what makes this one its
  // copy. Each has its own data, so nothing passes between them except through the hub.
  const SyncedHero copy = MakeHero(engine, other.get(), 1001, copyData);
  const ProjectileHitData hit = FullHit();
  // One tick before the loop, so that no timed tick is the room's first.
  hub.Tick();
  for (auto _ : state) {
    // Both hits are started before the tick, so one tick has to carry two.
    mine.sync->SendStartAction(CharacterActionType::Hit, hit);
    mine.sync->SendStartAction(CharacterActionType::Hit, hit);
    hub.Tick();
    benchmark::DoNotOptimize(copy.sync->lastPosition);
  }
  // Without this check, ticks that delivered nothing would pass for very fast ones.
  if (!copy.hero->IsActiveAction(CharacterActionType::Hit)) state.SkipWithError("the copy did not replay the hits");
}
BENCHMARK(BM_RoomTickOfTwoHits);

void BM_FiftyCopiesGlide(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::RoomHub hub;
  // The owner only joins here; all fifty heroes are made on the other client.
  auto owner = hub.CreateClient();
  auto other = hub.CreateClient();
  JoinHubRoom(*owner, "owner");
  JoinHubRoom(*other, "other");
  // Sized once, since each hero keeps a pointer to its element and a growing vector would move
  // them.
  std::vector<BenchData> datas(50);
  std::vector<SyncedHero> copies;
  for (int i = 0; i < 50; ++i) {
    SyncedHero copy = MakeHero(engine, other.get(), 1001 + i, datas[i]);
    // The hub is not ticked in this benchmark, so no stream arrives and the follow state is set by
    // hand.
    copy.sync->isFirstFrame = false;
    // The target lies very far along x, so the copies still have way to go as the steps add up
    // over the iterations.
    copy.sync->lastPosition = {1.0e9f, static_cast<float>(i), 0};
    copy.sync->distance = 1000.0f;
    copies.push_back(copy);
  }
  for (auto _ : state) {
    for (const SyncedHero& copy : copies) copy.sync->FollowStep(1.0f / 60.0f);
    benchmark::DoNotOptimize(datas[0].position);
  }
  // The targets lie at positive x, so a copy that glided at all has an x above zero.
  if (datas[0].position.x <= 0.0f) state.SkipWithError("the copies did not move");
}
// One iteration steps all fifty copies; divide the time by 50 for a single one.
BENCHMARK(BM_FiftyCopiesGlide);

}  // namespace

BENCHMARK_MAIN();
