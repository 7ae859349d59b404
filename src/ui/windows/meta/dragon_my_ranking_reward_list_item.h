#pragma once
// The player's own row of the Dragon rewards: mark, score and rank, the rewards waiting and the
// claim button in one of its four states.
//
// The template's parts: "Icons/Mine", "Icons/First", "Icons/Second", "Icons/Third" (marks 0 to 3),
// "Score" and "MyRank" (labels), "RewardFrame" with its UIRewardIcon slots under
// "RewardFrame/Rewards", and the buttons "BtnGetReward", "BtnDisableReward", "BtnNoReward" and
// "BtnRewardComplete", bound to their handlers.
#include <array>
#include <optional>
#include <vector>

#include "net/network_request_result.h"
#include "net/server_responses.h"
#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIRewardIcon;

class DragonMyRankingRewardListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "DragonMyRankingRewardListItem";
  using RankUser = Game::Network::Server::RankResponse::RankUser;

  DragonMyRankingRewardListItem() = default;
  DragonMyRankingRewardListItem(const DragonMyRankingRewardListItem& other) : platform::Component(other) {}

  void Refresh(const std::optional<RankUser>& own);
  void SetRank(int rank);
  void SetRankValue(int rank, const std::string& score);
  void SetReward(const RankUser& own);
  void SetBtnReward(const RankUser& own);

  void OnBtnGetReward();
  void OnBtnDisableReward();
  void OnBtnNoReward();
  void OnBtnRewardComplete();
  void OnRankReward(NetworkRequestResult result, const std::optional<Game::Network::Server::RankRewardResponse>& reply);

  // Seconds left to claim the last period's reward; 0 without a ping reply or its Dragon times.
  static int64_t RemainTimeToClaim();

  const std::optional<RankUser>& RankInfo() const { return rankInfo; }
  bool Busy() const { return playButtonAction; }

  std::array<platform::SceneNode*, 4> objIcon{};
  platform::Label* txtScore = nullptr;
  platform::Label* txtMyRank = nullptr;
  platform::SceneNode* objFrameRewardIcons = nullptr;
  std::vector<UIRewardIcon*> listRewardIcon;
  platform::SceneNode* btnGetReward = nullptr;
  platform::SceneNode* btnDisableReward = nullptr;
  platform::SceneNode* btnNoReward = nullptr;
  platform::SceneNode* btnRewardComplete = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindParts();
  bool found = false;
  std::optional<RankUser> rankInfo;
  bool playButtonAction = false;
};
