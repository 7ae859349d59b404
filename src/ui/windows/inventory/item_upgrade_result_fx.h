#pragma once
// The success or failure animation of an upgrade: the upper skeleton plays its start once, the
// lower one its start and then its idle clip looped.
//
// The template's parts: "upSkeleton" and "downSkeleton" (SkeletonGraphic). Template fields:
// "successInfo" and "failInfo", each {"upStartAnimation", "downStartAnimation", "downIdleAnimatin"}.
#include <string>

#include "platform/animation/skeleton_graphic.h"
#include "platform/component.h"

class ItemUpgradeResultFx : public platform::Component {
 public:
  static constexpr const char* ClassName = "ItemUpgradeResultFx";

  struct ClipInfo {
    std::string upStartAnimation;
    std::string downStartAnimation;
    std::string downIdleAnimatin;
  };

  void Play(bool isSuccess);
  void Hide();

  platform::SkeletonGraphic* upSkeleton = nullptr;
  platform::SkeletonGraphic* downSkeleton = nullptr;
  ClipInfo successInfo;
  ClipInfo failInfo;

 protected:
  void Awake() override;
};
