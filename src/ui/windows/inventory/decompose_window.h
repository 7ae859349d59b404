#pragma once
// The decomposition window: spare equipment copies turned into break stones on its first page, the
// break-stone shop on its second.
//
// The template's parts: "Tabs" (with a ToggleGroup) holding one Toggle per page, in page order;
// "Pages" holding the pages (PanelDecomposeEquip, then PanelDecomposeStoneShop); "BtnClose".
#include <vector>

#include "ui/framework/ui_window.h"

namespace platform {
class Toggle;
}
class PanelDecompose;

class DecomposeWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "DecomposeWindow";
  enum class PageType : int { None = -1, Decompose = 0, Shop = 1 };

  DecomposeWindow() = default;
  DecomposeWindow(const DecomposeWindow& other) : UI::UIWindow(other) {}

  // Refused while an opening runs, and with a toast while the content is locked.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void onTab(bool isOn);
  int GetEnableIndex() const;
  void RefreshPage(PageType page);

  PageType ActivePage() const { return activePage; }

  std::vector<platform::Toggle*> listToggle;
  std::vector<PanelDecompose*> listContent;

 protected:
  void Awake() override;

 private:
  static inline bool isLoading = false;
  PageType activePage = PageType::None;
};
