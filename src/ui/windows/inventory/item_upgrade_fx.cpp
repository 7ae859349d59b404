/*
 * Repeats an upgrade animation with its sounds until the result is known. Refresh resets the state
 * and, once skeleton data is there or cannot be loaded, StartStrokes plays the first pass and
 * attaches the handlers. Each completed pass either starts another or, after OnResult, hides the
 * skeleton, sets isFinish and calls the callback. OnResult has to follow Refresh, which clears
 * what it stores.
 */
#include "ui/windows/inventory/item_upgrade_fx.h"

#include <algorithm>
#include <utility>

#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "platform/animation/animation_state.h"
#include "ui/framework/ui_parts.h"

namespace {

void PlaySound(const std::string& name) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(name);
}

// Named handler types, so that the window's own handlers can be found and taken off again.
struct AnvilComplete {
  platform::ObjectRef<ItemUpgradeFx> fx;
  // Used only to recognise the handler's window in DetachHandlers; calls go through fx, which
  // notices when the window is gone.
  const ItemUpgradeFx* owner;
  void operator()(platform::TrackEntry* entry) const {
    if (ItemUpgradeFx* alive = fx.Get()) alive->OnTryAnimationComplete(entry);
  }
};
struct AnvilEvent {
  platform::ObjectRef<ItemUpgradeFx> fx;
  const ItemUpgradeFx* owner;
  void operator()(platform::TrackEntry* entry, const platform::SkeletonEvent& event) const {
    if (ItemUpgradeFx* alive = fx.Get()) alive->OnAnimationEvent(entry, event);
  }
};

}  // namespace

ItemUpgradeFx::ItemUpgradeFx() {
  // Each animation event name is also its sound name; events not in the table stay silent.
  for (const char* hit : {SFX_ANVIL_HIT_1, SFX_ANVIL_HIT_2, SFX_ANVIL_HIT_3}) eventToSoundTable.emplace(hit, hit);
}

// The skeleton pointer, the progress flags and the callback are not taken over; Awake finds the
// copy's own skeleton.
ItemUpgradeFx::ItemUpgradeFx(const ItemUpgradeFx& other)
    : UI::UIWindow(other), tryAnimation(other.tryAnimation), skeletonData(other.skeletonData),
      eventToSoundTable(other.eventToSoundTable) {}

ItemUpgradeFx::~ItemUpgradeFx() = default;

void ItemUpgradeFx::Awake() {
  UI::UIWindow::Awake();
  skeleton = UI::FindPart<platform::SkeletonGraphic>(node(), "skeleton");
}

void ItemUpgradeFx::Refresh() {
  UI::UIWindow::Refresh();
  isSaveComplete = false;
  isFinish = false;
  onComplete = nullptr;
  node()->SetActive(true);
  if (skeleton == nullptr) return;
  skeleton->node()->SetActive(true);
  // Strokes start at once when the skeleton already has a state, or when there is no data name or
  // resource manager to load with.
  if (skeleton->state() != nullptr || skeletonData.empty() || ResourceManager::Instance() == nullptr) {
    StartStrokes();
    return;
  }
  const platform::ObjectRef<ItemUpgradeFx> self(this);
  ResourceManager::Instance()->LoadNPCSpineData(skeletonData, [self](bool, platform::SkeletonDataAsset* asset) {
    ItemUpgradeFx* fx = self.Get();
    if (fx == nullptr || fx->skeleton == nullptr) return;
    // The state is tested again because another Refresh may have set it during the load. Strokes
    // are started even when no asset arrived.
    if (asset != nullptr && fx->skeleton->state() == nullptr) fx->skeleton->SetSkeletonDataAsset(asset);
    fx->StartStrokes();
  });
}

void ItemUpgradeFx::StartStrokes() {
  if (platform::AnimationState* state = skeleton->state()) state->ClearTracks();
  skeleton->SetAnimation(0, tryAnimation, false);
  PlaySound(SFX_START_SOUND);
  // Detaching first keeps one pair of handlers per window when Refresh runs again on the same
  // state; with two pairs, every pass would be handled twice.
  DetachHandlers();
  AttachHandlers();
}

void ItemUpgradeFx::AttachHandlers() {
  platform::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  if (state == nullptr) return;
  const platform::ObjectRef<ItemUpgradeFx> self(this);
  state->Complete.push_back(AnvilComplete{self, this});
  state->Event.push_back(AnvilEvent{self, this});
}

void ItemUpgradeFx::DetachHandlers() {
  platform::AnimationState* state = skeleton != nullptr ? skeleton->state() : nullptr;
  if (state == nullptr) return;
  std::erase_if(state->Complete, [this](const platform::AnimationState::EntryCallback& callback) {
    const auto* mine = callback.target<AnvilComplete>();
    return mine != nullptr && mine->owner == this;
  });
  std::erase_if(state->Event, [this](const platform::AnimationState::EventCallback& callback) {
    const auto* mine = callback.target<AnvilEvent>();
    return mine != nullptr && mine->owner == this;
  });
}

void ItemUpgradeFx::OnAnimationEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
  (void)entry;
  const auto found = eventToSoundTable.find(event.name);
  if (found != eventToSoundTable.end()) PlaySound(found->second);
}

void ItemUpgradeFx::OnTryAnimationComplete(platform::TrackEntry* entry) {
  if (entry == nullptr || entry->animationName() != tryAnimation) return;
  // A result that arrives in the middle of the third pass lets that pass play out and ends the
  // animation at its completion, with no fourth.
  if (!isSaveComplete) {
    skeleton->SetAnimation(0, tryAnimation, false);
    return;
  }
  if (platform::AnimationState* state = skeleton->state()) state->ClearTracks();
  skeleton->node()->SetActive(false);
  isFinish = true;
  if (onComplete) {
    // isFinish is already set and onComplete already emptied here, so the callback may close the
    // window or start a new round with its own callback.
    std::function<void()> call = std::move(onComplete);
    onComplete = nullptr;
    call();
  }
}

void ItemUpgradeFx::OnResult(std::function<void()> complete) {
  onComplete = std::move(complete);
  isSaveComplete = true;
}

void ItemUpgradeFx::OnClickClose() {
  // Closing by click is refused until the last pass has ended.
  if (!isFinish) return;
  UI::UIWindow::OnClickClose();
}

// Closing does not call a pending onComplete; the next Refresh discards it, and StartStrokes
// replaces the handlers still attached.
void ItemUpgradeFx::OnClose() {
  if (skeleton != nullptr) {
    if (platform::AnimationState* state = skeleton->state()) state->ClearTracks();
    skeleton->node()->SetActive(false);
  }
  UI::UIWindow::OnClose();
}
