/*
 * Lets the player warp to the town, the last field map or a map chosen by difficulty and chapter.
 * Refresh works out the hero's viability and offline map, selects the difficulty of the last field
 * map and passes everything to the page. The two shortcut buttons and the page's callback all end
 * in Warp, which raises the world's warp event for an open map and otherwise names the map to
 * clear first.
 */
#include "ui/windows/dungeon/quick_move_map_popup.h"

#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/world.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/open_next_frame.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "ui/windows/dungeon/quick_move_map_page.h"

namespace {

const FieldMapInfo* FieldRow(int32_t no) {
  if (!TableManager::HasInstance() || no <= 0) return nullptr;
  return TableManager::Instance()->Get<FieldMapInfo>(no);
}

// A difficulty missing from the table clears the picture instead of keeping the last one;
// Nightmare has no entry in either table below.
void SetSpriteOf(platform::Image* image, const std::map<MapDifficulty, std::string>& names, MapDifficulty difficulty) {
  if (image == nullptr) return;
  const auto found = names.find(difficulty);
  if (found != names.end())
    UIHelper::SetUISprite(image, found->second);
  else
    UIHelper::SetSprite(image, nullptr);
}

}  // namespace

// The map is a function static, so the returned reference stays valid after the call.
const std::map<MapDifficulty, std::string>& QuickMoveMapPopup::DIC_BG_SPRITE_NAME() {
  static const std::map<MapDifficulty, std::string> names{{MapDifficulty::Normal, "quickmove_bg_Normal"},
                                                          {MapDifficulty::Hard, "quickmove_bg_Hard"}};
  return names;
}

const std::map<MapDifficulty, std::string>& QuickMoveMapPopup::DIC_DECO_SPRITE_NAME() {
  static const std::map<MapDifficulty, std::string> names{{MapDifficulty::Normal, "deco_quick_move_Normal"},
                                                          {MapDifficulty::Hard, "deco_quick_move_Hard"}};
  return names;
}

QuickMoveMapPopup::QuickMoveMapPopup() : statWithoutBuff(std::make_unique<CharacterRuntimeStat>()) {}
// A copied window gets its own stat object, so refreshing one window never changes the other's
// numbers.
QuickMoveMapPopup::QuickMoveMapPopup(const QuickMoveMapPopup& other)
    : UI::UIWindow(other), statWithoutBuff(std::make_unique<CharacterRuntimeStat>()) {}
// Defined here because unique_ptr needs the complete CharacterRuntimeStat type to delete it.
QuickMoveMapPopup::~QuickMoveMapPopup() = default;

void QuickMoveMapPopup::Show() {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr) return;
  // Set before the opening is started, so another call while it is pending returns at once. The
  // scene travels as an ObjectRef because the window opens later and the scene may be gone by
  // then.
  isLoading = true;
  UI::UIManager::Instance()->StartRoutine(UI::OpenNextFrame<QuickMoveMapPopup>(platform::ObjectRef<GameScene>(scene)));
}

void QuickMoveMapPopup::Awake() {
  using UI::FindPart;
  UI::UIWindow::Awake();
  uiGoTown = FindPart<QuickMoveItemFrame>(node(), "Popup/uiGoTown");
  uiGoLastPlayMap = FindPart<QuickMoveItemFrame>(node(), "Popup/uiGoLastPlayMap");
  if (platform::SceneNode* tabs = UI::FindNode(node(), "Popup/Difficulty")) {
    platform::ToggleGroup* group = tabs->GetComponent<platform::ToggleGroup>();
    // Child order matters: a toggle's index plus one is the difficulty it stands for.
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) {
        if (group != nullptr) toggle->SetGroup(group);
        listToggleDifficulty.push_back(toggle);
      }
  }
  imgBg = FindPart<platform::Image>(node(), "Popup/imgBg");
  imgDeco = FindPart<platform::Image>(node(), "Popup/imgDeco");
  page = FindPart<QuickMoveMapPage>(node(), "Popup/page");
}

void QuickMoveMapPopup::OnCreate(GameScene* scene) {
  UI::UIWindow::OnCreate(scene);
  if (uiGoTown == nullptr) return;
  // The town never changes, so its button is filled once here and not in Refresh.
  if (const FieldMapInfo* town = FieldRow(FieldMapTable::TownMapID))
    uiGoTown->Refresh(town->no, town->name, town->chapter_img, MapDifficulty::Normal);
}

void QuickMoveMapPopup::Refresh() {
  UI::UIWindow::Refresh();
  const FieldMapInfo* last = GetLastPlayFieldMapData();
  if (uiGoLastPlayMap != nullptr && last != nullptr)
    uiGoLastPlayMap->Refresh(last->chapter, last->name, last->chapter_img, last->difficulty);
  // Must run before the toggle is switched and the page is refreshed, since RefreshPage hands on
  // the offline map and viability found here.
  GetOfflineBattleMap();
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const FieldMapInfo* played = hero != nullptr ? FieldRow(hero->progress.LastPlayFieldMap()) : nullptr;
  const MapDifficulty difficulty = played != nullptr ? played->difficulty : MapDifficulty::Normal;
  // Difficulty value 2 gives index 1, the second toggle. Value 0 gives -1: no toggle is switched,
  // and RefreshPage turns the index back into 0.
  const int32_t index = static_cast<int32_t>(difficulty) - 1;
  if (index >= 0 && index < static_cast<int32_t>(listToggleDifficulty.size()))
    listToggleDifficulty[static_cast<size_t>(index)]->SetIsOn(true);
  // Called directly because a toggle that is already on may report no change and so never reach
  // onTab.
  RefreshPage(index);
}

// Falls back to the map after the town when no field map was played or the last one is the town
// itself. Null when the table has no such row.
const FieldMapInfo* QuickMoveMapPopup::GetLastPlayFieldMapData() const {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const int32_t last = hero != nullptr ? hero->progress.LastPlayFieldMap() : 0;
  const FieldMapInfo* row = FieldRow(last > 0 ? last : FieldMapTable::TownMapID);
  if (row != nullptr && row->no == FieldMapTable::TownMapID) row = FieldRow(row->next_map);
  return row;
}

void QuickMoveMapPopup::GetOfflineBattleMap() {
  // Cleared first, so that without a hero the page gets no offline map and a viability of 0
  // instead of earlier results.
  offlineBattleMap = nullptr;
  viability = 0;
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  statWithoutBuff->Refresh(hero, nullptr);
  viability = statWithoutBuff->Viability;
  int32_t mapNo = 0;
  if (hero->progress.TryGetOfflineRewardMap(viability, mapNo)) offlineBattleMap = FieldRow(mapNo);
  // Reached both when the hero has no offline map and when the number found has no row.
  if (offlineBattleMap == nullptr) LogUtil::Log("not find offline reward map");
}

void QuickMoveMapPopup::onTab(bool isOn) {
  // A change of tab also reports the toggle that goes off; reacting only to the one switched on
  // avoids refreshing the page for it.
  if (isOn) RefreshPage(GetEnableIndex());
}

int32_t QuickMoveMapPopup::GetEnableIndex() const {
  for (size_t i = 0; i < listToggleDifficulty.size(); ++i) {
    const platform::Toggle* toggle = listToggleDifficulty[i];
    // A toggle counts only while it and its parents are active. If none qualifies the answer is 0,
    // the first difficulty.
    if (toggle->node()->activeInHierarchy() && toggle->isOn()) return static_cast<int32_t>(i);
  }
  return 0;
}

void QuickMoveMapPopup::RefreshPage(int32_t index) {
  const auto difficulty = static_cast<MapDifficulty>(index + 1);
  SetUISpriteWithDiffulty(difficulty);
  if (page == nullptr) return;
  // The page keeps the callback beyond this call, so it holds an ObjectRef and a choice made after
  // the popup is gone is ignored.
  const platform::ObjectRef<QuickMoveMapPopup> self(this);
  page->Refresh(
      difficulty,
      [self](const FieldMapInfo& map) {
        if (QuickMoveMapPopup* popup = self.Get()) popup->OnSelectMap(map);
      },
      offlineBattleMap, viability);
}

void QuickMoveMapPopup::SetUISpriteWithDiffulty(MapDifficulty difficulty) {
  SetSpriteOf(imgBg, DIC_BG_SPRITE_NAME(), difficulty);
  SetSpriteOf(imgDeco, DIC_DECO_SPRITE_NAME(), difficulty);
}

void QuickMoveMapPopup::OnBtnGoTown() {
  // The town takes the same route as other maps, so it too has to be open in the hero's progress.
  if (const FieldMapInfo* town = FieldRow(FieldMapTable::TownMapID)) Warp(*town);
}

void QuickMoveMapPopup::OnBtnLastPlayeMap() {
  if (const FieldMapInfo* last = GetLastPlayFieldMapData()) Warp(*last);
}

void QuickMoveMapPopup::OnSelectMap(const FieldMapInfo& map) { Warp(map); }

void QuickMoveMapPopup::Warp(const FieldMapInfo& map) {
  if (IsWarpable(map)) {
    // Outside a field dungeon there is no channel, and an open map then neither warps nor shows an
    // alert.
    if (GameEventInt* channel = WarpEvent()) channel->Raise(map.no);
    return;
  }
  // The alert names the map before the refused one. If prev_map is 0 or has no row, nothing is
  // shown.
  if (const FieldMapInfo* prev = FieldRow(map.prev_map))
    UIAlert::Pop("youneedbeforeclear", true, "", {prev->GetMapName()});
}

bool QuickMoveMapPopup::IsWarpable(const FieldMapInfo& map) const {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Without a hero no map counts as open, so Warp goes on to the alert.
  return hero != nullptr && hero->progress.IsOpen(map.no);
}

GameEventInt* QuickMoveMapPopup::WarpEvent() {
  // The cast gives null when there is no current world or it is of another kind. The returned
  // pointer is borrowed from the field, so it should be fetched for each use and not kept.
  auto* field = dynamic_cast<FieldDungeon*>(World::CurrentWorld());
  return field != nullptr ? field->warpEvent.get() : nullptr;
}
