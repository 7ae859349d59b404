#pragma once
// One summon result card: it fades in from its back, turns about the vertical axis and shows its
// face from half way; a rare card lights up once it is open.
//
// The template's parts: "rotationRoot" (the turned node), "rareToggle" (ToggleObject), and under
// rotationRoot "backFaceObj" and the rare lights "rareLights/rareLight0".."N" (SkeletonGraphic). Template field
// "rareSpineLights": a list of {"isLoop", "clipNames"}, one per light. The reward icon's own parts
// are UIRewardIcon's.
#include <cstdint>
#include <vector>

#include "core/object_pool.h"
#include "ui/framework/ui_reward_icon.h"
#include "ui/windows/shop/summon_result_fx.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
namespace UI {
class ToggleObject;
}

class UISummonListItem : public UIRewardIcon {
 public:
  static constexpr const char* ClassName = "UISummonListItem";
  static constexpr const char* OPEN_SOUND = "summon/box_flip";

  UISummonListItem() = default;
  UISummonListItem(const UISummonListItem& other);

  void Refresh(const Item::RewardItemData& data) override;
  using UIRewardIcon::Refresh;
  void SetCountLabel(int64_t count) override;
  void CrossFadeAlpha(float alpha, float time);
  void OpenUpdate(float ratio);
  void Close();

  bool IsRare() const;
  // The alpha every collected graphic has now.
  float Alpha() const { return alpha_; }
  bool IsSoundPlayed() const { return isSoundPlayed; }

  platform::SceneNode* rotationRoot = nullptr;
  UI::ToggleObject* rareToggle = nullptr;
  platform::SceneNode* backFaceObj = nullptr;
  std::vector<SummonResultFx::SpineFx> rareSpineLights;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void CollectGraphics();
  void SetAlpha(float alpha);

  struct Faded {
    platform::Image* image = nullptr;
    platform::Label* label = nullptr;
    float baseAlpha = 1.0f;
  };
  std::vector<Faded> fadeImgs;
  bool collected = false;
  bool isSoundPlayed = false;
  bool isPlayedOpenRare = false;
  float alpha_ = 1.0f;
  float fadeFrom_ = 1.0f;
  float fadeTo_ = 1.0f;
  float fadeTime_ = 0.0f;
  float fadeElapsed_ = 0.0f;
};

class UISummonListItemPool : public ComponentPool<UISummonListItem> {};
