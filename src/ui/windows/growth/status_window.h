#pragma once
// The status window: the bottom window of kind Status. Its pages (growth, titles, gold training, in
// that order) are switched by tab toggles; a switch first hides the shown page, which may finish
// work (a save) before it calls back.
//
// Template values: tabs (path of the node whose children are the tab toggles, in page order) and
// pages (path of the node whose children carry the pages, a StatusContent each, in the same order).
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/framework/bottom_window.h"

class StatusContent;
namespace platform {
class Toggle;
}

class StatusWindow : public UI::Battle::BottomWindow {
 public:
  static constexpr const char* ClassName = "StatusWindow";

  StatusWindow() = default;
  StatusWindow(const StatusWindow& other)
      : UI::Battle::BottomWindow(other), tabsPath(other.tabsPath), pagesPath(other.pagesPath) {}

  WindowType Type() const override { return WindowType::Status; }
  void OnCreate(GameScene* scene) override;
  // Hands every page the player's data and shows the toggled page.
  void Refresh() override;
  // An int32 names the page to show; any other payload closes the window.
  void Refresh(const std::any& data) override;
  void OnClose() override;
  // The close button, the back key and the bar's toggle turned off: the shown page hides first.
  void OnClickClose() override;

  // The first toggle that is on, else 0.
  int32_t GetEnableIndex() const;
  void onTab(bool isOn);

  int32_t ActiveContentIndex() const { return activeContentIndex; }
  const std::vector<StatusContent*>& Pages() const { return listContent; }
  const std::vector<platform::Toggle*>& Toggles() const { return listToggle; }

  std::string tabsPath = "Tabs";
  std::string pagesPath = "Pages";

 protected:
  void Awake() override;

 private:
  void SwitchTo(int32_t page, bool afterHide);
  bool NamesPage(int32_t index) const;

  std::vector<platform::Toggle*> listToggle;
  std::vector<StatusContent*> listContent;
  int32_t activeContentIndex = -1;
  // Set while the window turns a toggle on itself, so that the toggle does not switch again.
  bool settingToggles = false;
};
