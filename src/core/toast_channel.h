#pragma once
// Toasts raised from below the windows: the model, the battle and the network pop a line by text
// key, and the window manager routes it to the alert window. Without a route (bare tests, tools)
// a toast is dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "model/items/goods_type.h"

namespace ToastChannel {

// What the window floor answers for; set once the window manager is up.
class Route {
 public:
  virtual ~Route() = default;
  virtual void Pop(const std::string& stringKey, bool playSound, const std::string& spriteName,
                   std::vector<std::string> param) = 0;
  virtual void Pop(GoodsType wealthType, const std::string& stringKey, bool playSound, std::vector<std::string> param) = 0;
  virtual void PopText(const std::string& stringText, bool playSound) = 0;
  virtual void PopWithRepeatCheck(const std::string& stringKey, bool playSound, const std::string& spriteName) = 0;
  virtual void NotEnoughPop(GoodsType wealthType, bool playSound) = 0;
  virtual void GetItemPop(int32_t itemNo, int64_t itemCount) = 0;
};

// Not owned; nullptr clears the route.
void SetRoute(Route* route);

void Pop(const std::string& stringKey, bool playSound = false, const std::string& spriteName = "",
         std::vector<std::string> param = {});
void Pop(GoodsType wealthType, const std::string& stringKey, bool playSound = false, std::vector<std::string> param = {});
void PopText(const std::string& stringText, bool playSound = false);
// Shows the key only when it was not shown in the last 10 s.
void PopWithRepeatCheck(const std::string& stringKey, bool playSound = false, const std::string& spriteName = "");
void NotEnoughPop(GoodsType wealthType, bool playSound = true);
void GetItemPop(int32_t itemNo, int64_t itemCount);

// "{0:#,###}": thousands separators, no decimals, empty for 0.
std::string FormatAmount(int64_t amount);

}  // namespace ToastChannel
