#include "ui/windows/dungeon/dungeon_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

void RegisterDungeonWindowTypes() {
  platform::ComponentTypes::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName);
  platform::UIOperations::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName, "OnClickClose", &OfflineRewardPopup::OnClickClose);
  platform::UIOperations::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName, "OnClickInfo", &OfflineRewardPopup::OnClickInfo);
}
