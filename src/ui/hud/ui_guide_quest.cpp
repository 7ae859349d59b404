/*
 * Shows the tutorial quest card on town and field maps and refreshes it when quest progress is
 * reported. The model has one static callback, so a shared listener list passes each report on to
 * the panels, which join it in Awake and leave it in OnDestroy. Show decides what is visible;
 * progress reports only refresh what is already on.
 */
#include "ui/hud/ui_guide_quest.h"

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "data/guide_quest_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_guide_quest_data.h"
#include "platform/callback_list.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_guide_quest_add.h"
#include "ui/hud/ui_guide_quest_group.h"

namespace {

// A function-local static is built on first use, so registration does not depend on the order in
// which globals are initialised.
platform::CallbackList<>& ProgressListeners() {
  static platform::CallbackList<> listeners;
  return listeners;
}

}  // namespace

int UiGuideQuest::AddProgressListener(std::function<void()> listener) {
  const int id = ProgressListeners().Add(std::move(listener));
  // Setting the same forwarder on each add does no harm, and it restores the callback after the
  // last removal has cleared it.
  HeroGuideQuestData::onUpdateTutorialGuideQuest = [] { ProgressListeners().Invoke(); };
  return id;
}

void UiGuideQuest::RemoveProgressListener(int id) {
  ProgressListeners().Remove(id);
  // The callback goes only with the last listener; clearing it earlier would cut off the panels
  // still registered.
  if (ProgressListeners().empty()) HeroGuideQuestData::onUpdateTutorialGuideQuest = nullptr;
}

void UiGuideQuest::AttachPanels(UI::UIManager& manager) {
  if (manager.uiGuideQuest != nullptr || !ResourceManager::HasInstance()) return;
  const platform::ObjectRef<UI::UIManager> owner(&manager);
  ResourceManager::Instance()->LoadPrefab(PREFAB_ADDRESS, [owner](bool success, platform::SceneNode* prefab) {
    UI::UIManager* ui = owner.Get();
    // The checks are repeated because the load may finish later: the manager may be gone, or
    // another request may have attached the panels first, and a second set would be made.
    if (!success || prefab == nullptr || ui == nullptr || ui->uiGuideQuest != nullptr) return;
    platform::SceneNode* parent = ui->GetUIRoot(UI::UIWidget::AttachRootType::Floating);
    platform::SceneNode* made = platform::Instantiate(*prefab, parent != nullptr ? parent : ui->node());
    if (made == nullptr) return;
    ui->uiGuideQuest = made->GetComponentInChildren<UiGuideQuest>(true);
    ui->uiGuideQuestAdd = made->GetComponentInChildren<UiGuideQuestAdd>(true);
  });
}

void UiGuideQuest::Awake() {
  FindParts();
  // Zero means not registered. The lambda holds a bare this, so OnDestroy has to remove it before
  // the panel goes.
  if (progressListener == 0) progressListener = AddProgressListener([this] { OnUpdateGuideQuest(); });
}

void UiGuideQuest::OnDestroy() {
  if (progressListener != 0) RemoveProgressListener(progressListener);
  progressListener = 0;
}

void UiGuideQuest::FindParts() {
  if (objPanel == nullptr) objPanel = UI::FindNode(node(), "Panel");
  if (uiTutoGuideQuestGroups == nullptr) uiTutoGuideQuestGroups = UI::FindPart<UiGuideQuestGroup>(node(), "Panel/Card");
}

void UiGuideQuest::Show(MapType mapType) {
  FindParts();
  const bool shown = mapType == MapType::Town || mapType == MapType::Field;
  if (objPanel != nullptr) objPanel->SetActive(shown);
  if (uiTutoGuideQuestGroups == nullptr) return;
  // The card goes off first, so each early return below leaves it hidden.
  uiTutoGuideQuestGroups->node()->SetActive(false);
  if (!shown) return;
  HeroData* hero = GameContext::GetCurrentHeroData();
  HeroGuideQuestInfo* tutorial =
      hero != nullptr
          ? hero->guideQuestInfo.GetGuideQuestInfo(ZELRA::Data::GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID)
          : nullptr;
  if (tutorial == nullptr || tutorial->GetProgressInfo() == nullptr) return;
  uiTutoGuideQuestGroups->node()->SetActive(true);
  uiTutoGuideQuestGroups->Refresh(ZELRA::Data::GuideQuestDataTable::TUTORIAL_GUIDE_QUEST_GROUP_ID);
}

void UiGuideQuest::Hide() {
  FindParts();
  if (objPanel != nullptr) objPanel->SetActive(false);
  if (uiTutoGuideQuestGroups != nullptr) uiTutoGuideQuestGroups->node()->SetActive(false);
}

void UiGuideQuest::OnUpdateGuideQuest() {
  if (objPanel == nullptr || uiTutoGuideQuestGroups == nullptr) return;
  if (objPanel->activeSelf() && uiTutoGuideQuestGroups->node()->activeSelf()) uiTutoGuideQuestGroups->Refresh();
}
