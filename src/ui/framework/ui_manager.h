#pragma once
// The window manager. For now only the system notice: one popup serves every notice, made on first
// use under the System root; a second notice replaces the first's content. The popup's widget comes
// with the UI framework; its state is kept here so the flows that raise notices can be followed.
#include <functional>
#include <optional>
#include <string>

class UIManager {
 public:
  // The answer given to a notice: Cancel 0, Ok 1, LimitTime 2 (its countdown ran out).
  using NoticeCallback = std::function<void(int response)>;

  struct NoticePopup {
    std::string title;
    std::string desc;
    std::string txtBtnOk;      // empty: no OK button
    std::string txtBtnCancel;  // empty: no Cancel button
    NoticeCallback callback;
    bool open = false;
    int timesOpened = 0;
  };

  // Opens the system notice with these texts and callback (empty texts and no callback allowed).
  static void ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                              const std::string& txtBtnCancel, NoticeCallback callback);
  // The notice popup, once it has been made.
  static const std::optional<NoticePopup>& noticePopup();
  // Forgets the popup, as a fresh start of the UI would.
  static void ResetNoticePopup();
};
