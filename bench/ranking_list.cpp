// One ranking drawn: a "rank/list" reply of 120 players read from its JSON and drawn into the 50
// rows of the list panel with the own row, the rows sorted by rank. Within 500 us, Release.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "net/server_responses.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/windows/meta/panel_rank_list.h"
#include "ui/windows/meta/ranking_list_item.h"

namespace {

constexpr int kPlayers = 120;
constexpr int kRows = 50;

// A row as its template lays it out: five marks, the rank number and three labels.
void AddRow(platform::Engine& engine, platform::SceneNode* parent, const std::string& name) {
  platform::SceneNode* row = engine.CreateNode(name, parent);
  row->AddComponent<platform::Button>();
  platform::SceneNode* icons = engine.CreateNode("Icons", row);
  for (const char* mark : {"Mine", "First", "Second", "Third", "Plain"}) engine.CreateNode(mark, icons);
  engine.CreateNode("Rank", icons->Find("Plain"))->AddComponent<platform::Label>();
  for (const char* label : {"Title", "Name", "Value"}) engine.CreateNode(label, row)->AddComponent<platform::Label>();
  row->AddComponent<RankingListItem>();
}

// The reply as the server sends it: the players out of order, the caller's own row at 57.
std::string ReplyText() {
  std::vector<int> ranks(kPlayers);
  for (int i = 0; i < kPlayers; ++i) ranks[static_cast<size_t>(i)] = i + 1;
  std::shuffle(ranks.begin(), ranks.end(), std::mt19937(3));
  nlohmann::json top = nlohmann::json::array();
  for (int rank : ranks)
    top.push_back({{"userId", "u" + std::to_string(rank)}, {"rank", rank}, {"nickName", "Player " + std::to_string(rank)},
                   {"titEquip", rank % 4}, {"score", std::to_string(9000000 - rank * 1234)}, {"step", 0}});
  return nlohmann::json{{"top", top}, {"self", top[56]}, {"dgrwinfo", nlohmann::json::array()}, {"scode", 0}}.dump();
}

struct Ranking {
  Ranking() : engine(std::make_unique<platform::ManualClock>()) {
    platform::SceneNode* root = engine.CreateNode("PanelRankList");
    root->SetActive(false);
    platform::SceneNode* list = engine.CreateNode("List", root);
    platform::SceneNode* headings = engine.CreateNode("Headings", list);
    for (const char* heading : {"Combat", "Level", "Dragon"}) engine.CreateNode(heading, headings);
    for (int i = 0; i < kRows; ++i) AddRow(engine, list, "Row" + std::to_string(i));
    AddRow(engine, root, "MyRank");
    panel = root->AddComponent<PanelRankList>();
    root->SetActive(true);
  }
  platform::Engine engine;
  PanelRankList* panel = nullptr;
};

void BM_RankingListDraw(benchmark::State& state) {
  platform::Log::SetSink({});
  Ranking ranking;
  const std::string text = ReplyText();
  for (auto _ : state) {
    const auto reply = nlohmann::json::parse(text).get<Game::Network::Server::RankResponse>();
    ranking.panel->Refresh(RankType::combat, reply);
    benchmark::DoNotOptimize(ranking.panel->listItem.front());
  }
  if (ranking.panel->listItem.front()->RankInfo()->rank > ranking.panel->listItem.back()->RankInfo()->rank)
    state.SkipWithError("the rows are not sorted by rank");
}
BENCHMARK(BM_RankingListDraw)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
