#pragma once
// The endings the timed modes share once a run has been paid or could not be: the entry's goods
// missing at the end or the pay-out refused, each of which leaves the mode after a toast, and the
// result save failing, which asks the player to confirm and then leaves. Parameterised by the mode's
// goods, so that every mode ends the same way.
#include <any>
#include <functional>
#include <string>

#include "model/items/goods_type.h"
#include "platform/routine.h"

class MapInfo;
class World;

class ModeRunEnd {
 public:
  // Seconds between the missing-goods toast and the exit.
  static constexpr float EXIT_DELAY_SECONDS = 3.0f;

  // What the common popup shows: the title, the message, the cancel button's text (empty: none)
  // and the confirm button's.
  struct PopupTexts {
    std::string title;
    std::string message;
    std::string cancelText;
    std::string okText;
  };
  // Opens the common popup with the texts, asked for once the popup exists; its answer, whatever
  // it is, calls onAnswer. False when no popup could be opened. The window floor sets it once the
  // window manager is up.
  using PopupOpener =
      std::function<bool(const std::function<PopupTexts()>& texts, std::function<void()> onAnswer)>;
  // Returns the opener it replaces.
  static PopupOpener SetPopupOpener(PopupOpener opener);

  // The windows a finished run opens on the battle scene, with the world's record.
  enum class ResultWindow { ChaosClear, ChaosFail, DokkebeClear, CowClear, CowEnd, DragonClear, GoldCaveClear, ModeFail };
  // Opens that window on the current scene with the data; false when it could not be asked for.
  // The window floor sets it with the dungeon windows' types.
  using ResultWindowOpener = std::function<bool(ResultWindow window, std::any data)>;
  // Returns the opener it replaces.
  static ResultWindowOpener SetResultWindowOpener(ResultWindowOpener opener);
  // Without an opener (bare tests, tools) nothing opens: false.
  static bool OpenResultWindow(ResultWindow window, std::any data);

  // The toast of the missing goods ("not_enough_" + its key word), then GameContext::ExitMode
  // EXIT_DELAY_SECONDS later. The delayed call is a routine of the world, so it goes with the world
  // when the scene changes first.
  static platform::RoutineHandle LeaveForMissingTicket(World& world, GoodsType ticketType);
  // The toast of a refused pay-out ("error_request_fail" naming the text of "reward"), then
  // GameContext::ExitMode EXIT_DELAY_SECONDS later, as for a missing ticket.
  static platform::RoutineHandle LeaveForRefusedGrant(World& world);

  // The dialog of a failed result save: no title, the text of "cow_fail_txt", no cancel button and
  // the confirm button "confirm2"; its answer, whatever it is, calls onConfirm. False when the
  // dialog could not be opened (onConfirm is then called at once, so the mode is still left).
  static bool ShowSaveFailPopup(std::function<void()> onConfirm);

  // The sub-text of a run's game log, "{0}_{1}_성공" or "{0}_{1}_실패": the difficulty's name in
  // lower case looked up as a text key (the name itself without a text), then the level.
  static std::string LogSubText(const MapInfo& map, bool success);

 private:
  static platform::Routine ExitModeAfter(float seconds);
};
