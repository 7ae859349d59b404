#include "ui/windows/dungeon/dungeon_window_types.h"

#include "platform/component_types.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

void RegisterDungeonWindowTypes() {
  platform::ComponentTypes::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName);
}
