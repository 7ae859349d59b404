// The keyboard and axes sampled once a frame into the input channel, and the idle timer; then the
// manager as the battle scene's load makes it, driving the game's own hero through the platform's
// keyboard.
#include "app/scenes/input_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/battle_scene.h"
#include "battle/characters/monster.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/combat/cooltime_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_data.h"
#include "platform/engine_fixture.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

using platform::KeyCode;

class InputManagerTest : public platform_test::EngineTest {
 protected:
  InputManagerTest() {
    channel.key = "input";
    channel.OnEnable();
    platform::SceneNode* node = engine->CreateNode("listener");
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventInputListener>();
    listener->gameEvent = &channel;
    listener->response.push_back([this](InputEventData data) { events.push_back(std::move(data)); });
    node->SetActive(true);
    input = InputManager::Instance();
    input->inputEvent = &channel;
    user = GameSceneManager::Instance()->userData.get();
    input->SetUserData(user);
    Frames(1);
    events.clear();
  }
  ~InputManagerTest() override {
    UIChatWidget::SetFocusedChatInputField(false);
    UserInputController::isLock = false;
    BattleScene::IsSleepMode = false;
  }
  void Press(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) engine->keyboard().Press(key);
  }
  void Release(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) engine->keyboard().Release(key);
  }

  GameEventInput channel;
  std::vector<InputEventData> events;
  InputManager* input = nullptr;
  UserData* user = nullptr;
};

TEST_F(InputManagerTest, OneOfTheNineKeysCountsPerFrameAndChattingComesWithIt) {
  Press({KeyCode::Space, KeyCode::Alpha1, KeyCode::Return});
  Frames(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0][KeyType::Skill01]);
  EXPECT_FALSE(events[0][KeyType::Attack]);
  EXPECT_TRUE(events[0][KeyType::Chatting]);
  EXPECT_TRUE(GameInput::IsEventFrame());
  // Held keys are not down again: nothing more is raised, and the frame is not an event frame.
  Frames(1);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_FALSE(GameInput::IsEventFrame());
  Release({KeyCode::Space, KeyCode::Alpha1, KeyCode::Return});
  Frames(1);
  Press({KeyCode::Space});
  Frames(1);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[1][KeyType::Attack]);
}

TEST_F(InputManagerTest, AHeldDirectionRaisesEveryFrameAndItsReleaseOnceMore) {
  engine->keyboard().SetAxis("Horizontal", 1.0f);
  Frames(3);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_FLOAT_EQ(events[2].direction.x, 1.0f);
  EXPECT_FLOAT_EQ(events[2].lastDirection.x, 1.0f);
  engine->keyboard().SetAxis("Horizontal", 0.0f);
  Frames(3);
  ASSERT_EQ(events.size(), 4u);
  EXPECT_FLOAT_EQ(events[3].direction.x, 0.0f);
  EXPECT_FLOAT_EQ(events[3].lastDirection.x, 1.0f);
}

TEST_F(InputManagerTest, AFocusedChatFieldOrALockedHudStopsTheSamplingButNotTheIdleTimer) {
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 100.0f);
  for (const int blocker : {0, 1}) {
    if (blocker == 0) UIChatWidget::SetFocusedChatInputField(true);
    else UserInputController::isLock = true;
    Press({KeyCode::Alpha2});
    engine->keyboard().SetAxis("Vertical", -1.0f);
    Frames(1);
    EXPECT_TRUE(events.empty()) << blocker;
    EXPECT_FALSE(GameInput::IsEventFrame()) << blocker;
    // A held key resets the idle timer even then.
    EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f) << blocker;
    // The arrow let go too: a held arrow is a held key.
    Release({KeyCode::Alpha2});
    engine->keyboard().SetAxis("Vertical", 0.0f);
    Frames(1);
    EXPECT_GT(input->LastInputTime(), 0.0f) << blocker;
    UIChatWidget::SetFocusedChatInputField(false);
    UserInputController::isLock = false;
    Frames(1);
    events.clear();
  }
}

TEST_F(InputManagerTest, TheIdleTimerRunsOnlyWithAPowerSavingTimeAndOutsideSleepMode) {
  Frames(30);
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f) << "no power-saving time: the timer never runs";
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 1.0f);
  Frames(30);
  EXPECT_NEAR(input->LastInputTime(), 0.5f, 1e-3);
  BattleScene::IsSleepMode = true;
  Frames(30);
  EXPECT_NEAR(input->LastInputTime(), 0.5f, 1e-3);
  BattleScene::IsSleepMode = false;
  Frames(35);  // the option's second passes: the timer starts over
  EXPECT_LT(input->LastInputTime(), 0.2f);
  engine->keyboard().PressPointer(0);
  Frames(1);
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f);
}

TEST_F(InputManagerTest, IdlingPastThePowerSavingTimeOpensThePowerSavingScreen) {
  platform::SceneNode* root = engine->CreateNode("SleepingMode");
  root->CreateChild("Screen")->SetActive(false);
  SleepingModeCanvas* canvas = root->AddComponent<SleepingModeCanvas>();
  user->CurrentHero()->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 1.0f);
  Frames(55);
  EXPECT_FALSE(canvas->isActive());
  Frames(10);
  EXPECT_TRUE(canvas->isActive());
  EXPECT_TRUE(BattleScene::IsSleepMode);
  Frames(120);  // in sleep mode the timer holds
  EXPECT_FLOAT_EQ(input->LastInputTime(), 0.0f);
  canvas->Hide();
  EXPECT_FALSE(BattleScene::IsSleepMode);
}

// The battle scene as the game loads it, with the game's own hero and the input widget's template:
// nothing but the load makes the manager.
class InputManagerBattleTest : public battle_scene_test::BattleSceneTest {
 protected:
  using Config = HeroConfigData::ConfigType;

  bool UsesTestCharacters() const override { return false; }
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(UserInputController::ClassName);
    std::string error;
    auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    hero = user->CurrentHero();
    hero->optionInfo.Set(Config::AutoBattleType, static_cast<float>(AIBattleType::None));
    hero->optionInfo.Set(Config::AutoPowerSaving, 0.0f);
    // A sword in hand, for the sword skill the keys cast.
    hero->equip.Set(EquipSlot::Weapon, 30501);
    ASSERT_FALSE(InputManager::HasInstance());
    ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
    ASSERT_TRUE(InputManager::HasInstance()) << "the battle scene's load makes the input manager";
    input = InputManager::Instance();
    Frames(1);
  }
  // The battle screen's chat panel: its board opened by the show button and its field focused, or
  // the focus dropped; the panel reports the field's focus to the keys.
  void FocusChatField(bool focused) {
    UIChatWidget* panel = UI::UIManager::Instance()->GetActiveWidget<UIChatWidget>();
    ASSERT_NE(panel, nullptr) << "the battle screen holds the chat panel";
    if (focused) {
      // The board opens from the chat's level on.
      hero->level = std::max(hero->level, ConstantDataTable::ChattingRestrictinoLevel());
      platform::SceneNode* show = panel->node()->Find("FrameHide/BtnShow");
      ASSERT_NE(show, nullptr);
      ASSERT_NE(show->GetComponent<platform::Button>(), nullptr);
      show->GetComponent<platform::Button>()->Click();
      Frames(30);
      panel->InputMessage()->ActivateInputField();
    } else {
      panel->InputMessage()->DeactivateInputField();
    }
    Frames(1);
    ASSERT_EQ(UIChatWidget::isFocusedChatInputField(), focused);
  }
  void TearDown() override {
    UIChatWidget::SetFocusedChatInputField(false);
    UserInputController::isLock = false;
    if (SleepingModeCanvas* canvas = SleepingModeCanvas::Instance(); canvas != nullptr && canvas->isActive()) canvas->Hide();
    BattleSceneTest::TearDown();
    // Loading the player's options wrote its sound volumes into the process's preferences.
    platform::Preferences::Current().DeleteKey(HeroConfigData::PREFS_KEY_BGM);
    platform::Preferences::Current().DeleteKey(HeroConfigData::PREFS_KEY_SFX);
  }

  // The hero's x after `frames` frames with the right arrow held, then let go.
  float WalkRight(int frames) {
    engine->keyboard().SetAxis("Horizontal", 1.0f);
    Frames(frames);
    engine->keyboard().SetAxis("Horizontal", 0.0f);
    Frames(2);
    return MyHero()->node()->position().x;
  }
  // Skill 101 in the first quick slot, bound to the Skill01 key.
  const ActiveSkillData* EquipSkill() {
    EXPECT_TRUE(hero->activeSkill.Add(101, 1));
    EXPECT_TRUE(hero->activeSkill.SetEquipSlot(hero->level, 101, 0, false));
    // As the skill window tells the world of a changed slot.
    Scene()->CurrentSceneWorld()->OnChangeSkill(true, false);
    return hero->activeSkill.GetEquipSlotSkill(hero->level, 0);
  }
  // A live monster within the skill's reach of the hero.
  Monster* MonsterInReach() {
    Monster* found = nullptr;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(false))
      if (auto* monster = dynamic_cast<Monster*>(c); monster != nullptr && monster->IsLive()) {
        monster->node()->SetPosition(MyHero()->node()->position() + platform::Vector3(40.0f, 0.0f, 0.0f));
        found = monster;
        break;
      }
    Frames(1);
    return found;
  }
  // Frames until the hero's weapon swing, which a skill does not cut into, is over.
  void UntilTheSwingEnds() {
    for (int i = 0; i < 120 && MyHero()->IsActiveAction(CharacterActionType::AttackWeapon); ++i) Frames(1);
    ASSERT_FALSE(MyHero()->IsActiveAction(CharacterActionType::AttackWeapon));
  }
  bool Cooling(const ActiveSkillData* skill) const { return !CooltimeManager::Instance()->IsUseableSkillTime(MyHero(), skill); }
  // Presses the key for a frame, lets it go; the hero acts in that frame.
  void Tap(KeyCode key) {
    engine->keyboard().Press(key);
    Frames(1);
    engine->keyboard().Release(key);
    Frames(1);
  }
  static bool ScreenShown() {
    SleepingModeCanvas* canvas = SleepingModeCanvas::Instance();
    return canvas != nullptr && canvas->isActive();
  }

  HeroData* hero = nullptr;
  InputManager* input = nullptr;
};

TEST_F(InputManagerBattleTest, TheArrowKeysWalkTheHeroAndTheSkillKeyCastsOverEveryLoad) {
  for (const MapType map : {MapType::Town, MapType::Field}) {
    SCOPED_TRACE(platform::EnumToString(map));
    if (map == MapType::Town) {
      ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
      EXPECT_EQ(InputManager::Instance(), input) << "kept over the load";
      ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
      EXPECT_EQ(InputManager::Instance(), input);
      Frames(1);
    }
    ASSERT_NE(MyHero(), nullptr);
    const float start = MyHero()->node()->position().x;
    Frames(30);
    EXPECT_FLOAT_EQ(MyHero()->node()->position().x, start) << "no key, no step";
    const float walked = WalkRight(30);
    EXPECT_GT(walked, start + 10.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(MyHero()->node()->position().x, walked) << "the arrow let go, the hero stops";
  }
  const ActiveSkillData* skill = EquipSkill();
  ASSERT_NE(skill, nullptr);
  Monster* monster = MonsterInReach();
  ASSERT_NE(monster, nullptr);
  ASSERT_NE(MyHero()->AttackTargetID, monster->RuntimeID());
  Tap(KeyCode::Space);
  EXPECT_EQ(MyHero()->AttackTargetID, monster->RuntimeID()) << "the attack key took the monster for target";
  UntilTheSwingEnds();
  ASSERT_TRUE(MyHero()->IsUsableSkillSkill(101, false));
  Tap(KeyCode::Alpha2);  // bound to the second slot, which is empty
  EXPECT_FALSE(Cooling(skill));
  Tap(KeyCode::Alpha1);
  EXPECT_TRUE(Cooling(skill)) << "the Skill01 key used the first slot's skill";
}

TEST_F(InputManagerBattleTest, AFocusedChatFieldOrTheHudLockKeepsTheKeysFromTheHero) {
  const ActiveSkillData* skill = EquipSkill();
  ASSERT_NE(skill, nullptr);
  Monster* monster = MonsterInReach();
  ASSERT_NE(monster, nullptr);
  for (const bool chat : {true, false}) {
    SCOPED_TRACE(chat ? "chat field focused" : "HUD locked");
    if (chat)
      FocusChatField(true);
    else
      UserInputController::isLock = true;
    const float start = MyHero()->node()->position().x;
    EXPECT_FLOAT_EQ(WalkRight(30), start);
    MonsterInReach();
    Tap(KeyCode::Space);
    EXPECT_NE(MyHero()->AttackTargetID, monster->RuntimeID());
    if (chat) FocusChatField(false);
    UserInputController::isLock = false;
  }
  const float start = MyHero()->node()->position().x;
  EXPECT_GT(WalkRight(30), start + 10.0f) << "free again, the arrows walk";
  MonsterInReach();
  Tap(KeyCode::Space);
  ASSERT_EQ(MyHero()->AttackTargetID, monster->RuntimeID()) << "free again, the attack key targets";
  UntilTheSwingEnds();
  ASSERT_TRUE(MyHero()->IsUsableSkillSkill(101, false));
  UserInputController::isLock = true;
  Tap(KeyCode::Alpha1);
  EXPECT_FALSE(Cooling(skill)) << "a usable skill, but the key is locked out";
  UserInputController::isLock = false;
  Tap(KeyCode::Alpha1);
  EXPECT_TRUE(Cooling(skill)) << "free again, the key casts";
}

TEST_F(InputManagerBattleTest, IdlingForThePowerSavingTimeOpensThePowerSavingScreenAndItsEndStartsTheCountOver) {
  ASSERT_NE(SleepingModeCanvas::Instance(), nullptr);
  Frames(120);
  EXPECT_FALSE(ScreenShown()) << "power saving off: no idle count";
  hero->optionInfo.Set(Config::AutoPowerSaving, 2.0f);
  Frames(110);
  EXPECT_FALSE(ScreenShown());
  for (int i = 0; i < 20 && !ScreenShown(); ++i) Frames(1);
  ASSERT_TRUE(ScreenShown()) << "two idle seconds open the screen";
  EXPECT_TRUE(BattleScene::IsSleepMode);
  const float counted = input->LastInputTime();
  Frames(300);
  EXPECT_FLOAT_EQ(input->LastInputTime(), counted) << "the count holds in sleep mode";
  SleepingModeCanvas::Instance()->Hide();
  EXPECT_FALSE(BattleScene::IsSleepMode);
  Frames(110);
  EXPECT_FALSE(ScreenShown());
  for (int i = 0; i < 20 && !ScreenShown(); ++i) Frames(1);
  EXPECT_TRUE(ScreenShown()) << "back in the battle the count starts over";
}

// What the player does 1.5 s into a 2 s power-saving time: each starts the count over, a walk
// with the arrows for as long as it lasts.
TEST_F(InputManagerBattleTest, AClickAKeyOrAWalkStartsTheIdleCountOver) {
  enum class Act { Click, Key, Walk };
  for (const Act act : {Act::Click, Act::Key, Act::Walk}) {
    SCOPED_TRACE(static_cast<int>(act));
    hero->optionInfo.Set(Config::AutoPowerSaving, 2.0f);
    Frames(90);
    switch (act) {
      case Act::Click:
        engine->keyboard().PressPointer(0);
        Frames(1);
        engine->keyboard().ReleasePointer(0);
        break;
      case Act::Key:
        engine->keyboard().Press(KeyCode::Q);
        Frames(1);
        engine->keyboard().Release(KeyCode::Q);
        break;
      case Act::Walk:
        engine->keyboard().SetAxis("Vertical", 1.0f);
        Frames(180);
        EXPECT_FALSE(ScreenShown()) << "walking is not idling";
        engine->keyboard().SetAxis("Vertical", 0.0f);
        break;
    }
    Frames(90);
    EXPECT_FALSE(ScreenShown()) << "1.5 s since the input";
    for (int i = 0; i < 60 && !ScreenShown(); ++i) Frames(1);
    ASSERT_TRUE(ScreenShown());
    SleepingModeCanvas::Instance()->Hide();
    hero->optionInfo.Set(Config::AutoPowerSaving, 0.0f);
    Frames(1);
  }
}

}  // namespace
