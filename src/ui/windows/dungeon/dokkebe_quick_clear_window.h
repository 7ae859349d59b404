#pragma once
// The result of a Dokkebe cave sweep: the swept floor, the count and the merged rewards on pooled
// icons. The record is the lobby's, shared: the window only points at it.
//
// The template's parts: "Popup/iconRoot" (the layout parent of the icons) holding the hidden icon
// template "IconTemplate" (a UIRewardIcon), the optional labels "Popup/mapNameLabel" and
// "Popup/clearCountLabel"; the close button is bound to OnClickClose.
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class SceneNode;
}
namespace ZELRA::Dokkebe {
class DokkebeResultData;
}
class UIRewardIconPool;

class DokkebeQuickClearWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "DokkebeQuickClearWindow";
  static constexpr int ICON_POOL_SIZE = 3;

  void OnCreate(GameScene* scene) override;
  // A DokkebeResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;

  const ZELRA::Dokkebe::DokkebeResultData* Data() const { return data; }

  UIRewardIconPool* iconPool = nullptr;
  platform::SceneNode* iconRoot = nullptr;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* clearCountLabel = nullptr;

 protected:
  void Awake() override;

 private:
  const ZELRA::Dokkebe::DokkebeResultData* data = nullptr;
};
