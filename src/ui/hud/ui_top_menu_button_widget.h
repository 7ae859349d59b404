#pragma once
// The foldable top menu of the town and field maps: a row of buttons, each opening one top feature
// through the shortcut navigation, and a fold button that shows or hides the row's entries one per
// frame. The open state is kept in the preference "UIMenuOpen". While folded, the fold button's
// badge stands for the hidden entries' badges.
//
// Template fields (paths under the widget): "menuEntries" (the entries that fold away, in order),
// "notiBadge" (the fold button's badge), "foldLabel" (its label), "imgExOn" and "imgExOff" (its
// images for closed and open).
#include <map>
#include <string>
#include <vector>

#include "platform/routine.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/hud/top_window_type.h"

class UITopMenuButton;
namespace platform {
class Label;
class SceneNode;
}  // namespace platform

class UITopMenuButtonWidget : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "UITopMenuButtonWidget";
  static constexpr const char* OPEN_PREF_KEY = "UIMenuOpen";

  UITopMenuButtonWidget() = default;
  // A copy keeps the template's paths only.
  UITopMenuButtonWidget(const UITopMenuButtonWidget& other)
      : UIFloatingWdget(other),
        menuEntryPaths(other.menuEntryPaths),
        notiBadgePath(other.notiBadgePath),
        foldLabelPath(other.foldLabelPath),
        imgExOnPath(other.imgExOnPath),
        imgExOffPath(other.imgExOffPath) {}

  void OnCreate(GameScene* scene) override;
  // Restores the open state of the preference.
  void Refresh() override;
  using UI::UIWidget::Refresh;

  void OnClickTopMenuButton(UITopMenuButton* button);
  void init_btn_extension();
  // The fold button.
  void on_btn_extension();
  void set_open(bool open);
  // Shows or hides the entries one per frame, then updates the fold badge.
  platform::Routine play_open();
  // Any entry shows its badge.
  bool enable_menu_badge() const;

  bool IsOpen() const { return _is_open; }
  bool IsFolding() const { return foldRoutine.IsRunning(); }
  UITopMenuButton* Button(TopWindowType type) const;
  const std::vector<platform::SceneNode*>& MenuEntries() const { return _obj_btn_menu; }
  platform::SceneNode* NotiBadge() const { return _obj_noti_badge; }
  platform::Label* FoldLabel() const { return _txt_btn_ex; }

  std::vector<std::string> menuEntryPaths;
  std::string notiBadgePath;
  std::string foldLabelPath;
  std::string imgExOnPath;
  std::string imgExOffPath;

 private:
  void FindParts();
  // Some folded entry's badge code is new on its channel; the hidden entries' handlers are off.
  bool AnyFoldedEntryNew() const;
  void ShowFoldBadge();

  std::vector<platform::SceneNode*> _obj_btn_menu;
  platform::SceneNode* _obj_noti_badge = nullptr;
  platform::Label* _txt_btn_ex = nullptr;
  platform::SceneNode* _obj_img_ex_on = nullptr;
  platform::SceneNode* _obj_img_ex_off = nullptr;
  bool _is_open = true;
  bool partsFound = false;
  platform::RoutineHandle foldRoutine;
  std::map<TopWindowType, UITopMenuButton*> buttons;
};
