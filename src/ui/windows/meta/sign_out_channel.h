#pragma once
// The sign-out the account-switch popup asks for before it signs in to the other account. The
// sign-in manager answers it; without a route nothing is signed out and no callback runs.
#include <functional>
#include <string>

namespace SignOutChannel {

using Callback = std::function<void(bool success, const std::string& message)>;

// What the sign-in answers for; set with the content types, before any popup can exist.
class Route {
 public:
  virtual ~Route() = default;
  virtual void Logout(Callback callback, bool includeGoogle) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// False when no route is set.
bool Logout(Callback callback, bool includeGoogle);

}  // namespace SignOutChannel
