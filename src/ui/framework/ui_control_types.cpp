/*
 * Ties the control classes to the names that templates use. A component type is registered under a
 * name and, where it has settings, with a lambda that copies them from the template's JSON into
 * the component. References to other objects arrive as path strings, which the lambdas only store;
 * a drop-down, for example, resolves its own in Awake. Handlers that a template binds are
 * registered apart from the types, as operations under a component name and a call name. Values of
 * the wrong shape that are caught here raise AssetFormatError, so a bad template fails while it is
 * being read.
 */
#include "ui/framework/ui_control_types.h"

#include <string>

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_button_press.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_item.h"
#include "ui/framework/ui_drop_down_option_view.h"
#include "ui/framework/ui_menu_tab_scroll_arrow.h"
#include "ui/framework/ui_height_handler.h"
#include "ui/framework/ui_notch.h"
#include "ui/framework/ui_rect_change_detector.h"
#include "ui/framework/ui_set_outline_color.h"
#include "ui/framework/ui_strech_by_max_size.h"
#include "ui/framework/ui_spine_fx_handler.h"
#include "ui/framework/ui_sprite_animator.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/framework/ui_spine_loop_animation_with_delay.h"

namespace UI {
namespace {

using platform::AssetJson;
using platform::ReadProperty;

// Fills one of a drop-down's two looks from a nested object. Without the key the look keeps what
// it had, by default white text on white; a value that is not an object throws with the key in the
// message, as in "select: expected an object".
void ReadItemData(const AssetJson& p, const char* key, UIDropDown::ItemData& data) {
  auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_object()) throw platform::AssetFormatError(std::string(key) + ": expected an object");
  ReadProperty(*it, "textColor", data.textColor);
  ReadProperty(*it, "bgColor", data.bgColor);
}

// Names match exactly, case included: "Left" gives Dir::Left, while "left" or an empty string
// reaches the throw. A direction added to the enum needs a line here before a template can use it.
UIMenuTabScrollArrow::ArrowDir ArrowDirByName(const std::string& name) {
  using Dir = UIMenuTabScrollArrow::ArrowDir;
  if (name == "None") return Dir::None;
  if (name == "Left") return Dir::Left;
  if (name == "Right") return Dir::Right;
  if (name == "Up") return Dir::Up;
  if (name == "Down") return Dir::Down;
  throw platform::AssetFormatError("arrowDir: unknown direction \"" + name + "\"");
}

}  // namespace

void RegisterControlTypes() {
  platform::ComponentTypes::Register<ToggleObject>("ToggleObject", [](ToggleObject& t, const AssetJson& p) {
    ReadProperty(p, "isOn", t.isOn);
    ReadProperty(p, "onObjects", t.onObjectPaths);
    ReadProperty(p, "offObjects", t.offObjectPaths);
    ReadProperty(p, "group", t.groupPath);
  });
  platform::UIOperations::Register<ToggleObject>("ToggleObject", "InternalToggle", &ToggleObject::InternalToggle);
  platform::ComponentTypes::Register<ToggleObjectGroup>("ToggleObjectGroup", [](ToggleObjectGroup& g, const AssetJson& p) {
    ReadProperty(p, "allowSwitchOff", g.allowSwitchOff);
  });
  platform::ComponentTypes::Register<UIDropDown>("UIDropDown", [](UIDropDown& d, const AssetJson& p) {
    // These paths are looked up later, from the drop-down's own node, by UIDropDown::Awake. A
    // pointer that is already set by then is kept and its path ignored.
    ReadProperty(p, "selectLabel", d.selectLabelPath);
    ReadProperty(p, "button", d.buttonPath);
    ReadProperty(p, "content", d.contentPath);
    ReadProperty(p, "pool", d.poolPath);
    ReadProperty(p, "selectOnHide", d.selectOnHide);
    // The select look is for the picked row and the normal look for the others;
    // UIDropDown::RefreshItem chooses between them.
    ReadItemData(p, "select", d.select);
    ReadItemData(p, "normal", d.normal);
  });
  platform::UIOperations::Register<UIDropDown>("UIDropDown", "OnClickButton", &UIDropDown::OnClickButton);
  platform::ComponentTypes::Register<UIDropDownOptionView>("UIDropDownOptionView");
  platform::ComponentTypes::Register<UIDropDownItem>("UIDropDownItem");
  platform::ComponentTypes::Register<UIDropDownClearItem>("UIDropDownClearItem");
  platform::ComponentTypes::Register<UIDropDownItemPool>("UIDropDownItemPool", [](UIDropDownItemPool& pool, const AssetJson& p) {
    ReadProperty(p, "prefab", pool.prefabPath);
  });
  platform::ComponentTypes::Register<UIButtonPress>("UIButtonPress", [](UIButtonPress& b, const AssetJson& p) {
    auto tick = p.find("onTick");
    // onTick is optional. Returning here leaves tickBinding as it was built and skips the
    // operation check below, which is meant for a binding that the template did give.
    if (tick == p.end()) return;
    if (!tick->is_object()) throw platform::AssetFormatError("onTick: expected an object");
    ReadProperty(*tick, "component", b.tickBinding.component);
    ReadProperty(*tick, "call", b.tickBinding.call);
    ReadProperty(*tick, "target", b.tickBinding.target);
    // Checking while the template is read makes a misspelt component or call fail at once, with
    // both names in the message, and not at the first press. It also sets an order: the operation
    // named by onTick must be registered before a template that uses it is read.
    if (!platform::UIOperations::Has(b.tickBinding.component, b.tickBinding.call))
      throw platform::AssetFormatError("onTick: unknown operation \"" + b.tickBinding.component + "." + b.tickBinding.call + "\"");
  });
  platform::UIOperations::Register<UIButtonPress>("UIButtonPress", "OnPointerDown", &UIButtonPress::OnPointerDown);
  platform::UIOperations::Register<UIButtonPress>("UIButtonPress", "OnPointerUp", &UIButtonPress::OnPointerUp);
  platform::UIOperations::Register<UIButtonPress>("UIButtonPress", "OnPointerExt", &UIButtonPress::OnPointerExt);
  platform::ComponentTypes::Register<UIMenuTabScrollArrow>("UIMenuTabScrollArrow", [](UIMenuTabScrollArrow& a, const AssetJson& p) {
    ReadProperty(p, "viewport", a.viewportPath);
    ReadProperty(p, "contents", a.contentsPath);
    ReadProperty(p, "arrow", a.arrowPath);
    ReadProperty(p, "deco", a.decoPath);
    ReadProperty(p, "menuButtonValue", a._menu_btn_value);
    std::string dir;
    // The direction is written by name, so it goes through a string. Without the property
    // _arrow_dir keeps its value and ArrowDirByName is not called, so a missing arrowDir is
    // accepted where an unknown one throws.
    if (ReadProperty(p, "arrowDir", dir)) a._arrow_dir = ArrowDirByName(dir);
  });
  platform::ComponentTypes::Register<UIRectChangeDetector>("UIRectChangeDetector");
  // The class lives in Pel::UI, but templates know it by the bare name UINotch.
  platform::ComponentTypes::Register<Pel::UI::UINotch>("UINotch", [](Pel::UI::UINotch& n, const AssetJson& p) {
    ReadProperty(p, "addTopHeight", n._add_top_height);
  });
  platform::ComponentTypes::Register<UIHeightHandler>("UIHeightHandler", [](UIHeightHandler& h, const AssetJson& p) {
    ReadProperty(p, "defaultWidth", h.defaultWidth);
    // The key is spelled as the field is. Changing the string here would cut off the templates
    // that set it.
    ReadProperty(p, "defaultHeigth", h.defaultHeigth);
  });
  platform::ComponentTypes::Register<UIStrechByMaxSize>("UIStrechByMaxSize", [](UIStrechByMaxSize& s, const AssetJson& p) {
    ReadProperty(p, "defaultSize", s.defaultSize);
  });
  platform::ComponentTypes::Register<UIStrechBehaviour>("UIStrechBehaviour");
  platform::ComponentTypes::Register<UISpineLoopAnimationWithDelay>("UISpineLoopAnimationWithDelay",
                                                                   [](UISpineLoopAnimationWithDelay& l, const AssetJson& p) {
                                                                     ReadProperty(p, "delay", l.delay);
                                                                   });
  platform::ComponentTypes::Register<UISpriteAnimator>("UISpriteAnimator", [](UISpriteAnimator& a, const AssetJson& p) {
    ReadProperty(p, "useRealTime", a.useRealTime);
    ReadProperty(p, "fps", a.fps);
    ReadProperty(p, "isLoop", a.isLoop);
    ReadProperty(p, "playOnAwake", a.playOnAwake);
    ReadProperty(p, "autoResizeImage", a.autoResizeImage);
    std::string image;
    // Going through a local means imagePath is assigned just when the template names an image;
    // otherwise it keeps its initial state. UISpriteToggleAnimator below does the same.
    if (ReadProperty(p, "image", image)) a.imagePath = image;
  });
  platform::ComponentTypes::Register<UISpriteToggleAnimator>("UISpriteToggleAnimator", [](UISpriteToggleAnimator& a, const AssetJson& p) {
    ReadProperty(p, "useRealTime", a.useRealTime);
    ReadProperty(p, "toggleTime", a.toggleTime);
    ReadProperty(p, "toggleTimeRandomRange", a.toggleTimeRandomRange);
    ReadProperty(p, "playOnAwake", a.playOnAwake);
    std::string image;
    if (ReadProperty(p, "image", image)) a.imagePath = image;
  });
  platform::ComponentTypes::Register<UISpineFxHandler>("UISpineFxHandler", [](UISpineFxHandler& f, const AssetJson& p) {
    ReadProperty(p, "clipNames", f.clipNames);
    ReadProperty(p, "playOnEnable", f.playOnEnable);
  });
  platform::ComponentTypes::Register<UISetOutlineColor>("UISetOutlineColor", [](UISetOutlineColor& o, const AssetJson& p) {
    ReadProperty(p, "outlineColor", o.outlineColor);
  });
  // The extra Vector2 argument gives the type of the value that UpdateScroll receives; the other
  // operations here are registered without one.
  platform::UIOperations::Register<UIMenuTabScrollArrow, platform::Vector2>("UIMenuTabScrollArrow", "UpdateScroll",
                                                                         &UIMenuTabScrollArrow::UpdateScroll);
}

}  // namespace UI
