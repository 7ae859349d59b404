#pragma once
// One map row of the quick-move page: the chapter's row picture, the map's name (its frame sized
// to it), the difficulty icon, the viability the map asks for (green on the offline-reward map,
// red above the hero's), its monsters and boss, and the lock, current-map and offline marks.
//
// The part's paths: "imgBG" (Image), "NameFrame" (ContentSizeFitter) holding "txtName" (Label with
// its ContentSizeFitter), "imgDifficulty" (Image), "txtViability" and "txtMonsterInfo" (Labels),
// "objLock", "objLastPlayMap" and "offlineBattleFieldObj"; its button is bound to OnBtnSelect.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class ContentSizeFitter;
class Image;
class Label;
}  // namespace platform
class FieldMapInfo;
enum class MapDifficulty : int32_t;

class QuickMoveMapListItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "QuickMoveMapListItem";
  static constexpr const char* IMAGE_BG_FILENAME_SUFFIX = "_level";
  using Callback = std::function<void(const FieldMapInfo&)>;

  QuickMoveMapListItem() = default;
  QuickMoveMapListItem(const QuickMoveMapListItem& other) : platform::Component(other) {}

  void Refresh(const FieldMapInfo& mapInfo, Callback callback, bool isOffineBattleField, int64_t heroViability);
  void SetMobInfo(const FieldMapInfo& mapInfo);
  void SetUiSpriteDifficulty(MapDifficulty difficulty);
  void OnBtnSelect();
  platform::Routine SetName(std::string name);

  const FieldMapInfo* MapInfo() const { return mapInfo; }

  platform::Image* imgBG = nullptr;
  platform::Label* txtName = nullptr;
  platform::ContentSizeFitter* sizeFitterTxtName = nullptr;
  platform::ContentSizeFitter* sizeFitterNameFrame = nullptr;
  platform::Image* imgDifficulty = nullptr;
  platform::Label* txtViability = nullptr;
  platform::Label* txtMonsterInfo = nullptr;
  platform::SceneNode* objLock = nullptr;
  platform::SceneNode* objLastPlayMap = nullptr;
  platform::SceneNode* offlineBattleFieldObj = nullptr;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Forget();

  const FieldMapInfo* mapInfo = nullptr;
  Callback callback;
  platform::RoutineHandle nameRoutine;
};
