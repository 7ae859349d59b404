/*
 * Plays a chain of skeletal clips in which the opening clip's events start the other parts. Play
 * shows one opening skeleton, and its events reach OnStartEvent, which starts sounds, lights and
 * twinkle and finally calls OnComplete. Complete jumps to the end instead of waiting for events.
 * Event handlers live on each graphic's animation state, so Initialize subscribes to the states
 * that exist and OnDataLoaded subscribes again once loaded data has created more. The flags
 * isComplete and ignoreCompleteCallback decide whether onComplete is called.
 */
#include "ui/windows/shop/summon_result_fx.h"

#include <algorithm>
#include <utility>

#include "battle/characters/spine_extension.h"
#include "platform/animation/animation_state.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "resources/resource_manager.h"
#include "sound/sound_manager.h"
#include "ui/framework/ui_parts.h"

namespace {

void PlaySound(const char* name) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(name);
}

// Named handler types, so that this effect's own handlers can be found and taken off again.
struct FxEvent {
  // Resolved at each event, so an event arriving after the effect is gone is dropped.
  platform::ObjectRef<SummonResultFx> fx;
  // Only compared as an address, never dereferenced, so handlers can be matched to their effect
  // without resolving fx.
  const SummonResultFx* owner;
  bool twinkle;
  void operator()(platform::TrackEntry* entry, const platform::SkeletonEvent& event) const {
    SummonResultFx* alive = fx.Get();
    if (alive == nullptr) return;
    if (twinkle)
      alive->OnTwinkleEvent(entry, event);
    else
      alive->OnStartEvent(entry, event);
  }
};

// The target lookup matches this exact handler type, so callbacks of other types give null and
// stay. The owner check also spares the handlers of another effect on the same state.
void Unsubscribe(platform::SkeletonGraphic* spine, const SummonResultFx* owner) {
  platform::AnimationState* state = spine != nullptr ? spine->state() : nullptr;
  if (state == nullptr) return;
  std::erase_if(state->Event, [owner](const platform::AnimationState::EventCallback& callback) {
    const auto* mine = callback.target<FxEvent>();
    return mine != nullptr && mine->owner == owner;
  });
}

}  // namespace

// Plays the clips in sequence, and only the last one may loop. With clips a, b, c and isLoop set,
// a starts at once, b is queued without looping and c is queued looping.
void SummonResultFx::SpineFx::PlayAnimation(float speed) {
  if (spine == nullptr || clipNames.empty()) return;
  spine->node()->SetActive(true);
  spine->timeScale = speed;
  // Without data the graphic only keeps the clip it was told (headless settings).
  if (spine->state() == nullptr) {
    spine->SetAnimation(0, clipNames.front(), clipNames.size() == 1 && isLoop);
    return;
  }
  // The graphic's own timeScale carries the requested speed, so the state's scale is put back to 1
  // to keep the two from multiplying.
  spine->state()->timeScale = 1.0f;
  if (clipNames.size() == 1) {
    SpineExtension::PlayAnimation(spine, clipNames.front(), isLoop);
    return;
  }
  SpineExtension::PlayAnimation(spine, clipNames.front(), false);
  for (size_t i = 1; i + 1 < clipNames.size(); ++i) SpineExtension::AddAnimation(spine, clipNames[i], false, 0.0f);
  SpineExtension::AddAnimation(spine, clipNames.back(), isLoop, 0.0f);
}

void SummonResultFx::SpineFx::Complete() {
  if (spine == nullptr || clipNames.empty()) return;
  spine->node()->SetActive(true);
  if (spine->state() == nullptr) {
    spine->SetAnimation(0, clipNames.back(), isLoop);
    return;
  }
  // Advancing the state by the length returned for the clip moves it straight to the end of the
  // last clip; earlier clips in the sequence are not played.
  const float length = SpineExtension::PlayAnimation(spine, clipNames.back(), isLoop);
  spine->state()->Update(length);
}

void SummonResultFx::SpineFx::SetActive(bool active) {
  if (spine != nullptr) spine->node()->SetActive(active);
}

// Copies the settings but no graphic pointers, since those belong to the other object's nodes;
// Awake finds this copy's own. The handler in onComplete is not copied either and has to be set
// again.
SummonResultFx::SummonResultFx(const SummonResultFx& other)
    : platform::Component(other),
      lightLineNormal{nullptr, other.lightLineNormal.isLoop, other.lightLineNormal.clipNames},
      lightLineRare{nullptr, other.lightLineRare.isLoop, other.lightLineRare.clipNames},
      twinkle{nullptr, other.twinkle.isLoop, other.twinkle.clipNames},
      skeletonData(other.skeletonData) {
  for (const SpineFx& fx : other.openStarts) openStarts.push_back(SpineFx{nullptr, fx.isLoop, fx.clipNames});
}

void SummonResultFx::Awake() {
  auto find = [this](const std::string& path) { return UI::FindPart<platform::SkeletonGraphic>(node(), path); };
  lightLineNormal.spine = find("lightLineNormal");
  lightLineRare.spine = find("lightLineRare");
  twinkle.spine = find("twinkle");
  // The number of configured openStarts entries decides how many nodes are looked up: two entries
  // look for openStart0 and openStart1.
  for (size_t i = 0; i < openStarts.size(); ++i) openStarts[i].spine = find("openStart" + std::to_string(i));
}

// Subscribes at once to graphics that already have a state, then loads the shared data only if a
// graphic that is present lacks one. Calling it again starts no second load, because loadStarted
// stays set.
void SummonResultFx::Initialize() {
  Subscribe();
  if (loadStarted || skeletonData.empty() || ResourceManager::Instance() == nullptr) return;
  bool missing = false;
  for (const SpineFx* fx : {&lightLineNormal, &lightLineRare, &twinkle})
    missing = missing || (fx->spine != nullptr && fx->spine->state() == nullptr);
  for (const SpineFx& fx : openStarts) missing = missing || (fx.spine != nullptr && fx.spine->state() == nullptr);
  if (!missing) return;
  loadStarted = true;
  const platform::ObjectRef<SummonResultFx> self(this);
  ResourceManager::Instance()->LoadNPCSpineData(skeletonData, [self](bool, platform::SkeletonDataAsset* asset) {
    if (SummonResultFx* fx = self.Get()) fx->OnDataLoaded(asset);
  });
}

void SummonResultFx::OnDataLoaded(platform::SkeletonDataAsset* asset) {
  if (asset == nullptr) return;
  auto assign = [asset](SpineFx& fx) {
    // Graphics that already have a state keep their own data.
    if (fx.spine != nullptr && fx.spine->state() == nullptr) fx.spine->SetSkeletonDataAsset(asset);
  };
  assign(lightLineNormal);
  assign(lightLineRare);
  assign(twinkle);
  for (SpineFx& fx : openStarts) assign(fx);
  // States created just now have no handlers yet. This must come before the replay below, or the
  // replay's events would go unheard.
  Subscribe();
  // A play that began before the data arrived starts again with its events.
  if (playingIndex >= 0 && !isComplete) openStarts[static_cast<size_t>(playingIndex)].PlayAnimation(1.0f);
}

// Removes this effect's handlers before adding them, so repeated calls leave one handler per state
// and a sound is not played twice.
void SummonResultFx::Subscribe() {
  const platform::ObjectRef<SummonResultFx> self(this);
  for (SpineFx& fx : openStarts) {
    Unsubscribe(fx.spine, this);
    if (fx.spine != nullptr && fx.spine->state() != nullptr) fx.spine->state()->Event.push_back(FxEvent{self, this, false});
  }
  Unsubscribe(twinkle.spine, this);
  if (twinkle.spine != nullptr && twinkle.spine->state() != nullptr)
    twinkle.spine->state()->Event.push_back(FxEvent{self, this, true});
}

void SummonResultFx::Play(bool rare, int index) {
  isRare = rare;
  isComplete = false;
  ignoreCompleteCallback = false;
  if (index < 0 || index >= static_cast<int>(openStarts.size())) return;
  // Remembered so that OnDataLoaded can restart this opening if the data arrives while it is still
  // running.
  playingIndex = index;
  for (size_t i = 0; i < openStarts.size(); ++i) openStarts[i].SetActive(static_cast<int>(i) == index);
  // The lights and twinkle stay hidden until the opening clip's events start them, which also
  // clears what a previous play left showing.
  lightLineNormal.SetActive(false);
  lightLineRare.SetActive(false);
  twinkle.SetActive(false);
  openStarts[static_cast<size_t>(index)].PlayAnimation(1.0f);
}

void SummonResultFx::Complete(int index, bool withCallbacks) {
  // Must be set before the clip is advanced and OnComplete is called, because OnComplete reads it.
  ignoreCompleteCallback = !withCallbacks;
  if (index >= 0 && index < static_cast<int>(openStarts.size())) {
    for (size_t i = 0; i < openStarts.size(); ++i) openStarts[i].SetActive(static_cast<int>(i) == index);
    openStarts[static_cast<size_t>(index)].Complete();
  }
  OnComplete();
}

void SummonResultFx::OnComplete() {
  // Both the card_open event and Complete can arrive here; only the first one after a Play counts.
  if (isComplete) return;
  isComplete = true;
  // With no playing index, data that arrives later does not replay a finished opening.
  playingIndex = -1;
  // The suppression is used up by one completion.
  if (ignoreCompleteCallback) {
    ignoreCompleteCallback = false;
    return;
  }
  if (onComplete) onComplete();
}

void SummonResultFx::OnStartEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
  (void)entry;
  if (event.name == "start_sound") {
    PlaySound(START_SOUND);
  } else if (event.name == "light_line") {
    // The rare line runs at 0.3 speed, so one second of its clip takes about 3.3 seconds; the
    // normal line runs at full speed.
    if (isRare)
      lightLineRare.PlayAnimation(0.3f);
    else
      lightLineNormal.PlayAnimation(1.0f);
  } else if (event.name == "twinkle_effect") {
    if (isRare) twinkle.PlayAnimation(1.0f);
  } else if (event.name == "card_open") {
    OnComplete();
  }
}

void SummonResultFx::OnTwinkleEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
  (void)entry;
  if (event.name == "twinkle_sound") PlaySound(TWINKLE_SOUND);
}
