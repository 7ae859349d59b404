/*
 * Runs the UI test scene from a JSON file and reports the outcome on standard output. The scene's
 * builder turns each JSON entry into a test entry with an optional data widget; the caller's step
 * function then advances frames until the scene reports its start. Each widget keeps the text of
 * its last Refresh, which is printed at the end.
 */
#include "app/scenes/ui_test_scene_demo.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/scenes/ui_test_scene.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/asset_catalog.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace app {

namespace {

constexpr const char* kSceneName = "UITest";
constexpr const char* kEntriesFile = "/ui_data/ui_test_scene.json";

// A missing key or a value that is not an object leaves use false. Callers read the payload only
// when use is true, so the key is then known to hold an object.
template <class T>
void ReadUse(const nlohmann::json& entry, const char* name, UITestScene::TestData<T>& data) {
  const auto it = entry.find(name);
  if (it == entry.end() || !it->is_object()) return;
  data.use = it->value("use", false);
}

}  // namespace

void UITestDataWidget::Refresh(const std::any& data) {
  // The pointer form of any_cast gives nullptr on another type instead of throwing. The match is
  // exact: the item has to arrive as const ItemData*, which is what the entry's GetData returns.
  if (const int* number = std::any_cast<int>(&data)) {
    shown = "int " + std::to_string(*number);
  } else if (const auto* item = std::any_cast<const Item::ItemData*>(&data)) {
    const Item::ItemInfo* row = (*item)->Info();
    shown = "item " + std::to_string((*item)->no) + (row ? " (" + row->name + ")" : std::string());
  } else {
    shown = "data of another type";
  }
}

bool RunUITestSceneDemo(platform::Engine& engine, const std::function<void()>& step, int64_t maxFrames) {
  std::ifstream in(platform::Assets::ContentFolder() + kEntriesFile);
  std::stringstream text;
  text << in.rdbuf();
  // With exceptions switched off, bad JSON gives a discarded value, which the next test catches
  // along with a file that did not open.
  const nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
  if (!in || document.is_discarded() || !document.contains("entries") || !document["entries"].is_array()) {
    std::printf("ui test: no test entries at %s\n", kEntriesFile);
    return false;
  }
  UITestScene* scene = nullptr;
  // The builder captures locals by reference, so it has to run while this function does; the
  // stepping loop below gives it the frames.
  engine.RegisterScene(kSceneName, [&scene, &document](platform::Scene&) {
    platform::Engine* running = platform::Engine::Current();
    scene = running->CreateNode("ui_test_scene")->AddComponent<UITestScene>();
    for (const nlohmann::json& entry : document["entries"]) {
      UITestScene::Entry& data = scene->testDatas.emplace_back();
      data.language = entry.value("language", std::string());
      ReadUse(entry, "intData", data.intData);
      if (data.intData.use) data.intData.data = entry["intData"].value("data", 0);
      ReadUse(entry, "itemData", data.itemData);
      if (data.itemData.use) data.itemData.data = Item::ItemData(entry["itemData"].value("no", 0), 1, false);
      ReadUse(entry, "heroData", data.heroData);
      const std::string widgetName = entry.value("widget", std::string());
      if (!widgetName.empty()) data.widget = running->CreateNode(widgetName)->AddComponent<UITestDataWidget>();
    }
  });
  engine.LoadSceneAsync(kSceneName);
  // The scene pointer stays null until the builder has run, so it is tested before uiStart. The
  // loop ends at the start or after maxFrames steps; with 0 no step is made and the run reports
  // false.
  for (int64_t i = 0; i < maxFrames && !(scene != nullptr && scene->uiStart); ++i) step();
  if (scene == nullptr || !scene->uiStart) {
    std::printf("ui test: the scene had not started after %lld frames\n", static_cast<long long>(maxFrames));
    return false;
  }
  std::printf("ui test: %zu entries, %zu widgets\n", scene->testDatas.size(), scene->widgets.size());
  for (const UITestScene::Entry& entry : scene->testDatas) {
    if (entry.widget == nullptr) {
      std::printf("ui test: an entry without a widget is skipped\n");
      continue;
    }
    const auto* widget = dynamic_cast<const UITestDataWidget*>(entry.widget);
    std::printf("ui test: %s (%s) shows %s\n", entry.widget->node()->name().c_str(), entry.language.c_str(),
                widget ? widget->shown.c_str() : "?");
  }
  return true;
}

}  // namespace app
