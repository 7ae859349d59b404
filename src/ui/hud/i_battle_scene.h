#pragma once
// What the battle scene offers the HUD and the windows over it. The battle scene implements it, so
// a scene that casts to it is a battle scene.
#include "battle/world/map_type.h"

class CommonTopWidget;

class IBattleScene {
 public:
  virtual ~IBattleScene() = default;
  // The top bar the scene made for its hero; none before its load.
  virtual CommonTopWidget* CommonTop() const = 0;
  // The bag opens only on a town or field map.
  virtual bool IsOpenableBagWindowCondition() const = 0;
  // Loads the mode map of that type and row number; false when the scene refuses.
  virtual bool EnterMode(MapType mapType, int mapId) = 0;
  // A run of that mode was given up: the scene leaves it when that is the mode being played.
  virtual void OnGiveUpMode(MapType mapType) = 0;
  // Reloads the scene on that field map; ignored while loading, during a map change or within the
  // warp cool time.
  virtual void OnWarp(int mapNo) = 0;
  // A map change is under way (an accepted OnWarp sets it until the next load).
  virtual bool IsWarp() const = 0;
};
