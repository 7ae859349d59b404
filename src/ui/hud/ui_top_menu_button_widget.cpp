/*
 * Builds the top menu, sends its taps to the shortcut navigation and folds or unfolds its entries.
 * OnCreate finds the parts and wires the buttons, then Refresh applies the stored open state
 * through set_open, which the fold button also uses. The flag _is_open changes at once, while the
 * entries follow over several frames and the fold badge is settled last.
 */
#include "ui/hud/ui_top_menu_button_widget.h"

#include "core/log_util.h"
#include "core/string_manager.h"
#include "platform/enum_names.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button.h"

namespace {

UINewMarkHandler* HandlerOf(const platform::SceneNode* entry) {
  return entry != nullptr ? entry->GetComponentInChildren<UINewMarkHandler>(true) : nullptr;
}

}  // namespace

void UITopMenuButtonWidget::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  FindParts();
  buttons.clear();
  // The callbacks hold a reference that is checked on each tap, so a button that outlives the
  // widget does not call into a destroyed object.
  const platform::ObjectRef<UITopMenuButtonWidget> self(this);
  for (UITopMenuButton* button : node()->GetComponentsInChildren<UITopMenuButton>(true)) {
    button->OnCreate([self](UITopMenuButton* clicked) {
      if (UITopMenuButtonWidget* menu = self.Get()) menu->OnClickTopMenuButton(clicked);
    });
    // With two buttons of one type, emplace keeps the first for Button(), though both still get
    // the callback.
    buttons.emplace(button->type, button);
    if (button->type == TopWindowType::None) button->node()->SetActive(false);
  }
}

void UITopMenuButtonWidget::FindParts() {
  // OnCreate may run again, and a second pass would append every entry to _obj_btn_menu twice.
  if (partsFound) return;
  partsFound = true;
  for (const std::string& path : menuEntryPaths)
    if (platform::SceneNode* entry = UI::FindNode(node(), path)) _obj_btn_menu.push_back(entry);
  if (!notiBadgePath.empty()) _obj_noti_badge = UI::FindNode(node(), notiBadgePath);
  if (!foldLabelPath.empty()) _txt_btn_ex = UI::FindPart<platform::Label>(node(), foldLabelPath);
  if (!imgExOnPath.empty()) _obj_img_ex_on = UI::FindNode(node(), imgExOnPath);
  if (!imgExOffPath.empty()) _obj_img_ex_off = UI::FindNode(node(), imgExOffPath);
}

void UITopMenuButtonWidget::Refresh() {
  UIFloatingWdget::Refresh();
  init_btn_extension();
}

void UITopMenuButtonWidget::OnClickTopMenuButton(UITopMenuButton* button) {
  if (button == nullptr) return;
  LogUtil::Log("OnClickTopMenu(" + platform::EnumToString(button->type) + ")");
  UIShortcut::Shortcut(button->type);
}

void UITopMenuButtonWidget::init_btn_extension() {
  // With no stored value the menu starts open. A stored value other than 1 means closed, and
  // set_open writes it back as 0.
  set_open(platform::Preferences::GetInt(OPEN_PREF_KEY, 1) == 1);
}

void UITopMenuButtonWidget::on_btn_extension() { set_open(!_is_open); }

void UITopMenuButtonWidget::set_open(bool open) {
  // A tap during a fold reverses it, starting again from the first entry. The old routine must
  // stop first, because at its end it clears foldRoutine and would drop the newer routine's
  // handle.
  if (foldRoutine.IsRunning()) StopRoutine(foldRoutine);
  foldRoutine = {};
  _is_open = open;
  platform::Preferences::SetInt(OPEN_PREF_KEY, open ? 1 : 0);
  if (_txt_btn_ex != nullptr)
    _txt_btn_ex->SetText(StringManager::Instance()->GetText(open ? "ui_text_menu_btn_close" : "ui_text_menu_btn_open"));
  if (_obj_img_ex_on != nullptr) _obj_img_ex_on->SetActive(!open);
  if (_obj_img_ex_off != nullptr) _obj_img_ex_off->SetActive(open);
  if (node()->activeInHierarchy()) {
    foldRoutine = StartRoutine(play_open());
    return;
  }
  // Off screen nothing runs a routine: the entries take the state at once.
  for (platform::SceneNode* entry : _obj_btn_menu) entry->SetActive(open);
  ShowFoldBadge();
}

platform::Routine UITopMenuButtonWidget::play_open() {
  // One entry changes per frame. With three entries, the third changes two frames after the first,
  // and the badge is updated one frame after that, once all entries have their final state.
  for (platform::SceneNode* entry : _obj_btn_menu) {
    entry->SetActive(_is_open);
    co_await platform::NextFrame{};
  }
  ShowFoldBadge();
  foldRoutine = {};
}

bool UITopMenuButtonWidget::enable_menu_badge() const {
  // Entries without a badge handler are skipped, and the first one showing a badge settles the
  // answer.
  for (const platform::SceneNode* entry : _obj_btn_menu)
    if (const UINewMarkHandler* handler = HandlerOf(entry); handler != nullptr && handler->enable_badge()) return true;
  return false;
}

bool UITopMenuButtonWidget::AnyFoldedEntryNew() const {
  for (const platform::SceneNode* entry : _obj_btn_menu)
    if (const UINewMarkHandler* handler = HandlerOf(entry); handler != nullptr && handler->IsMarkNew()) return true;
  return false;
}

void UITopMenuButtonWidget::ShowFoldBadge() {
  if (_obj_noti_badge == nullptr) return;
  // The hidden entries' handlers are off and have hidden their badges, so the channel is asked.
  _obj_noti_badge->SetActive(!_is_open && (enable_menu_badge() || AnyFoldedEntryNew()));
}

UITopMenuButton* UITopMenuButtonWidget::Button(TopWindowType type) const {
  const auto it = buttons.find(type);
  return it != buttons.end() ? it->second : nullptr;
}
