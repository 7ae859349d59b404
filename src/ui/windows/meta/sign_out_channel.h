#pragma once
// The sign-in manager's account actions that windows ask for: the sign-out the account-switch
// popup runs before it signs in to the other account, and the options' account page's link, logout
// and forgetting of the stored login. The sign-in manager answers; without a route nothing happens
// and no callback runs.
#include <functional>
#include <string>

#include "net/login_type.h"

namespace SignOutChannel {

using Callback = std::function<void(bool success, const std::string& message)>;
// A link's answer, numbered as the sign-in manager's request results (None, Success, Fail, Cancel).
using LinkCallback = std::function<void(ZELRALoginType loginType, LoginResult result, const std::string& info)>;

// What the sign-in answers for; set with the content types, before any popup can exist.
class Route {
 public:
  virtual ~Route() = default;
  virtual void Logout(Callback callback, bool includeGoogle) = 0;
  virtual void CreateLinking(ZELRALoginType loginType, LinkCallback callback) = 0;
  virtual void ResetLoginInfo() = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// False when no route is set.
bool Logout(Callback callback, bool includeGoogle);
bool CreateLinking(ZELRALoginType loginType, LinkCallback callback);
bool ResetLoginInfo();

}  // namespace SignOutChannel
