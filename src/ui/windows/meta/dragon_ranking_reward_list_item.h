#pragma once
// One reward tier of the Dragon ranking: its mark, its description and its rewards.
//
// The template's parts: the five marks as RankingListItem's ("Icons/..."), "Icons/Plain/Rank",
// "Desc" (Label) and the UIRewardIcon slots under "Rewards", in order.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/server_responses.h"
#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIRewardIcon;

class DragonRankingRewardListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "DragonRankingRewardListItem";
  using DragonRankRewardInfo = Game::Network::Server::RankResponse::DragonRankRewardInfo;

  DragonRankingRewardListItem() = default;
  DragonRankingRewardListItem(const DragonRankingRewardListItem& other) : platform::Component(other) {}

  void Refresh(const DragonRankRewardInfo& tier);
  void SetRank(int group);
  void SetDesc(const std::string& rank, const std::string& percent);
  void SetReward(const std::optional<Game::Network::Server::IntArrays>& reward);
  // Hides every slot, then shows slot i for each entry i with an item number and a count above 0.
  static void FillRewardSlots(const std::vector<UIRewardIcon*>& slots,
                              const std::optional<Game::Network::Server::IntArrays>& reward);

  const std::optional<DragonRankRewardInfo>& RewardInfo() const { return rewardInfo; }

  std::array<platform::SceneNode*, 5> objIcon{};
  platform::Label* txtRank = nullptr;
  platform::Label* txtGroupDesc = nullptr;
  std::vector<UIRewardIcon*> listRewardIcon;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void FindParts();
  bool found = false;
  std::optional<DragonRankRewardInfo> rewardInfo;
};
