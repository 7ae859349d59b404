/*
 * Checks how a button's badge follows the marks set on a new-mark channel. Each test marks codes
 * with SetNew and reads the badge of handlers that listen to the same channel. A handler gets its
 * state in two ways: from the stored mark when it is enabled or given another type, and from
 * raises while it is listening. Marking a sub code can also raise its main code, so a main handler
 * stands for the sub marks below it.
 */
#include "ui/hud/ui_new_mark_handler.h"

#include <gtest/gtest.h>

#include "core/game_event_new_mark.h"
#include "platform/engine_fixture.h"

namespace {

using Type = UINewMarkHandler::Type;
using platform::SceneNode;

class UINewMarkHandlerTest : public platform_test::EngineTest {
 protected:
  UINewMarkHandlerTest() {
    channel.key = "new_mark";
    channel.OnEnable();
  }

  // A button with a badge child, following `type`.
  UINewMarkHandler* MakeHandler(Type type) {
    // The button is inactive until the channel, type and badge are set, because enabling the
    // handler already reads the stored mark of its type.
    SceneNode* button = engine->CreateNode("button");
    button->SetActive(false);
    SceneNode* badge = button->CreateChild("badge");
    auto* handler = button->AddComponent<UINewMarkHandler>();
    handler->gameEvent = &channel;
    handler->type = type;
    handler->newObj = badge;
    button->SetActive(true);
    return handler;
  }

  GameEventNewMark channel;
};

TEST_F(UINewMarkHandlerTest, TheBadgeFollowsItsMarkAndTheMainMarkRaise) {
  auto* weapon = MakeHandler(Type::BottomInventoryWeapon);
  auto* inventory = MakeHandler(Type::BottomInventory);
  auto* armor = MakeHandler(Type::BottomInventoryArmor);
  EXPECT_FALSE(weapon->enable_badge());

  channel.SetNew(Type::BottomInventoryWeapon, true, true);
  EXPECT_TRUE(weapon->enable_badge());
  EXPECT_TRUE(inventory->enable_badge());  // from the raise of the main type
  // The armor handler shares the main type with the weapon one, but a raise of the main type does
  // not light its siblings.
  EXPECT_FALSE(armor->enable_badge());

  channel.SetNew(Type::BottomInventoryWeapon, false, true);
  EXPECT_FALSE(weapon->enable_badge());
  EXPECT_FALSE(inventory->enable_badge());
}

TEST_F(UINewMarkHandlerTest, EnablingReadsTheStoredMarkAndDisablingHidesTheBadge) {
  // The mark is set before any handler exists, so the badge below can come from nothing but the
  // stored state, here the main mark that the daily mark turned on.
  channel.SetNew(Type::TopQuestDaily, true, false);
  auto* quest = MakeHandler(Type::TopQuest);
  EXPECT_TRUE(quest->enable_badge());

  quest->SetEnabled(false);
  EXPECT_FALSE(quest->enable_badge());
  channel.SetNew(Type::TopQuest, true, true);  // not listening while disabled
  EXPECT_FALSE(quest->enable_badge());
  quest->SetEnabled(true);
  EXPECT_TRUE(quest->enable_badge());
}

TEST_F(UINewMarkHandlerTest, AHandlerOfTypeNoneMirrorsEveryRaise) {
  auto* any = MakeHandler(Type::None);
  channel.SetNew(Type::TopPet, true, true);
  EXPECT_TRUE(any->enable_badge());
  // The badge takes the value of the latest raise, so clearing TopBag hides it although TopPet is
  // still marked.
  channel.SetNew(Type::TopBag, false, true);
  EXPECT_FALSE(any->enable_badge());
}

TEST_F(UINewMarkHandlerTest, RefreshTypeSwitchesTheMarkFollowed) {
  channel.SetNew(Type::TopEvent, true, false);
  auto* handler = MakeHandler(Type::TopPost);
  EXPECT_FALSE(handler->enable_badge());
  handler->RefreshType(Type::TopEvent);
  EXPECT_TRUE(handler->enable_badge());
  // Switching to None hides the badge at once, even though TopEvent stays marked; None shows
  // nothing until the next raise.
  handler->RefreshType(Type::None);
  EXPECT_FALSE(handler->enable_badge());

  channel.SetNew(Type::TopPost, true, true);
  EXPECT_TRUE(handler->enable_badge());  // None follows every raise
}

TEST_F(UINewMarkHandlerTest, ACopyOfALiveHandlerBindsOnlyItsOwnResponse) {
  auto* original = MakeHandler(Type::TopPet);
  ASSERT_EQ(original->response.size(), 1u);
  SceneNode* copyNode = engine->Instantiate(*original->node());
  auto* copy = copyNode->GetComponent<UINewMarkHandler>();
  ASSERT_NE(copy, nullptr);
  // A copied response on top of the copy's own would make two here, and a raise on the copy would
  // then reach the original as well.
  EXPECT_EQ(copy->response.size(), 1u);
  EXPECT_EQ(copy->type, Type::TopPet);
  // The original and the copy are each registered once on the channel.
  EXPECT_EQ(channel.eventListeners().size(), 2u);
}

TEST_F(UINewMarkHandlerTest, ASubCodeHandlerFollowsItsOwnCodeOnlyAndTheMainHandlerTheMainRaise) {
  auto* daily = MakeHandler(Type::TopQuestDaily);  // 146
  auto* quest = MakeHandler(Type::TopQuest);       // 18
  channel.SetNew(Type::TopQuestRepeat, true, true);  // raises 274, then 18
  EXPECT_FALSE(daily->enable_badge());
  EXPECT_TRUE(quest->enable_badge());
  channel.SetNew(Type::TopQuestDaily, true, true);  // the main state is unchanged: 146 only
  EXPECT_TRUE(daily->enable_badge());
  // Clearing the repeat mark leaves the daily one set, so neither the daily handler nor the main
  // one may go dark.
  channel.SetNew(Type::TopQuestRepeat, false, true);
  EXPECT_TRUE(daily->enable_badge());
  EXPECT_TRUE(quest->enable_badge()) << "the main mark stays new while a sub mark is";
}

}  // namespace
