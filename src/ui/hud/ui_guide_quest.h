#pragma once
// The guide-quest panel of the tutorial group (group 1): one card, shown on the town and the field
// maps while the tutorial runs. The window manager holds it (UIManager::uiGuideQuest) beside the
// panel of the other groups; both are made from one template when the UI root is made.
//
// Parts by path: "Panel" and the card "Panel/Card" (UiGuideQuestGroup).
#include <functional>

#include "platform/component.h"
#include "battle/world/map_type.h"

class UiGuideQuestGroup;
namespace UI {
class UIManager;
}
namespace platform {
class SceneNode;
}

class UiGuideQuest : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiGuideQuest";
  // The template that holds both guide-quest panels.
  static constexpr const char* PREFAB_ADDRESS = "prefab/widget/guide_quest";

  UiGuideQuest() = default;
  UiGuideQuest(const UiGuideQuest& other) : Component(other) {}

  // Loads the template and puts both panels under the manager's floating root, linked on the
  // manager; nothing when they are already there.
  static void AttachPanels(UI::UIManager& manager);

  // On Town and Field the panel shows, and its card while group 1 has a quest in progress.
  void Show(MapType mapType);
  void Hide();
  // The progress notification: the card refreshes while panel and card are on.
  void OnUpdateGuideQuest();

  // The guide quests' progress notification, shared by the panels (the model raises one callback).
  static int AddProgressListener(std::function<void()> listener);
  static void RemoveProgressListener(int id);

  platform::SceneNode* objPanel = nullptr;
  UiGuideQuestGroup* uiTutoGuideQuestGroups = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  int progressListener = 0;
};
