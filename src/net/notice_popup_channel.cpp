/*
 * Forwards each popup call to the one installed Route, kept in a plain pointer, so callers need no
 * popup types. Without a route the makers and lookups give nullptr, while Open and Release do
 * nothing.
 */
#include "net/notice_popup_channel.h"

#include <utility>

namespace NoticePopupChannel {

namespace {

Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

platform::SceneNode* SystemRoot() { return route != nullptr ? route->SystemRoot() : nullptr; }

platform::Component* MakeNotice(platform::SceneNode* parent) {
  return route != nullptr ? route->MakeNotice(parent) : nullptr;
}

platform::Component* MakeMaintenance(platform::SceneNode* parent) {
  return route != nullptr ? route->MakeMaintenance(parent) : nullptr;
}

platform::Component* ShownSystemNotice() { return route != nullptr ? route->ShownSystemNotice() : nullptr; }

void Open(platform::Component* popup, const std::string& title, const std::string& message, const std::string& txtBtnOk,
          const std::string& txtBtnCancel, Callback callback, const std::string& strLimitTimeTextFormat,
          int32_t limitTimeSec) {
  // A null popup is dropped too, so the result of a maker that gave nullptr can be passed straight
  // on; its callback is then destroyed uncalled.
  if (route != nullptr && popup != nullptr)
    route->Open(popup, title, message, txtBtnOk, txtBtnCancel, std::move(callback), strLimitTimeTextFormat, limitTimeSec);
}

void Release(platform::Component* popup) {
  if (route != nullptr && popup != nullptr) route->Release(popup);
}

}  // namespace NoticePopupChannel
