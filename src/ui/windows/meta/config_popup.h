#pragma once
// The options window: graphic, game and account pages chosen by tab toggles, and the app version.
// Reusable: a parked window reopens on the page it was left on, its controls as they were.
//
// The template's parts: the tab toggles under "Popup/Tabs" (Graphic, Game, Normal in order),
// "Popup/PageGraphic" (ConfigPageGraphic), "Popup/PageGame" (ConfigPageGame), "Popup/PageNormal"
// (ConfigPageNormal) and "Popup/TxtAppVersion"; its close button is bound to OnClickClose.
#include <cstdint>
#include <vector>

#include "platform/enum_names.h"
#include "ui/framework/ui_window.h"

class ConfigPageGame;
class ConfigPageGraphic;
class ConfigPageNormal;
namespace platform {
class Label;
class Toggle;
}  // namespace platform

class ConfigPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "ConfigPopup";
  enum class PopupPage : int32_t { None = 0, Graphic = 1, Game = 2, Normal = 3 };

  ConfigPopup() = default;
  ConfigPopup(const ConfigPopup& other) : UI::UIWindow(other) {}

  // Opens the window on a page; None keeps the page that is on. Ignored while an opening runs.
  static void Show(PopupPage page);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() {
    isLoading = false;
    openPopupPage = PopupPage::None;
  }

  bool Reusable() const override { return true; }
  void Refresh() override;
  using UI::UIWindow::Refresh;

  void onTab(bool isOn);
  // Shows and reloads the page only when it is not the current one.
  void SetPage(PopupPage page);
  PopupPage CurrentPage() const { return currentPage; }

  std::vector<platform::Toggle*> listToggle;
  ConfigPageGraphic* pageGraphic = nullptr;
  ConfigPageGame* pageGame = nullptr;
  ConfigPageNormal* pageNormal = nullptr;
  platform::Label* txtAppVersion = nullptr;

 protected:
  void Awake() override;

 private:
  int EnabledIndex() const;

  static inline bool isLoading = false;
  static inline PopupPage openPopupPage = PopupPage::None;
  PopupPage currentPage = PopupPage::None;
};

template <class = void>
constexpr auto DescribeEnum(ConfigPopup::PopupPage) {
  using enum ConfigPopup::PopupPage;
  return platform::MakeEnumTable<ConfigPopup::PopupPage>(
      "PopupPage", {{"None", None}, {"Graphic", Graphic}, {"Game", Game}, {"Normal", Normal}});
}
