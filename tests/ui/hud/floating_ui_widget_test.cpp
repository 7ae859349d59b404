// The world overlay on a loaded sample map, seen through a main camera over the hero on the 1280 x
// 720 screen: plates only for characters on screen, the numbers of hits
// and recoveries on them, the boss's status, NPC buttons and the names the plates show.
#include "ui/hud/floating_ui_widget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/cow_monster_info.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/stats/stat_type.h"
#include "platform/camera_rig.h"
#include "platform/enum_names.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_character_director.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_npc_shortcut_button.h"

namespace {

using namespace battle_scene_test;
using HitType = ProjectileHitData::HitResult::Type;

// Each test calls Load itself, since the set-up only fixes settings; until then overlay and
// cameraNode are null. After that it moves characters with Place and runs a frame, because plates
// are added, moved and dropped in the overlay's step, while hits and deaths raised on the channels
// take effect at once.
class FloatingUIWidgetTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // Static, so a scale set by one test would carry over into the label heights of the next.
    UIHitLabel::SettingScale = {1.0f, 1.0f, 1.0f};
    HeroConfigData& options = user->CurrentHero()->optionInfo;
    options.Set(HeroConfigData::ConfigType::AutoSpawnBoss, 0.0f);
    // The hero stands still, so the view stays where it is.
    options.Set(HeroConfigData::ConfigType::AutoBattleType, 0.0f);
    // With this option at 0 a plain hit gets no label, as the row "damage text off" shows, so the
    // label counts need it at 1.
    options.Set(HeroConfigData::ConfigType::DamageText, 1.0f);
  }
  void TearDown() override {
    // The last row of the hit cases turns this mode on and leaves the reset to this line. Left on,
    // it would suppress the labels of later tests.
    BattleScene::IsSleepMode = false;
    UIHitLabel::SettingScale = {1.0f, 1.0f, 1.0f};
    BattleSceneTest::TearDown();
  }
  // Loads the map and puts a main camera over the hero.
  void Load(MapType type, int mapId) {
    ASSERT_NE(LoadMap(type, mapId), nullptr);
    // Read after the map is up, as the hero comes with it; Place uses the depth again.
    heroAt = MyHero()->node()->position();
    cameraNode = engine->CreateNode("Main Camera");
    cameraNode->SetPosition(heroAt);
    cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 100.0f;
    cameraNode->AddComponent<platform::Camera>()->isMain = true;
    // The brain takes the map's view in its first step.
    Frames(1);
    overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
    ASSERT_NE(overlay, nullptr) << "the load opens the overlay";
  }
  Character* FirstOf(CharacterType type) const {
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (c->Type() == type && c->IsLive()) return c;
    return nullptr;
  }
  // That many pixels from the middle of the screen, as the main camera sees it.
  void Place(Character* c, float dx, float dy = 0.0f) {
    // Screen coordinates grow upwards, with 640, 360 as the middle. An offset of 100 gives x 740,
    // on the screen; 1500 gives 2140, well past the right edge at 1280. The offset applies to the
    // node itself, not to its status bar, so the plates are compared with
    // GetStatusBarWorldPosition instead.
    const platform::Vector2 at = platform::Camera::Main()->ScreenToWorldPoint(platform::Vector2{640.0f + dx, 360.0f + dy});
    c->node()->SetPosition({at.x, at.y, heroAt.z});
  }
  static platform::Vector3 OnScreen(platform::Vector3 world) { return platform::Camera::Main()->WorldToScreenPoint(world); }
  // The first `count` live monsters of the registry, pending ones too.
  static std::vector<Character*> LiveMonsters(size_t count) {
    std::vector<Character*> monsters;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (c->Type() == CharacterType::Monster && c->IsLive() && monsters.size() < count) monsters.push_back(c);
    return monsters;
  }
  // The plate sits at the screen point of `at`, and so does the rectangle it is drawn and clicked in.
  static void ExpectAt(const platform::Component* plate, platform::Vector3 at) {
    EXPECT_NEAR(plate->node()->position().x, at.x, 0.01f);
    EXPECT_NEAR(plate->node()->position().y, at.y, 0.01f);
    const auto* rect = plate->node()->GetComponent<platform::RectTransform>();
    ASSERT_NE(rect, nullptr);
    const platform::Rect drawn = platform::ScreenRect(*rect);
    // The pivot point of the drawn rectangle has to fall on the expected point. For example, a
    // rectangle 100 wide from x 690 with a pivot of 0.5 gives 690 + 50 = 740. This catches a plate
    // whose node moved while its layout stayed behind.
    EXPECT_NEAR(drawn.x + drawn.width * rect->pivot().x, at.x, 0.01f);
    EXPECT_NEAR(drawn.y + drawn.height * rect->pivot().y, at.y, 0.01f);
  }
  // Sends only the report of a hit: the target's HP is left alone, so a test that wants the bar to
  // move sets the HP first. The listeners run inside Raise, which is why callers can read the
  // labels without a frame in between.
  void Hit(Character* target, HitType type, int64_t damage = 7, bool blocking = false) {
    ProjectileHitData hit;
    hit.targetID = target->RuntimeID();
    ProjectileHitData::HitResult result;
    result.type = type;
    result.damage = damage;
    result.isBlocking = blocking;
    hit.result = result;
    BattleScene::HitMonsterChannel()->Raise(hit);
  }
  // Gives 0 for a character without a plate as well as for a plate without labels.
  size_t Labels(Character* c) const {
    UIFloatingStatus* plate = overlay->GetStatus(c->RuntimeID());
    return plate != nullptr ? plate->DamageLabels().size() : 0;
  }
  static std::vector<float> Heights(const UIFloatingStatus* plate) {
    std::vector<float> heights;
    for (const UIHitLabel* label : plate->DamageLabels()) heights.push_back(label->YOffset());
    return heights;
  }

  FloatingUIWidget* overlay = nullptr;
  platform::SceneNode* cameraNode = nullptr;
  platform::Vector3 heroAt;
};

// Being tracked and having a plate are separate states: off screen the monster stays tracked while
// its plate and labels go back. On return the plate is filled from the monster's data as it is
// then, without the old numbers.
TEST_F(FloatingUIWidgetTest, AMonsterOffScreenLosesItsPlateAndComesBackWithAFreshOne) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  monster->Data->RuntimeStat.Set(StatType::HP, 100.0);
  Place(monster, 100.0f);
  Frames(1);
  UIFloatingStatus* plate = overlay->GetStatus(monster->RuntimeID());
  ASSERT_NE(plate, nullptr);
  EXPECT_NE(dynamic_cast<UIMonsterFloatingStatus*>(plate), nullptr);
  const platform::Vector3 bar = monster->GetStatusBarWorldPosition();
  ExpectAt(plate, OnScreen(bar));
  Hit(monster, HitType::Hit);
  EXPECT_EQ(Labels(monster), 1u);

  Place(monster, 1500.0f);
  Frames(1);
  EXPECT_EQ(overlay->GetStatus(monster->RuntimeID()), nullptr);
  EXPECT_TRUE(overlay->IsTracked(monster->RuntimeID()));
  EXPECT_TRUE(overlay->damageLabelPool->ActiveItems().empty()) << "its numbers went back with it";

  // No hit reports this change and there is no plate to follow it, so the 40 below can only come
  // from filling the plate anew.
  monster->Data->RuntimeStat.Set(StatType::HP, 40.0);
  Place(monster, -100.0f);
  Frames(1);
  plate = overlay->GetStatus(monster->RuntimeID());
  ASSERT_NE(plate, nullptr);
  EXPECT_TRUE(plate->DamageLabels().empty());
  EXPECT_DOUBLE_EQ(static_cast<UIMonsterFloatingStatus*>(plate)->hpBar->CurrentValue, 40.0);
  EXPECT_EQ(plate->NameLabel()->text(), "lv. " + std::to_string(monster->Data->level) + " ");
}

// A tracked character that leaves the registry without a death loses its plate at the next step,
// while another stays.
TEST_F(FloatingUIWidgetTest, ACharacterThatLeavesTheRegistryLosesItsPlate) {
  Load(MapType::Field, kField);
  const std::vector<Character*> monsters = LiveMonsters(2);
  ASSERT_EQ(monsters.size(), 2u);
  // Both are on screen, so the loss of one plate cannot come from its position.
  Place(monsters[0], 100.0f);
  Place(monsters[1], -100.0f);
  Frames(1);
  const int gone = monsters[0]->RuntimeID();
  ASSERT_NE(overlay->GetStatus(gone), nullptr);
  ASSERT_NE(overlay->GetStatus(monsters[1]->RuntimeID()), nullptr);
  ASSERT_TRUE(CharacterManager::Instance()->Unregist(gone));
  Frames(1);
  EXPECT_EQ(overlay->GetStatus(gone), nullptr);
  EXPECT_NE(overlay->GetStatus(monsters[1]->RuntimeID()), nullptr);
}

// Without a camera every point maps to the origin, which lies on the screen: each tracked monster
// then has a plate there, the one off screen too. With the camera back the plates sit at their bars
// again and the one off screen goes.
TEST_F(FloatingUIWidgetTest, WithoutACameraEveryPlateSitsAtTheOriginUntilTheCameraIsBack) {
  Load(MapType::Field, kField);
  const std::vector<Character*> monsters = LiveMonsters(2);
  ASSERT_EQ(monsters.size(), 2u);
  Place(monsters[0], 100.0f);
  Place(monsters[1], 1500.0f);
  Frames(1);
  ASSERT_NE(overlay->GetStatus(monsters[0]->RuntimeID()), nullptr);
  ASSERT_EQ(overlay->GetStatus(monsters[1]->RuntimeID()), nullptr);

  cameraNode->SetActive(false);
  ASSERT_EQ(overlay->ViewCamera(), nullptr);
  Frames(1);
  for (Character* c : monsters) {
    const UIFloatingStatus* plate = overlay->GetStatus(c->RuntimeID());
    ASSERT_NE(plate, nullptr);
    // A literal point, as OnScreen would need the camera that is off.
    ExpectAt(plate, {0.0f, 0.0f, 0.0f});
  }

  cameraNode->SetActive(true);
  Frames(1);
  const UIFloatingStatus* plate = overlay->GetStatus(monsters[0]->RuntimeID());
  ASSERT_NE(plate, nullptr);
  ExpectAt(plate, OnScreen(monsters[0]->GetStatusBarWorldPosition()));
  EXPECT_EQ(overlay->GetStatus(monsters[1]->RuntimeID()), nullptr);
}

// Several monsters going on and off screen in turns: each shown one has a plate of its own that
// sits at its own bar, and the shown plates are listed by id.
TEST_F(FloatingUIWidgetTest, EachMonsterOnScreenHasItsOwnPlateAtItsOwnBar) {
  Load(MapType::Field, kField);
  const std::vector<Character*> monsters = LiveMonsters(4);
  ASSERT_EQ(monsters.size(), 4u);
  // One row per turn, one column per monster. The first two rows swap all four, the next shows
  // them together and the last leaves the third monster alone, so plates are given back and handed
  // out in changing combinations.
  const std::vector<std::vector<bool>> turns = {
      {true, false, true, false}, {false, true, false, true}, {true, true, true, true}, {false, false, true, false}};
  for (size_t turn = 0; turn < turns.size(); ++turn) {
    // Parks the map's monsters off screen and brings the chosen ones back before the frame runs,
    // so the overlay steps just once, on the final positions. The third monster, shown in the last
    // two turns, therefore does not lose its plate between them.
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (c->Type() == CharacterType::Monster) Place(c, 1500.0f);
    // The steps of 100 and 40 pixels put the four at 490, 590, 690 and 790 across and 360 to 480
    // up, so a plate at the wrong bar is far outside the tolerance.
    for (size_t i = 0; i < monsters.size(); ++i)
      if (turns[turn][i]) Place(monsters[i], -150.0f + 100.0f * static_cast<float>(i), 40.0f * static_cast<float>(i));
    Frames(1);
    std::vector<int> expected;
    for (size_t i = 0; i < monsters.size(); ++i) {
      SCOPED_TRACE("turn " + std::to_string(turn) + ", monster " + std::to_string(i));
      UIFloatingStatus* plate = overlay->GetStatus(monsters[i]->RuntimeID());
      if (!turns[turn][i]) {
        EXPECT_EQ(plate, nullptr);
        continue;
      }
      expected.push_back(monsters[i]->RuntimeID());
      ASSERT_NE(plate, nullptr);
      ExpectAt(plate, OnScreen(monsters[i]->GetStatusBarWorldPosition()));
    }
    // Only the expected ids are sorted; the listed ones stay as the overlay yields them, so the
    // comparison also covers its order by id.
    std::sort(expected.begin(), expected.end());
    std::vector<int> listed;
    // The overlay can list others too, such as the hero, so ids outside the four are left out.
    for (const auto& [id, plate] : overlay->ActiveStatus())
      if (std::find_if(monsters.begin(), monsters.end(), [id](const Character* c) { return c->RuntimeID() == id; }) !=
          monsters.end())
        listed.push_back(id);
    EXPECT_EQ(listed, expected) << "turn " << turn;
  }
}
struct HitCase {
  const char* name;
  HitType type;
  bool blocking;
  bool damageText;
  bool sleeping;
  // Counts the marks too: a blocked critical gives the number, the critical mark and one for the
  // block, 3 in all.
  size_t labels;
  // True when the bar should go from 100 to the 60 set before the hit, false when it should stay
  // at 100.
  bool barFollows;
};

// Labels and bar depend on different conditions. With the damage text off the bar still moves but
// no label appears; a miss shows a label but leaves the bar; in sleep mode neither changes.
TEST_F(FloatingUIWidgetTest, HitsShowTheirLabelsAndMoveTheBar) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  Place(monster, 100.0f);
  const std::vector<HitCase> cases = {
      {"hit", HitType::Hit, false, true, false, 1, true},
      {"critical: number and mark", HitType::HitCritical, false, true, false, 2, true},
      {"blocked critical", HitType::HitCritical, true, true, false, 3, true},
      {"blocked hit", HitType::Hit, true, true, false, 2, true},
      {"miss", HitType::Miss, false, true, false, 1, false},
      {"reflect", HitType::HitReflect, false, true, false, 1, false},
      {"recovery result", HitType::RecoveryHP, false, true, false, 0, false},
      {"damage text off", HitType::Hit, false, false, false, 0, true},
      {"power saving", HitType::HitCritical, false, true, true, 0, false},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::DamageText, c.damageText ? 1.0f : 0.0f);
    BattleScene::IsSleepMode = c.sleeping;
    // The trip off the screen and back gives a fresh plate, filled at 100 and without labels from
    // the previous row. It has to work in sleep mode as well, since the last row needs its plate.
    monster->Data->RuntimeStat.Set(StatType::HP, 100.0);
    Place(monster, 1500.0f);
    Frames(1);
    Place(monster, 100.0f);
    Frames(1);
    auto* plate = dynamic_cast<UIMonsterFloatingStatus*>(overlay->GetStatus(monster->RuntimeID()));
    ASSERT_NE(plate, nullptr);
    // The drop to 60 comes without a frame, so only the hit can move the bar. The damage of 25
    // does not match the drop: a bar that subtracted it would show 75, while the one expected here
    // reads the HP.
    monster->Data->RuntimeStat.Set(StatType::HP, 60.0);
    Hit(monster, c.type, 25, c.blocking);
    EXPECT_EQ(plate->DamageLabels().size(), c.labels);
    EXPECT_DOUBLE_EQ(plate->hpBar->CurrentValue, c.barFollows ? 60.0 : 100.0);
    if (c.type == HitType::HitCritical && c.labels > 0) {
      auto* number = dynamic_cast<UIDamageLabel*>(plate->DamageLabels().front());
      ASSERT_NE(number, nullptr) << "the number comes first";
      EXPECT_FLOAT_EQ(number->scaleRoot != nullptr ? number->scaleRoot->localScale().x : number->node()->localScale().x, 1.0f)
          << "a critical number at full size";
    }
  }
}

// The heights run -40, 0, 40 and start over, so the fourth label is back at -40. They are
// multiplied by the setting's y scale: at 0.5 the same cycle gives -20, 0, 20.
TEST_F(FloatingUIWidgetTest, SuccessiveNumbersCycleThreeHeightsScaledWithTheLabels) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  Place(monster, 100.0f);
  Frames(1);
  UIFloatingStatus* plate = overlay->GetStatus(monster->RuntimeID());
  ASSERT_NE(plate, nullptr);
  for (int i = 0; i < 4; ++i) Hit(monster, HitType::Hit);
  EXPECT_EQ(Heights(plate), (std::vector<float>{-40.0f, 0.0f, 40.0f, -40.0f}));

  plate->Clear();
  // Takes a percentage: 50 becomes a factor of 0.5.
  UIHitLabel::SetScale(50.0f);
  ASSERT_FLOAT_EQ(UIHitLabel::SettingScale.y, 0.5f);
  // The list below starts at the lowest height, so the cycle has to be at its beginning; leaving
  // and coming back provides a fresh plate.
  Place(monster, 1500.0f);
  Frames(1);
  Place(monster, 100.0f);
  Frames(1);
  plate = overlay->GetStatus(monster->RuntimeID());
  ASSERT_NE(plate, nullptr);
  for (int i = 0; i < 4; ++i) Hit(monster, HitType::Miss);
  EXPECT_EQ(Heights(plate), (std::vector<float>{-20.0f, 0.0f, 20.0f, -20.0f}));
}

// Tracking ends at the finish of the death, not at its start; otherwise the last number would
// vanish with the plate the moment the blow lands.
TEST_F(FloatingUIWidgetTest, TheKillingBlowsNumberStaysUntilTheDeathFinishes) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  Place(monster, 100.0f);
  Frames(1);
  Hit(monster, HitType::Hit);
  BattleScene::DeathStartChannel()->Raise(monster);
  EXPECT_TRUE(overlay->IsTracked(monster->RuntimeID())) << "the death start leaves the plate";
  EXPECT_EQ(Labels(monster), 1u);
  BattleScene::DeathFinishChannel()->Raise(monster);
  EXPECT_FALSE(overlay->IsTracked(monster->RuntimeID()));
  // A further step must not start tracking the monster again, which is why the check is repeated
  // after it.
  Frames(1);
  EXPECT_EQ(overlay->GetStatus(monster->RuntimeID()), nullptr);
  EXPECT_FALSE(overlay->IsTracked(monster->RuntimeID()));
}

// The recovery handlers are called directly, with the character's id and the amount. Whether they
// write a number depends on the map type, the sign of the amount and sleep mode.
TEST_F(FloatingUIWidgetTest, RecoveryNumbersShowOnFieldMapsOnlyAndForGainsOnly) {
  Load(MapType::Field, kField);
  EXPECT_TRUE(overlay->UseRecoveryLabel());
  Frames(1);
  Hero* hero = MyHero();
  UIFloatingStatus* plate = overlay->GetStatus(hero->RuntimeID());
  ASSERT_NE(plate, nullptr) << "the hero's own plate";
  EXPECT_NE(dynamic_cast<UIHeroFloatingStatus*>(plate), nullptr);
  EXPECT_EQ(plate->NameLabel()->text(), hero->Data->name);
  overlay->OnRecoveryHP({hero->RuntimeID(), 0});
  overlay->OnRecoveryMP({hero->RuntimeID(), -5});
  EXPECT_TRUE(plate->DamageLabels().empty());
  // One label each, so 2 together; HP and MP go to the same plate.
  overlay->OnRecoveryHP({hero->RuntimeID(), 12});
  overlay->OnRecoveryMP({hero->RuntimeID(), 3});
  EXPECT_EQ(plate->DamageLabels().size(), 2u);
  BattleScene::IsSleepMode = true;
  overlay->OnRecoveryHP({hero->RuntimeID(), 12});
  EXPECT_EQ(plate->DamageLabels().size(), 2u);
  BattleScene::IsSleepMode = false;

  // A second load in the same test: the hero and plate of the field map are not used past here and
  // are looked up again.
  Load(MapType::Town, kTown);
  EXPECT_FALSE(overlay->UseRecoveryLabel()) << "the reused overlay on the town";
  Frames(1);
  plate = overlay->GetStatus(MyHero()->RuntimeID());
  ASSERT_NE(plate, nullptr);
  overlay->OnRecoveryHP({MyHero()->RuntimeID(), 12});
  EXPECT_TRUE(plate->DamageLabels().empty());
}

// The name label normally takes the level text. It switches to the name for level 0, and for a cow
// row even at a higher level: 5 would otherwise read "lv. 5 ".
TEST_F(FloatingUIWidgetTest, APlateShowsTheNameInsteadOfTheLevelForLevelZeroAndCowRows) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  auto* data = dynamic_cast<MonsterData*>(monster->Data);
  ASSERT_NE(data, nullptr);
  const auto* cowTable = TableManager::Instance()->GetTable<CowMonsterTable>();
  ASSERT_NE(cowTable, nullptr);
  ASSERT_FALSE(cowTable->Entries().empty());
  const int cowNo = cowTable->Entries().front().key;
  const std::string name = StringManager::Instance()->GetText(data->name);
  struct NameCase {
    const char* what;
    int level;
    MapType rows;
    int no;
    std::string shown;
  };
  const std::vector<NameCase> cases = {
      {"a field monster", 3, MapType::Field, data->no, "lv. 3 "},
      {"level 0", 0, MapType::Field, data->no, name},
      {"a cow row", 5, MapType::Cow, cowNo, name},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The monster's data is changed in place, and the trip off the screen and back makes the
    // overlay fill a new plate from it.
    data->level = c.level;
    data->mapType = c.rows;
    data->no = c.no;
    Place(monster, 1500.0f);
    Frames(1);
    Place(monster, 100.0f);
    Frames(1);
    UIFloatingStatus* plate = overlay->GetStatus(monster->RuntimeID());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->NameLabel()->text(), c.shown);
  }
}

// The icon follows the difficulty of the loaded map, not a value of the monster, so the test
// changes the map's data and leaves the monster as it is.
TEST_F(FloatingUIWidgetTest, HardAndNightmareMapsShowTheirIconOnMonsterPlates) {
  Load(MapType::Field, kField);
  Character* monster = FirstOf(CharacterType::Monster);
  ASSERT_NE(monster, nullptr);
  // CurrentMapData gives read-only access, hence the cast. The old value is kept and written back
  // at the end, as the data belongs to the map and not to the test.
  auto* map = const_cast<MapInfo*>(Field()->CurrentMapData());
  ASSERT_NE(map, nullptr);
  const MapDifficulty kept = map->difficulty;
  struct IconCase {
    MapDifficulty difficulty;
    bool shown;
    std::string sprite;
  };
  for (const IconCase& c : std::vector<IconCase>{{MapDifficulty::Normal, false, ""},
                                                 {MapDifficulty::Hard, true, "icon_difficulty_hard"},
                                                 {MapDifficulty::Nightmare, true, "icon_difficulty_nightmare"}}) {
    SCOPED_TRACE(platform::EnumToString(c.difficulty));
    map->difficulty = c.difficulty;
    Place(monster, 1500.0f);
    Frames(1);
    Place(monster, 100.0f);
    Frames(1);
    auto* plate = dynamic_cast<UIMonsterFloatingStatus*>(overlay->GetStatus(monster->RuntimeID()));
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(plate->imgDifficulty, nullptr);
    EXPECT_EQ(plate->imgDifficulty->node()->activeSelf(), c.shown);
    if (c.shown) {
      ASSERT_NE(plate->imgDifficulty->sprite(), nullptr);
      EXPECT_EQ(plate->imgDifficulty->sprite()->name, c.sprite);
    }
  }
  map->difficulty = kept;
}

// The boss reaches the overlay through the spawn event, and from there both the boss status widget
// and the pointer get it. The pet is handed to OnSpawnCharacter directly and must be ignored.
TEST_F(FloatingUIWidgetTest, ABossOpensItsStatusAndThePointerAPetNothing) {
  Load(MapType::Field, kField);
  Scene()->OnClickSpawnBoss();
  Character* boss = nullptr;
  // The boss may take some frames to appear, so the registry is polled for up to 120 of them. The
  // search comes before each frame, and a boss found ends the loop without a further step.
  for (int i = 0; i < 120 && boss == nullptr; ++i) {
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (auto* data = dynamic_cast<MonsterData*>(c->Data); data != nullptr && data->IsBoss() && c->IsLive()) boss = c;
    if (boss == nullptr) Frames(1);
  }
  ASSERT_NE(boss, nullptr);
  // Raised as a monster made from the game's template raises it.
  GameEventCharacter spawned;
  spawned.key = spawned.name = "monster_spawn";
  spawned.OnEnable();
  spawned.Raise(boss);
  Frames(5);
  EXPECT_TRUE(overlay->IsTracked(boss->RuntimeID()));
  UIBossStatus* status = UI::UIManager::Instance()->GetActiveWidget<UIBossStatus>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->Boss(), boss);
  ASSERT_NE(overlay->bossDirector, nullptr);
  EXPECT_EQ(overlay->bossDirector->Target(), boss);

  TestCharacter* pet = MakeCharacter(*engine, "pet");
  pet->kind = CharacterType::Pet;
  pet->SetRuntimeID(987654);
  overlay->OnSpawnCharacter(pet);
  EXPECT_FALSE(overlay->IsTracked(987654));
}

// The button follows the NPC and stops at a margin when the NPC leaves the screen. Unlike a plate
// it is not taken away there; OnShortcutOff does that.
TEST_F(FloatingUIWidgetTest, AnNpcButtonIsPinnedInsideTheScreenAndNeverDoubled) {
  Load(MapType::Town, kTown);
  Character* npc = FirstOf(CharacterType::Npc);
  ASSERT_NE(npc, nullptr);
  Place(npc, 72.0f);
  overlay->OnShortcutOn(npc);
  // The second call for the same NPC must find the button that is there, not take another from the
  // pool.
  overlay->OnShortcutOn(npc);
  ASSERT_EQ(overlay->ActiveShortcuts().size(), 1u);
  UINpcShortcutButton* button = overlay->ActiveShortcuts().begin()->second;
  Frames(1);
  // 10 pixels below the NPC.
  ExpectAt(button, {640.0f + 72.0f, 360.0f - 10.0f, 0.0f});

  // The NPC is now at 640 + 1800 = 2440 and 360 + 1080 = 1440. The button is held 100 pixels
  // inside the right and top edges: 1280 - 100 = 1180 and 720 - 100 = 620.
  Place(npc, 1800.0f, 1080.0f);
  Frames(1);
  ExpectAt(button, {1180.0f, 620.0f, 0.0f});
  EXPECT_FLOAT_EQ(button->node()->position().z, 0.0f);

  overlay->OnShortcutOff(npc);
  EXPECT_TRUE(overlay->ActiveShortcuts().empty());
  EXPECT_TRUE(overlay->npcShortcutPool->ActiveItems().empty());
}

// The town's NPCs stand apart, so their plates are drawn apart, each over its own NPC.
TEST_F(FloatingUIWidgetTest, EachTownNpcsPlateIsDrawnOverItsOwnNpc) {
  Load(MapType::Town, kTown);
  std::vector<Character*> npcs;
  for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
    if (c->Type() == CharacterType::Npc) npcs.push_back(c);
  ASSERT_GE(npcs.size(), 2u);
  // The first stands at 340, 360, the second at 460, 390 and so on, so no two NPCs share a point.
  for (size_t i = 0; i < npcs.size(); ++i) Place(npcs[i], -300.0f + 120.0f * static_cast<float>(i), 30.0f * static_cast<float>(i));
  Frames(1);
  for (Character* npc : npcs) {
    SCOPED_TRACE(npc->node()->name());
    UIFloatingStatus* plate = overlay->GetStatus(npc->RuntimeID());
    ASSERT_NE(plate, nullptr);
    ExpectAt(plate, OnScreen(npc->GetStatusBarWorldPosition()));
  }
}

}  // namespace
