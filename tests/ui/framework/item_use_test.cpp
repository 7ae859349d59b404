// A consumable used by the player's hero over the sample item tables, with the toasts it shows, the
// cool time, the save marks and the use event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/items/inventory_data.h"
#include "support/idle_hero.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event_channels.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "model/items/item_extension.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"
#include "ui/framework/popup_fixture.h"

namespace {

using TestHero = test_support::IdleHero;

using platform::LogCapture;
using platform::LogLevel;

constexpr int32_t kPotion = 20001;    // cool time 1 s
constexpr int32_t kBuffPotion = 20101;  // no cool time
constexpr int32_t kSelectBox = 22101;  // a select box with four items

class ItemUseTest : public ui_test::PopupTest {
 protected:
  ItemUseTest() {
    InstallTexts({{"slot_posion_not_enough", "Not enough potions."}, {"nowcooltime", "Cooling down."}});
    LoadSampleTables();
    hero = std::make_unique<HeroData>();
    hero->userId = "user";
    character = engine->CreateNode("hero")->AddComponent<TestHero>();
    character->Data = hero.get();
    // UseItem works with this shared character, and refuses a hero other than the one whose data
    // it holds.
    CharacterManager::MyCharacter = character;
    useChannel.key = "item use";
    useChannel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("use listener");
    // The listener stays inactive until its channel and response are set, so it is complete when
    // it starts listening.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventIntListener>();
    listener->gameEvent = &useChannel;
    listener->response.push_back([this](int no) { used.push_back(no); });
    node->SetActive(true);
    UI::UIManager::Instance()->onUseItem = &useChannel;
    // Replaces the real effect. It records the item number, reports whether a buff was used and,
    // in that case, raises combat power by 10 so that the change can be noticed. Its result
    // decides whether the use goes on.
    ItemExtension::ApplyItemUseEffect = [this](Character&, const Item::ItemData& item, bool& useBuff, bool, bool) {
      applied.push_back(item.no);
      useBuff = buffs;
      if (buffs) hero->RuntimeStat.Combat += 10;
      return effectApplies;
    };
  }
  // The event channel and the effect's captured pointer belong to this object, while the places
  // that refer to them are shared. They are cleared here so that later tests do not reach a
  // destroyed fixture.
  ~ItemUseTest() override {
    if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->onUseItem = nullptr;
    ItemExtension::ApplyItemUseEffect = nullptr;
    CharacterManager::MyCharacter.Reset();
  }

  // Returns the lines now on display, or an empty list when there is no alert object.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }
  // Gives null once the inventory has no copy left.
  const Item::ItemData* Held(int32_t no) { return hero->inventory.Get(no); }

  std::unique_ptr<HeroData> hero;
  Hero* character = nullptr;
  GameEventInt useChannel;
  std::vector<int32_t> used;
  std::vector<int32_t> applied;
  bool effectApplies = true;
  bool buffs = false;
};

TEST_F(ItemUseTest, TheLastPotionIsUsedThenTheNextUseShowsNotEnough) {
  ASSERT_NE(hero->inventory.AddItem(kPotion, 1), nullptr);
  // The slot's item is a separate object from the inventory's copy, so it can still be passed in
  // after the last potion is gone.
  const Item::ItemData slotItem(kPotion, 1, false);
  EXPECT_TRUE(ItemExtension::UseItem(&slotItem, hero.get(), true, false));
  EXPECT_EQ(Held(kPotion), nullptr) << "the last copy leaves the inventory";
  EXPECT_EQ(used, std::vector<int32_t>{kPotion});
  EXPECT_FALSE(CooltimeManager::Instance()->IsUseableItemTime(character, kPotion)) << "its cool time runs";

  EXPECT_FALSE(ItemExtension::UseItem(&slotItem, hero.get(), true, false));
  // The cool time from the first use is running as well, yet only this toast appears: the check
  // for a held copy comes before the one for the cool time.
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough potions."});
  EXPECT_EQ(applied.size(), 1u);
}

TEST_F(ItemUseTest, APotionInItsCoolTimeShowsTheToastAndChangesNothing) {
  hero->inventory.AddItem(kPotion, 3);
  const Item::ItemData slotItem(kPotion, 1, false);
  ASSERT_TRUE(ItemExtension::UseItem(&slotItem, hero.get(), false, false));
  EXPECT_FALSE(ItemExtension::UseItem(&slotItem, hero.get(), true, false));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Cooling down."});
  // Three were added and only the first use took one.
  EXPECT_EQ(Held(kPotion)->count, 2);
  EXPECT_EQ(used.size(), 1u);
  // Without showAlert a refusal shows nothing.
  EXPECT_FALSE(ItemExtension::UseItem(&slotItem, hero.get(), false, false));
  EXPECT_EQ(Toasts().size(), 1u);
}

TEST_F(ItemUseTest, RefusalsBeforeTheEffect) {
  hero->inventory.AddItem(kPotion, 2);
  hero->inventory.AddItem(kSelectBox, 1);
  const Item::ItemData potion(kPotion, 1, false);
  const Item::FakeItemData preview(kPotion);
  EXPECT_FALSE(ItemExtension::UseItem(nullptr, hero.get(), true, false));
  EXPECT_FALSE(ItemExtension::UseItem(&preview, hero.get(), true, false));
  EXPECT_FALSE(ItemExtension::UseItem(&potion, nullptr, true, false));
  // This hero exists but is not the one held by the player's character.
  HeroData stranger;
  EXPECT_FALSE(ItemExtension::UseItem(&potion, &stranger, true, false)) << "the player's character shows another hero";

  LogCapture capture;
  const Item::ItemData box(kSelectBox, 1, false);
  EXPECT_FALSE(ItemExtension::UseItem(&box, hero.get(), true, false));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "items : [30505,31005,40005,40505]"));
  EXPECT_EQ(Held(kSelectBox)->count, 1) << "the box window takes over the use";

  effectApplies = false;
  EXPECT_FALSE(ItemExtension::UseItem(&potion, hero.get(), true, false));
  // The effect's refusal leaves both potions in place, so an item is taken only after its effect
  // has been accepted.
  EXPECT_EQ(Held(kPotion)->count, 2);
  // Unset, the hero's own effect runs: a potion at full HP is refused and stays.
  ItemExtension::ApplyItemUseEffect = nullptr;
  hero->RuntimeStat.Set(StatType::MaxHP, 100);
  hero->RuntimeStat.Set(StatType::HP, 100);
  EXPECT_FALSE(ItemExtension::UseItem(&potion, hero.get(), true, false));
  EXPECT_EQ(Held(kPotion)->count, 2);
  // None of the refusals above may raise the use event.
  EXPECT_TRUE(used.empty());
}

TEST_F(ItemUseTest, ABuffThatChangesCombatPowerMarksBothAndASavedUseRaisesTheEventWhateverTheAnswer) {
  hero->inventory.AddItem(kPotion, 5);
  hero->inventory.AddItem(kBuffPotion, 2);
  buffs = true;
  NetworkManager* network = NetworkManager::Instance();
  // A save started takes every mark that earlier tests left.
  network->RequestSaveDataCmd(true, false, [](NetworkRequestResult, const std::string&) {});
  ASSERT_FALSE(network->HasChangeData());

  const Item::ItemData buffPotion(kBuffPotion, 1, false);
  ASSERT_TRUE(ItemExtension::UseItem(&buffPotion, hero.get(), false, false));
  EXPECT_TRUE(network->HasChangeData(SaveType::buff));
  EXPECT_TRUE(network->HasChangeData(SaveType::userSheet)) << "combat power changed";
  EXPECT_TRUE(network->HasChangeData(SaveType::invtUse));
  EXPECT_EQ(used, std::vector<int32_t>{kBuffPotion}) << "raised at once without a forced save";
  EXPECT_EQ(Held(kBuffPotion)->count, 1);

  // Nobody is signed in: the forced save fails, and the event still follows its answer.
  const Item::ItemData potion(kPotion, 1, false);
  ASSERT_TRUE(ItemExtension::UseItem(&potion, hero.get(), false, true));
  // The marks go when the save is sent, not when it succeeds, so they are gone even though this
  // save fails.
  EXPECT_FALSE(network->HasChangeData(SaveType::invtUse)) << "the forced save took the marks";
  // The event waits for the save's answer, which takes some frames. The limit of ten keeps a
  // missing answer from looping forever.
  for (int i = 0; i < 10 && used.size() < 2; ++i) Frames(1);
  EXPECT_EQ(used, (std::vector<int32_t>{kBuffPotion, kPotion}));
  EXPECT_EQ(Held(kPotion)->count, 4);
}

}  // namespace
