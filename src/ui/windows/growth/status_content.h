#pragma once
// The page base of the status window (growth, titles, gold training). The window addresses a page by
// its index under the template's "Pages" node and shows one at a time.
#include <functional>

#include "platform/component.h"
#include "ui/hud/new_mark_type.h"

class UserData;

class StatusContent : public platform::Component {
 public:
  StatusContent() = default;
  StatusContent(const StatusContent& other) : platform::Component(other) {}

  // The page's badge; nothing of the window reads it.
  virtual NewMarkType TabNewMark() const = 0;
  // Hands the page the player's data; every opening calls it on every page.
  virtual void init(UserData* userData) = 0;
  // Fills the page; every show runs it.
  virtual void Refresh() = 0;
  // The window is closing.
  virtual void OnClose() = 0;
  // Takes the page off screen, then calls `callback` (when given). A page that must finish work first
  // (a save) overrides it and calls back later.
  virtual void Hide(std::function<void()> callback);

  // Recomputes the status badges for the current hero.
  void RefreshDisableNewMark();
};
