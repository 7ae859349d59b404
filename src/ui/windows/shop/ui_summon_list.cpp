/*
 * Lays out summon results as pooled cards and plays their reveal on one shared clock. Refresh
 * chooses a scroll view, returns the old cards to the pool, fills new ones and leaves them closed;
 * OpenItems then builds the timetable and OnUpdate works through it until onOpenComplete is
 * raised. The cards do their own fading and turning, while this class decides when each starts.
 */
#include "ui/windows/shop/ui_summon_list.h"

#include <algorithm>
#include <string>

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/ui_summon_list_item.h"

namespace {

constexpr int kPoolSize = 10;

}  // namespace

// Only the settings are copied. Scroll views, pool, cards and callbacks belong to the source's own
// nodes and owner, so the copy starts without them and Awake finds its own.
UISummonList::UISummonList(const UISummonList& other)
    : platform::Component(other),
      openAnimationCurve(other.openAnimationCurve),
      openFadeInTime(other.openFadeInTime),
      openAnimationTime(other.openAnimationTime),
      scrollCount(other.scrollCount) {}

void UISummonList::Awake() {
  scroll.clear();
  for (int i = 0; i < scrollCount; ++i)
    scroll.push_back(UI::FindPart<platform::ScrollRect>(node(), "scroll" + std::to_string(i)));
  platform::SceneNode* prefab = UI::FindNode(node(), "CardTemplate");
  // The pool is made once, even if Awake runs again.
  if (prefab != nullptr && iconPool == nullptr) {
    prefab->SetActive(false);
    iconPool = UISummonListItemPool::CreateComponentPool<UISummonListItemPool>(node(), prefab, "iconPool");
    if (iconPool != nullptr) {
      iconPool->AutoIncreaseSize = true;
      iconPool->PoolSize = kPoolSize;
      iconPool->Initialize(kPoolSize, true, true);
    }
  }
}

platform::SceneNode* UISummonList::Content() const {
  if (currentScroll == nullptr) return node();
  platform::RectTransform* content = currentScroll->content();
  return content != nullptr ? content->node() : currentScroll->node();
}

void UISummonList::Refresh(int scrollIndex, const std::vector<Item::RewardItemData>& list, bool skipOpenAnimation) {
  if (currentScroll != nullptr) currentScroll->node()->SetActive(false);
  // An index outside the list leaves no current scroll view, and Content then puts the cards under
  // this node.
  currentScroll = scrollIndex >= 0 && scrollIndex < static_cast<int>(scroll.size()) ? scroll[scrollIndex] : nullptr;
  if (currentScroll != nullptr) currentScroll->node()->SetActive(true);
  Refresh(list);
  if (skipOpenAnimation) OpenItems(true);
}

void UISummonList::Refresh(const std::vector<Item::RewardItemData>& list) {
  dataList = list;
  if (iconPool != nullptr) iconPool->Clear();
  icons.clear();
  hasRare = false;
  if (iconPool != nullptr) {
    const platform::ObjectRef<UISummonList> self(this);
    for (const Item::RewardItemData& reward : dataList) {
      UISummonListItem* card = iconPool->Pop(Content());
      // When the pool has no card to give, the remaining rewards are left without one.
      if (card == nullptr) break;
      card->SetOnClick([self](UIRewardIcon* icon) {
        if (UISummonList* alive = self.Get()) alive->OnClickIcon(icon);
      });
      // Refresh sets the card's rare toggle, so IsRare may be asked only after it.
      card->Refresh(reward);
      hasRare = hasRare || card->IsRare();
      icons.push_back(card);
    }
  }
  CloseItems();
}

void UISummonList::CloseItems() {
  isAnimationPlay = false;
  for (UISummonListItem* card : icons) card->Close();
}

void UISummonList::OpenItems(bool immediately) {
  animationDataList.clear();
  if (immediately) {
    animationCompleteTime = 0.0f;
    for (UISummonListItem* card : icons) {
      card->CrossFadeAlpha(1.0f, 0.0f);
      card->OpenUpdate(1.0f);
    }
  } else {
    // With the default times, a normal, a rare and a normal card start to flip at 0.5, 0.7 and 3.1
    // seconds: 0.2 after a normal card, and 0.2 + 1.0 + 1.2 after a rare one. The whole run then
    // ends at 4.1. All fades have start time 0, so the cards appear together.
    float t = openFadeInTime;
    for (UISummonListItem* card : icons) {
      animationDataList.push_back(OpenCardAnimation{0.0f, false, t, card});
      t += 0.2f * openAnimationTime;
      if (card->IsRare()) t += openAnimationTime + 1.2f;
    }
    animationCompleteTime = animationDataList.empty() ? 0.0f : animationDataList.back().startOpenTime + openAnimationTime;
  }
  animationElapsed = 0.0f;
  isAnimationPlay = true;
}

void UISummonList::OnUpdate(float deltaTime) {
  if (!isAnimationPlay) return;
  animationElapsed += deltaTime;
  if (animationElapsed >= animationCompleteTime) {
    for (UISummonListItem* card : icons) card->OpenUpdate(1.0f);
    // Cleared before the callback, so a callback that calls OpenItems keeps its new run. An
    // immediate opening has a complete time of 0 and gets here on the next update.
    isAnimationPlay = false;
    if (onOpenComplete) onOpenComplete();
    return;
  }
  // Walks backwards because erasing an entry shifts only those after it, which have been visited
  // already.
  for (size_t i = animationDataList.size(); i-- > 0;) {
    OpenCardAnimation& entry = animationDataList[i];
    if (entry.isStartedFade) {
      if (animationElapsed < entry.startOpenTime) continue;
      const float progress =
          std::clamp(animationElapsed - entry.startOpenTime, 0.0f, openAnimationTime) / openAnimationTime;
      const float ratio = platform::EaseValue(openAnimationCurve, progress);
      entry.icon->OpenUpdate(ratio);
      if (ratio >= 1.0f) animationDataList.erase(animationDataList.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (animationElapsed >= entry.startFadeTime) {
      entry.icon->CrossFadeAlpha(1.0f, openFadeInTime);
      entry.isStartedFade = true;
    }
  }
}

void UISummonList::OnClickIcon(UIRewardIcon* icon) {
  // The listener gets null when the icon is not a UISummonListItem.
  if (onClickItem) onClickItem(dynamic_cast<UISummonListItem*>(icon));
}
