// Loading one generated table of 100,000 rows the way the game does (catalogue, asset read, the fill
// over frames with a check key per row), in rows per second; the check key's share of that time, and
// the share of plain MD5 over the same bytes, the least that a load checking every row can cost.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/table/csv_data.h"
#include "data/table/table_asset.h"
#include "data/table/table_integrity.h"
#include "data/table_manager.h"
#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

constexpr int kRows = 100000;

// A row shaped like the game's item and shop rows.
struct BenchRow {
  static constexpr CSVData CSV_DATA{"BenchRows", "id"};
  int32_t id = 0;
  std::string name;
  std::string icon;
  ItemGrade grade = ItemGrade::None;
  int32_t price = 0;
  float rate = 0.0f;
  int64_t exp = 0;
  std::vector<int32_t> rewards;
  // Ties each stored name to its member. A new member needs an entry here as well, or code working
  // from this list does not see it.
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &BenchRow::id), platform::Field("name", &BenchRow::name),
                           platform::Field("icon", &BenchRow::icon), platform::Field("grade", &BenchRow::grade),
                           platform::Field("price", &BenchRow::price), platform::Field("rate", &BenchRow::rate),
                           platform::Field("exp", &BenchRow::exp), platform::Field("rewards", &BenchRow::rewards));
  }
};

class BenchTable : public Table<BenchRow> {
 public:
  using Table<BenchRow>::Table;
};

class BenchAsset : public TableAsset<BenchRow, BenchTable> {
 public:
  std::unique_ptr<BenchTable> CreateTable(int capacity) override { return std::make_unique<BenchTable>(capacity); }
  // The ids run from 1 to kRows without repeats, so every row has its own key.
  int32_t GetKey(BenchRow& row) override { return row.id; }
};

class Runner : public platform::Component {};

// The generated content, written once.
struct Content {
  std::string folder;
  std::string assetText;

  Content() {
    // The process id in the name keeps two benchmark processes running at once from writing to, or
    // deleting, each other's folder.
    folder = (std::filesystem::temp_directory_path() / ("rpg_bench_tables_" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(folder + "/tables");
    BenchAsset asset;
    asset.list.reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
      auto row = std::make_shared<BenchRow>();
      row->id = i;
      row->name = "item_name_" + std::to_string(i);
      row->icon = "icon_item_" + std::to_string(i % 500);
      // The modulo runs from 0 to 6, so the stored grades are 1 to 7: row 6 gets 7 and row 7 gets
      // 1.
      row->grade = static_cast<ItemGrade>(1 + i % 7);
      row->price = 100 * (i % 97);
      // Gives multiples of 0.25 from 0 to 3, which a float holds exactly, so the rates carry no
      // rounding error.
      row->rate = 0.25f * static_cast<float>(i % 13);
      row->exp = 1000LL * i;
      row->rewards = {i % 11, i % 17, i % 23};
      // The key is made from the finished row, so it must come after the last field is set. It
      // must also come before the push below, which moves the row pointer away and leaves it null.
      std::string c = asset.MakeCheckKey(*row);
      asset.list.push_back({std::to_string(i), std::move(row), std::move(c)});
    }
    assetText = asset.WriteAssetText();
    // The stream is a temporary, destroyed at the end of the statement. That flushes and closes
    // the file before anything reads it; the catalogue below is written the same way.
    std::ofstream(folder + "/tables/BenchRows.json", std::ios::binary) << assetText;
    std::ofstream(folder + "/" + platform::Assets::CATALOG_FILE, std::ios::binary)
        << platform::Assets::CatalogText({{"BenchRows", "tables/BenchRows.json", "BenchAsset", {"DataTable"}}});
  }
  ~Content() { std::filesystem::remove_all(folder); }
};

void BM_LoadTable100k(benchmark::State& state) {
  // Being static, the rows are generated and written once even if the library enters this function
  // several times to settle the iteration count. The folder is removed when the process exits
  // normally.
  static const Content content;
  platform::AssetTypeRegistry::Register<BenchAsset>("BenchAsset");
  platform::Assets::SetContentFolder(content.folder);
  const auto previousSink = platform::Log::SetSink(nullptr);

  // The check-key tests of the same rows alone, for their share of the load.
  BenchAsset stored;
  // A second copy of the rows, parsed from the same text as the file, lets the checks be timed
  // without touching the tables being loaded.
  stored.ReadAsset(platform::ParseAssetText(content.assetText));
  // The bytes that the check keys hash: each row string joined with the two integrity texts.
  std::vector<std::string> hashed;
  // The strings are joined before the loop, so the MD5 time covers hashing alone and not the
  // building of its input.
  hashed.reserve(stored.list.size());
  for (auto& entry : stored.list)
    hashed.push_back(stored.GetDataString(*entry.d) + TableIntegrity::e() + TableIntegrity::TABLE_KEY());
  // The context and the fetched method serve every row and iteration, which keeps allocation and
  // algorithm lookup out of the MD5 time. Both are freed after the loop.
  EVP_MD_CTX* md5 = EVP_MD_CTX_new();
  EVP_MD* md5Method = EVP_MD_fetch(nullptr, "MD5", nullptr);

  double loadSeconds = 0.0;
  double checkSeconds = 0.0;
  double md5Seconds = 0.0;
  size_t failed = 0;
  for (auto _ : state) {
    // The load keeps its own stopwatch because the shares below need its seconds apart from the
    // other two passes. Creating the engine is part of the measured load; destroying it, at the
    // end of the iteration, is not.
    const auto start = std::chrono::steady_clock::now();
    platform::Engine engine(std::make_unique<platform::ManualClock>());
    Runner* runner = engine.CreateNode("runner")->AddComponent<Runner>();
    platform::RoutineHandle load = runner->StartRoutine(TableManager::Instance()->Initialize());
    while (load.IsRunning()) engine.RunFrame(1.0f / 60.0f);
    loadSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    failed += TableManager::Instance()->GetTableSet().FailedCheckKeyCount();

    // The two comparison passes stay out of the reported time but run once per iteration, so all
    // three sums cover the same number of passes over the rows.
    state.PauseTiming();
    const auto checkStart = std::chrono::steady_clock::now();
    size_t valid = 0;
    for (auto& entry : stored.list) valid += stored.IsAvaliable(entry) ? 1 : 0;
    checkSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - checkStart).count();
    benchmark::DoNotOptimize(valid);

    const auto md5Start = std::chrono::steady_clock::now();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (const std::string& bytes : hashed) {
      // Starts a new digest for each row. Final ends the previous one, and the context needs this
      // call before it can take more data.
      EVP_DigestInit_ex(md5, md5Method, nullptr);
      EVP_DigestUpdate(md5, bytes.data(), bytes.size());
      EVP_DigestFinal_ex(md5, digest, &length);
      benchmark::DoNotOptimize(digest);
    }
    md5Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - md5Start).count();
    state.ResumeTiming();
  }
  platform::Log::SetSink(previousSink);
  EVP_MD_free(md5Method);
  EVP_MD_CTX_free(md5);
  if (failed != 0) state.SkipWithError("rows failed their check key");
  state.SetItemsProcessed(state.iterations() * kRows);
  // Uses the stopwatch sum, not the library's time: five iterations in 2 seconds give 500000 / 2 =
  // 250000 rows per second.
  state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(kRows) * static_cast<double>(state.iterations()) / loadSeconds);
  // Both shares are plain ratios to the load time: 0.3 s of checks against 1.2 s of loading gives
  // 0.25.
  state.counters["check_key_share"] = checkSeconds / loadSeconds;
  state.counters["plain_md5_share"] = md5Seconds / loadSeconds;
}
// Wall-clock time matches the steady_clock sums above and includes any waiting on the file.
BENCHMARK(BM_LoadTable100k)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
