/*
 * Gives the timed modes their shared endings: result windows, toasts followed by a delayed exit,
 * the save-failure dialog and the log text. Windows are opened through two replaceable callbacks
 * kept in function-local statics, each empty until its setter is called. The two Leave methods
 * start ExitModeAfter as a routine of the given world and return its handle, by which the caller
 * can cancel the exit.
 */
#include "battle/world/modes/mode_run_end.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "core/toast_channel.h"

namespace {

ModeRunEnd::PopupOpener& Opener() {
  static ModeRunEnd::PopupOpener opener;
  return opener;
}

ModeRunEnd::ResultWindowOpener& ResultOpener() {
  static ModeRunEnd::ResultWindowOpener opener;
  return opener;
}

}  // namespace

ModeRunEnd::PopupOpener ModeRunEnd::SetPopupOpener(PopupOpener opener) {
  return std::exchange(Opener(), std::move(opener));
}

ModeRunEnd::ResultWindowOpener ModeRunEnd::SetResultWindowOpener(ResultWindowOpener opener) {
  return std::exchange(ResultOpener(), std::move(opener));
}

bool ModeRunEnd::OpenResultWindow(ResultWindow window, std::any data) {
  // The opener is tested first because calling an empty std::function throws
  // std::bad_function_call.
  return ResultOpener() && ResultOpener()(window, std::move(data));
}

platform::RoutineHandle ModeRunEnd::LeaveForMissingTicket(World& world, GoodsType ticketType) {
  ToastChannel::NotEnoughPop(ticketType);
  return world.StartRoutine(ExitModeAfter(EXIT_DELAY_SECONDS));
}

platform::RoutineHandle ModeRunEnd::LeaveForRefusedGrant(World& world) {
  ToastChannel::Pop(TextKey::ERROR_REQUEST_FAIL_FORMAT, true, "",
                    {StringManager::Instance()->GetTextOrKey(TextKey::UI_TEXT_REWARD)});
  return world.StartRoutine(ExitModeAfter(EXIT_DELAY_SECONDS));
}

platform::Routine ModeRunEnd::ExitModeAfter(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  GameContext::ExitMode();
}

// False means a given onConfirm has already run, so the caller must not run it again.
bool ModeRunEnd::ShowSaveFailPopup(std::function<void()> onConfirm) {
  // Handed over as a function, so the strings are looked up when the opener asks for them rather
  // than here.
  const auto texts = [] {
    StringManager* strings = StringManager::Instance();
    return PopupTexts{"", strings->GetText("cow_fail_txt"), "", strings->GetText("confirm2")};
  };
  // The popup takes its own copy: the fallback below still needs onConfirm.
  if (!Opener() || !Opener()(texts, onConfirm)) {
    LogUtil::LogError("the save-failure dialog could not be opened; the mode is left without it");
    if (onConfirm) onConfirm();
    return false;
  }
  return true;
}

std::string ModeRunEnd::LogSubText(const MapInfo& map, bool success) {
  std::string difficulty(platform::EnumToString(map.difficulty));
  // std::tolower is undefined for negative values other than EOF, hence the unsigned char
  // parameter.
  std::transform(difficulty.begin(), difficulty.end(), difficulty.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // A difficulty named Hard that has no text gives hard_12_성공 for a success at level 12.
  return core::Format(success ? "{0}_{1}_성공" : "{0}_{1}_실패", StringManager::Instance()->GetTextOrKey(difficulty),
                      map.CurrentLevel());
}
