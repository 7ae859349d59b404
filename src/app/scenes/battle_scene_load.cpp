// The battle scene's load: its world, the map, the hero and the HUD widgets, step by step.
#include "app/scenes/battle_scene.h"

#include <memory>
#include <string>
#include <utility>

#include "resources/resource_manager.h"
#include "app/scenes/battle_scene_support.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/input_manager.h"
#include "model/player/zelra_statics.h"
#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/field_map_table.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/chat_manager.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "net/server_responses.h"
#include "platform/camera_rig.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/time.h"
#include "platform/ui/screen.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/sleeping_mode_window.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/hud/ui_guide_quest_add.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_monster_remain_count_in_chaos.h"
#include "ui/hud/ui_monster_remain_count_in_cow.h"
#include "ui/hud/ui_monster_remain_count_in_dokkebe.h"
#include "ui/hud/ui_monster_remain_count_in_dragon.h"
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/meta/rank_type.h"


using battle_scene_support::CurrentHeroData;
using battle_scene_support::Listen;

platform::Routine BattleScene::Load(SetLoadingPercent setLoadingPercent) {
  auto report = [&setLoadingPercent](int percent) {
    LogUtil::LogFormat("BattleScene loading {0}%", percent);
    if (setLoadingPercent) setLoadingPercent(percent);
  };
  HeroData* heroData = CurrentHeroData(*this);

  // 1.
  isWarp = false;
  report(0);
  platform::Screen::SetSleepTimeout(platform::Screen::NeverSleep);
  if (!ProjectileManager::HasInstance()) {
    platform::Routine load = ProjectileManager::Instance()->Load();
    co_await std::move(load);
  }

  // 2.
  report(4);
  if (!DropObjectManager::HasInstance()) {
    platform::Routine load = DropObjectManager::Instance()->Load();
    co_await std::move(load);
  }

  // 3.
  report(5);
  if (UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr) {
    platform::Routine load = ui->LoadBattleSceneWindowPrefab();
    co_await std::move(load);
  }

  // 4.
  report(30);
  AddManager(CharacterManager::Instance());
  AddManager(ProjectileManager::Instance());
  AddManager(DropObjectManager::Instance());
  AddManager(Game::Effect::EffectManager::Instance());
  report(35);
  if (loadMapId == -1) {
    loadMapType = MapType::Field;
    loadMapId = heroData != nullptr ? heroData->lastMap : FieldMapTable::TownMapID;
  }
  {
    platform::Routine load = LoadWorld(loadMapType);
    co_await std::move(load);
  }

  // 5.
  World* current = world.Get();
  if (current == nullptr) {
    LogUtil::LogError(core::Format("world loading fail. worldType : {0}", platform::EnumToString(loadMapType)));
    co_return;
  }
  LogUtil::LogFormat("Load map type:{0} id:{1}", platform::EnumToString(loadMapType), loadMapId);
  const MapInfo* row = nullptr;
  if (!current->TryCurrentMap(loadMapType, loadMapId, row)) {
    LogUtil::LogError("unknown error!");
    platform::Application::Quit();
    co_return;
  }
  report(40);
  loadMapType = row->type;
  loadMapId = row->CurrentLevel();
  if (!current->IsAvaliable(loadMapType)) {
    // The world answered with a map of another kind (a mode that cannot start gives the last field
    // map): its own template is loaded at once and takes that row, so the scene always ends with a
    // world.
    LogUtil::LogWarning(core::Format("world template does not serve map type:{0} id:{1}; loading its own template",
                                     platform::EnumToString(loadMapType), loadMapId));
    if (current->node() != nullptr) platform::Destroy(current->node());
    platform::Routine load = LoadWorld(loadMapType);
    co_await std::move(load);
    current = world.Get();
    if (current == nullptr) {
      LogUtil::LogError(core::Format("world loading fail. worldType : {0}", platform::EnumToString(loadMapType)));
      co_return;
    }
    if (!current->TryCurrentMap(loadMapType, loadMapId, row) || !current->IsAvaliable(row->type)) {
      LogUtil::LogError("unknown error!");
      platform::Application::Quit();
      co_return;
    }
    loadMapType = row->type;
    loadMapId = row->CurrentLevel();
  }
  if (current->node() != nullptr) current->node()->SetActive(true);
  current->SetCurrentWorld();
  {
    platform::Routine load = current->Load(this, row, heroData, isLoadWarp, warpDirection, report, 40, 50);
    co_await std::move(load);
  }

  // 6. The room of town and field maps is joined, a mode's map leaves the room; then the name
  // plates.
  if (auto* field = dynamic_cast<FieldDungeon*>(current))
    Listen<int>(node(), "OnWarp", field->warpEvent.get(), [this](int mapNo) { OnWarp(mapNo); });
  const platform::ObjectRef<World> loaded(current);
  AddOnUpdate([loaded](float deltaTime) {
    if (World* w = loaded.Get()) w->OnUpdate(deltaTime);
  });
  report(90);
  if (NetworkManager::HasInstance()) {
    if (row->IsEnableOnline())
      NetworkManager::Instance()->RequestJoinRoom(static_cast<int32_t>(row->type), row->no);
    else
      NetworkManager::Instance()->DisconnectPhoton();
  }
  report(91);
  if (UI::UIManager::HasInstance()) {
    // The room's chat lines show as bubbles over the heroes of this overlay.
    platform::Routine create = CreateWidgetAsyncRoutine<FloatingUIWidget>([](FloatingUIWidget* floating) {
      const platform::ObjectRef<FloatingUIWidget> overlay(floating);
      ChatManager::Instance()->RegistChatBubbleController([overlay](const std::string& name, const std::string& text) {
        if (FloatingUIWidget* shown = overlay.Get()) shown->OnChatMessage(name, text);
      });
    });
    co_await std::move(create);
  }

  // 7. The minimap, on every map, after the name plates.
  if (UI::UIManager::HasInstance()) {
    platform::Routine create = CreateWidgetAsyncRoutine<UIMinimap>(nullptr);
    co_await std::move(create);
  }

  // 8. The top menu, on the town and the field maps only.
  if ((loadMapType == MapType::Town || loadMapType == MapType::Field) && UI::UIManager::HasInstance()) {
    platform::Routine create = CreateWidgetAsyncRoutine<UITopMenuButtonWidget>(nullptr);
    co_await std::move(create);
  }
  // The chat panel, collapsed to its preview, where players meet: the town and the field maps.
  if ((loadMapType == MapType::Town || loadMapType == MapType::Field) && UI::UIManager::HasInstance() &&
      UI::UIManager::Instance()->GetActiveWidget<UIChatWidget>() == nullptr) {
    platform::Routine create = CreateWidgetAsyncRoutine<UIChatWidget>(nullptr);
    co_await std::move(create);
  }
  report(94);
  // 8. The input widget, on every map.
  if (UI::UIManager::HasInstance())
    UI::UIManager::Instance()->CreateWindow<UserInputController>(GameSceneManager::GetCurrentUserData(), this);
  co_await platform::NextFrame{};
  // The power-saving screen, which the idle check and a load in sleep mode ask for: one window
  // kept open on the System root over every later load.
  if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->GetActiveWidget<SleepingModeWindow>() == nullptr) {
    platform::Routine create = CreateWidgetAsyncRoutine<SleepingModeWindow>(nullptr);
    co_await std::move(create);
  }

  // 9. The run HUD of the map: the kill counter on Field maps, the mode's own HUD on a mode map.
  if (UI::UIManager::HasInstance()) {
    switch (loadMapType) {
      case MapType::Field: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCount>(nullptr);
        co_await std::move(create);
        break;
      }
      case MapType::Chaos: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCountInChaos>(nullptr);
        co_await std::move(create);
        break;
      }
      case MapType::Cow: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCountInCow>(nullptr);
        co_await std::move(create);
        break;
      }
      case MapType::Dokkebe: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCountInDokkebe>(nullptr);
        co_await std::move(create);
        break;
      }
      case MapType::GoldCave: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCountInGoldCave>(nullptr);
        co_await std::move(create);
        break;
      }
      case MapType::Dragon: {
        platform::Routine create = CreateWidgetAsyncRoutine<UIMonsterRemainCountInDragon>(nullptr);
        co_await std::move(create);
        break;
      }
      default: break;
    }
  }

  // 10. The top bar, which credits the pick-ups of the field maps.
  commonTop = platform::ObjectRef<CommonTopWidget>(CommonTopWidget::Create(heroData, this));
  co_await platform::NextFrame{};

  // 11. The bottom menu, on the town and the field maps only.
  report(96);
  if (loadMapType == MapType::Town || loadMapType == MapType::Field) {
    platform::Routine load = CreateWidgetAsyncRoutine<BattleBottomWidget>(nullptr);
    co_await std::move(load);
  }

  // 12. The guide-quest panels of the window manager, for this map.
  if (UI::UIManager::HasInstance()) {
    UI::UIManager* ui = UI::UIManager::Instance();
    if (ui->uiGuideQuest != nullptr) ui->uiGuideQuest->Show(loadMapType);
    if (ui->uiGuideQuestAdd != nullptr) ui->uiGuideQuestAdd->Show(loadMapType);
  }
  report(98);
  // The keyboard's sampler: made by the first load, kept over every later one, given this load's
  // player and the channel the input widget hands to the hero.
  if (InputManager* input = InputManager::Instance()) {
    input->SetUserData(userData);
    UserInputController* controller =
        UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<UserInputController>() : nullptr;
    input->BindInputEvent(controller != nullptr ? controller->inputEventKey : std::string());
  }
  if (Hero* hero = CharacterManager::MyCharacter.Get(); hero != nullptr && heroData != nullptr)
    hero->SetAutoBattle(static_cast<AIBattleType>(heroData->optionInfo.GetAutoBattleType()));
  isLoadWarp = false;
  if (userData != nullptr) userData->warpTime = platform::Time::time() + UserData::WARP_COOLTIME;
  report(99);
  ZELRA::ZELRAStatics::ResetResurrctionCount();

  // 13. The map's banner, unless the view is off.
  if (!IsSleepMode && UI::UIManager::HasInstance()) {
    platform::Routine create =
        UI::UIManager::Instance()->CreateWidgetAsyncRoutine<MapNameWindow, const MapInfo*>(row, nullptr, this);
    co_await std::move(create);
  }

  // 14.
  OfflineRewardPopup::CheckShow(this);
  report(100);
  if (IsSleepMode) UIShortcut::Shortcut(UIShortcut::ShortcutType::ViewOff);
  isFirstLoad = false;
}

platform::Routine BattleScene::LoadWorld(MapType mapType) {
  const std::string name = World::TemplateName(mapType);
  world.Reset();
  // Shared with the answer, which may come after this routine has been stopped with its scene.
  auto complete = std::make_shared<bool>(false);
  const platform::ObjectRef<BattleScene> self(this);
  ResourceManager::Instance()->LoadPWorldrefab(name, [self, complete](bool success, platform::SceneNode* prefab) {
    *complete = true;
    BattleScene* scene = self.Get();
    if (!success || prefab == nullptr || scene == nullptr) return;
    platform::SceneNode* instance = platform::Instantiate(*prefab, scene->node());
    World* made = instance != nullptr ? instance->GetComponentInChildren<World>() : nullptr;
    scene->world = platform::ObjectRef<World>(made);
  });
  while (!*complete) co_await platform::EndOfFrame{};
}

