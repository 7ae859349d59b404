#pragma once
// The summon result cards: filled from the pool under the scroll view of the layout, revealed one
// after another by one per-frame update (a fade-in, then a flip; a rare card holds the next one back).
//
// The template's parts: "scroll0".."scrollN" (ScrollRect, one per layout; cards go under its
// content), "CardTemplate" (the card the pool copies, inactive). Template fields: "openFadeInTime",
// "openAnimationTime", "scrollCount".
#include <functional>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/tween.h"

namespace platform {
class ScrollRect;
class SceneNode;
}  // namespace platform
class UIRewardIcon;
class UISummonListItem;
class UISummonListItemPool;

class UISummonList : public platform::Component {
 public:
  static constexpr const char* ClassName = "UISummonList";

  struct OpenCardAnimation {
    float startFadeTime = 0.0f;
    bool isStartedFade = false;
    float startOpenTime = 0.0f;
    UISummonListItem* icon = nullptr;
  };

  UISummonList() = default;
  UISummonList(const UISummonList& other);

  void Refresh(int scrollIndex, const std::vector<Item::RewardItemData>& list, bool skipOpenAnimation);
  void Refresh(const std::vector<Item::RewardItemData>& list);
  void CloseItems();
  void OpenItems(bool immediately);
  void OnUpdate(float deltaTime);
  void OnClickIcon(UIRewardIcon* icon);

  bool HasRare() const { return hasRare; }
  bool IsAnimationPlay() const { return isAnimationPlay; }
  float AnimationCompleteTime() const { return animationCompleteTime; }
  const std::vector<UISummonListItem*>& Icons() const { return icons; }
  const std::vector<OpenCardAnimation>& AnimationDataList() const { return animationDataList; }
  platform::ScrollRect* CurrentScroll() const { return currentScroll; }

  // ease-in-out from (0, 0) to (1, 1)
  platform::Ease openAnimationCurve = platform::Ease::InOutQuad;
  float openFadeInTime = 0.5f;
  float openAnimationTime = 1.0f;
  int scrollCount = 3;
  std::vector<platform::ScrollRect*> scroll;
  UISummonListItemPool* iconPool = nullptr;
  std::function<void()> onOpenComplete;
  std::function<void(UISummonListItem*)> onClickItem;

 protected:
  void Awake() override;

 private:
  platform::SceneNode* Content() const;

  platform::ScrollRect* currentScroll = nullptr;
  std::vector<Item::RewardItemData> dataList;
  std::vector<UISummonListItem*> icons;
  std::vector<OpenCardAnimation> animationDataList;
  bool isAnimationPlay = false;
  float animationElapsed = 0.0f;
  float animationCompleteTime = 0.0f;
  bool hasRare = false;
};
