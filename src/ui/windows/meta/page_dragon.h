#pragma once
// The Dragon page of the rankings popup: this week, last week and the rewards.
//
// The template's parts: those of PageRank, "PanelRankList" and "PanelDragonReward".
#include "ui/windows/meta/page_rank.h"

class PanelDragonReward;
class PanelRankList;

class PageDragon : public PageRank {
 public:
  static constexpr const char* ClassName = "PageDragon";

  PageDragon() = default;
  PageDragon(const PageDragon& other) : PageRank(other) {}

  void init(RankCallback callback) override;
  void SetPage(NetworkRequestResult result, RankType rankType,
               const std::optional<Game::Network::Server::RankResponse>& reply) override;

  PanelRankList* panelRankList = nullptr;
  PanelDragonReward* panelRewardInfo = nullptr;

 protected:
  void Awake() override;
};
