#pragma once
// The lobby of a dungeon mode over its map rows TMapInfo in table TMapTable: difficulty tabs, the
// chosen level's name, monster preview and tickets, entry into the battle scene's mode, and the
// sweep (tickets paid at once, the level's rewards granted, then a save held behind the wait
// spinner for at least QUICK_CLEAR_COOLTIME seconds before the mode's result window opens).
// A mode's lobby derives from it and fixes the mode, the ticket, the level list and the sweep.
//
// The template's parts (part/mode_dungeon_window.json): "difficultyToggleRoot" (its Toggle
// children are the tabs of Normal, Hard, Nightmare in order), "ticketCost" (UIWealthCost,
// optional), "imgIconDifficulty" and "imgTextDifficulty" (their children, Image and node, are the
// difficulty icons and captions by MapDifficulty value, child 0 standing for none),
// "mapNameLabel" and "ticketAmountLabel" (Labels, optional), "spawnMonsters" (a UISpawnMonsters)
// and "quickClearCountToggles" (its Toggle children give the sweep counts of quickClearCount in
// order). The lobby's template binds "btnEnter", "btnQuickClear" and "btnClose" to OnClickEnter,
// OnClickQuickClear and OnClickClose.
//
// The members are defined in mode_dungeon_window.cpp and instantiated there for each mode's rows.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "model/items/goods_type.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "platform/object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_window.h"

class GameScene;
class HeroData;
class MapInfo;
class ModeMapButton;
class ModeMapButtonList;
class UISpawnMonsters;
class UIWealthCost;
namespace platform {
class Image;
class Label;
class SceneNode;
class Toggle;
}  // namespace platform

// What every lobby writes into its game logs.
namespace ModeLobby {
// The text of the lower-case difficulty name ("normal", "hard", "nightmare"), or that name.
std::string DifficultyText(MapDifficulty difficulty);
// A mode sub-text (DungeonLogText::ENTER, SWEEP, ...) of a row: its difficulty text and level.
std::string LogSubText(std::string_view format, const MapInfo& map);
// A ticket record: the ticket's goods log name with the counts before, the change and after.
LogGoodsData TicketRecord(GoodsType ticket, int64_t prevQty, int64_t incDecQty, int64_t nowQty);
// Takes a sweep's tickets, marks them for the save and gives their record.
LogGoodsData TakeTickets(HeroData& hero, GoodsType ticket, int64_t count);
// The hero level the Dragon mode needs (its first row's open_level); 0 without the row.
int32_t DragonOpenLevel();
}  // namespace ModeLobby

template <class TMapInfo, class TMapTable>
class ModeDungeonWindow : public UI::UIWindow {
 public:
  // NetworkManager::Callback.
  using SaveCallback = std::function<void(NetworkRequestResult result, const std::string& responseData)>;

  // Seconds the sweep's wait spinner stays up at least.
  static constexpr int64_t QUICK_CLEAR_COOLTIME = 3;
  // The toast of a sweep whose save failed.
  static constexpr const char* SWEEP_SAVE_FAIL = "sweep_save_fail";

  ModeDungeonWindow();
  // A template copy keeps the configured counts; the state starts afresh.
  ModeDungeonWindow(const ModeDungeonWindow& other);

  AttachRootType AttachType() const override { return AttachRootType::Main; }
  void OnCreate(GameScene* scene) override;
  // The first refresh chooses the level; later ones keep it.
  void Refresh() override;
  using UI::UIWindow::Refresh;
  // Closes the sweep's confirm dialog when it is open, else the lobby unless a sweep waits.
  void OnClickClose() override;

  virtual MapType ModeType() const = 0;
  virtual GoodsType TicketType() const = 0;
  // The highest difficulty the tabs may select.
  virtual MapDifficulty OpenDifficulty() const { return MapDifficulty::Hard; }
  // Empties the level list without a chosen row; otherwise shows the row's difficulty with its
  // level selected.
  virtual void RefreshMapList() = 0;
  virtual void RefreshRewards() {}
  virtual void OnClickQuickClear();
  virtual bool TryQuickClearMap(int32_t& quickClearLevel, int32_t& quickClearCountValue, const MapInfo*& mapInfo);
  virtual void OnConfrimQuickClear(UICommonPopup::Response response);
  virtual bool IsAbleQuickClear(int32_t clearLevel, MapDifficulty difficulty);
  // Applies a sweep of `map` `clearCount` times and asks for the save with `callback`: true when the
  // save was asked for (the lobby then holds the spinner), false when nothing was.
  virtual bool QuickClearCmd(const TMapInfo& map, int32_t clearCount, SaveCallback callback) = 0;
  virtual void OnResponseQuickClear(NetworkRequestResult result, const std::string& responseData);
  // Closes the spinner and refreshes the tickets; a lobby then opens its sweep result window.
  virtual void OnCompleteQuickClear();
  virtual bool IsEnterable();
  virtual void OnClickEnter();

  // Selects a level (the level list's clicks end here).
  void Refresh(MapDifficulty difficult, int32_t level);
  // A level button's click: its row is selected.
  void OnClickMap(ModeMapButton* button);
  void RefreshMapName();
  void RefreshGoods();
  // The count of the first sweep-count toggle that is on; 0 when none is.
  int32_t GetQuickClearToggleCount() const;
  // The checks every sweep starts with (no sweep under way, a count chosen, a ticket held): the
  // chosen count cut to the tickets held, or 0 when one fails (its log or toast shown).
  int32_t SweepCountHeld();
  // Shows the lobby's level list at the chosen row, or at the chosen difficulty and level without one.
  void RefreshLevelList(ModeMapButtonList* list);
  bool IsOpen(const HeroData* heroData, MapType mode, int32_t level, MapDifficulty difficulty) const;
  void OnToggleDifficult(platform::Toggle* toggle, bool isActive);

  MapDifficulty CurrentDifficult() const { return currentDifficult; }
  int32_t CurrentLevel() const { return currentLevel; }
  const TMapInfo* SelectMapInfo() const { return selectMapInfo; }
  int32_t QuickClearLevel() const { return quickClearLevel; }
  int32_t QuickClearCountValue() const { return quickClearCountValue; }
  int64_t QuickClearRequestTime() const { return quickClearRequestTime; }
  int32_t QuickClearLockUIId() const { return quickClearLockUIId; }
  UICommonPopup* QuickClearConfirmPopup() const { return quickClearConfirmPopup.Get(); }
  // The tab of a difficulty (the first one), or null.
  platform::Toggle* DifficultyToggle(MapDifficulty difficulty) const;

  // Parts.
  platform::SceneNode* difficultyToggleRoot = nullptr;
  UIWealthCost* ticketCost = nullptr;
  std::vector<platform::Image*> imgIconDifficulty;
  platform::Label* mapNameLabel = nullptr;
  std::vector<platform::SceneNode*> imgTextDifficulty;
  platform::Label* ticketAmountLabel = nullptr;
  UISpawnMonsters* spawnMonsters = nullptr;
  std::vector<platform::Toggle*> quickClearCountToggles;
  // The sweep count of each toggle by position.
  std::vector<int32_t> quickClearCount{1, 10};

 protected:
  void Awake() override;
  // The hero of the lobby's scene, or null.
  HeroData* Hero() const;
  // The held tickets of the mode.
  int64_t TicketCount() const;

  MapDifficulty currentDifficult = MapDifficulty::Normal;
  int32_t currentLevel = -1;
  int32_t quickClearLevel = -1;
  std::vector<std::pair<platform::Toggle*, MapDifficulty>> difficultToggleDic;
  const TMapInfo* selectMapInfo = nullptr;
  int64_t quickClearRequestTime = 0;
  int32_t quickClearLockUIId = 0;
  int32_t quickClearCountValue = 0;
  platform::ObjectRef<UICommonPopup> quickClearConfirmPopup;

 private:
  void SwitchOnTab(MapDifficulty difficulty);
  // Runs OnCompleteQuickClear after the delay while the lobby lives.
  void CompleteLater(float delaySec);

  bool inQuickClearCmd_ = false;
  std::optional<std::pair<NetworkRequestResult, std::string>> answeredInQuickClearCmd_;
};
