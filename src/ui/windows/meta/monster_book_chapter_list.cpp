/*
 * Keeps the selected chapter number for a recycling list and maps it to list positions. Clicks and
 * the Prev and Next steps both change selectedChapter, then redraw through RefreshByDataChange,
 * and OnRedrawItem marks the matching item. Selection is held as a chapter number, not an index,
 * so IndexOf translates it before focusing.
 */
#include "ui/windows/meta/monster_book_chapter_list.h"

#include <algorithm>
#include <utility>

#include "data/monster_book_table.h"

// Pairs with the extern template declaration in the header: the base's code is instantiated here
// once.
template class UI::InfinityScrollRect<MonsterBookChapterItem, const MonsterBookChapterInfo*, MonsterBookChapterItemPool>;

void MonsterBookChapterList::Refresh(std::vector<const MonsterBookChapterInfo*> list, int32_t selected) {
  chapters = std::move(list);
  selectedChapter = selected;
  // The range is read from the two ends, so the list must arrive in ascending chapter order.
  minChapter = chapters.empty() ? 0 : chapters.front()->chpater;
  maxChapter = chapters.empty() ? 0 : chapters.back()->chpater;
  Base::Refresh(&chapters);
  if (const int32_t index = IndexOf(selected); index >= 0) SetFocusByIndex(index, true);
}

int32_t MonsterBookChapterList::IndexOf(int32_t chapter) const {
  for (size_t i = 0; i < chapters.size(); ++i)
    if (chapters[i]->chpater == chapter) return static_cast<int32_t>(i);
  return -1;
}

void MonsterBookChapterList::OnRedrawItem(int32_t index, MonsterBookChapterItem* item) {
  Base::OnRedrawItem(index, item);
  if (item != nullptr) item->SetSelect(item->Chapter == selectedChapter);
}

void MonsterBookChapterList::OnClickItem(MonsterBookChapterItem* clickedItem) {
  // The click is passed on before selectedChapter changes, and also when the chapter is already
  // selected; only a real change redraws.
  Base::OnClickItem(clickedItem);
  if (clickedItem == nullptr || clickedItem->Chapter == selectedChapter) return;
  selectedChapter = clickedItem->Chapter;
  RefreshByDataChange();
}

void MonsterBookChapterList::OnClickPrev() { ChangeSelectItem(selectedChapter - 1); }

void MonsterBookChapterList::OnClickNext() { ChangeSelectItem(selectedChapter + 1); }

void MonsterBookChapterList::ChangeSelectItem(int32_t chapter) {
  // One past the last is allowed, so that Next on the last chapter wraps to the first.
  const int32_t wanted = std::clamp(chapter, minChapter, maxChapter + 1);
  if (wanted == selectedChapter) return;
  selectedChapter = wanted;
  int32_t index = IndexOf(wanted);
  if (index < 0) {
    index = 0;
    if (!chapters.empty()) selectedChapter = chapters.front()->chpater;
  }
  SetFocusByIndex(index, true);
  if (MonsterBookChapterItem* item = ActiveItem(index)) {
    // Raised as a click is, with the selection already taken.
    Base::OnClickItem(item);
    RefreshByDataChange();
  }
}

void MonsterBookChapterList::RefreshNotiBadge(int32_t chapter) {
  // Only items now in use are touched.
  for (const auto& [index, item] : activeItems) {
    (void)index;
    if (item->Chapter == chapter) item->RefreshNotibadge();
  }
}
