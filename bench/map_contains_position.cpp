// Map::GetContainsPosition against 20 obstacles (10 circles, 10 boxes), in calls per second: the
// clamp into the walkable rectangle, then the push-out of each obstacle in turn. Every character
// move and placement passes through it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "platform/clock.h"
#include "platform/data_asset.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"

namespace {

// Circles stand on y = -200 and boxes on y = 200, 95 apart in x by turns: number 0 is a circle at
// (-900, -200), number 1 a box at (-805, 200), number 19 a box at (905, 200). Neighbours in a row
// are 190 apart, so no two obstacles overlap, and all lie inside the area.
std::string MapJson() {
  std::string json = R"({"name": "bench_map", "components": [{"type": "Map", "areaStart": "a", "areaEnd": "b"}],
    "children": [{"name": "a", "position": [-1000, -500, 0]}, {"name": "b", "position": [1000, 500, 0]})";
  // The children array is still open here and already holds a and b, so each obstacle starts with
  // a comma; the return closes the array and the object.
  for (int i = 0; i < 20; ++i) {
    const int x = -900 + i * 95, y = (i % 2 == 0 ? -200 : 200);
    const std::string collider = i % 2 == 0 ? R"({"type": "CircleCollider2D", "radius": 40})"
                                            : R"({"type": "BoxCollider2D", "size": [80, 60]})";
    json += R"(, {"name": "o)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) + ", " +
            std::to_string(y) + R"(, 0], "components": [)" + collider + R"(, {"type": "Obstacle"}]})";
  }
  return json + "]}";
}

void BM_MapContainsPosition(benchmark::State& state) {
  platform::Log::SetSink(nullptr);
  // Comes before the template is read, because the JSON names its components by type.
  RegisterMapComponentTypes();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  const std::unique_ptr<platform::SceneNode> tmpl = platform::ReadTemplate(platform::AssetJson::parse(MapJson()));
  platform::SceneNode* units = engine.CreateNode("units");
  const Map* map = engine.Instantiate(*tmpl)->GetComponent<Map>();
  if (map == nullptr || map->Obstacles().size() != 20) {
    state.SkipWithError("the map did not load its 20 obstacles");
    return;
  }
  // Points spread over and beyond the area, some inside obstacles.
  std::vector<platform::Vector3> points;
  // Drawn before the timing so that random numbers cost nothing in the loop. The rectangle is 2400
  // by 1200 against an area of 2000 by 1000, so about 31% of it lies outside.
  for (int i = 0; i < 1024; ++i)
    points.emplace_back(platform::Random::Range(-1200.0f, 1200.0f), platform::Random::Range(-600.0f, 600.0f), 0.0f);
  size_t i = 0;
  float sum = 0.0f;
  for (auto _ : state) {
    // The mask works as a wrap only because the number of points is a power of two: index 1024
    // goes back to 0. Change both together.
    const platform::Vector3 p = map->GetContainsPosition(units, points[i++ & 1023]);
    sum += p.x;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MapContainsPosition);

}  // namespace

BENCHMARK_MAIN();
