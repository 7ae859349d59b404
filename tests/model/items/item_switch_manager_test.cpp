// Switching on the sample player, with a cloud save that records what it is handed and a loopback
// game server that stores the game logs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "model/items/inventory_data.h"
#include "support/buffed_my_character.h"
#include "support/idle_hero.h"
#include "battle/characters/character_manager.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "game_server/game_server.h"
#include "model/items/item_switch_manager.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/user_data_fixture.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "resources/resource_manager.h"
#include "platform/template_asset.h"
#include "platform/ui/label.h"

namespace {

using namespace std::chrono_literals;
using Item::ItemData;
using json = nlohmann::ordered_json;
using platform::LogCapture;
using platform::LogLevel;

using TestHero = test_support::IdleHero;

std::string Name(int no) { return StringManager::Instance()->GetText("item_name_" + std::to_string(no)); }
using PriceList = std::vector<std::pair<GoodsType, int64_t>>;
// Flattened into a vector so that a comparison covers the order of the prices as well as their
// amounts.
PriceList Entries(const GoodsPriceMap& prices) { return PriceList(prices.begin(), prices.end()); }
std::string Goods(GoodsType goods) { return LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)); }
// Quantities are written as strings and etc as null, the form the server stores. The ordered JSON
// type also compares key order, so the sequence of these keys is part of the expectation.
json Record(const std::string& code, int64_t prev, int64_t change, int64_t now) {
  return json{{"code", code}, {"prevQty", std::to_string(prev)}, {"incDecQty", std::to_string(change)},
              {"nowQty", std::to_string(now)}, {"etc", nullptr}};
}

// Legend rank 1: sword 30521 and bow 31021 switch into each other. Their price at upgrade step 0 is
// 50 upgrade gems, 3 S gems, 1 exchange book and 1 switch book (switch-only: the switch book);
// at step 1 twice the gems; at step 2 two switch books whatever the kind.
class ItemSwitchTest : public user_data_test::UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    user->LoadFrom(user_data_test::Record(user_data_test::SampleDocument()));
    net = NetworkManager::Instance();
    // The server has to run before its address can be handed to the network manager.
    server = servers::GameServer::StartLoopback();
    ASSERT_NE(server, nullptr);
    net->gameApiUrl = server->Address();
    net->requestTimeoutMs = 3000;
    // Each save is kept and answered inside the call itself, so a whole exchange is over when the
    // manager's Switch returns. The helpers below depend on that.
    net->cloudSave = [this](json saveData, NetworkManager::CloudSaveCompleted completed) {
      saved.push_back(std::move(saveData));
      completed(saveError);
    };
    net->loginFinished = [] { return true; };
    manager = ItemSwitchManager::Instance();
    ASSERT_NE(manager, nullptr);
    // The sample toast template, so that toasts show at once.
    const std::string address = ResourceManager::Instance()->GetPrefabAddress("UIAlert");
    std::string error;
    auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    Listen<GameEventWealthChangeListener>(wealthChannel, [this](WealthChangeData d) {
      purseEvents.push_back({d.wealthType, d.deltaCount, d.remainCount});
    });
    Listen<GameEventIntListener>(useChannel, [this](int no) { used.push_back(no); });
    Listen<GameEventIntArrayListener>(changeChannel, [this](std::vector<int> nos) { changed.push_back(nos); });
    Listen<GameEventEquipItemListener>(equipChannel, [this](GameEventEquipItemInfo* info) {
      equipEvents.emplace_back(info->slotType, info->itemData);
    });
    UIManager* ui = UIManager::Instance();
    ui->onChangeWealth = &wealthChannel;
    ui->onUseItem = &useChannel;
    ui->onChangeItem = &changeChannel;
    ui->onChangeEquipItem = &equipChannel;
    // The purse is filled after the channels are connected, yet this raises no wealth event: the
    // tests compare purseEvents exactly and expect the exchange's changes alone.
    Wealth& purse = hero().wealth;
    for (const auto goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
      purse.Set(goods, 1000);
  }
  // The singletons outlive the fixture, while the channels are its members and the save callback
  // holds a pointer to it. A pointer left behind would be followed after the fixture is gone.
  void TearDown() override {
    ResourceManager::ClearBuiltInPrefabs();
    UIManager* ui = UIManager::Instance();
    ui->onChangeWealth = nullptr;
    ui->onUseItem = nullptr;
    ui->onChangeItem = nullptr;
    ui->onChangeEquipItem = nullptr;
    CharacterManager::MyCharacter.Reset();
    net->cloudSave = nullptr;
    net->loginFinished = nullptr;
  }

  template <class TListener, class TChannel, class F>
  void Listen(TChannel& channel, F response) {
    // The type name gives each of the four channels a key of its own.
    channel.key = typeid(TChannel).name();
    channel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("listener");
    // Inactive until channel and response are set, so the listener is enabled with both in place.
    node->SetActive(false);
    auto* listener = node->AddComponent<TListener>();
    listener->gameEvent = &channel;
    listener->response.push_back(response);
    node->SetActive(true);
  }

  // The texts of the toasts shown, oldest first.
  static std::vector<std::string> Toasts() {
    std::vector<std::string> texts;
    // Without an alert instance the list stays empty, so a test can also check that no toast
    // appeared.
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) texts.push_back(line->Label() ? line->Label()->text() : "");
    return texts;
  }

  // Level and step belong to the inventory entry, not to a single copy, so giving more of a held
  // number overwrites them for all its copies. The failure gauge is left alone.
  ItemData* Give(int no, int count, int level, int upgrade) {
    ItemData* item = hero().inventory.AddItem(no, count);
    item->level = level;
    item->upgrade = upgrade;
    return item;
  }

  // Switches and counts the answers; the exchange is over once the callback has been called.
  std::vector<bool> Switch(int from, int to) {
    // The callback refers to this local list, which works because the answer arrives before the
    // function returns. Collecting answers in a list exposes a second call, which a single flag
    // would hide.
    std::vector<bool> answers;
    manager->Switch(&hero(), from, to, [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(manager->IsRunning());
    return answers;
  }

  // Frames with a little real time for the transport, until the server stored that many logs.
  std::vector<servers::GameServer::StoredLog> Logs(size_t count) {
    // The deadline turns a log that does not arrive into a failed size check in the caller instead
    // of an endless wait.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (server->GameLogs().size() < count && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(1ms);
    }
    return server->GameLogs();
  }

  NetworkManager* net = nullptr;
  ItemSwitchManager* manager = nullptr;
  std::unique_ptr<servers::GameServer> server;
  std::vector<json> saved;
  // Empty means that the save succeeds; a text makes every save fail with it.
  std::optional<std::string> saveError;
  GameEventWealthChange wealthChannel;
  GameEventInt useChannel;
  GameEventIntArray changeChannel;
  GameEventEquipItem equipChannel;
  struct Purse {
    GoodsType goods;
    int64_t delta, remain;
    bool operator==(const Purse&) const = default;
  };
  std::vector<Purse> purseEvents;
  std::vector<int> used;
  std::vector<std::vector<int>> changed;
  // The item is null when the slot was emptied.
  std::vector<std::pair<EquipSlot, ItemData*>> equipEvents;
};

TEST_F(ItemSwitchTest, OnlyLegendRankOneAndAboveSwitchWithinTypeGradeAndRank) {
  struct Case {
    int from, to;
    AvailableCode code;
    bool available;
    size_t errors;  // logged with alerts on
  };
  // The code judges the source item alone, while available also looks at the target. That is why
  // four rows have the code Available and still cannot switch.
  const Case cases[] = {
      {30521, 31021, AvailableCode::Available, true, 0},
      {30517, 31017, AvailableCode::Unavailable, false, 0},             // Unique rank 1: 501
      {70021, 70021, AvailableCode::UnavailableWithBoot, false, 0},     // boots never switch
      {30521, 30522, AvailableCode::Available, false, 1},               // another rank
      {30521, 30525, AvailableCode::Available, false, 1},               // another grade
      {30521, 40521, AvailableCode::Available, false, 1},               // another type
      {30521, 99999, AvailableCode::Available, false, 1},               // no row
  };
  for (const Case& c : cases) {
    const ItemData from(c.from, 1, false);
    EXPECT_EQ(ItemSwitchManager::GetAvailableCodeSwitch(&from), c.code) << c.from;
    {
      LogCapture quiet;
      // The same question with alerts off must give the same answer without a trace in the log.
      EXPECT_EQ(ItemSwitchManager::AvailableSwitch(&from, c.to, false), c.available) << c.from << "->" << c.to;
      EXPECT_EQ(quiet.Count(LogLevel::Error), 0u);
    }
    LogCapture capture;
    EXPECT_EQ(ItemSwitchManager::AvailableSwitch(&from, c.to, true), c.available);
    EXPECT_EQ(capture.Count(LogLevel::Error), c.errors) << c.from << "->" << c.to;
  }
  // Only the refusals of the item itself toast, and only with alerts on; the target's log errors.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"ui_equip_convert_unavailable", "ui_equip_switch_unavailable_with_boot"}));
  // The value is the grade times 100 plus the rank: Legend is 6, so rank 1 gives 601, while Unique
  // rank 1 gives 501 and falls short.
  EXPECT_EQ(ItemSwitchManager::GetGradeNRankValue(ItemGrade::Legend, 1), 601);
  EXPECT_EQ(ItemSwitchManager::GetGradeNRankValue(nullptr), 0);

  // The leftover 1 must disappear, since the list is emptied on each call. That holds for an item
  // that may not switch and for a null item, which also logs one error.
  std::vector<int32_t> candidates = {1};
  const ItemData sword(30521, 1, false), unique(30517, 1, false);
  ItemSwitchManager::GetCandiateIdList(&sword, candidates);
  // The Legend bow and the Legend axe of the same rank.
  EXPECT_EQ(candidates, (std::vector<int32_t>{31021, 30621}));
  ItemSwitchManager::GetCandiateIdList(&unique, candidates);
  EXPECT_TRUE(candidates.empty());
  LogCapture capture;
  ItemSwitchManager::GetCandiateIdList(nullptr, candidates);
  EXPECT_TRUE(candidates.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST_F(ItemSwitchTest, SwitchOnlyWhenTheTargetIsHeldAtLeastAsFarLevelled) {
  Give(30521, 1, 20, 0);
  EXPECT_FALSE(ItemSwitchManager::IsSwitchOnly(&hero(), 30521, 31021)) << "not held";
  // One level short of the source's 20 is not enough, while an equal 20 is.
  ItemData* bow = Give(31021, 1, 19, 0);
  EXPECT_FALSE(ItemSwitchManager::IsSwitchOnly(&hero(), 30521, 31021));
  bow->level = 20;
  EXPECT_TRUE(ItemSwitchManager::IsSwitchOnly(&hero(), 30521, 31021));

  const GoodsPriceMap* prices = nullptr;
  bool switchOnly = false;
  // This form works out switchOnly from the hero's inventory and hands it back. The form without
  // the hero, used further down, takes it as an argument.
  ASSERT_TRUE(manager->TryGetPrice(&hero(), hero().inventory.Get(30521), 31021, switchOnly, prices));
  EXPECT_TRUE(switchOnly);
  ASSERT_NE(prices, nullptr);
  EXPECT_EQ(Entries(*prices),
            (PriceList{{GoodsType::SwitchBook, 1}}));
  // At level 5 the bow is behind the sword's 20, so the same pair now costs the full price of step
  // 0.
  bow->level = 5;
  ASSERT_TRUE(manager->TryGetPrice(&hero(), hero().inventory.Get(30521), 31021, switchOnly, prices));
  EXPECT_FALSE(switchOnly);
  EXPECT_EQ(Entries(*prices),
            (PriceList{{GoodsType::UpgradeGem, 50}, {GoodsType::SGem, 3}, {GoodsType::ExchangeBook, 1},
                       {GoodsType::SwitchBook, 1}}));
  ItemData stepNine(30521, 1, false);
  stepNine.upgrade = 9;  // no row
  // prices still points at the last price found, so the null afterwards shows that a failed lookup
  // clears the output.
  EXPECT_FALSE(manager->TryGetPrice(&stepNine, 31021, false, prices));
  EXPECT_EQ(prices, nullptr);
}

TEST_F(ItemSwitchTest, AnExchangeCarriesLevelAndStepPaysTheWholePriceAndSavesAtOnce) {
  // The bow at level 3 is behind the sword's 25, which makes this a full exchange and not a
  // switch-only one.
  ItemData* sword = Give(30521, 1, 25, 1);
  sword->failCount = 500;
  ItemData* bow = Give(31021, 1, 3, 0);
  bow->failCount = 900;
  EXPECT_EQ(Switch(30521, 31021), std::vector<bool>{true});

  EXPECT_FALSE(hero().inventory.HasItem(30521));
  EXPECT_EQ(bow->count, 2);
  // The bow takes over level 25 and step 1, but its gauge becomes 0: neither its own 900 nor the
  // sword's 500 survives. Its count of 2 is the old copy plus the switched one.
  EXPECT_EQ(std::make_tuple(bow->level, bow->upgrade, bow->failCount), std::make_tuple(25, 1, 0));
  const Wealth& purse = hero().wealth;
  // Step 1 doubles the gems: 2 * 50 = 100 and 2 * 3 = 6 are gone from 1000, and each kind of book
  // loses 1.
  EXPECT_EQ(purse.Get(GoodsType::UpgradeGem), 900);
  EXPECT_EQ(purse.Get(GoodsType::SGem), 994);
  EXPECT_EQ(purse.Get(GoodsType::ExchangeBook), 999);
  EXPECT_EQ(purse.Get(GoodsType::SwitchBook), 999);

  // One save covers the whole exchange, with the weapon inventory and the purse's sheet together.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0]["data"].contains("invtWpn"));
  EXPECT_TRUE(saved[0]["data"].contains("userSheet"));
  EXPECT_FALSE(net->HasChangeData()) << "the save took the marks";

  EXPECT_EQ(purseEvents, (std::vector<Purse>{{GoodsType::UpgradeGem, -100, 900},
                                             {GoodsType::SGem, -6, 994},
                                             {GoodsType::ExchangeBook, -1, 999},
                                             {GoodsType::SwitchBook, -1, 999}}));
  EXPECT_EQ(used, std::vector<int>{30521});
  EXPECT_EQ(changed, (std::vector<std::vector<int>>{{30521, 31021}}));
  // The sword was not worn, so no slot is announced.
  EXPECT_TRUE(equipEvents.empty());
  EXPECT_TRUE(Toasts().empty());

  // The log travels to the server over the network after the exchange has ended, hence the wait.
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const json& log = logs[0].body;
  EXPECT_EQ(log["content"], "장비 교환");
  EXPECT_EQ(log["subcontent"], "교환:30521 -> 31021");
  // The price (as negative changes), the target's addition, the source's copy.
  EXPECT_EQ(log["record"], (json{Record(Goods(GoodsType::UpgradeGem), 1000, -100, 900),
                                 Record(Goods(GoodsType::SGem), 1000, -6, 994),
                                 Record(Goods(GoodsType::ExchangeBook), 1000, -1, 999),
                                 Record(Goods(GoodsType::SwitchBook), 1000, -1, 999),
                                 Record(Name(31021), 1, 1, 2),
                                 Record(Name(30521), 1, -1, 0)}));
}

TEST_F(ItemSwitchTest, ASwitchOnlyExchangeKeepsTheTargetAndLeavesTheOtherCopyAtZero) {
  // The bow's 40 is at least the sword's 20, so this is switch-only. The price row is picked by
  // the step of the source, 2, and not by the bow's 3.
  Give(30521, 2, 20, 2);
  ItemData* bow = Give(31021, 1, 40, 3);
  bow->failCount = 800;
  EXPECT_EQ(Switch(30521, 31021), std::vector<bool>{true});
  const ItemData* sword = hero().inventory.Get(30521);
  ASSERT_NE(sword, nullptr);
  // One sword remains, with level, step and gauge at zero, since these belong to the entry and
  // were given up with the switched copy.
  EXPECT_EQ(std::make_tuple(sword->count, sword->level, sword->upgrade, sword->failCount), std::make_tuple(1, 0, 0, 0));
  // The bow gains a copy and nothing else; its level, step and gauge are better kept than
  // replaced, so they stay 40, 3 and 800.
  EXPECT_EQ(std::make_tuple(bow->count, bow->level, bow->upgrade, bow->failCount), std::make_tuple(2, 40, 3, 800));
  // Step 2's row costs two switch books; switch-only takes that count alone.
  EXPECT_EQ(purseEvents, (std::vector<Purse>{{GoodsType::SwitchBook, -2, 998}}));
  EXPECT_EQ(hero().wealth.Get(GoodsType::UpgradeGem), 1000);
  EXPECT_EQ(manager->UnequipedSlot(), EquipSlot::None);
  EXPECT_TRUE(equipEvents.empty());
}

TEST_F(ItemSwitchTest, AFailedSaveKeepsTheWornLastCopysExchangeAndAnnouncesIt) {
  Give(30521, 1, 10, 0);
  hero().equip.Set(EquipSlot::Weapon, 30521);
  auto* character = engine->CreateNode("Hero")->AddComponent<TestHero>();
  character->Data = &hero();
  // The stats have to be computed before the combat value is read, or the later comparison would
  // have no baseline.
  hero().RuntimeStat.Refresh(&hero(), nullptr);
  CharacterManager::MyCharacter = character;
  const int64_t combatBefore = hero().RuntimeStat.Combat;
  saveError = "disk full";
  LogCapture capture;
  // The answer is false because of the save, yet the exchange is not rolled back, as the checks
  // below show. A caller must not read false as "nothing happened".
  EXPECT_EQ(Switch(30521, 31021), std::vector<bool>{false});

  // The worn sword was the last copy, so its slot is emptied. The bow does not move into it; the
  // manager reports the freed slot through UnequipedSlot.
  EXPECT_EQ(hero().equip.Get(EquipSlot::Weapon), 0);
  EXPECT_EQ(manager->UnequipedSlot(), EquipSlot::Weapon);
  EXPECT_FALSE(hero().inventory.HasItem(30521));
  ASSERT_TRUE(hero().inventory.HasItem(31021));
  EXPECT_EQ(hero().inventory.Get(31021)->level, 10);
  EXPECT_NE(hero().RuntimeStat.Combat, combatBefore);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "서버 저장 실패"));
  // The parts stay marked for the next save.
  EXPECT_TRUE(net->HasChangeData(SaveType::invtWpn));
  const auto& sheet = net->SaveUserSheetTypeList();
  EXPECT_TRUE(sheet.Contains(UserSheetType::wpn));
  EXPECT_TRUE(sheet.Contains(UserSheetType::combatPower));
  EXPECT_TRUE(sheet.Contains(UserSheetType::upgMetal));
  // The windows hear the real state although the save failed.
  EXPECT_EQ(purseEvents.size(), 4u);
  EXPECT_EQ(used, std::vector<int>{30521});
  EXPECT_EQ(changed, (std::vector<std::vector<int>>{{30521, 31021}}));
  EXPECT_EQ(equipEvents, (std::vector<std::pair<EquipSlot, ItemData*>>{{EquipSlot::Weapon, nullptr}}));
}

// The hero character's own refresh runs, so its buffs count in the new stats, whether the
// exchange emptied a worn slot or left a spare copy behind.
TEST_F(ItemSwitchTest, TheHeroCharacterRefreshesWithItsBuffs) {
  test_support::BuffedMyCharacter character(*engine, hero());
  for (const bool worn : {true, false}) {
    SCOPED_TRACE(worn ? "worn last copy" : "spare copy");
    // Give adds to whatever is held, and the worn case needs exactly one sword, so each round
    // starts with none.
    if (const ItemData* held = hero().inventory.Get(30521)) hero().inventory.UseItem(30521, held->count);
    Give(30521, worn ? 1 : 2, 10, 0);
    if (worn) hero().equip.Set(EquipSlot::Weapon, 30521);
    hero().RuntimeStat.Refresh(&hero(), nullptr);
    // The second round also covers the switch-only path: the bow won in the first round is at
    // level 10, which is not behind the sword's 10.
    ASSERT_EQ(Switch(30521, 31021), std::vector<bool>{true});
    EXPECT_EQ(manager->UnequipedSlot(), worn ? EquipSlot::Weapon : EquipSlot::None);
    EXPECT_EQ(character.BuffInMaxHp(), test_support::BuffedMyCharacter::kMaxHpBuff);
  }
}

TEST_F(ItemSwitchTest, RefusalsTakeNothingAndAnnounceNothing) {
  Give(30521, 1, 10, 0);
  // The item is held and of a high enough grade, so the missing price row is what refuses it.
  Give(30525, 1, 0, 5);  // Legend2: no price row at step 5
  struct Case {
    int from, to;
    const char* why;
  };
  const Case cases[] = {
      {30523, 31023, "not held"},
      {30525, 31025, "no price row"},
      {30521, 30522, "another rank"},
      {30521, 30521, "itself"},
  };
  for (const Case& c : cases) EXPECT_EQ(Switch(c.from, c.to), std::vector<bool>{false}) << c.why;
  // The first goods, 50 upgrade gems, are affordable, but the price asks for 3 S gems and 2 are
  // left. The upgrade gems stay at 1000 afterwards, so the whole price is checked before any of it
  // is taken.
  hero().wealth.Set(GoodsType::SGem, 2);  // short of the second price goods
  EXPECT_EQ(Switch(30521, 31021), std::vector<bool>{false});
  // Of the five refusals two toast; the missing price row, the other rank and the switch into
  // itself answer false without one.
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Fail - " + StringManager::Instance()->GetText("msg_not_in_possesion"),
                                                Wealth::GetWealthTypeString(GoodsType::SGem, "not_enough_")}))
      << "one toast for the item not held and one for the first goods short";
  EXPECT_EQ(hero().wealth.Get(GoodsType::UpgradeGem), 1000);
  EXPECT_EQ(hero().wealth.Get(GoodsType::SGem), 2);
  const ItemData* sword = hero().inventory.Get(30521);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(std::make_tuple(sword->count, sword->level), std::make_tuple(1, 10));
  EXPECT_FALSE(hero().inventory.HasItem(31021));
  // A refusal stops before the save, so neither the cloud nor the windows hear of it.
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(purseEvents.empty());
  EXPECT_TRUE(used.empty());
  EXPECT_TRUE(changed.empty());
}

}  // namespace
