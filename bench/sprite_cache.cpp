// A sprite that the cache holds, asked for by key and by atlas address, as every drawn image asks.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

// A content folder holding one atlas of 200 sprites at "atlas/ui/common".
std::string WriteContent() {
  // The folder name is fixed, so each run writes over the files of the one before; folders that
  // exist already are no error.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "rpg_bench_sprite_cache";
  std::filesystem::create_directories(folder / "atlas");
  std::string sprites;
  for (int i = 0; i < 200; ++i)
    sprites += (i == 0 ? "" : ",") + std::string(R"({"name": "icon_)") + std::to_string(i) + R"(", "rect": [32, 32]})";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before anything reads it. The atlas calls itself ui_common, while the catalog below lists it
  // by its address.
  std::ofstream(folder / "atlas" / "common.json") << R"({"name": "ui_common", "sprites": [)" << sprites << "]}";
  std::ofstream(folder / platform::Assets::CATALOG_FILE)
      << platform::Assets::CatalogText({{"atlas/ui/common", "atlas/common.json", "SpriteAtlas", {}}});
  return folder.string();
}

// Writes the content and loads the atlas. Types and content folder are set before the load is
// asked for.
struct Loaded {
  Loaded() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Log::SetSink(nullptr);
    RegisterContentTypes();
    platform::Assets::SetContentFolder(WriteContent());
    resources = ResourceManager::Instance();
    resources->LoadAtals("atlas/ui/common");
    // The load finishes over engine frames, so up to five are run until the atlas name is known.
    // Running out is not reported here; each benchmark checks for its sprite.
    for (int i = 0; i < 5 && resources->AtlasNameOf("atlas/ui/common").empty(); ++i) engine.RunFrame(1.0f / 60.0f);
  }
  platform::Engine engine;
  ResourceManager* resources = nullptr;
};

void BM_GetSpriteByKey(benchmark::State& state) {
  Loaded loaded;
  const SpriteKey key{"ui_common", "icon_117"};
  // An error raised before the loop keeps it from running, so a missing atlas is never timed as a
  // quick miss.
  if (loaded.resources->GetSprite(key) == nullptr) state.SkipWithError("the atlas did not load");
  for (auto _ : state) benchmark::DoNotOptimize(loaded.resources->GetSprite(key));
}
BENCHMARK(BM_GetSpriteByKey);

void BM_GetSpriteByAddress(benchmark::State& state) {
  Loaded loaded;
  // Both strings are built once outside the loop, so only the lookup is timed. The sprite is the
  // one the key benchmark asks for, which makes the two figures comparable.
  const std::string address = "atlas/ui/common";
  const std::string name = "icon_117";
  if (loaded.resources->GetSprite(address, name) == nullptr) state.SkipWithError("the atlas did not load");
  for (auto _ : state) benchmark::DoNotOptimize(loaded.resources->GetSprite(address, name));
}
BENCHMARK(BM_GetSpriteByAddress);

}  // namespace

BENCHMARK_MAIN();
