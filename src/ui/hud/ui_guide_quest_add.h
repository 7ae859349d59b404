#pragma once
// The guide-quest panel of every group but the tutorial: one card per group from the first card
// on, the daily group only once the tutorial has ended, and a once-a-second watch that brings the
// daily group's new cycle or next quest on screen.
//
// Parts by path: "Panel", the tutorial marker "Panel/TutoGuide" and the cards, every
// UiGuideQuestGroup under "Panel/Cards" in order.
#include <cstdint>
#include <vector>

#include "battle/world/map_type.h"
#include "platform/component.h"
#include "platform/routine.h"

class UiGuideQuestGroup;
namespace platform {
class SceneNode;
}

class UiGuideQuestAdd : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiGuideQuestAdd";

  UiGuideQuestAdd() = default;
  UiGuideQuestAdd(const UiGuideQuestAdd& other) : Component(other) {}

  void Show(MapType mapType);
  // Panel and cards off; the watch keeps running.
  void Hide();
  // The card that is on and shows group 2, or none.
  UiGuideQuestGroup* GetUiDailyRepeatQuest() const;
  void OnUpdateGuideQuest();

  bool IsRunning() const { return isRunning; }

  platform::SceneNode* objPanel = nullptr;
  platform::SceneNode* objTutoGuide = nullptr;
  std::vector<UiGuideQuestGroup*> listUiGuideQuestGroups;
  platform::WaitForSeconds waitOneSec{1.0f};

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  platform::Routine CheckDailyRepeat();

  bool isRunning = false;
  bool partsFound = false;
  platform::RoutineHandle routine;
  int progressListener = 0;
};
