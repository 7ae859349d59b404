// A game-log request of 100 records as the client sends it: the form built from the records, the
// token put first, the JSON written and the whole body enciphered (target: within 100 µs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/encrypt_utility.h"
#include "net/game_log_form.h"
#include "net/log_goods_data.h"
#include "net/request_form.h"

namespace {

const std::vector<LogGoodsData>& Records() {
  static const std::vector<LogGoodsData> records = [] {
    std::vector<LogGoodsData> list;
    for (int i = 0; i < 100; ++i) list.emplace_back("아이템 " + std::to_string(i), 1000 + i, -i, 1000 - i, i % 3 == 0 ? "etc" : "");
    return list;
  }();
  return records;
}

// The body the client posts: the log entries in a pooled form, the token first, written and
// enciphered.
std::string BuildBody() {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  form->AddAll(GameLogForm::Entries("상점", Records(), 1'700'000'000, 1'700'000'060, "일반"));
  form->SetFirst("accessToken", "0123456789abcdef0123456789abcdef");
  std::string body = EncryptUtility::Encrypt(form->Dump());
  RequestForm::Release(form);
  return body;
}

void BM_GameLogRequest100RecordsBuiltSerialisedEnciphered(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildBody());
}
BENCHMARK(BM_GameLogRequest100RecordsBuiltSerialisedEnciphered)->Unit(benchmark::kMicrosecond);

// The enciphering step alone, of the same body.
void BM_GameLogBody100RecordsEnciphered(benchmark::State& state) {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  form->AddAll(GameLogForm::Entries("상점", Records(), 1'700'000'000, 1'700'000'060, "일반"));
  const std::string text = form->Dump();
  RequestForm::Release(form);
  for (auto _ : state) benchmark::DoNotOptimize(EncryptUtility::Encrypt(text));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_GameLogBody100RecordsEnciphered)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
