/*
 * Starts the services one after another, then shows the test widgets. StartUp hides the scene's
 * widgets, awaits the text, resource, UI and table set-up, and fills each entry's widget with what
 * GetData returns. Update leaves the window manager alone until uiStart is set at the end.
 */
#include "app/scenes/ui_test_scene.h"

#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/time.h"

std::any UITestScene::Entry::GetData(bool& useData) const {
  useData = true;
  if (intData.Use()) return intData.GetData();
  // Points into the entry itself, so the entry must stay in place for as long as the widget uses
  // the data.
  if (itemData.Use()) return &itemData.GetData();
  useData = false;
  if (heroData.use) return GameSceneManager::GetCurrentHeroData();
  return {};
}

platform::Routine UITestScene::Load(SetLoadingPercent setLoadingPercent) {
  (void)setLoadingPercent;
  co_await platform::NextFrame{};
}

void UITestScene::Start() { StartRoutine(StartUp()); }

platform::Routine UITestScene::StartUp() {
  widgets.clear();
  if (platform::Engine* running = engine()) {
    // The search covers the whole engine, so widgets of other scenes are filtered out; otherwise
    // they would be hidden below.
    for (UI::UIWidget* widget : running->FindObjectsOfType<UI::UIWidget>(true))
      if (widget->node()->scene() == node()->scene()) widgets.push_back(widget);
  }
  for (UI::UIWidget* widget : widgets) widget->node()->SetActive(false);

  StringManager::Instance()->Initialize();
  ResourceManager* resources = ResourceManager::Instance();
  platform::Routine resourceLoad = resources->Load(nullptr);
  co_await std::move(resourceLoad);
  platform::Routine uiLoad = UI::UIManager::Instance()->Load();
  co_await std::move(uiLoad);
  platform::Routine tables = TableManager::Instance()->Initialize();
  co_await std::move(tables);
  while (!ResourceManager::Instance()->IsLoaded()) co_await platform::NextFrame{};

  for (const Entry& entry : testDatas) {
    if (entry.widget == nullptr) continue;
    bool useData = false;
    const std::any data = entry.GetData(useData);
    entry.widget->node()->SetActive(true);
    // OnCreate comes before either Refresh, so the widget knows its scene when it is filled.
    entry.widget->OnCreate(this);
    if (useData) entry.widget->Refresh(data);
    else entry.widget->Refresh();
  }
  uiStart = true;
}

void UITestScene::Update() {
  if (uiStart) UI::UIManager::Instance()->OnUpdate(platform::Time::deltaTime());
}
