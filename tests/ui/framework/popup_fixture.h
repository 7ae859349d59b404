#pragma once
// The window manager of ui_fixture.h with the game's own popups and toasts as the sample content
// ships them (registered as built-in templates, so they open at once), English texts of the test's
// own, a fresh game clock and a fresh app.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "core/string_manager.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "platform/asset_catalog.h"
#include "platform/localization.h"
#include "support/english_texts.h"
#include "platform/preferences.h"
#include "platform/services/application.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/content_folder.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/hud/ui_save.h"

namespace ui_test {

// Runs the table load for LoadSampleTables.
class TableLoadRunner : public platform::Component {};

using TextRows = std::vector<std::pair<std::string, std::string>>;

class PopupTest : public UITest {
 protected:
  PopupTest();
  ~PopupTest() override;

  void AddBuiltIn(const std::string& address, const std::string& file) {
    std::string error;
    auto prefab = platform::ReadTemplateFile(built + file, error);
    ASSERT_NE(prefab, nullptr) << file << ": " << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
  }
  // An instance of a sample template, outside the window manager.
  platform::SceneNode* InstantiateFile(const std::string& file, platform::SceneNode* parent = nullptr) {
    std::string error;
    templates.push_back(platform::ReadTemplateFile(built + file, error));
    EXPECT_NE(templates.back(), nullptr) << file << ": " << error;
    return templates.back() ? platform::Instantiate(*templates.back(), parent) : nullptr;
  }

  void InstallTexts(const TextRows& rows) {
    test_support::InstallEnglishTexts(rows);
    Frames(1);
  }

  // Every table of the built sample content, loaded as the game loads them.
  void LoadSampleTables() {
    RegisterTableAssetTypes();
    platform::Assets::SetContentFolder(built);
    auto* runner = engine->CreateNode("table load")->AddComponent<TableLoadRunner>();
    platform::RoutineHandle load = runner->StartRoutine(TableManager::Instance()->Initialize());
    for (int i = 0; i < 100 && load.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(load.IsRunning());
  }

  // Frames of the game loop over `seconds` in steps of 1/16 s (exact sums), the game clock with them.
  void Run(float seconds) {
    const int steps = static_cast<int>(seconds * 16.0f + 0.5f);
    for (int i = 0; i < steps; ++i) {
      GameSceneManager::AdvanceGameTime(kStep);
      Pass(kStep);
    }
  }
  static constexpr float kStep = 0.0625f;

  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }

  std::string built;
  std::vector<std::unique_ptr<platform::SceneNode>> templates;
  std::unique_ptr<platform::PreferenceStore> previousPreferences;
};

}  // namespace ui_test
