/*
 * Keeps the event button in step with the event schedule. OnEnable looks once and then registers a
 * listener on a static list; each notice hides the button, stops a routine still running and
 * starts a new one if an event qualifies. The routine waits for a scene, checks the map and then
 * shows the button. Disabling or destroying the component takes the listener off again.
 */
#include "ui/hud/ui_event_add_button.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "battle/world/battle_state.h"
#include "core/game_context.h"
#include "data/event_group_data.h"
#include "data/table_manager.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/windows/meta/event_list_item.h"

namespace {

// The listener on NetworkManager::onEventInfo, found again by its button to be taken off.
struct EventInfoListener {
  // The listener list is static and can outlive the button, so the button is looked up at each
  // call instead of being kept as a bare pointer.
  platform::ObjectRef<UiEventAddButton> button;
  void operator()() const {
    if (UiEventAddButton* alive = button.Get()) alive->OnUpdateEventInfo();
  }
};

const ZELRA::Data::EventGroupData* GroupRow(int id) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::EventGroupDataTable>();
  return table != nullptr ? table->GetValue(id) : nullptr;
}

}  // namespace

void UiEventAddButton::Awake() {
  objBtn = UI::FindNode(node(), "Btn");
  imgBtn = UI::FindPart<platform::Image>(node(), "Btn");
  if (objBtn != nullptr) objBtn->SetActive(false);
}

void UiEventAddButton::OnEnable() {
  OnUpdateEventInfo();
  // Taking an old entry off first keeps one listener per button, however often it is enabled.
  Unregister();
  NetworkManager::onEventInfo.push_back(EventInfoListener{platform::ObjectRef<UiEventAddButton>(this)});
}

void UiEventAddButton::OnDisable() {
  StopShowing();
  if (objBtn != nullptr) objBtn->SetActive(false);
  Unregister();
}

void UiEventAddButton::OnDestroy() { Unregister(); }

void UiEventAddButton::Unregister() {
  std::erase_if(NetworkManager::onEventInfo, [this](const std::function<void()>& listener) {
    // The target is null for listeners of other kinds, which therefore stay. Entries whose button
    // is gone are removed along with this one.
    const auto* mine = listener.target<EventInfoListener>();
    return mine != nullptr && (mine->button.Get() == this || !mine->button.IsAlive());
  });
}

void UiEventAddButton::StopShowing() {
  if (routine.IsRunning()) StopRoutine(routine);
  routine = {};
  shownEventId = 0;
}

void UiEventAddButton::OnUpdateEventInfo() {
  // Stopped first, so a routine started for an earlier event cannot show its button after this
  // update.
  StopShowing();
  if (objBtn == nullptr) return;
  objBtn->SetActive(false);
  if (NetworkManager::ContentLock(ContentsType::Event) || NetworkManager::ContentLock(ContentsType::EventAddButton)) return;
  const int id = NetworkManager::GetEventGroupIdEnabledAddButton();
  if (id > 0 && isActiveAndEnabled()) routine = StartRoutine(EnableEventButton(id));
}

platform::Routine UiEventAddButton::EnableEventButton(int enableEventGroupId) {
  GameScene* scene = GameContext::CurrentGameScene();
  while (scene == nullptr) {
    co_await platform::NextFrame{};
    scene = GameContext::CurrentGameScene();
  }
  if (scene->Type() != GameScene::SceneType::Battle || dynamic_cast<IBattleScene*>(scene) == nullptr) co_return;
  const MapType map = BattleState::loadMapType;
  if (map != MapType::Town && map != MapType::Field) co_return;
  const ZELRA::Data::EventGroupData* row = GroupRow(enableEventGroupId);
  if (row != nullptr) UIHelper::SetUISprite(imgBtn, row->addBtnImg);
  // The button stays hidden for one more frame after its sprite is set. StopShowing can still end
  // the routine here, and then nothing is shown.
  co_await platform::NextFrame{};
  if (objBtn != nullptr) objBtn->SetActive(true);
  shownEventId = enableEventGroupId;
}

// Asks for the id afresh instead of using shownEventId, so a tap follows the schedule as it is
// now. Without a table row or a running event under that id, nothing opens.
void UiEventAddButton::OnBtnEvent() {
  const int id = NetworkManager::GetEventGroupIdEnabledAddButton();
  if (id < 1 || GroupRow(id) == nullptr) return;
  const std::map<int, Game::Network::EventInfo> running = NetworkManager::GetDicUIEnableEvent();
  if (const auto info = running.find(id); info != running.end()) EventListItem::OpenEventWindow(info->second);
}
