/*
 * Checks that a SkeletonDataAsset reads skeleton JSON into usable data, writes it back without
 * loss, and rejects malformed input with a message that names the place. The reading tests follow
 * one path: parse a text, look animations and attachments up by name, write the asset, read that
 * text into a second asset and compare. The two written texts are compared with each other and not
 * with the input, so the input's layout and omitted defaults do not matter. Pointers and
 * references taken from GetSkeletonData are used while the asset they came from is still alive and
 * has not been read into again.
 */
#include "platform/animation/skeleton_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data_asset.h"

namespace {

using platform::AssetFormatError;
using platform::SkeletonDataAsset;

// The clip "attack" has its events in the second timeline, behind a bone timeline without keys, so
// a reader that dropped empty timelines would shift the index the test uses.
constexpr const char* kSlime = R"({"name": "slime", "skeleton": {"animations": [
  {"name": "idle", "duration": 1.0, "timelines": [{"type": "bone"}]},
  {"name": "attack", "duration": 1.2, "timelines": [{"type": "bone"},
    {"type": "event", "events": [{"name": "attack_sound", "time": 0.1}, {"name": "attack_damage", "time": 0.4}]}]}]}})";

TEST(SkeletonDataTest, ReadsAnimationsAndEventsAndWritesTextThatReadsTheSame) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(kSlime);
  ASSERT_NE(asset.GetSkeletonData(), nullptr);
  // Lookup is by name and gives null for an unknown one, as the "walk" check below shows, so
  // callers must test the result before using it.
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

// Covers three forms of attachment: a size without an image, an image of its own, and neither. The
// last one is accepted by the reader, but FindAttachment gives null for it, both before and after
// a write.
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
  // A negative x is a valid shift, unlike a negative width or height, which the reader refuses.
  // The omitted y reads as 0.
  EXPECT_EQ(*data.FindAttachment("body_blue"), (platform::SkeletonAttachmentData{"body/blue", 22.0f, 31.0f, -1.0f, 0.0f}));
  EXPECT_EQ(data.FindAttachment("body_bare"), nullptr);
  const std::string written = asset.WriteAssetText();
  SkeletonDataAsset again;
  again.ReadAssetText(written);
  EXPECT_EQ(*again.GetSkeletonData()->FindAttachment("body_blue"), *data.FindAttachment("body_blue"));
  EXPECT_EQ(again.GetSkeletonData()->FindAttachment("body_bare"), nullptr);
  EXPECT_EQ(again.WriteAssetText(), written);
}

// Keys of bones and slots, and where the data build put an attachment's picture, read into the
// data and survive a write.
TEST(SkeletonDataTest, KeyedTimelinesAndAttachmentPicturesReadAndWriteBack) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "blob", "skeleton": {"bones": [{"name": "root"}, {"name": "motion", "parent": "root"}],
    "slots": [{"name": "body", "bone": "motion", "attachment": "blob"}],
    "skins": [{"name": "default", "attachments": [{"slot": "body", "name": "blob", "width": 40, "height": 30, "y": 15,
      "texture": "atlas/spine_npc.bmp", "position": [64, 128]}]}],
    "animations": [
      {"name": "idle", "duration": 1.0, "timelines": [{"type": "bone", "bone": "motion", "rotate": [[0, 0], [0.5, 4]],
        "translate": [[0, 0, 0], [0.5, 1, 2]], "scale": [[0, 1, 1], [0.5, 1.1, 0.9]]}]},
      {"name": "death", "duration": 0.8, "timelines": [{"type": "slot", "slot": "body", "color": [[0, 1, 1, 1, 1], [0.8, 1, 0.5, 0.5, 0]]},
        {"type": "event", "events": [{"name": "gone", "time": 0.8}]}]},
      {"name": "plain", "duration": 0.5, "timelines": [{"type": "bone"}, {"type": "color"}]}]}})");
  const platform::SkeletonData& data = *asset.GetSkeletonData();
  const platform::SkeletonTimeline& idle = data.FindAnimation("idle")->timelines[0];
  // Names are resolved to indices while reading: "motion" is the second entry of "bones", so the
  // timeline holds 1. A reordered bone list in the text would change this number.
  EXPECT_EQ(idle.bone, 1);
  ASSERT_EQ(idle.translate.size(), 2u);
  EXPECT_FLOAT_EQ(idle.translate[1].time, 0.5f);
  // A key's first number is its time and the rest are its values, so [0.5, 1, 2] gives time 0.5
  // and values 1 and 2, and values[1] is the y shift.
  EXPECT_FLOAT_EQ(idle.translate[1].values[1], 2.0f);
  EXPECT_FLOAT_EQ(idle.scale[1].values[0], 1.1f);
  EXPECT_TRUE(data.FindAnimation("idle")->poses);
  const platform::SkeletonTimeline& fade = data.FindAnimation("death")->timelines[0];
  EXPECT_EQ(fade.slot, 0);
  // The colour key [0.8, 1, 0.5, 0.5, 0] keeps its time apart, which puts alpha, the fifth number,
  // at values[3].
  EXPECT_FLOAT_EQ(fade.color[1].values[3], 0.0f);
  ASSERT_EQ(data.FindAnimation("death")->eventsByTime.size(), 1u);
  // Placeholders without keys pose nothing.
  EXPECT_FALSE(data.FindAnimation("plain")->poses);

  const platform::SkeletonAttachmentData* blob = data.FindAttachment("blob");
  ASSERT_NE(blob, nullptr);
  // The text gives no image, so the sprite takes the attachment's name. "position" becomes the
  // origin in the texture, and "width" and "height" become the size of the rectangle.
  EXPECT_EQ(blob->sprite.name, "blob");
  EXPECT_EQ(blob->sprite.texture, "atlas/spine_npc.bmp");
  EXPECT_EQ(blob->sprite.textureOrigin, (platform::Vector2{64.0f, 128.0f}));
  EXPECT_EQ(blob->sprite.rectSize, (platform::Vector2{40.0f, 30.0f}));

  const std::string written = asset.WriteAssetText();
  SkeletonDataAsset again;
  again.ReadAssetText(written);
  // Equal texts alone would not notice a field that the reader or writer leaves out on both
  // passes, so the checks below also look at the values that were read back.
  EXPECT_EQ(again.WriteAssetText(), written);
  EXPECT_EQ(*again.GetSkeletonData()->FindAttachment("blob"), *blob);
  EXPECT_EQ(again.GetSkeletonData()->FindAttachment("blob")->sprite.textureOrigin, blob->sprite.textureOrigin);
  EXPECT_FLOAT_EQ(again.GetSkeletonData()->FindAnimation("idle")->timelines[0].rotate[1].values[0], 4.0f);
  EXPECT_EQ(again.GetSkeletonData()->FindAnimation("death")->timelines[0].slot, 0);
}

// A null skeleton is not an error: reading does not throw, the asset keeps its name, and
// GetSkeletonData gives null.
TEST(SkeletonDataTest, AnAssetWithoutSkeletonHoldsNoData) {
  SkeletonDataAsset asset;
  asset.ReadAssetText(R"({"name": "broken", "skeleton": null})");
  EXPECT_EQ(asset.assetName(), "broken");
  EXPECT_EQ(asset.GetSkeletonData(), nullptr);
}

// Each case pairs a faulty text with a part of the message it must cause. Most texts are valid up
// to one fault, so that an earlier check does not fail first and hide the one meant.
TEST(SkeletonDataTest, MalformedDataFailsWithItsPlace) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Several cases sit right beside input that the tests above accept. A bone timeline without a
  // "bone" is fine as long as it has no keys, but fails once it has a "rotate" list. An attachment
  // may leave out both "texture" and "position", but giving one without the other fails. Key times
  // 0.5 and then 0.2 fail because they run backwards.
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
      // Keys: what they key must exist, each key has its count of numbers, times run forward.
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "bone", "rotate": [[0, 1]]}]}]}})",
       "keys without a \"bone\""},
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "bone", "bone": "arm"}]}]}})",
       "no bone arm"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "slot", "slot": "s"}]}]}})",
       "no slot s"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "animations": [{"name": "a",
         "timelines": [{"type": "slot", "color": [[0, 1, 1, 1, 1]]}]}]}})", "colour keys without a \"slot\""},
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "bone", "bone": "r",
         "translate": [[0, 1]]}]}]}})", "\"translate\": a key is not a list of 3 numbers"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "bone", "bone": "r",
         "rotate": [[0, "up"]]}]}]}})", "\"rotate\": a key is not a list of 2 numbers"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "animations": [{"name": "a", "timelines": [{"type": "bone", "bone": "r",
         "scale": [[0.5, 1, 1], [0.2, 2, 2]]}]}]}})", "keys out of time order"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "skins": [{"name": "k",
         "attachments": [{"slot": "s", "name": "a", "width": 2, "height": 3, "texture": "t.bmp"}]}]}})",
       "attachment a: a texture without a \"position\""},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "skins": [{"name": "k",
         "attachments": [{"slot": "s", "name": "a", "width": 2, "height": 3, "texture": "t.bmp", "position": [1]}]}]}})",
       "\"position\" is not a pair of numbers"},
      {R"({"skeleton": {"bones": [{"name": "r"}], "slots": [{"name": "s", "bone": "r"}], "skins": [{"name": "k",
         "attachments": [{"slot": "s", "name": "a", "width": 2, "height": 3, "position": [1, 2]}]}]}})",
       "a \"position\" without a texture"},
  };
  for (const Case& c : cases) {
    // A new asset for each case, so that nothing left by a failed read can affect the next one.
    SkeletonDataAsset asset;
    try {
      asset.ReadAssetText(c.text);
      // Reached only when the read did not throw. Without it, a text that is wrongly accepted
      // would pass unnoticed, since the message check sits in the handler.
      ADD_FAILURE() << "read: " << c.text;
    } catch (const AssetFormatError& e) {
      // Searches for a part of the message, so wording around it may change without breaking the
      // test. On a mismatch the full message is printed.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
