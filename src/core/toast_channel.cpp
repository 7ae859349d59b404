/*
 * Forwards toast requests to the one registered route; the pointer is tested at each call and
 * nothing is queued for a route set later.
 */
#include "core/toast_channel.h"

#include <utility>

#include "core/composite_format.h"

namespace ToastChannel {

namespace {

Route* route = nullptr;

}  // namespace

void SetRoute(Route* next) { route = next; }

// param is taken by value and moved on, so this step adds no second copy of the list.
void Pop(const std::string& stringKey, bool playSound, const std::string& spriteName, std::vector<std::string> param) {
  if (route != nullptr) route->Pop(stringKey, playSound, spriteName, std::move(param));
}

void Pop(GoodsType wealthType, const std::string& stringKey, bool playSound, std::vector<std::string> param) {
  if (route != nullptr) route->Pop(wealthType, stringKey, playSound, std::move(param));
}

void PopText(const std::string& stringText, bool playSound) {
  if (route != nullptr) route->PopText(stringText, playSound);
}

// No time is kept here; the repeat check is left to the route.
void PopWithRepeatCheck(const std::string& stringKey, bool playSound, const std::string& spriteName) {
  if (route != nullptr) route->PopWithRepeatCheck(stringKey, playSound, spriteName);
}

void NotEnoughPop(GoodsType wealthType, bool playSound) {
  if (route != nullptr) route->NotEnoughPop(wealthType, playSound);
}

void GetItemPop(int32_t itemNo, int64_t itemCount) {
  if (route != nullptr) route->GetItemPop(itemNo, itemCount);
}

std::string FormatAmount(int64_t amount) { return core::Format("{0:#,###}", amount); }

}  // namespace ToastChannel
