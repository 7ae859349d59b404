#include "core/game_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "core/game_event_channels.h"
#include "core/event_manager.h"
#include "battle/characters/game_event_helper.h"
#include "platform/engine.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;
using platform::SceneNode;

class GameEventTest : public platform_test::EngineTest {
 protected:
  template <class Channel>
  Channel* MakeChannel(const std::string& key, const std::string& name) {
    auto channel = std::make_unique<Channel>();
    channel->key = key;
    channel->name = name;
    channel->OnEnable();
    Channel* raw = channel.get();
    channels.push_back(std::move(channel));
    return raw;
  }

  // A listener on its own node, bound to `channel` before it is first enabled.
  template <class Listener, class Channel, class Callback>
  Listener* MakeListener(const std::string& nodeName, Channel* channel, Callback callback) {
    SceneNode* node = engine->CreateNode(nodeName);
    node->SetActive(false);
    auto* listener = node->AddComponent<Listener>();
    listener->gameEvent = channel;
    listener->response.push_back(callback);
    node->SetActive(true);
    return listener;
  }

  std::vector<std::unique_ptr<AddressableScriptableObject>> channels;
  std::vector<std::string> calls;
};

TEST_F(GameEventTest, PayloadFreeCopiesOfAKeyShareOneListenerList) {
  auto* first = MakeChannel<GameEvent<>>("boss_spawn", "first");
  auto* second = MakeChannel<GameEvent<>>("boss_spawn", "second");
  EXPECT_TRUE(first->IsMain());
  EXPECT_FALSE(second->IsMain());

  MakeListener<GameEventListener<>>("a", first, [&] { calls.push_back("a"); });
  MakeListener<GameEventListener<>>("b", second, [&] { calls.push_back("b"); });
  EXPECT_EQ(first->eventListeners().size(), 2u);
  EXPECT_TRUE(second->eventListeners().empty());

  second->Raise();
  first->Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(GameEventTest, PayloadCopiesOfAKeyReachEveryListenerWithTheValue) {
  auto* first = MakeChannel<GameEventInt>("boss_dead", "first");
  auto* second = MakeChannel<GameEventInt>("boss_dead", "second");
  MakeListener<GameEventIntListener>("a", first, [&](int v) { calls.push_back("a" + std::to_string(v)); });
  MakeListener<GameEventIntListener>("b", second, [&](int v) { calls.push_back("b" + std::to_string(v)); });

  second->Raise(7);
  first->Raise(8);
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "a8", "b8"}));
}

TEST_F(GameEventTest, DestroyingTheMainCopyFreesItsKeyForTheNextCopyEnabled) {
  auto main = std::make_unique<GameEventInt>();
  main->key = "warp";
  main->OnEnable();
  auto* spare = MakeChannel<GameEventInt>("warp", "spare");
  auto* listener = MakeListener<GameEventIntListener>("a", spare, [&](int v) { calls.push_back(std::to_string(v)); });

  main.reset();
  spare->Raise(1);  // the key has no main copy now: nothing happens
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(spare->IsMain());

  spare->OnEnable();
  EXPECT_TRUE(spare->IsMain());
  listener->SetEnabled(false);  // its old registration went with the destroyed copy
  listener->SetEnabled(true);
  spare->Raise(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"2"}));
}

TEST_F(GameEventTest, ADoubleRegistrationIsCalledTwiceAndOneUnregistrationRemovesOne) {
  auto* channel = MakeChannel<GameEvent<>>("k", "k");
  auto* listener = MakeListener<GameEventListener<>>("a", channel, [&] { calls.push_back("a"); });
  channel->RegistListener(listener);
  channel->Raise();
  EXPECT_EQ(calls.size(), 2u);

  channel->UnregistListener(listener);
  calls.clear();
  channel->Raise();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GameEventTest, AListenerIsRegisteredExactlyWhileEnabled) {
  auto* channel = MakeChannel<GameEventInt>("k", "k");
  auto* listener = MakeListener<GameEventIntListener>("a", channel, [&](int) { calls.push_back("a"); });
  listener->node()->SetActive(false);
  channel->Raise(1);
  EXPECT_TRUE(calls.empty());
  listener->node()->SetActive(true);
  channel->Raise(1);
  EXPECT_EQ(calls.size(), 1u);

  engine->Destroy(listener->node());
  Frames(1);
  EXPECT_TRUE(channel->eventListeners().empty());
}

TEST_F(GameEventTest, AListenerLeavesTheChannelItJoinedEvenAfterItsChannelChanged) {
  auto* first = MakeChannel<GameEventInt>("first", "first");
  auto* second = MakeChannel<GameEventInt>("second", "second");
  auto* listener = MakeListener<GameEventIntListener>("a", first, [&](int) { calls.push_back("a"); });
  listener->gameEvent = second;
  listener->SetEnabled(false);
  EXPECT_TRUE(first->eventListeners().empty());
  listener->SetEnabled(true);
  EXPECT_EQ(second->eventListeners().size(), 1u);
  engine->DestroyImmediate(listener->node());
  EXPECT_TRUE(second->eventListeners().empty());
  first->Raise(1);
  second->Raise(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(GameEventTest, CopiesOfAListenerTemplateEachRegisterThemselves) {
  auto* channel = MakeChannel<GameEventInt>("k", "k");
  auto templateRoot = SceneNode::CreateTemplate("button");
  auto* original = templateRoot->AddComponent<GameEventIntListener>();
  original->gameEvent = channel;
  original->response.push_back([&](int v) { calls.push_back(std::to_string(v)); });

  engine->Instantiate(*templateRoot);
  SceneNode* second = engine->Instantiate(*templateRoot);
  EXPECT_TRUE(std::find(channel->eventListeners().begin(), channel->eventListeners().end(), original) ==
              channel->eventListeners().end());
  channel->Raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"3", "3"}));

  engine->DestroyImmediate(second);
  EXPECT_EQ(channel->eventListeners().size(), 1u);
}

TEST_F(GameEventTest, AnEmptyKeyIsLoggedOnEveryOperationAndAnUnknownKeyIsIgnored) {
  LogCapture capture;
  auto* unnamed = MakeChannel<GameEvent<>>("", "unnamed");
  EXPECT_FALSE(unnamed->IsMain());
  MakeListener<GameEventListener<>>("a", unnamed, [&] { calls.push_back("a"); });  // registers: one log
  unnamed->Raise();                                                             // raises: another
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "key is null! name[unnamed]"));

  capture.Clear();
  GameEvent<> stray;  // never enabled, so its key has no main copy
  stray.key = "stray";
  stray.Raise();
  stray.UnregistListener(nullptr);
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(GameEventTest, AMainCopyOfAnotherChannelTypeIsNotUsed) {
  auto* ints = MakeChannel<GameEventInt>("shared", "ints");
  auto* other = MakeChannel<GameEventVector2Int>("shared", "pairs");
  MakeListener<GameEventIntListener>("a", ints, [&](int) { calls.push_back("int"); });
  MakeListener<GameEventVector2IntListener>("b", other, [&](platform::Vector2Int) { calls.push_back("pair"); });
  other->Raise({1, 2});
  ints->Raise(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"int"}));
}

TEST_F(GameEventTest, ChangingTheListenersDuringARaiseStopsItWithAnErrorToTheRaiser) {
  auto* channel = MakeChannel<GameEventInt>("k", "k");
  GameEventIntListener* third = nullptr;
  MakeListener<GameEventIntListener>("first", channel, [&](int) {
    calls.push_back("first");
    third->node()->SetActive(false);  // unregisters a listener of the channel being raised
  });
  MakeListener<GameEventIntListener>("second", channel, [&](int) { calls.push_back("second"); });
  third = MakeListener<GameEventIntListener>("third", channel, [&](int) { calls.push_back("third"); });

  EXPECT_THROW(channel->Raise(1), InvalidOperationError);
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  ASSERT_EQ(channel->eventListeners().size(), 2u);

  // A registration made by the last listener is noticed too.
  calls.clear();
  auto* late = MakeChannel<GameEvent<>>("late", "late");
  GameEventListener<>* added = nullptr;
  MakeListener<GameEventListener<>>("adder", late, [&] { late->RegistListener(added); });
  added = MakeListener<GameEventListener<>>("added", late, [&] { calls.push_back("added"); });
  added->node()->SetActive(false);
  EXPECT_THROW(late->Raise(), InvalidOperationError);
}

TEST_F(GameEventTest, ARaiseInsideAFrameIsContainedByTheEngine) {
  auto* channel = MakeChannel<GameEvent<>>("k", "k");
  GameEventListener<>* other = nullptr;
  MakeListener<GameEventListener<>>("a", channel, [&] { other->node()->SetActive(false); });
  other = MakeListener<GameEventListener<>>("b", channel, [&] { calls.push_back("b"); });

  class Raiser : public platform::Component {
   public:
    GameEvent<>* channel = nullptr;
    void Update() override {
      if (channel) channel->Raise();
      channel = nullptr;
    }
  };
  engine->CreateNode("raiser")->AddComponent<Raiser>()->channel = channel;
  LogCapture capture;
  Frames(2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(capture.Contains(LogLevel::Exception, "Collection was modified; enumeration operation may not execute."));
}

TEST_F(GameEventTest, TheEquipmentChannelRefillsOnePayloadAndThePetChannelPacksItsRecord) {
  auto* equip = MakeChannel<GameEventEquipItem>("equip", "equip");
  std::vector<GameEventEquipItemInfo*> seen;
  std::vector<EquipSlot> slots;
  MakeListener<GameEventEquipItemListener>("a", equip, [&](GameEventEquipItemInfo* info) {
    seen.push_back(info);
    slots.push_back(info->slotType);
  });
  equip->Raise(EquipSlot::Weapon, nullptr);
  equip->Raise(EquipSlot::Boot, nullptr);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], seen[1]);
  EXPECT_EQ(slots, (std::vector<EquipSlot>{EquipSlot::Weapon, EquipSlot::Boot}));

  auto* pet = MakeChannel<GameEventPet>("pet", "pet");
  PetEventData got;
  MakeListener<GameEventPetListener>("b", pet, [&](PetEventData data) { got = data; });
  pet->Raise("hero-1", 12);
  EXPECT_EQ(got.userId, "hero-1");
  EXPECT_EQ(got.petNo, 12);
}

class Caster : public Character {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return nullptr; }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
  CharacterType Type() const override { return CharacterType::Monster; }
  bool OnUpdate(float) override { return false; }
};

TEST_F(GameEventTest, TheHelperPacksOwnerAndRankPairs) {
  auto* channel = MakeChannel<GameEventVector2Int>("mp", "mp");
  std::vector<platform::Vector2Int> got;
  MakeListener<GameEventVector2IntListener>("a", channel, [&](platform::Vector2Int v) { got.push_back(v); });
  auto* caster = engine->CreateNode("caster")->AddComponent<Caster>();
  caster->SetRuntimeID(42);

  GameEventHelper::Raise(channel, caster, -30);
  GameEventHelper::Raise(channel, RankType::combat, 5);
  GameEventHelper::Raise(nullptr, caster, 1);
  GameEventHelper::Raise(channel, nullptr, 1);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(GameEventHelper::GetTargetID(got[0]), 42);
  EXPECT_EQ(GameEventHelper::GetValue(got[0]), -30);
  EXPECT_EQ(GameEventHelper::GetRankType(got[1]), RankType::combat);
  EXPECT_EQ(GameEventHelper::GetRank(got[1]), 5);
}

TEST_F(GameEventTest, TheEventManagerIsAKeptSceneSingleton) {
  EventManager* manager = EventManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->name(), "EventManager");
  EXPECT_TRUE(manager->node()->IsKeptAcrossLoads());
}

}  // namespace
