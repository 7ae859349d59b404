#pragma once
// The combat-power and level page of the rankings popup.
//
// The template's parts: those of PageRank and "PanelRankList".
#include "ui/windows/meta/page_rank.h"

class PanelRankList;

class PageCombatLevel : public PageRank {
 public:
  static constexpr const char* ClassName = "PageCombatLevel";

  PageCombatLevel() = default;
  PageCombatLevel(const PageCombatLevel& other) : PageRank(other) {}

  void init(RankCallback callback) override;
  void SetPage(NetworkRequestResult result, RankType rankType,
               const std::optional<Game::Network::Server::RankResponse>& reply) override;

  PanelRankList* panelRankList = nullptr;

 protected:
  void Awake() override;
};
