#pragma once
// The window of the hero's death on a field map: a paid rebirth on the spot for gems once the wait
// has run out (started by itself while automatic rebirths are left), or the rebirth in town. The
// back key leaves it open; the battle scene closes it after a successful rebirth save, and after a
// failed one hands the price back and lets it ask again.
//
// Parts by path: "Cost" (label), "CooltimeLock" (covers the paid button), "CooltimeLock/Cooltime"
// (label), "RemainAutoRebirth" (label). Template fields: "onClickPaidRebirth" and
// "onClickTownRebirth" (the keys of the two rebirth channels the battle scene answers). Bindings:
// "OnClickPaidRebirth", "OnClickTownRebirth".
#include <string>

#include "core/game_event.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class UIDeathConfirmWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "UIDeathConfirmWindow";

  UIDeathConfirmWindow() = default;
  UIDeathConfirmWindow(const UIDeathConfirmWindow& other)
      : UIWindow(other), onClickPaidRebirthKey(other.onClickPaidRebirthKey), onClickTownRebirthKey(other.onClickTownRebirthKey) {}

  void OnCreate(GameScene* scene) override;
  using UIWindow::Refresh;
  void Refresh() override;
  // Does nothing: neither the back key nor a close button closes the window.
  void OnClickClose() override {}
  bool OnUpdate(float deltaTime) override;

  void RefreshRebirthColltime();
  void OnClickPaidRebirth();
  // The battle scene gave the price back after the rebirth's save failed: the failure toast, and
  // the paid button asks again.
  void OnPaidRebirthSaveFailed();
  // The second button: the town rebirth.
  void OnClickTownRebirth();

  float Cooltime() const { return cooltime; }
  bool PaiedRebirthLock() const { return paiedRebirthLock; }

  std::string onClickPaidRebirthKey;
  std::string onClickTownRebirthKey;
  platform::Label* costLabel = nullptr;
  platform::SceneNode* cooltimeLockObj = nullptr;
  platform::Label* cooltimeLabel = nullptr;
  platform::Label* txtRemainAutoRebirthCount = nullptr;
  GameEvent<>* onClickPaidRebirth = nullptr;
  GameEvent<>* onClickTownRebirth = nullptr;

 private:
  UI::HudChannels channels;
  float cooltime = 0.0f;
  bool paiedRebirthLock = false;
};
