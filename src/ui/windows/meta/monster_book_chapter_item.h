#pragma once
// One chapter of the monster book's chapter strip: the chapter's picture and name, its number,
// the difficulty mark, the selection mark, the lock cover and the red dot. Pooled, and the item of
// the strip.
//
// The template's parts (part/monster_book_chapter_item.json): "imgBG" (Image), "nameLabel",
// "txtChapter" (Label with a ContentSizeFitter), "ChapterFrame" (ContentSizeFitter),
// "imgDifficultyFrame" (Image), "txtDifficulty" (Label), "selectObj", "lockObj", "objNotiBadge"
// (nodes); a Button on the item's own node bound to OnClick.
#include <cstdint>
#include <functional>

#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "ui/framework/i_infinity_scroll_item.h"

class MonsterBookChapterInfo;
namespace platform {
class ContentSizeFitter;
class Image;
class Label;
class SceneNode;
}  // namespace platform

class MonsterBookChapterItem : public platform::Component,
                               public IPoolItem,
                               public UI::IInfinityScrollItem<MonsterBookChapterItem, const MonsterBookChapterInfo*> {
 public:
  static constexpr const char* ClassName = "MonsterBookChapterItem";

  MonsterBookChapterItem() = default;
  MonsterBookChapterItem(const MonsterBookChapterItem& other) : platform::Component(other) {}

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override {}
  void OnPoolDestroy() override {}

  void Refresh(const MonsterBookChapterInfo* const& info) override;
  void SetOnClick(std::function<void(MonsterBookChapterItem*)> callback) override { onClick = std::move(callback); }
  void OnClick() override;
  void SetSelect(bool isSelect);
  void RefreshNotibadge();

  int32_t Chapter = 0;
  const MonsterBookChapterInfo* Info = nullptr;

  platform::SceneNode* selectObj = nullptr;
  platform::SceneNode* lockObj = nullptr;
  platform::Image* imgBG = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* txtChapter = nullptr;
  platform::ContentSizeFitter* sizeFiltterTxtChapter = nullptr;
  platform::ContentSizeFitter* sizeFiltterChapterFrame = nullptr;
  platform::Image* imgDifficultyFrame = nullptr;
  platform::Label* txtDifficulty = nullptr;
  platform::SceneNode* objNotiBadge = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The fitters take the new text one step a frame, so the frame sizes to the fitted text.
  platform::Routine SetChapterText(int32_t chapter);

  std::function<void(MonsterBookChapterItem*)> onClick;
  platform::RoutineHandle chapterTextRoutine;
};

class MonsterBookChapterItemPool : public ComponentPool<MonsterBookChapterItem> {};
