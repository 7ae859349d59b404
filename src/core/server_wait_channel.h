#pragma once
// The wait spinner asked for from below the windows: a request that blocks the player holds a
// reference while it runs. The window floor shows the spinner; without a route (bare tests, tools)
// nothing shows and a reference is 0.

namespace ServerWaitChannel {

// What the window floor answers for; set with the spinner's type.
class Route {
 public:
  virtual ~Route() = default;
  virtual int Pop() = 0;
  virtual void Close(int referenceId) = 0;
  virtual bool IsShow() = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// Takes a reference; the spinner shows with the first. 0 when nothing can show it.
int Pop();
// Releases a reference; the spinner hides when none is left. An id not held changes nothing.
void Close(int referenceId);
bool IsShow();

}  // namespace ServerWaitChannel
