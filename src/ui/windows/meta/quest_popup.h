#pragma once
// The missions window: daily, repeat (ordinary and summon) and achievement missions by tab, each row
// with its progress, rewards and claim; a claim-all for the open tab; row shortcuts to the feature
// where a mission advances. Reused between openings, keeping its tab.
//
// The template's parts: "Popup/Tabs" (ToggleObjects Tab0..Tab3, in tab order), "Popup/List/Content"
// (the list container; its first child stays in front of the rows), "Popup/List/RowTemplate" (an
// inactive QuestListItem instanced per row), buttons bound to "OnBtnGetAllReward" and "OnClickClose".
#include <cstdint>
#include <optional>
#include <vector>

#include "data/mission_type.h"
#include "data/quick_move.h"
#include "net/network_request_result.h"
#include "ui/framework/ui_window.h"

namespace platform {
class SceneNode;
}
namespace UI {
class ToggleObject;
}
namespace ZELRA::Data {
class IMissionData;
}
class QuestListItem;

class QuestPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "QuestPopup";
  using MissionType = ZELRA::Data::MissionType;
  using MissionRepeatTabType = ZELRA::Data::MissionRepeatTabType;

  struct TabInfo {
    MissionType missionType = MissionType::None;
    MissionRepeatTabType repeatTab = MissionRepeatTabType::None;
    bool operator==(const TabInfo&) const = default;
  };

  QuestPopup();
  QuestPopup(const QuestPopup& other);
  ~QuestPopup() override;

  // Opens the window on the first tab of the type (None keeps the last tab); nothing while a
  // creation runs, a toast while the missions are content-locked.
  static void Show(MissionType missionType);
  static bool IsLoading() { return isLoading; }
  static MissionType OpenPopupPage() { return openPopupPage; }
  static void ResetStatics() {
    isLoading = false;
    openPopupPage = MissionType::None;
  }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void SetPage(const TabInfo& tab);
  void onTab(bool isOn);
  void OnBtnGetAllReward();
  void OnShortCut(ZELRA::Data::QuickMove quickMove);
  void OnRewardComplete();
  void OnUpdateMission(MissionType missionType, int32_t missionId);

  const std::vector<TabInfo>& TabList() const { return tabList; }
  const std::optional<TabInfo>& CurrentPage() const { return currentPage; }
  const std::vector<QuestListItem*>& ListItem() const { return listItem; }
  const std::vector<UI::ToggleObject*>& ListToggle() const { return listToggle; }
  bool PlayReward() const { return playReward; }

  platform::SceneNode* listItemParent = nullptr;
  platform::SceneNode* rowTemplate = nullptr;

 protected:
  void Awake() override;

 private:
  void BuildMissionPage(const TabInfo& tab);
  void BuildAchievementPage();
  QuestListItem* RowAt(size_t index);
  void ShowRow(size_t index, const ZELRA::Data::IMissionData* mission);
  void RefreshRow(QuestListItem* row, const ZELRA::Data::IMissionData* mission);
  void HideRows();
  void SortList();
  void PlaceRows();
  void SendBadges();
  void OnSaveAll(NetworkRequestResult result);

  std::vector<UI::ToggleObject*> listToggle;
  std::vector<QuestListItem*> listItem;
  std::optional<TabInfo> currentPage;
  int idServerWaitWindow = 0;
  bool playReward = false;
  bool tabsBound = false;
  std::vector<TabInfo> tabList;
  std::optional<int32_t> missionListener;

  static inline bool isLoading = false;
  static inline MissionType openPopupPage = MissionType::None;
};
