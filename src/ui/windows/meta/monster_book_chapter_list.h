#pragma once
// The monster book's chapter strip: a recycling list of the chapters of one difficulty with the
// selected chapter marked, stepped by Prev and Next. The window hears chapter clicks through the
// list's onClick event.
//
// The template: a ScrollRect on the list's node with its viewport and content, and the item
// template named by itemPrefab (a part/monster_book_chapter_item.json instance, kept inactive).
#include <cstdint>
#include <vector>

#include "ui/framework/infinity_scroll_rect.h"
#include "ui/windows/meta/monster_book_chapter_item.h"

class MonsterBookChapterList
    : public UI::InfinityScrollRect<MonsterBookChapterItem, const MonsterBookChapterInfo*, MonsterBookChapterItemPool> {
 public:
  using Base = UI::InfinityScrollRect<MonsterBookChapterItem, const MonsterBookChapterInfo*, MonsterBookChapterItemPool>;
  static constexpr const char* ClassName = "MonsterBookChapterList";

  MonsterBookChapterList() = default;
  MonsterBookChapterList(const MonsterBookChapterList& other) : Base(other) {}

  using Base::Refresh;
  // The chapters in order, focused on the selected one when it is among them.
  void Refresh(std::vector<const MonsterBookChapterInfo*> list, int32_t selected);
  void OnClickPrev();
  void OnClickNext();
  void RefreshNotiBadge(int32_t chapter);

  int32_t SelectedChapter() const { return selectedChapter; }
  int32_t MinChapter() const { return minChapter; }
  int32_t MaxChapter() const { return maxChapter; }
  const std::vector<const MonsterBookChapterInfo*>& Chapters() const { return chapters; }

 protected:
  void OnRedrawItem(int32_t index, MonsterBookChapterItem* item) override;
  void OnClickItem(MonsterBookChapterItem* clickedItem) override;

 private:
  void ChangeSelectItem(int32_t chapter);
  int32_t IndexOf(int32_t chapter) const;

  int32_t selectedChapter = -1;
  int32_t minChapter = 0;
  int32_t maxChapter = 0;
  // The list holds its data by pointer: it lives here.
  std::vector<const MonsterBookChapterInfo*> chapters;
};

extern template class UI::InfinityScrollRect<MonsterBookChapterItem, const MonsterBookChapterInfo*,
                                             MonsterBookChapterItemPool>;
