#pragma once
// A number drawn as a row of character images from a bitmap font, with unit letters for large
// values (1.23B). The images come from the window manager's shared character pool.
//
// Template properties: "fontData" (the font asset's address), "imgRoot" (the path of the images'
// layout parent below the node; empty for the node itself).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/math_types.h"

class BitmapFontData;
class UIDamageFontCh;

namespace platform {
class CanvasGroup;
class SceneNode;
}  // namespace platform

class UIDamageFont : public platform::Component {
 public:
  static constexpr int64_t DIVIDE_VALUE = 1000;
  static constexpr const char* NUMBER_ZERO = "0";
  static constexpr char DOT_CHAR = '.';
  static constexpr std::string_view STRING_NUMBER_UNIT = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // An empty entry, then "A" to "Z".
  static constexpr std::array<std::string_view, 27> STRING_NUMBER_UNIT_FIRST = [] {
    std::array<std::string_view, 27> first{};
    for (size_t i = 1; i < first.size(); ++i) first[i] = STRING_NUMBER_UNIT.substr(i - 1, 1);
    return first;
  }();
  static inline const platform::Vector3 unitScale{0.8f, 0.8f, 0.8f};

  UIDamageFont() { images.reserve(20); }
  // A copy keeps the set-up, not the images.
  UIDamageFont(const UIDamageFont& other);

  // Draws the value; unit letters when the shared display type is 1.
  void SetText(int64_t value);
  void SetColor(platform::Color color);
  void SetAlpha(float alpha);
  // Every image back to the shared pool.
  void Clear();

  // "0" for 0; the plain digits without the alphabet or below 1000 (negatives included); else the
  // leading group of three digits, '.', two truncated digits of the next group and the unit letters.
  static std::string GetDigitStringWithUnit(int64_t value, bool useAlphabet);
  // "" for 0, "A" to "Z" for 1 to 26, then "AA", "AB", ...; a negative index gives "" (warned).
  static std::string GetUnitString(int unitIndex);

  // The text that SetText drew last (all characters, drawn or not).
  std::string_view Text() const { return {text_.data(), textLength_}; }
  const std::vector<UIDamageFontCh*>& Images() const { return images; }

  std::string fontDataAddress;
  std::string imgRootPath;
  BitmapFontData* fontData = nullptr;
  platform::SceneNode* imgRoot = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Room for a 64-bit value's digits and sign, or its groups and unit letters.
  using TextBuffer = std::array<char, 48>;
  // Writes the number text into the buffer; returns its length.
  static size_t WriteDigitString(int64_t value, bool useAlphabet, TextBuffer& out);
  static size_t WriteUnitString(int unitIndex, char* out, size_t room);
  void Link();

  std::vector<UIDamageFontCh*> images;
  platform::CanvasGroup* gcanvasGroup = nullptr;
  TextBuffer text_{};
  size_t textLength_ = 0;
  bool linked_ = false;

  static inline std::vector<int64_t> valueStack = [] {
    std::vector<int64_t> v;
    v.reserve(10);
    return v;
  }();
  static inline std::vector<int> unitStack = [] {
    std::vector<int> v;
    v.reserve(3);
    return v;
  }();
};
