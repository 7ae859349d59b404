#pragma once
// The monster book: the field monsters chapter by chapter for each map difficulty, each entry with
// its kills against its goal and its bonus. A reached goal is completed here (the bonus counts at
// once, the save is marked at the close or before a travel); an unfinished entry offers travel to
// its map; every entry opens the monster information popup.
//
// The template's parts: "Popup/Difficulty/<n>" (Toggles, index = difficulty - 1, only for the
// difficulties that have chapters), "Popup/ChapterList" (MonsterBookChapterList), "Popup/Scroll"
// (the ScrollRect holding the MonsterBookItem slots), "Popup/BtnClose".
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "ui/framework/ui_window.h"

class MonsterBookChapterInfo;
class MonsterBookChapterItem;
class MonsterBookChapterList;
class MonsterBookItem;
namespace platform {
class ScrollRect;
class Toggle;
}  // namespace platform

class MonsterBookPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "MonsterBookPopup";

  MonsterBookPopup() = default;
  MonsterBookPopup(const MonsterBookPopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs and, with "content_lock_txt", while MonsterBook is locked.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }
  // The chapter shown last, kept between openings; -1 before the first.
  static int32_t SelectChapter() { return selectChapter; }
  static void ResetSelectChapter() { selectChapter = -1; }

  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;
  void OnClose() override;

  void onTab(bool isOn);
  void OnClickChapaterButton(MonsterBookChapterItem* entry);
  void OnClickSetComplete(MonsterBookItem* slot);
  void OnClickDetail(MonsterBookItem* slot);
  void OnClickQuickMove(MonsterBookItem* slot);
  void OnChangeBook(int32_t mobId);
  void DirtyCheck(bool forceSave, std::function<void()> callback);
  void Warp(int32_t mapNo);

  MapDifficulty SelectedDifficulty() const { return selectedDifficulty; }
  const MonsterBookChapterInfo* CurrentChapterInfo() const { return currentChapterInfo; }
  bool Dirty() const { return dirty; }
  bool IsClosing() const { return isClosing; }

  std::vector<platform::Toggle*> listToggleDifficulty;
  MonsterBookChapterList* chapterList = nullptr;
  platform::ScrollRect* scroll = nullptr;
  std::vector<MonsterBookItem*> monsterBookItems;

 protected:
  void Awake() override;

 private:
  void RefreshPage(int32_t index);
  void RefreshBookItems();
  // The first toggle that is shown and on; 0 when none.
  int32_t FirstShownToggleOn() const;

  static inline int32_t selectChapter = -1;
  static inline bool isLoading = false;

  MapDifficulty selectedDifficulty = MapDifficulty::Normal;
  const MonsterBookChapterInfo* currentChapterInfo = nullptr;
  bool dirty = false;
  bool isClosing = false;
};
