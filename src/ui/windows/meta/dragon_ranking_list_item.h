#pragma once
// A Dragon rank row that shows the score and the stage in two labels of their own.
//
// The template's parts: the five marks as RankingListItem's, the labels "Rank", "Title", "Name",
// "Score" and "Step", and the row's button, bound to OnBtnUserInfo.
#include <string>

#include "ui/windows/meta/rank_row_parts.h"

class DragonRankingListItem : public RankUserRow {
 public:
  static constexpr const char* ClassName = "DragonRankingListItem";

  DragonRankingListItem() = default;
  DragonRankingListItem(const DragonRankingListItem& other) : RankUserRow(other) {}

  void Refresh(const RankUser& rankInfo, bool myRank);
  void SetRank(bool myRank, int rank);
  void SetRankValue(bool myRank, int rank, const std::string& score, int step);

  platform::Label* txtScore = nullptr;
  platform::Label* txtStep = nullptr;

 protected:
  void Awake() override;

 private:
  void FindParts();
  bool found = false;
};
