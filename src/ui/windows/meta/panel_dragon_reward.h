#pragma once
// The Dragon rewards: the reward tiers, the player's own reward row and the countdown to the
// claim deadline, redrawn once a second while the panel is shown.
//
// The template's parts: "MyReward" (DragonMyRankingRewardListItem), "CheckTime" (Label) and the
// DragonRankingRewardListItem rows under "List".
#include <vector>

#include "net/server_responses.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Label;
}
class DragonMyRankingRewardListItem;
class DragonRankingRewardListItem;

class PanelDragonReward : public platform::Component {
 public:
  static constexpr const char* ClassName = "PanelDragonReward";

  PanelDragonReward() = default;
  PanelDragonReward(const PanelDragonReward& other) : platform::Component(other) {}

  void Refresh(const Game::Network::Server::RankResponse& reply);
  void SetMyRewardInfo(const std::optional<Game::Network::Server::RankResponse::RankUser>& own);
  void UpdateDragonCheckTime();
  platform::Routine runDragonCheckTime();

  bool Counting() const { return playDragonCheckTime; }

  DragonMyRankingRewardListItem* uiMyRewardInfo = nullptr;
  platform::Label* txtCheckTime = nullptr;
  std::vector<DragonRankingRewardListItem*> listItem;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void FindParts();
  bool found = false;
  bool playDragonCheckTime = false;
  platform::RoutineHandle checkTimeRoutine;
  const platform::WaitForSeconds waitOneSecond{1.0f};
};
