/*
 * Shows one field map as a list row and reports a press on it. Refresh keeps a pointer to the map
 * and the callback, writes the texts and marks, and starts SetName to resize the name frame over
 * several frames. OnBtnSelect passes the kept map to the callback until Forget drops both, which
 * happens when the row is disabled or destroyed.
 */
#include "ui/windows/dungeon/quick_move_map_list_item.h"

#include <utility>

#include "battle/world/field_map_info.h"
#include "battle/world/map_difficulty.h"
#include "core/string_manager.h"
#include "data/monster_info.h"
#include "data/zelra_constant.h"
#include "model/player/hero_data.h"
#include "platform/color.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "core/game_context.h"

namespace {

void Enable(platform::ContentSizeFitter* fitter, bool enabled) { QuickMoveItemFrame::EnableFitter(fitter, enabled); }

void Show(platform::SceneNode* mark, bool shown) {
  if (mark != nullptr) mark->SetActive(shown);
}

}  // namespace

void QuickMoveMapListItem::Awake() {
  using UI::FindPart;
  platform::Component::Awake();
  QuickMoveItemFrame::FindNameParts(node(), imgBG, txtName, sizeFitterTxtName, sizeFitterNameFrame);
  imgDifficulty = FindPart<platform::Image>(node(), "imgDifficulty");
  txtViability = FindPart<platform::Label>(node(), "txtViability");
  txtMonsterInfo = FindPart<platform::Label>(node(), "txtMonsterInfo");
  objLock = UI::FindNode(node(), "objLock");
  objLastPlayMap = UI::FindNode(node(), "objLastPlayMap");
  offlineBattleFieldObj = UI::FindNode(node(), "offlineBattleFieldObj");
}

// The row keeps the address of the map, not a copy, so the map must stay alive until the next
// Refresh or Forget.
void QuickMoveMapListItem::Refresh(const FieldMapInfo& map, Callback onSelect, bool isOffineBattleField,
                                   int64_t heroViability) {
  mapInfo = &map;
  callback = std::move(onSelect);
  UIHelper::SetUISprite(imgBG, map.chapter_img + IMAGE_BG_FILENAME_SUFFIX);
  StringManager* texts = StringManager::Instance();
  // Rows are reused for other maps, so an unfinished name pass is stopped before it can write the
  // previous map's name.
  StopRoutine(nameRoutine);
  nameRoutine = {};
  nameRoutine = StartRoutine(SetName(texts->GetText(map.name)));
  // The offline map is green whatever the hero's value. Otherwise the test is strict: for a map
  // asking 5000, a hero with 4999 sees red and one with 5000 sees white.
  if (txtViability != nullptr) {
    txtViability->SetText(texts->GetText("ui_quick_move_viability") + texts->GetDigitStringWithUnit(map.viability, 2));
    if (isOffineBattleField)
      txtViability->SetColor(platform::Color{0.0f, 1.0f, 0.0f, 1.0f});
    else if (heroViability < map.viability)
      txtViability->SetColor(platform::Color{1.0f, 0.0f, 0.0f, 1.0f});
    else
      txtViability->SetColor(platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
  }
  SetMobInfo(map);
  const HeroData* hero = GameContext::GetCurrentHeroData();
  Show(objLastPlayMap, hero != nullptr && hero->lastMap == map.no);
  // Without a hero the lock is shown and the current-map mark is hidden.
  Show(objLock, hero == nullptr || !hero->progress.IsOpen(map.no));
  Show(offlineBattleFieldObj, isOffineBattleField);
  SetUiSpriteDifficulty(map.difficulty);
}

void QuickMoveMapListItem::SetMobInfo(const FieldMapInfo& map) {
  if (txtMonsterInfo == nullptr) return;
  StringManager* texts = StringManager::Instance();
  std::string info;
  // Each monster takes one line ended by a newline and the boss follows last without one, so two
  // monsters and a boss make three lines. With neither, the empty text clears what a reused row
  // showed before.
  for (const MonsterInfo* monster : map.SpawnMonsters()) {
    info += texts->GetText("nlevel", false, {std::to_string(monster->level)});
    info += " " + texts->GetText(monster->name);
    info += "\n";
  }
  if (const MonsterInfo* boss = map.SpawnBoss())
    info += texts->GetText("ui_quick_boss_level_format", false, {std::to_string(boss->level), texts->GetText(boss->name)});
  txtMonsterInfo->SetText(info);
}

void QuickMoveMapListItem::SetUiSpriteDifficulty(MapDifficulty difficulty) {
  if (imgDifficulty == nullptr) return;
  const auto& names = ZELRAConstant::DIC_DIFFICULTY_ICON_SPRITE_NAME();
  const auto found = names.find(difficulty);
  // A difficulty without a sprite name hides the icon, so a reused row does not keep the icon of
  // its previous map.
  if (found == names.end() || found->second.empty()) {
    imgDifficulty->SetEnabled(false);
    return;
  }
  imgDifficulty->SetEnabled(true);
  UIHelper::SetUISprite(imgDifficulty, found->second);
}

// The name is a copy because the coroutine still reads it a frame after Refresh has returned. The
// label fitter comes back one frame before the frame fitter, so the frame is sized around a label
// already measured.
platform::Routine QuickMoveMapListItem::SetName(std::string name) {
  Enable(sizeFitterTxtName, false);
  Enable(sizeFitterNameFrame, false);
  co_await platform::NextFrame{};
  if (txtName != nullptr) txtName->SetText(name);
  co_await platform::NextFrame{};
  Enable(sizeFitterTxtName, true);
  co_await platform::NextFrame{};
  Enable(sizeFitterNameFrame, true);
  nameRoutine = {};
}

void QuickMoveMapListItem::OnBtnSelect() {
  // After Forget both are empty and a press does nothing.
  if (mapInfo != nullptr && callback) callback(*mapInfo);
}

void QuickMoveMapListItem::Forget() {
  mapInfo = nullptr;
  callback = nullptr;
}

void QuickMoveMapListItem::OnDisable() {
  Forget();
  platform::Component::OnDisable();
}

void QuickMoveMapListItem::OnDestroy() {
  Forget();
  platform::Component::OnDestroy();
}
