// The chat bubbles: the shortening of long messages in UTF-16 units (never splitting a surrogate
// pair), the three seconds, and closing back to the pool once.
#include <gtest/gtest.h>

#include <string>

#include "data/table/utf16_text.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/hud/floating_numbers_fixture.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_npc_chat_bubble.h"

namespace {

using hud_test::FloatingNumbersTest;

// U+1F600, two UTF-16 units.
const std::string kPair = "\xF0\x9F\x98\x80";

TEST(ChatBubbleText, LongMessagesAreCutAtTwentyFiveUnitsAndBrokenEveryTen) {
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz";
  struct Case {
    std::string message;
    std::string shown;
  };
  const Case cases[] = {
      {alphabet, alphabet},
      {alphabet + "A", "abcdefghij\nklmnopqrst\nuvwxy..."},
      {"hello world!", "hello world!"},
      {"", ""},
      // A pair whose second half would be the 26th unit: the cut moves before it.
      {std::string(24, 'a') + kPair + "bc", "aaaaaaaaaa\naaaaaaaaaa\naaaa..."},
      // A pair across the first line's end goes whole to the second line.
      {std::string(9, 'a') + kPair + std::string(17, 'b'), "aaaaaaaaa\n" + kPair + "bbbbbbbb\nbbbbbb..."},
      // Exactly 26 units with a pair inside: unchanged.
      {std::string(24, 'a') + kPair, std::string(24, 'a') + kPair},
  };
  for (const Case& c : cases) {
    const std::string shown = UIChatBubble::ReplaceMessage(c.message);
    EXPECT_EQ(shown, c.shown) << c.message;
    bool wellFormed = false;
    table_text::Utf16Length(shown, wellFormed);
    EXPECT_TRUE(wellFormed) << c.message;
  }
  EXPECT_EQ(table_text::Utf16Length(UIChatBubble::ReplaceMessage(alphabet + "ABC")), 30u) << "28 units and two breaks";
}

TEST_F(FloatingNumbersTest, ABubbleShowsThreeSecondsRestartsWhenRefreshedAndClosesBackToItsPoolOnce) {
  auto* pool = MakePool<UIChatBubblePool, UIChatBubble>("prefab/widget/battle/chat_bubble", 2, false);
  UIChatBubble* bubble = pool->Pop(plate);
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(bubble->label, nullptr);
  bubble->Refresh("hello there");
  EXPECT_TRUE(bubble->IsActive);
  EXPECT_TRUE(bubble->node()->activeSelf());
  EXPECT_EQ(bubble->label->text(), "hello there");
  EXPECT_FALSE(bubble->OnUpdate(2.5f));
  bubble->Refresh("again");
  EXPECT_FALSE(bubble->OnUpdate(2.5f)) << "the refresh restarted the three seconds";
  EXPECT_TRUE(bubble->OnUpdate(0.5f));

  bubble->Close();
  EXPECT_FALSE(bubble->IsActive);
  EXPECT_FALSE(bubble->node()->activeSelf());
  EXPECT_EQ(bubble->label->text(), "");
  EXPECT_EQ(pool->Count(), 1);
  bubble->Close();
  EXPECT_EQ(pool->Count(), 1) << "an inactive bubble calls nothing";
}

TEST_F(FloatingNumbersTest, TheNpcBubbleEmptiesItsLabelAndCallsBackOnce) {
  const platform::SceneNode* prefab = Template("prefab/widget/battle/npc_chat_bubble");
  ASSERT_NE(prefab, nullptr);
  platform::SceneNode* made = engine->Instantiate(*prefab, plate);
  auto* bubble = made->GetComponent<UINpcChatBubble>();
  ASSERT_NE(bubble, nullptr);
  int closed = 0;
  bubble->SetOnComplete([&closed](UINpcChatBubble*) { ++closed; });
  bubble->Close();
  EXPECT_EQ(closed, 0);

  bubble->Refresh("Welcome, traveller, to the market of the old town");
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(bubble->label->text(), "Welcome, t\nraveller, \nto th...");
  EXPECT_FALSE(bubble->OnUpdate(1.0f));
  EXPECT_TRUE(bubble->OnUpdate(2.0f));
  bubble->Close();
  bubble->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(bubble->label->text(), "");
  EXPECT_FALSE(bubble->IsActive);
}

}  // namespace
