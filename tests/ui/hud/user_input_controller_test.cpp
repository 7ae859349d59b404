// The battle input widget from its sample template on a loaded sample field map, the manual clock
// stepping frames: taps on the field through the event system and the main camera, the joystick,
// the skill, potion and auto-battle buttons and the next-map button. What a frame's touches and
// presses raise is read a frame later.
#include "ui/hud/user_input_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/gate.h"
#include "battle/world/npc_data.h"
#include "battle/combat/cooltime_manager.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_config_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/active_skill_info.h"
#include "platform/camera_rig.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/joystick.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/windows/shop/shop_window.h"

namespace {

using namespace battle_scene_test;
using Config = HeroConfigData::ConfigType;
using platform::Vector2;

// LookAt puts a world point under this pixel, so a touch sent here lands on that point. It is the
// middle of a 1280 by 720 screen.
constexpr Vector2 kCentre{640.0f, 360.0f};

// Shared ground for the tests here: a loaded field map, the input widget that the load opened, and
// helpers that inject touches. A helper's touch only waits in the event system until Frames runs,
// so tests inject first, step a frame and then check.
class UserInputControllerTest : public BattleSceneTest {
 protected:
  // The order matters. The camera and event system are marked to survive the map load, and the
  // widget's template is registered before LoadMap, because the load itself opens the widget. A
  // fatal failure in the base SetUp only returns from that function, so it has to be asked for
  // here before engine is used.
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    platform::SceneNode* cameraNode = engine->CreateNode("Main Camera");
    engine->DontDestroyOnLoad(cameraNode);
    camera = cameraNode->AddComponent<platform::Camera>();
    camera->isMain = true;
    platform::SceneNode* eventNode = engine->CreateNode("EventSystem");
    engine->DontDestroyOnLoad(eventNode);
    events = eventNode->AddComponent<platform::EventSystem>();
    // The widget's template as the download would give it.
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(UserInputController::ClassName);
    // Filled by the reader when the template can't be read, so that the failed assertion says why.
    std::string error;
    auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    controller = UI::UIManager::Instance()->GetActiveWidget<UserInputController>();
    ASSERT_NE(controller, nullptr) << "the load opens the input widget on every map";
    // The test characters carry the tags of the game's templates.
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (auto* body = c->node()->Find("body")) body->GetComponent<platform::Collider2D>()->tag = "Monster";
    // The lock is static and outlives a single widget, so it is cleared before each test as well
    // as after it. Otherwise a test that ends under the lock would silence the input of the next
    // one.
    UserInputController::SetLock(false);
    Frames(1);
  }
  // The lock is released first, while the fixture still stands, and only then is the world taken
  // down.
  void TearDown() override {
    UserInputController::SetLock(false);
    BattleSceneTest::TearDown();
  }

  // The camera over the world point, so that the screen's centre shows it.
  void LookAt(platform::Vector3 world) { camera->node()->SetPosition({world.x, world.y, camera->node()->position().z}); }
  // Only queues the touch. Began, Moved and Ended belong together by the finger id, so a lift has
  // to name the finger that went down.
  void Touch(int finger, platform::TouchPhase phase, Vector2 at = kCentre) { events->InjectTouch({finger, phase, at}); }
  // A touch that begins this frame, handled in the next one.
  void TapAt(platform::Vector3 world, int finger = 0) {
    // The camera moves before the frame that handles the touch, since the touch is at a fixed
    // pixel and only the camera decides which world point it hits.
    LookAt(world);
    Touch(finger, platform::TouchPhase::Began);
    Frames(1);
  }
  // The list is built anew at each call, so a monster that Kill has dealt with drops out and
  // front() gives another one. Callers that take front() rely on the map having at least one live
  // monster.
  std::vector<Monster*> LiveMonsters() const {
    std::vector<Monster*> found;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(false))
      if (auto* m = dynamic_cast<Monster*>(c); m != nullptr && m->IsLive()) found.push_back(m);
    return found;
  }
  // Takes the monster straight to its death without any hit. The health and the final attacker are
  // set before the death action starts, so the action already finds the hero as the killer.
  void Kill(Character* monster) {
    monster->Data->RuntimeStat.Set(StatType::HP, 0);
    monster->FinalAttackerID = MyHero()->RuntimeID();
    monster->OnStartDeathAction();
  }
  // A free spot of the field, far from every unit.
  static platform::Vector3 Empty() { return {-5000.0f, -5000.0f, 0.0f}; }
  // Asked from the controller each time instead of being kept, so it is usable only once SetUp has
  // found the controller.
  Joystick* Stick() const { return controller->GetJoystick(); }
  // Clears the marks and answers whether the part was among them.
  bool Marked(const std::string& sheet) {
    // Since reading empties the marks, a call whose answer is dropped serves as a reset, and the
    // next call then reports only what was marked in between.
    json document;
    net->TryGetSaveDatas(document, true);
    return document.contains("userSheet") && document["userSheet"].contains(sheet);
  }

  // These point at components and a widget that the engine's side holds. The fixture never deletes
  // them, and they are valid only between SetUp and TearDown.
  platform::Camera* camera = nullptr;
  platform::EventSystem* events = nullptr;
  UserInputController* controller = nullptr;
};

// What a tap at the next gate finds beside it.
enum class AtGate { Nothing, Drop, LiveMonster, DeadMonster };
// The last two fields are the expected outcome of one tap. They are independent: both are false
// when something else took the touch.
struct GateCase {
  AtGate beside;
  bool warps;
  bool startsJoystick;
};

// Runs the fixture's full SetUp, map load included, for each case, so a monster killed or moved in
// one case does not affect the next.
class GateTapTest : public UserInputControllerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTapTest, OnlyAGateAloneWarps) {
  const GateCase& c = GetParam();
  Gate* gate = Field()->nextGate;
  ASSERT_NE(gate, nullptr);
  const platform::Vector3 at = gate->node()->position();
  // Collects each warp number raised, so the size check below also catches a warp raised twice by
  // one tap.
  std::vector<int> warps;
  platform::SceneNode* listenerNode = engine->CreateNode("warp_listener");
  // The node stays off until the listener has both its event and its response, so it never comes
  // up half set.
  listenerNode->SetActive(false);
  auto* listener = listenerNode->AddComponent<GameEventIntListener>();
  listener->gameEvent = Field()->warpEvent.get();
  listener->response.push_back([&warps](int no) { warps.push_back(no); });
  listenerNode->SetActive(true);

  DropGold* drop = nullptr;
  if (c.beside == AtGate::Drop) {
    drop = DropObjectManager::Instance()->SpawnGold(7, LiveMonsters().front()->Data, nullptr);
    ASSERT_NE(drop, nullptr);
    // Drop and gate share one position, so the single tap hits both and the controller has to
    // choose between them.
    drop->node()->SetPosition(at);
  }
  if (c.beside == AtGate::LiveMonster || c.beside == AtGate::DeadMonster) {
    // The pointer is taken before the kill, because LiveMonsters no longer returns this monster
    // afterwards.
    Monster* monster = LiveMonsters().front();
    monster->node()->SetPosition(at);
    if (c.beside == AtGate::DeadMonster) Kill(monster);
  }
  TapAt(at);
  EXPECT_EQ(warps.size(), c.warps ? 1u : 0u);
  if (c.warps) {
    EXPECT_EQ(warps.front(), gate->WarpNo);
  }
  // The joystick starts only when nothing consumed the touch, which is a different question from
  // whether the gate warped.
  EXPECT_EQ(Stick()->IsDown(), c.startsJoystick);
  if (drop != nullptr) {
    EXPECT_TRUE(drop->IsGet) << "the drop is picked up instead";
  }
  // Nothing has died in this case, so front() is still the monster that was moved onto the gate.
  if (c.beside == AtGate::LiveMonster) {
    EXPECT_EQ(MyHero()->FixAttackTargetID, LiveMonsters().front()->RuntimeID());
  }
  // The response holds a reference to the local warps, and the node lives on after this body, so
  // the listener is switched off while the vector still exists.
  listenerNode->SetActive(false);
}

// The last case is the least obvious. A dead monster on the gate is enough to stop the warp, but
// it does not consume the touch, so the same tap puts the joystick down.
INSTANTIATE_TEST_SUITE_P(Taps, GateTapTest,
                         ::testing::Values(GateCase{AtGate::Nothing, true, false}, GateCase{AtGate::Drop, false, false},
                                           GateCase{AtGate::LiveMonster, false, false},
                                           GateCase{AtGate::DeadMonster, false, true}));

TEST_F(UserInputControllerTest, ATapOnDeadMonstersOnlyStartsTheJoystick) {
  Monster* monster = LiveMonsters().front();
  Kill(monster);
  // Compared with the value before the tap, not with a fixed "no target" number, so the test holds
  // whatever target the hero starts with.
  const int before = MyHero()->FixAttackTargetID;
  TapAt(monster->node()->position());
  EXPECT_TRUE(Stick()->IsDown());
  EXPECT_EQ(MyHero()->FixAttackTargetID, before);

  // A live one is fixed as the hero's target and the touch is consumed.
  Touch(0, platform::TouchPhase::Ended);
  // The lift has to be handled before the next tap. With finger 0 still down, the joystick would
  // stay down and the last check would fail for the wrong reason.
  Frames(1);
  Monster* live = LiveMonsters().front();
  // A finger id other than 0 shows that picking a target does not depend on the first finger.
  TapAt(live->node()->position(), 3);
  EXPECT_EQ(MyHero()->FixAttackTargetID, live->RuntimeID());
  EXPECT_FALSE(Stick()->IsDown());
}

TEST_F(UserInputControllerTest, ATappedNpcOpensItsFeatureAndLeavesTheTouchToTheJoystick) {
  // A local object that the NPC only points to, which is why the pointer is cleared again at the
  // end of the test.
  NPCData shop;
  shop.type = NPCType::Shop;
  const auto prefab = Template<NPC>("npc", CharacterType::Npc);
  platform::SceneNode* node = platform::Instantiate(*prefab, nullptr);
  auto* npc = node->GetComponent<NPC>();
  npc->Data = &shop;
  // SetUp tagged the characters that existed then. This one is created later, so its collider gets
  // the controller's NPC tag here.
  node->Find("body")->GetComponent<platform::Collider2D>()->tag = UserInputController::TAG_NPC;
  // Away from the map's units, so that the tap finds this NPC and nothing else.
  node->SetPosition({-4000.0f, -4000.0f, 0.0f});
  Frames(1);
  // Emptied just before the tap, so the error looked for below can only come from what the tap set
  // off.
  log.Clear();
  TapAt(node->position());
  EXPECT_TRUE(Stick()->IsDown());
  Frames(3);
  // The shop shortcut reaches the bottom menu, which asks for the shop window.
  EXPECT_FALSE(log.Contains(platform::LogLevel::Error, "bottom window not available. windowType : Shop"));
  auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  ASSERT_NE(menu, nullptr);
  // Either state proves that the request arrived: the window may still be loading after these
  // frames, or it may already be open.
  EXPECT_TRUE(menu->LoadingType() == UI::Battle::BottomWindow::WindowType::Shop ||
              UI::UIManager::Instance()->GetActiveWidget<ShopWindow>() != nullptr);
  // The node must not keep a pointer to the local shop data, so it is cleared before the node is
  // handed over for destruction.
  npc->Data = nullptr;
  engine->Destroy(node);
}

TEST_F(UserInputControllerTest, ASecondFingerLeavesTheJoystickToTheFirst) {
  TapAt(Empty(), 0);
  ASSERT_TRUE(Stick()->IsDown());
  EXPECT_EQ(controller->DragFingerId(), 0);
  // The second finger begins and drags 100 pixels within one frame, while finger 0 stays down and
  // never moves. A direction other than zero could therefore only come from the wrong finger.
  Touch(1, platform::TouchPhase::Began, {900, 500});
  Touch(1, platform::TouchPhase::Moved, {1000, 500});
  Frames(1);
  EXPECT_EQ(controller->DragFingerId(), 0);
  EXPECT_EQ(Stick()->Dir(), Vector2::zero()) << "the second finger's drag does not move the knob";
  Touch(1, platform::TouchPhase::Ended, {1000, 500});
  Frames(1);
  EXPECT_TRUE(Stick()->IsDown()) << "the second finger's lift does not release it";
  Touch(0, platform::TouchPhase::Ended);
  Frames(1);
  EXPECT_FALSE(Stick()->IsDown());
  EXPECT_FLOAT_EQ(Stick()->Alpha(), 0.5f);
  // The same finger id that was ignored before is accepted now, because the joystick was released
  // in between.
  Touch(1, platform::TouchPhase::Began, {900, 500});
  Frames(1);
  EXPECT_TRUE(Stick()->IsDown());
  EXPECT_EQ(controller->DragFingerId(), 1);
}

// A drag to the right in pixels and the length of the direction it should give. The length is the
// offset over the knob's radius, capped at 1: 40 pixels giving 0.5 means a radius of 80, and 200
// pixels would be 2.5 without the cap.
struct DragCase {
  float pixels;
  float length;
};
class JoystickDragTest : public UserInputControllerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(JoystickDragTest, TheKnobsOffsetOverItsRadiusIsTheDirection) {
  std::vector<InputEventData> raised;
  platform::SceneNode* listenerNode = engine->CreateNode("input_listener");
  // Off while it is being set up, as with the warp listener, so that it starts listening with its
  // response in place.
  listenerNode->SetActive(false);
  auto* listener = listenerNode->AddComponent<GameEventInputListener>();
  listener->gameEvent = controller->InputEvent();
  listener->response.push_back([&raised](InputEventData data) { raised.push_back(data); });
  listenerNode->SetActive(true);

  TapAt(Empty());
  // Measured from where the touch began, so the offset is exactly the case's pixels and lies on x
  // alone. That is why the raised x can be compared with the full length.
  Touch(0, platform::TouchPhase::Moved, kCentre + Vector2(GetParam().pixels, 0.0f));
  Frames(1);
  EXPECT_NEAR(Stick()->Dir().magnitude(), GetParam().length, 1e-5f);
  // The knob has already moved in this frame, but listeners have not heard of it: they have either
  // nothing yet or a zero direction.
  EXPECT_TRUE(raised.empty() || raised.back().direction == Vector2::zero()) << "raised a frame later";
  Frames(1);
  ASSERT_FALSE(raised.empty());
  EXPECT_NEAR(raised.back().direction.x, GetParam().length, 1e-5f);
  listenerNode->SetActive(false);

  // Released, it fades from 0.5 to nothing over ten seconds of UI time.
  Touch(0, platform::TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(Stick()->Dir(), Vector2::zero());
  // The time is passed in directly instead of stepping frames. Fading 0.5 over ten seconds loses
  // 0.05 a second, so four seconds leave 0.5 - 0.2 = 0.3.
  Stick()->OnUpdate(4.0f);
  EXPECT_NEAR(Stick()->Alpha(), 0.3f, 1e-5f);
  // Far more than the six seconds that remain, to show that the alpha stops at zero and does not
  // go negative.
  Stick()->OnUpdate(20.0f);
  EXPECT_FLOAT_EQ(Stick()->Alpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Drags, JoystickDragTest, ::testing::Values(DragCase{200.0f, 1.0f}, DragCase{40.0f, 0.5f}));

TEST_F(UserInputControllerTest, SkillKeysOnlyForTheEightSlotsAndNotUnderTheLock) {
  for (int i = 0; i < 8; ++i) {
    controller->OnUseSkill(i);
    // The skill keys follow one another from value 2, so slot 0 presses key 2 and slot 7 presses
    // key 9.
    EXPECT_TRUE(controller->EventData()[static_cast<KeyType>(2 + i)]) << i;
  }
  Frames(1);
  // The frame before this cleared the pressed keys, so the list stays empty only if both calls are
  // refused. 8 and -1 are the nearest indices outside 0 to 7.
  controller->OnUseSkill(8);
  controller->OnUseSkill(-1);
  EXPECT_TRUE(controller->EventData().pressKeys.empty());
  UserInputController::SetLock(true);
  controller->OnUseSkill(0);
  controller->OnClickAttack();
  EXPECT_TRUE(controller->EventData().pressKeys.empty());
}

TEST_F(UserInputControllerTest, TheAutoModeIsSavedOnceAndWorksUnderTheLock) {
  HeroData* hero = user->CurrentHero();
  // Options are stored as floats. 1 is the AutoBattle mode, so the first toggle below asks for the
  // mode the hero already has.
  hero->optionInfo.Set(Config::AutoBattleType, 1.0f);
  // The answer is dropped on purpose: the call clears earlier marks, so the later checks see only
  // what the toggle does.
  Marked("gameOptions");
  const size_t toasts = Toasts().size();
  controller->OnToggleAutoBattle(AIBattleType::AutoBattle);
  EXPECT_EQ(Toasts().size(), toasts) << "the same mode: no toast";
  EXPECT_FALSE(Marked("gameOptions")) << "and no save mark";
  EXPECT_TRUE(controller->EventData().pressKeys.empty());

  UserInputController::SetLock(true);
  // Unlike the skill and attack buttons, this one still takes effect under the lock: it changes
  // the option, presses its key, marks the save and shows a toast.
  controller->OnToggleAutoBattle(AIBattleType::Hold);
  EXPECT_EQ(hero->optionInfo.GetAutoBattleType(), 2);
  EXPECT_TRUE(controller->EventData()[KeyType::AutoBattle]);
  EXPECT_TRUE(Marked("gameOptions"));
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetTextOrKey("slot_auto_hold_on"));
  Frames(2);
  EXPECT_EQ(MyHero()->AutoBattleType, AIBattleType::Hold) << "the hero takes the mode a frame later";
}

TEST_F(UserInputControllerTest, ThreeTogglePressesComeBackRaisingOnceEach) {
  AutoBattleToggleButton* toggle = controller->AutoBattleToggel();
  ASSERT_NE(toggle, nullptr);
  std::vector<AIBattleType> raised;
  toggle->onToggle.push_back([&raised](AIBattleType type) { raised.push_back(type); });
  const AIBattleType first = toggle->BattleType();
  // Three presses go once round the modes, so the toggle ends where it started. The last value
  // raised equals that first mode, which shows that the event carries the mode after the change,
  // not before it.
  for (int i = 0; i < 3; ++i) toggle->OnToggle();
  EXPECT_EQ(toggle->BattleType(), first);
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_EQ(static_cast<int>(raised.back()), static_cast<int>(first));
  EXPECT_EQ(user->CurrentHero()->optionInfo.GetAutoBattleType(), static_cast<int>(first)) << "saved each time";
}

TEST_F(UserInputControllerTest, ARunOutPotionShowsItsDisplayItemAndAsksForMore) {
  HeroData* hero = user->CurrentHero();
  const std::vector<UIQuickSlotItemButton*>& slots = controller->QuickSlotButtons();
  ASSERT_EQ(slots.size(), 2u);
  UIQuickSlotItemButton* slot = slots[0];
  hero->equip.useable1 = 20001;
  hero->equip.useable2 = 0;
  // Using the whole count empties the stack while the slot's equipped id stays 20001. That is the
  // state under test: equipped, but none left.
  hero->inventory.UseItem(20001, hero->inventory.GetItemCount(20001));
  controller->RefreshQuickSlotButtons();
  // The slot still needs something to draw, so it holds a display item in place of a real one. The
  // cast tells the two apart.
  ASSERT_NE(dynamic_cast<const Item::FakeItemData*>(slot->Data()), nullptr);
  EXPECT_FLOAT_EQ(slot->cooltimeCorverImg->fillAmount(), 1.0f);
  EXPECT_FALSE(slot->enabled()) << "it does not tick";
  EXPECT_FALSE(slot->emptyObj->activeSelf());
  // The contrast to the first slot: with id 0 nothing is equipped, so there is no display item and
  // the empty mark shows.
  EXPECT_EQ(slots[1]->Data(), nullptr);
  EXPECT_TRUE(slots[1]->emptyObj->activeSelf());
  slot->OnClick();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetTextOrKey("slot_posion_not_enough"));
}

// The slot showed the last copy itself; once it is used up and gone, the use's event must not read it.
TEST_F(UserInputControllerTest, TheLastPotionUsedLeavesItsSlotShowingTheDisplayItem) {
  HeroData* hero = user->CurrentHero();
  UIQuickSlotItemButton* slot = controller->QuickSlotButtons().at(0);
  hero->equip.useable1 = 20001;
  hero->equip.useable2 = 0;
  hero->inventory.UseItem(20001, hero->inventory.GetItemCount(20001));
  // Exactly one copy, so the single use further down removes the item from the inventory
  // altogether.
  ASSERT_NE(hero->inventory.AddItem(20001, 1), nullptr);
  controller->RefreshQuickSlotButtons();
  // The slot holds the very object that the inventory owns, not a copy, so its pointer goes stale
  // once the last one is used.
  ASSERT_EQ(slot->Data(), hero->inventory.Get(20001));
  hero->inventory.UseItem(20001, 1);
  ASSERT_EQ(hero->inventory.Get(20001), nullptr);
  // Sent by hand after the item is gone. The slot has to refresh from the equipped id, since its
  // old pointer can no longer be followed.
  UI::UIManager::SendEventUseItem(20001);
  EXPECT_NE(dynamic_cast<const Item::FakeItemData*>(slot->Data()), nullptr);
}

// An empty skill slot shows the empty-slot frame and no icon; an equipped one its skill's icon.
TEST_F(UserInputControllerTest, AnEmptySkillSlotShowsItsEmptyFrameAndAnEquippedOneItsSkillsIcon) {
  HeroData* hero = user->CurrentHero();
  UIQuickSlotSkillButton* slot = controller->SkillSlotButtons().at(0);
  controller->RefreshSkillButtons();
  ASSERT_EQ(slot->Data(), nullptr);
  ASSERT_NE(slot->frameImamge->sprite(), nullptr);
  EXPECT_EQ(slot->frameImamge->sprite()->name, "frame_skill_empty");
  EXPECT_FALSE(slot->icon->node()->activeSelf());

  // The skill is added to the hero and then equipped in slot 0. The button shows it only after the
  // refresh that follows.
  ASSERT_TRUE(hero->activeSkill.Add(101, 1));
  ASSERT_TRUE(hero->activeSkill.SetEquipSlot(hero->level, 101, 0, false));
  controller->RefreshSkillButtons();
  ASSERT_NE(slot->Data(), nullptr);
  EXPECT_TRUE(slot->icon->node()->activeSelf());
  ASSERT_NE(slot->icon->sprite(), nullptr);
  EXPECT_EQ(slot->icon->sprite()->name, slot->Data()->Info()->icon);
  EXPECT_NE(slot->frameImamge->sprite()->name, "frame_skill_empty");
}

// A skill slot with skill 101 cooling down for 2.1 s more: whole seconds raised with the simple
// option, hundredths without it; the busy overlay's tween starts over only when it comes up.
struct CoolCase {
  // The option as it is stored: 1 shows whole seconds, 0 shows hundredths. With 2.1 seconds left,
  // the first rounds up to "3" and the second prints "2.10".
  float simply;
  const char* shown;
};
class SkillSlotCoolTest : public UserInputControllerTest, public ::testing::WithParamInterface<CoolCase> {};

TEST_P(SkillSlotCoolTest, TheLabelCountsTheCooldown) {
  HeroData* hero = user->CurrentHero();
  ASSERT_TRUE(hero->activeSkill.Add(101, 1));
  ASSERT_TRUE(hero->activeSkill.SetEquipSlot(hero->level, 101, 0, false));
  hero->optionInfo.Set(Config::SimplySkillCool, GetParam().simply);
  UIQuickSlotSkillButton* slot = controller->SkillSlotButtons().at(0);
  controller->RefreshSkillButtons();
  ASSERT_NE(slot->Data(), nullptr);
  // The skill's full cooldown must be longer than the 2.1 seconds set below, or the cover's share
  // of it would not be a fraction under 1.
  ASSERT_GT(slot->Cooltime(), 2.1f);
  CooltimeManager* cooltimes = CooltimeManager::Instance();
  // Puts the hero's skill on cooldown directly in the manager, without a real use, so the time
  // left is known exactly.
  cooltimes->OnUse(static_cast<const Character*>(MyHero()), cooltimes->activeSkillTable, 101, 2.1f);
  // Refreshed at once with no frame in between, so the label and the cover still show the full 2.1
  // seconds.
  slot->RefreshCooltimeFroce();
  EXPECT_EQ(slot->cooltimeLabel->text(), GetParam().shown);
  EXPECT_TRUE(slot->cooltimeLabel->node()->activeSelf());
  EXPECT_NEAR(slot->cooltimeCorverImg->fillAmount(), 2.1f / slot->Cooltime(), 1e-4f);

  auto* overlay = slot->skillUseLockObj->node()->GetComponent<platform::CanvasGroup>();
  slot->SetUseLock(true);
  EXPECT_TRUE(slot->skillUseLockObj->node()->activeSelf());
  EXPECT_FLOAT_EQ(overlay->alpha(), 0.2f) << "the tween starts over";
  // Stands for a tween that is part of the way through. If a repeated lock restarted it, the alpha
  // would fall back to 0.2.
  overlay->SetAlpha(0.7f);
  slot->SetUseLock(true);
  EXPECT_FLOAT_EQ(overlay->alpha(), 0.7f) << "not on every tick";
  slot->SetUseLock(false);
  EXPECT_FALSE(slot->skillUseLockObj->node()->activeSelf());
  slot->SetUseLock(true);
  EXPECT_FLOAT_EQ(overlay->alpha(), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Labels, SkillSlotCoolTest, ::testing::Values(CoolCase{1.0f, "3"}, CoolCase{0.0f, "2.10"}));

// The game's own hero: its template raises the use-skill channel that the input widget listens on.
class SkillCooldownTest : public UserInputControllerTest {
 protected:
  bool UsesTestCharacters() const override { return false; }
  // A targeted skill that every weapon can use.
  static constexpr int kAnyWeaponSkill = 106;
};

TEST_F(SkillCooldownTest, ASkillUsedThroughItsButtonCountsItsCooldownDownUntilTheSlotIsReady) {
  HeroData* hero = user->CurrentHero();
  // With auto battle off, the hero does not pick the skill on its own, so the cooldown can be put
  // down to the button.
  hero->optionInfo.Set(Config::AutoBattleType, static_cast<float>(AIBattleType::None));
  // Hundredths on the label let the test read the time left closely enough to compare it from
  // frame to frame.
  hero->optionInfo.Set(Config::SimplySkillCool, 0.0f);
  ASSERT_TRUE(hero->activeSkill.Add(kAnyWeaponSkill, 1));
  ASSERT_TRUE(hero->activeSkill.SetEquipSlot(hero->level, kAnyWeaponSkill, 0, false));
  // As the skill window's close tells the world: the hero takes the slot's skill.
  World::CurrentWorld()->OnChangeSkill(true, false);
  Frames(5);
  controller->RefreshSkillButtons();
  UIQuickSlotSkillButton* slot = controller->SkillSlotButtons().at(0);
  ASSERT_NE(slot->Data(), nullptr);
  const float full = slot->Cooltime();
  ASSERT_GT(full, 1.0f);
  EXPECT_FALSE(slot->cooltimeLabel->node()->activeSelf());
  // A monster within the skill's reach.
  Monster* target = LiveMonsters().front();
  // The target is set next to the hero and fixed, so the skill has someone to hit as soon as the
  // button is pressed.
  target->node()->SetPosition(MyHero()->node()->position() + platform::Vector3(200.0f, 0.0f, 0.0f));
  MyHero()->SetFixAttackTarget(target);
  Frames(1);

  // The tap presses the slot's key; the hero's use of the skill raises the channel a frame later.
  ASSERT_TRUE(slot->GetComponent<platform::Button>()->Click());
  // The use reaches the slot some frames after the click, so the test waits for the label, but
  // gives up after ten frames.
  for (int i = 0; i < 10 && !slot->cooltimeLabel->node()->activeSelf(); ++i) Frames(1);
  ASSERT_TRUE(slot->cooltimeLabel->node()->activeSelf()) << "the cooldown shows once the hero uses the skill";
  EXPECT_TRUE(slot->cooltimeCorverImg->node()->activeSelf());
  const float first = std::stof(slot->cooltimeLabel->text());
  // A few frames of cooldown may have passed before the label is read, so the first value may lie
  // a little below the full time but never above it.
  EXPECT_GT(first, full - 0.5f);
  EXPECT_LE(first, full);

  // It counts down with the frames, the cover draining with it, and clears when it is over.
  float last = first;
  float lastFill = slot->cooltimeCorverImg->fillAmount();
  int frames = 0;
  // A limit of 1200 frames, 20 seconds at 60 a second, so a cooldown that never ends fails the
  // checks below and does not hang the test.
  while (frames < 60 * 20) {
    Frames(1);
    ++frames;
    // Checked before the label is parsed, because the text is empty once the cooldown is over and
    // std::stof throws on an empty string.
    if (!slot->cooltimeLabel->node()->activeSelf()) break;
    const float shown = std::stof(slot->cooltimeLabel->text());
    ASSERT_LE(shown, last);
    ASSERT_LE(slot->cooltimeCorverImg->fillAmount(), lastFill);
    last = shown;
    lastFill = slot->cooltimeCorverImg->fillAmount();
  }
  EXPECT_LT(last, 0.1f) << "the label went down to the last hundredths";
  // The frames counted have to match the time first shown. A label of 5.00 would need about 300
  // frames, give or take 6.
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, first, 0.1f);
  EXPECT_EQ(slot->cooltimeLabel->text(), "");
  EXPECT_FALSE(slot->cooltimeCorverImg->node()->activeSelf());
  EXPECT_FALSE(slot->enabled()) << "the slot stops ticking";
  EXPECT_TRUE(CooltimeManager::Instance()->IsUseableSkillTime(MyHero(), slot->Data())) << "the skill is ready again";

  // Ready again: the next tap uses it and the slot ticks once more.
  Frames(30);
  ASSERT_TRUE(slot->GetComponent<platform::Button>()->Click());
  for (int i = 0; i < 10 && !slot->cooltimeLabel->node()->activeSelf(); ++i) Frames(1);
  EXPECT_TRUE(slot->cooltimeLabel->node()->activeSelf());
  // Ticking was switched off when the cooldown ended, so the new use has to switch it on again or
  // the label would stand still.
  EXPECT_TRUE(slot->enabled());
}

TEST_F(UserInputControllerTest, AnEmptySlotShowsNoBusyOverlayAndAClosedOneItsLevel) {
  UIQuickSlotSkillButton* open = controller->SkillSlotButtons().at(0);
  UIQuickSlotSkillButton* closed = controller->SkillSlotButtons().at(7);
  ASSERT_EQ(open->Data(), nullptr);
  // The lock is asked for on a slot without a skill, where it must leave the overlay hidden.
  open->SetUseLock(true);
  EXPECT_FALSE(open->skillUseLockObj->node()->activeSelf());
  EXPECT_TRUE(open->emptyObj->activeSelf());
  EXPECT_TRUE(closed->IsLock());
  // The label names the level that opens the slot. The hero is below it, so the click that follows
  // gives the level toast.
  EXPECT_EQ(closed->lockLevelLabel->text(), "lv1000");
  closed->OnClick();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetTextOrKey("slot_level_shortage"));
}

TEST_F(UserInputControllerTest, TheNextMapButtonShowsOnAFirstClearAndHidesOnItsClick) {
  platform::SceneNode* next = controller->GoToNextButtonObj();
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->activeSelf());
  // The event's number tells a first clear from a repeat: 0 must leave the button hidden and 1
  // shows it.
  Field()->stageClearEvent->Raise(0);
  EXPECT_FALSE(next->activeSelf()) << "a later clear";
  Field()->stageClearEvent->Raise(1);
  ASSERT_TRUE(next->activeSelf());
  // Calls the click handler directly. The button hides at once, with no frame needed.
  controller->OnClickGotoNextButton();
  EXPECT_FALSE(next->activeSelf());
}
}  // namespace
