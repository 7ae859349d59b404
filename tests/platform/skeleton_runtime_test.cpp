#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/data_asset.h"
#include "platform/scene_node.h"

namespace {

using namespace platform;

constexpr const char* kArcher = R"({"name": "archer", "skeleton": {
  "bounds": {"x": -20, "y": 5, "width": 40, "height": 90},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90},
            {"name": "hand", "parent": "arm", "x": 5, "scaleX": 2}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body_plain"}, {"name": "hat", "bone": "root"},
            {"name": "weapon", "bone": "hand"}],
  "skins": [{"name": "red", "attachments": [{"slot": "body", "name": "body_red"}]},
            {"name": "cap", "attachments": [{"slot": "hat", "name": "cap"}, {"slot": "body", "name": "body_cap"}]}],
  "animations": [
    {"name": "idle", "duration": 1.0, "timelines": [{"type": "event", "events": [{"name": "step", "time": 0.5}]}]},
    {"name": "shoot", "duration": 1.0, "timelines": [{"type": "bone"},
      {"type": "event", "events": [{"name": "draw", "time": 0.2}, {"name": "attack_damage", "time": 0.6}, {"name": "last", "time": 1.0}]}]},
    {"name": "run", "duration": 0.5},
    {"name": "combo", "duration": 1.0, "timelines": [
      {"type": "event", "events": [{"name": "a1", "time": 0.1}, {"name": "a2", "time": 0.7}]},
      {"type": "bone"},
      {"type": "event", "events": [{"name": "b1", "time": 0.4}, {"name": "b2", "time": 0.7}, {"name": "b3", "time": 0.9}]}]}]}})";

class SkeletonRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    asset.ReadAssetText(kArcher);
    state = std::make_unique<AnimationState>(asset.GetSkeletonData());
    state->Event.push_back([this](TrackEntry* e, const SkeletonEvent& ev) { log.push_back(e->animationName() + ":" + ev.name); });
    state->Complete.push_back([this](TrackEntry* e) { log.push_back(e->animationName() + ":complete"); });
    state->Start.push_back([this](TrackEntry* e) { log.push_back(e->animationName() + ":start"); });
    state->End.push_back([this](TrackEntry* e) { log.push_back(e->animationName() + ":end"); });
  }
  SkeletonDataAsset asset;
  std::unique_ptr<AnimationState> state;
  std::vector<std::string> log;
};

TEST_F(SkeletonRuntimeTest, ReadsBonesSlotsSkinsAndBoundsAndWritesThemBack) {
  const SkeletonData& data = *asset.GetSkeletonData();
  ASSERT_EQ(data.bones().size(), 3u);
  EXPECT_EQ(data.bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data.bones()[2].scaleX, 2.0f);
  EXPECT_FLOAT_EQ(data.bones()[2].scaleY, 1.0f);
  EXPECT_EQ(data.FindSlot("weapon"), 2);
  ASSERT_NE(data.FindSkin("cap"), nullptr);
  EXPECT_FLOAT_EQ(data.bounds().height, 90.0f);
  SkeletonDataAsset again;
  again.ReadAssetText(asset.WriteAssetText());
  EXPECT_EQ(again.WriteAssetText(), asset.WriteAssetText());

  for (const char* bad : {R"({"skeleton": {"bones": [{"name": "a", "parent": "b"}]}})",
                          R"({"skeleton": {"slots": [{"name": "s", "bone": "none"}]}})",
                          R"({"skeleton": {"skins": [{"name": "k", "attachments": [{"slot": "x", "name": "y"}]}]}})",
                          R"({"skeleton": {"bounds": [1]}})"}) {
    SkeletonDataAsset broken;
    EXPECT_THROW(broken.ReadAssetText(bad), AssetFormatError) << bad;
  }
}

TEST_F(SkeletonRuntimeTest, OneLongAdvanceFiresEventsInTimeOrderAndCompletesAOneShotOnce) {
  state->SetAnimation(0, "shoot", false);
  state->Update(2.5f);
  state->Update(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"shoot:start", "shoot:draw", "shoot:attack_damage", "shoot:last",
                                           "shoot:complete"}));
  EXPECT_TRUE(state->GetCurrent(0)->IsComplete());
  EXPECT_FLOAT_EQ(state->GetCurrent(0)->animationTime(), 1.0f);
}

TEST_F(SkeletonRuntimeTest, EventsOfSeveralTimelinesFireMergedInTimeOrder) {
  // One advance over the whole clip, then a loop whose pass is cut in two advances.
  state->SetAnimation(0, "combo", false);
  state->Update(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"combo:start", "combo:a1", "combo:b1", "combo:a2", "combo:b2", "combo:b3",
                                           "combo:complete"}));
  log.clear();
  state->SetAnimation(0, "combo", true);
  state->Update(0.5f);
  state->Update(0.85f);  // to 1.35 s
  EXPECT_EQ(log, (std::vector<std::string>{"combo:end", "combo:start", "combo:a1", "combo:b1", "combo:a2", "combo:b2",
                                           "combo:b3", "combo:complete", "combo:a1"}));
}

TEST_F(SkeletonRuntimeTest, ALoopFiresItsEventsAndCompletionEveryPass) {
  state->SetAnimation(0, "idle", true);
  state->Update(0.4f);
  EXPECT_EQ(log.size(), 1u);
  state->Update(2.2f);  // to 2.6 s: passes 0.5, 1.0, 1.5, 2.0, 2.5
  EXPECT_EQ(log, (std::vector<std::string>{"idle:start", "idle:step", "idle:complete", "idle:step", "idle:complete",
                                           "idle:step"}));
  EXPECT_NEAR(state->GetCurrent(0)->animationTime(), 0.6f, 1e-5f);
}

// An advance that stops on an event's time leaves it to the next advance, which fires it once.
TEST_F(SkeletonRuntimeTest, AnEventWhereAnAdvanceStopsFiresWithTheNextOne) {
  state->SetAnimation(0, "idle", true);
  state->Update(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle:start"}));
  state->Update(0.25f);
  state->Update(0.25f);  // to the pass's end
  EXPECT_EQ(log, (std::vector<std::string>{"idle:start", "idle:step", "idle:complete"}));
  log.clear();
  state->SetAnimation(0, "shoot", false);
  state->Update(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle:end", "shoot:start"}));
  state->Update(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle:end", "shoot:start", "shoot:draw"}));
}

// Frame-sized steps, whose sums never land exactly on a time: each event and each pass's end still
// fires once, in the step that crosses it, and a finished one-shot only moves its time on.
TEST_F(SkeletonRuntimeTest, FrameSizedStepsFireEachEventAndCompletionOnce) {
  struct Case {
    const char* clip;
    bool loop;
    float delay;  // above 0: queued on the empty track, so it waits at a negative time
    float step;
    int steps;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"shoot", true, 0.0f, 0.05f, 50,
       {"draw", "attack_damage", "last", "complete", "draw", "attack_damage", "last", "complete", "draw"}},
      {"combo", false, 0.0f, 1.0f / 60.0f, 120, {"a1", "b1", "a2", "b2", "b3", "complete"}},
      {"run", true, 0.0f, 1.0f / 60.0f, 70, {"complete", "complete"}},
      {"idle", true, 0.0f, 0.1f, 24, {"step", "complete", "step", "complete"}},
      {"shoot", false, 0.3f, 0.05f, 30, {"draw", "attack_damage", "last", "complete"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + (c.loop ? " looped" : " once"));
    state->ClearTracks();
    log.clear();
    TrackEntry* entry = c.delay > 0.0f ? state->AddAnimation(0, c.clip, c.loop, c.delay) : state->SetAnimation(0, c.clip, c.loop);
    ASSERT_NE(entry, nullptr);
    // The events seen in each step, with the step that fired them (the start fired before them).
    std::vector<std::pair<int, std::string>> fired;
    for (int i = 0; i < c.steps; ++i) {
      const size_t before = log.size();
      state->Update(c.step);
      for (size_t k = before; k < log.size(); ++k) fired.emplace_back(i, log[k].substr(log[k].find(':') + 1));
    }
    std::vector<std::string> names;
    for (const auto& [index, name] : fired) names.push_back(name);
    EXPECT_EQ(names, c.expected);
    EXPECT_NEAR(entry->trackTime(), c.step * static_cast<float>(c.steps) - c.delay, 1e-3f);
    // Each event fires in the step whose span holds its time within the clip.
    const SkeletonAnimation* clip = entry->animation();
    ASSERT_NE(clip, nullptr);
    for (const auto& [index, name] : fired) {
      const float from = c.step * static_cast<float>(index) - c.delay, to = from + c.step;
      bool held = false;
      for (int pass = 0; pass < (c.loop ? 4 : 1); ++pass)
        for (const SkeletonTimeline& timeline : clip->timelines)
          for (const SkeletonEvent& event : timeline.events) {
            const float at = event.time + clip->duration * static_cast<float>(pass);
            if (event.name == name && at >= from - 1e-3f && at <= to + 1e-3f) held = true;
          }
      if (name == "complete")
        for (int pass = 1; pass <= 4; ++pass) {
          const float at = clip->duration * static_cast<float>(pass);
          if (at >= from - 1e-3f && at <= to + 1e-3f) held = true;
        }
      EXPECT_TRUE(held) << name << " fired in step " << index;
    }
  }
}

TEST_F(SkeletonRuntimeTest, AQueuedClipStartsAfterItsDelayAndTakesTheRestOfTheAdvance) {
  state->SetAnimation(0, "shoot", false);
  state->AddAnimation(0, "idle", true, 0.7f);
  state->Update(0.5f);
  EXPECT_EQ(state->GetCurrent(0)->animationName(), "shoot");
  state->Update(0.5f);  // shoot ends its turn at 0.7; idle plays 0.3
  EXPECT_EQ(log, (std::vector<std::string>{"shoot:start", "shoot:draw", "shoot:attack_damage", "shoot:end", "idle:start"}));
  EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");
  EXPECT_NEAR(state->GetCurrent(0)->trackTime(), 0.3f, 1e-5f);

  // A delay of 0 follows the previous clip's whole duration.
  log.clear();
  state->SetAnimation(0, "run", false);
  TrackEntry* queued = state->AddAnimation(0, "shoot", false, 0.0f);
  ASSERT_NE(queued, nullptr);
  EXPECT_FLOAT_EQ(queued->delay(), 0.5f);
  EXPECT_EQ(state->AddAnimation(0, "fly", false, 0.0f), nullptr);
}

TEST_F(SkeletonRuntimeTest, TimeScalesAndClearingAndTheEmptyClip) {
  state->timeScale = 2.0f;
  TrackEntry* entry = state->SetAnimation(0, "shoot", false);
  entry->timeScale = 0.5f;
  state->Update(0.3f);
  EXPECT_NEAR(entry->trackTime(), 0.3f, 1e-6f);
  state->SetEmptyAnimation(0, 0.0f);
  ASSERT_NE(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->GetCurrent(0)->animation(), nullptr);
  state->Update(5.0f);
  state->ClearTracks();
  EXPECT_EQ(state->GetCurrent(0), nullptr);
  EXPECT_EQ(state->SetAnimation(1, "idle", true), nullptr);
}

// Queued entries start in the order they were added, each from the one before it, and a delay of 0
// follows the last queued entry, not the one playing.
TEST_F(SkeletonRuntimeTest, QueuedClipsStartInTheirOrderWithinOneAdvance) {
  state->SetAnimation(0, "run", false);
  state->AddAnimation(0, "shoot", false, 0.3f);
  TrackEntry* idle = state->AddAnimation(0, "idle", true, 0.0f);
  ASSERT_NE(idle, nullptr);
  EXPECT_FLOAT_EQ(idle->delay(), 1.0f);
  state->Update(1.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"run:start", "run:end", "shoot:start", "shoot:draw", "shoot:attack_damage",
                                           "shoot:last", "shoot:complete", "shoot:end", "idle:start"}));
  ASSERT_EQ(state->GetCurrent(0), idle);
  EXPECT_NEAR(idle->trackTime(), 0.2f, 1e-5f);
}

TEST_F(SkeletonRuntimeTest, ACallbackThatSetsAnotherClipStopsTheOldOnesEvents) {
  state->Event.push_back([this](TrackEntry*, const SkeletonEvent& ev) {
    if (ev.name == "draw") state->SetAnimation(0, "run", true);
  });
  state->SetAnimation(0, "shoot", false);
  state->Update(0.9f);
  EXPECT_EQ(log, (std::vector<std::string>{"shoot:start", "shoot:draw", "shoot:end", "run:start"}));
  EXPECT_EQ(state->GetCurrent(0)->animationName(), "run");
}

TEST_F(SkeletonRuntimeTest, CombinedSkinsAndSetupPose) {
  Skeleton skeleton(*asset.GetSkeletonData());
  EXPECT_EQ(skeleton.SlotAttachment("body"), "body_plain");
  SkeletonSkin combined("applySkin");
  combined.AddSkin(*asset.GetSkeletonData()->FindSkin("cap"));
  combined.AddSkin(*asset.GetSkeletonData()->FindSkin("red"));
  skeleton.SetSkin(&combined);
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.SlotAttachment("body"), "body_red");  // the later skin wins its slot
  EXPECT_EQ(skeleton.SlotAttachment("hat"), "cap");
  combined.Clear();
  skeleton.SetSkin(&combined);
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.SlotAttachment("hat"), "");
  EXPECT_EQ(skeleton.SlotAttachment("body"), "body_plain");
}

TEST_F(SkeletonRuntimeTest, BoneWorldPositionsRotationsAndFollowers) {
  auto root = SceneNode::CreateTemplate("look");
  root->SetLocalPosition({100.0f, 50.0f, 0.0f});
  root->SetLocalScale({2.0f, 2.0f, 1.0f});
  auto* instance = root->AddComponent<SkeletonInstance>();
  instance->skeletonDataAsset = &asset;
  instance->manualUpdate = true;
  instance->Initialize(false);
  ASSERT_TRUE(instance->valid());
  Bone* hand = instance->skeleton()->FindBone("hand");
  ASSERT_NE(hand, nullptr);
  // arm at (10, 0) turned 90°, so the hand's 5 along x lies at (10, 5).
  EXPECT_NEAR(hand->worldX(), 10.0f, 1e-4f);
  EXPECT_NEAR(hand->worldY(), 5.0f, 1e-4f);
  EXPECT_NEAR(hand->worldRotation(), 90.0f, 1e-3f);
  Vector3 world;
  ASSERT_TRUE(instance->TryGetBoneWorldPosition("hand", world));
  EXPECT_NEAR(world.x, 120.0f, 1e-3f);
  EXPECT_NEAR(world.y, 60.0f, 1e-3f);
  EXPECT_FALSE(instance->TryGetBoneWorldPosition("tail", world));

  // Written rotation shows after the next update; the setup pose restores it.
  instance->skeleton()->FindBone("arm")->rotation = 0.0f;
  instance->state()->SetAnimation(0, "idle", true);
  instance->Update(0.1f);
  EXPECT_NEAR(hand->worldY(), 0.0f, 1e-4f);
  // So do a written scale and its undoing, each on the next update.
  platform::Bone* arm = instance->skeleton()->FindBone("arm");
  arm->scaleX = 3.0f;
  EXPECT_NEAR(hand->worldX(), 15.0f, 1e-4f);
  instance->Update(0.0f);
  EXPECT_NEAR(hand->worldX(), 25.0f, 1e-4f);
  arm->scaleX = 1.0f;
  instance->Update(0.0f);
  EXPECT_NEAR(hand->worldX(), 15.0f, 1e-4f);
  // A parent moved alone carries its unchanged child; an update with nothing changed keeps both.
  arm->x = 20.0f;
  instance->Update(0.0f);
  EXPECT_NEAR(hand->worldX(), 25.0f, 1e-4f);
  instance->Update(0.0f);
  EXPECT_NEAR(hand->worldX(), 25.0f, 1e-4f);
  EXPECT_NEAR(arm->worldX(), 20.0f, 1e-4f);
  arm->x = 10.0f;
  // The applied time is the clip time of the last apply, not of a later advance.
  EXPECT_NEAR(instance->state()->appliedTime(), 0.1f, 1e-5f);
  instance->state()->Update(0.3f);
  EXPECT_NEAR(instance->state()->appliedTime(), 0.1f, 1e-5f);
  instance->Update(0.7f);
  EXPECT_NEAR(instance->state()->appliedTime(), 0.1f, 1e-4f);
  EXPECT_NEAR(hand->worldX(), 15.0f, 1e-4f);
  EXPECT_TRUE(instance->NeedsMeshRebuild());
  EXPECT_TRUE(instance->LateUpdateMesh());
  EXPECT_FALSE(instance->LateUpdateMesh());
  EXPECT_EQ(instance->state()->appliedAnimation(), "idle");

  SceneNode* weapon = root->CreateChild("weapon");
  auto* follower = weapon->AddComponent<BoneFollower>();
  follower->skeletonInstance = instance;
  EXPECT_FALSE(follower->SetBone("tail"));
  ASSERT_TRUE(follower->SetBone("hand"));
  ASSERT_TRUE(follower->Follow());
  EXPECT_NEAR(weapon->position().x, 130.0f, 1e-3f);
  EXPECT_NEAR(weapon->position().y, 50.0f, 1e-3f);

  // Re-initialising with other data rebuilds; clearing leaves no skeleton and white colour.
  instance->SetColor(Color(1, 0, 0, 1));
  instance->Initialize(true);
  EXPECT_EQ(instance->color(), Color::white());
  instance->ClearState();
  EXPECT_FALSE(instance->valid());
  EXPECT_FALSE(follower->Follow());
}

// An update skips a skeleton none of whose locals was written since the last one, so every kind of
// write must count, and a read between a write and the update still gives the last update's values.
TEST_F(SkeletonRuntimeTest, EveryWriteOfALocalShowsAtTheNextUpdateAndNotBefore) {
  Skeleton skeleton(*asset.GetSkeletonData());
  Bone& arm = *skeleton.FindBone("arm");
  const Bone& hand = *skeleton.FindBone("hand");
  SkeletonBoneData looseData;
  Bone loose(looseData, nullptr);
  struct Case {
    const char* write;
    std::function<void()> apply;
    float handX, handY;
    // Writes made and updated before the one under test, if any.
    std::function<void()> prepare = nullptr;
  };
  const std::vector<Case> cases = {
      {"assigned", [&] { arm.rotation = 0.0f; }, 15.0f, 0.0f},
      {"added to", [&] { arm.rotation += 90.0f; }, 5.0f, 0.0f},
      {"taken from", [&] { arm.rotation -= 90.0f; }, 15.0f, 0.0f},
      {"multiplied", [&] { arm.x *= 2.0f; }, 20.0f, 5.0f},
      {"divided", [&] { arm.x /= 2.0f; }, 5.0f, 5.0f},
      {"scaled",
       [&] {
         arm.scaleY = 0.5f;
         arm.scaleX = -1.0f;
       },
       10.0f, -5.0f},
      {"copied from another bone", [&] { arm.rotation = loose.rotation; }, 15.0f, 0.0f},
      // The copy takes the value only: the local stays its own bone's, so a later write counts.
      {"assigned after a copy", [&] { arm.rotation = 180.0f; }, 5.0f, 0.0f, [&] { arm.rotation = loose.rotation; }},
      {"set to the setup pose", [&] { skeleton.SetBonesToSetupPose(); }, 10.0f, 5.0f, [&] { arm.x = 30.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.write);
    // Back to the setup pose, updated.
    arm.x = 0.0f;
    skeleton.UpdateWorldTransform();
    skeleton.SetBonesToSetupPose();
    skeleton.UpdateWorldTransform();
    ASSERT_NEAR(hand.worldX(), 10.0f, 1e-4f);
    ASSERT_NEAR(hand.worldY(), 5.0f, 1e-4f);
    if (c.prepare) {
      c.prepare();
      skeleton.UpdateWorldTransform();
    }
    const float beforeX = hand.worldX(), beforeY = hand.worldY();
    c.apply();
    EXPECT_EQ(hand.worldX(), beforeX) << "read before the update";
    EXPECT_EQ(hand.worldY(), beforeY) << "read before the update";
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(hand.worldX(), c.handX, 1e-4f);
    EXPECT_NEAR(hand.worldY(), c.handY, 1e-4f);
  }
}

// A body that sways, moves and stretches, an arm on it that no clip keys, and a fade.
constexpr const char* kSwayer = R"({"name": "swayer", "skeleton": {
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 10}, {"name": "arm", "parent": "body", "x": 10}],
  "slots": [{"name": "body", "bone": "body"}, {"name": "hand", "bone": "arm"}],
  "animations": [
    {"name": "sway", "duration": 1.0, "timelines": [{"type": "bone", "bone": "body", "rotate": [[0.2, 0], [0.6, 40]],
      "translate": [[0, 0, 0], [1, 10, -4]], "scale": [[0, 1, 1], [0.5, 2, 0.5]]}]},
    {"name": "fade", "duration": 0.8, "timelines": [{"type": "slot", "slot": "body", "color": [[0, 1, 1, 1, 1], [0.8, 1, 0.5, 0, 0]]},
      {"type": "event", "events": [{"name": "gone", "time": 0.8}]}]}]}})";

class SkeletonPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    asset.ReadAssetText(kSwayer);
    node = SceneNode::CreateTemplate("swayer");
    instance = node->AddComponent<SkeletonInstance>();
    instance->skeletonDataAsset = &asset;
    instance->manualUpdate = true;
    instance->Initialize(false);
    ASSERT_TRUE(instance->valid());
    body = instance->skeleton()->FindBone("body");
    arm = instance->skeleton()->FindBone("arm");
  }
  SkeletonDataAsset asset;
  std::unique_ptr<SceneNode> node;
  SkeletonInstance* instance = nullptr;
  Bone* body = nullptr;
  Bone* arm = nullptr;
};

TEST_F(SkeletonPoseTest, KeysPoseTheBoneAtTheClipsTimeLinearBetweenKeysHeldOutside) {
  struct Case {
    const char* what;
    bool loop;
    float advance;
    float rotation, x, y, scaleX, scaleY;
  };
  const Case cases[] = {
      {"before the first turn key", false, 0.1f, 0.0f, 1.0f, 9.6f, 1.2f, 0.9f},
      {"between keys", false, 0.4f, 20.0f, 4.0f, 8.4f, 1.8f, 0.6f},
      {"on a key", false, 0.6f, 40.0f, 6.0f, 7.6f, 2.0f, 0.5f},
      {"at the end", false, 1.0f, 40.0f, 10.0f, 6.0f, 2.0f, 0.5f},
      {"a one-shot past its end holds its last pose", false, 1.7f, 40.0f, 10.0f, 6.0f, 2.0f, 0.5f},
      {"a loop wraps", true, 1.4f, 20.0f, 4.0f, 8.4f, 1.8f, 0.6f},
      {"a loop at its end starts again", true, 2.0f, 0.0f, 0.0f, 10.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(instance->state()->SetAnimation(0, "sway", c.loop), nullptr);
    // In two advances, so that a pose follows the time and not one step.
    instance->Update(c.advance / 2.0f);
    instance->Update(c.advance / 2.0f);
    EXPECT_NEAR(body->rotation, c.rotation, 1e-3f);
    EXPECT_NEAR(body->x, c.x, 1e-3f);
    EXPECT_NEAR(body->y, c.y, 1e-3f);
    EXPECT_NEAR(body->scaleX, c.scaleX, 1e-3f);
    EXPECT_NEAR(body->scaleY, c.scaleY, 1e-3f);
    // The world values follow at the same update: the arm's 10 along the body, turned and stretched.
    const float radians = c.rotation * 3.14159265f / 180.0f;
    EXPECT_NEAR(arm->worldX(), c.x + 10.0f * c.scaleX * std::cos(radians), 1e-3f);
    EXPECT_NEAR(arm->worldY(), c.y + 10.0f * c.scaleX * std::sin(radians), 1e-3f);
    EXPECT_NEAR(arm->worldRotation(), c.rotation, 1e-3f);
  }
}

TEST_F(SkeletonPoseTest, AnotherClipPutsWhatTheLastKeyedBackAndLeavesAimedBonesAlone) {
  instance->state()->SetAnimation(0, "sway", true);
  instance->Update(0.4f);
  // A caller aims the arm, which no clip keys: applying keeps it.
  arm->rotation = 30.0f;
  instance->Update(0.1f);
  EXPECT_FLOAT_EQ(arm->rotation, 30.0f);
  EXPECT_NEAR(body->rotation, 30.0f, 1e-3f);

  // The fade keys no bone: the body goes back to its setup pose; its slot fades out and stays out.
  instance->state()->SetAnimation(0, "fade", false);
  instance->Update(0.4f);
  EXPECT_FLOAT_EQ(body->rotation, 0.0f);
  EXPECT_FLOAT_EQ(body->x, 0.0f);
  EXPECT_FLOAT_EQ(body->y, 10.0f);
  EXPECT_FLOAT_EQ(body->scaleX, 1.0f);
  EXPECT_FLOAT_EQ(arm->rotation, 30.0f);
  EXPECT_NEAR(instance->skeleton()->SlotColor(0).a, 0.5f, 1e-5f);
  EXPECT_NEAR(instance->skeleton()->SlotColor(0).b, 0.5f, 1e-5f);
  instance->Update(0.4f);
  instance->Update(1.0f);
  EXPECT_EQ(instance->skeleton()->SlotColor(0), (Color{1.0f, 0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(instance->skeleton()->SlotColor(1), Color::white());

  // Back to a clip that keys no colour, or to none: the slot is white again.
  instance->state()->SetAnimation(0, "sway", true);
  instance->Update(0.0f);
  EXPECT_EQ(instance->skeleton()->SlotColor(0), Color::white());
  instance->state()->ClearTracks();
  instance->Update(0.0f);
  EXPECT_FLOAT_EQ(body->y, 10.0f);
  EXPECT_FLOAT_EQ(body->scaleY, 1.0f);
  EXPECT_NEAR(arm->worldY(), 10.0f, 1e-4f);
}

// A skeleton that defers its pose holds, at every read through it, the pose of one that poses at each
// advance, through clip changes, several advances between reads and aimed bones; its events still
// fire at each advance.
TEST_F(SkeletonPoseTest, ADeferredPoseReadsAsTheEagerOneAndItsEventsFireAtEachAdvance) {
  auto twinNode = SceneNode::CreateTemplate("twin");
  auto* deferred = twinNode->AddComponent<SkeletonInstance>();
  deferred->skeletonDataAsset = &asset;
  deferred->manualUpdate = true;
  deferred->deferPose = true;
  deferred->Initialize(false);
  ASSERT_TRUE(deferred->valid());
  std::vector<std::string> events;
  deferred->state()->Event.push_back([&](TrackEntry*, const SkeletonEvent& e) { events.push_back(e.name); });
  const auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    const Skeleton& eager = *instance->skeleton();
    const Skeleton& lazy = *deferred->skeleton();
    for (size_t i = 0; i < eager.bones().size(); ++i) {
      const Bone& a = eager.bones()[i];
      const Bone& b = lazy.bones()[i];
      EXPECT_EQ(std::bit_cast<uint32_t>(float(a.rotation)), std::bit_cast<uint32_t>(float(b.rotation))) << a.name();
      EXPECT_EQ(std::bit_cast<uint32_t>(float(a.x)), std::bit_cast<uint32_t>(float(b.x))) << a.name();
      EXPECT_EQ(std::bit_cast<uint32_t>(float(a.scaleX)), std::bit_cast<uint32_t>(float(b.scaleX))) << a.name();
      EXPECT_EQ(std::bit_cast<uint32_t>(a.worldX()), std::bit_cast<uint32_t>(b.worldX())) << a.name();
      EXPECT_EQ(std::bit_cast<uint32_t>(a.worldY()), std::bit_cast<uint32_t>(b.worldY())) << a.name();
      EXPECT_EQ(std::bit_cast<uint32_t>(a.worldA()), std::bit_cast<uint32_t>(b.worldA())) << a.name();
    }
    for (size_t slot = 0; slot < 2; ++slot) EXPECT_EQ(eager.SlotColor(slot), lazy.SlotColor(slot));
    EXPECT_EQ(instance->state()->appliedAnimation(), deferred->state()->appliedAnimation());
  };
  const auto both = [&](const std::function<void(SkeletonInstance&)>& step) {
    step(*instance);
    step(*deferred);
  };
  Bone* keptBody = deferred->skeleton()->FindBone("body");
  both([](SkeletonInstance& s) { s.state()->SetAnimation(0, "sway", true); });
  both([](SkeletonInstance& s) { s.Update(0.3f); });
  // Nothing read it: a bone kept from before still shows the setup pose.
  EXPECT_FLOAT_EQ(keptBody->rotation, 0.0f);
  same("a loop part way");
  both([](SkeletonInstance& s) { s.Update(0.2f); });
  both([](SkeletonInstance& s) { s.Update(0.9f); });
  same("two advances between reads");
  // Aimed through the skeleton, then advanced: the aim stays on the bone no clip keys.
  both([](SkeletonInstance& s) { s.skeleton()->FindBone("arm")->rotation = 25.0f; });
  both([](SkeletonInstance& s) { s.Update(0.1f); });
  same("an aimed arm");
  // A clip change and another within the advances of one read: what each posed goes back in order.
  both([](SkeletonInstance& s) { s.state()->SetAnimation(0, "fade", false); });
  both([](SkeletonInstance& s) { s.Update(0.5f); });
  both([](SkeletonInstance& s) { s.state()->SetAnimation(0, "sway", false); });
  both([](SkeletonInstance& s) { s.Update(0.4f); });
  same("fade then sway between reads");
  both([](SkeletonInstance& s) { s.state()->SetAnimation(0, "fade", false); });
  both([](SkeletonInstance& s) { s.Update(0.9f); });
  EXPECT_EQ(events, std::vector<std::string>{"gone"});
  both([](SkeletonInstance& s) { s.state()->ClearTracks(); });
  both([](SkeletonInstance& s) { s.Update(0.1f); });
  same("no clip");
  // The bone positions in the world read the waiting pose too.
  both([](SkeletonInstance& s) { s.state()->SetAnimation(0, "sway", true); });
  both([](SkeletonInstance& s) { s.Update(0.45f); });
  const Vector3 eagerArm = instance->BoneWorldPosition(*arm);
  const Vector3 lazyArm = deferred->BoneWorldPosition(*deferred->skeleton()->FindBone("arm"));
  EXPECT_EQ(eagerArm, lazyArm);
}

// A follower placed once is placed again whenever its bone, the skeleton's node, its own node or the
// bone it follows changes, and lands where a fresh follow of the bone puts it.
TEST_F(SkeletonPoseTest, AFollowerFollowsEveryChangeOfWhatPlacesIt) {
  SceneNode* mount = node->CreateChild("mount");
  SceneNode* held = mount->CreateChild("held");
  auto* follower = held->AddComponent<BoneFollower>();
  follower->skeletonInstance = instance;
  ASSERT_TRUE(follower->SetBone("arm"));
  instance->state()->SetAnimation(0, "sway", true);
  instance->Update(0.3f);
  ASSERT_TRUE(follower->Follow());
  const auto expected = [&] {
    const Bone* bone = instance->skeleton()->FindBone(follower->boneName);
    return instance->BoneWorldPosition(*bone);
  };
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"nothing changed", [] {}},
      {"the clip moved the bone", [&] { instance->Update(0.2f); }},
      {"the skeleton's node moved", [&] { node->SetLocalPosition({40.0f, -7.0f, 0.0f}); }},
      {"the skeleton's node turned", [&] { node->SetLocalEulerAngles({0.0f, 180.0f, 0.0f}); }},
      {"the follower's parent moved", [&] { mount->SetLocalPosition({3.0f, 9.0f, 0.0f}); }},
      {"the follower was moved away", [&] { held->SetPosition({500.0f, 500.0f, 0.0f}); }},
      {"another bone", [&] { follower->boneName = "body"; }},
      {"the skeleton was built again", [&] {
         instance->Initialize(true);
         instance->state()->SetAnimation(0, "sway", true);
         instance->Update(0.6f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    ASSERT_TRUE(follower->Follow());
    const Vector3 at = expected();
    EXPECT_NEAR(held->position().x, at.x, 1e-3f);
    EXPECT_NEAR(held->position().y, at.y, 1e-3f);
    const float turn = instance->skeleton()->FindBone(follower->boneName)->worldRotation();
    const Quaternion want = node->rotation() * Quaternion::Euler(0.0f, 0.0f, turn);
    const Quaternion got = held->rotation();
    EXPECT_NEAR(std::fabs(got.x * want.x + got.y * want.y + got.z * want.z + got.w * want.w), 1.0f, 1e-4f);
  }
}

}  // namespace
