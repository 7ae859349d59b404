/*
 * Draws one reward card whose look is driven by two values: an alpha for all its graphics and an
 * open ratio from 0 (back) to 1 (face). CrossFadeAlpha starts a fade that Update advances each
 * frame, while OpenUpdate is called from outside with the ratio. Refresh fills the card and closes
 * it, so a pooled card starts each use hidden and face down.
 */
#include "ui/windows/shop/ui_summon_list_item.h"

#include <algorithm>
#include <string>

#include "core/string_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "sound/sound_manager.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_item_frame.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_parts.h"

namespace {

// The comparison is strict: grade 4 is not rare, grade 5 is.
constexpr ItemGrade kRareAbove = static_cast<ItemGrade>(4);

void Collect(platform::SceneNode* at, std::vector<platform::Image*>& images, std::vector<platform::Label*>& labels) {
  if (at == nullptr) return;
  for (platform::Image* image : at->GetComponents<platform::Image>()) images.push_back(image);
  for (platform::Label* label : at->GetComponents<platform::Label>()) labels.push_back(label);
  for (size_t i = 0; i < at->childCount(); ++i) Collect(at->GetChild(i), images, labels);
}

}  // namespace

// Copies each light's settings but not its spine, which belongs to the source's nodes; Awake binds
// the copy's own by index. The length of this list decides how many lights are looked up.
UISummonListItem::UISummonListItem(const UISummonListItem& other) : UIRewardIcon(other) {
  for (const SummonResultFx::SpineFx& light : other.rareSpineLights)
    rareSpineLights.push_back(SummonResultFx::SpineFx{nullptr, light.isLoop, light.clipNames});
}

void UISummonListItem::Awake() {
  UIRewardIcon::Awake();
  rotationRoot = UI::FindNode(node(), "rotationRoot");
  rareToggle = UI::FindPart<UI::ToggleObject>(node(), "rareToggle");
  backFaceObj = UI::FindNode(node(), "rotationRoot/backFaceObj");
  for (size_t i = 0; i < rareSpineLights.size(); ++i)
    rareSpineLights[i].spine =
        UI::FindPart<platform::SkeletonGraphic>(node(), "rotationRoot/rareLights/rareLight" + std::to_string(i));
}

void UISummonListItem::CollectGraphics() {
  // Collected once, while the graphics still have their designed alpha. Collecting again after
  // Close would record 0 as the base, and the card could never become visible.
  if (collected) return;
  collected = true;
  std::vector<platform::Image*> images;
  std::vector<platform::Label*> labels;
  Collect(node(), images, labels);
  for (platform::Image* image : images) fadeImgs.push_back(Faded{image, nullptr, image->alpha()});
  for (platform::Label* label : labels) fadeImgs.push_back(Faded{nullptr, label, label->color().a});
}

void UISummonListItem::Refresh(const Item::RewardItemData& data) {
  // Has to come before Close, which sets every collected alpha to 0.
  CollectGraphics();
  UIRewardIcon::Refresh(data, 1.0f);
  if (rareToggle != nullptr) rareToggle->SetIsOnWithoutNotify(data.grade > kRareAbove);
  Close();
  // Only Refresh rearms the flip sound; closing and reopening the same reward stays silent.
  isSoundPlayed = false;
}

bool UISummonListItem::IsRare() const { return rareToggle != nullptr && rareToggle->IsOn(); }

void UISummonListItem::SetCountLabel(int64_t count) {
  if (countLabel == nullptr) return;
  // A single item shows no count, so the label starts at "X2".
  if (count >= 2) {
    countLabel->node()->SetActive(true);
    countLabel->SetText("X" + StringManager::Instance()->GetDigtStringWithComma(count));
  } else {
    countLabel->node()->SetActive(false);
  }
}

void UISummonListItem::SetAlpha(float alpha) {
  alpha_ = alpha;
  for (const Faded& faded : fadeImgs) {
    // Scales the designed alpha instead of replacing it: a graphic designed at 0.5 has 0.25 when
    // the card is at 0.5.
    if (faded.image != nullptr) faded.image->SetAlpha(faded.baseAlpha * alpha);
    if (faded.label != nullptr) {
      platform::Color color = faded.label->color();
      color.a = faded.baseAlpha * alpha;
      faded.label->SetColor(color);
    }
  }
}

void UISummonListItem::CrossFadeAlpha(float alpha, float time) {
  // Starts from the present alpha, so a fade that replaces a running one does not jump.
  fadeFrom_ = alpha_;
  fadeTo_ = alpha;
  fadeElapsed_ = 0.0f;
  fadeTime_ = time;
  // A time of 0 applies the alpha at once, and Update then has nothing to do.
  if (time <= 0.0f) SetAlpha(alpha);
}

void UISummonListItem::Update() {
  if (fadeTime_ <= 0.0f) return;
  fadeElapsed_ += platform::Time::deltaTime();
  const float t = std::min(1.0f, fadeElapsed_ / fadeTime_);
  SetAlpha(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
  if (t >= 1.0f) fadeTime_ = 0.0f;
}

void UISummonListItem::OpenUpdate(float ratio) {
  // The faces swap at 0.5, when the card stands at 90 degrees, edge-on, and the change is hidden.
  const bool front = ratio >= 0.5f;
  if (backFaceObj != nullptr) backFaceObj->SetActive(!front);
  if (uiFrame != nullptr) uiFrame->SetActiveFrame(front);
  const Item::RewardItemData* reward = Data();
  if (uiGrade != nullptr) uiGrade->node()->SetActive(front && reward != nullptr && reward->rank > 0);
  if (rotationRoot != nullptr) {
    platform::Vector3 angles = rotationRoot->localEulerAngles();
    // Ratio 0 gives 180 degrees, 0.25 gives 135 and 1 gives 0.
    angles.y = 180.0f - 180.0f * std::clamp(ratio, 0.0f, 1.0f);
    rotationRoot->SetLocalEulerAngles(angles);
  }
  if (ratio > 0.0f && !isSoundPlayed) {
    isSoundPlayed = true;
    if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(OPEN_SOUND);
  }
  // OpenUpdate may be called with 1 repeatedly; the flag keeps the lights from restarting each
  // time.
  if (ratio >= 1.0f && IsRare() && !isPlayedOpenRare) {
    isPlayedOpenRare = true;
    for (SummonResultFx::SpineFx& light : rareSpineLights) light.PlayAnimation(1.0f);
  }
}

void UISummonListItem::Close() {
  // Stops a running fade first; otherwise the next Update would raise the alpha again.
  fadeTime_ = 0.0f;
  SetAlpha(0.0f);
  OpenUpdate(0.0f);
  for (SummonResultFx::SpineFx& light : rareSpineLights) light.SetActive(false);
  isPlayedOpenRare = false;
}
