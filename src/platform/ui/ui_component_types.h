#pragma once
// Registers the UI elements under their type names for templates:
//   RectTransform  anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta
//   Canvas         sortingOrder, overrideSorting
//   CanvasGroup    alpha, interactable, blocksRaycasts
//   Image          color, imageType ("Simple", "Sliced", "Tiled", "Filled"), fillAmount, raycastTarget
//   Label          text, richText, color, fontSize
//   Button         interactable
//   Slider         minValue, maxValue, wholeNumbers, value, interactable
//   Toggle         isOn, interactable
//   ToggleGroup    allowSwitchOff
//   EventSystem
//   HorizontalLayoutGroup, VerticalLayoutGroup  padding [l, r, t, b], spacing, childAlignment,
//                  childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight
//   EventBinding   bindings (see event_binding.h)
//   ContentSizeFitter  horizontalFit, verticalFit ("Unconstrained", "MinSize", "PreferredSize")
// Sprites and fonts come from their own assets, not from templates.
namespace platform {

void RegisterUIComponentTypes();

}  // namespace platform
