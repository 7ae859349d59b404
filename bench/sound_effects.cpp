// Ten sound effects played in a frame and returned to their pool when they end on the next.
#include <benchmark/benchmark.h>

#include <memory>

#include "sound/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

void BM_TenEffectsPlayedAndReturned(benchmark::State& state) {
  platform::Log::SetSink(nullptr);
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  AudioManager* audio = AudioManager::Instance();
  // Shorter than a frame: every effect ends and goes back within the frame after it starts.
  const platform::AudioClip hit{"sound/sfx/hit1", 0.01};
  engine.RunFrame(1.0f / 60.0f);
  int64_t frames = 0;
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(audio->PlaySFX(&hit, false, 1.0f, 1.0f));
    engine.RunFrame(1.0f / 60.0f);
    // The mixer's record is for tests and the demo; it is emptied now and then so it does not grow.
    if (++frames % 1024 == 0) platform::AudioMixer::ClearRecord();
  }
  if (!audio->SfxPool()->active().empty()) state.SkipWithError("effects were left playing");
  state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TenEffectsPlayedAndReturned);

}  // namespace

BENCHMARK_MAIN();
