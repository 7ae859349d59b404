#pragma once
// What the windows that close a mode run share: the way back to the field and the player; and for
// the Chaos clear, Chaos fail and Dokkebe clear windows the level list with entry into the chosen
// level. The world has applied and saved the run before a window opens: they only show it.
//
// The re-entry windows' parts: "Popup/mapList" (the mode's level list), the optional label
// "Popup/ticketAmountLabel"; the template binds the enter and exit buttons to OnClickEnter and
// OnClickExit. The list's clicks reach OnClickMap.
#include <cstdint>
#include <string>

#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "model/items/goods_type.h"
#include "ui/framework/ui_window.h"

class HeroData;
class MapInfo;
class ModeClearData;
class ModeMapButton;
class ModeMapButtonList;
namespace platform {
class Label;
}

class ModeResultWindow : public UI::UIWindow {
 public:
  // Leaves the mode for the field; nothing outside a battle scene.
  void OnClickExit();

 protected:
  // The hero of the window's scene, or none.
  HeroData* Hero() const;
  // A label that may be absent.
  static void SetText(platform::Label* label, const std::string& text);
  static void PlayVictory();
  static void PlayDefeat();
  // The toast of a new record; no sound.
  static void PopNewScore();
  // The missing-ticket toast and false when the hero holds none of the ticket.
  static bool HoldsTicket(const HeroData* hero, GoodsType ticket);
  // The entry game log of the lobby's enter button: the ticket unchanged, "{0}_{1}_입장" of the row.
  static void WriteEntryLog(MapType mode, GoodsType ticket, int64_t tickets, const MapInfo& row);
};

class ModeReentryWindow : public ModeResultWindow {
 public:
  bool IgnoreEscapeKey() const override { return true; }

  // The button's level is selected.
  void OnClickMap(ModeMapButton* button);
  // Enters the list's level at the run's difficulty when the hero holds a ticket and has opened it.
  // No content lock is tested and no ticket taken: the next run pays its own entry.
  void OnClickEnter();

  int32_t SelectedMapLevel() const { return selectedMapLevel; }
  ModeMapButtonList* MapList() const { return mapList; }

  platform::Label* ticketAmountLabel = nullptr;

 protected:
  void Awake() override;

  virtual MapType ModeType() const = 0;
  virtual GoodsType TicketType() const = 0;
  // The run's map; none without a record.
  virtual const MapInfo* RecordMap() const = 0;
  // The mode's row of a level and difficulty.
  virtual const MapInfo* RowAt(int32_t level, MapDifficulty difficulty) const = 0;
  // The mode's row of a row key.
  virtual const MapInfo* RowByKey(int32_t key) const = 0;
  virtual bool IsMaxLevel(const MapInfo& map) const = 0;
  // The row of the selected level whose name the window shows, or none.
  virtual const MapInfo* SelectedRow() const = 0;
  virtual platform::Label* SelectedNameLabel() const = 0;
  virtual const ModeClearData* ClearData(HeroData* hero) const;
  // The mode as the invalid-monster log names it.
  virtual std::string LogModeName(const MapInfo& row) const = 0;
  // The key the battle scene finds the row by.
  virtual int32_t MapKey(const MapInfo& row) const;
  virtual bool WritesEntryLog() const { return false; }

  // The next level when the run's map has one within its difficulty, else the run's own level.
  void PreselectNext();
  void RefreshMapList();
  // "<tickets> / 1".
  void RefreshGoods();
  // Forgets the record: the list empties and the labels go blank.
  void ShowNothing();

  ModeMapButtonList* mapList = nullptr;
  int32_t selectedMapLevel = 0;
};
