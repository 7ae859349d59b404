#pragma once
// Registers the UI elements under their type names for templates:
//   RectTransform  anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//   Canvas         sortingOrder, overrideSorting
//   CanvasGroup    alpha, interactable, blocksRaycasts
//   Image          color, imageType ("Simple", "Sliced", "Tiled", "Filled"), fillAmount, raycastTarget,
//                  preserveAspect, pixelsPerUnitMultiplier, sprite (a name in "atlas", "ui_common" unless given)
//   Label          text, richText, color, fontSize
//   RawImage       color (its render texture is given at run time)
//   Button         interactable
//   Slider         minValue, maxValue, wholeNumbers, value, interactable
//   Toggle         isOn, interactable
//   ToggleGroup    allowSwitchOff
//   EventSystem
//   HorizontalLayoutGroup, VerticalLayoutGroup  padding [l, r, t, b], spacing, childAlignment,
//                  childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight
//   EventBinding   bindings (see event_binding.h)
//   ContentSizeFitter  horizontalFit, verticalFit ("Unconstrained", "MinSize", "PreferredSize")
// Fonts come from their own assets; an image's sprite is named and bound when it wakes.
namespace platform {

void RegisterUIComponentTypes();

}  // namespace platform
