// The offline reward popup as the battle scene opens it after a time away: once per popup, the
// rewards its two lists were given and the icons they made for them.
#include <cstdio>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "core/string_manager.h"
#include "platform/object.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

namespace app {
namespace {

// "N rewards on M icons (name xcount, ...)", the icons in list order.
std::string ListText(const UI::RewardItemScroll* list) {
  if (list == nullptr) return "no list";
  const size_t rewards = list->Data() != nullptr ? list->Data()->size() : 0;
  std::string text = std::to_string(rewards) + " rewards on " + std::to_string(list->ActiveCount()) + " icons";
  std::string icons;
  for (int32_t index : list->ActiveIndexes()) {
    const UIRewardIcon* icon = list->ActiveItem(index);
    if (icon == nullptr || icon->Data() == nullptr) continue;
    if (!icons.empty()) icons += ", ";
    icons += StringManager::Instance()->GetText(icon->Data()->name) + " x" +
             StringManager::Instance()->GetDigtStringWithComma(icon->Data()->count);
  }
  return icons.empty() ? text : text + " (" + icons + ")";
}

}  // namespace

void StepOfflineRewardListPlay() {
  static platform::ObjectRef<OfflineRewardPopup> reported;
  if (!UI::UIManager::HasInstance()) return;
  OfflineRewardPopup* popup = UI::UIManager::Instance()->GetActiveWidget<OfflineRewardPopup>();
  if (popup == nullptr || popup == reported.Get()) return;
  reported = platform::ObjectRef<OfflineRewardPopup>(popup);
  std::printf("offline reward popup: normal list %s; boss list %s\n", ListText(popup->normalRewardScroll).c_str(),
              ListText(popup->bossRewardScroll).c_str());
}

}  // namespace app
