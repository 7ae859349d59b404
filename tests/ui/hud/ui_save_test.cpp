// The manual save's throttle and answers over the save road, and its shared entry for the app's
// pause and quit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/cooltime_manager.h"
#include "core/save_channel.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "ui/framework/popup_fixture.h"

namespace {

class UISaveTest : public ui_test::PopupTest {
 protected:
  UISaveTest() : net(NetworkManager::Instance()) {}
  std::vector<std::string> Toasts() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }
  void Mark() { net->AddSaveDataType({SaveType::userSheet}); }

  NetworkManager* net;
};

TEST_F(UISaveTest, MarkedPartsSaveOncePerMinuteOfGameTime) {
  ASSERT_NE(net, nullptr);
  auto save = UISave::Create();
  std::vector<bool> answers;
  auto record = [&](bool ok) { answers.push_back(ok); };
  Mark();
  EXPECT_TRUE(save->TrySave(record));
  EXPECT_FALSE(net->HasChangeData()) << "the request took the marks";
  // No player is loaded, so the save road answers that it had nothing to write.
  EXPECT_EQ(answers, std::vector<bool>{false});
  Mark();
  Run(59.5f);
  EXPECT_FALSE(save->TrySave(record));
  EXPECT_TRUE(net->HasChangeData()) << "a throttled save leaves the marks for later";
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Wait."});
  Run(0.5f);
  EXPECT_TRUE(save->TrySave(nullptr));
  Run(3.0f);
  EXPECT_FALSE(save->TrySave(record)) << "nothing marked: no request";
  EXPECT_EQ(answers.back(), true);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Saved."});
}

TEST_F(UISaveTest, ASuccessfulAnswerShowsSavedAndCallsBackOnce) {
  auto save = UISave::Create();
  std::vector<bool> answers;
  Mark();
  save->TrySaveInExitPopup([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  save->OnSaveComplete(NetworkRequestResult::Success, "");
  EXPECT_EQ(answers, std::vector<bool>{false}) << "the answer's callback was dropped after it ran";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Saved."});
  // The exit prompt's save ignores the throttle; with nothing marked it answers true at once.
  EXPECT_TRUE(CooltimeManager::Instance()->TryUIUse<UISave>(0, UISave::COOLTIME));
  Mark();
  EXPECT_TRUE(save->TrySaveInExitPopup(nullptr));
  EXPECT_FALSE(save->TrySaveInExitPopup([&](bool ok) { answers.push_back(ok); }));
  EXPECT_EQ(answers.back(), true);
}

TEST_F(UISaveTest, TheSharedEntrySavesOnlyWhenTheSharedObjectExists) {
  Mark();
  EXPECT_FALSE(UISave::TrySaveShared());
  EXPECT_TRUE(net->HasChangeData());
  EXPECT_EQ(UISave::Shared(), nullptr);
  UISave& shared = UISave::GetOrCreateShared();
  EXPECT_EQ(&UISave::GetOrCreateShared(), &shared);
  // The save road connects it to the app's pause and quit.
  platform::Application::onPause().Add([](bool paused) {
    if (paused) UISave::TrySaveShared();
  });
  platform::Application::NotifyPause(true);
  EXPECT_FALSE(net->HasChangeData());
}

// The save road reaches the save button through the channel the HUD's types route (the fixture
// registers them with the content): the pause entry only when the shared object exists, the
// store's save making it first.
TEST_F(UISaveTest, TheSaveRoadsChannelReachesTheSharedSave) {
  Mark();
  EXPECT_FALSE(SaveChannel::TrySaveShared());
  EXPECT_EQ(UISave::Shared(), nullptr);
  EXPECT_TRUE(net->HasChangeData());
  std::vector<bool> answers;
  EXPECT_TRUE(SaveChannel::TrySave([&](bool ok) { answers.push_back(ok); }));
  ASSERT_NE(UISave::Shared(), nullptr);
  EXPECT_FALSE(net->HasChangeData()) << "the request took the marks";
  EXPECT_EQ(answers.size(), 1u);

  // Without the route nothing saves and nothing is called back.
  SaveChannel::SetRoute(nullptr);
  Mark();
  Run(61.0f);
  EXPECT_FALSE(SaveChannel::TrySave([&](bool ok) { answers.push_back(ok); }));
  EXPECT_FALSE(SaveChannel::TrySaveShared());
  EXPECT_TRUE(net->HasChangeData());
  EXPECT_EQ(answers.size(), 1u);
  UISave::RegisterSaveRoute();
}

}  // namespace
