// The shop window, made from the sample template, on its Normal page, over a shop table whose
// Normal rows are 200 generated rows in 10 groups of two sections each (free, ad, gold and gem
// prices, some limited by the day; the sample's other shop types kept).
//
// BM_ShopPageRebuild: the shown Normal page chosen again, which rebuilds it from the table: the
// groups listed and their tabs and badges set, then, over the page's three frames, every group's
// sections and cells refreshed from their rows and the layout redone once. Target: within 1 ms,
// Release.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>

#include "item_window_bench.h"
#include "platform/scene_node.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/ui_shop_group.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace {

constexpr int kRows = 200;
constexpr int kGroups = 10;
constexpr int kFirstId = 70001;
// The frames a page rebuild runs over: the group build, the section refresh, the group shown.
constexpr int kRebuildFrames = 3;

// The third column of a CSV line.
std::string_view ShopTypeColumn(std::string_view line) {
  const size_t first = line.find(',');
  const size_t second = line.find(',', first + 1);
  const size_t third = line.find(',', second + 1);
  return first == std::string_view::npos || second == std::string_view::npos ? std::string_view()
                                                                              : line.substr(second + 1, third - second - 1);
}

// The sample shop table without its Normal rows, and the generated ones.
std::string WithNormalRows(std::string_view address) {
  if (address != "ShopDataTable") return {};
  struct Price {
    const char* priceType;
    int value;
    int limitType;
    int limitCount;
    const char* picture;
  };
  static const Price kPrices[] = {{"11", 0, 1, 1, "shop_gold_s"},
                                  {"10", 0, 1, 3, "shop_gold_m"},
                                  {"1", 100, 0, 0, "shop_gold_l"},
                                  {"2", 300, 1, 2, "shop_box"},
                                  {"1", 50, 0, 0, "shop_ticket"}};
  std::istringstream sample(bench_support::SampleCsv(address));
  std::ostringstream csv;
  std::string line;
  std::getline(sample, line);
  csv << line << "\n";
  while (std::getline(sample, line))
    if (ShopTypeColumn(line) != "1") csv << line << "\n";
  for (int i = 0; i < kRows; ++i) {
    const int group = i % kGroups;
    const Price& price = kPrices[i % 5];
    csv << kFirstId + i << ",shop_gold_pack,1,bench_group_" << group << ",bench_section_" << group << "_"
        << (i / kGroups) % 2 << "," << i / kGroups << ",1,0,1," << 1 + i % 5 << "," << price.priceType << ","
        << price.value << "," << price.picture << ",1,," << price.limitType << "," << price.limitCount
        << ",0,0,1,5001,\n";
  }
  return csv.str();
}

struct Shop : bench_support::ItemWindowBench {
  explicit Shop(benchmark::State& state) : ItemWindowBench(state, WithNormalRows) {
    if (!ready) return;
    ready = false;
    platform::SceneNode* node = Make("prefab/window/shop_window.json");
    window = node != nullptr ? node->GetComponent<ShopWindow>() : nullptr;
    if (window == nullptr) {
      state.SkipWithError("the shop window template did not load");
      return;
    }
    window->OnCreate(scene);
    window->Refresh();
    for (int i = 0; i < kRebuildFrames + 2; ++i) engine.RunFrame(kStep);
    ready = Listed() == kRows;
    if (!ready) state.SkipWithError("the Normal page does not list the 200 generated rows");
  }
  // The rows listed by the shown group.
  int Listed() const {
    const UIShopPage* page = window->ActivePage();
    const UIShopGroup* group = page != nullptr ? page->ShownGroup() : nullptr;
    if (group == nullptr) return 0;
    int rows = 0;
    for (const UIShopSection* section : group->ShownSections()) rows += static_cast<int>(section->ShownRows().size());
    return rows;
  }
  ShopWindow* window = nullptr;
};

void BM_ShopPageRebuild(benchmark::State& state) {
  Shop game(state);
  if (!game.ready) return;
  for (auto _ : state) {
    game.window->Refresh(0);
    for (int i = 0; i < kRebuildFrames; ++i) game.engine.RunFrame(Shop::kStep);
  }
  if (game.Listed() != kRows) state.SkipWithError("a rebuild lost rows");
  state.counters["listed"] = static_cast<double>(game.Listed());
  state.counters["groups"] = static_cast<double>(game.window->ActivePage()->ListGroup().size());
}
BENCHMARK(BM_ShopPageRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
