// The end of a paid run whose pay-out the hero's data refuses, in the three modes that grant at the
// end: a purse so far below zero that the grant leaves it below 1 refuses the goods. The ticket stays
// spent, what was granted is saved at once, the failure toast shows and the mode is left for the
// field as when the ticket is missing; a failed save asks to confirm first.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/combat/projectile_hit_data.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/map_info.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "battle/world/modes/mode_run_end.h"
#include "battle/world/modes/mode_world.h"
#include "battle/world/monster_data.h"
#include "model/items/inventory_data.h"
#include "model/player/gold_cave_clear_data.h"
#include "model/player/hero_data.h"
#include "platform/random.h"
#include "ui/framework/ui_common_popup.h"

namespace {

using namespace battle_scene_test;
using Ending = ModeWorld::Ending;
using Status = World::Status;

// 2027-01-01 12:00:00 UTC.
constexpr int64_t kNoon = 1798804800;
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

class ModeRunEndTest : public BattleSceneTest, public ::testing::WithParamInterface<RefusedGrantCase> {
 public:
  void SetUp() override {
    BattleSceneTest::SetUp();
    net->UpdateServerTime(kNoon);
    user->CurrentHero()->lastMap = kField;
    // The drops and the reward group roll the same every time.
    platform::Random::InitState(7);
  }

  HeroData& Player() const { return *user->CurrentHero(); }
  ModeWorld* Mode() const {
    BattleScene* scene = Scene();
    return scene != nullptr ? dynamic_cast<ModeWorld*>(scene->CurrentSceneWorld()) : nullptr;
  }
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
  bool UntilPlaying(ModeWorld* world) {
    for (int i = 0; i < 200 && world->CurrentStatus() == Status::Countdown; ++i) Frames(1, 0.1f);
    return world->CurrentStatus() == Status::Playing;
  }

  // Kills that many standing monsters other than bosses, waiting for the next ones to come.
  int KillMonsters(int count) {
    int killed = 0;
    for (int i = 0; i < 600 && killed < count; ++i) {
      Character* target = nullptr;
      for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) {
        const auto* data = dynamic_cast<MonsterData*>(c->Data);
        if (c->Type() == CharacterType::Monster && !c->IsFinish && data != nullptr && !data->IsBoss()) {
          target = c;
          break;
        }
      }
      if (target == nullptr) {
        Frames(1, 0.1f);
        continue;
      }
      target->FinalAttackerID = MyHero()->RuntimeID();
      target->OnStartDeathAction();
      target->OnFinishDeathAction(true);
      ++killed;
    }
    return killed;
  }
  void HitDragon(ZELRA::Dragon::DragonDungeon& lair, int64_t damage) {
    ProjectileHitData hit;
    hit.ownerID = MyHero()->RuntimeID();
    hit.targetID = lair.DragonMonster()->RuntimeID();
    hit.result = ProjectileHitData::HitResult{};
    hit.result->isHit = true;
    hit.result->damage = damage;
    lair.OnHitMonster(hit);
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
    ModeWorld* world = Mode();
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
  Seconds(ModeRunEnd::EXIT_DELAY_SECONDS - 0.5f);
  EXPECT_EQ(BattleScene::loadMapType, run.type);
  Seconds(1.0f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

TEST_P(ModeRunEndTest, WhenTheSaveAfterARefusedPayOutFailsTheDialogHoldsTheExitUntilItIsConfirmed) {
  const RefusedGrantCase& run = GetParam();
  saveError = "cloud save refused";
  ModeWorld* world = PlayRefusedRun();
  ASSERT_NE(world, nullptr);
  BattleScene* scene = Scene();
  EXPECT_EQ(world->LastEnding(), Ending::SaveFailed);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"error_request_fail"}));
  auto* popup = UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->MessageLabel()->text(), "cow_fail_txt");
  Seconds(ModeRunEnd::EXIT_DELAY_SECONDS + 1.0f);
  EXPECT_EQ(BattleScene::loadMapType, run.type) << "the mode waits for the answer";
  EXPECT_EQ(Player().wealth.Get(run.ticket), 0);
  saveError.reset();
  popup->OnClickOk();
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

std::vector<Item::RewardItemData> NoOtherRewards(World&) { return {}; }

const RefusedGrantCase kCases[] = {
    {"GoldCave", MapType::GoldCave, 50001, GoodsType::GoldCave, GoodsType::Gold, "황금 동굴 보상 지급중 에러 발생",
     false, [](ModeRunEndTest& test, World&) { ASSERT_EQ(test.KillMonsters(1), 1); }, &NoOtherRewards},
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
     [](ModeRunEndTest& test, World&) { ASSERT_EQ(test.KillMonsters(8), 8); },
     [](World& world) { return dynamic_cast<ZELRA::Dokkebe::DokkebeDungeon&>(world).RewardList(); }},
};

INSTANTIATE_TEST_SUITE_P(Modes, ModeRunEndTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RefusedGrantCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
