#pragma once
// The system notice that services put above everything (network failures, bans, forced returns to
// the title scene), with an optional countdown that answers by itself. A plain scene component
// made from a built-in template, so it shows before anything is downloaded; the back key never
// reaches it. Its owner makes it once, opens it again and again, hides it with Close() and drops it
// with Release().
//
// The template's parts: "Popup" (the panel), "Popup/Title", "Popup/Message", "Popup/LimitTime"
// (labels), "Popup/BtnOk" and "Popup/BtnCancel" (buttons, each with a "Text" label).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace NoticePopupChannel {
class Route;
}

class UISystemNoticePopup : public platform::Component {
 public:
  enum class Response : int { Cancel = 0, Ok = 1, LimitTime = 2 };
  using Callback = std::function<void(Response)>;

  static constexpr const char* RES_ADDRESS = "prefab/system_notice_popup";

  // A new instance of the built-in template under parent; nullptr when the template was never
  // registered (logged by the resource manager).
  static UISystemNoticePopup* Show(platform::SceneNode* parent);
  // The route of the game-server client's popups to these popups and the window manager's notice.
  static NoticePopupChannel::Route* ClientRoute();

  // The OK text comes before the Cancel text. A button shows only with a text. With a countdown
  // format ("{0}" takes the seconds) the popup answers LimitTime after limitTimeSec seconds.
  void Open(const std::string& title, const std::string& message, const std::string& txtBtnOk,
            const std::string& txtBtnCancel, Callback callback, const std::string& strLimitTimeTextFormat = "",
            int32_t limitTimeSec = 0);
  // Hides the panel; the object stays for the next Open.
  void Close();
  bool Enable() const;
  // Drops the popup: its countdown stops and the instance goes (the built-in template stays).
  virtual void Release();

  void OnClickOk();
  void OnClickCancel();

  platform::Label* TitleLabel() const { return txtTitle; }
  platform::Label* MessageLabel() const { return txtMessage; }
  platform::Label* LimitTimeLabel() const { return txtLimitTime; }
  platform::Button* OkButton() const { return btnOk; }
  platform::Button* CancelButton() const { return btnCancel; }
  int32_t LimitTimeSec() const { return limitTimeSec; }

 protected:
  template <class T>
  static T* MakeFromBuiltIn(const char* address, platform::SceneNode* parent);

  void Awake() override;
  // After an answer of a button or of the countdown; the maintenance popup releases itself.
  virtual void AfterAnswer() {}

 private:
  void Answer(Response response);
  void ShowLimitTime();
  platform::Routine Countdown(uint64_t generation);

  platform::SceneNode* popup = nullptr;
  platform::Label* txtTitle = nullptr;
  platform::Label* txtMessage = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Label* txtBtnCancel = nullptr;
  platform::Button* btnOk = nullptr;
  platform::Label* txtBtnOk = nullptr;
  platform::Label* txtLimitTime = nullptr;
  Callback callback;
  std::string strLimitTimeTextFormat;
  int32_t limitTimeSec = 0;
  // A new Open cancels the countdown of the one before.
  uint64_t countdownGeneration_ = 0;
  platform::RoutineHandle countdown_;
};

// The single-instance variant: it releases and destroys itself when answered. The game-server
// client shows it with a 3-second countdown before a forced return to the title scene.
class UIMaintenancePopup : public UISystemNoticePopup {
 public:
  static constexpr const char* RES_ADDRESS = "prefab/system_maintenace_popup";

  // nullptr while one exists.
  static UIMaintenancePopup* Show(platform::SceneNode* parent);
  static bool hasInstance() { return hasInstance_; }

  void Release() override;

 protected:
  void AfterAnswer() override { Release(); }
  void OnDestroy() override;

 private:
  static inline bool hasInstance_ = false;
  bool released_ = false;
};
