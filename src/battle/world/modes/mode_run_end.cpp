#include "battle/world/modes/mode_run_end.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"

platform::RoutineHandle ModeRunEnd::LeaveForMissingTicket(World& world, GoodsType ticketType) {
  UIAlert::NotEnoughPop(ticketType);
  return world.StartRoutine(ExitModeAfter(EXIT_DELAY_SECONDS));
}

platform::RoutineHandle ModeRunEnd::LeaveForRefusedGrant(World& world) {
  UIAlert::Pop(TextKey::ERROR_REQUEST_FAIL_FORMAT, true, "",
               {StringManager::Instance()->GetTextOrKey(TextKey::UI_TEXT_REWARD)});
  return world.StartRoutine(ExitModeAfter(EXIT_DELAY_SECONDS));
}

platform::Routine ModeRunEnd::ExitModeAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  ExitMode();
}

void ModeRunEnd::ExitMode() {
  GameSceneManager* manager = GameSceneManager::HasInstance() ? GameSceneManager::Instance() : nullptr;
  auto* scene = manager != nullptr ? dynamic_cast<BattleScene*>(manager->CurrentScene()) : nullptr;
  if (scene != nullptr) scene->ExitMode();
}

bool ModeRunEnd::ShowSaveFailPopup(std::function<void()> onConfirm) {
  UICommonPopup* popup =
      UI::UIManager::HasInstance() ? UI::UIManager::Instance()->CreateWindow<UICommonPopup>() : nullptr;
  if (popup == nullptr) {
    LogUtil::LogError("the save-failure dialog could not be opened; the mode is left without it");
    if (onConfirm) onConfirm();
    return false;
  }
  StringManager* texts = StringManager::Instance();
  popup->Open("", texts->GetText("cow_fail_txt"), "", texts->GetText("confirm2"),
              [onConfirm = std::move(onConfirm)](UICommonPopup::Response) {
                if (onConfirm) onConfirm();
              });
  return true;
}

std::string ModeRunEnd::LogSubText(const MapInfo& map, bool success) {
  std::string difficulty(platform::EnumToString(map.difficulty));
  std::transform(difficulty.begin(), difficulty.end(), difficulty.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return core::Format(success ? "{0}_{1}_성공" : "{0}_{1}_실패", StringManager::Instance()->GetTextOrKey(difficulty),
                      map.CurrentLevel());
}
