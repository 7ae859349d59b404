#pragma once
// The Chaos tower's result windows: the clear window shows the run's rewards and first-clear rewards
// and offers the next level; the fail window (chaos_fail_window.h) offers the same level again.
// ChaosReentryWindow holds what both read from the tower's record and rows.
//
// ChaosClearWindow's parts: "Popup/mapNameNRewardTitleLabel", "Popup/rewardIcons" and
// "Popup/firstRewardObj/firstRewardIcons" (their UIRewardIcon children in order), "Popup/firstRewardObj",
// "Popup/nextMapNameLabel", the optional "Popup/difficultyToggles" (ToggleObject children, Normal first),
// and the parts of ModeReentryWindow.
#include <any>
#include <vector>

#include "ui/windows/dungeon/mode_result_window.h"

class ChaosResultData;
class UIRewardIcon;
namespace Item {
class RewardItemData;
}
namespace platform {
class SceneNode;
}
namespace UI {
class ToggleObject;
}

class ChaosReentryWindow : public ModeReentryWindow {
 public:
  const ChaosResultData* Data() const { return data; }

 protected:
  MapType ModeType() const override { return MapType::Chaos; }
  GoodsType TicketType() const override { return GoodsType::Chaos; }
  const MapInfo* RecordMap() const override;
  const MapInfo* RowAt(int32_t level, MapDifficulty difficulty) const override;
  const MapInfo* RowByKey(int32_t key) const override;
  bool IsMaxLevel(const MapInfo& map) const override;
  const MapInfo* SelectedRow() const override;
  std::string LogModeName(const MapInfo& row) const override;

  // The record in the data, or none.
  static const ChaosResultData* ReadRecord(const std::any& uiData);
  // Switches on the toggle of the run's difficulty when there is one.
  void ShowDifficulty(const std::vector<UI::ToggleObject*>& toggles) const;

  const ChaosResultData* data = nullptr;
};

class ChaosClearWindow : public ChaosReentryWindow {
 public:
  static constexpr const char* ClassName = "ChaosClearWindow";

  // A ChaosResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using ChaosReentryWindow::Refresh;

  platform::Label* mapNameNRewardTitleLabel = nullptr;
  std::vector<UIRewardIcon*> rewardIcons;
  std::vector<UIRewardIcon*> firstRewardIcons;
  platform::SceneNode* firstRewardObj = nullptr;
  platform::Label* nextMapNameLabel = nullptr;
  std::vector<UI::ToggleObject*> difficultyToggles;

 protected:
  void Awake() override;
  platform::Label* SelectedNameLabel() const override { return nextMapNameLabel; }

 private:
  // Reward i on icon i; the icons past the list are hidden, the rewards past the icons only reported.
  static void DrawRewards(const std::vector<Item::RewardItemData>* rewards, const std::vector<UIRewardIcon*>& icons);
};
