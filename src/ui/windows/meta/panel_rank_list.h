#pragma once
// The shared list of a ranking: the column heading of its kind, the rows of the top list sorted by
// rank (as many as the layout holds) and the player's own row.
//
// The template's parts: "MyRank" (a RankingListItem), "List/Headings/Combat", "List/Headings/Level"
// and "List/Headings/Dragon" (the headings), and the RankingListItem rows under "List" after the
// headings.
#include <array>
#include <vector>

#include "net/server_responses.h"
#include "platform/component.h"
#include "ui/windows/meta/rank_type.h"

namespace platform {
class SceneNode;
}
class RankingListItem;

class PanelRankList : public platform::Component {
 public:
  static constexpr const char* ClassName = "PanelRankList";

  PanelRankList() = default;
  PanelRankList(const PanelRankList& other) : platform::Component(other) {}

  void Refresh(RankType rankType, const Game::Network::Server::RankResponse& reply);
  void SetMyRankInfo(RankType rankType, const Game::Network::Server::RankResponse::RankUser& rankInfo);
  // A row without a player goes after one with a player; two players go by ascending rank.
  static bool SortRankListItem(const RankingListItem* a, const RankingListItem* b);

  RankingListItem* uiMyRankInfo = nullptr;
  std::array<platform::SceneNode*, 3> listObjRankTitle{};
  std::vector<RankingListItem*> listItem;

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool found = false;
};
