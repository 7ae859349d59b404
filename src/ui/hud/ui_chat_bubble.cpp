/*
 * Prepares chat text for a bubble and returns closed bubbles to their pool. ReplaceMessage
 * measures, cuts and wraps in UTF-16 units, then converts each line back to UTF-8. CutBefore
 * guards both the shortening and the line breaks, so the two follow the same rule for surrogate
 * pairs.
 */
#include "ui/hud/ui_chat_bubble.h"

#include <algorithm>

#include "data/table/utf16_text.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/utf8.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"

namespace {

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// A cut after `end` units that would leave a pair's first half behind moves one unit earlier.
size_t CutBefore(const std::u16string& text, size_t end) {
  // If units 24 and 25 form a pair, a cut at 25 becomes 24 and drops the pair whole. A cut at the
  // very end of the text has nothing to split and stays.
  return end > 0 && end < text.size() && IsHighSurrogate(text[end - 1]) && IsLowSurrogate(text[end]) ? end - 1 : end;
}

void AppendUtf16(std::string& out, std::u16string_view units) {
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t c = units[i];
    if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1])) {
      // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A surrogate without its
      // partner skips this and is passed on as it is.
      c = 0x10000 + ((static_cast<char32_t>(units[i]) - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00);
      ++i;
    }
    platform::AppendUtf8(out, c);
  }
}

}  // namespace

std::string UIChatBubble::ReplaceMessage(std::string_view msg) {
  if (table_text::Utf16Length(msg) <= MAXIMUM_LENGTH) return std::string(msg);
  std::u16string units = table_text::ToUtf16(msg);
  // Up to 25 units are kept, so with the three dots the result has at most 28, normally in lines
  // of 10, 10 and 8.
  units.resize(CutBefore(units, MAXIMUM_LENGTH - 1));
  for (const char* end = OVER_LENGTH_END_STRING; *end != '\0'; ++end) units.push_back(static_cast<char16_t>(*end));
  std::string out;
  // A UTF-16 unit needs at most three bytes in UTF-8; the extra 4 leave room for the line breaks.
  out.reserve(units.size() * 3 + 4);
  for (size_t start = 0; start < units.size();) {
    // A break moves back by one unit at most, so a line still holds at least one unit and the loop
    // advances.
    const size_t end = CutBefore(units, std::min(start + LINE_MAXIMUM_LENGHT, units.size()));
    if (start > 0) out.push_back('\n');
    AppendUtf16(out, std::u16string_view(units).substr(start, end - start));
    start = end;
  }
  return out;
}

void UIChatBubble::Refresh(const std::string& msg) {
  Link();
  if (label != nullptr) label->SetText(ReplaceMessage(msg));
  Show();
  if (layoutSorter != nullptr) layoutSorter->Refresh();
}

UIChatBubble* UIChatBubblePool::CreateNewItem() {
  UIChatBubble* bubble = ComponentPool<UIChatBubble>::CreateNewItem();
  if (bubble == nullptr) return nullptr;
  const platform::ObjectRef<UIChatBubblePool> self(this);
  // Set when the bubble is created, not each time it is shown. The ObjectRef lets a bubble close
  // harmlessly after its pool has gone.
  bubble->SetOnComplete([self](UIChatBubble* closed) {
    if (UIChatBubblePool* pool = self.Get()) pool->Push(closed);
  });
  return bubble;
}
