/*
 * Fills one mailbox row from a mail and hands that same mail back when the take button is pressed.
 * Refresh stores the mail and the callback first, because SetRemainTime and OnBtnGet read the
 * stored copy. Disabling or destroying the row drops both, so a press after that does nothing
 * until the next Refresh.
 */
#include "ui/windows/meta/ui_post_list_item.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "net/chat_manager.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIPostListItem::Awake() {
  txtTitle = UI::FindPart<platform::Label>(node(), "Title");
  txtMessage = UI::FindPart<platform::Label>(node(), "Message");
  txtTime = UI::FindPart<platform::Label>(node(), "Time");
}

std::string UIPostListItem::TextOrInert(const std::string& keyOrText) {
  const std::string text = StringManager::Instance()->GetTextOrKey(keyOrText);
  // No key matched: the server's own text, which must not style the row.
  return text == keyOrText ? ChatManager::NoParse(text) : text;
}

void UIPostListItem::Refresh(const MailData& mailData, TakeCallback callbackTake) {
  mail = mailData;
  callback = std::move(callbackTake);
  std::string title = TextOrInert(mailData.title);
  // A quantity of 0 or 1 leaves the bare title; a quantity of 3 gives "Title (x3)".
  if (mailData.qty >= 2) title = core::Format(TITLE_QTY_FORMAT, title, mailData.qty);
  UIHelper::SetText(txtTitle, title);
  if (txtMessage != nullptr) {
    // Set on each Refresh, so a reused row does not keep showing the message of its earlier mail.
    txtMessage->node()->SetActive(!mailData.msg.empty());
    if (!mailData.msg.empty()) UIHelper::SetText(txtMessage, TextOrInert(mailData.msg));
  }
  SetRemainTime();
}

// Written once per drawing; the label does not count down.
void UIPostListItem::SetRemainTime() {
  if (!mail) return;
  // Clamped at zero, so a mail past its end time does not show a negative remainder.
  const int64_t remain = std::max<int64_t>(0, mail->endTime - NetworkManager::ServerTime());
  StringManager* texts = StringManager::Instance();
  UIHelper::SetText(txtTime, texts->GetText("post_remain_time", false, {texts->GetTextRemainTime(remain)}));
}

void UIPostListItem::OnBtnGet() {
  if (mail && callback) callback(*mail);
}

void UIPostListItem::OnDisable() {
  mail.reset();
  callback = nullptr;
}

void UIPostListItem::OnDestroy() {
  mail.reset();
  callback = nullptr;
}
