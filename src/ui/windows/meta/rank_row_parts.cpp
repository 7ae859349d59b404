/*
 * Finds and fills the parts that ranking rows have in common and runs the tap that opens a
 * player's detail. FindRowParts fills the pointers that the setters work on. A tap goes from
 * OnBtnUserInfo to the server and comes back in OnGetUserInfoDetail, with playButtonAction holding
 * off a second request in between. rankInfo supplies the user id on the way out and the rank on
 * the way back.
 */
#include "ui/windows/meta/rank_row_parts.h"

#include "net/network_manager.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/meta/ranking_list_item.h"
#include "ui/windows/meta/user_info_detail_popup.h"

using Game::Network::Server::GetUserInfoDetailResponse;

namespace RankRowParts {

// Stops at the shorter of the span and the path table: a span of four gets no plain mark, and
// entries past the fifth keep what they held.
void FindMarks(const platform::SceneNode* root, std::span<platform::SceneNode*> marks) {
  constexpr const char* kPaths[5] = {"Icons/Mine", "Icons/First", "Icons/Second", "Icons/Third", "Icons/Plain"};
  for (size_t i = 0; i < marks.size() && i < std::size(kPaths); ++i) marks[i] = UI::FindNode(root, kPaths[i]);
}

// An index past the span, or a mark that was not found, leaves the row with no mark.
void ShowMark(std::span<platform::SceneNode* const> marks, size_t shown) {
  for (platform::SceneNode* mark : marks)
    if (mark != nullptr) mark->SetActive(false);
  if (shown < marks.size() && marks[shown] != nullptr) marks[shown]->SetActive(true);
}

void SetPlayerTitle(platform::Label* label, int id) {
  const std::optional<std::string> text = RankingListItem::TitleText(id);
  UI::SetPartActive(label, text.has_value());
  if (text) UIHelper::SetText(label, *text);
}

// Empty when path is not found. Children without a UIRewardIcon are skipped, so an index here can
// differ from the child index.
std::vector<UIRewardIcon*> FindRewardSlots(const platform::SceneNode* root, const char* path) {
  std::vector<UIRewardIcon*> icons;
  if (platform::SceneNode* slots = UI::FindNode(root, path))
    for (size_t i = 0; i < slots->childCount(); ++i)
      if (auto* icon = slots->GetChild(i)->GetComponent<UIRewardIcon>()) icons.push_back(icon);
  return icons;
}

}  // namespace RankRowParts

void RankUserRow::FindRowParts() {
  platform::SceneNode* root = node();
  RankRowParts::FindMarks(root, objIcon);
  txtRank = UI::FindPart<platform::Label>(root, "Icons/Plain/Rank");
  txtPlayerTitle = UI::FindPart<platform::Label>(root, "Title");
  txtName = UI::FindPart<platform::Label>(root, "Name");
}

// Without an entry a tap on the row does nothing, and a late answer keeps the rank the server
// sent.
void RankUserRow::OnDisable() { rankInfo.reset(); }

void RankUserRow::OnDestroy() { rankInfo.reset(); }

void RankUserRow::SetPlayerTitle(int id) { RankRowParts::SetPlayerTitle(txtPlayerTitle, id); }

void RankUserRow::OnBtnUserInfo() {
  if (playButtonAction || !rankInfo || !NetworkManager::HasInstance()) return;
  playButtonAction = true;
  // The answer can arrive after the row is gone, so the callback looks the row up again instead of
  // holding a raw pointer.
  const platform::ObjectRef<RankUserRow> self(this);
  NetworkManager::Instance()->GetUserInfoDetail(
      rankInfo->userId, true,
      [self](NetworkRequestResult result, const std::optional<GetUserInfoDetailResponse>& reply) {
        if (RankUserRow* alive = self.Get()) alive->OnGetUserInfoDetail(result, reply);
      });
}

void RankUserRow::ShowUserInfo() { OnBtnUserInfo(); }

void RankUserRow::OnGetUserInfoDetail(NetworkRequestResult /*result*/,
                                      const std::optional<GetUserInfoDetailResponse>& reply) {
  playButtonAction = false;
  if (!reply) return;
  // The reply is read-only; the copy can take the row's rank.
  GetUserInfoDetailResponse detail = *reply;
  if (rankInfo) detail.rank = rankInfo->rank;
  UserInfoDetailPopup::Show(detail);
}
