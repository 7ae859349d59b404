// One engine frame with 1,000 updating components.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/clock.h"
#include "platform/engine.h"

namespace {

// Moves 1,000 sibling nodes a little in each frame, so that the time of one RunFrame holds 1,000
// Update calls with a position read and written in each.
class Mover : public platform::Component {
 public:
  float speed = 1.0f;

 protected:
  void Update() override {
    platform::SceneNode* n = node();
    n->SetLocalPosition(n->localPosition() + platform::Vector3(speed, 0.0f, 0.0f) * (1.0f / 60.0f));
  }
};

void BM_EngineRunFrame(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  const int count = static_cast<int>(state.range(0));
  platform::SceneNode* root = engine.CreateNode("root");
  // The speed is the index: mover 60 goes one unit per frame, while mover 0 stays in place but
  // still writes its position.
  for (int i = 0; i < count; ++i) root->CreateChild("mover")->AddComponent<Mover>()->speed = static_cast<float>(i);
  engine.RunFrame(1.0f / 60.0f);  // Start happens here, outside the measurement
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  // Counts component updates, not frames: 10 frames make 10,000 items.
  state.SetItemsProcessed(state.iterations() * count);
  benchmark::DoNotOptimize(root->GetChild(static_cast<size_t>(count) - 1)->localPosition());
}
BENCHMARK(BM_EngineRunFrame)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
