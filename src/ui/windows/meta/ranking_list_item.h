#pragma once
// One row of a ranking: the rank mark, the player's title, name and ranked value, and a tap that
// asks the server for the player's detail.
//
// The template's parts: "Icons/Mine", "Icons/First", "Icons/Second", "Icons/Third", "Icons/Plain"
// (the five marks), the labels "Rank" (on the plain mark), "Title", "Name" and "Value", and the
// row's button, bound to OnBtnUserInfo.
#include <optional>
#include <string>
#include <string_view>

#include "ui/windows/meta/rank_row_parts.h"
#include "ui/windows/meta/rank_type.h"

class RankingListItem : public RankUserRow {
 public:
  static constexpr const char* ClassName = "RankingListItem";

  RankingListItem() = default;
  RankingListItem(const RankingListItem& other) : RankUserRow(other) {}

  void Refresh(RankType rankType, const RankUser& rankInfo, bool myRank);
  void SetRank(bool myRank, int rank);
  void SetRankValue(bool myRank, int rank, RankType rankType, const std::string& score, int step);

  // Shared with the Dragon rows. The player's title as rich text from the title table, none
  // without a row; a server text shown as plain text; a score as its comma or unit form.
  static std::optional<std::string> TitleText(int id);
  static std::string Inert(std::string_view serverText);
  static std::string ScoreText(const std::string& score);

  platform::Label* txtRankValue = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool found = false;
};
