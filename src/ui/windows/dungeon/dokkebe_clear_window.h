#pragma once
// The Dokkebe cave's clear: the kills, the rewards on pooled icons, the tickets and the level list
// with the next floor chosen. The parts: "Popup/mapNameLabel", the optional "Popup/killCountLabel",
// "Popup/nextMapNameLabel", "Popup/rewardIconRoot" holding the hidden icon template "IconTemplate",
// and those of ModeReentryWindow.
#include <any>
#include <vector>

#include "ui/windows/dungeon/mode_result_window.h"

namespace ZELRA::Dokkebe {
class DokkebeResultData;
}
namespace Item {
class RewardItemData;
}
namespace platform {
class SceneNode;
}
class UIRewardIconPool;

class DokkebeClearWindow : public ModeReentryWindow {
 public:
  static constexpr const char* ClassName = "DokkebeClearWindow";
  static constexpr int REWARD_ICON_POOL_SIZE = 6;

  void OnCreate(GameScene* scene) override;
  // A DokkebeResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using ModeReentryWindow::Refresh;

  const ZELRA::Dokkebe::DokkebeResultData* Data() const { return data; }

  platform::Label* mapNameLabel = nullptr;
  platform::Label* killCountLabel = nullptr;
  platform::Label* nextMapNameLabel = nullptr;
  UIRewardIconPool* rewardIconPool = nullptr;
  platform::SceneNode* rewardIconRoot = nullptr;

 protected:
  void Awake() override;
  MapType ModeType() const override { return MapType::Dokkebe; }
  GoodsType TicketType() const override { return GoodsType::Dokkebe; }
  const MapInfo* RecordMap() const override;
  const MapInfo* RowAt(int32_t level, MapDifficulty difficulty) const override;
  const MapInfo* RowByKey(int32_t key) const override;
  bool IsMaxLevel(const MapInfo& map) const override;
  // The selected floor's row, else the cleared floor (warned).
  const MapInfo* SelectedRow() const override;
  platform::Label* SelectedNameLabel() const override { return nextMapNameLabel; }
  // Only a Dokkebe record counts.
  const ModeClearData* ClearData(HeroData* hero) const override;
  std::string LogModeName(const MapInfo& row) const override;
  // The cave's table keys its rows by floor.
  int32_t MapKey(const MapInfo& row) const override;

 private:
  void RefreshKillCount();
  void DrawRewards(const std::vector<Item::RewardItemData>* rewards);

  const ZELRA::Dokkebe::DokkebeResultData* data = nullptr;
};
