/*
 * Draws one Dragon rank row from a RankUser. Refresh finds the parts if needed, keeps a copy of
 * the entry and passes its fields on to the mark, title, name, score and step labels. The myRank
 * flag changes both the mark and the meaning of the step label.
 */
#include "ui/windows/meta/dragon_ranking_list_item.h"

#include "core/string_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/ranking_list_item.h"

void DragonRankingListItem::Awake() { FindParts(); }

void DragonRankingListItem::FindParts() {
  if (found) return;
  found = true;
  FindRowParts();
  txtScore = UI::FindPart<platform::Label>(node(), "Score");
  txtStep = UI::FindPart<platform::Label>(node(), "Step");
}

void DragonRankingListItem::Refresh(const RankUser& info, bool myRank) {
  FindParts();
  rankInfo = info;
  playButtonAction = false;
  SetRank(myRank, rankInfo->rank);
  SetPlayerTitle(rankInfo->titEquip);
  UIHelper::SetText(txtName, RankingListItem::Inert(rankInfo->nickName));
  SetRankValue(myRank, rankInfo->rank, rankInfo->score, rankInfo->step);
}

void DragonRankingListItem::SetRank(bool myRank, int rank) {
  // Rank 0 falls on mark 0 too.
  size_t shown = 4;
  // Rank 2 takes mark 2 and a negative rank mark 0. Rank 12 takes mark 4 with its number, or mark
  // 0 in the player's own row.
  if (rank <= 3)
    shown = static_cast<size_t>(rank < 0 ? 0 : rank);
  else if (myRank)
    shown = 0;
  RankRowParts::ShowMark(objIcon, shown);
  if (shown == 4) UIHelper::SetText(txtRank, std::to_string(rank));
}

void DragonRankingListItem::SetRankValue(bool myRank, int rank, const std::string& score, int step) {
  StringManager* texts = StringManager::Instance();
  UIHelper::SetText(txtScore, texts->GetText("dragon_score", false, {RankingListItem::ScoreText(score)}));
  // The player's own row gives its rank here, as mark 0 comes without a number; other rows show
  // the stage.
  UIHelper::SetText(txtStep, myRank ? texts->GetText("nrank", false, {std::to_string(rank)})
                                    : texts->GetText("dragon_stage_info", false, {std::to_string(step)}));
}
