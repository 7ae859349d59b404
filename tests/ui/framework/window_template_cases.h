#pragma once
// The table of window cases that window_templates_test.cpp checks, and the fixture that opens each
// case from its real template. The table is written in several units only to keep each unit's
// compile small; the test reads the parts in order, as one table.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/scenes/game_scenes.h"
#include "model/player/user_data.h"
#include "platform/asset_catalog.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_system_notice_popup.h"

namespace ui_test::window_templates {

// What one opening found wrong, one line each; empty when the template fits its class.
using Problems = std::vector<std::string>;
// A part by its path and the component looked up on it (empty for the node itself).
using Part = std::pair<std::string, std::string>;

class WindowTemplatesTest : public PopupTest {
 protected:
  WindowTemplatesTest() {
    GameScenes::RegisterSceneComponentTypes();
    // Every case loads its template through the catalogue; only the game's own built-ins stay.
    ResourceManager::ClearBuiltInPrefabs();
    AddBuiltIn(UISystemNoticePopup::RES_ADDRESS, "/templates/builtin/prefab/system_notice_popup.json");
    AddBuiltIn(UIMaintenancePopup::RES_ADDRESS, "/templates/builtin/prefab/system_maintenace_popup.json");
    // The windows read their settings from the sample tables, as in the game.
    LoadSampleTables();
    // The windows that read the player find a real one.
    scene->userData = &user;
  }
  ~WindowTemplatesTest() override { UI::SetMissedPartObserver(nullptr); }

  // The catalogued template addresses of the built content.
  std::set<std::string> CataloguedAddresses() {
    std::vector<platform::ResourceLocation> locations;
    std::string error;
    EXPECT_TRUE(platform::Assets::ReadCatalog(built, locations, error)) << error;
    std::set<std::string> addresses;
    for (const platform::ResourceLocation& location : locations)
      if (location.type == platform::TemplateAsset::TYPE_NAME) addresses.insert(location.address);
    return addresses;
  }

 public:
  using PopupTest::manager;
  using PopupTest::scene;

  // Loads T's template as the window manager does, then opens T on it, hearing every missed part.
  template <class T>
  Problems OpenAndCheck(const std::string& className, const std::set<Part>& optionalParts,
                        T* (*open)(WindowTemplatesTest& test)) {
    Problems problems;
    auto* runner = engine->CreateNode("template load " + className)->AddComponent<TableLoadRunner>();
    platform::RoutineHandle load = runner->StartRoutine(UIManager::LoadPrefab(className));
    for (int i = 0; i < 20 && load.IsRunning(); ++i) Frames(1);
    platform::SceneNode* prefab = resources->GetPrefab(resources->GetPrefabAddress(className));
    if (prefab == nullptr) return {className + ": the template at " + resources->GetPrefabAddress(className) + " did not load"};
    if (prefab->GetComponent<T>() == nullptr) problems.push_back(className + ": the template's root does not carry the class");

    const UI::MissedPartObserver previous =
        UI::SetMissedPartObserver([&](const platform::SceneNode& root, std::string_view path, std::string_view component) {
          if (optionalParts.contains(Part(path, component))) return;
          std::string line = className + ": no part \"" + std::string(path) + "\"";
          if (!component.empty()) line += " with " + std::string(component);
          line += " below \"" + root.name() + "\"";
          problems.push_back(std::move(line));
        });
    T* widget = open(*this);
    // An instance that never woke looked up nothing, and would pass unseen.
    if (widget == nullptr) problems.push_back(className + ": the window manager did not open it");
    else if (!widget->node()->activeInHierarchy()) problems.push_back(className + ": opened inactive, so it never woke");
    Pass();
    UI::SetMissedPartObserver(previous);
    return problems;
  }

  UserData user;
};

struct WindowCase {
  std::string className;
  // Parts the class looks for but a template may leave out (it does without them).
  std::set<Part> optionalParts;
  Problems (*check)(WindowTemplatesTest& test, const WindowCase& self);
};

// Opened as its callers open it: without data, or with what it shows.
template <class T>
T* OpenPlain(WindowTemplatesTest& test) {
  return test.manager->CreateWidget<T>(test.scene);
}

template <class T, T* (*Open)(WindowTemplatesTest&) = OpenPlain<T>>
WindowCase Window(std::string className, std::set<Part> optionalParts = {}) {
  return {std::move(className), std::move(optionalParts), [](WindowTemplatesTest& test, const WindowCase& self) {
            return test.OpenAndCheck<T>(self.className, self.optionalParts, Open);
          }};
}

// The two parts of the table, each in the order its lines stand.
std::vector<WindowCase> CasesPartOne();
std::vector<WindowCase> CasesPartTwo();
std::vector<WindowCase> CasesPartThree();
std::vector<WindowCase> CasesPartFour();
std::vector<WindowCase> CasesPartFive();
std::vector<WindowCase> CasesPartSix();
std::vector<WindowCase> CasesPartSeven();

// Every part of the table, in order.
inline std::vector<WindowCase> AllCases() {
  std::vector<WindowCase> all;
  for (std::vector<WindowCase> (*part)() : {CasesPartOne, CasesPartTwo, CasesPartThree, CasesPartFour, CasesPartFive, CasesPartSix, CasesPartSeven}) {
    std::vector<WindowCase> cases = part();
    all.insert(all.end(), std::make_move_iterator(cases.begin()), std::make_move_iterator(cases.end()));
  }
  return all;
}

}  // namespace ui_test::window_templates
