/*
 * Passes account requests to the Route set last, so callers need not know who serves them; the
 * returned bool says only that a route was there, and a logout's or link's outcome comes through
 * its callback.
 */
#include "ui/windows/meta/sign_out_channel.h"

#include <utility>

namespace SignOutChannel {

namespace {

Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

bool Logout(Callback callback, bool includeGoogle) {
  if (route == nullptr) return false;
  route->Logout(std::move(callback), includeGoogle);
  return true;
}

bool CreateLinking(ZELRALoginType loginType, LinkCallback callback) {
  if (route == nullptr) return false;
  route->CreateLinking(loginType, std::move(callback));
  return true;
}

bool ResetLoginInfo() {
  if (route == nullptr) return false;
  route->ResetLoginInfo();
  return true;
}

}  // namespace SignOutChannel
