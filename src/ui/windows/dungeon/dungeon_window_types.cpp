/*
 * Ties the dungeon windows and their parts to the names by which templates refer to them, and ties
 * handler names to the methods that buttons and toggles call. Small templates cover families of
 * windows with the same handlers, and one function per group applies them. Three hooks are
 * installed along the way: the hub as the bottom window of its kind, a creator for each mode's
 * lobby, and the opener that turns the end of a mode run into a result window.
 * RegisterDungeonWindowTypes is the one entry point and runs the groups in turn.
 */
#include "ui/windows/dungeon/dungeon_window_types.h"

#include <any>
#include <utility>

#include "battle/world/modes/mode_run_end.h"
#include "core/game_context.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"
#include "ui/windows/dungeon/chaos_clear_window.h"
#include "ui/windows/dungeon/chaos_dungeon_window.h"
#include "ui/windows/dungeon/chaos_fail_window.h"
#include "ui/windows/dungeon/chaos_map_button_list.h"
#include "ui/windows/dungeon/chaos_quick_clear_window.h"
#include "ui/windows/dungeon/cow_clear_window.h"
#include "ui/windows/dungeon/cow_dungeon_window.h"
#include "ui/windows/dungeon/cow_end_window.h"
#include "ui/windows/dungeon/cow_map_button_list.h"
#include "ui/windows/dungeon/cow_quick_clear_window.h"
#include "ui/windows/dungeon/dokkebe_clear_window.h"
#include "ui/windows/dungeon/dokkebe_dungeon_window.h"
#include "ui/windows/dungeon/dokkebe_map_button_list.h"
#include "ui/windows/dungeon/dokkebe_quick_clear_window.h"
#include "ui/windows/dungeon/dragon_dungeon_window.h"
#include "ui/windows/dungeon/dragon_clear_window.h"
#include "ui/windows/dungeon/dragon_quick_clear_window.h"
#include "ui/windows/dungeon/dungeon_window.h"
#include "ui/windows/dungeon/mode_map_button.h"
#include "ui/windows/dungeon/monster_icon.h"
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_map_button.h"
#include "ui/windows/dungeon/gold_cave_map_button_list.h"
#include "ui/windows/dungeon/gold_cave_clear_window.h"
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"
#include "ui/windows/dungeon/mode_fail_window.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/dungeon/quick_move_item_frame.h"
#include "ui/windows/dungeon/quick_move_map_list_item.h"
#include "ui/windows/dungeon/quick_move_map_page.h"
#include "ui/windows/dungeon/quick_move_map_popup.h"
#include "ui/windows/dungeon/quick_move_window.h"
#include "ui/windows/dungeon/ui_map_group_item.h"
#include "ui/windows/dungeon/ui_map_item.h"
#include "ui/windows/dungeon/ui_map_scroll.h"
#include "ui/windows/dungeon/ui_mode_reward_icon.h"
#include "ui/windows/dungeon/ui_mode_rewards.h"
#include "ui/windows/dungeon/ui_spawn_monsters.h"

namespace {

// The dungeon hub: the bottom menu's Dungeon toggle, the Dungeon shortcut and NPC open it.
void RegisterDungeonHubTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // The handler names are plain strings that must match the bindings in the template. Nothing here
  // checks them at compile time, so renaming a method leaves its string behind unless both are
  // changed.
  ComponentTypes::Register<DungeonWindow>(DungeonWindow::ClassName);
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickChaos", &DungeonWindow::OnClickChaos);
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickCow", &DungeonWindow::OnClickCow);
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickDokke", &DungeonWindow::OnClickDokke);
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickGoldCave", &DungeonWindow::OnClickGoldCave);
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickDragon", &DungeonWindow::OnClickDragon);
  // The handler is the one of the base UIWidget, but it is registered under the hub's class name,
  // as a binding is looked up by class and handler together.
  UIOperations::Register<DungeonWindow>(DungeonWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The kind given here is the same one that DungeonWindow::Type() returns; the two have to stay
  // equal for the menu entry and the window to agree.
  BattleBottomWidget::RegistBottomWindow<DungeonWindow>(UI::Battle::BottomWindow::WindowType::Dungeon);
}

// {"monsterIcons": [paths]} of a monster preview, every variant alike.
template <class T>
void RegisterSpawnMonsters() {
  // The reader copies the template's list into the preview's monsterIconPaths, so T needs that
  // member as well as a ClassName. A new variant needs no reader of its own, only one more call of
  // this function.
  platform::ComponentTypes::Register<T>(T::ClassName, [](T& preview, const platform::AssetJson& p) {
    platform::ReadProperty(p, "monsterIcons", preview.monsterIconPaths);
  });
}

// The parts the lobbies share: level buttons, monster and reward previews.
void RegisterLobbyPartTypes() {
  using platform::ComponentTypes;
  // This is the general level button. Dokkebe and Gold Cave register button classes of their own
  // next to their lists.
  ComponentTypes::Register<ModeMapButton>(ModeMapButton::ClassName);
  platform::UIOperations::Register<ModeMapButton>(ModeMapButton::ClassName, "OnClick", &ModeMapButton::OnClick);
  // Both flags are set per icon in the template, so one class serves previews with and without the
  // level or the colour.
  ComponentTypes::Register<MonsterIcon>(MonsterIcon::ClassName, [](MonsterIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "hideLevel", icon.hideLevel);
    platform::ReadProperty(p, "applyColor", icon.applyColor);
  });
  // A registration covers one class name, so each variant needs its own call even though they read
  // the same property.
  RegisterSpawnMonsters<UISpawnMonsters>();
  RegisterSpawnMonsters<UISpawnMonstersInChaos>();
  RegisterSpawnMonsters<UISpawnMonstersInCow>();
  RegisterSpawnMonsters<UISpawnMonstersInDokkebe>();
  RegisterSpawnMonsters<UISpawnMonstersInDragon>();
  RegisterSpawnMonsters<UISpawnMonstersInGold>();
  // The reward parts are registered without a reader, so no template property is handed to them
  // here.
  ComponentTypes::Register<UIModeRewardIcon>(UIModeRewardIcon::ClassName);
  ComponentTypes::Register<UIModeRewards>(UIModeRewards::ClassName);
}

// The sweep result windows: shown, then closed by their button.
template <class T>
void RegisterQuickClearWindow() {
  // T has to offer ClassName and OnClickClose. Naming the method through T picks T's own version
  // where it declares one.
  platform::ComponentTypes::Register<T>(T::ClassName);
  platform::UIOperations::Register<T>(T::ClassName, "OnClickClose", &T::OnClickClose);
}

// The Chaos, Cow and Dokkebe lobbies with their level lists; the bottom bar and the hub open
// them by mode.
template <class TList>
void RegisterMapButtonList() {
  // The list's scroll settings come from the template through the shared reader. The paging
  // handlers are bound to the list itself, apart from those that some lobbies bind under their own
  // names.
  platform::ComponentTypes::Register<TList>(TList::ClassName, UI::ReadScrollListProperties<TList>);
  platform::UIOperations::Register<TList>(TList::ClassName, "OnClickNext", &TList::OnClickNext);
  platform::UIOperations::Register<TList>(TList::ClassName, "OnClickPrev", &TList::OnClickPrev);
}

// Registers one lobby class and makes it the window of a mode. TLobby needs OnClickEnter,
// OnClickQuickClear and OnClickClose; handlers that only some lobbies have are bound by the
// callers.
template <class TLobby>
void RegisterLobby(MapType mode) {
  platform::ComponentTypes::Register<TLobby>(TLobby::ClassName);
  platform::UIOperations::Register<TLobby>(TLobby::ClassName, "OnClickEnter", &TLobby::OnClickEnter);
  platform::UIOperations::Register<TLobby>(TLobby::ClassName, "OnClickQuickClear", &TLobby::OnClickQuickClear);
  platform::UIOperations::Register<TLobby>(TLobby::ClassName, "OnClickClose", &TLobby::OnClickClose);
  // The creator captures nothing: the lobby class is fixed by the template argument, so each mode
  // gets a function that creates its own window. A click on the hub's Cow button, for example,
  // ends here with CowDungeonWindow as TLobby. A null scene opens nothing.
  BattleBottomWidget::SetModeWindowCreation(mode, [](GameScene* scene) {
    if (scene != nullptr) scene->CreateWidgetAsync<TLobby>(nullptr);
  });
}

// Registers lists and buttons as well as the lobbies that contain them. A mode missing from the
// RegisterLobby calls, here or in the Dragon and Gold Cave group, would have no creator, and its
// hub button would have no lobby to open.
void RegisterLobbyTypes() {
  RegisterMapButtonList<ChaosMapButtonList>();
  RegisterMapButtonList<CowMapButtonList>();
  RegisterMapButtonList<DokkebeMapButtonList>();
  // Dokkebe has its own level button class, so its click handler is bound again under that class
  // name; the binding of ModeMapButton does not carry over.
  platform::ComponentTypes::Register<DokkebeMapButton>(DokkebeMapButton::ClassName);
  platform::UIOperations::Register<DokkebeMapButton>(DokkebeMapButton::ClassName, "OnClick", &DokkebeMapButton::OnClick);
  RegisterLobby<ChaosDungeonWindow>(MapType::Chaos);
  RegisterLobby<CowDungeonWindow>(MapType::Cow);
  RegisterLobby<DokkebeDungeonWindow>(MapType::Dokkebe);
  // Cow and Dokkebe also page from the lobby itself. These bindings stay outside RegisterLobby
  // because it asks of a lobby only the three handlers shared by the five modes.
  platform::UIOperations::Register<CowDungeonWindow>(CowDungeonWindow::ClassName, "OnClickNext", &CowDungeonWindow::OnClickNext);
  platform::UIOperations::Register<CowDungeonWindow>(CowDungeonWindow::ClassName, "OnClickPrev", &CowDungeonWindow::OnClickPrev);
  platform::UIOperations::Register<DokkebeDungeonWindow>(DokkebeDungeonWindow::ClassName, "OnClickNext",
                                                         &DokkebeDungeonWindow::OnClickNext);
  platform::UIOperations::Register<DokkebeDungeonWindow>(DokkebeDungeonWindow::ClassName, "OnClickPrev",
                                                         &DokkebeDungeonWindow::OnClickPrev);
}

// The Dragon lobby and the Gold Cave lobby with its floor list and free entry.
void RegisterDragonAndGoldCaveLobbyTypes() {
  // The list and its button class belong to Gold Cave alone; Dragon registers neither here.
  RegisterMapButtonList<GoldCaveMapButtonList>();
  platform::ComponentTypes::Register<GoldCaveMapButton>(GoldCaveMapButton::ClassName);
  platform::UIOperations::Register<GoldCaveMapButton>(GoldCaveMapButton::ClassName, "OnClick", &GoldCaveMapButton::OnClick);
  // Both go through the same helper as the other three modes, which completes the set of five
  // creators.
  RegisterLobby<DragonDungeonWindow>(MapType::Dragon);
  RegisterLobby<GoldCaveDungeonWindow>(MapType::GoldCave);
  // The free entry is a second button beside the normal OnClickEnter that RegisterLobby has bound.
  // It leads to separate checks and does not pass through the paid entry.
  platform::UIOperations::Register<GoldCaveDungeonWindow>(GoldCaveDungeonWindow::ClassName, "OnClickEnterFree",
                                                          &GoldCaveDungeonWindow::OnClickEnterFree);
}

// DUNGEON_MODES refers to these five windows by class name in sweepResultWindow, so a changed
// ClassName has to be changed in that table too.
void RegisterQuickClearWindowTypes() {
  RegisterQuickClearWindow<ChaosQuickClearWindow>();
  RegisterQuickClearWindow<CowQuickClearWindow>();
  RegisterQuickClearWindow<DokkebeQuickClearWindow>();
  RegisterQuickClearWindow<DragonQuickClearWindow>();
  RegisterQuickClearWindow<GoldCaveQuickClearWindow>();
}

// The windows that close a mode run: every one leaves by OnClickExit.
template <class T>
void RegisterResultWindow() {
  // T needs both handlers. A window may treat them alike: GoldCaveClearWindow, for one, sends
  // OnClickClose on to OnClickExit, so closing it also leaves the run.
  platform::ComponentTypes::Register<T>(T::ClassName);
  platform::UIOperations::Register<T>(T::ClassName, "OnClickExit", &T::OnClickExit);
  platform::UIOperations::Register<T>(T::ClassName, "OnClickClose", &T::OnClickClose);
}

// For result windows that also offer another entry: the exit and close handlers of
// RegisterResultWindow plus OnClickEnter. Use RegisterResultWindow alone for a window without that
// method, as this one would not compile for it.
template <class T>
void RegisterReentryWindow() {
  RegisterResultWindow<T>();
  platform::UIOperations::Register<T>(T::ClassName, "OnClickEnter", &T::OnClickEnter);
}

// On the scene being driven, as the world would open it on its battle scene. The run is over: its
// HUD and a give-up dialog left open would only offer to end it again.
template <class T>
bool OpenResult(std::any data) {
  // Done before the scene is checked, so the HUD goes away even when no result window can be
  // opened and the answer is false.
  UIMonsterRemainCountInMode::CloseActive();
  // The scene is looked up when the run ends, not when the opener is installed, as the current
  // scene may have changed in between.
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return false;
  // The data stays wrapped in std::any on its way to the window, which unpacks the type it
  // expects; GoldCaveClearWindow::Refresh, for example, looks for a GoldCaveResultData. True means
  // that the window was requested: its creation is asynchronous.
  scene->CreateWidgetAsync<T, std::any>(std::move(data), nullptr);
  return true;
}

// A new result window needs two additions here: its registration, and a case in the opener below
// that maps its ModeRunEnd value to the class.
void RegisterResultWindowTypes() {
  RegisterReentryWindow<ChaosClearWindow>();
  RegisterReentryWindow<ChaosFailWindow>();
  RegisterReentryWindow<DokkebeClearWindow>();
  RegisterResultWindow<CowClearWindow>();
  RegisterResultWindow<CowEndWindow>();
  // Restart belongs to CowEndWindow alone, so it is bound beside the shared handlers and not in
  // the helper.
  platform::UIOperations::Register<CowEndWindow>(CowEndWindow::ClassName, "OnClickRestart", &CowEndWindow::OnClickRestart);
  RegisterResultWindow<DragonClearWindow>();
  RegisterResultWindow<GoldCaveClearWindow>();
  RegisterResultWindow<ModeFailWindow>();
  // This function is the link from the end of a run to the window classes. It passes back whether
  // a window was requested, so the caller can tell when none was.
  ModeRunEnd::SetResultWindowOpener([](ModeRunEnd::ResultWindow window, std::any data) {
    using enum ModeRunEnd::ResultWindow;
    // The switch has no default, so a compiler that warns about unhandled enumerators can point
    // out a new value without a case.
    switch (window) {
      case ChaosClear: return OpenResult<ChaosClearWindow>(std::move(data));
      case ChaosFail: return OpenResult<ChaosFailWindow>(std::move(data));
      case DokkebeClear: return OpenResult<DokkebeClearWindow>(std::move(data));
      case CowClear: return OpenResult<CowClearWindow>(std::move(data));
      case CowEnd: return OpenResult<CowEndWindow>(std::move(data));
      case DragonClear: return OpenResult<DragonClearWindow>(std::move(data));
      case GoldCaveClear: return OpenResult<GoldCaveClearWindow>(std::move(data));
      case ModeFail: return OpenResult<ModeFailWindow>(std::move(data));
    }
    // Reached only by a value that matches no case; it is reported as not opened.
    return false;
  });
}

// The quick move between field maps: the popup the shortcut opens, and the list-style window.
void RegisterQuickMoveTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // The popup's parts and the popup itself come first, then the list-style window with its scroll,
  // groups and map items.
  ComponentTypes::Register<QuickMoveItemFrame>(QuickMoveItemFrame::ClassName);
  // The bool argument marks a toggle handler: it receives the toggle's state, where the button
  // handlers take nothing.
  UIOperations::Register<QuickMoveItemFrame, bool>(QuickMoveItemFrame::ClassName, "OnToggleValueChange", &QuickMoveItemFrame::OnToggleValueChange);
  ComponentTypes::Register<QuickMoveMapListItem>(QuickMoveMapListItem::ClassName);
  UIOperations::Register<QuickMoveMapListItem>(QuickMoveMapListItem::ClassName, "OnBtnSelect", &QuickMoveMapListItem::OnBtnSelect);
  ComponentTypes::Register<QuickMoveMapPage>(QuickMoveMapPage::ClassName);
  UIOperations::Register<QuickMoveMapPage, bool>(QuickMoveMapPage::ClassName, "onTab", &QuickMoveMapPage::onTab);
  ComponentTypes::Register<QuickMoveMapPopup>(QuickMoveMapPopup::ClassName);
  UIOperations::Register<QuickMoveMapPopup>(QuickMoveMapPopup::ClassName, "OnBtnGoTown", &QuickMoveMapPopup::OnBtnGoTown);
  // Template bindings use this exact spelling, so correcting it here alone would cut the button
  // off from its method.
  UIOperations::Register<QuickMoveMapPopup>(QuickMoveMapPopup::ClassName, "OnBtnLastPlayeMap", &QuickMoveMapPopup::OnBtnLastPlayeMap);
  UIOperations::Register<QuickMoveMapPopup, bool>(QuickMoveMapPopup::ClassName, "onTab", &QuickMoveMapPopup::onTab);
  UIOperations::Register<QuickMoveMapPopup>(QuickMoveMapPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  ComponentTypes::Register<QuickMoveWindow>(QuickMoveWindow::ClassName);
  UIOperations::Register<QuickMoveWindow>(QuickMoveWindow::ClassName, "OnClickTown", &QuickMoveWindow::OnClickTown);
  UIOperations::Register<QuickMoveWindow>(QuickMoveWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The map scroll takes its list settings from the template through the same reader as the
  // lobbies' level lists.
  ComponentTypes::Register<UIMapScroll>(UIMapScroll::ClassName, UI::ReadScrollListProperties<UIMapScroll>);
  ComponentTypes::Register<UIMapGroupItem>(UIMapGroupItem::ClassName);
  UIOperations::Register<UIMapGroupItem>(UIMapGroupItem::ClassName, "OnClickOpenButton", &UIMapGroupItem::OnClickOpenButton);
  ComponentTypes::Register<UIMapItem>(UIMapItem::ClassName);
  UIOperations::Register<UIMapItem>(UIMapItem::ClassName, "OnClick", &UIMapItem::OnClick);
}

}  // namespace

// Registers the offline reward popup directly, as it shares no handlers with a group, then runs
// the groups. Within them a class is registered before its handlers; keep that order when adding
// one.
void RegisterDungeonWindowTypes() {
  platform::ComponentTypes::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName);
  platform::UIOperations::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName, "OnClickClose", &OfflineRewardPopup::OnClickClose);
  platform::UIOperations::Register<OfflineRewardPopup>(OfflineRewardPopup::ClassName, "OnClickInfo", &OfflineRewardPopup::OnClickInfo);
  RegisterDungeonHubTypes();
  RegisterLobbyPartTypes();
  RegisterQuickClearWindowTypes();
  RegisterLobbyTypes();
  RegisterDragonAndGoldCaveLobbyTypes();
  RegisterResultWindowTypes();
  RegisterQuickMoveTypes();
}
