// Room chat over the heroes: the battle scene online in the town with the game's own characters,
// the chat panel on the local channel, and a second player of the in-process hub in the same room.
// Its line shows in a bubble over its hero's plate, a second line replaces the first, and the
// bubble goes back to its pool three seconds after the last line.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/characters/hero_local_chat.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/map_info.h"
#include "data/constant_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "net/chat_manager.h"
#include "net/room_client_listener.h"
#include "platform/camera_rig.h"
#include "platform/rooms/room_hub.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "room_peer/room_peer.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_floating_status.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

using namespace battle_scene_test;

// Sixty steps of this length make one simulated second, and the waits below are counted in them.
constexpr float kFrame = 1.0f / 60.0f;

// The peer is built on a reference to the client, so peerClient is declared before peer and
// outlives it even when the members are destroyed without TearDown.
class ChatBubbleRoomTest : public BattleSceneTest {
 protected:
  bool UsesTestCharacters() const override { return false; }
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the next line could dereference a user that was never made.
    if (HasFatalFailure()) return;
    HeroData& hero = *user->CurrentHero();
    hero.userId = "uid-local";
    hero.name = "Local";
    // The hero stands still, so the view stays where it is.
    hero.optionInfo.Set(HeroConfigData::ConfigType::AutoBattleType, 0.0f);
    // The flag is static and is set before the network starts. TearDown puts it back so the value
    // does not carry over into other tests.
    RoomClientListener::startKeepAliveThread = false;
    // As the login does: the room's lines reach the chat from now on.
    ChatManager::Instance()->Initialize();
    net->setUserData(user);
    net->StartPhotonNetwork();
    listener = RoomClientListener::Instance();
    ASSERT_NE(listener, nullptr);
    ASSERT_NE(listener->Hub(), nullptr) << "the listener serves its own hub";

    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    platform::SceneNode* cameraNode = engine->CreateNode("Main Camera");
    cameraNode->SetPosition(MyHero()->node()->position());
    // The camera starts on the hero and is marked main, because the screen point for the peer is
    // converted through Camera::Main further down.
    cameraNode->AddComponent<platform::CameraBrain>()->orthographicSize = 100.0f;
    cameraNode->AddComponent<platform::Camera>()->isMain = true;
    overlay = UI::UIManager::Instance()->GetActiveWidget<FloatingUIWidget>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->chatBubblePool, nullptr) << "the overlay's template has the chat bubble";

    // The panel arrives through the callback, so the loop gives it up to 60 frames. The peer does
    // not exist yet, and Step skips it.
    UI::UIManager::Instance()->CreateWidgetAsync<UIChatWidget>([this](UIChatWidget* made) { panel = made; }, nullptr);
    for (int i = 0; i < 60 && panel == nullptr; ++i) Step();
    ASSERT_NE(panel, nullptr) << "the chat panel opens";
    ASSERT_EQ(panel->ChannelIndex(), 0) << "on the local channel";

    const MapInfo* town = Scene()->CurrentSceneWorld()->CurrentMapData();
    ASSERT_NE(town, nullptr);
    net->SetRooomOnlineMode(true, town);
    // Both conditions must clear before the loop ends early: the hero has a view ID and the
    // listener has finished switching mode. The limit is 120 frames, two simulated seconds.
    for (int i = 0; i < 120 && (MyHero()->ViewID() == 0 || listener->IsSwitchingMode()); ++i) Step();
    ASSERT_NE(MyHero()->ViewID(), 0) << "online in the town's room";

    // The client comes from the listener's own hub, and the join below uses the same map type and
    // number, which is what puts both players in one room.
    peerClient = listener->Hub()->CreateClient();
    peer = std::make_unique<servers::RoomPeer>(*peerClient, engine->CreateNode("peers"), "uid-aria", "Aria", 9);
    // It turns up on screen, left of the hero.
    const platform::Vector2 beside = platform::Camera::Main()->ScreenToWorldPoint(platform::Vector2{440.0f, 360.0f});
    peer->MoveTo({beside.x, beside.y, MyHero()->node()->position().z});
    ASSERT_TRUE(peer->Join(static_cast<int32_t>(town->type), town->no,
                           static_cast<uint8_t>(ConstantDataTable::TownMapMaxPlayerCount())));
    // The hero is looked up first because the plate is found by its runtime ID. The short-circuit
    // keeps the second lookup from running on a null hero.
    for (int i = 0; i < 120 && (PeerHero() == nullptr || overlay->GetStatus(PeerHero()->RuntimeID()) == nullptr); ++i)
      Step();
    ASSERT_NE(PeerHero(), nullptr) << "the second player's hero came";
    peerPlate = overlay->GetStatus(PeerHero()->RuntimeID());
    ASSERT_NE(peerPlate, nullptr) << "its plate shows";
  }
  // The peer goes before the client it refers to, and the base TearDown comes last because the
  // steps above still use its objects. The null checks matter when SetUp stopped early.
  void TearDown() override {
    peer.reset();
    peerClient.reset();
    ChatManager::Instance()->ChatDisconnect();
    ChatManager::Instance()->RegistChatBubbleController(nullptr);
    HeroLocalChat::onLocalMessage = nullptr;
    if (RoomClientListener* live = RoomClientListener::Instance()) platform::DestroyImmediate(live->node());
    RoomClientListener::startKeepAliveThread = true;
    if (net != nullptr) net->setUserData(nullptr);
    BattleSceneTest::TearDown();
  }

  // The scene's frame runs before the peer's step, so whatever the peer does in its step is met by
  // the scene on the next call.
  void Step() {
    Frames(1, kFrame);
    if (peer != nullptr) peer->Step();
  }
  // The time is summed in floats, so rounding can add a frame: 2.0 seconds takes 120 or 121 steps,
  // not fewer.
  void StepSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame) Step();
  }
  // Goes from the peer's actor number to a runtime ID in the current world, then to the character.
  // It answers null while a link is missing or the character is not a Hero, so the wait loop can
  // poll it.
  Hero* PeerHero() const {
    if (peer == nullptr) return nullptr;
    const World* world = Scene() != nullptr ? Scene()->CurrentSceneWorld() : nullptr;
    if (world == nullptr) return nullptr;
    const auto found = world->ActorNumberToRuntimeID().find(peer->ActorNumber());
    return found != world->ActorNumberToRuntimeID().end()
               ? dynamic_cast<Hero*>(CharacterManager::Instance()->Get(found->second))
               : nullptr;
  }
  static std::string Text(const UIChatBubble* bubble) {
    return bubble != nullptr && bubble->label != nullptr ? bubble->label->text() : "<none>";
  }

  RoomClientListener* listener = nullptr;
  FloatingUIWidget* overlay = nullptr;
  UIChatWidget* panel = nullptr;
  std::unique_ptr<platform::HubRoomClient> peerClient;
  std::unique_ptr<servers::RoomPeer> peer;
  UIFloatingStatus* peerPlate = nullptr;
};

TEST_F(ChatBubbleRoomTest, AnotherPlayersLineShowsOverItsHeroAndGoesThreeSecondsAfterTheLast) {
  UIFloatingStatus* ownPlate = overlay->GetStatus(MyHero()->RuntimeID());
  ASSERT_NE(ownPlate, nullptr);
  ASSERT_TRUE(peer->Chat("hello from Aria"));
  Step();
  Step();
  UIChatBubble* first = peerPlate->chatBubble;
  ASSERT_NE(first, nullptr) << "the line shows over the second player's hero";
  EXPECT_EQ(Text(first), "hello from Aria");
  EXPECT_TRUE(first->IsActive);
  EXPECT_TRUE(first->node()->activeInHierarchy());
  EXPECT_EQ(first->node()->parent(), peerPlate->bubblePosition) << "placed at the plate's bubble anchor";
  EXPECT_EQ(ownPlate->chatBubble, nullptr) << "nothing over the player's own hero";
  EXPECT_NE(panel->ShownLines().back().find("hello from Aria"), std::string::npos) << "the panel shows the line too";

  // A second line two seconds on takes the plate's bubble and counts its own three seconds.
  StepSeconds(2.0f);
  ASSERT_TRUE(peer->Chat("a line that runs on and on past the bubble"));
  Step();
  Step();
  UIChatBubble* second = peerPlate->chatBubble;
  ASSERT_NE(second, nullptr);
  // The rows hold ten characters each: "a line tha", "t runs on ", then "and o" and three dots.
  // That keeps 25 characters of the line.
  EXPECT_EQ(Text(second), "a line tha\nt runs on \nand o...") << "shortened as the bubble does";
  // The pointers must differ: the second line gets a bubble of its own and the first one is not
  // just given a new text.
  EXPECT_NE(second, first);
  EXPECT_FALSE(first->IsActive) << "the first bubble closed";
  EXPECT_FALSE(first->node()->activeSelf()) << "and went back to the pool";
  // Now about four seconds after the first line but only two after the second, so a timer left
  // over from the first would already have closed this bubble.
  StepSeconds(2.0f);
  EXPECT_EQ(peerPlate->chatBubble, second) << "still shown past the first line's three seconds";

  // This brings the second line to about 3.2 seconds, a little past its limit so that frame
  // rounding cannot decide the result.
  StepSeconds(1.2f);
  EXPECT_EQ(peerPlate->chatBubble, nullptr) << "gone three seconds after the last line";
  EXPECT_FALSE(second->IsActive);
  EXPECT_FALSE(second->node()->activeSelf()) << "back in its pool";
  EXPECT_EQ(second->node()->parent(), overlay->chatBubblePool->node());
  EXPECT_EQ(Text(second), "");
}

}  // namespace
