/*
 * Drives the new-item marks from inventory data through the mark channel to the red dots, and
 * checks that window state survives in the preferences. One fixture plugs its own channel into the
 * window manager and records what a listener on it hears, so a test can tell a mark that was
 * stored from one that was also announced. The other leaves the manager's own store in place and
 * reads the dots off two real menu widgets. Both work on the manager's shared instance, so a
 * channel lent to it has to be taken back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "core/game_event_new_mark.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"

namespace {

using Type = NewMarkType;

struct SummonPageState {
  bool autoSummon = false;
  int page = 0;
  std::vector<bool> toggles;
  bool operator==(const SummonPageState&) const = default;
};
// The WITH_DEFAULT form fills a key absent from the JSON from a default-constructed state instead
// of throwing. It has to stand in the same namespace as the struct, or the JSON library can't find
// the generated functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SummonPageState, autoSummon, page, toggles)

class BadgeTest : public ui_test::PopupTest {
 protected:
  // The node is inactive while the listener gets its channel and its response, so it is fully
  // wired by the time activation enables it.
  BadgeTest() {
    channel.key = "new_mark";
    channel.OnEnable();
    UI::UIManager::Instance()->newMarkEvent = &channel;
    platform::SceneNode* node = engine->CreateNode("badge listener");
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventVector2IntListener>();
    listener->gameEvent = &channel;
    // The event carries the mark's code in x and its state in y, where any nonzero value means
    // new.
    listener->response.push_back([this](platform::Vector2Int v) { raised.push_back({static_cast<Type>(v.x), v.y != 0}); });
    node->SetActive(true);
  }
  // The manager outlives the test and holds a bare pointer to a member of this fixture, so the
  // pointer must go before the channel does.
  ~BadgeTest() override { UI::UIManager::Instance()->newMarkEvent = nullptr; }

  // Looks for the pair anywhere in the record. Order and repeats don't matter here; tests that
  // care about the count read the record's size.
  bool Raised(Type code, bool isNew) const {
    for (const auto& [c, n] : raised)
      if (c == code && n == isNew) return true;
    return false;
  }

  GameEventNewMark channel;
  std::vector<std::pair<Type, bool>> raised;
};

TEST_F(BadgeTest, SetNewEventWithAndWithoutNotification) {
  LoadSampleTables();
  HeroData hero;
  hero.inventory.AddItem(31028, 1)->isNew = true;  // a weapon
  hero.inventory.AddItem(80207, 1)->isNew = true;  // a stat stone
  // Two marks with nothing behind them, stored without an announcement. The refresh below has to
  // take them away again.
  channel.SetNew(Type::TopOption, true, false);
  channel.SetNew(Type::TopPost, true, false);
  raised.clear();  // what adding the items announced

  // The first pass is silent: the store must change while the listener hears nothing. The second
  // pass, with true, finds the store already right and must announce all the same.
  UI::UIManager::SetNewEvent(&hero, false);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(channel.IsNew(Type::BottomInventoryWeapon));
  EXPECT_TRUE(channel.IsNew(Type::BottomInventory));  // rolled up, though cleared first
  EXPECT_TRUE(channel.IsNew(Type::TopStone));
  EXPECT_FALSE(channel.IsNew(Type::BottomInventoryArmor));
  EXPECT_FALSE(channel.IsNew(Type::TopOption));
  EXPECT_FALSE(channel.IsNew(Type::TopPost));  // no ping reply yet
  EXPECT_FALSE(channel.IsNew(Type::TopRankingDragon));

  UI::UIManager::SetNewEvent(&hero, true);
  // Every code touched is announced, the unchanged ones too.
  for (const auto& [code, isNew] : std::vector<std::pair<Type, bool>>{{Type::TopBag, false},
                                                                      {Type::BottomInventoryWeapon, true},
                                                                      {Type::TopStone, true},
                                                                      {Type::BottomStatus, false},
                                                                      {Type::TopPost, false},
                                                                      {Type::TopOption, false},
                                                                      {Type::TopEvent, false},
                                                                      {Type::TopPet, false}})
    EXPECT_TRUE(Raised(code, isNew)) << static_cast<int>(code);

  // A badge group without a hero only clears.
  raised.clear();
  // Set quietly, so the two entries counted below both come from the call with the null hero.
  channel.SetNew(Type::TopBag, true, false);
  UI::UIManager::SetNewEventByNewItem(nullptr, true);
  EXPECT_FALSE(channel.IsNew(Type::TopBag));
  EXPECT_EQ(raised.size(), 2u);
  raised.clear();
  // Without a hero these two announce nothing even when asked to, unlike the item marks above.
  UI::UIManager::SetNewEventByMissionPass(nullptr, true);
  UI::UIManager::SetNewEventByStatusTitle(nullptr, true);
  EXPECT_TRUE(raised.empty());
}

// The bottom menu and the top menu from their sample templates, on the window manager's own
// red-dot store: no channel of the test's.
class HudBadgeTest : public ui_test::PopupTest {
 protected:
  // Tables, texts and templates must be in place before the widgets are created, since the manager
  // builds them from the templates registered here.
  HudBadgeTest() {
    LoadSampleTables();
    InstallTexts({{"ui_text_menu_btn_close", "Close"}, {"ui_text_menu_btn_open", "Open"}});
    for (const char* className : {"BattleBottomWidget", "UITopMenuButtonWidget"}) {
      const std::string address = resources->GetPrefabAddress(className);
      AddBuiltIn(address, "/templates/" + address + ".json");
    }
    bottom = manager->CreateWidget<BattleBottomWidget>(scene);
    top = manager->CreateWidget<UITopMenuButtonWidget>(scene);
    for (int i = 0; i < 12; ++i) Pass();  // the top menu shows its entries one per frame
  }

  // A missing mark fails the test here and then reads as unlit. Without that check, an expectation
  // that a dot is off would pass on a wrong path.
  bool BottomDot(const char* tab) const {
    const platform::SceneNode* mark = bottom->node()->Find(std::string("Toggles/") + tab + "/Mark");
    const UINewMarkHandler* handler = mark != nullptr ? mark->GetComponent<UINewMarkHandler>() : nullptr;
    EXPECT_NE(handler, nullptr) << tab;
    return handler != nullptr && handler->enable_badge();
  }
  // Reports a missing button or marker in the same way as the bottom menu's lookup, before
  // returning false.
  bool TopDot(TopWindowType type) const {
    const UITopMenuButton* button = top->Button(type);
    EXPECT_TRUE(button != nullptr && button->newMarker != nullptr) << platform::EnumToString(type);
    return button != nullptr && button->newMarker != nullptr && button->newMarker->enable_badge();
  }

  BattleBottomWidget* bottom = nullptr;
  UITopMenuButtonWidget* top = nullptr;
};

// Nothing here sets a mark by hand at first: adding an item must be enough to light the right dot.
TEST_F(HudBadgeTest, ANewItemLightsTheDotOfItsMenuUntilItIsSeen) {
  ASSERT_NE(bottom, nullptr);
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->IsOpen());
  EXPECT_FALSE(BottomDot("Inventory"));
  EXPECT_FALSE(TopDot(TopWindowType::Bag));

  HeroData hero;
  ASSERT_NE(hero.inventory.AddItem(31028, 1), nullptr);  // a new weapon
  EXPECT_TRUE(BottomDot("Inventory"));
  EXPECT_FALSE(TopDot(TopWindowType::Bag));
  ASSERT_NE(hero.inventory.AddItem(20001, 3), nullptr);  // a new potion
  EXPECT_TRUE(TopDot(TopWindowType::Bag));
  for (const char* tab : {"Status", "Skill", "Dungeon", "Shop", "Summon"}) EXPECT_FALSE(BottomDot(tab)) << tab;
  EXPECT_FALSE(TopDot(TopWindowType::Quest));
  // A further copy of the weapon is no new item: the dot stays as it is.
  ASSERT_NE(hero.inventory.AddItem(31028, 1), nullptr);
  EXPECT_TRUE(BottomDot("Inventory"));

  // Seen: the equipment page clears the weapons' badge, the bag its own.
  hero.inventory.RemoveNewMark(ItemGrade::Legend2);
  // Clearing the marks in the inventory does not touch the dots by itself. The weapon event puts
  // out the Inventory dot, while the Bag dot stays lit until its own event is sent.
  UI::UIManager::SendEventNewItem(ItemType::Weapon, false);
  EXPECT_FALSE(BottomDot("Inventory"));
  EXPECT_TRUE(TopDot(TopWindowType::Bag));
  // The state sent is asked of the inventory, so the Bag dot goes out only if the potion's mark
  // was removed as well.
  UI::UIManager::SendEventNewMark(NewMarkType::TopBag, hero.inventory.HasNewItemTypes(ItemType::Usable));
  EXPECT_FALSE(TopDot(TopWindowType::Bag));

  // Folded, the menu's one badge stands for a new item behind its entries.
  ASSERT_NE(hero.inventory.AddItem(20002, 1), nullptr);
  top->on_btn_extension();
  // One frame per entry gives the menu time to finish folding before the badge is read.
  for (size_t i = 0; i < top->MenuEntries().size(); ++i) Pass();
  ASSERT_NE(top->NotiBadge(), nullptr);
  EXPECT_TRUE(top->NotiBadge()->activeSelf());
}

TEST_F(BadgeTest, UIDataRoundTripsAndReadsDefaults) {
  const std::string key = UI::UIManager::SaveKey::SUMMON_WINDOW_EQUIP;
  // Saved values are found by this exact text, so a changed key would lose what was stored under
  // the old one.
  EXPECT_EQ(key, "ZELRA_UI_SUMMON_WIN");
  EXPECT_EQ(std::string(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE), "ZELRA_UI_SUMMON_WIN_STONE");

  SummonPageState state{true, 3, {true, false, true}};
  // Starts away from the defaults in all but the empty list, so the load must really write the
  // defaults rather than leave the state alone.
  SummonPageState read{false, 9, {}};
  UI::UIManager::LoadUIData(key, read);
  EXPECT_EQ(read, SummonPageState{});
  EXPECT_FALSE(platform::Preferences::HasKey(key));  // never saved: nothing written

  UI::UIManager::SaveUIData(key, state);
  UI::UIManager::LoadUIData(key, read);
  EXPECT_EQ(read, state);

  // A text that does not read back: the default, a warning naming the key, the text kept.
  platform::Preferences::SetString(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, "{not json");
  // Starts after the bad text is stored, so the one warning counted comes from the load.
  platform::LogCapture capture;
  UI::UIManager::LoadUIData(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, read);
  // The state still held the saved page 3 before this load, so equality with the defaults proves
  // it was overwritten.
  EXPECT_EQ(read, SummonPageState{});
  ASSERT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
  EXPECT_NE(capture.Texts(platform::LogLevel::Warning)[0].find("ZELRA_UI_SUMMON_WIN_STONE"), std::string::npos);
  EXPECT_EQ(platform::Preferences::GetString(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE), "{not json");
}

}  // namespace
