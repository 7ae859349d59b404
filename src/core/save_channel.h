#pragma once
// The save button asked for from below the windows: the save road saves on pause and quit, and
// saves before it sends the player to the store. The HUD answers with its shared save; without a
// route (bare tests, tools) nothing saves and no callback runs.
#include <functional>

namespace SaveChannel {

using Callback = std::function<void(bool success)>;

// What the HUD answers for; set with the HUD's types.
class Route {
 public:
  virtual ~Route() = default;
  virtual bool TrySaveShared(Callback callback) = 0;
  virtual bool TrySave(Callback callback) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

// The save button's save on its shared object, only when that object exists; false (and no call
// back) when it does not.
bool TrySaveShared(Callback callback = nullptr);
// The save button's save on its shared object, made when missing.
bool TrySave(Callback callback);

}  // namespace SaveChannel
