/*
 * Draws one ranking reply into a fixed set of rows. Refresh hides the headings and rows first,
 * then shows the player's own row, the heading of the ranking's kind and the entries that fit, and
 * at the end orders the row nodes by rank. The sort reorders listItem itself, so an index there is
 * a place in the last sorted list, not in the template.
 */
#include "ui/windows/meta/panel_rank_list.h"

#include <algorithm>

#include "core/log_util.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ranking_list_item.h"

using Game::Network::Server::RankResponse;

void PanelRankList::Awake() { FindParts(); }

void PanelRankList::FindParts() {
  if (found) return;
  found = true;
  platform::SceneNode* root = node();
  uiMyRankInfo = UI::FindPart<RankingListItem>(root, "MyRank");
  listObjRankTitle = {UI::FindNode(root, "Viewport/List/Headings/Combat"),
                      UI::FindNode(root, "Viewport/List/Headings/Level"),
                      UI::FindNode(root, "Viewport/List/Headings/Dragon")};
  listItem.clear();
  if (platform::SceneNode* list = UI::FindNode(root, "Viewport/List"))
    for (size_t i = 0; i < list->childCount(); ++i)
      if (auto* row = list->GetChild(i)->GetComponent<RankingListItem>()) listItem.push_back(row);
}

void PanelRankList::Refresh(RankType rankType, const RankResponse& reply) {
  FindParts();
  for (platform::SceneNode* heading : listObjRankTitle)
    if (heading != nullptr) heading->SetActive(false);
  for (RankingListItem* row : listItem) row->node()->SetActive(false);
  UI::SetPartActive(uiMyRankInfo, false);
  if (reply.self) SetMyRankInfo(rankType, *reply.self);
  // Index into listObjRankTitle: 0 combat, 1 level, 2 dragon. A kind without a case below keeps 0.
  size_t heading = 0;
  switch (rankType) {
    case RankType::level: heading = 1; break;
    case RankType::dragontw: case RankType::dragonlw: heading = 2; break;
    case RankType::dragonrw:
      LogUtil::LogError("PanelRankList.Refresh [RankType.dragonrw] 여기 오면 안되요!!");
      // The rewards kind has no list here; leaving now keeps the headings and the top rows hidden.
      return;
    default: break;
  }
  if (listObjRankTitle[heading] != nullptr) listObjRankTitle[heading]->SetActive(true);
  const size_t shown = reply.top ? std::min(reply.top->size(), listItem.size()) : 0;
  for (size_t i = 0; i < shown; ++i) {
    listItem[i]->node()->SetActive(true);
    listItem[i]->Refresh(rankType, (*reply.top)[i], false);
  }
  std::stable_sort(listItem.begin(), listItem.end(), SortRankListItem);
  // Sibling 0 is left to the headings node, so the first row goes to 1.
  for (size_t i = 0; i < listItem.size(); ++i) listItem[i]->node()->SetSiblingIndex(static_cast<int>(i) + 1);
}

void PanelRankList::SetMyRankInfo(RankType rankType, const RankResponse::RankUser& rankInfo) {
  if (uiMyRankInfo == nullptr) return;
  uiMyRankInfo->node()->SetActive(true);
  uiMyRankInfo->Refresh(rankType, rankInfo, true);
}

bool PanelRankList::SortRankListItem(const RankingListItem* a, const RankingListItem* b) {
  const bool hasA = a->RankInfo().has_value();
  const bool hasB = b->RankInfo().has_value();
  if (hasA != hasB) return hasA;
  // Two empty rows count as equal: the sort needs false both ways round, and being stable it keeps
  // their order.
  if (!hasA) return false;
  return a->RankInfo()->rank < b->RankInfo()->rank;
}
