// One fixed step of the skeleton looks: 30 monster looks driven in whole fixed frames, and one hero
// look of five part skeletons, each on the sample skeletons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/npc_look.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace {

// Builds the path from this source file's own location, one folder above its folder, so
// "npc/slime" becomes content/spine/npc/slime.json there. A file that does not open raises no
// error here: the asset is handed empty text, and the callers notice bad content through
// PlayAnimation returning no positive length.
std::unique_ptr<platform::SkeletonDataAsset> SampleSkeleton(const std::string& path) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "spine" / (path + ".json"));
  std::stringstream text;
  text << in.rdbuf();
  auto asset = std::make_unique<platform::SkeletonDataAsset>();
  asset->ReadAssetText(text.str());
  return asset;
}

void BM_ThirtyMonsterLooksFixedStep(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // One asset serves all thirty skeletons through raw pointers, so it has to stay alive for as
  // long as the looks are stepped.
  const auto asset = SampleSkeleton("npc/slime");
  std::vector<NPCLook*> looks;
  for (int i = 0; i < 30; ++i) {
    platform::SceneNode* node = engine.CreateNode("mob");
    auto* skeleton = node->CreateChild("spine")->AddComponent<platform::SkeletonInstance>();
    // The asset is assigned before Initialize, which gets no asset argument and can only take it
    // from this field.
    skeleton->skeletonDataAsset = asset.get();
    skeleton->Initialize(false);
    auto* look = node->AddComponent<NPCLook>();
    look->useFixedUpdate = true;
    look->Initialize(nullptr);
    // Even numbers idle and odd ones run, which gives fifteen of each. SkipWithError does not
    // leave the function: setup goes on, and the timed loop below then runs no iterations.
    if (look->PlayAnimation(i % 2 == 0 ? CharacterActionType::Idle : CharacterActionType::Run, 0) <= 0.0f)
      state.SkipWithError("the sample skeleton has no idle or run clip");
    looks.push_back(look);
  }
  // The looks are stepped directly, not through the engine's frame, so the time holds only these
  // two calls per look. One iteration covers all thirty looks; divide by 30 for the cost of one.
  for (auto _ : state) {
    for (NPCLook* look : looks) {
      look->OnUpdate(1.0f / 60.0f);
      look->LateUpdate();
    }
  }
  benchmark::DoNotOptimize(looks.front()->accumulatedTime);
}
BENCHMARK(BM_ThirtyMonsterLooksFixedStep);

void BM_HeroLookFivePartsStep(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // Owns the five part assets, keyed by part name. The skeletons keep raw pointers into it, which
  // stay valid as the map grows because each asset has its own heap allocation.
  std::map<std::string, std::unique_ptr<platform::SkeletonDataAsset>> assets;
  platform::SceneNode* node = engine.CreateNode("look");
  // The node stays off while the tree is built and is switched on only after HeroLook is added, so
  // the look does not become active before its five children have their skeletons and part
  // settings.
  node->SetActive(false);
  struct Part {
    const char* name;
    CharacterLook::MainType main;
  };
  for (const Part& p : {Part{"body", CharacterLook::MainType::Body}, Part{"head", CharacterLook::MainType::Head},
                        Part{"hand_left", CharacterLook::MainType::HandLeft},
                        Part{"hand_left_bow", CharacterLook::MainType::HandLeftForBow},
                        Part{"hand_right", CharacterLook::MainType::HandRight}}) {
    assets[p.name] = SampleSkeleton(std::string("hero/") + p.name);
    platform::SceneNode* child = node->CreateChild(p.name);
    auto* skeleton = child->AddComponent<platform::SkeletonInstance>();
    skeleton->skeletonDataAsset = assets[p.name].get();
    // Hands get their own part classes, and the bow hand is a left hand with isBowSupport set.
    // Only the last branch, reached by body and head, has to set mainType by hand.
    if (p.main == CharacterLook::MainType::HandRight) {
      child->AddComponent<HeroLookRightHandParts>();
    } else if (p.main == CharacterLook::MainType::HandLeft) {
      child->AddComponent<HeroLookLeftHandParts>();
    } else if (p.main == CharacterLook::MainType::HandLeftForBow) {
      child->AddComponent<HeroLookLeftHandParts>()->isBowSupport = true;
    } else {
      child->AddComponent<HeroLookParts>()->mainType = p.main;
    }
  }
  auto* look = node->AddComponent<HeroLook>();
  node->SetActive(true);
  look->Initialize(nullptr);
  // The count guards the measurement: with a part missing from the table, the loop would time
  // fewer than five skeletons and look faster than it is.
  if (look->partsTable.size() != 5 || look->PlayAnimation(CharacterActionType::Run, 0) <= 0.0f)
    state.SkipWithError("the hero look has not five playing parts");
  for (auto _ : state) look->OnUpdate(1.0f / 60.0f);
  benchmark::DoNotOptimize(look->GetParts(CharacterLook::MainType::Body)->GetCurrentAnimationFrame());
}
BENCHMARK(BM_HeroLookFivePartsStep);

}  // namespace

BENCHMARK_MAIN();
