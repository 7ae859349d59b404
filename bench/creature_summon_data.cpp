// The kill credit's question to a master's summon record, asked for every monster death: whether
// the killer is one of his summons. The record is full: eight skills of six summons each, and 48
// removed ids from eight earlier groups pushed out. The id asked is nobody's, so every group and
// the whole removed list are searched (the worst case); a hit in the last group is measured too.
// The question should take well under 200 ns.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "battle/characters/creature_summon_data.h"
#include "platform/log.h"

namespace {

using ZELRA::CreatureSummonData;

struct Spawned {
  int32_t id;
  int32_t RuntimeID() const { return id; }
};

// Skill s summons six characters numbered from s * 100.
void Summon(CreatureSummonData& record, int skill) {
  std::vector<Spawned> group;
  for (int i = 0; i < 6; ++i) group.push_back({skill * 100 + i});
  std::vector<const Spawned*> pointers;
  for (const Spawned& each : group) pointers.push_back(&each);
  std::vector<int32_t> removed;
  record.TryGetRemoveList(skill, removed);
  record.Add(skill, pointers);
}

struct FullRecord {
  FullRecord() {
    platform::Log::SetSink(nullptr);
    // Skills 1..16: the last eight push the first eight out, 48 ids in all.
    for (int skill = 1; skill <= 16; ++skill) Summon(record, skill);
    ready = record.Summons().size() == static_cast<size_t>(CreatureSummonData::MAX_SLOT) &&
            record.RemovedIdList().size() == static_cast<size_t>(CreatureSummonData::MAX_REMOVE_ID_COUNT);
  }
  ~FullRecord() { record.Reset(); }
  CreatureSummonData record;
  bool ready = false;
};

void Ask(benchmark::State& state, int32_t id, bool expected) {
  FullRecord full;
  if (!full.ready) {
    state.SkipWithError("the record is not full");
    return;
  }
  int32_t asked = id;
  bool wrong = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(asked);
    const bool found = full.record.Contains(asked, true);
    benchmark::DoNotOptimize(found);
    wrong |= found != expected;
  }
  if (wrong) state.SkipWithError("the record gave the wrong answer");
}

void BM_CreatureSummonDataContainsNobody(benchmark::State& state) { Ask(state, 99999, false); }
BENCHMARK(BM_CreatureSummonDataContainsNobody);

void BM_CreatureSummonDataContainsOldestRemoved(benchmark::State& state) { Ask(state, 100, true); }
BENCHMARK(BM_CreatureSummonDataContainsOldestRemoved);

void BM_CreatureSummonDataContainsLastGroup(benchmark::State& state) { Ask(state, 1605, true); }
BENCHMARK(BM_CreatureSummonDataContainsLastGroup);

}  // namespace

BENCHMARK_MAIN();
