/*
 * Builds the notice and maintenance popups from built-in prefabs and runs their answers and
 * countdown. NoticePopupChannel reaches them through ClientNoticeRoute, which makes, opens and
 * releases them. Open fills the parts and, given a format, starts Countdown; a button or the end
 * of the time leads to Answer, which calls the stored callback and then AfterAnswer.
 * countdownGeneration_ ties each countdown to one Open.
 */
#include "ui/framework/ui_system_notice_popup.h"

#include "resources/resource_manager.h"
#include "core/composite_format.h"
#include "net/notice_popup_channel.h"
#include "platform/engine.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

std::string FillSeconds(const std::string& format, int32_t seconds) {
  // A format that cannot be filled is shown as it stands, so a bad text does not keep the popup
  // from opening.
  try {
    return core::Format(format, seconds);
  } catch (const core::FormatError&) {
    return format;
  }
}

// The client numbers the answers as the popup does.
static_assert(static_cast<int>(UISystemNoticePopup::Response::LimitTime) == NoticePopupChannel::LIMIT_TIME);

// Adapts the popups to a channel that deals in plain components and integer answers; Open and
// Release ignore a component of another type.
class ClientNoticeRoute final : public NoticePopupChannel::Route {
 public:
  platform::SceneNode* SystemRoot() override {
    return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System) : nullptr;
  }
  platform::Component* MakeNotice(platform::SceneNode* parent) override { return UISystemNoticePopup::Show(parent); }
  platform::Component* MakeMaintenance(platform::SceneNode* parent) override { return UIMaintenancePopup::Show(parent); }
  platform::Component* ShownSystemNotice() override { return UI::UIManager::NoticePopupWindow(); }
  void Open(platform::Component* popup, const std::string& title, const std::string& message, const std::string& txtBtnOk,
            const std::string& txtBtnCancel, NoticePopupChannel::Callback callback, const std::string& strLimitTimeTextFormat,
            int32_t limitTimeSec) override {
    auto* notice = dynamic_cast<UISystemNoticePopup*>(popup);
    if (notice == nullptr) return;
    UISystemNoticePopup::Callback answer;
    // Wrapped only when set: a wrapper around an empty callback would pass the test in Answer and
    // then throw when called.
    if (callback) answer = [callback = std::move(callback)](UISystemNoticePopup::Response r) { callback(static_cast<int>(r)); };
    notice->Open(title, message, txtBtnOk, txtBtnCancel, std::move(answer), strLimitTimeTextFormat, limitTimeSec);
  }
  void Release(platform::Component* popup) override {
    if (auto* notice = dynamic_cast<UISystemNoticePopup*>(popup)) notice->Release();
  }
};

}  // namespace

NoticePopupChannel::Route* UISystemNoticePopup::ClientRoute() {
  static ClientNoticeRoute route;
  return &route;
}

template <class T>
T* UISystemNoticePopup::MakeFromBuiltIn(const char* address, platform::SceneNode* parent) {
  platform::SceneNode* prefab = ResourceManager::GetBuiltInPrefab(address);
  if (prefab == nullptr) return nullptr;
  platform::SceneNode* made = platform::Instantiate(*prefab, parent);
  T* popup = made != nullptr ? made->GetComponent<T>() : nullptr;
  // An instance without the expected component is destroyed, so that it does not stay behind under
  // the parent.
  if (popup == nullptr && made != nullptr) platform::Destroy(made);
  return popup;
}

UISystemNoticePopup* UISystemNoticePopup::Show(platform::SceneNode* parent) {
  return MakeFromBuiltIn<UISystemNoticePopup>(RES_ADDRESS, parent);
}

// Open skips a title or message whose pointer is null, so this must run first for the texts to
// appear.
void UISystemNoticePopup::Awake() {
  using UI::FindPart;
  popup = UI::FindNode(node(), "Popup");
  txtTitle = FindPart<platform::Label>(node(), "Popup/Title");
  txtMessage = FindPart<platform::Label>(node(), "Popup/Message");
  txtLimitTime = FindPart<platform::Label>(node(), "Popup/LimitTime");
  btnOk = FindPart<platform::Button>(node(), "Popup/BtnOk");
  txtBtnOk = FindPart<platform::Label>(node(), "Popup/BtnOk/Text");
  btnCancel = FindPart<platform::Button>(node(), "Popup/BtnCancel");
  txtBtnCancel = FindPart<platform::Label>(node(), "Popup/BtnCancel/Text");
}

void UISystemNoticePopup::Open(const std::string& title, const std::string& message, const std::string& okText,
                               const std::string& cancelText, Callback answer, const std::string& format,
                               int32_t seconds) {
  callback = std::move(answer);
  if (txtTitle != nullptr) txtTitle->SetText(title);
  if (txtMessage != nullptr) txtMessage->SetText(message);
  UI::SetButtonText(btnOk, txtBtnOk, okText);
  UI::SetButtonText(btnCancel, txtBtnCancel, cancelText);
  // The countdown: none without a format.
  UI::SetPartActive(txtLimitTime, false);
  // Raised before the new countdown starts, which takes the new number with it; an older one that
  // still wakes sees the difference and leaves without answering.
  ++countdownGeneration_;
  if (countdown_.IsRunning()) StopRoutine(countdown_);
  countdown_ = {};
  if (!format.empty()) {
    strLimitTimeTextFormat = format;
    limitTimeSec = seconds;
    ShowLimitTime();
  }
  if (popup != nullptr) popup->SetActive(true);
  if (platform::SceneNode* dim = node()->Find("Dim")) dim->SetActive(true);
  if (!format.empty()) countdown_ = StartRoutine(Countdown(countdownGeneration_));
}

void UISystemNoticePopup::ShowLimitTime() {
  if (txtLimitTime == nullptr) return;
  txtLimitTime->node()->SetActive(true);
  txtLimitTime->SetText(FillSeconds(strLimitTimeTextFormat, limitTimeSec));
}

// Counts in real seconds, so a changed game speed does not stretch the limit. From 3, the label
// shows 3 at opening, then 2 and 1, and after the third second it is hidden and LimitTime is
// answered. Starting from 0 or 1 gives the answer after one second.
platform::Routine UISystemNoticePopup::Countdown(uint64_t generation) {
  while (generation == countdownGeneration_) {
    co_await platform::WaitForSecondsRealtime{1.0f};
    // The popup may have been reopened or released during the wait, so the generation is checked
    // again before anything is changed.
    if (generation != countdownGeneration_) co_return;
    UI::SetPartActive(txtLimitTime, true);
    --limitTimeSec;
    if (limitTimeSec > 0) {
      ShowLimitTime();
      continue;
    }
    UI::SetPartActive(txtLimitTime, false);
    ++countdownGeneration_;
    Answer(Response::LimitTime);
    co_return;
  }
}

void UISystemNoticePopup::Answer(Response response) {
  // A copy: the answer may open the popup again with another callback.
  const Callback answer = callback;
  if (answer) answer(response);
  // Runs even when no callback is set.
  AfterAnswer();
}

void UISystemNoticePopup::OnClickOk() { Answer(Response::Ok); }
void UISystemNoticePopup::OnClickCancel() { Answer(Response::Cancel); }

void UISystemNoticePopup::Close() {
  if (popup != nullptr) popup->SetActive(false);
  // The dim goes with it: left up, it would darken and block whatever opens next.
  if (platform::SceneNode* dim = node()->Find("Dim")) dim->SetActive(false);
}

// Goes by the flag of the inner node that Open and Close switch, not by the component's own.
bool UISystemNoticePopup::Enable() const { return popup != nullptr && popup->activeSelf(); }

void UISystemNoticePopup::Release() {
  // Ends a countdown that wakes after this point; with the callback dropped as well, a late click
  // has nobody to answer.
  ++countdownGeneration_;
  callback = nullptr;
  if (node() != nullptr && !node()->IsBeingDestroyed()) platform::Destroy(node());
}

UIMaintenancePopup* UIMaintenancePopup::Show(platform::SceneNode* parent) {
  if (hasInstance_) return nullptr;
  UIMaintenancePopup* popup = MakeFromBuiltIn<UIMaintenancePopup>(RES_ADDRESS, parent);
  // Set only when a popup was really made, so a failed attempt does not block the next one.
  hasInstance_ = popup != nullptr;
  return popup;
}

void UIMaintenancePopup::Release() {
  if (released_) return;
  released_ = true;
  // Freed here and not in OnDestroy, so a successor can be shown without waiting for this one's
  // destruction.
  hasInstance_ = false;
  UISystemNoticePopup::Release();
}

void UIMaintenancePopup::OnDestroy() {
  // Gone with its scene without an answer: the next one may show.
  if (!released_) hasInstance_ = false;
  released_ = true;
}
