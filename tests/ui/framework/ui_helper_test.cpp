/*
 * Checks that UIHelper::GetObjectPath joins the names from below the given root down to the
 * target, using a three-level tree and one unrelated node.
 */
#include "ui/framework/ui_helper.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/clock.h"
#include "platform/engine.h"

namespace {

TEST(UIHelper, GetObjectPathNamesTheNodesBelowTheRoot) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  platform::SceneNode* top = engine.CreateNode("Canvas");
  platform::SceneNode* panel = top->CreateChild("Panel");
  platform::SceneNode* button = panel->CreateChild("Button");
  platform::SceneNode* elsewhere = engine.CreateNode("Other");
  struct Case {
    const platform::SceneNode* target;
    const platform::SceneNode* root;
    const char* path;
  };
  // The root's own name is left out: Button seen from Panel is /Button, and a target equal to the
  // root leaves just the slash. A null target gives the word null with or without a root.
  const Case cases[] = {
      {nullptr, top, "null"},
      {nullptr, nullptr, "null"},
      {button, nullptr, "/Canvas/Panel/Button"},
      {button, top, "/Panel/Button"},
      {button, panel, "/Button"},
      {panel, panel, "/"},
      {top, nullptr, "/Canvas"},
      // A root that is not above the target: the whole path from the top.
      {button, elsewhere, "/Canvas/Panel/Button"},
  };
  for (const Case& c : cases) EXPECT_EQ(UIHelper::GetObjectPath(c.target, c.root), c.path) << c.path;
}

}  // namespace
