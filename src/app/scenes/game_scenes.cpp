#include "app/scenes/game_scenes.h"

#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/plain_game_scene.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/title_window.h"
#include "platform/audio/audio_source.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "platform/ui/canvas.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/hud/ui_guide_quest.h"

namespace GameScenes {
namespace {

// The window manager under a root canvas, with one child node per screen root, in root order.
void AddUIRoot(platform::Scene& scene) {
  using Root = UI::UIWidget::AttachRootType;
  static constexpr std::pair<Root, const char*> kRoots[] = {
      {Root::Floating, "Floating"}, {Root::BottomMain, "BottomMain"}, {Root::BottomButtons, "BottomButtons"},
      {Root::TopWIndow, "TopWIndow"}, {Root::TopWidget, "TopWidget"}, {Root::Main, "Main"},
      {Root::System, "System"}};
  platform::SceneNode* root = scene.CreateNode("UIRoot");
  root->AddComponent<platform::Canvas>();
  // The roots are set before the manager first loads: the scene's nodes wake once it is built.
  auto* manager = root->AddComponent<UI::UIManager>();
  for (const auto& [type, name] : kRoots) manager->widgetRoots.push_back({name, type, root->CreateChild(name), ""});
  manager->rewardIconPrefab = UIRewardIconPool::PREFAB_ADDRESS;
  // The guide-quest panels come from their template, not as widgets.
  UiGuideQuest::AttachPanels(*manager);
}

}  // namespace

void RegisterSceneComponentTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<TitleWindow>(TitleWindow::ClassName);
  UIOperations::Register<TitleWindow>(TitleWindow::ClassName, "OnBtnStart", &TitleWindow::OnBtnStart);
  UIOperations::Register<TitleWindow>(TitleWindow::ClassName, "OnBtnGuest", &TitleWindow::OnBtnGuest);
  UIOperations::Register<TitleWindow>(TitleWindow::ClassName, "OnBtnGoogle", &TitleWindow::OnBtnGoogle);
  UIOperations::Register<TitleWindow>(TitleWindow::ClassName, "OnBtnApple", &TitleWindow::OnBtnApple);
  UIOperations::Register<TitleWindow>(TitleWindow::ClassName, "OnBtnEditor", &TitleWindow::OnBtnEditor);
}

void Register(platform::Engine& engine) {
  RegisterSceneComponentTypes();
  engine.RegisterScene(TITLE, [](platform::Scene& scene) { ZELRA::UI::BuildTitleScene(scene); });
  engine.RegisterScene(LOADING, [](platform::Scene& scene) {
    AddUIRoot(scene);
    scene.CreateNode(GameSceneManager::ClassName)->AddComponent<GameSceneManager>();
  });
  engine.RegisterScene(MAIN, [](platform::Scene& scene) {
    // The scene's content: the title music source beside the scene object.
    platform::SceneNode* node = scene.CreateNode("MainScene");
    auto* music = node->AddComponent<platform::AudioSource>();
    node->AddComponent<MainScene>()->audioSource = music;
  });
  engine.RegisterScene(BATTLE, [](platform::Scene& scene) {
    scene.CreateNode("BattleScene")->AddComponent<BattleScene>();
  });
}

}  // namespace GameScenes
