#pragma once
// A text label: text, rich-text flag, colour, font size, font, font material and alignment. Headless it keeps
// state only; its preferred size comes from a fixed metric (each character half the font size wide,
// an East Asian wide one such as Hangul the whole font size, each line one font size high; rich-text tags take no room, except inside a "<noparse>" span,
// where they are text) so layout behaves the same on every machine.
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/ui/font_asset.h"
#include "platform/ui/font_material.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_anchor.h"

namespace platform {

class Label : public Component, public ILayoutElement {
 public:
  // Out of line: every unit that adds or copies a label would build them.
  Label();
  Label(const Label& other);
  ~Label() override;

  const std::string& text() const { return text_; }
  void SetText(std::string_view text) { text_ = text; }

  bool richText() const { return richText_; }
  void SetRichText(bool richText) { richText_ = richText; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }

  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }

  // Not owned; nullptr for the default font.
  const FontAsset* font() const { return font_; }
  void SetFont(const FontAsset* font) { font_ = font; }

  // Not owned; nullptr for the font's own material.
  const FontMaterial* fontMaterial() const { return fontMaterial_; }
  void SetFontMaterial(const FontMaterial* material) { fontMaterial_ = material; }

  // Where the text's lines sit in the rectangle, across and up and down.
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

  float minWidth() const override { return 0.0f; }
  float minHeight() const override { return 0.0f; }
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  std::string text_;
  bool richText_ = true;
  Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  float fontSize_ = 36.0f;
  const FontAsset* font_ = nullptr;
  const FontMaterial* fontMaterial_ = nullptr;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform
