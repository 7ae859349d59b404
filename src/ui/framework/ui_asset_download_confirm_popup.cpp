/*
 * Writes the download size into the message and hands the player's choice to the callback once,
 * then hides the popup's node.
 */
#include "ui/framework/ui_asset_download_confirm_popup.h"

#include <cmath>

#include "core/composite_format.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"

void UIAssetDownloadConfirmPopup::Awake() {
  txtMessage = UI::FindPart<platform::Label>(node(), "Popup/Message");
}

std::string UIAssetDownloadConfirmPopup::Message(int64_t downloadSize) {
  // For example, 1572864 bytes times 2^-20 is 1.5, shown as "1.5mb".
  const float mebibytes = static_cast<float>(downloadSize) * std::ldexp(1.0f, -20);
  return core::Format(MESSAGE_FORAMT, mebibytes);
}

void UIAssetDownloadConfirmPopup::Open(int64_t downloadSize, std::function<void(bool)> answer) {
  callback = std::move(answer);
  if (txtMessage != nullptr) txtMessage->SetText(Message(downloadSize));
}

void UIAssetDownloadConfirmPopup::Answer(bool accepted) {
  // Emptied before the call, so a second click finds no callback and cannot answer again.
  std::function<void(bool)> answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(accepted);
  node()->SetActive(false);
}
