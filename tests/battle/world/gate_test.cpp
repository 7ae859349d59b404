/*
 * Drives a Gate built from a small JSON template through its two jobs: opening and closing,
 * followed by the animator's trigger history, and noticing a unit that arrives inside its circle.
 * Refresh sets the open state and the warp number, OnUpdate then looks for units, and IsEnterUnit
 * answers for that last update. The order Refresh, OnUpdate, IsEnterUnit therefore matters in each
 * entry check.
 */
#include "battle/world/gate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/characters/collision_parts.h"
#include "battle/world/map_template_fixture.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

class Walker : public Unit {
 public:
  UnitType GetUnitType() const override { return UnitType::Character; }
};

// Both gateOnAnimator and gateCollider name the child gate_on, so one node carries the glow
// animator and the circle. The trigger names, "Opend" included, must match the strings that the
// history checks expect.
const char* kGate = R"({"name": "next_gate", "position": [100, 0, 0],
  "components": [{"type": "Animator", "states": [{"name": "closed"}, {"name": "open"}, {"name": "opened"}],
                  "transitions": [{"to": "open", "trigger": "Open"}, {"to": "opened", "trigger": "Opend"},
                                  {"to": "closed", "trigger": "Closed"}]},
                 {"type": "Gate", "animator": "", "gateOnAnimator": "gate_on", "gateCollider": "gate_on"}],
  "children": [{"name": "gate_on", "scale": [2, 2, 1],
                "components": [{"type": "Animator", "states": [{"name": "glow"}]},
                               {"type": "CircleCollider2D", "radius": 15, "layer": "Gate"}]}]})";

class GateTest : public map_test::MapTemplateTest {
 protected:
  Gate* MakeGate() {
    templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(kGate)));
    return engine->Instantiate(*templates.back())->GetComponent<Gate>();
  }
  // A character whose body collider is on the "Character" layer, as the character template has it.
  Walker* MakeWalker(platform::Vector3 at) {
    platform::SceneNode* node = engine->CreateNode("walker");
    node->SetLocalPosition(at);
    Walker* walker = node->AddComponent<Walker>();
    platform::SceneNode* body = node->CreateChild("body");
    auto* collider = body->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(5.0f);
    collider->SetLayer(platform::LayerMask::NameToLayer("Character"));
    body->AddComponent<CollisionParts>();
    return walker;
  }
};

TEST_F(GateTest, LinksItsPartsAndTakesTheScaledRadius) {
  Gate* gate = MakeGate();
  ASSERT_NE(gate->animator, nullptr);
  ASSERT_NE(gate->gateOnAnimator, nullptr);
  ASSERT_NE(gate->gateCollider, nullptr);
  EXPECT_NE(gate->animator, gate->gateOnAnimator);
  // The template's radius of 15 times the child's scale of 2 gives 30.
  EXPECT_FLOAT_EQ(gate->colliderRadius, 30.0f);
  // Only the shape is used: the collider itself is off.
  EXPECT_FALSE(gate->gateCollider->enabled());
}

TEST_F(GateTest, WarpNumberZeroNeverOpens) {
  Gate* gate = MakeGate();
  gate->Refresh(true, 0);
  EXPECT_FALSE(gate->IsOpen());
  gate->Open();
  EXPECT_FALSE(gate->IsOpen());
  // The single "Closed" comes from Refresh, although it was asked to open; Open() with warp number
  // 0 fires no trigger.
  EXPECT_EQ(gate->animator->TriggerHistory(), std::vector<std::string>{"Closed"});

  gate->Refresh(false, 102);
  EXPECT_FALSE(gate->IsOpen());
  gate->Open();
  EXPECT_TRUE(gate->IsOpen());
  gate->OnUpdate(1.0f / 60.0f);
  EXPECT_EQ(gate->animator->CurrentState(), "open");
  gate->Refresh(true, 102);
  // In order: Refresh with number 0, Refresh(false, 102), Open(), and Refresh(true, 102), which
  // uses "Opend" to show the gate as already open.
  EXPECT_EQ(gate->animator->TriggerHistory(), (std::vector<std::string>{"Closed", "Closed", "Open", "Opend"}));
}

TEST_F(GateTest, AUnitIsEnteredOnlyInTheStepItArrives) {
  Gate* gate = MakeGate();
  Walker* hero = MakeWalker({0, 0, 0});
  gate->Refresh(true, 102);
  const float dt = 1.0f / 60.0f;
  const auto step = [&] {
    gate->OnUpdate(dt);
    return gate->IsEnterUnit(hero);
  };
  EXPECT_FALSE(step()) << "far from the gate";
  // The gate stands at x = 100 with radius 30, so x = 90 is inside, 10 from its centre, while -100
  // is 200 away.
  hero->LocalPosition({90, 0, 0});
  EXPECT_TRUE(step()) << "arrives";
  EXPECT_FALSE(step()) << "still standing in the gate";
  hero->LocalPosition({-100, 0, 0});
  EXPECT_FALSE(step()) << "left";
  hero->LocalPosition({110, 5, 0});
  EXPECT_TRUE(step()) << "comes back";
}

TEST_F(GateTest, AClosedGateSeesNobody) {
  Gate* gate = MakeGate();
  // The walker stands at the gate's centre from the start, so only the closed state can explain
  // the missing entry.
  Walker* hero = MakeWalker({100, 0, 0});
  gate->Refresh(false, 102);
  gate->OnUpdate(1.0f / 60.0f);
  EXPECT_FALSE(gate->IsEnterUnit(hero));
  // Disabling the gate forgets who stood in it, so the next arrival counts again.
  gate->Open();
  gate->OnUpdate(1.0f / 60.0f);
  EXPECT_TRUE(gate->IsEnterUnit(hero));
  gate->SetActive(false);
  EXPECT_FALSE(gate->IsActive());
  gate->SetActive(true);
  gate->OnUpdate(1.0f / 60.0f);
  EXPECT_TRUE(gate->IsEnterUnit(hero));
}

}  // namespace
