#pragma once
// Skeleton data of the 2D skeletal-animation run time, read from JSON content: the animations with
// their durations and timelines, of which event timelines carry named events at times.
//   {"name": "slime", "skeleton": {"animations": [{"name": "attack", "duration": 1.2,
//     "timelines": [{"type": "event", "events": [{"name": "attack_damage", "time": 0.4}]},
//                   {"type": "bone"}]}]}}
// An asset without "skeleton" holds no skeleton data (an asset whose data failed to import).
#include <memory>
#include <string>
#include <vector>

#include "platform/asset.h"

namespace platform {

struct SkeletonEvent {
  std::string name;
  float time = 0.0f;
};

// One timeline of an animation. Only event timelines carry events; the other kinds (bones, slots,
// colours) are kept by kind so that a walk sees them in their place.
struct SkeletonTimeline {
  std::string type;
  std::vector<SkeletonEvent> events;
  bool IsEventTimeline() const { return type == "event"; }
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0.0f;
  std::vector<SkeletonTimeline> timelines;
};

class SkeletonData {
 public:
  const std::vector<SkeletonAnimation>& animations() const { return animations_; }
  // The animation of that name, or nullptr.
  const SkeletonAnimation* FindAnimation(const std::string& name) const;
  void AddAnimation(SkeletonAnimation animation) { animations_.push_back(std::move(animation)); }

 private:
  std::vector<SkeletonAnimation> animations_;
};

class SkeletonDataAsset : public Asset {
 public:
  static constexpr const char* TYPE_NAME = "SkeletonDataAsset";

  // The asset's own name (its "name", else the address it was loaded under).
  const std::string& assetName() const { return assetName_.empty() ? name() : assetName_; }
  // The skeleton data, or nullptr when the asset holds none.
  const SkeletonData* GetSkeletonData() const { return skeleton_.get(); }

  void ReadAsset(const AssetJson& json) override;
  std::string WriteAssetText() override;

  // Tests and tools build assets directly.
  void SetAssetName(std::string name) { assetName_ = std::move(name); }
  void SetSkeletonData(std::unique_ptr<SkeletonData> data) { skeleton_ = std::move(data); }

 private:
  std::string assetName_;
  std::unique_ptr<SkeletonData> skeleton_;
};

}  // namespace platform
