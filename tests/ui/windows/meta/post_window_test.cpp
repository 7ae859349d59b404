// The mailbox over the battle scene's loopback game server: the list as the server keeps it, rows
// with their title, quantity and time, takes of one mail and of all granting only after a Success
// reply (then logged as "우편", saved and toasted), failed takes granting nothing, the close badge,
// the content lock and the shortcut.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/game_event_channels.h"
#include "core/game_event_new_mark.h"
#include "core/keyed_channel.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "net/server_responses.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "support/buffed_my_character.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/meta/mail_data.h"
#include "ui/windows/meta/post_window.h"
#include "ui/windows/meta/game_server_fixture.h"
#include "ui/windows/meta/ui_post_list_item.h"

namespace {

using namespace battle_scene_test;
using namespace std::chrono_literals;
using S = Game::Network::Server::MailResponse;

constexpr int64_t kNow = 1798718400;  // 2026-12-31 12:00 UTC
constexpr int32_t kGold = 10001, kGem = 10002, kUpgradeGem = 10003, kPet = 90002, kSword = 30520;

S Mail(std::string mid, std::string con, int32_t qty, Game::Network::Server::IntArrays items, int32_t etime = kNow + 3 * 3600) {
  S mail;
  mail.mid = std::move(mid);
  mail.con = std::move(con);
  mail.qty = qty;
  mail.items = std::move(items);
  mail.etime = etime;
  return mail;
}

class PostWindowTest : public game_server_test::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    PostWindow::ResetLoading();
    UseSampleEnglishTexts();
    net->UpdateServerTime(kNow);
    // An account of this device, so that the token names the mail's owner.
    ASSERT_TRUE(SignIn("pot-post"));
    ASSERT_TRUE(net->accessToken.has_value());
    bool pinged = false;
    net->ForcePing([&](bool) { pinged = true; });
    ASSERT_TRUE(Until([&] { return pinged && !net->IsRequestInFlight(); }));
    ASSERT_TRUE(net->LastPingData().has_value());
    server->ClearReceived();
  }
  void TearDown() override {
    PostWindow::ResetLoading();
    GameServerTest::TearDown();
  }

  void Add(const S& mail) { server->AddMail(NetworkManager::GetUUID(), mail); }

  // Opens the mailbox and waits for its list.
  PostWindow* Open() {
    const int asked = Requests("mail/get");
    PostWindow::Show();
    EXPECT_TRUE(Until([&] { return Requests("mail/get") == asked + 1 && !net->IsRequestInFlight(); }));
    Frames(2);
    auto* window = UI::UIManager::Instance()->GetActiveWidget<PostWindow>();
    EXPECT_NE(window, nullptr);
    return window;
  }
  // Presses a take and waits for its reply.
  void Take(PostWindow* window, const std::function<void()>& press) {
    const int taken = Requests("mail/take");
    press();
    ASSERT_TRUE(Until([&] { return Requests("mail/take") == taken + 1 && !net->IsRequestInFlight(); }));
    Frames(2);
    (void)window;
  }
  static void Click(platform::SceneNode* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->activeInHierarchy());
    auto* button = node->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Click());
  }
  static std::vector<UIPostListItem*> Shown(PostWindow* window) {
    std::vector<UIPostListItem*> rows;
    for (UIPostListItem* row : window->Rows())
      if (row->node()->activeInHierarchy()) rows.push_back(row);
    return rows;
  }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  std::vector<json> PostLogs() {
    std::vector<json> out;
    for (const auto& stored : server->GameLogs())
      if (stored.body["content"] == "우편") out.push_back(stored.body);
    return out;
  }
  bool WaitForPostLog() {
    return Until([&] { return !PostLogs().empty(); });
  }
  int64_t Wealth(GoodsType goods) { return hero().wealth.Get(goods); }
  bool Toasted(const std::string& text) {
    for (const std::string& toast : Toasts())
      if (toast == text) return true;
    return false;
  }
};

TEST_F(PostWindowTest, AnEmptyListShowsNothingAndTheDisabledTakeAllSaysSo) {
  PostWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Shown(window).empty());
  ASSERT_NE(window->txtNoMail, nullptr);
  EXPECT_TRUE(window->txtNoMail->node()->activeInHierarchy());
  EXPECT_EQ(window->txtNoMail->text(), "Your mailbox is empty.");
  EXPECT_FALSE(window->objBtnGetAllEnable->activeInHierarchy());
  Click(window->objBtnGetAllDisable);
  Frames(2);
  EXPECT_TRUE(Toasted("Nothing to receive"));
  EXPECT_EQ(Requests("mail/take"), 0);
}

// Titles by key or as the server's own text (inert), the quantity from 2, the time left written once.
TEST_F(PostWindowTest, RowsShowTheTitleItsQuantityAndTheTimeLeft) {
  Add(Mail("m1", "post_title_welcome", 1, {{kGold, 10}}));
  Add(Mail("m2", "post_title_welcome", 2, {{kGold, 10}}));
  Add(Mail("m3", "<color=red>Free</color></noparse><b>gems", 1, {{kGem, 1}}, kNow + 2 * 86400 + 60));
  Add(Mail("m4", "Plain words", 3, {{kGem, 1}}));
  PostWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const std::vector<UIPostListItem*> rows = Shown(window);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(Text(rows[0]->txtTitle), "Welcome gift");
  EXPECT_EQ(Text(rows[1]->txtTitle), "Welcome gift (x2)");
  EXPECT_EQ(Text(rows[2]->txtTitle), "<noparse><color=red>Free</color><b>gems</noparse>");
  EXPECT_EQ(Text(rows[3]->txtTitle), "<noparse>Plain words</noparse> (x3)");
  EXPECT_EQ(Text(rows[0]->txtTime), "03:00 left");
  EXPECT_FALSE(rows[0]->txtMessage->node()->activeInHierarchy());
  EXPECT_NE(Text(rows[2]->txtTime).find("2"), std::string::npos);
  // The label does not count down while the window is open.
  net->UpdateServerTime(kNow + 600);
  Frames(5);
  EXPECT_EQ(Text(rows[0]->txtTime), "03:00 left");
  EXPECT_TRUE(window->objBtnGetAllEnable->activeInHierarchy());
  EXPECT_FALSE(window->txtNoMail->node()->activeInHierarchy());
}

TEST(MailDataTest, InnerArraysUnderTwoElementsAreSkippedAndExtraElementsIgnored) {
  const MailData data = MailData::From(Mail("m", "t", 2, {{kGold}, {kGem, 5, 99}, {}, {kPet, 1}}, 77));
  ASSERT_EQ(data.listItem.size(), 2u);
  EXPECT_EQ(data.listItem[0].id, kGem);
  EXPECT_EQ(data.listItem[0].count, 5);
  EXPECT_EQ(data.listItem[1].id, kPet);
  EXPECT_EQ(data.mid, "m");
  EXPECT_EQ(data.qty, 2);
  EXPECT_EQ(data.endTime, 77);
  EXPECT_TRUE(data.msg.empty());
}

// One mail: nothing is granted before the Success reply; then its items are granted, logged as
// "우편", saved at once and toasted one per frame, and the list is the server's list of mails left.
TEST_F(PostWindowTest, ATakeGrantsItsMailOnlyAfterTheSuccessReply) {
  Add(Mail("m1", "post_title_welcome", 2, {{kGold, 500}, {kGem, 7, 1}}));
  Add(Mail("m2", "post_title_event", 1, {{kGold, 1}}));
  PostWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const int64_t gold = Wealth(GoodsType::Gold), gem = Wealth(GoodsType::Gem);
  const size_t savesBefore = saved.size();
  server->SetReplyDelay(300ms);
  Shown(window).at(0)->OnBtnGet();
  Frames(3);
  EXPECT_EQ(Wealth(GoodsType::Gold), gold);  // not before the reply
  server->SetReplyDelay(0ms);
  ASSERT_TRUE(Until([&] { return Requests("mail/take") == 1 && !net->IsRequestInFlight(); }));
  Frames(1);
  EXPECT_EQ(Wealth(GoodsType::Gold), gold + 500);
  EXPECT_EQ(Wealth(GoodsType::Gem), gem + 7);
  EXPECT_EQ(server->ReceivedRequests().back().body["mid"], "m1");
  ASSERT_EQ(window->Mails().size(), 1u);
  EXPECT_EQ(window->Mails()[0].mid, "m2");
  EXPECT_EQ(Shown(window).size(), 1u);
  // One toast per frame, in grant order.
  Frames(3);
  EXPECT_TRUE(Toasted("Received <color=#ffffff>Gold</color> x500 by mail."));
  EXPECT_TRUE(Toasted("Received <color=#ffffff>Gem</color> x7 by mail."));
  EXPECT_TRUE(Until([&] { return saved.size() > savesBefore; }));
  ASSERT_TRUE(WaitForPostLog());
  ASSERT_EQ(PostLogs().size(), 1u);
  EXPECT_NE(PostLogs()[0].dump().find("Welcome gift"), std::string::npos);

  // Taken once: the next opening lists only the mail left.
  window->OnClickClose();
  Frames(3);
  window = Open();
  ASSERT_EQ(window->Mails().size(), 1u);
  EXPECT_EQ(window->Mails()[0].mid, "m2");
}

// Take-all: one "all" request; a second press before its reply does nothing; every item of every
// listed mail is granted once, unknown item numbers and counts below one grant nothing.
TEST_F(PostWindowTest, TakeAllIsOneRequestGrantingEachItemOnce) {
  Add(Mail("m1", "post_title_welcome", 1, {{kGold, 100}}));
  Add(Mail("m2", "post_title_event", 1, {{kGold, 20}, {kUpgradeGem, 3}, {424242, 5}, {kGem, -50}}));
  Add(Mail("m3", "post_title_event", 1, {{kGem}, {kGem, 4, 9}}));
  PostWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const int64_t gold = Wealth(GoodsType::Gold), gem = Wealth(GoodsType::Gem), upgrade = Wealth(GoodsType::UpgradeGem);
  server->SetReplyDelay(200ms);
  Click(window->objBtnGetAllEnable);
  EXPECT_TRUE(window->Busy());
  window->OnClickGetAllEnable();
  server->SetReplyDelay(0ms);
  ASSERT_TRUE(Until([&] { return !window->Busy() && !net->IsRequestInFlight(); }));
  Frames(5);
  EXPECT_EQ(Requests("mail/take"), 1);
  EXPECT_EQ(server->ReceivedRequests().back().body["mid"], "all");
  EXPECT_EQ(Wealth(GoodsType::Gold), gold + 120);
  EXPECT_EQ(Wealth(GoodsType::UpgradeGem), upgrade + 3);
  EXPECT_EQ(Wealth(GoodsType::Gem), gem + 4);
  EXPECT_EQ(window->RewardInfos().size(), 4u);
  EXPECT_TRUE(window->Mails().empty());
  EXPECT_TRUE(window->txtNoMail->node()->activeInHierarchy());
  ASSERT_TRUE(WaitForPostLog());
  EXPECT_EQ(PostLogs().size(), 1u);
}

// A new pet raises the pet event and the combat-power check (the hero character's stat refresh)
// is skipped, though a new item came too; new items alone refresh the hero character.
TEST_F(PostWindowTest, ANewPetRaisesItsEventAndSkipsTheCombatPowerCheck) {
  auto* channel = KeptChannelOf<GameEventPet>("pet_add");
  channel->OnEnable();
  std::vector<int> pets;
  platform::SceneNode* node = engine->CreateNode("pet listener");
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventPetListener>();
  listener->gameEvent = channel;
  listener->response.push_back([&](PetEventData data) {
    EXPECT_EQ(data.userId, hero().userId);
    pets.push_back(data.petNo);
  });
  node->SetActive(true);

  struct Case {
    const char* name;
    Game::Network::Server::IntArrays items;
    std::vector<int> pets;
    bool refreshed;
  };
  const std::vector<Case> cases = {{"pet and sword", {{kSword, 1}, {kPet, 1}}, {2}, false},
                                   {"sword alone", {{kSword + 1, 1}}, {}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pets.clear();
    ASSERT_FALSE(hero().inventory.HasItem(c.items[0][0]));
    test_support::BuffedMyCharacter character(*engine, hero());
    Add(Mail(std::string("m-") + c.name, "post_title_pet", 1, c.items));
    PostWindow* window = Open();
    ASSERT_NE(window, nullptr);
    Take(window, [&] { Shown(window).at(0)->OnBtnGet(); });
    EXPECT_EQ(pets, c.pets);
    EXPECT_TRUE(hero().inventory.HasItem(c.items[0][0]));
    // Only a refresh of the character counts its buff in the hero's stats.
    EXPECT_EQ(character.BuffInMaxHp() == test_support::BuffedMyCharacter::kMaxHpBuff, c.refreshed);
    window->OnClickClose();
    Frames(3);
  }
  EXPECT_TRUE(hero().petInfo.HasPet(2));
  node->SetActive(false);
}

TEST_F(PostWindowTest, ClosingHandsTheMailBadgeBack) {
  for (const bool left : {true, false}) {
    SCOPED_TRACE(left);
    if (left) Add(Mail("m-left", "post_title_event", 1, {{kGold, 1}}));
    UI::UIManager::SendEventNewMark(NewMarkType::TopPost, !left);
    PostWindow* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Mails().size(), left ? 1u : 0u);
    window->OnClickClose();
    Frames(3);
    EXPECT_EQ(net->LastPingData()->newMail, left);
    EXPECT_EQ(UI::UIManager::Instance()->newMarkEvent->IsNew(NewMarkType::TopPost), left);
    if (left) {
      Take(nullptr, [&] { net->RequestMailTake("all", nullptr); });
    }
  }
}

// HTTP 500, a reply past the time-out, a Fail reply (the mail already gone) and a reply that does
// not decipher: nothing is granted or logged, the failure toast shows, the list empties, and the
// next opening lists the mail again unless the server took it.
TEST_F(PostWindowTest, ATakeWithoutASuccessReplyGrantsNothing) {
  struct Case {
    const char* name;
    std::function<void()> before;
    std::function<void()> after;
    bool listedAgain;
  };
  const std::vector<Case> cases = {
      {"HTTP 500", [&] { server->FailNext(500); }, [] {}, true},
      // The server still takes the mail once its delay is over; only the reply is lost.
      {"past the time-out", [&] { net->requestTimeoutMs = 150; server->SetReplyDelay(800ms); },
       [&] {
         std::this_thread::sleep_for(900ms);
         net->requestTimeoutMs = 3000;
         server->SetReplyDelay(0ms);
       },
       false},
      {"does not decipher", [&] { server->FailNext(200); }, [] {}, true},
      {"Fail reply", [&] { net->RequestMailTake("m-fail", nullptr); Until([&] { return !net->IsRequestInFlight() && net->QueuedRequestCount() == 0; }); },
       [] {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Add(Mail("m-fail", "post_title_event", 1, {{kGold, 900}}));
    PostWindow* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Mails().size(), 1u);
    const int64_t gold = Wealth(GoodsType::Gold);
    const size_t logs = server->GameLogs().size();
    c.before();
    Shown(window).at(0)->OnBtnGet();
    ASSERT_TRUE(Until([&] { return window->Mails().empty() && !net->IsRequestInFlight(); }));
    Frames(3);
    c.after();
    EXPECT_EQ(Wealth(GoodsType::Gold), gold);
    EXPECT_TRUE(window->RewardInfos().empty());
    EXPECT_TRUE(Toasted("The mail could not be received. Please try again."));
    EXPECT_TRUE(window->txtNoMail->node()->activeInHierarchy());
    Frames(20);
    EXPECT_EQ(server->GameLogs().size(), logs);
    window->OnClickClose();
    Frames(3);
    window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Mails().size(), c.listedAgain ? 1u : 0u);
    window->OnClickClose();
    Frames(3);
    if (c.listedAgain) Take(nullptr, [&] { net->RequestMailTake("all", nullptr); });
  }
}

TEST_F(PostWindowTest, TheShortcutOpensItOnceAndTheContentLockKeepsItShut) {
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Post);
  ASSERT_TRUE(Until([&] { return UI::UIManager::Instance()->isActiveWidget<PostWindow>() && Requests("mail/get") == 1; }));
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::Post, "");
  Frames(5);
  EXPECT_EQ(Requests("mail/get"), 1);
  UI::UIManager::Instance()->GetActiveWidget<PostWindow>()->OnClickClose();
  Frames(3);

  net->UpdateContentLock(R"({"values":[4]})");
  PostWindow::Show();
  Frames(5);
  EXPECT_FALSE(UI::UIManager::Instance()->isActiveWidget<PostWindow>());
  EXPECT_TRUE(Toasted("This content is locked."));
  net->UpdateContentLock("{}");
}

}  // namespace
