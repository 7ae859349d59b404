#pragma once
// A window manager with its seven roots, read from a template as a scene would hold it, and small
// widgets of the tests' own, named after window classes of the template table so the manager can
// find their templates. Their templates are registered as built-in templates by default.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "ui/framework/game_scene.h"
#include "app/scenes/plain_game_scene.h"
#include "platform/asset_catalog.h"
#include "platform/component_types.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/template_asset.h"
#include "ui/framework/bottom_window.h"
#include "ui/framework/ui_floating_wdget.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_window.h"
#include "ui/framework/ui_window.h"

namespace ui_test {

using platform_test::CallLog;
using Root = UI::UIWidget::AttachRootType;

// Where the test widgets write "<node name>.<call>".
inline CallLog* callLog = nullptr;

template <class Base>
class Recorded : public Base {
 public:
  using Base::Refresh;

  void OnCreate(GameScene* scene) override {
    Base::OnCreate(scene);
    Record("OnCreate");
  }
  void OnChangeScene(GameScene* scene) override {
    Base::OnChangeScene(scene);
    Record("OnChangeScene");
  }
  void Refresh() override { Record("Refresh"); }
  void Refresh(const std::any& data) override {
    lastData = data;
    Record("Refresh(data)");
  }
  void OnClose() override {
    Record("OnClose");
    Base::OnClose();
  }
  bool OnUpdate(float deltaTime) override {
    Base::OnUpdate(deltaTime);
    ++updates;
    lastDelta = deltaTime;
    return update ? update() : false;
  }

  GameScene* Scene() const { return this->ParentScene(); }
  UserData* SceneData() const { return this->SceneUserData(); }
  void Add(UI::UIContainer* part) { this->AddContainer(part); }

  // Runs in OnUpdate; true asks to close.
  std::function<bool()> update;
  std::any lastData;
  int updates = 0;
  float lastDelta = -1.0f;

 private:
  void Record(const std::string& call) {
    if (callLog != nullptr) callLog->push_back(this->name() + "." + call);
  }
};

// Main root, destroyed when closed.
class UICommonPopup : public Recorded<UI::UIWindow> {};
// Main root, parked for reuse.
class UIReviewPopup : public Recorded<UI::UIWindow> {
 public:
  bool Reusable() const override { return true; }
};
// Main root, deaf to the back key.
class MapNameWindow : public Recorded<UI::UIWindow> {
 public:
  bool IgnoreEscapeKey() const override { return true; }
};
// A system window that the back key may close.
class UIExitPopup : public Recorded<UI::UISystemWindow> {
 public:
  bool IgnoreEscapeKey() const override { return false; }
};
class StatusWindow : public Recorded<UI::Battle::BottomWindow> {
 public:
  WindowType Type() const override { return WindowType::Status; }
};
class UIMinimap : public Recorded<UI::UIFloatingWdget> {};

constexpr const char* kUIRoot = R"({
  "name": "UIRoot",
  "components": [
    {"type": "Canvas"},
    {"type": "UIManager", "widgetRoots": [
      {"name": "Floating", "type": 0, "root": "Floating"},
      {"name": "BottomMain", "type": 1, "root": "BottomMain"},
      {"name": "BottomButtons", "type": 2, "root": "BottomButtons"},
      {"name": "TopWIndow", "type": 3, "root": "TopWIndow"},
      {"name": "TopWidget", "type": 4, "root": "TopWidget"},
      {"name": "Main", "type": 5, "root": "Main"},
      {"name": "System", "type": 6, "root": "System"},
      {"name": "Main again", "type": 5, "root": "Floating"}
    ]}
  ],
  "children": [
    {"name": "Floating"}, {"name": "BottomMain"}, {"name": "BottomButtons"}, {"name": "TopWIndow"},
    {"name": "TopWidget"}, {"name": "Main"}, {"name": "System"}
  ]
})";

class UITest : public platform_test::EngineTest {
 protected:
  UITest();
  ~UITest() override;

  template <class T>
  static void RegisterTestWidget(const std::string& name) {
    platform::ComponentTypes::Register<T>(name);
  }
  // A template of one node carrying the widget, registered as built in at the class's address.
  template <class T>
  void BuiltIn(const std::string& className) {
    auto prefab = platform::SceneNode::CreateTemplate(className);
    prefab->AddComponent<T>();
    ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress(className), std::move(prefab));
  }
  void AllBuiltIn() {
    BuiltIn<UICommonPopup>("UICommonPopup");
    BuiltIn<UIReviewPopup>("UIReviewPopup");
    BuiltIn<MapNameWindow>("MapNameWindow");
    BuiltIn<UIExitPopup>("UIExitPopup");
    BuiltIn<StatusWindow>("StatusWindow");
    BuiltIn<UIMinimap>("UIMinimap");
  }
  // One frame of the game loop as the scene manager runs it: the frame, then the manager's pass.
  void Pass(float dt = 1.0f / 60.0f) {
    engine->RunFrame(dt);
    manager->OnUpdate(dt);
  }
  platform::SceneNode* RootNode(Root type) const { return manager->GetUIRoot(type); }
  std::vector<UI::UIWidget*> Open(Root type) const { return manager->GetActiveWidgets(type); }

  ResourceManager* resources = nullptr;
  std::unique_ptr<platform::SceneNode> uiTemplate;
  platform::SceneNode* uiRoot = nullptr;
  UIManager* manager = nullptr;
  GameScene* scene = nullptr;
  alignas(8) unsigned char userDataStandIn[8] = {};
};

}  // namespace ui_test
