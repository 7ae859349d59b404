/*
 * Checks how ComponentHelper::AutoLink fills a null node or component reference by searching a
 * path below a root node. The fixture builds one small scene, and the tests compare both the
 * pointer that comes back and the exact text captured from the log. A link that was made is logged
 * as a warning and a failed search as an error, while a call with nothing to do logs nothing.
 */
#include "core/component_helper.h"

#include <gtest/gtest.h>

#include "core/scene_fixture.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

class Label : public platform::Component {
 public:
  static constexpr const char* ClassName = "Label";
};

class ComponentHelperTest : public core_test::SceneTest {
 protected:
  // The root is Window, so paths start below it and the messages show rootPath:/Canvas/Window.
  // Title carries a Label and Icon does not, which makes Icon the node that is found without the
  // component.
  ComponentHelperTest() {
    root = engine->CreateNode("Canvas")->CreateChild("Window");
    root->CreateChild("Body")->CreateChild("Title")->AddComponent<Label>();
    root->CreateChild("Icon");
  }
  platform::SceneNode* root = nullptr;
};

TEST_F(ComponentHelperTest, LinksAMissingGameObjectWithAWarning) {
  platform::LogCapture capture;
  platform::SceneNode* icon = nullptr;
  ComponentHelper::AutoLink(root, icon, "Icon");
  EXPECT_EQ(icon, root->Find("Icon"));
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"임시로 게임오브젝트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 이름 [Icon]"});

  capture.Clear();
  platform::SceneNode* missing = nullptr;
  ComponentHelper::AutoLink(root, missing, "Body/Nope");
  EXPECT_EQ(missing, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"[Body/Nope] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요."});
  // One line in total means the failed search logs its error and no link warning beside it.
  EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST_F(ComponentHelperTest, LinksAMissingComponentOrSaysWhyNot) {
  platform::LogCapture capture;
  Label* title = nullptr;
  ComponentHelper::AutoLink(root, title, "Body/Title");
  EXPECT_EQ(title, root->Find("Body/Title")->GetComponent<Label>());
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"임시로 컴포넌트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 컴포넌트 타입[Label] "
                                     "이름 [Body/Title] rootPath:/Canvas/Window"});
  capture.Clear();
  // Found without the component, and not found at all, read the same.
  for (const char* path : {"Icon", "Gone"}) {
    Label* label = nullptr;
    ComponentHelper::AutoLink(root, label, path);
    EXPECT_EQ(label, nullptr);
  }
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (std::vector<std::string>{
                "[Icon] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요. Label rootPath:/Canvas/Window",
                "[Gone] 이름을 가진 오브젝트를 찾을 수 없습니다. 직접 링크 걸어주세요. Label rootPath:/Canvas/Window"}));
  EXPECT_EQ(capture.Lines().size(), 2u);
}

TEST_F(ComponentHelperTest, SetReferenceOrMissingRootDoesNothing) {
  platform::LogCapture capture;
  // Neither path may be searched: "Gone" would log an error, and "Body/Title" would swap the
  // preset Label for the one in the scene. The empty log at the end covers the null root as well.
  platform::SceneNode* linked = root;
  ComponentHelper::AutoLink(root, linked, "Gone");
  EXPECT_EQ(linked, root);
  Label preset;
  Label* label = &preset;
  ComponentHelper::AutoLink(root, label, "Body/Title");
  EXPECT_EQ(label, &preset);
  platform::SceneNode* none = nullptr;
  ComponentHelper::AutoLink(nullptr, none, "Icon");
  Label* noLabel = nullptr;
  ComponentHelper::AutoLink(nullptr, noLabel, "Body/Title");
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(noLabel, nullptr);
  EXPECT_EQ(capture.Lines().size(), 0u);
}

}  // namespace
