/*
 * Formats an integer into characters and shows them as a row of glyph images. SetText writes into
 * `text_` through WriteDigitString, looks up each character's sprite in the font data and reuses
 * the images it already holds before asking the shared pool. The Write functions fill a caller's
 * buffer and return the length, and the string versions wrap them. `valueStack` and `unitStack`
 * are scratch space, cleared before each use.
 */
#include "ui/hud/ui_damage_font.h"

#include <charconv>

#include "resources/resource_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/ui/canvas_group.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_hit_label.h"

// The source's images are not copied; the new row starts empty with room for 20.
UIDamageFont::UIDamageFont(const UIDamageFont& other)
    : platform::Component(other),
      fontDataAddress(other.fontDataAddress),
      imgRootPath(other.imgRootPath),
      fontData(other.fontData) {
  images.reserve(20);
}

void UIDamageFont::Awake() { Link(); }

void UIDamageFont::Link() {
  // Without a node the flag stays unset, so SetText or SetAlpha can link later.
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  gcanvasGroup = GetComponent<platform::CanvasGroup>();
  if (imgRoot == nullptr) imgRoot = imgRootPath.empty() ? node() : node()->Find(imgRootPath);
  if (imgRoot == nullptr) {
    LogUtil::LogWarning("UIDamageFont: no image root at \"" + imgRootPath + "\"");
    // Falls back to the component's own node, so the glyphs still have a parent.
    imgRoot = node();
  }
  if (fontData == nullptr && !fontDataAddress.empty() && ResourceManager::HasInstance())
    fontData = ResourceManager::Instance()->GetScriptableData<BitmapFontData>(fontDataAddress);
}

void UIDamageFont::OnDestroy() {
  // The images live under this number; the pool forgets them as they go.
  images.clear();
}

// Returns the number of characters written, without a terminator. A table entry that does not fit
// is left out whole, while a longer, computed unit is cut at `room`.
size_t UIDamageFont::WriteUnitString(int unitIndex, char* out, size_t room) {
  if (unitIndex < 0) {
    LogUtil::LogWarning("unitIndex 는 음수가 될 수 없습니다.");
    return 0;
  }
  if (unitIndex < static_cast<int>(STRING_NUMBER_UNIT_FIRST.size())) {
    const std::string_view letter = STRING_NUMBER_UNIT_FIRST[static_cast<size_t>(unitIndex)];
    if (letter.size() > room) return 0;
    letter.copy(out, letter.size());
    return letter.size();
  }
  // Base 26 of index - 1: the leading digit counts from A = 1, the others from A = 0.
  unitStack.clear();
  // An n of 27 pushes 1 and then 1. The leading 1 reads as A and the following 1 as B, giving AB.
  int n = unitIndex - 1;
  do {
    unitStack.push_back(n % 26);
    n /= 26;
  } while (n > 0);
  size_t length = 0;
  // The remainders were pushed lowest first, so they are read from the back.
  for (auto it = unitStack.rbegin(); it != unitStack.rend() && length < room; ++it) {
    const bool leading = it == unitStack.rbegin();
    out[length++] = leading ? STRING_NUMBER_UNIT_FIRST[static_cast<size_t>(*it)][0] : STRING_NUMBER_UNIT[static_cast<size_t>(*it)];
  }
  return length;
}

std::string UIDamageFont::GetUnitString(int unitIndex) {
  char letters[16];
  // The letters are written while the constructor's arguments are evaluated, before the string
  // copies them.
  return std::string(letters, WriteUnitString(unitIndex, letters, sizeof letters));
}

size_t UIDamageFont::WriteDigitString(int64_t value, bool useAlphabet, TextBuffer& out) {
  char* const begin = out.data();
  char* const end = begin + out.size();
  if (value == 0) {
    out[0] = NUMBER_ZERO[0];
    return 1;
  }
  // Small values are written whole. Negative ones also leave here, so the grouping below sees
  // positive values only.
  if (!useAlphabet || value < DIVIDE_VALUE) return static_cast<size_t>(std::to_chars(begin, end, value).ptr - begin);
  valueStack.clear();
  // Splits off groups from the right: 1,234,567 pushes 567, then 234, and leaves 1. The last group
  // pushed is the one next to the leading number, so the text starts 1.23.
  while (value > DIVIDE_VALUE - 1) {
    valueStack.push_back(value % DIVIDE_VALUE);
    value /= DIVIDE_VALUE;
  }
  char* at = std::to_chars(begin, end, value).ptr;
  if (!valueStack.empty()) {
    // The next group's hundreds and tens, zero-padded: 1,005 shows 1.00.
    const int64_t decimals = valueStack.back() / 10;
    *at++ = DOT_CHAR;
    *at++ = static_cast<char>('0' + decimals / 10);
    *at++ = static_cast<char>('0' + decimals % 10);
    // The number of divisions selects the unit: 2 for 1,234,567.
    at += WriteUnitString(static_cast<int>(valueStack.size()), at, static_cast<size_t>(end - at));
  }
  return static_cast<size_t>(at - begin);
}

std::string UIDamageFont::GetDigitStringWithUnit(int64_t value, bool useAlphabet) {
  TextBuffer buffer;
  return std::string(buffer.data(), WriteDigitString(value, useAlphabet, buffer));
}

void UIDamageFont::Clear() {
  UIDamageFontChPool* pool = UIDamageFontChPool::Shared();
  // Without the shared pool there is nowhere to return the images, so their nodes are destroyed.
  for (UIDamageFontCh* image : images) {
    if (pool != nullptr) pool->Push(image);
    else platform::Destroy(image->node());
  }
  images.clear();
}

void UIDamageFont::SetText(int64_t value) {
  Link();
  // Display type 1 selects the shortened form with unit letters; other settings write all the
  // digits.
  textLength_ = WriteDigitString(value, UIHitLabel::SettingDisplayType == 1, text_);
  UIDamageFontChPool* pool = UIDamageFontChPool::Shared();
  if (fontData == nullptr || pool == nullptr) {
    Clear();
    return;
  }
  // The row's images are drawn anew in place, as if given back to the shared pool and taken again:
  // only the images the new text needs beyond them come from the pool, and the surplus goes back.
  size_t shown = 0;
  for (size_t i = 0; i < textLength_; ++i) {
    const char c = text_[i];
    const platform::Sprite* sprite = nullptr;
    // A character the font lacks leaves no gap, which is why `shown` is counted apart from `i`.
    if (!fontData->TryGetSprite(c, sprite)) continue;
    UIDamageFontCh* image = shown < images.size() ? images[shown] : pool->Pop(imgRoot);
    if (image == nullptr) continue;
    // Equal counts mean the image was just popped and is not in the row yet; a reused image has an
    // index below the size.
    if (shown == images.size()) images.push_back(image);
    ++shown;
    const bool digit = (c >= '0' && c <= '9') || c == DOT_CHAR;
    // Set for every image, because a reused one may have shown a unit letter before and still
    // carry that scale.
    image->node()->SetLocalScale(digit ? platform::Vector3::one() : unitScale);
    // The colour goes back to white with each new text, so SetColor has to be called after
    // SetText.
    image->Refresh(sprite, platform::Color::white());
  }
  // Trimmed from the back, so the images just drawn stay in order: going from five glyphs to three
  // returns the last two.
  while (images.size() > shown) {
    pool->Push(images.back());
    images.pop_back();
  }
}

void UIDamageFont::SetColor(platform::Color color) {
  // Colours the images now in the row; the value is not stored for later texts.
  for (UIDamageFontCh* image : images) image->SetColor(color);
}

void UIDamageFont::SetAlpha(float alpha) {
  // The canvas group is found by Link, and this may be called before Awake has run.
  Link();
  if (gcanvasGroup != nullptr) gcanvasGroup->SetAlpha(alpha);
}
