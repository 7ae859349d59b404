#pragma once
// The quick move between field maps: shortcut buttons to the town and to the last field map
// played, one tab per difficulty, and the page of the chosen difficulty's chapters and maps. A
// chosen map that is open is handed to the field's warp channel; the battle scene reloads on it.
// Nothing here changes saved data.
//
// The template's parts: "Popup/uiGoTown" and "Popup/uiGoLastPlayMap" (QuickMoveItemFrame buttons,
// bound to OnBtnGoTown and OnBtnLastPlayeMap), "Popup/Difficulty" (one Toggle per difficulty from
// Normal, with a ToggleGroup, each bound to onTab), "Popup/imgBg" and "Popup/imgDeco" (Images),
// "Popup/page" (QuickMoveMapPage) and "Popup/BtnClose".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/ui_window.h"

namespace platform {
class Image;
class Toggle;
}  // namespace platform
class CharacterRuntimeStat;
class FieldMapInfo;
class GameEventInt;
class QuickMoveItemFrame;
class QuickMoveMapPage;
enum class MapDifficulty : int32_t;

class QuickMoveMapPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "QuickMoveMapPopup";
  static const std::map<MapDifficulty, std::string>& DIC_BG_SPRITE_NAME();
  static const std::map<MapDifficulty, std::string>& DIC_DECO_SPRITE_NAME();

  QuickMoveMapPopup();
  QuickMoveMapPopup(const QuickMoveMapPopup& other);
  ~QuickMoveMapPopup() override;

  // Refused while one is being created.
  static void Show();
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh() override;
  using UI::UIWindow::Refresh;

  void OnBtnGoTown();
  void OnBtnLastPlayeMap();
  void onTab(bool isOn);
  void OnSelectMap(const FieldMapInfo& map);
  void Warp(const FieldMapInfo& map);
  bool IsWarpable(const FieldMapInfo& map) const;
  const FieldMapInfo* GetLastPlayFieldMapData() const;
  void GetOfflineBattleMap();
  void RefreshPage(int32_t index);
  void SetUISpriteWithDiffulty(MapDifficulty difficulty);
  int32_t GetEnableIndex() const;

  const FieldMapInfo* OfflineBattleMap() const { return offlineBattleMap; }
  int64_t Viability() const { return viability; }

  QuickMoveItemFrame* uiGoTown = nullptr;
  QuickMoveItemFrame* uiGoLastPlayMap = nullptr;
  std::vector<platform::Toggle*> listToggleDifficulty;
  platform::Image* imgBg = nullptr;
  platform::Image* imgDeco = nullptr;
  QuickMoveMapPage* page = nullptr;

 protected:
  void Awake() override;

 private:
  // The current field's warp channel, which the battle scene listens to; none off a field.
  static GameEventInt* WarpEvent();

  std::unique_ptr<CharacterRuntimeStat> statWithoutBuff;
  const FieldMapInfo* offlineBattleMap = nullptr;
  int64_t viability = 0;
  static inline bool isLoading = false;
};
