// Usable items taking effect on the player's hero over the sample tables: the test with its
// toasts, potions, timed buffs, level-up potions and the two resets, and the item layer's use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/field_map_info.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_condition.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_status.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "support/idle_hero.h"
#include "ui/framework/popup_fixture.h"

namespace {

// Item numbers in the sample tables; the tests count with the amounts noted beside them.
constexpr int32_t kHpPotion = 20001;    // HPUp 100
constexpr int32_t kHpRatePotion = 20002;  // HPUpRate 0.3
constexpr int32_t kMpPotion = 20011;    // MPUp 50
constexpr int32_t kPowerScroll = 20101;  // Power (buff 45) 600 s
constexpr int32_t kSkillReset = 20201;
constexpr int32_t kStatReset = 20202;
constexpr int32_t kLevelUp = 21001;  // one level
constexpr int32_t kSelectBox = 22101;

// A battle world over the field map rows that places the hero it is given.
class PassWorld : public World {
 public:
  // Hands over a ready hero without spawning one, so a test decides when the world gets its hero.
  void Place(Hero* hero) { SetCurrentHero(hero); }

 protected:
  // The map type is ignored and the id looked up among the field rows, which is enough for
  // TryCurrentMap to find map 101.
  const MapInfo* SetCurrentMapData(MapType, int32_t mapId) override {
    return TableManager::Instance()->Get<FieldMapInfo>(mapId);
  }
};

// The fixture owns the hero's record, while the character that wears it belongs to the engine's
// node. The character is also made the player's own, since the item layer is given the record and
// not the character.
class ItemUseTest : public ui_test::PopupTest {
 protected:
  ItemUseTest() {
    InstallTexts({{"slot_hp_full", "HP is full."},
                  {"slot_mp_full", "MP is full."},
                  {"dontneedstatusreset", "No stat points to reset."},
                  {"dontneedskillreset", "No skills to reset."}});
    LoadSampleTables();
    hero = std::make_unique<HeroData>();
    hero->userId = "user";
    hero->level = 1;
    // The parties have to exist before the record can take the id of the player's party.
    RelationManager::Instance()->Initialize();
    hero->partyId = RelationManager::Instance()->MyHeroParty->ID;
    BuffController::IntializeTime(1'700'000'000);
    character = engine->CreateNode("hero")->AddComponent<test_support::IdleHero>();
    character->OnCreat();
    character->Refresh(hero.get(), true);
    CharacterManager::MyCharacter = character;
    // The bars are set after Refresh, so each test starts from these exact numbers whatever the
    // refresh left: half of the HP and full MP.
    SetHp(500, 1000);
    Stat().Set(StatType::MaxMP, 100);
    Stat().Set(StatType::MP, 100);
  }
  ~ItemUseTest() override {
    // The player's character and the buff clock are static and outlive the fixture, so both are
    // put back for the next test.
    CharacterManager::MyCharacter.Reset();
    BuffController::ResetTime();
  }

  CharacterRuntimeStat& Stat() { return hero->RuntimeStat; }
  void SetHp(double hp, double maxHp) {
    // The maximum goes in first, so the HP is set with its new limit already in place.
    Stat().Set(StatType::MaxHP, maxHp);
    Stat().Set(StatType::HP, hp);
  }
  // Returns the texts of the lines on show, and an empty list when there is no alert at all.
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }
  // The item is made on the spot and is not in the inventory, so this tests the effect alone and
  // no stock is used up. The flag that comes back by reference is kept in lastUseBuff.
  bool Apply(int32_t itemNo, bool showAlert = true, int useCount = 1, int32_t held = 1) {
    const Item::ItemData item(itemNo, held, false);
    bool useBuff = false;
    const bool applied = character->ApplyItemUseEffect(&item, useBuff, showAlert, useCount);
    lastUseBuff = useBuff;
    return applied;
  }
  bool Marked(UserSheetType type) { return NetworkManager::Instance()->SaveUserSheetTypeList().Contains(type); }

  std::unique_ptr<HeroData> hero;
  Hero* character = nullptr;
  bool lastUseBuff = false;
};

TEST_F(ItemUseTest, APotionAppliesItsRecoveryOnlyBelowTheMaximum) {
  EXPECT_TRUE(Apply(kHpPotion));
  EXPECT_DOUBLE_EQ(Stat().Get(StatType::HP), 600);
  // The maximum is cut to 1001, and 0.3 of that is 300.3. HP ends at exactly 800, so the fraction
  // of the recovery is dropped too.
  SetHp(500, 1001.9);
  EXPECT_TRUE(Apply(kHpRatePotion)) << "0.3 of the truncated maximum";
  EXPECT_DOUBLE_EQ(Stat().Get(StatType::HP), 800);
  // Two are held, so the refusal comes from the use count and not from a lack of potions.
  EXPECT_FALSE(Apply(kHpPotion, true, 2, 2)) << "potions are used one at a time";

  // Full bars: refused with the toast only when asked.
  EXPECT_FALSE(Apply(kMpPotion, false));
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(Apply(kMpPotion, true));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"MP is full."});

  // A dead hero passes the test, but nothing is recovered.
  SetHp(0, 1000);
  const Item::ItemData potion(kHpPotion, 1, false);
  EXPECT_TRUE(character->UseableUseItem(&potion, true, 1));
  EXPECT_FALSE(Apply(kHpPotion));
  EXPECT_DOUBLE_EQ(Stat().Get(StatType::HP), 0);
}

TEST_F(ItemUseTest, TheAutomaticPathUsesNoToastAtFullHp) {
  SetHp(1000, 1000);
  hero->inventory.AddItem(kHpPotion, 2);
  // The slot's item is an object of its own with a count of 1. The stock of 2 lies in the
  // inventory, and that is where a use is taken from.
  const Item::ItemData slotItem(kHpPotion, 1, false);
  // The third argument asks for the toast; the automatic path passes false, so a full bar is
  // refused in silence and the stock stays at 2.
  EXPECT_FALSE(ItemExtension::UseItem(&slotItem, hero.get(), false, false));
  EXPECT_TRUE(Toasts().empty());
  EXPECT_EQ(hero->inventory.Get(kHpPotion)->count, 2);
  EXPECT_FALSE(ItemExtension::UseItem(&slotItem, hero.get(), true, false));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"HP is full."});

  SetHp(100, 1000);
  // Below the maximum the same call recovers 100, from 100 to 200, and takes one potion from the
  // stock.
  EXPECT_TRUE(ItemExtension::UseItem(&slotItem, hero.get(), false, false));
  EXPECT_DOUBLE_EQ(Stat().Get(StatType::HP), 200);
  EXPECT_EQ(hero->inventory.Get(kHpPotion)->count, 1);
}

TEST_F(ItemUseTest, ABuffScrollRunsForUseCountTimesItsValue) {
  EXPECT_FALSE(Apply(kPowerScroll, true, 3, 2)) << "fewer held than asked";
  ASSERT_TRUE(Apply(kPowerScroll, true, 3, 3));
  EXPECT_TRUE(lastUseBuff);
  // The buff is found under the number of the item's option.
  const Buff* buff = character->GetBuff(static_cast<int>(ItemOption::Power));
  ASSERT_NE(buff, nullptr);
  ASSERT_NE(buff->Data, nullptr);
  // Three scrolls of 600 s make 1800 s. Times are counted in ten millionths of a second, so the
  // span is 18,000,000,000, too large for 32 bits.
  EXPECT_EQ(buff->Data->endTime - buff->Data->startTime, int64_t{1800} * 10'000'000);
}

TEST_F(ItemUseTest, OptionsThatAreRefusedHere) {
  struct Case {
    ItemOption option;
    int useCount;
    bool usable;
  };
  // Select boxes pass this option test for a single use, yet applying one is refused further down:
  // passing here does not mean that the hero can carry out the effect.
  const Case cases[] = {
      {ItemOption::BossPass, 1, false},  {ItemOption::SelectItem, 1, true}, {ItemOption::SelectItem, 2, false},
      {ItemOption::RewardItem, 2, false}, {ItemOption::Novice, 5, true},    {ItemOption::MaxHP, 1, false},
      {ItemOption::SkillReset, 2, false}, {ItemOption::SkillReset, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.option));
    EXPECT_EQ(character->UeableUseItemOption(c.option, 1.0f, 0, true, c.useCount), c.usable);
  }
  EXPECT_FALSE(Apply(kSelectBox)) << "select boxes are the item layer's";
  Item::ItemData equipment(30505, 1, false);
  EXPECT_FALSE(character->UseableUseItem(&equipment, true, 1)) << "not a usable item";
  // Null is answered with a refusal, so callers may pass an empty slot.
  EXPECT_FALSE(character->UseableUseItem(nullptr, true, 1));
}

TEST_F(ItemUseTest, ALevelUpPotionRaisesTheLevelButNotPastTheTop) {
  ASSERT_TRUE(Apply(kLevelUp));
  EXPECT_EQ(hero->level, 2);
  // A level gained touches two sheets, and both have to be marked for saving.
  EXPECT_TRUE(Marked(UserSheetType::exp));
  EXPECT_TRUE(Marked(UserSheetType::level));

  hero->level = 59;
  EXPECT_FALSE(Apply(kLevelUp, true, 2, 2)) << "61 would pass the top level 60";
  // The use is refused as a whole; it does not stop halfway at 60.
  EXPECT_EQ(hero->level, 59);
  hero->level = 60;
  EXPECT_FALSE(Apply(kLevelUp));
  EXPECT_FALSE(character->UseLevelUpPotion(0));
}

TEST_F(ItemUseTest, ResetsNeedSomethingToReset) {
  EXPECT_FALSE(Apply(kStatReset, false));
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(Apply(kStatReset, true));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No stat points to reset."});
  EXPECT_FALSE(Apply(kSkillReset, true)) << "no skill learned";
  // The stat toast may still be on show, so only the newest line is compared.
  EXPECT_EQ(Toasts().back(), "No skills to reset.");

  hero->stat.str = 5;
  hero->stat.luc = 2;
  ASSERT_TRUE(Apply(kStatReset));
  // The points were 5 and 2, a sum of 7 before the reset. All six sheets are marked afterwards,
  // including the four that held no points.
  EXPECT_EQ(hero->stat.GetTotalSum(), 0);
  for (UserSheetType type : {UserSheetType::str, UserSheetType::con, UserSheetType::wis, UserSheetType::dex,
                             UserSheetType::wil, UserSheetType::luc})
    EXPECT_TRUE(Marked(type));
}

TEST_F(ItemUseTest, ABossPassIsUsedOnlyByTheWorldsHeroOnItsCurrentMap) {
  ASSERT_EQ(hero->progress.SetCurrentMap(101), 101);
  // Runs the condition once from enter to exit on a buff without data. The condition points to the
  // buff and the info, so all three live and end together in this call.
  const auto flagOn = [&] {
    Buff buff(character->Buffs(), nullptr, -1);
    BuffConditionInfo info;
    BossPassCondition pass(&buff, &info, BuffFlag::FlagType::BossPass);
    pass.OnEnter();
    pass.OnExit();
  };
  // Reads the current map's record on each call, so the count is fresh after every run.
  const auto kills = [&] { return hero->progress.Current()->KillCount(); };
  flagOn();
  EXPECT_EQ(kills(), 0) << "no battle world";

  // From here one requirement is added at a time: a current world, then a current map, then this
  // hero as the world's own. The count has to stay 0 until all three are met.
  auto* world = engine->CreateNode("world")->AddComponent<PassWorld>();
  world->SetCurrentWorld();
  flagOn();
  EXPECT_EQ(kills(), 0) << "no current map";
  const MapInfo* row = nullptr;
  ASSERT_TRUE(world->TryCurrentMap(MapType::Field, 101, row));
  flagOn();
  EXPECT_EQ(kills(), 0) << "the world's hero is not this one";

  world->Place(character);
  flagOn();
  // The three earlier runs added nothing, so the 30 comes from this single run.
  EXPECT_EQ(kills(), 30) << "the map's boss summon count";
}

}  // namespace
