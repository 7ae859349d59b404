// One registry pass over 10,000 live objects, beside a plain loop making the same virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/characters/unit.h"
#include "core/manager.h"
#include "platform/clock.h"
#include "platform/engine.h"

namespace {

constexpr int kObjects = 10000;

class StepUnit : public Unit {
 public:
  UnitType GetUnitType() const override { return UnitType::Character; }
  // Adds to a member so that each call does a small piece of real work, the same in both
  // benchmarks.
  bool OnUpdate(float deltaTime) override {
    elapsed += deltaTime;
    return false;
  }
  float elapsed = 0.0f;
};

class BenchManager : public Manager<StepUnit, BenchManager> {
 public:
  int NewID() { return idGenerator.GenerateNewID(); }
};

// Shared setup of both benchmarks: the same units are registered with the manager and listed in a
// vector, so the two loops differ only in how they reach them.
struct World {
  World() : engine(std::make_unique<platform::ManualClock>()) {
    manager = BenchManager::Instance();
    manager->Play();
    platform::SceneNode* root = engine.CreateNode("units");
    for (int i = 0; i < kObjects; ++i) {
      StepUnit* unit = root->CreateChild("u")->AddComponent<StepUnit>();
      units.push_back(unit);
      manager->Regist(manager->NewID(), unit);
    }
    // A pass with zero time before the timing starts keeps whatever the first pass does out of the
    // results and leaves elapsed at 0.
    manager->OnUpdate(0.0f);
  }
  platform::Engine engine;
  BenchManager* manager = nullptr;
  // Held as Unit pointers so that the plain loop calls OnUpdate through the base class.
  std::vector<Unit*> units;
};

void BM_ManagerPass(benchmark::State& state) {
  World world;
  for (auto _ : state) world.manager->OnUpdate(0.016f);
  // Counts units, not passes: 100 iterations report 1,000,000 items, so both benchmarks compare
  // per object.
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_ManagerPass);

void BM_PlainVirtualLoop(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    for (Unit* unit : world.units) benchmark::DoNotOptimize(unit->OnUpdate(0.016f));
  }
  state.SetItemsProcessed(state.iterations() * kObjects);
}
BENCHMARK(BM_PlainVirtualLoop);

}  // namespace

BENCHMARK_MAIN();
