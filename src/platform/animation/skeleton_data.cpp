#include "platform/animation/skeleton_data.h"

#include "platform/asset_json_read.h"

namespace platform {

const SkeletonAnimation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const SkeletonAnimation& animation : animations_)
    if (animation.name == name) return &animation;
  return nullptr;
}

void SkeletonDataAsset::ReadAsset(const AssetJson& json) {
  if (!json.is_object()) throw AssetFormatError("skeleton data: not an object");
  assetName_ = json.contains("name") ? RequiredText(json, "name", "skeleton data") : std::string();
  skeleton_.reset();
  if (!json.contains("skeleton") || json["skeleton"].is_null()) return;
  const std::string what = "skeleton data " + assetName();
  auto data = std::make_unique<SkeletonData>();
  for (const AssetJson& entry : OptionalList(json["skeleton"], "animations", what)) {
    SkeletonAnimation animation;
    animation.name = RequiredText(entry, "name", what + ": an animation");
    const std::string where = what + ": animation " + animation.name;
    animation.duration = OptionalNumber(entry, "duration", where);
    for (const AssetJson& line : OptionalList(entry, "timelines", where)) {
      SkeletonTimeline timeline;
      timeline.type = RequiredText(line, "type", where + ": a timeline");
      for (const AssetJson& event : OptionalList(line, "events", where))
        timeline.events.push_back({RequiredText(event, "name", where + ": an event"), OptionalNumber(event, "time", where)});
      animation.timelines.push_back(std::move(timeline));
    }
    data->AddAnimation(std::move(animation));
  }
  skeleton_ = std::move(data);
}

std::string SkeletonDataAsset::WriteAssetText() {
  AssetJson json = AssetJson::object();
  json["name"] = assetName();
  if (!skeleton_) return json.dump();
  AssetJson animations = AssetJson::array();
  for (const SkeletonAnimation& animation : skeleton_->animations()) {
    AssetJson timelines = AssetJson::array();
    for (const SkeletonTimeline& timeline : animation.timelines) {
      AssetJson events = AssetJson::array();
      for (const SkeletonEvent& event : timeline.events) events.push_back({{"name", event.name}, {"time", event.time}});
      timelines.push_back({{"type", timeline.type}, {"events", events}});
    }
    animations.push_back({{"name", animation.name}, {"duration", animation.duration}, {"timelines", timelines}});
  }
  json["skeleton"] = {{"animations", animations}};
  return json.dump();
}

}  // namespace platform
