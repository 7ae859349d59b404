// Every catalogued window and HUD piece opened alone from its real template on three screens (a
// laptop's 1280 x 720, 1920 x 1080 and a phone's 2400 x 1080), in English and in Korean, laid out
// at its anchors: no text passes its label's rectangle or breaks a word, no two texts of it are
// drawn over each other and no opaque image of it hides a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "platform/engine_fixture.h"
#include "platform/render/draw_list.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "support/layout_check_support.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/framework/window_template_cases.h"

namespace ui_test {
namespace {

using namespace window_templates;

struct ScreenSize {
  int width;
  int height;
};

// A screen and the sample's language whose texts the labels hold.
using LayoutCase = std::tuple<ScreenSize, std::string>;

std::string PrintCase(const testing::TestParamInfo<LayoutCase>& info) {
  const ScreenSize size = std::get<0>(info.param);
  return std::to_string(size.width) + "x" + std::to_string(size.height) + "_" + std::get<1>(info.param);
}

class LayoutSizesTest : public WindowTemplatesTest, public testing::WithParamInterface<LayoutCase> {
 protected:
  LayoutSizesTest() {
    platform::Screen::SetResolution(Size().width, Size().height);
    // The sample's texts in that language, so that each label holds the text the game shows in it
    // (the Korean ones take two cells a syllable).
    auto localization = platform::LocalizationSettings::FromContentFolder(built);
    EXPECT_NE(localization, nullptr);
    if (localization == nullptr) return;
    localization->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
    previousLocalization = platform::LocalizationSettings::SetInstance(std::move(localization));
    localizationReplaced = true;
    platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
    settings.InitializationOperation();
    settings.SetSelectedLocale(settings.GetLocale(std::get<1>(GetParam())));
    for (int i = 0; i < 30 && !StringManager::Instance()->TableLoaded(); ++i) Frames(1);
    EXPECT_TRUE(StringManager::Instance()->TableLoaded());
    // A hero with a weapon, armour, accessories, potions and a box of the sample tables fills the
    // grids and lists the windows show.
    HeroData* hero = user.CurrentHero();
    EXPECT_NE(hero, nullptr);
    if (hero != nullptr) {
      for (int itemNo : {30501, 30502, 31001, 40001, 50001, 50002, 60001, 70001, 20001, 20011, 22001})
        EXPECT_NE(hero->inventory.AddItem(itemNo, 2), nullptr) << itemNo;
    }
  }
  ~LayoutSizesTest() override {
    platform::Screen::SetResolution(1280, 720);
    if (localizationReplaced) platform::LocalizationSettings::SetInstance(std::move(previousLocalization));
  }

  static ScreenSize Size() { return std::get<0>(GetParam()); }

  std::vector<UI::UIWidget*> OpenWidgets() const {
    std::vector<UI::UIWidget*> open;
    for (int root = 0; root < UI::UIWidget::ATTACH_ROOT_COUNT; ++root)
      for (UI::UIWidget* widget : manager->GetActiveWidgets(static_cast<Root>(root))) open.push_back(widget);
    return open;
  }

  // The template a widget was made from: the case's own, else the one whose root it is named after.
  std::string TemplateOf(const UI::UIWidget& widget, const std::string& className) {
    const std::string own = resources->GetPrefabAddress(className);
    if (const platform::SceneNode* prefab = resources->GetPrefab(own); prefab != nullptr && prefab->name() == widget.node()->name())
      return own;
    for (const auto& [name, address] : resources->prefabAddressTable())
      if (const platform::SceneNode* prefab = resources->GetPrefab(address); prefab != nullptr && prefab->name() == widget.node()->name())
        return address;
    return widget.node()->name();
  }

  std::unique_ptr<platform::LocalizationSettings> previousLocalization;
  bool localizationReplaced = false;
};

// Windows that close in their first pass without what they show, which a test cannot give them here.
const std::map<std::string, std::string> kClosedWithoutData = {
    {"OfflineRewardPopup", "shows the offline reward the game server grants at sign-in"},
    {"UIBossStatus", "follows a live boss of the map"},
    {"UIMonsterRemainCount", "counts a field map's kills (checked on the field's HUD)"},
    {"UIMonsterRemainCountInDragon", "follows the phases and score of a running Dragon world"},
};

TEST_P(LayoutSizesTest, EveryCataloguedWindowFitsItsTextsWithoutOverlaps) {
  const std::vector<WindowCase> cases = AllCases();
  platform::DrawList list;
  for (const WindowCase& window : cases) {
    SCOPED_TRACE(window.className);
    const std::vector<UI::UIWidget*> before = OpenWidgets();
    if (window.className == "UIToolTip") {
      // Opened bare it closes at once; it shows what its caller hands it, from its loaded template.
      auto* runner = engine->CreateNode("tooltip load")->AddComponent<TableLoadRunner>();
      platform::RoutineHandle load = runner->StartRoutine(UIManager::LoadPrefab(window.className));
      for (int i = 0; i < 20 && load.IsRunning(); ++i) Frames(1);
      UIToolTip::Pop("Offline reward", "Rewards gathered while you were away, up to the limit of the day.",
                     platform::Vector3{Size().width / 2.0f, Size().height / 2.0f, 0.0f});
    } else {
      // Missing parts are the template test's concern; here only the layout counts.
      (void)window.check(*this, window);
    }
    // The layout groups and fitters settle over the frames after the opening.
    for (int i = 0; i < 3; ++i) Pass();
    std::vector<layout_check::Piece> pieces;
    for (UI::UIWidget* widget : OpenWidgets())
      if (std::find(before.begin(), before.end(), widget) == before.end())
        pieces.push_back({TemplateOf(*widget, window.className), widget->node()});
    if (pieces.empty()) {
      EXPECT_TRUE(kClosedWithoutData.contains(window.className)) << "nothing opened";
    } else {
      list.Build(*engine, Size().width, Size().height);
      for (const std::string& problem : layout_check::Check(list, pieces, {})) ADD_FAILURE() << problem;
    }
    manager->CloseAll(true);
    Pass();
    Pass();
  }
}

// The check itself on a small window of its own: each fault is named by the template and both
// parts, and what nobody sees is left out.
class LayoutCheckTest : public platform_test::EngineTest {
 protected:
  LayoutCheckTest() { platform::Screen::SetResolution(1280, 720); }
  platform::SceneNode* Part(platform::SceneNode* parent, const std::string& name, platform::Rect at) {
    platform::SceneNode* node = parent->CreateChild(name);
    auto* rect = node->AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({at.x, at.y});
    rect->SetSizeDelta({at.width, at.height});
    return node;
  }
  platform::Label* Text(platform::SceneNode* parent, const std::string& name, platform::Rect at, const std::string& text) {
    auto* label = Part(parent, name, at)->AddComponent<platform::Label>();
    label->SetText(text);
    label->SetFontSize(20.0f);
    return label;
  }
  platform::SceneNode* Window(const std::string& name) {
    platform::SceneNode* root = engine->CreateNode(name);
    root->AddComponent<platform::Canvas>();
    return Part(root, "Panel", {0.0f, 0.0f, 1280.0f, 720.0f});
  }
  std::vector<std::string> Problems(const std::vector<layout_check::Piece>& pieces, layout_check::Options options = {}) {
    platform::DrawList list;
    list.Build(*engine, 1280, 720);
    return layout_check::Check(list, pieces, options);
  }
};

TEST_F(LayoutCheckTest, NamesEachFaultByTheTemplateAndBothParts) {
  platform::SceneNode* panel = Window("window");
  // Characters 10 px wide at 20 px: three lines of 20 px in 20 px; "Decompose" is 90 px in 80 px.
  Text(panel, "Long", {10.0f, 600.0f, 100.0f, 20.0f}, "Physical Critical Damage");
  Text(panel, "Word", {10.0f, 500.0f, 80.0f, 40.0f}, "Decompose");
  // A Hangul syllable takes two cells: five of them are 100 px.
  Text(panel, "Wide", {10.0f, 400.0f, 80.0f, 40.0f}, "치명타피해");
  Text(panel, "One", {300.0f, 300.0f, 220.0f, 30.0f}, "Spell Critical Damage");
  Text(panel, "Two", {320.0f, 310.0f, 200.0f, 30.0f}, "Magic Defence");
  Text(panel, "Fits", {600.0f, 300.0f, 200.0f, 30.0f}, "Gold");
  const std::vector<layout_check::Piece> pieces = {{"prefab/window/test", panel->parent()}};
  const std::vector<std::string> problems = Problems(pieces);
  ASSERT_EQ(problems.size(), 4u) << testing::PrintToString(problems);
  EXPECT_NE(problems[0].find("prefab/window/test: the text of \"Panel/Long\""), std::string::npos) << problems[0];
  EXPECT_NE(problems[0].find("passes its rectangle"), std::string::npos) << problems[0];
  EXPECT_NE(problems[1].find("a word of \"Panel/Word\""), std::string::npos) << problems[1];
  EXPECT_NE(problems[2].find("a word of \"Panel/Wide\""), std::string::npos) << problems[2];
  EXPECT_NE(problems[3].find("\"Panel/One\" overlaps the text of \"Panel/Two\""), std::string::npos) << problems[3];
}

TEST_F(LayoutCheckTest, AcrossPiecesTextsAndCoveredButtonsCountOnlyWhenAsked) {
  platform::SceneNode* bar = Window("bar");
  Part(bar, "Btn", {100.0f, 100.0f, 80.0f, 64.0f})->AddComponent<platform::Image>();
  bar->Find("Btn")->AddComponent<platform::Button>();
  Text(bar, "Label", {100.0f, 300.0f, 200.0f, 30.0f}, "Save");
  platform::SceneNode* panel = Window("panel");
  Part(panel, "Back", {150.0f, 120.0f, 200.0f, 100.0f})->AddComponent<platform::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
  Text(panel, "Count", {110.0f, 290.0f, 100.0f, 30.0f}, "30");
  // Hidden or transparent parts are nobody's fault.
  Text(panel, "Hidden", {100.0f, 300.0f, 200.0f, 30.0f}, "hidden")->node()->SetActive(false);
  Text(panel, "Clear", {100.0f, 300.0f, 200.0f, 30.0f}, "clear")->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  const std::vector<layout_check::Piece> pieces = {{"prefab/widget/bar", bar->parent()}, {"prefab/window/panel", panel->parent()}};
  EXPECT_TRUE(Problems(pieces).empty()) << testing::PrintToString(Problems(pieces));

  layout_check::Options hud;
  hud.acrossPieces = true;
  hud.coveredButtons = true;
  const std::vector<std::string> problems = Problems(pieces, hud);
  EXPECT_EQ(problems,
            (std::vector<std::string>{
                "prefab/widget/bar: the text of \"Panel/Label\" and prefab/window/panel: overlaps the text of \"Panel/Count\" "
                "(\"Save\" (100,310 40x20), \"30\" (110,300 20x20))",
                "prefab/widget/bar: the button \"Panel/Btn\" (100,100 80x64) is covered by prefab/window/panel: the image "
                "\"Panel/Back\" (150,120 200x100)"}));
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, LayoutSizesTest,
                         testing::Combine(testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{2400, 1080}),
                                          testing::Values(std::string("en"), std::string("ko"))),
                         PrintCase);

}  // namespace
}  // namespace ui_test
