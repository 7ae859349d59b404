/*
 * Registers the UI component types under the names templates use, nearly all with a lambda that
 * copies JSON properties onto the component. Values with setters are read into a local first, and
 * the setter runs only when ReadProperty returns true, so the locals' starting values are not
 * applied and the component keeps its own defaults. Public fields are read in place. The helpers
 * at the top turn names into enum values and throw on an unknown one, so a misspelt name stops the
 * load instead of passing as a default.
 */
#include "platform/ui/ui_component_types.h"

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/component_types.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/layout_group.h"

namespace platform {
namespace {

// Matches the exact spelling, capitals included. A new mode needs a line here before templates can
// use it.
ContentSizeFitter::FitMode FitMode(const std::string& name) {
  if (name == "Unconstrained") return ContentSizeFitter::FitMode::Unconstrained;
  if (name == "MinSize") return ContentSizeFitter::FitMode::MinSize;
  if (name == "PreferredSize") return ContentSizeFitter::FitMode::PreferredSize;
  throw AssetFormatError("fit: unknown fit mode \"" + name + "\"");
}

Image::Type ImageType(const std::string& name) {
  if (name == "Simple") return Image::Type::Simple;
  if (name == "Sliced") return Image::Type::Sliced;
  if (name == "Tiled") return Image::Type::Tiled;
  if (name == "Filled") return Image::Type::Filled;
  throw AssetFormatError("imageType: unknown image type \"" + name + "\"");
}

// Shared by labels and layout groups; property is there only so the error can say which field held
// the bad name.
TextAnchor Alignment(const std::string& name, const char* property) {
  // The order must match TextAnchor, because the index is cast straight to the enum:
  // "MiddleCenter" is found at index 4, which is TextAnchor::MiddleCenter. Reordering one list
  // without the other would shift alignments with no error.
  static constexpr const char* kNames[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
  for (int i = 0; i < 9; ++i)
    if (name == kNames[i]) return static_cast<TextAnchor>(i);
  throw AssetFormatError(std::string(property) + ": unknown alignment \"" + name + "\"");
}

// Takes the base class so that the horizontal and vertical groups share one set of properties.
void ReadLayoutGroup(LayoutGroup& group, const AssetJson& p) {
  if (auto it = p.find("padding"); it != p.end()) {
    // All four sides must be given together; a single number or a shorter list is refused. The
    // order here is left, right, top, bottom, unlike a sprite's border.
    if (!it->is_array() || it->size() != 4) throw AssetFormatError("padding: expected [left, right, top, bottom]");
    group.padding = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
  }
  ReadProperty(p, "spacing", group.spacing);
  std::string alignment;
  // The name is turned into an enum only when the property was read, as an empty text would be
  // refused as unknown.
  if (ReadProperty(p, "childAlignment", alignment)) group.childAlignment = Alignment(alignment, "childAlignment");
  ReadProperty(p, "childControlWidth", group.childControlWidth);
  ReadProperty(p, "childControlHeight", group.childControlHeight);
  ReadProperty(p, "childForceExpandWidth", group.childForceExpandWidth);
  ReadProperty(p, "childForceExpandHeight", group.childForceExpandHeight);
}

}  // namespace

void RegisterUIComponentTypes() {
  ComponentTypes::Register<RectTransform>("RectTransform", [](RectTransform& rt, const AssetJson& p) {
    // One local serves all five properties, which works because each setter runs directly after
    // its own successful read.
    Vector2 v;
    if (ReadProperty(p, "anchorMin", v)) rt.SetAnchorMin(v);
    if (ReadProperty(p, "anchorMax", v)) rt.SetAnchorMax(v);
    if (ReadProperty(p, "pivot", v)) rt.SetPivot(v);
    if (ReadProperty(p, "anchoredPosition", v)) rt.SetAnchoredPosition(v);
    if (ReadProperty(p, "sizeDelta", v)) rt.SetSizeDelta(v);
  });
  ComponentTypes::Register<Canvas>("Canvas", [](Canvas& canvas, const AssetJson& p) {
    int order = 0;
    if (ReadProperty(p, "sortingOrder", order)) canvas.SetSortingOrder(order);
    bool flag = false;
    if (ReadProperty(p, "overrideSorting", flag)) canvas.SetOverrideSorting(flag);
  });
  ComponentTypes::Register<CanvasGroup>("CanvasGroup", [](CanvasGroup& group, const AssetJson& p) {
    float alpha = 1.0f;
    if (ReadProperty(p, "alpha", alpha)) group.SetAlpha(alpha);
    // The flag is reused for both switches; a value left from the first never reaches the second
    // setter, which waits for its own read.
    bool flag = true;
    if (ReadProperty(p, "interactable", flag)) group.SetInteractable(flag);
    if (ReadProperty(p, "blocksRaycasts", flag)) group.SetBlocksRaycasts(flag);
  });
  ComponentTypes::Register<Image>("Image", [](Image& image, const AssetJson& p) {
    Color color;
    if (ReadProperty(p, "color", color)) image.SetColor(color);
    std::string type;
    if (ReadProperty(p, "imageType", type)) image.SetType(ImageType(type));
    float fill = 1.0f;
    if (ReadProperty(p, "fillAmount", fill)) image.SetFillAmount(fill);
    bool raycast = true;
    if (ReadProperty(p, "raycastTarget", raycast)) image.SetRaycastTarget(raycast);
    bool preserve = false;
    if (ReadProperty(p, "preserveAspect", preserve)) image.SetPreserveAspect(preserve);
    float multiplier = 1.0f;
    if (ReadProperty(p, "pixelsPerUnitMultiplier", multiplier)) image.SetPixelsPerUnitMultiplier(multiplier);
    std::string sprite;
    if (ReadProperty(p, "sprite", sprite)) {
      // A sprite without an "atlas" is looked for in "ui_common". The atlas is read only inside
      // this branch, so an "atlas" given without a "sprite" has no effect.
      std::string atlas = "ui_common";
      ReadProperty(p, "atlas", atlas);
      image.SetSpriteName(std::move(atlas), std::move(sprite));
    }
  });
  ComponentTypes::Register<RawImage>("RawImage", [](RawImage& image, const AssetJson& p) {
    Color color;
    if (ReadProperty(p, "color", color)) image.SetColor(color);
  });
  ComponentTypes::Register<Label>("Label", [](Label& label, const AssetJson& p) {
    std::string text;
    if (ReadProperty(p, "text", text)) label.SetText(text);
    bool rich = true;
    if (ReadProperty(p, "richText", rich)) label.SetRichText(rich);
    Color color;
    if (ReadProperty(p, "color", color)) label.SetColor(color);
    float size = 0.0f;
    if (ReadProperty(p, "fontSize", size)) label.SetFontSize(size);
    // Read as text and translated, so a template holds the anchor's name and not its number.
    std::string alignment;
    if (ReadProperty(p, "alignment", alignment)) label.SetAlignment(Alignment(alignment, "alignment"));
  });
  ComponentTypes::Register<Button>("Button", [](Button& button, const AssetJson& p) {
    bool flag = true;
    if (ReadProperty(p, "interactable", flag)) button.SetInteractable(flag);
  });
  // The grid does not go through ReadLayoutGroup: its padding comes as separate left and top
  // properties instead of a list of four.
  ComponentTypes::Register<GridLayoutGroup>("GridLayoutGroup", [](GridLayoutGroup& grid, const AssetJson& p) {
    ReadProperty(p, "cellSize", grid.cellSize);
    ReadProperty(p, "spacing", grid.spacing);
    ReadProperty(p, "paddingLeft", grid.paddingLeft);
    ReadProperty(p, "paddingTop", grid.paddingTop);
    std::string constraint;
    // An unknown constraint throws, while a missing one leaves the grid's current constraint.
    if (ReadProperty(p, "constraint", constraint)) {
      if (constraint == "FixedColumnCount") grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
      else if (constraint == "Flexible") grid.constraint = GridLayoutGroup::Constraint::Flexible;
      else throw AssetFormatError("constraint: unknown grid constraint \"" + constraint + "\"");
    }
    // Read whatever the constraint is, so a template may give the count without naming a
    // constraint.
    ReadProperty(p, "constraintCount", grid.constraintCount);
  });
  ComponentTypes::Register<InputField>("InputField", [](InputField& field, const AssetJson& p) {
    // Only the path is stored here; this reader does not look up the node it names.
    ReadProperty(p, "textPath", field.textPath);
    std::string text;
    if (ReadProperty(p, "text", text)) field.SetText(text);
    bool flag = true;
    if (ReadProperty(p, "interactable", flag)) field.SetInteractable(flag);
  });
  ComponentTypes::Register<Toggle>("Toggle", [](Toggle& toggle, const AssetJson& p) {
    bool flag = false;
    // Sets the starting state silently, so loading a template does not look like a tap to
    // listeners.
    if (ReadProperty(p, "isOn", flag)) toggle.SetIsOnWithoutNotify(flag);
    if (ReadProperty(p, "interactable", flag)) toggle.SetInteractable(flag);
  });
  ComponentTypes::Register<ContentSizeFitter>("ContentSizeFitter", [](ContentSizeFitter& fitter, const AssetJson& p) {
    // The same text is used for both directions; each is translated right after its own read.
    std::string mode;
    if (ReadProperty(p, "horizontalFit", mode)) fitter.SetHorizontalFit(FitMode(mode));
    if (ReadProperty(p, "verticalFit", mode)) fitter.SetVerticalFit(FitMode(mode));
  });
  ComponentTypes::Register<Slider>("Slider", [](Slider& slider, const AssetJson& p) {
    // SetRange needs both bounds, so each starts from the current one and a template may give just
    // one. On a default slider "maxValue" 10 alone gives 0..10. "minValue" 5 alone gives 5..5,
    // because SetRange raises a greatest value that lies below the least.
    float lo = slider.minValue();
    float hi = slider.maxValue();
    const bool hasMin = ReadProperty(p, "minValue", lo);
    const bool hasMax = ReadProperty(p, "maxValue", hi);
    if (hasMin || hasMax) slider.SetRange(lo, hi);
    bool flag = false;
    if (ReadProperty(p, "wholeNumbers", flag)) slider.SetWholeNumbers(flag);
    float value = 0.0f;
    // Comes after the range and the whole-number mode so that it is limited by the template's own
    // rules. With "maxValue" 10 and whole numbers, 2.6 is stored as 3; read before the range, a
    // value of 5 would be cut to the default greatest value 1.
    if (ReadProperty(p, "value", value)) slider.SetValueWithoutNotify(value);
    if (ReadProperty(p, "interactable", flag)) slider.SetInteractable(flag);
  });
  ComponentTypes::Register<ScrollRect>("ScrollRect", [](ScrollRect& scroll, const AssetJson& p) {
    // Both are kept as paths; nothing is resolved while the properties are read.
    ReadProperty(p, "content", scroll.contentPath);
    ReadProperty(p, "viewport", scroll.viewportPath);
    bool flag = true;
    if (ReadProperty(p, "horizontal", flag)) scroll.SetHorizontal(flag);
    if (ReadProperty(p, "vertical", flag)) scroll.SetVertical(flag);
    if (ReadProperty(p, "inertia", flag)) scroll.SetInertia(flag);
    float rate = scroll.decelerationRate();
    if (ReadProperty(p, "decelerationRate", rate)) scroll.SetDecelerationRate(rate);
  });
  ComponentTypes::Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& group, const AssetJson& p) {
    bool flag = false;
    if (ReadProperty(p, "allowSwitchOff", flag)) group.SetAllowSwitchOff(flag);
  });
  // Registered without a reader, so no properties are handled here.
  ComponentTypes::Register<EventSystem>("EventSystem");
  // Each layout group needs its own small lambda, because Register passes the concrete type while
  // ReadLayoutGroup works on the base.
  ComponentTypes::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                                  [](HorizontalLayoutGroup& g, const AssetJson& p) { ReadLayoutGroup(g, p); });
  ComponentTypes::Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                                [](VerticalLayoutGroup& g, const AssetJson& p) { ReadLayoutGroup(g, p); });
  // The name comes from the class's own constant, so the two cannot drift apart.
  ComponentTypes::Register<RectMask>(RectMask::TYPE_NAME);
  RegisterEventBindingType();
}

}  // namespace platform
