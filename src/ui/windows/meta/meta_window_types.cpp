#include "ui/windows/meta/meta_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/windows/meta/ui_login_popup.h"

void RegisterMetaWindowTypes() {
  platform::ComponentTypes::Register<UiLoginPopup>(UiLoginPopup::ClassName, [](UiLoginPopup& popup, const platform::AssetJson& p) {
    platform::ReadProperty(p, "isBlock", popup.isBlock);
  });
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnConfirm", &UiLoginPopup::OnConfirm);
  platform::UIOperations::Register<UiLoginPopup>(UiLoginPopup::ClassName, "OnCancel", &UiLoginPopup::OnCancel);
  platform::ComponentTypes::Register<UIChatWidget>(UIChatWidget::ClassName);
  platform::ComponentTypes::Register<UIChatMessage>(UIChatMessage::ClassName);
}
