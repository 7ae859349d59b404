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

}  // namespace SignOutChannel
