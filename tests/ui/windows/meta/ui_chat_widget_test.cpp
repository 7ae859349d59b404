// The chat panel's ring of lines: a new line takes the next line object and goes last, the oldest
// object is reused once the ring is full, the preview shows the newest, and a clear hides all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

// A panel of five lines, with no player signed in: it connects to nothing.
class UIChatWidgetTest : public platform_test::EngineTest {
 protected:
  UIChatWidgetTest() {
    platform::SceneNode* root = engine->CreateNode("UIChatWidget");
    root->SetActive(false);
    platform::SceneNode* preview = engine->CreateNode("Preview", engine->CreateNode("FrameHide", root));
    preview->AddComponent<platform::Label>();
    preview->AddComponent<UIChatMessage>();
    platform::SceneNode* lines = engine->CreateNode("Lines", engine->CreateNode("Board", root));
    for (int i = 0; i < 5; ++i) {
      platform::SceneNode* line = engine->CreateNode("Line" + std::to_string(i), lines);
      line->AddComponent<platform::Label>();
      line->AddComponent<UIChatMessage>();
    }
    panel = root->AddComponent<UIChatWidget>();
    root->SetActive(true);
    Frames(1);
  }
  std::vector<std::string> Shown() const { return panel->ShownLines(); }

  UIChatWidget* panel = nullptr;
};

TEST_F(UIChatWidgetTest, SixLinesInAFiveLineRingReuseTheOldestObjectAtTheBottom) {
  EXPECT_TRUE(Shown().empty());
  for (int i = 1; i <= 6; ++i) panel->ShowUiChatMessage("line " + std::to_string(i));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"line 2", "line 3", "line 4", "line 5", "line 6"}));
  EXPECT_EQ(panel->Lines()[0]->Text(), "line 6") << "the first object took the sixth line";
  EXPECT_EQ(panel->Lines()[0]->GetSiblingIndex(99), 4);
  EXPECT_EQ(panel->Preview()->Text(), "line 6");
  EXPECT_EQ(panel->Preview()->GetSiblingIndex(), 0);

  panel->ClearListMessage();
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(panel->Preview()->Text(), "line 6") << "the preview keeps its text";
  panel->ShowUiChatMessage("after");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"after"}));
  EXPECT_EQ(panel->Lines()[0]->Text(), "after");
}

}  // namespace
