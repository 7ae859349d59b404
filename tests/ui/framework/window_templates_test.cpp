// One check of every window and HUD template the built catalogue holds: each class of the window
// manager's template table whose address is catalogued opens through the window manager from its
// real template; its root carries the class and every part it looks up while opening is there,
// but for the parts the class itself treats as optional.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/template_asset.h"
#include "ui/framework/window_template_cases.h"

namespace ui_test {
namespace {

using namespace window_templates;

// Every catalogued window and HUD piece. A new one adds its line to one part of the table.
const std::vector<WindowCase>& Cases() {
  static const std::vector<WindowCase> cases = AllCases();
  return cases;
}

std::string Lines(const Problems& problems) {
  std::string text;
  for (const std::string& line : problems) text += line + "\n";
  return text;
}

TEST_F(WindowTemplatesTest, EveryCataloguedWindowHasACaseAndEveryCaseIsCatalogued) {
  const std::set<std::string> catalogued = CataloguedAddresses();
  ASSERT_FALSE(catalogued.empty());
  std::set<std::string> expected;
  // The guide-quest panels are made by the window manager from their template, not opened as a
  // window; their own tests open them.
  const std::set<std::string> panels = {"UiGuideQuest"};
  for (const auto& [className, address] : resources->prefabAddressTable())
    if (catalogued.contains(address) && !panels.contains(className)) expected.insert(className);
  std::set<std::string> covered;
  for (const WindowCase& window : Cases()) covered.insert(window.className);
  // Named one by one: the sets are too long for the failure message to show whole.
  for (const std::string& name : expected) EXPECT_TRUE(covered.contains(name)) << name << " has no case";
  for (const std::string& name : covered) EXPECT_TRUE(expected.contains(name)) << name << " is not catalogued";
}

TEST_F(WindowTemplatesTest, EveryCataloguedWindowOpensWithAllItsParts) {
  for (const WindowCase& window : Cases()) {
    SCOPED_TRACE(window.className);
    const Problems problems = window.check(*this, window);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
  }
}

// The check itself: a template with a misspelt part path fails it, naming the path; an optional
// part left out does not.
TEST_F(WindowTemplatesTest, AMisspeltPartPathFailsTheCheck) {
  std::ifstream in(built + "/templates/prefab/window/system/common_popup.json");
  std::stringstream text;
  text << in.rdbuf();
  platform::AssetJson tree = platform::AssetJson::parse(text.str());
  // "Popup/BtnOk" becomes "Popup/BtnOK".
  bool renamed = false;
  bool sorterRemoved = false;
  for (platform::AssetJson& popup : tree["children"]) {
    if (popup.value("name", "") != "Popup") continue;
    auto& components = popup["components"];
    const auto before = components.size();
    components.erase(std::remove_if(components.begin(), components.end(),
                                    [](const platform::AssetJson& c) { return c.value("type", "") == "UILayoutSorter"; }),
                     components.end());
    sorterRemoved = components.size() < before;
    for (platform::AssetJson& child : popup["children"])
      if (child.value("name", "") == "BtnOk") {
        child["name"] = "BtnOK";
        renamed = true;
      }
  }
  ASSERT_TRUE(renamed);
  ASSERT_TRUE(sorterRemoved);
  ResourceManager::ClearBuiltInPrefabs();
  ResourceManager::AddBuiltInPrefab(resources->GetPrefabAddress("UICommonPopup"), platform::ReadTemplate(tree));

  const WindowCase& popup = *std::find_if(Cases().begin(), Cases().end(),
                                          [](const WindowCase& window) { return window.className == "UICommonPopup"; });
  const Problems problems = popup.check(*this, popup);
  const std::string root = tree.value("name", "");
  EXPECT_EQ(problems, (Problems{"UICommonPopup: no part \"Popup/BtnOk\" with Button below \"" + root + "\"",
                                "UICommonPopup: no part \"Popup/BtnOk/Text\" with Label below \"" + root + "\""}))
      << Lines(problems);
}

// Outside the check nobody listens: a missing part is simply absent.
TEST_F(WindowTemplatesTest, WithoutAnObserverALookupStaysQuiet) {
  platform::SceneNode* node = engine->CreateNode("bare");
  EXPECT_FALSE(UI::HasMissedPartObserver());
  EXPECT_EQ(UI::FindPart<platform::Label>(node, "Nothing/Here"), nullptr);
  std::vector<std::string> heard;
  UI::SetMissedPartObserver([&](const platform::SceneNode&, std::string_view path, std::string_view component) {
    heard.push_back(std::string(path) + ":" + std::string(component));
  });
  EXPECT_EQ(UI::FindPart<platform::Label>(node, "Nothing/Here"), nullptr);
  EXPECT_EQ(UI::FindNode(node, "Nowhere"), nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"Nothing/Here:Label", "Nowhere:"}));
}

}  // namespace
}  // namespace ui_test
