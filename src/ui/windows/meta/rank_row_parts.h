#pragma once
// What the rank rows share: the rank marks under "Icons", the title label, the reward slots, and
// the row of one ranked player whose tap asks the server for the player's detail.
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "net/network_request_result.h"
#include "net/server_responses.h"
#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class UIRewardIcon;

namespace RankRowParts {

// Finds the first marks.size() of "Icons/Mine", "Icons/First", "Icons/Second", "Icons/Third",
// "Icons/Plain", in that order.
void FindMarks(const platform::SceneNode* root, std::span<platform::SceneNode*> marks);
// Hides every mark, then shows marks[shown].
void ShowMark(std::span<platform::SceneNode* const> marks, size_t shown);
// The title's rich text on the label; the label hidden when the title has no row.
void SetPlayerTitle(platform::Label* label, int id);
// The UIRewardIcon slots under path, in child order.
std::vector<UIRewardIcon*> FindRewardSlots(const platform::SceneNode* root, const char* path);

}  // namespace RankRowParts

// The row of one ranked player: the five marks, "Icons/Plain/Rank", "Title" and "Name", the
// player's entry while shown, and a tap (bound to OnBtnUserInfo) that asks for the player's detail,
// one request at a time, and opens it with the row's rank.
class RankUserRow : public platform::Component {
 public:
  using RankUser = Game::Network::Server::RankResponse::RankUser;

  RankUserRow() = default;
  RankUserRow(const RankUserRow& other) : platform::Component(other) {}

  void SetPlayerTitle(int id);
  void OnBtnUserInfo();
  void ShowUserInfo();
  void OnGetUserInfoDetail(NetworkRequestResult result,
                           const std::optional<Game::Network::Server::GetUserInfoDetailResponse>& reply);

  const std::optional<RankUser>& RankInfo() const { return rankInfo; }
  bool Busy() const { return playButtonAction; }

  std::array<platform::SceneNode*, 5> objIcon{};
  platform::Label* txtRank = nullptr;
  platform::Label* txtPlayerTitle = nullptr;
  platform::Label* txtName = nullptr;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  // The marks, the rank, title and name labels.
  void FindRowParts();

  std::optional<RankUser> rankInfo;
  bool playButtonAction = false;
};
