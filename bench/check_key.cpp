// The row check key beside plain MD5 over the same bytes: what the shared buffers and the UTF-16
// pass of the key cost on top of the digest.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <string>

#include "data/table/table_asset_helper.h"
#include "data/table/table_integrity.h"

namespace {

const std::string& RowString() {
  static const std::string row =
      "{\"id\":10452,\"itemType\":1,\"sub_type\":3,\"itemCode\":\"wpn_dagger_10452\",\"name\":\"item_name_10452\","
      "\"img\":\"wpn_dagger_07\",\"icon\":\"icon_wpn_dagger_07\",\"drop\":0,\"post_Id\":0,\"grade\":4,\"rank\":2}";
  return row;
}

void BM_CheckKey(benchmark::State& state) {
  const std::string& row = RowString();
  TableAssetHelper::AllocBuffer();
  for (auto _ : state) benchmark::DoNotOptimize(TableAssetHelper::MakeCheckKey(row, TableIntegrity::e(), TableIntegrity::TABLE_KEY()));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(row.size() + 40));
}
BENCHMARK(BM_CheckKey);

void BM_PlainMd5(benchmark::State& state) {
  const std::string bytes = RowString() + TableIntegrity::e() + TableIntegrity::TABLE_KEY();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  for (auto _ : state) {
    EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
    EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
    EVP_DigestFinal_ex(ctx, digest, &length);
    benchmark::DoNotOptimize(digest);
  }
  EVP_MD_CTX_free(ctx);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainMd5);

// The same with the digest fetched once, as the check key holds it.
void BM_PlainMd5FetchedOnce(benchmark::State& state) {
  const std::string bytes = RowString() + TableIntegrity::e() + TableIntegrity::TABLE_KEY();
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  for (auto _ : state) {
    EVP_DigestInit_ex(ctx, md5, nullptr);
    EVP_DigestUpdate(ctx, bytes.data(), bytes.size());
    EVP_DigestFinal_ex(ctx, digest, &length);
    benchmark::DoNotOptimize(digest);
  }
  EVP_MD_free(md5);
  EVP_MD_CTX_free(ctx);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainMd5FetchedOnce);

}  // namespace

BENCHMARK_MAIN();
