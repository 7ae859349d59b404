#pragma once
// The result of a Dragon sweep: the week's best phase, the count and the rewards on pooled icons.
// The best-score label keeps its template text. The record is the lobby's, shared.
//
// The template's parts: "Popup/iconRoot" holding the hidden icon template "IconTemplate", labels
// "Popup/txtBestStep" and "Popup/txtBestScore", the optional labels "Popup/mapNameLabel" and
// "Popup/clearCountLabel"; the close button is bound to OnClickClose.
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class SceneNode;
}
namespace ZELRA::Dragon {
class DragonResultData;
}
class UIRewardIconPool;

class DragonQuickClearWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "DragonQuickClearWindow";
  static constexpr int ICON_POOL_SIZE = 3;

  void OnCreate(GameScene* scene) override;
  // A DragonResultData* (or const) is shown; other data leaves the window open and empty.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;

  const ZELRA::Dragon::DragonResultData* Data() const { return data; }

  UIRewardIconPool* iconPool = nullptr;
  platform::SceneNode* iconRoot = nullptr;
  platform::Label* mapNameLabel = nullptr;
  platform::Label* clearCountLabel = nullptr;
  platform::Label* txtBestStep = nullptr;
  platform::Label* txtBestScore = nullptr;

 protected:
  void Awake() override;

 private:
  const ZELRA::Dragon::DragonResultData* data = nullptr;
};
