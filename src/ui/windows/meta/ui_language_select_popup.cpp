/*
 * Opens the language popup and passes a toggled index on to the language manager. The toggle
 * handler is attached on enabling and removed on disabling, while the toggle group itself is
 * reloaded on start.
 */
#include "ui/windows/meta/ui_language_select_popup.h"

#include "core/game_context.h"
#include "core/language_manager.h"
#include "platform/object.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_toggle_group.h"

void UiLanguageSelectPopup::Show(std::function<void()> callback) {
  (void)callback;
  GameScene* scene = GameContext::CurrentGameScene();
  // Without a scene or a window manager the request is dropped silently.
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  scene->CreateWidgetAsync<UiLanguageSelectPopup>([](UiLanguageSelectPopup*) {});
}

void UiLanguageSelectPopup::Awake() {
  UI::UIWindow::Awake();
  language = UI::FindPart<ConfigToggleGroup>(node(), "Popup/Language");
}

void UiLanguageSelectPopup::OnEnable() {
  UI::UIWindow::OnEnable();
  if (language == nullptr) return;
  const platform::ObjectRef<UiLanguageSelectPopup> self(this);
  // The handler checks its reference because the group stores it and could call it after the popup
  // is gone.
  language->onToggle = [self](int index) {
    if (UiLanguageSelectPopup* popup = self.Get()) popup->OnToggle(index);
  };
}

void UiLanguageSelectPopup::Start() {
  UI::UIWindow::Start();
  if (language != nullptr) language->Reload();
}

void UiLanguageSelectPopup::OnDisable() {
  // With the handler removed, a toggle change cannot switch the language while the popup is
  // disabled.
  if (language != nullptr) language->onToggle = nullptr;
  UI::UIWindow::OnDisable();
}

void UiLanguageSelectPopup::OnToggle(int index) { LanguageManager::SetLanguageForUi(index); }
