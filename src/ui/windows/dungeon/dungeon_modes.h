#pragma once
// The five dungeon modes as every window of the modes names them: the map type, the ticket, the
// content lock, the game-log title, the lobby and the sweep result window (by class name).
#include <array>
#include <string_view>

#include "battle/world/map_type.h"
#include "model/items/goods_type.h"
#include "net/contents_type.h"

struct DungeonModeInfo {
  MapType mapType;
  GoodsType ticket;
  ContentsType contentLock;
  std::string_view logTitle;
  std::string_view lobby;
  std::string_view sweepResultWindow;
};

inline constexpr std::array<DungeonModeInfo, 5> DUNGEON_MODES{{
    {MapType::Chaos, GoodsType::Chaos, ContentsType::DungeonChaos, "혼돈의 탑", "ChaosDungeonWindow", "ChaosQuickClearWindow"},
    {MapType::Cow, GoodsType::Cow, ContentsType::DungeonCow, "카우 목장", "CowDungeonWindow", "CowQuickClearWindow"},
    {MapType::Dokkebe, GoodsType::Dokkebe, ContentsType::DungeonDokke, "도깨비 동굴", "DokkebeDungeonWindow",
     "DokkebeQuickClearWindow"},
    {MapType::GoldCave, GoodsType::GoldCave, ContentsType::DungeonGold, "황금 동굴", "GoldCaveDungeonWindow",
     "GoldCaveQuickClearWindow"},
    {MapType::Dragon, GoodsType::Dragon, ContentsType::DungeonDragon, "드래곤 던전", "DragonDungeonWindow",
     "DragonQuickClearWindow"},
}};

// The row of a mode map type, or null for the town, the field and unknown types.
constexpr const DungeonModeInfo* FindDungeonMode(MapType mapType) {
  for (const DungeonModeInfo& mode : DUNGEON_MODES) {
    if (mode.mapType == mapType) return &mode;
  }
  return nullptr;
}
