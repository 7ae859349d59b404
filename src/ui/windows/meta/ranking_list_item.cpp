/*
 * Turns one ranking entry into a visible row. Refresh copies the entry, lets SetRank choose the
 * mark and SetRankValue build the value text, and leaves the copy in rankInfo for the inherited
 * tap. The local player's row takes the same path with myRank set. The static text helpers need no
 * row, so other rows can call them.
 */
#include "ui/windows/meta/ranking_list_item.h"

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/player_title_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/chat_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void RankingListItem::Awake() { FindParts(); }

// Called from both Awake and Refresh, whichever comes first; found keeps the later calls from
// searching the tree again.
void RankingListItem::FindParts() {
  if (found) return;
  found = true;
  FindRowParts();
  txtRankValue = UI::FindPart<platform::Label>(node(), "Value");
}

std::optional<std::string> RankingListItem::TitleText(int id) {
  const auto* table = TableManager::Instance()->GetTable<PlayerTitleDataTable>();
  const PlayerTitleData* row = table != nullptr ? table->GetValue(id) : nullptr;
  if (row == nullptr) return std::nullopt;
  // txtColor fills the whole opening tag between the angle brackets, so it has to be a colour tag
  // that the fixed closing tag matches.
  return core::Format("<{0}>{1}</color>", row->txtColor, StringManager::Instance()->GetText(row->titleName));
}

std::string RankingListItem::Inert(std::string_view serverText) { return ChatManager::NoParse(serverText); }

std::string RankingListItem::ScoreText(const std::string& score) {
  return Inert(StringManager::Instance()->GetDigitStringWithUnitForStringValue(score, 2));
}

void RankingListItem::Refresh(RankType rankType, const RankUser& info, bool myRank) {
  FindParts();
  rankInfo = info;
  playButtonAction = false;
  if (myRank && rankInfo->rank < 1) {
    // Not ranked yet: the row shows the local player.
    if (const HeroData* hero = GameContext::GetCurrentHeroData()) {
      // Only the row's copy is changed; the caller's entry stays as it was.
      rankInfo->userId = hero->userId;
      rankInfo->titEquip = hero->titleInfo.EquipId();
      rankInfo->nickName = hero->name;
    }
  }
  SetRank(myRank, rankInfo->rank);
  SetPlayerTitle(rankInfo->titEquip);
  UIHelper::SetText(txtName, Inert(rankInfo->nickName));
  if (rankInfo->rank >= 1)
    SetRankValue(myRank, rankInfo->rank, rankType, rankInfo->score, rankInfo->step);
  else
    UIHelper::SetText(txtRankValue, StringManager::Instance()->GetText("rank_not_register"));
}

void RankingListItem::SetRank(bool myRank, int rank) {
  // Ranks 1 to 3 are their own mark index, even on the player's own row. Own rank 2 gives mark 2,
  // own rank 57 gives mark 0, and another player's 57 gives mark 4.
  const size_t shown = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank) : myRank ? 0 : 4;
  RankRowParts::ShowMark(objIcon, shown);
  // The rank label sits under the plain mark, so its text matters only when that mark is shown.
  if (shown == 4) UIHelper::SetText(txtRank, std::to_string(rank));
}

void RankingListItem::SetRankValue(bool myRank, int rank, RankType rankType, const std::string& score, int step) {
  StringManager* texts = StringManager::Instance();
  const std::string number = ScoreText(score);
  const char* format = "rank_combat";
  // dragonrw has no case of its own and keeps the rank_combat format.
  switch (rankType) {
    case RankType::dragontw: case RankType::dragonlw: format = "dragon_score"; break;
    case RankType::combat: format = "rank_combat_max_format"; break;
    case RankType::level: format = "rank_level"; break;
    default: break;
  }
  std::string text = texts->GetText(format, false, {number});
  // The own row's second line is the rank, which mark 0 does not spell out; the step appears only
  // on other players' rows.
  if (myRank)
    text += "\n" + texts->GetText("nrank", false, {std::to_string(rank)});
  else if (rankType == RankType::dragontw || rankType == RankType::dragonlw)
    text += "\n" + texts->GetText("dragon_stage_info", false, {std::to_string(step)});
  UIHelper::SetText(txtRankValue, text);
}
