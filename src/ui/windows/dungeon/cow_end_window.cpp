/*
 * Restarts the finished Cow floor through the window's parent scene, once a ticket and the
 * result's map are at hand.
 */
#include "ui/windows/dungeon/cow_end_window.h"

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "model/player/hero_data.h"
#include "ui/framework/game_scene.h"
#include "ui/hud/i_battle_scene.h"

void CowEndWindow::OnClickRestart() {
  auto* battle = dynamic_cast<IBattleScene*>(ParentScene());
  if (battle == nullptr) return;
  const HeroData* hero = Hero();
  if (!HoldsTicket(hero, GoodsType::Cow)) return;
  if (resultData == nullptr || resultData->map == nullptr) return;
  // Logged before EnterMode, so the entry shows the ticket count held at that moment.
  WriteEntryLog(MapType::Cow, GoodsType::Cow, hero->wealth.Get(GoodsType::Cow), *resultData->map);
  battle->EnterMode(MapType::Cow, resultData->map->no);
}
