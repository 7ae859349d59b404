#include "ui/framework/ui_manager.h"

namespace {

std::optional<UIManager::NoticePopup>& Popup() {
  static std::optional<UIManager::NoticePopup> popup;
  return popup;
}

}  // namespace

void UIManager::ShowNoticePopup(const std::string& title, const std::string& desc, const std::string& txtBtnOk,
                                const std::string& txtBtnCancel, NoticeCallback callback) {
  std::optional<NoticePopup>& popup = Popup();
  if (!popup) popup.emplace();
  popup->title = title;
  popup->desc = desc;
  popup->txtBtnOk = txtBtnOk;
  popup->txtBtnCancel = txtBtnCancel;
  popup->callback = std::move(callback);
  popup->open = true;
  ++popup->timesOpened;
}

const std::optional<UIManager::NoticePopup>& UIManager::noticePopup() { return Popup(); }

void UIManager::ResetNoticePopup() { Popup().reset(); }
