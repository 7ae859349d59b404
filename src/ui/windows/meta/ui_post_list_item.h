#pragma once
// One row of the mailbox: the mail's title (with its quantity), an optional message, the time left
// and a take button. The row keeps its mail and the take callback until it is disabled.
//
// The part's nodes: "Title", "Message" and "Time" (labels) and "BtnGet" (bound to OnBtnGet in the part).
#include <functional>
#include <optional>
#include <string>

#include "platform/component.h"
#include "ui/windows/meta/mail_data.h"

namespace platform {
class Label;
}

class UIPostListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPostListItem";
  static constexpr const char* TITLE_QTY_FORMAT = "{0} (x{1})";
  using TakeCallback = std::function<void(const MailData&)>;

  UIPostListItem() = default;
  UIPostListItem(const UIPostListItem& other) : platform::Component(other) {}

  void Refresh(const MailData& mailData, TakeCallback callbackTake);
  void OnBtnGet();

  // The text of a key, or the server's text as inert text when no key matches.
  static std::string TextOrInert(const std::string& keyOrText);

  const std::optional<MailData>& Mail() const { return mail; }
  platform::Label* txtTitle = nullptr;
  platform::Label* txtMessage = nullptr;
  platform::Label* txtTime = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetRemainTime();

  std::optional<MailData> mail;
  TakeCallback callback;
};
