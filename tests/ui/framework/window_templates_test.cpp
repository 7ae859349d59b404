// One check of every window and HUD template the built catalogue holds: each class of the window
// manager's template table whose address is catalogued opens through the window manager from its
// real template; its root carries the class and every part it looks up while opening is there,
// but for the parts the class itself treats as optional.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/game_scenes.h"
#include "app/scenes/title_window.h"
#include "model/player/user_data.h"
#include "platform/asset_catalog.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/goods_detail_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_review_popup.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/framework/ui_tool_tip.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/sleeping_mode_window.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_minimap.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"
#include "ui/windows/meta/ui_chat_widget.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/meta/ui_login_popup.h"

namespace ui_test {
namespace {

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
CommonTopWidget* OpenWithHero(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<CommonTopWidget>(test.user.CurrentHero(), test.scene);
}
GoodsDetailWIndow* OpenWithGoods(WindowTemplatesTest& test) {
  Item::RewardItemData gold;
  gold.Refresh(GoodsType::Gold, 100);
  return test.manager->CreateWindow<GoodsDetailWIndow, Item::RewardItemData>(gold, test.scene);
}

UserInputController* OpenWithUser(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<UserInputController>(&test.user, test.scene);
}

DecomposeTargetConfirmPopup* OpenWithSpareCopies(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<DecomposeTargetConfirmPopup, Item::ItemData>(Item::ItemData(30501, 3, false), test.scene);
}

template <class T, T* (*Open)(WindowTemplatesTest&) = OpenPlain<T>>
WindowCase Window(std::string className, std::set<Part> optionalParts = {}) {
  return {std::move(className), std::move(optionalParts), [](WindowTemplatesTest& test, const WindowCase& self) {
            return test.OpenAndCheck<T>(self.className, self.optionalParts, Open);
          }};
}

// Every catalogued window and HUD piece. A new one adds its line here.
const std::vector<WindowCase>& Cases() {
  static const std::vector<WindowCase> cases = {
      Window<UI::FadeWindow>("FadeWindow"),
      Window<UI::LoadingWindow>("LoadingWindow"),
      Window<UIAlert>("UIAlert"),
      Window<TitleWindow>("TitleWindow"),
      Window<CommonTopWidget, OpenWithHero>("CommonTopWidget"),
      Window<UIToolTip>("UIToolTip"),
      // The panel may carry the title's sorter.
      Window<::UICommonPopup>("UICommonPopup", {{"Popup", "UILayoutSorter"}}),
      Window<::UIExitPopup>("UIExitPopup"),
      Window<UiLoginPopup>("UiLoginPopup"),
      Window<::UIReviewPopup>("UIReviewPopup"),
      Window<OfflineRewardPopup>("OfflineRewardPopup"),
      Window<::UIConsumeConfirmPopup>("UIConsumeConfirmPopup"),
      Window<::UIConsumeConfirmPopupWithItem>("UIConsumeConfirmPopupWithItem"),
      Window<GoodsDetailWIndow, OpenWithGoods>("GoodsDetailWIndow"),
      Window<UIChatWidget>("UIChatWidget"),
      Window<BattleBottomWidget>("BattleBottomWidget"),
      Window<UIMonsterRemainCount>("UIMonsterRemainCount"),
      Window<UIBossStatus>("UIBossStatus"),
      Window<MapNameWindow>("MapNameWindow"),
      Window<UserInputController, OpenWithUser>("UserInputController"),
      Window<ItemDetailWindow>("ItemDetailWindow"),
      Window<SleepingModeWindow>("SleepingModeWindow"),
      Window<BagWindow>("BagWindow"),
      Window<BoxUseResultWindow>("BoxUseResultWindow"),
      Window<BoxUseAllResultWindow>("BoxUseAllResultWindow"),
      Window<UITopMenuButtonWidget>("UITopMenuButtonWidget"),
      // A slot cell may go without the toggle of its filled look, a goods cell without its own
      // tooltip bubble and button.
      Window<InventoryWIndow>("InventoryWIndow", {{"equipToggle", "ToggleObject"},
                                                  {"Tooltip", "ContentSizeFitter"},
                                                  {"Tooltip", "Image"},
                                                  {"Tooltip/Text", "Label"},
                                                  {"BtnTooltip", "Button"}}),
      Window<SlotOptionDicePopup>("SlotOptionDicePopup"),
      Window<SlotOptionRateWindow>("SlotOptionRateWindow"),
      Window<EqupItemInfoWindow>("EqupItemInfoWindow"),
      Window<EquipItemUpgradeWindow>("EquipItemUpgradeWindow"),
      Window<ItemUpgradeFx>("ItemUpgradeFx"),
      // The plates' HP bars go without their number label.
      Window<FloatingUIWidget>("FloatingUIWidget", {{"Label", "Label"}}),
      Window<UIDeathConfirmWindow>("UIDeathConfirmWindow"),
      Window<UIMinimap>("UIMinimap"),
      Window<DecomposeWindow>("DecomposeWindow"),
      Window<DecomposeTargetConfirmPopup, OpenWithSpareCopies>("DecomposeTargetConfirmPopup"),
      Window<ChestItemWindow>("ChestItemWindow"),
      Window<RandomBoxItemWindow>("RandomBoxItemWindow"),
      Window<PotionItemWindow>("PotionItemWindow"),
      Window<UseBuffPotionWIndow>("UseBuffPotionWIndow"),
      Window<UseOnetimeItemWindow>("UseOnetimeItemWindow"),
      Window<SelectBoxWindow>("SelectBoxWindow"),
      Window<ItemSelectWindow>("ItemSelectWindow"),
  };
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
