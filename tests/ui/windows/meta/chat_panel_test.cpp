// The chat panel as the battle screen opens it on the town, from its real template, over a chat
// hub of the test's own with a second client on it: the show button and the chat key behind the
// level gate, the board height from the drag handle (kept between 200 and 800, stored on release,
// the next opening tweening to it), the back key, the send checks in order with the delay, the
// refused sends, and a peer's markup shown as text in the lines and the preview.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/input_event_data.h"
#include "model/player/hero_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_manager.h"
#include "net/chat_message.h"
#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/chat/chat_hub.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/meta/ui_chat_extend.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

using namespace battle_scene_test;

constexpr int kTown = 1;
constexpr const char* kRegion = "asia";

// A second player's client on the hub: what it hears, and what it says.
class PeerListener : public platform::IChatClientListener {
 public:
  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override {}
  void OnDisconnected() override {}
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&, const std::vector<std::string>& messages) override {
    heard.insert(heard.end(), messages.begin(), messages.end());
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}
  std::vector<std::string> heard;
};

class ChatPanelTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    previousService = platform::ChatService::SetCurrent(&hub);
    BattleSceneTest::SetUp();
    UseSampleEnglishTexts();
    engine->dispatcher().SetLockstep(true);
    hero().level = 10;
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    // The scene's own event system when the UI root has one; the load leaves no other.
    events = platform::EventSystem::current();
    if (events == nullptr) events = engine->CreateNode("EventSystem")->AddComponent<platform::EventSystem>();
    Frames(3);
    panel = UI::UIManager::Instance()->GetActiveWidget<UIChatWidget>();
    ASSERT_NE(panel, nullptr) << "the battle screen opens the chat panel on the town";
    peer = hub.CreateHubClient(peerListener);
    peer->SetChatRegion(kRegion);
  }
  void TearDown() override {
    peer.reset();
    BattleSceneTest::TearDown();
    // The panel's chat client goes while the hub is still here.
    engine.reset();
    platform::ChatService::SetCurrent(previousService);
  }

  // Frames, the peer served each frame.
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      peer->Service();
    }
  }
  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 16.0f) {
      Frames(1, 1.0f / 16.0f);
      peer->Service();
    }
  }
  // The peer signs in as the service names a player: its user id, "_" and its name.
  void ConnectPeer(const std::string& channel, const std::string& sender = "u2_Lee") {
    ASSERT_TRUE(peer->Connect(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), sender));
    peer->Service();
    ASSERT_TRUE(peer->Subscribe({channel}, 0));
    peer->Service();
  }
  // The panel on channel 1, as the drop-down picks it.
  void JoinChannel1() {
    panel->DropdownChannel()->onValueChanged.Invoke(1);
    Run(5);
    ASSERT_EQ(panel->ShownLines(), (std::vector<std::string>{"Connected to channel Channel 1."}));
  }
  platform::SceneNode* Part(const char* path) const { return panel->node()->Find(path); }
  bool Shown(const char* path) const {
    const platform::SceneNode* node = Part(path);
    return node != nullptr && node->activeInHierarchy();
  }
  void ClickShow() {
    auto* button = Part("FrameHide/BtnShow")->GetComponent<platform::Button>();
    ASSERT_TRUE(button->Click());
    Frames(1);
  }
  float BoardHeight() const { return panel->ChatBoard()->rect().height; }
  // Types the text and presses send.
  void Send(const std::string& text) {
    panel->InputMessage()->SetText(text);
    ASSERT_TRUE(panel->BtnSend()->Click());
    Run(2);
  }
  std::string LastToast() const {
    const std::vector<std::string> toasts = Toasts();
    return toasts.empty() ? std::string() : toasts.back();
  }
  // A press on the drag handle, a move of dy and a release.
  void Drag(float dy) {
    platform::SceneNode* handle = Part("Board/Extend");
    ASSERT_NE(handle, nullptr);
    const platform::Rect at = platform::ScreenRect(*handle->GetComponent<platform::RectTransform>());
    const platform::Vector2 start = at.center();
    events->InjectMouseDown(start);
    Frames(1);
    ASSERT_TRUE(handle->GetComponent<UIChatExtend>()->IsMoving());
    events->InjectMouseMove({start.x, start.y + dy});
    Frames(1);
    events->InjectMouseUp({start.x, start.y + dy});
    Frames(1);
  }

  platform::ChatHub hub;
  platform::ChatService* previousService = nullptr;
  platform::EventSystem* events = nullptr;
  PeerListener peerListener;
  std::unique_ptr<platform::HubChatClient> peer;
  UIChatWidget* panel = nullptr;
};

TEST_F(ChatPanelTest, TheShowButtonOpensTheBoardFromLevelTenAndTheBackKeyClosesIt) {
  // Closed, the panel shows only its preview and the show button, and leaves the back key alone.
  EXPECT_TRUE(Shown("FrameHide/BtnShow"));
  EXPECT_FALSE(Shown("Board"));
  EXPECT_TRUE(panel->IgnoreEscapeKey());

  hero().level = 9;
  ClickShow();
  EXPECT_EQ(LastToast(), "Unlocks at Lv.10");
  EXPECT_FALSE(panel->IsShow());
  EXPECT_FALSE(Shown("Board"));

  // With no stored height the board opens at its template height.
  hero().level = 10;
  ASSERT_FALSE(platform::Preferences::HasKey(UIChatWidget::CHAT_BOARD_HEIGHT_KEY));
  ClickShow();
  RunSeconds(0.5f);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(Shown("Board"));
  EXPECT_TRUE(Shown("FrameShow"));
  EXPECT_FALSE(Shown("FrameHide"));
  EXPECT_FLOAT_EQ(BoardHeight(), 300.0f);
  EXPECT_FALSE(panel->IgnoreEscapeKey());

  // The back key runs the hide button: the board goes and the collapsed frame comes back.
  panel->OnClickClose();
  EXPECT_FALSE(panel->IsShow());
  EXPECT_FALSE(Shown("Board"));
  EXPECT_TRUE(Shown("FrameHide/BtnShow"));
  EXPECT_TRUE(panel->IgnoreEscapeKey());
  panel->OnClickClose();
  EXPECT_FALSE(panel->IsShow()) << "a closed board does not take the back key";
}

TEST_F(ChatPanelTest, TheChatKeyOpensTheBoardAndFocusesTheFieldAndWhileOpenOnlyFocuses) {
  InputEventData chat;
  chat[KeyType::Chatting] = true;
  InputEventData other;
  other[KeyType::Attack] = true;

  panel->OnInputEvent(other);
  EXPECT_FALSE(panel->IsShow());
  panel->OnInputEvent(chat);
  Frames(1);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(panel->InputMessage()->isFocused());
  EXPECT_TRUE(UIChatWidget::isFocusedChatInputField()) << "the game takes no keys while the field has the focus";

  // Open already: the key only gives the focus back.
  panel->InputMessage()->DeactivateInputField();
  Frames(1);
  EXPECT_FALSE(UIChatWidget::isFocusedChatInputField());
  const size_t toasts = Toasts().size();
  panel->OnInputEvent(chat);
  Frames(1);
  EXPECT_TRUE(panel->IsShow());
  EXPECT_TRUE(panel->InputMessage()->isFocused());
  EXPECT_EQ(Toasts().size(), toasts);

  // Hiding the board ends the typing.
  panel->HideBoard();
  Frames(1);
  EXPECT_FALSE(UIChatWidget::isFocusedChatInputField());
}

TEST_F(ChatPanelTest, TheHandleKeepsTheBoardBetween200And800AndTheNextOpeningTweensToTheStoredHeight) {
  struct Case {
    float dy;
    float height;
  };
  const Case cases[] = {{-150.0f, 200.0f}, {600.0f, 800.0f}, {150.0f, 450.0f}};
  for (const Case& c : cases) {
    ClickShow();
    RunSeconds(0.5f);
    panel->ChatBoard()->SetSizeDelta({560.0f, 300.0f});
    Drag(c.dy);
    EXPECT_FLOAT_EQ(BoardHeight(), c.height) << c.dy;
    EXPECT_FLOAT_EQ(platform::Preferences::GetFloat(UIChatWidget::CHAT_BOARD_HEIGHT_KEY), c.height) << c.dy;
    EXPECT_FLOAT_EQ(panel->ChatBoard()->rect().width, 560.0f) << "the width stays";
    panel->HideBoard();
  }

  // Reopened from another height, the board rings about the stored 450 and settles there.
  panel->ChatBoard()->SetSizeDelta({560.0f, 300.0f});
  ClickShow();
  float highest = 0.0f;
  for (int i = 0; i < 8; ++i) {
    RunSeconds(1.0f / 16.0f);
    highest = std::max(highest, BoardHeight());
  }
  EXPECT_GT(highest, 450.0f) << "an elastic ease overshoots";
  EXPECT_FLOAT_EQ(BoardHeight(), 450.0f);
}

TEST_F(ChatPanelTest, SendsPassTheChecksInOrderAndTheDelayRefusesASecondSend) {
  ConnectPeer("channel_1");
  JoinChannel1();
  ClickShow();

  Send("");
  EXPECT_TRUE(peerListener.heard.empty()) << "an empty text sends nothing";

  Send("hello");
  ASSERT_EQ(peerListener.heard.size(), 1u);
  EXPECT_NE(peerListener.heard[0].find("\"hello\""), std::string::npos) << peerListener.heard[0];
  EXPECT_EQ(panel->InputMessage()->text(), "") << "a sent text leaves the field";
  EXPECT_FALSE(panel->EnableSend());

  // The same text within the 3 s: refused with the delay, the field emptied.
  Send("hello");
  EXPECT_EQ(LastToast(), "Please try again in 3 seconds.");
  EXPECT_EQ(panel->InputMessage()->text(), "");
  EXPECT_EQ(peerListener.heard.size(), 1u);

  // A character outside the allowed set, once the delay is over.
  RunSeconds(3.0f);
  EXPECT_TRUE(panel->EnableSend());
  Send("hi <b>you</b>");
  EXPECT_EQ(LastToast(), "Special characters cannot be used.");
  EXPECT_EQ(panel->InputMessage()->text(), "");
  EXPECT_EQ(peerListener.heard.size(), 1u);

  // The field's end of editing sends as the button does.
  panel->InputMessage()->ActivateInputField();
  panel->InputMessage()->SetText("again");
  panel->InputMessage()->DeactivateInputField();
  Run(2);
  EXPECT_EQ(peerListener.heard.size(), 2u);
}

TEST_F(ChatPanelTest, ARefusedSendClearsTheLinesAndKeepsTheText) {
  // 4: the last ping closed the chat for this player.
  ConnectPeer("channel_1");
  JoinChannel1();
  ClickShow();
  Game::Network::Server::PingResponse ping;
  ping.closeChat = true;
  server->SetPing(ping);
  bool pinged = false;
  net->ForcePing([&](bool) { pinged = true; });
  for (int i = 0; i < 2000 && !(pinged && !net->IsRequestInFlight()); ++i) Frames(1);
  ASSERT_TRUE(net->LastPingData().has_value() && net->LastPingData()->closeChat);
  Send("hello");
  EXPECT_EQ(LastToast(), "You are banned from chat.");
  EXPECT_TRUE(panel->ShownLines().empty());
  EXPECT_EQ(panel->InputMessage()->text(), "hello");
  EXPECT_TRUE(panel->EnableSend()) << "a failed send starts no delay";
  EXPECT_TRUE(peerListener.heard.empty());

  // 2: no chat connection (the chat application id is missing, so the client cannot connect).
  server->SetPing(Game::Network::Server::PingResponse{});
  pinged = false;
  net->ForcePing([&](bool) { pinged = true; });
  for (int i = 0; i < 2000 && !(pinged && !net->IsRequestInFlight()); ++i) Frames(1);
  ASSERT_FALSE(net->LastPingData()->closeChat);
  const std::string appId = ChatClientListener::chatAppSettings().appIdChat;
  ChatClientListener::chatAppSettings().appIdChat.clear();
  panel->DropdownChannel()->onValueChanged.Invoke(2);
  Run(3);
  Send("hello");
  ChatClientListener::chatAppSettings().appIdChat = appId;
  EXPECT_EQ(panel->ShownLines(), (std::vector<std::string>{"Disconnected from the chat server."}));
  EXPECT_EQ(panel->InputMessage()->text(), "hello");
  EXPECT_TRUE(panel->EnableSend());
}

TEST_F(ChatPanelTest, APeersMarkupShowsAsTextInTheLinesAndThePreview) {
  // The peer's client checks nothing: it sends markup in its name and its text.
  ConnectPeer("channel_1", "u2_<color=red>Lee</color>");
  JoinChannel1();
  UserChatMessage line;
  line.userId = "u2";
  line.name = "<color=red>Lee</color>";
  line.message = "<b>big</b></noparse><size=90>";
  ASSERT_TRUE(peer->PublishMessage("channel_1", nlohmann::ordered_json(line).dump()));
  peer->Service();
  Run(5);
  const std::string shown =
      "<noparse><color=red>Lee</color></noparse> : <noparse><b>big</b><size=90></noparse>";
  ASSERT_FALSE(panel->ShownLines().empty());
  EXPECT_EQ(panel->ShownLines().back(), shown);
  EXPECT_EQ(panel->Preview()->Text(), shown);
  // Both labels are rich text: only the span keeps the markup inert.
  EXPECT_TRUE(panel->Preview()->label->richText());
}

}  // namespace
