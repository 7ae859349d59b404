// The body of a platform backup request: a 64 KiB saved document written as the backup's text,
// enciphered with our Rijndael and formed into the platform form, as the client's worker does
// before each send. Target: within 3 ms (Release).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "net/qd_https_object.h"
#include "net/qd_utill_manager.h"
#include "platform/clock.h"
#include "platform/engine.h"

namespace {

// {"uid": ..., "data": the document as text}, as the backup routine sends it.
std::string BackupRequest() {
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  nlohmann::ordered_json rows = nlohmann::ordered_json::array();
  // About 64 KiB of rows.
  for (int i = 0; i < 2250; ++i) rows.push_back({i, i * 7, "item_" + std::to_string(i), 1000 + i});
  document["data"] = {{"invtWpn", rows}};
  return nlohmann::ordered_json{{"uid", "player-0001"}, {"data", document.dump()}}.dump();
}

void BM_PlatformBackupBody(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // No worker thread: nothing is sent.
  engine.dispatcher().SetLockstep(true);
  QdHttpsObject* client = QdHttpsObject::Instance();
  RequestInfo info;
  info.reqData = BackupRequest();
  info.addRequestAddInfo(QdHttpsObject::MIREL_FUNCNAME_KEY, QDUtillManager::USER_DATA_BACKUP);
  for (auto _ : state) benchmark::DoNotOptimize(client->getRequestPostData(info));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(info.reqData.size()));
}
BENCHMARK(BM_PlatformBackupBody)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
