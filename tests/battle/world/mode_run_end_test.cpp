// The end of a paid run whose pay-out the hero's data refuses, in the three modes that grant at the
// end: a purse so far below zero that the grant leaves it below 1 refuses the goods. The ticket stays
// spent, what was granted is saved at once, the failure toast shows and the mode is left for the
// field as when the ticket is missing; a failed save asks to confirm first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/world/map_info.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/modes/mode_world.h"
#include "model/items/inventory_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "platform/random.h"
#include "ui/framework/ui_common_popup.h"

namespace {

using namespace mode_run_test;

// A purse no pay-out lifts to 1.
constexpr int64_t kDeepDebt = -1'000'000'000'000;

class ModeRunEndTest;

struct RefusedGrantCase {
  const char* name;
  MapType type;
  int mapId;
  GoodsType ticket;
  // The goods whose purse is put below zero, so that granting them is refused.
  GoodsType refused;
  // The mode's error line at the refusal.
  const char* error;
  // Whether the pay-out holds rewards beside the refused goods, granted all the same.
  bool grantsOthers;
  // Gathers something worth paying once the run plays.
  void (*gather)(ModeRunEndTest&, World&);
  // The rewards the finish tried to grant.
  std::vector<Item::RewardItemData> (*rewards)(World&);
};

class ModeRunEndTest : public ModeRunFixture, public ::testing::WithParamInterface<RefusedGrantCase> {
 public:
  void SetUp() override {
    ModeRunFixture::SetUp();
    // The drops and the reward group roll the same every time.
    platform::Random::InitState(7);
  }

  int KillWave(int count) { return KillMonsters(count, {false}); }
  void HitDragon(ZELRA::Dragon::DragonDungeon& lair, int64_t damage) {
    Hit(lair, lair.DragonMonster()->RuntimeID(), damage);
  }

  // A paid run of the case that gathers, then ends by the hero's death and is refused its pay-out.
  ModeWorld* PlayRefusedRun() {
    const RefusedGrantCase& run = GetParam();
    Player().wealth.Add(run.ticket, 1);
    Player().wealth.Set(run.refused, kDeepDebt);
    if (run.type == MapType::GoldCave) {
      // Today's free entry is spent already, so the ticket pays.
      auto* record =
          dynamic_cast<ZELRA::GoldCave::GoldCaveClearData*>(Player().modeProgress.GetClearData(MapType::GoldCave));
      record->LastUseFreeTicketTime = kNoon - 60;
      record->freeTicketCount = 0;
    }
    LoadMap(run.type, run.mapId);
    ModeWorld* world = CurrentMode();
    if (world == nullptr || !UntilPlaying(world)) return nullptr;
    run.gather(*this, *world);
    log.Clear();
    world->OnDeathStartMyHero(MyHero());
    Frames(2, 0.1f);
    return world;
  }

  // What the save's user sheet holds for these goods, and what the purse holds now, in that form.
  static std::string SavedGoods(const json& data, GoodsType goods) {
    const json& sheet = data["userSheet"];
    switch (goods) {
      case GoodsType::Gold: return sheet.value("gold", "");
      case GoodsType::Gem: return sheet.value("cashFree", "");
      case GoodsType::UpgradeGem: return sheet.value("upgMetal", "");
      default: return "goods the test does not read";
    }
  }
  std::string HeldGoods(GoodsType goods) const {
    const Wealth& wealth = Player().wealth;
    switch (goods) {
      case GoodsType::Gold: return std::to_string(wealth.gold);
      case GoodsType::Gem: return std::to_string(wealth.gemFree);
      case GoodsType::UpgradeGem: return wealth.GetUpgradeMetal();
      default: return "goods the hero does not hold";
    }
  }
  // The count of that item in the saved inventories; 0 when none holds it.
  static int64_t SavedItemCount(const json& data, int32_t itemNo) {
    for (auto part = data.begin(); part != data.end(); ++part) {
      if (part.key().rfind("invt", 0) != 0 || !part->is_array()) continue;
      for (const json& entry : *part)
        if (entry.is_array() && entry.size() > 1 && entry[0] == itemNo) return entry[1].get<int64_t>();
    }
    return 0;
  }
};

TEST_P(ModeRunEndTest, ARefusedPayOutKeepsTheTicketSpentSavesWhatWasGrantedAndLeavesAfterTheToast) {
  const RefusedGrantCase& run = GetParam();
  const size_t savesBefore = saved.size();
  ModeWorld* world = PlayRefusedRun();
  ASSERT_NE(world, nullptr);
  BattleScene* scene = Scene();
  ASSERT_EQ(world->LastEnding(), Ending::GrantFailed);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, run.error));
  EXPECT_EQ(Player().wealth.Get(run.ticket), 0) << "the ticket stays spent";
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"error_request_fail"}));

  // One save at once, holding the spent ticket, the refused purse as it is and every reward granted.
  ASSERT_EQ(saved.size(), savesBefore + 1);
  const json atRefusal = saved.back()["data"];
  EXPECT_EQ(atRefusal["userSheet"].value("tix", ""), Player().wealth.GetTicketSaveFormString());
  EXPECT_EQ(SavedGoods(atRefusal, run.refused), HeldGoods(run.refused));
  int granted = 0;
  for (const Item::RewardItemData& reward : run.rewards(*world)) {
    if (reward.type() == RewardItemType::Goods) {
      const auto goods = static_cast<GoodsType>(reward.subType);
      if (goods == run.refused) continue;
      EXPECT_GE(Player().wealth.Get(goods), reward.count) << "goods " << reward.subType << " granted";
      EXPECT_EQ(SavedGoods(atRefusal, goods), HeldGoods(goods));
    } else {
      ASSERT_EQ(reward.type(), RewardItemType::Item);
      EXPECT_GE(Player().inventory.GetItemCount(reward.no), reward.count) << "item " << reward.no << " granted";
      EXPECT_EQ(SavedItemCount(atRefusal, reward.no), Player().inventory.GetItemCount(reward.no));
    }
    ++granted;
  }
  EXPECT_EQ(granted > 0, run.grantsOthers);
  // The record the run moved is in it too: a save of the hero as the run left it writes the same.
  net->RequestSaveData(true, nullptr, {});
  ASSERT_EQ(saved.size(), savesBefore + 2);
  EXPECT_EQ(saved.back()["data"]["clearLev"], atRefusal["clearLev"]);

  // The way out, as for a missing ticket.
  ExpectLeftAfterExitDelay(scene, run.type);
}

TEST_P(ModeRunEndTest, WhenTheSaveAfterARefusedPayOutFailsTheDialogHoldsTheExitUntilItIsConfirmed) {
  const RefusedGrantCase& run = GetParam();
  saveError = "cloud save refused";
  ModeWorld* world = PlayRefusedRun();
  ASSERT_NE(world, nullptr);
  BattleScene* scene = Scene();
  EXPECT_EQ(world->LastEnding(), Ending::SaveFailed);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"error_request_fail"}));
  UICommonPopup* popup = SaveFailurePopup();
  ASSERT_NE(popup, nullptr);
  Seconds(ModeRunEnd::EXIT_DELAY_SECONDS + 1.0f);
  EXPECT_EQ(BattleScene::loadMapType, run.type) << "the mode waits for the answer";
  EXPECT_EQ(Player().wealth.Get(run.ticket), 0);
  ConfirmSaveFailure(popup, scene);
}

std::vector<Item::RewardItemData> NoOtherRewards(World&) { return {}; }

const RefusedGrantCase kCases[] = {
    {"GoldCave", MapType::GoldCave, 50001, GoodsType::GoldCave, GoodsType::Gold, "황금 동굴 보상 지급중 에러 발생",
     false, [](ModeRunEndTest& test, World&) { ASSERT_EQ(test.KillWave(1), 1); }, &NoOtherRewards},
    {"Dragon", MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID, GoodsType::Dragon,
     GoodsType::UpgradeGem, "드래곤 던전 보상 지급중 에러 발생", true,
     [](ModeRunEndTest& test, World& world) {
       auto& lair = dynamic_cast<ZELRA::Dragon::DragonDungeon&>(world);
       ASSERT_NE(lair.DragonMonster(), nullptr);
       test.HitDragon(lair, 1000);
     },
     [](World& world) {
       const auto* result = dynamic_cast<ZELRA::Dragon::DragonDungeon&>(world).ResultData();
       if (result == nullptr || result->rewards == nullptr) return std::vector<Item::RewardItemData>{};
       return *result->rewards;
     }},
    {"Dokkebe", MapType::Dokkebe, 1, GoodsType::Dokkebe, GoodsType::Gold, "도깨비 동굴 보상 지급중 에러 발생", true,
     [](ModeRunEndTest& test, World&) { ASSERT_EQ(test.KillWave(8), 8); },
     [](World& world) { return dynamic_cast<ZELRA::Dokkebe::DokkebeDungeon&>(world).RewardList(); }},
};

INSTANTIATE_TEST_SUITE_P(Modes, ModeRunEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusedGrantCase>& info) {
                           return std::string(info.param.name);
                         });

// The dialog is the window floor's: without one, or when it opens none, the mode is still left.
TEST(ModeRunEndDialog, WithoutAPopupTheErrorIsLoggedAndTheConfirmRunsAtOnce) {
  const ModeRunEnd::PopupOpener refusing = [](const std::function<ModeRunEnd::PopupTexts()>&,
                                              std::function<void()>) { return false; };
  const ModeRunEnd::PopupOpener before = ModeRunEnd::SetPopupOpener({});
  for (const ModeRunEnd::PopupOpener& opener : {ModeRunEnd::PopupOpener{}, refusing}) {
    ModeRunEnd::SetPopupOpener(opener);
    platform::LogCapture capture;
    int confirmed = 0;
    EXPECT_FALSE(ModeRunEnd::ShowSaveFailPopup([&confirmed] { ++confirmed; }));
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(capture.Contains(platform::LogLevel::Error,
                                 "the save-failure dialog could not be opened; the mode is left without it"));
  }
  ModeRunEnd::SetPopupOpener(before);
}

}  // namespace
