#pragma once
// The event window: one banner row per running event, placed by the group's sort. A row opens the
// event's own window.
//
// The template's parts: "Popup/List" (ScrollRect with its content) and "Popup/List/Pool"
// (EventListItemPool, holding the row template "ItemTemplate").
#include <any>
#include <map>
#include <vector>

#include "net/event_info.h"
#include "platform/math_types.h"
#include "ui/framework/ui_window.h"

class EventListItem;
class EventListItemPool;
namespace platform {
class ScrollRect;
class SceneNode;
}  // namespace platform

class EventPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EventPopup";
  using Events = std::map<int, Game::Network::EventInfo>;

  EventPopup() = default;
  EventPopup(const EventPopup& other) : UI::UIWindow(other), initPosition(other.initPosition) {}

  // Refused while an opening runs; "content_lock_txt" while Event is locked; "event_nothing" when
  // no event runs.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  // The data is the running events (EventPopup::Events).
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void RefreshListItem(const Events& events);

  // The shown rows in their list order.
  std::vector<EventListItem*> ShownRows() const;

  platform::ScrollRect* scrollRect = nullptr;
  EventListItemPool* listEventItemPool = nullptr;
  // Where the content goes back after each fill.
  platform::Vector2 initPosition{};

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  platform::SceneNode* listEventItemActiveRoot = nullptr;
};
