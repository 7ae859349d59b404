// The run HUDs of the dungeon modes as the battle scene's load opens them over a mode map: the
// countdown and the time left (red below 10 s; the Dragon's only in its last phase), the Gold Cave's
// kills and gold picked up, the Chaos tower's monsters left, the Cow's experience past 32 bits, the
// give-up (refused in the Dokkebe cave after a kill, even when the kill came under the dialog), the
// back key, the HUD and its dialog closing with the stage, and the dark panel behind each HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_context.h"
#include "model/player/user_data.h"
#include "platform/time.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/world/mode_run_fixture.h"
#include "battle/world/modes/chaos/chaos_dungeon.h"
#include "battle/world/modes/cow/cow_dungeon.h"
#include "battle/world/modes/dokkebe/dokkebe_dungeon.h"
#include "battle/world/modes/dragon/dragon_dungeon.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_dungeon.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "platform/color.h"
#include "platform/input.h"
#include "platform/render/draw_list.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_monster_remain_count_in_chaos.h"
#include "ui/hud/ui_monster_remain_count_in_cow.h"
#include "ui/hud/ui_monster_remain_count_in_dokkebe.h"
#include "ui/hud/ui_monster_remain_count_in_dragon.h"
#include "ui/hud/ui_monster_remain_count_in_gold_cave.h"

namespace {

using namespace mode_run_test;
using ZELRA::Dokkebe::DokkebeDungeon;
using ZELRA::Dragon::DragonDungeon;
using ZELRA::GoldCave::GoldCaveDungeon;

constexpr int kGoldFloor1 = 50001, kDokkebeFloor1 = 1, kChaosNormal1 = 20001, kCowFloor1 = 30001;
constexpr platform::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

bool SameColor(platform::Color a, platform::Color b) {
  return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
         std::abs(a.a - b.a) < 1e-5f;
}

class ModeHudTest : public ModeRunFixture {
 protected:
  template <class T>
  static T* Hud() {
    T* hud = UI::UIManager::Instance()->GetActiveWidget<T>();
    return hud != nullptr && hud->IsActive() ? hud : nullptr;
  }
  template <class TWorld>
  TWorld* Enter(MapType type, int mapId) {
    LoadMap(type, mapId);
    return dynamic_cast<TWorld*>(CurrentMode());
  }
  // Frames of 0.1 s until the world's time left is that many seconds, then one short frame so the
  // HUD draws it.
  bool UntilRemain(ModeWorld* world, int64_t seconds) {
    for (int i = 0; i < 2000 && world->RemainTime() > seconds; ++i) Frames(1, 0.1f);
    Frames(1, 0.01f);
    return world->RemainTime() == seconds;
  }
  static void Press(platform::SceneNode* root, const char* path) {
    platform::SceneNode* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    ASSERT_TRUE(node->GetComponent<platform::Button>()->Click());
  }
  static std::vector<UICommonPopup*> OpenDialogs() {
    std::vector<UICommonPopup*> found;
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::System))
      if (auto* popup = dynamic_cast<UICommonPopup*>(widget); popup != nullptr && popup->IsActive()) found.push_back(popup);
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
      if (auto* popup = dynamic_cast<UICommonPopup*>(widget); popup != nullptr && popup->IsActive()) found.push_back(popup);
    return found;
  }
};

TEST_F(ModeHudTest, TheGoldCaveCountdownShowsTheStartThenTheTimeLeftTurnsRedBelowTenSeconds) {
  GoldCaveDungeon* cave = Enter<GoldCaveDungeon>(MapType::GoldCave, kGoldFloor1);
  ASSERT_NE(cave, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInGoldCave>();
  ASSERT_NE(hud, nullptr) << "step 9 of the load opens the mode's HUD";
  ASSERT_EQ(cave->CurrentStatus(), Status::Countdown);
  Frames(1, 0.01f);
  EXPECT_TRUE(hud->startCountDownObj->activeSelf());
  EXPECT_FALSE(hud->remainTimeObj->activeSelf());
  EXPECT_EQ(hud->startCountDownLabel->text(), std::to_string(cave->StartDelay()));
  EXPECT_GE(cave->StartDelay(), 1);

  ASSERT_TRUE(UntilPlaying(cave));
  ASSERT_TRUE(UntilRemain(cave, 10));
  EXPECT_FALSE(hud->startCountDownObj->activeSelf());
  EXPECT_TRUE(hud->remainTimeObj->activeSelf());
  EXPECT_EQ(hud->remainTimeCountDownLabel->text(), "00:10");
  EXPECT_TRUE(SameColor(hud->remainTimeCountDownLabel->color(), kWhite));
  ASSERT_TRUE(UntilRemain(cave, 9));
  EXPECT_EQ(hud->remainTimeCountDownLabel->text(), "00:09");
  EXPECT_TRUE(SameColor(hud->remainTimeCountDownLabel->color(), kRed));

  // The time-out ends the stage: the HUD closes, its timers hidden.
  ASSERT_TRUE(UntilFinished(cave));
  Frames(1);
  EXPECT_EQ(Hud<UIMonsterRemainCountInGoldCave>(), nullptr);
}

TEST_F(ModeHudTest, TheGoldCaveCountsKillsWithCommasAndOnlyTheGoldPickedUp) {
  GoldCaveDungeon* cave = Enter<GoldCaveDungeon>(MapType::GoldCave, kGoldFloor1);
  ASSERT_NE(cave, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInGoldCave>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->DisplayGold(), 0);
  EXPECT_EQ(hud->totalKillCountLabel->text(), "0");
  ASSERT_TRUE(UntilPlaying(cave));

  // Two gold drops picked up: 100 and 250.
  DropObjectManager* drops = DropObjectManager::Instance();
  for (int amount : {100, 250}) {
    DropObject* drop = drops->SpawnGold(amount, MyHero()->Data, cave->dropObjectRootTransform);
    ASSERT_NE(drop, nullptr);
    // The manager registers a new drop at the end of its next pass.
    Frames(1, 0.1f);
    drop->Get();
  }
  EXPECT_EQ(hud->DisplayGold(), 350);
  EXPECT_EQ(hud->totalGoldCountLabel->text(), StringManager::Instance()->GetDigitStringWithUnit(int64_t{350}, 2));
  // An id no drop has: logged, the gold unchanged.
  log.Clear();
  hud->OnGoldGet(987654);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "not find drop object. id : 987654"));
  EXPECT_EQ(hud->DisplayGold(), 350);

  // Kills: the bar with its notice, the count with commas, the live monsters; kills add no gold.
  const std::vector<Character*> wave = Monsters({false, true});
  ASSERT_GE(wave.size(), 2u);
  Kill(wave[0]);
  EXPECT_EQ(hud->totalKillCountLabel->text(), "1");
  EXPECT_GT(hud->progressBar->value(), 0.0f);
  EXPECT_LT(hud->progressBar->value(), 1.0f);
  Player().modeProgress.Current()->SetKillCount(999);
  Kill(wave[1]);
  EXPECT_EQ(hud->totalKillCountLabel->text(), "1,000");
  EXPECT_EQ(hud->DisplayKillCount(), 1000);
  EXPECT_FLOAT_EQ(hud->progressBar->value(), 1.0f) << "1,000 kills fill the bar";
  // The live monsters are redrawn each frame.
  Frames(1, 0.01f);
  EXPECT_EQ(hud->currentSpawnCountLabel->text(), std::to_string(cave->GetLiveMonsterCount()));
  EXPECT_EQ(hud->DisplayGold(), 350);

  // A parked HUD used again starts at 0 gold.
  hud->Close();
  Frames(1);
  hud->OnChangeScene(Scene());
  EXPECT_EQ(hud->DisplayGold(), 0);
}

TEST_F(ModeHudTest, TheDragonTimeLeftStaysWhiteThroughPhaseThreeAndTurnsRedWithPhaseFour) {
  DragonDungeon* lair = Enter<DragonDungeon>(MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID);
  ASSERT_NE(lair, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInDragon>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(UntilPlaying(lair));

  float lastBar = -1.0f;
  int phase = 1;
  bool sawBarRise = false;
  for (int i = 0; i < 1300 && lair->CurrentPhase() < DragonDungeon::MAX_PHASE && !lair->IsFinish(); ++i) {
    Frames(1, 0.1f);
    if (lair->CurrentStatus() != Status::Playing || lair->CurrentPhase() == DragonDungeon::MAX_PHASE) break;
    ASSERT_TRUE(SameColor(hud->remainTimeCountDownLabel->color(), kWhite))
        << "phase " << lair->CurrentPhase() << ", " << lair->RemainTime() << " s left";
    if (lair->CurrentPhase() == phase && hud->progressBar->value() > lastBar && lastBar > 0.0f) sawBarRise = true;
    if (lair->CurrentPhase() != phase) {
      // The new phase's bar starts again.
      phase = lair->CurrentPhase();
      EXPECT_LT(hud->progressBar->value(), 0.1f) << "phase " << phase;
    }
    lastBar = hud->progressBar->value();
    EXPECT_GE(lastBar, 0.0f);
    EXPECT_LE(lastBar, 1.0f);
  }
  EXPECT_TRUE(sawBarRise) << "the bar fills over a phase in real time";
  ASSERT_EQ(lair->CurrentPhase(), DragonDungeon::MAX_PHASE);
  Frames(1, 0.01f);
  EXPECT_EQ(lair->RemainTime(), 30);
  EXPECT_TRUE(SameColor(hud->remainTimeCountDownLabel->color(), kRed));
  EXPECT_EQ(hud->phaseLabel->text(), StringManager::Instance()->GetText("dragon_ingame_stage", false, {"4"}));
  EXPECT_TRUE(SameColor(hud->progressImg->color(), hud->progressEndColor)) << "phase 4 gives the end colour";

  // A score shows at once.
  Hit(*lair, lair->DragonMonster()->RuntimeID(), 1000);
  EXPECT_EQ(hud->scoreLabel->text(), StringManager::Instance()->GetDigitStringWithUnit(lair->Score(), 2));
  EXPECT_NE(hud->scoreLabel->text(), "0");
}

TEST_F(ModeHudTest, TheDokkebeRunIsGivenUpBeforeAKillWithItsLogAndRefusedAfterOne) {
  DokkebeDungeon* cave = Enter<DokkebeDungeon>(MapType::Dokkebe, kDokkebeFloor1);
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  auto* hud = Hud<UIMonsterRemainCountInDokkebe>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));

  // The button opens one dialog; a second press opens none; Cancel keeps the run.
  Press(hud->node(), "BtnGiveup");
  UICommonPopup* dialog = hud->GiveupPopup();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->MessageLabel()->text(), "give_up_text");
  hud->OnClickGiveup();
  EXPECT_EQ(hud->GiveupPopup(), dialog);
  EXPECT_EQ(OpenDialogs().size(), 1u);
  dialog->OnClickClose();
  EXPECT_EQ(hud->GiveupPopup(), nullptr);
  Frames(2, 0.1f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Dokkebe);

  // A kill under the dialog: Ok does nothing.
  hud->OnClickGiveup();
  dialog = hud->GiveupPopup();
  ASSERT_NE(dialog, nullptr);
  Kill(Monsters({false, true}).front());
  dialog->OnClickOk();
  EXPECT_EQ(hud->GiveupPopup(), nullptr);
  Frames(3, 0.1f);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Dokkebe) << "no give-up after the kill (the one log below is the last Ok's)";

  // After the kill the press is refused with its toast and no dialog.
  hud->OnClickGiveup();
  EXPECT_EQ(hud->GiveupPopup(), nullptr);
  EXPECT_TRUE(OpenDialogs().empty());
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "equip_no_give_up_text");

  // Before any kill the Ok logs the give-up with the ticket unchanged and leaves the mode.
  Player().modeProgress.Current()->ResetKillCount();
  const int64_t tickets = Player().wealth.Get(DokkebeDungeon::TICKET_TYPE);
  hud->OnClickGiveup();
  ASSERT_NE(hud->GiveupPopup(), nullptr);
  hud->GiveupPopup()->OnClickOk();
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
  EXPECT_EQ(Player().wealth.Get(DokkebeDungeon::TICKET_TYPE), tickets);
  const auto logs = GameLogs("도깨비 동굴", 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_포기");
  ASSERT_EQ(logs[0]["record"].size(), 1u);
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
  EXPECT_EQ(logs[0]["record"][0].value("prevQty", ""), std::to_string(tickets));
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), std::to_string(tickets));
}

TEST_F(ModeHudTest, TheBackKeyOnAModeMapAsksTheHudToGiveUpAndOkLogsTheGoldCaveTicket) {
  GoldCaveDungeon* cave = Enter<GoldCaveDungeon>(MapType::GoldCave, kGoldFloor1);
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  auto* hud = Hud<UIMonsterRemainCountInGoldCave>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  Kill(Monsters({false, true}).front());

  engine->keyboard().Press(platform::KeyCode::Escape);
  Frames(1, 0.01f);
  engine->keyboard().Release(platform::KeyCode::Escape);
  ASSERT_NE(hud->GiveupPopup(), nullptr) << "a kill does not stop the Gold Cave's give-up";
  // The key again while the dialog is up opens no second one.
  engine->keyboard().Press(platform::KeyCode::Escape);
  Frames(1, 0.01f);
  engine->keyboard().Release(platform::KeyCode::Escape);
  EXPECT_EQ(OpenDialogs().size(), 1u);

  const int64_t tickets = Player().wealth.Get(GoldCaveDungeon::TICKET_TYPE);
  hud->GiveupPopup()->OnClickOk();
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
  const auto logs = GameLogs("황금 동굴", 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "normal_1_포기");
  ASSERT_EQ(logs[0]["record"].size(), 1u);
  EXPECT_EQ(logs[0]["record"][0].value("incDecQty", ""), "0");
  EXPECT_EQ(logs[0]["record"][0].value("nowQty", ""), std::to_string(tickets));
  EXPECT_EQ(logs[0]["stime"], logs[0]["etime"]) << "start and end are both the time of the Ok";
}

TEST_F(ModeHudTest, AGiveUpRightAfterTheLoadLeavesTheModeDespiteTheWarpCoolDown) {
  DokkebeDungeon* cave = Enter<DokkebeDungeon>(MapType::Dokkebe, kDokkebeFloor1);
  ASSERT_NE(cave, nullptr);
  BattleScene* scene = Scene();
  auto* hud = Hud<UIMonsterRemainCountInDokkebe>();
  ASSERT_NE(hud, nullptr);
  // Still within the load's warp cool-down.
  const UserData* user = Scene()->userData != nullptr ? Scene()->userData : GameContext::GetCurrentUserData();
  ASSERT_NE(user, nullptr);
  ASSERT_GT(user->warpTime, platform::Time::time());
  hud->OnClickGiveup();
  ASSERT_NE(hud->GiveupPopup(), nullptr);
  hud->GiveupPopup()->OnClickOk();
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_EQ(Scene()->CurrentSceneWorld()->CurrentMapData()->no, kField);
}

TEST_F(ModeHudTest, AStageClearClosesTheHudAndItsOpenGiveUpDialog) {
  GoldCaveDungeon* cave = Enter<GoldCaveDungeon>(MapType::GoldCave, kGoldFloor1);
  ASSERT_NE(cave, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInGoldCave>();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(UntilPlaying(cave));
  hud->OnClickGiveup();
  ASSERT_NE(hud->GiveupPopup(), nullptr);

  KillMonsters(20, {false});
  ASSERT_NE(Boss(), nullptr);
  Kill(Boss());
  Frames(2, 0.1f);
  ASSERT_TRUE(cave->IsFinish());
  EXPECT_EQ(Hud<UIMonsterRemainCountInGoldCave>(), nullptr);
  EXPECT_EQ(hud->GiveupPopup(), nullptr);
  EXPECT_TRUE(OpenDialogs().empty() || OpenDialogs().front()->MessageLabel()->text() != "give_up_text");
  EXPECT_EQ(BattleScene::loadMapType, MapType::GoldCave) << "the dialog's close is a Cancel";
}

TEST_F(ModeHudTest, TheChaosHudCountsTheMonstersLeftAndHidesThemWhenTheBossComes) {
  auto* tower = Enter<ChaosDungeon>(MapType::Chaos, kChaosNormal1);
  ASSERT_NE(tower, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInChaos>();
  ASSERT_NE(hud, nullptr);
  const int32_t max = tower->CurrentMapData()->monster_max;
  ASSERT_GT(max, 1);
  EXPECT_TRUE(hud->progressRoot->activeSelf());
  EXPECT_EQ(hud->remainCountLabel->text(), "reach_text" + std::to_string(max));
  ASSERT_TRUE(UntilPlaying(tower));
  Kill(Monsters({false, true}).front());
  EXPECT_EQ(hud->remainCountLabel->text(), "reach_text" + std::to_string(max - 1));
  EXPECT_FLOAT_EQ(hud->progressBar->value(), 1.0f / static_cast<float>(max));

  ASSERT_EQ(KillMonsters(max - 1, {false, true}), max - 1);
  EXPECT_EQ(hud->remainCountLabel->text(), "") << "no monster left to the boss";
  for (int i = 0; i < 50 && Boss() == nullptr; ++i) Frames(1, 0.1f);
  ASSERT_NE(Boss(), nullptr);
  // The game's monster templates raise the spawn channel; the test characters do not, so the test
  // raises it as they would: an ordinary monster leaves the group, the boss hides it.
  GameEventCharacter spawned;
  spawned.key = "monster_spawn";
  spawned.name = spawned.key;
  spawned.OnEnable();
  Character* ordinary = Monsters({false}).empty() ? nullptr : Monsters({false}).front();
  if (ordinary != nullptr) {
    spawned.Raise(ordinary);
    EXPECT_TRUE(hud->progressRoot->activeSelf());
  }
  spawned.Raise(Boss());
  EXPECT_FALSE(hud->progressRoot->activeSelf());
}

TEST_F(ModeHudTest, TheCowExpTotalIsShownWholeWithCommasPastThirtyTwoBits) {
  struct Case {
    uint64_t total;
    const char* shown;
  };
  for (const Case& c : {Case{0, "0"}, Case{1234, "1,234"}, Case{2147483647, "2,147,483,647"},
                        Case{2147483648ull, "2,147,483,648"}, Case{5000000000ull, "5,000,000,000"}})
    EXPECT_EQ(UIMonsterRemainCountInCow::ExpText(c.total), c.shown) << c.total;

  // On the ranch the label follows the run's total at each kill.
  auto* ranch = Enter<CowDungeon>(MapType::Cow, kCowFloor1);
  ASSERT_NE(ranch, nullptr);
  auto* hud = Hud<UIMonsterRemainCountInCow>();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->totalExpCountLabel->text(), "0");
  ASSERT_TRUE(UntilPlaying(ranch));
  Kill(Monsters({false, true}).front());
  EXPECT_GT(ranch->TotalExp(), 0u);
  EXPECT_EQ(hud->totalExpCountLabel->text(), UIMonsterRemainCountInCow::ExpText(ranch->TotalExp()));
  EXPECT_EQ(hud->totalKillCountLabel->text(), "1");
}

// The dark panel behind each mode's HUD holds its timers, bar and labels, and hardly more: it is not
// to hide the field.
TEST_F(ModeHudTest, EachModeHudsDarkPanelHoldsItsCountersAndLittleElse) {
  struct Case {
    const char* name;
    MapType type;
    int mapId;
  };
  const std::vector<Case> cases = {{"Chaos", MapType::Chaos, kChaosNormal1},
                                   {"Cow", MapType::Cow, kCowFloor1},
                                   {"Dokkebe", MapType::Dokkebe, kDokkebeFloor1},
                                   {"Gold Cave", MapType::GoldCave, kGoldFloor1},
                                   {"Dragon", MapType::Dragon, ZELRA::Dragon::DragonMapTable::DRAGON_MAP_ID}};
  // At most this much bare panel beside the counters on each side.
  constexpr float kMargin = 32.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Enter<ModeWorld>(c.type, c.mapId), nullptr);
    UIMonsterRemainCountInMode* hud = UIMonsterRemainCountInMode::Active();
    ASSERT_NE(hud, nullptr);
    platform::SceneNode* root = hud->node();
    platform::SceneNode* back = root->Find("Back");
    ASSERT_NE(back, nullptr);
    const platform::Rect panel = platform::DrawList::ScreenRect(*back->GetComponent<platform::RectTransform>());
    float left = panel.xMax(), right = panel.xMin(), bottom = panel.yMax(), top = panel.yMin();
    size_t counters = 0;
    for (size_t i = 0; i < root->childCount(); ++i) {
      platform::SceneNode* part = root->GetChild(i);
      if (part == back || part->name() == "BtnGiveup") continue;
      // The event listeners are no pieces of the layout.
      const auto* rect = part->GetComponent<platform::RectTransform>();
      if (rect == nullptr) continue;
      const platform::Rect shown = platform::DrawList::ScreenRect(*rect);
      EXPECT_GE(shown.xMin(), panel.xMin() - 0.5f) << part->name();
      EXPECT_LE(shown.xMax(), panel.xMax() + 0.5f) << part->name();
      EXPECT_GE(shown.yMin(), panel.yMin() - 0.5f) << part->name();
      EXPECT_LE(shown.yMax(), panel.yMax() + 0.5f) << part->name();
      left = std::min(left, shown.xMin());
      right = std::max(right, shown.xMax());
      bottom = std::min(bottom, shown.yMin());
      top = std::max(top, shown.yMax());
      ++counters;
    }
    ASSERT_GE(counters, 4u) << "the timers, the bar and a label at least";
    EXPECT_LE(left - panel.xMin(), kMargin);
    EXPECT_LE(panel.xMax() - right, kMargin);
    EXPECT_LE(bottom - panel.yMin(), kMargin);
    EXPECT_LE(panel.yMax() - top, kMargin);
  }
}

}  // namespace
