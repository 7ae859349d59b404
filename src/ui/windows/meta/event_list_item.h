#pragma once
// One banner row of a running event: its banner (or title), remaining time and closing dates. The
// event window lists them from its pool; the event attendance, pass and shop windows show one as
// their header.
//
// The template's parts (content/templates/part/event_list_item.json): "Banner" (image), "Title",
// "Info" (the dates), "RemainCount" (labels) and the optional "BtnSelect" button that opens the event.
#include <string>

#include "core/object_pool.h"
#include "net/event_info.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class EventListItem : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "EventListItem";

  EventListItem() = default;
  EventListItem(const EventListItem& other) : Component(other), IPoolItem(other) {}

  // Shows the event and moves the row to the child position of its group's sort.
  void Refresh(const Game::Network::EventInfo& info);
  // The banner sprite when it exists, else the title text.
  void SetBanner(const std::string& spriteName, const std::string& titleId);
  void UpdateInfo(const Game::Network::EventInfo& info);
  // Opens the event's own window by its type.
  void OnBtnSelect();
  // Opens the window of the event's type; None (or no group row) opens nothing.
  static void OpenEventWindow(const Game::Network::EventInfo& info);

  const Game::Network::EventInfo& Info() const { return eventInfo; }

  void OnCreat() override {}
  void OnPop() override;
  void OnPush() override;
  void OnPoolDestroy() override {}

  platform::Image* imgBanner = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::Label* txtInfo = nullptr;
  platform::Label* txtRemainCount = nullptr;

 protected:
  void Awake() override { FindParts(); }

 private:
  void FindParts();
  bool partsFound_ = false;
  Game::Network::EventInfo eventInfo;
};

// The event window's rows, made from the window's row template.
class EventListItemPool : public ComponentPool<EventListItem> {
 public:
  static constexpr const char* ClassName = "EventListItemPool";
  // The row template: a child of the pool's node by this path, unless one is set.
  std::string prefabPath = "ItemTemplate";
  void FindPrefab();

 protected:
  void Awake() override { FindPrefab(); }
};
