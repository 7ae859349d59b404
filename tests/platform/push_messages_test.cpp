/*
 * Checks that an injected push message both reaches the current listeners and is kept in a shared
 * inbox, which the test therefore clears before and after.
 */
#include "platform/services/push_messages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::PushMessages;

TEST(PushMessagesTest, InjectedMessagesReachTheListenersAndStayInOrder) {
  PushMessages::Clear();
  std::vector<std::string> heard;
  const int id = PushMessages::onMessage().Add([&heard](const PushMessages::Message& message) {
    // Asks with count first because the second message has no title; it is recorded as "?".
    heard.push_back(message.count("title") ? message.at("title") : "?");
  });
  PushMessages::Inject({{"title", "event"}, {"body", "starts now"}});
  PushMessages::Inject({{"body", "no title"}});
  EXPECT_EQ(heard, (std::vector<std::string>{"event", "?"}));
  ASSERT_EQ(PushMessages::Received().size(), 2u);
  EXPECT_EQ(PushMessages::Received()[0].at("body"), "starts now");
  // A listener removed hears no more; the inbox still keeps what arrives.
  PushMessages::onMessage().Remove(id);
  // With the listener gone, heard stays at 2 while the inbox grows to 3.
  PushMessages::Inject({{"title", "late"}});
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(PushMessages::Received().size(), 3u);
  PushMessages::Clear();
  EXPECT_TRUE(PushMessages::Received().empty());
}

}  // namespace
