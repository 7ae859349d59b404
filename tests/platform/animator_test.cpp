#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"

namespace {

using platform::Animator;

class AnimatorTest : public platform_test::EngineTest {
 protected:
  AnimatorTest() { platform::RegisterAnimatorComponentType(); }
};

TEST_F(AnimatorTest, TriggersAndBooleansChooseTheState) {
  auto tmpl = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "door", "components": [{"type": "Animator",
    "states": [{"name": "closed", "length": 1}, {"name": "opening", "length": 2, "loop": false}, {"name": "open"}],
    "transitions": [{"from": "closed", "to": "opening", "trigger": "Open"}, {"to": "closed", "trigger": "Close"},
                    {"from": "opening", "to": "open", "bool": "done"}], "defaultState": "closed"}]})"));
  Animator* animator = engine->Instantiate(*tmpl)->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->CurrentState(), "closed");
  Frames(30);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.0f) << "nothing plays until stepped by hand";

  animator->SetTrigger("Close");
  animator->SetTrigger("Open");
  animator->Step(0.5f);
  EXPECT_EQ(animator->CurrentState(), "opening") << "the first transition that holds wins";
  EXPECT_FALSE(animator->IsTriggerSet("Open"));
  EXPECT_TRUE(animator->IsTriggerSet("Close"));
  animator->Step(0.0f);
  EXPECT_EQ(animator->CurrentState(), "closed") << "Close stayed set until taken";
  animator->SetTrigger("Open");
  animator->Step(0.0f);

  animator->speed = 2.0f;
  animator->Step(1.5f);
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1.5f) << "a state that does not loop runs past its end";
  animator->SetBool("done", true);
  animator->Step(0.25f);
  EXPECT_EQ(animator->CurrentState(), "open");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
  EXPECT_FALSE(animator->Play("missing"));
  EXPECT_TRUE(animator->Play("closed", 0.25f));
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.25f);
}

}  // namespace
