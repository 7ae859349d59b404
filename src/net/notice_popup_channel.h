#pragma once
// The system popups of the game-server client, made by the window floor from their built-in
// templates: the client's own notice (made once under its parent, opened again and again, dropped
// when answered), the single maintenance notice, and the countdown on the system notice already
// shown. Without a route (bare tests, tools) no popup is made.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Component;
class SceneNode;
}  // namespace platform

namespace NoticePopupChannel {

// The answer: Cancel 0, Ok 1, LimitTime 2 (the countdown ran out).
using Callback = std::function<void(int response)>;
inline constexpr int LIMIT_TIME = 2;

// What the window floor answers for; set with the popups' types.
class Route {
 public:
  virtual ~Route() = default;
  virtual platform::SceneNode* SystemRoot() = 0;
  virtual platform::Component* MakeNotice(platform::SceneNode* parent) = 0;
  virtual platform::Component* MakeMaintenance(platform::SceneNode* parent) = 0;
  virtual platform::Component* ShownSystemNotice() = 0;
  virtual void Open(platform::Component* popup, const std::string& title, const std::string& message,
                    const std::string& txtBtnOk, const std::string& txtBtnCancel, Callback callback,
                    const std::string& strLimitTimeTextFormat, int32_t limitTimeSec) = 0;
  virtual void Release(platform::Component* popup) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// The window manager's System root; nullptr without one.
platform::SceneNode* SystemRoot();
// A new notice under parent; nullptr without its template.
platform::Component* MakeNotice(platform::SceneNode* parent);
// The maintenance notice under parent; nullptr while one exists or without its template. It goes
// by itself once answered.
platform::Component* MakeMaintenance(platform::SceneNode* parent);
// The popup on screen that shows the system notice, or nullptr.
platform::Component* ShownSystemNotice();
// Opens a popup made here. A button shows only with a text; with a countdown format ("{0}" takes
// the seconds) the popup answers LIMIT_TIME after limitTimeSec seconds.
void Open(platform::Component* popup, const std::string& title, const std::string& message, const std::string& txtBtnOk,
          const std::string& txtBtnCancel, Callback callback, const std::string& strLimitTimeTextFormat = "",
          int32_t limitTimeSec = 0);
// Drops a popup made here: its countdown stops and it goes.
void Release(platform::Component* popup);

}  // namespace NoticePopupChannel
