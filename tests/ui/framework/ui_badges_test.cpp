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

namespace {

using Type = NewMarkType;

struct SummonPageState {
  bool autoSummon = false;
  int page = 0;
  std::vector<bool> toggles;
  bool operator==(const SummonPageState&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SummonPageState, autoSummon, page, toggles)

class BadgeTest : public ui_test::PopupTest {
 protected:
  BadgeTest() {
    channel.key = "new_mark";
    channel.OnEnable();
    UI::UIManager::Instance()->newMarkEvent = &channel;
    platform::SceneNode* node = engine->CreateNode("badge listener");
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventVector2IntListener>();
    listener->gameEvent = &channel;
    listener->response.push_back([this](platform::Vector2Int v) { raised.push_back({static_cast<Type>(v.x), v.y != 0}); });
    node->SetActive(true);
  }
  ~BadgeTest() override { UI::UIManager::Instance()->newMarkEvent = nullptr; }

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
  channel.SetNew(Type::TopOption, true, false);
  channel.SetNew(Type::TopPost, true, false);
  raised.clear();  // what adding the items announced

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
  channel.SetNew(Type::TopBag, true, false);
  UI::UIManager::SetNewEventByNewItem(nullptr, true);
  EXPECT_FALSE(channel.IsNew(Type::TopBag));
  EXPECT_EQ(raised.size(), 2u);
  raised.clear();
  UI::UIManager::SetNewEventByMissionPass(nullptr, true);
  UI::UIManager::SetNewEventByStatusTitle(nullptr, true);
  EXPECT_TRUE(raised.empty());
}

TEST_F(BadgeTest, StatusAndItemTypeBadges) {
  LoadSampleTables();
  HeroData hero;
  hero.level = 5;
  UI::UIManager::SetNewEventByStatus(&hero, false);
  EXPECT_EQ(channel.IsNew(Type::BottomStatusGrowth), hero.GetStatPoint() > 0);
  EXPECT_FALSE(channel.IsNew(Type::BottomStatusGoldUpgrade));

  struct Case {
    ItemType type;
    Type badge;
  };
  for (const Case& c : {Case{ItemType::Weapon, Type::BottomInventoryWeapon}, Case{ItemType::Boot, Type::BottomInventoryBoot},
                        Case{ItemType::Usable, Type::TopBag}, Case{ItemType::Stone, Type::TopStone}}) {
    raised.clear();
    UI::UIManager::SendEventNewItem(c.type, true);
    EXPECT_TRUE(channel.IsNew(c.badge));
    EXPECT_TRUE(Raised(c.badge, true));
  }
  raised.clear();
  UI::UIManager::SendEventNewItem(ItemType::Goods, true);
  EXPECT_TRUE(raised.empty());
}

TEST_F(BadgeTest, UIDataRoundTripsAndReadsDefaults) {
  const std::string key = UI::UIManager::SaveKey::SUMMON_WINDOW_EQUIP;
  EXPECT_EQ(key, "ZELRA_UI_SUMMON_WIN");
  EXPECT_EQ(std::string(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE), "ZELRA_UI_SUMMON_WIN_STONE");

  SummonPageState state{true, 3, {true, false, true}};
  SummonPageState read{false, 9, {}};
  UI::UIManager::LoadUIData(key, read);
  EXPECT_EQ(read, SummonPageState{});
  EXPECT_FALSE(platform::Preferences::HasKey(key));  // never saved: nothing written

  UI::UIManager::SaveUIData(key, state);
  UI::UIManager::LoadUIData(key, read);
  EXPECT_EQ(read, state);

  // A text that does not read back: the default, a warning naming the key, the text kept.
  platform::Preferences::SetString(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, "{not json");
  platform::LogCapture capture;
  UI::UIManager::LoadUIData(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE, read);
  EXPECT_EQ(read, SummonPageState{});
  ASSERT_EQ(capture.Count(platform::LogLevel::Warning), 1u);
  EXPECT_NE(capture.Texts(platform::LogLevel::Warning)[0].find("ZELRA_UI_SUMMON_WIN_STONE"), std::string::npos);
  EXPECT_EQ(platform::Preferences::GetString(UI::UIManager::SaveKey::SUMMON_WINDOW_STONE), "{not json");
}

}  // namespace
