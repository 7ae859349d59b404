#pragma once
// The maps of one difficulty in the quick-move popup: a strip of chapter tabs (the town's chapter
// left out) and the map rows of the chosen chapter. Tabs and rows are made from their templates only
// when the existing ones run out, and only ever hidden afterwards.
//
// The part's paths: "Chapters/Content" (the tabs' content area, with a ToggleGroup; its
// QuickMoveItemFrame children are the prepared tabs, bound to onTab by the template),
// "TabTemplate" (inactive tab template), "Levels/Content" (the rows' content area, with its
// QuickMoveMapListItem children) and "RowTemplate" (inactive row template).
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class ToggleGroup;
}  // namespace platform
namespace ZELRA::Data {
class FieldDifficultyInfo;
}
class FieldMapInfo;
class QuickMoveItemFrame;
class QuickMoveMapListItem;
enum class MapDifficulty : int32_t;

class QuickMoveMapPage : public platform::Component {
 public:
  static constexpr const char* ClassName = "QuickMoveMapPage";
  using Callback = std::function<void(const FieldMapInfo&)>;

  QuickMoveMapPage() = default;
  QuickMoveMapPage(const QuickMoveMapPage& other) : platform::Component(other) {}

  void Refresh(MapDifficulty difficulty, Callback onSelect, const FieldMapInfo* offlineBattleMap, int64_t viability);
  void SetChapterList(const ZELRA::Data::FieldDifficultyInfo* info);
  QuickMoveItemFrame* GetUIChapterFrame(int32_t chapter) const;
  void RefreshLevelList(int32_t chapter);
  void onTab(bool isOn);
  int32_t GetEnableIndex() const;
  void OnSelectMap(const FieldMapInfo& map);
  platform::Routine SetChapterScrollPos(int32_t chapter);

  int32_t ActiveChapter() const { return activeChapter; }
  MapDifficulty Difficulty() const { return difficulty; }
  // The shown tabs and rows, in order.
  std::vector<QuickMoveItemFrame*> ShownChapters() const;
  std::vector<QuickMoveMapListItem*> ShownLevels() const;

  std::vector<QuickMoveItemFrame*> listChapter;
  std::vector<QuickMoveMapListItem*> listLevel;
  const platform::SceneNode* chapterTemplate = nullptr;
  const platform::SceneNode* levelTemplate = nullptr;
  platform::SceneNode* chapterContent = nullptr;
  platform::SceneNode* levelContent = nullptr;
  platform::ToggleGroup* chapterToggleGroup = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  QuickMoveItemFrame* MakeChapterTab();
  QuickMoveMapListItem* MakeLevelRow();

  int32_t activeChapter = -1;
  MapDifficulty difficulty{};
  Callback callback;
  const FieldMapInfo* offlineBattleMap = nullptr;
  int64_t viability = 0;
  platform::RoutineHandle scrollRoutine;
};
