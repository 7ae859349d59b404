/*
 * Opens the event list and fills it with rows. Show checks the content lock and the event map,
 * then starts a routine on the UIManager with the scene and the events, which reach the window as
 * the data of Refresh. Awake finds the scroll list and the pool, OnCreate takes the node the rows
 * hang under from the scroll list, and RefreshListItem does nothing until both the pool and that
 * node are there.
 */
#include "ui/windows/meta/event_popup.h"

#include "core/game_context.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/event_list_item.h"

void EventPopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (NetworkManager::ContentLock(ContentsType::Event)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  // Set before the events are read, so a second Show returns at once. The empty case below clears
  // it again; a started opening leaves it set when this method returns.
  isLoading = true;
  Events events = NetworkManager::GetDicUIEnableEvent();
  if (events.empty()) {
    UIAlert::Pop("event_nothing");
    isLoading = false;
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  // The routine runs on after this call, so it takes over the map by move and holds the scene
  // through an ObjectRef instead of a raw pointer.
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<EventPopup, EventPopup::Events>(platform::ObjectRef<GameScene>(scene), std::move(events)));
}

void EventPopup::Awake() {
  UI::UIWindow::Awake();
  scrollRect = UI::FindPart<platform::ScrollRect>(node(), "Popup/List");
  listEventItemPool = UI::FindPart<EventListItemPool>(node(), "Popup/List/Pool");
}

void EventPopup::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  // Rows beyond five stay pooled for the next opening instead of being destroyed.
  if (listEventItemPool != nullptr) listEventItemPool->Initialize(5, false, true);
  platform::RectTransform* content = scrollRect != nullptr ? scrollRect->content() : nullptr;
  listEventItemActiveRoot = content != nullptr ? content->node() : nullptr;
}

void EventPopup::Refresh(const std::any& data) {
  UI::UIWindow::Refresh(data);
  // The pointer form of any_cast gives null for empty data or another type, and the rows then stay
  // as they were.
  if (const auto* events = std::any_cast<Events>(&data)) RefreshListItem(*events);
}

void EventPopup::RefreshListItem(const Events& events) {
  if (listEventItemPool == nullptr || listEventItemActiveRoot == nullptr) return;
  listEventItemPool->Clear();
  for (const auto& [id, info] : events)
    if (EventListItem* row = listEventItemPool->Pop(listEventItemActiveRoot)) row->Refresh(info);
  if (scrollRect != nullptr) scrollRect->SetOffset(initPosition);
}

std::vector<EventListItem*> EventPopup::ShownRows() const {
  std::vector<EventListItem*> rows;
  if (listEventItemActiveRoot == nullptr) return rows;
  for (size_t i = 0; i < listEventItemActiveRoot->childCount(); ++i) {
    platform::SceneNode* child = listEventItemActiveRoot->GetChild(i);
    if (child == nullptr || !child->activeSelf()) continue;
    if (auto* row = child->GetComponent<EventListItem>()) rows.push_back(row);
  }
  return rows;
}
