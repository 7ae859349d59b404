#include "platform/animation/skeleton_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data_asset.h"

namespace {

using platform::AssetFormatError;
using platform::SkeletonDataAsset;

constexpr const char* kSlime = R"({"name": "slime", "skeleton": {"animations": [
  {"name": "idle", "duration": 1.0, "timelines": [{"type": "bone"}]},
  {"name": "attack", "duration": 1.2, "timelines": [{"type": "bone"},
    {"type": "event", "events": [{"name": "attack_sound", "time": 0.1}, {"name": "attack_damage", "time": 0.4}]}]}]}})";

TEST(SkeletonDataTest, ReadsAnimationsAndEventsAndWritesTextThatReadsTheSame) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(kSlime);
  ASSERT_NE(asset.GetSkeletonData(), nullptr);
  const platform::SkeletonAnimation* attack = asset.GetSkeletonData()->FindAnimation("attack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FLOAT_EQ(attack->duration, 1.2f);
  ASSERT_EQ(attack->timelines.size(), 2u);
  EXPECT_FALSE(attack->timelines[0].IsEventTimeline());
  ASSERT_EQ(attack->timelines[1].events.size(), 2u);
  EXPECT_EQ(attack->timelines[1].events[1].name, "attack_damage");
  EXPECT_FLOAT_EQ(attack->timelines[1].events[1].time, 0.4f);
  EXPECT_EQ(asset.GetSkeletonData()->FindAnimation("walk"), nullptr);

  const std::string written = asset.WriteAssetText();
  SkeletonDataAsset again;
  again.ReadAssetText(written);
  EXPECT_EQ(again.WriteAssetText(), written);
}

TEST(SkeletonDataTest, AttachmentsCarryTheirImageAndSizeThroughAWrite) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "doll", "skeleton": {"bones": [{"name": "root"}], "slots": [{"name": "body", "bone": "root"}],
    "skins": [{"name": "red", "attachments": [{"slot": "body", "name": "body_red", "width": 20, "height": 30, "y": 15}]},
              {"name": "blue", "attachments": [{"slot": "body", "name": "body_blue", "image": "body/blue", "width": 22, "height": 31, "x": -1}]},
              {"name": "bare", "attachments": [{"slot": "body", "name": "body_bare"}]}]}})");
  const platform::SkeletonData& data = *asset.GetSkeletonData();
  ASSERT_NE(data.FindAttachment("body_red"), nullptr);
  // The image defaults to the attachment's name.
  EXPECT_EQ(*data.FindAttachment("body_red"), (platform::SkeletonAttachmentData{"body_red", 20.0f, 30.0f, 0.0f, 15.0f}));
  EXPECT_EQ(*data.FindAttachment("body_blue"), (platform::SkeletonAttachmentData{"body/blue", 22.0f, 31.0f, -1.0f, 0.0f}));
  EXPECT_EQ(data.FindAttachment("body_bare"), nullptr);
  const std::string written = asset.WriteAssetText();
  SkeletonDataAsset again;
  again.ReadAssetText(written);
  EXPECT_EQ(*again.GetSkeletonData()->FindAttachment("body_blue"), *data.FindAttachment("body_blue"));
  EXPECT_EQ(again.GetSkeletonData()->FindAttachment("body_bare"), nullptr);
  EXPECT_EQ(again.WriteAssetText(), written);
}

TEST(SkeletonDataTest, AnAssetWithoutSkeletonHoldsNoData) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "broken", "skeleton": null})");
  EXPECT_EQ(asset.assetName(), "broken");
  EXPECT_EQ(asset.GetSkeletonData(), nullptr);
}

TEST(SkeletonDataTest, MalformedDataFailsWithItsPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {R"([1])", "not an object"},
      {R"({"skeleton": {"animations": [{"duration": 1}]}})", "an animation: no \"name\""},
      {R"({"skeleton": {"animations": [{"name": "a", "duration": "1"}]}})", "animation a: \"duration\" is not a number"},
      {R"({"skeleton": {"animations": [{"name": "a", "timelines": 3}]}})", "\"timelines\" is not a list"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "skins": [{"name": "k",
         "attachments": [{"slot": "s", "name": "a", "width": -2, "height": 3}]}]}})", "attachment a: a negative size"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "skins": [{"name": "k",
         "attachments": [{"slot": "s", "name": "a", "width": "wide"}]}]}})", "attachment a: \"width\" is not a number"},
      // Beyond a float: it would read as infinite and be written back as null.
      {R"({"skeleton": {"animations": [{"name": "a", "duration": 1e39}]}})", "\"duration\" is out of range"},
      {R"({"skeleton": {"animations": [{"name": "a", "timelines": [{"type": "event", "events": [{"name": "e", "time": -1e39}]}]}]}})",
       "\"time\" is out of range"},
  };
  for (const Case& c : cases) {
    SkeletonDataAsset asset;
    try {
      asset.ReadAssetText(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const AssetFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
