// A game-log request of 100 records as the client sends it: the form built from the records, the
// token put first, the JSON written and the whole body enciphered (target: within 100 µs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/encrypt_utility.h"
#include "net/log_goods_data.h"
#include "net/request_form.h"

namespace {

const std::vector<LogGoodsData>& Records() {
  static const std::vector<LogGoodsData> records = [] {
    std::vector<LogGoodsData> list;
    for (int i = 0; i < 100; ++i) list.emplace_back("GOODS_gold_" + std::to_string(i), 1000 + i, 25, 1025 + i, "황금 동굴");
    return list;
  }();
  return records;
}

std::string BuildBody() {
  std::shared_ptr<RequestForm> form = RequestForm::Get();
  nlohmann::ordered_json record = nlohmann::ordered_json::array();
  for (const LogGoodsData& r : Records())
    record.push_back({{"code", r.code}, {"prevQty", r.prevQty}, {"incDecQty", r.incDecQty}, {"nowQty", r.nowQty}, {"etc", r.etc}});
  form->Set("version", "1.0.0");
  form->Set("content", "황금 동굴");
  form->Set("stime", 1'700'000'000);
  form->Set("etime", 1'700'000'300);
  form->Set("subcontent", "3_1_성공");
  form->Set("record", std::move(record));
  form->SetFirst("accessToken", "0123456789abcdef0123456789abcdef");
  std::string body = EncryptUtility::Encrypt(form->ToJson().dump());
  RequestForm::Release(form);
  return body;
}

void BM_GameLogRequest100RecordsBuiltSerialisedEnciphered(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(BuildBody());
}
BENCHMARK(BM_GameLogRequest100RecordsBuiltSerialisedEnciphered)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
