#pragma once
// Registers the small controls for templates, with the operations that templates bind by name:
//   ToggleObject         isOn, onObjects, offObjects, group; operation InternalToggle
//   ToggleObjectGroup    allowSwitchOff
//   UIDropDown           selectLabel, button, content, pool, selectOnHide, select, normal
//   UIDropDownOptionView, UIDropDownItem, UIDropDownClearItem
//   UIDropDownItemPool   prefab (path of the row template below the pool)
//   UIButtonPress        onTick {component, call, target}; operations OnPointerDown, OnPointerUp, OnPointerExt
//   UIRectChangeDetector, UIStrechBehaviour; UINotch addTopHeight; UIHeightHandler defaultWidth, defaultHeigth;
//   UIStrechByMaxSize defaultSize; UISetOutlineColor outlineColor
//   UIMenuTabScrollArrow viewport, contents, arrow, deco, menuButtonValue, arrowDir; operation UpdateScroll
namespace UI {

void RegisterControlTypes();

}  // namespace UI
