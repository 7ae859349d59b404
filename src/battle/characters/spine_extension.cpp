/*
 * Helpers that play or queue a clip on track 0 of a skeleton, advance it, ask what is playing and
 * read its colour and bounds. Those that need the skeleton's data or state test for it first and
 * fall back to a neutral result such as 0, false or white, so a caller may pass a skeleton that is
 * not ready. They keep no state between calls; the left-over time of OnUpdateFixedTime lives in a
 * variable of the caller.
 */
#include "battle/characters/spine_extension.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/log_util.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/scene_node.h"

using platform::SkeletonInstance;
using platform::TrackEntry;

namespace {

void LogMissingClip(const std::string& name) { LogUtil::LogWarning("존재하지 않는 애니메이션입니다.[" + name + "]"); }

float ClipSpan(const TrackEntry* entry) {
  // No entry, or an end before the start, counts as a span of 0.
  return entry != nullptr ? std::max(entry->animationEnd() - entry->animationStart(), 0.0f) : 0.0f;
}

bool PlaysLooping(const TrackEntry* entry, const platform::SkeletonAnimation* clip) {
  // Clips are compared by address, so the clip must come from the same skeleton data as the entry.
  return entry != nullptr && entry->animation() == clip && entry->loop();
}

template <class Word>
Word Load(const char* at) {
  Word word;
  // Copying the bytes allows a read from an unaligned address, which a pointer cast would not. The
  // caller makes sure that the whole word lies inside the text.
  std::memcpy(&word, at, sizeof word);
  return word;
}

// The same as a == b. Clip names are short and asked of every character each step: two words that
// may overlap cover a short name, cheaper than the library compare.
bool SameName(const std::string& a, const std::string& b) {
  const size_t n = a.size();
  if (n != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 8) {
    for (size_t i = 0; i + 8 <= n; i += 8)
      if (Load<uint64_t>(x + i) != Load<uint64_t>(y + i)) return false;
    // The last word ends at the last character and may overlap the loop's words. With 11
    // characters the loop compares bytes 0 to 7 and this line bytes 3 to 10; with 16 it only
    // repeats bytes 8 to 15.
    return Load<uint64_t>(x + n - 8) == Load<uint64_t>(y + n - 8);
  }
  // The same overlap for 4 to 7 characters: with 6, bytes 0 to 3 and then 2 to 5. The next line
  // does it for 2 and 3.
  if (n >= 4) return Load<uint32_t>(x) == Load<uint32_t>(y) && Load<uint32_t>(x + n - 4) == Load<uint32_t>(y + n - 4);
  if (n >= 2) return Load<uint16_t>(x) == Load<uint16_t>(y) && Load<uint16_t>(x + n - 2) == Load<uint16_t>(y + n - 2);
  // Only lengths 0 and 1 get here; two empty names are equal, and their characters are not read.
  return n == 0 || *x == *y;
}

}  // namespace

bool SpineExtension::IsMissing(const SkeletonInstance* skeleton) {
  // Once this is false, the other helpers use skeletonData() and state() without testing them
  // again.
  return skeleton == nullptr || skeleton->skeletonData() == nullptr || !skeleton->valid();
}

void SpineExtension::SetColor(SkeletonInstance* skeleton, platform::Color color) {
  if (!IsMissing(skeleton)) skeleton->SetColor(color);
}

platform::Color SpineExtension::GetColor(const SkeletonInstance* skeleton) {
  return IsMissing(skeleton) ? platform::Color::white() : skeleton->color();
}

float SpineExtension::PlayAnimation(SkeletonInstance* skeleton, const std::string& animationName, bool isLoop) {
  if (IsMissing(skeleton)) return 0.0f;
  const platform::SkeletonAnimation* clip = skeleton->skeletonData()->FindAnimation(animationName);
  if (clip == nullptr) {
    LogMissingClip(animationName);
    return 0.0f;
  }
  // A loop already running on track 0 is left alone, so asking for it each step does not throw it
  // back to its start. A request without looping does restart the clip, even when it is the
  // current one.
  if (!(isLoop && PlaysLooping(skeleton->state()->GetCurrent(0), clip)))
    skeleton->state()->SetAnimation(0, animationName, isLoop);
  // A clip of 2 seconds at a time scale of 2 gives 1 second.
  return clip->duration / skeleton->timeScale;
}

float SpineExtension::PlayAnimation(platform::SkeletonGraphic* graphic, const std::string& animationName, bool isLoop) {
  // For a graphic the state alone is the sign of readiness; its skeleton data is then used without
  // a test.
  if (graphic == nullptr || graphic->state() == nullptr) return 0.0f;
  const platform::SkeletonAnimation* clip = graphic->skeletonData()->FindAnimation(animationName);
  if (clip == nullptr) {
    LogMissingClip(animationName);
    return 0.0f;
  }
  if (!(isLoop && PlaysLooping(graphic->state()->GetCurrent(0), clip))) graphic->SetAnimation(0, animationName, isLoop);
  return clip->duration / graphic->timeScale;
}

float SpineExtension::AddAnimation(SkeletonInstance* skeleton, const std::string& animationName, bool isLoop,
                                   float delay) {
  if (IsMissing(skeleton)) return 0.0f;
  if (skeleton->skeletonData()->FindAnimation(animationName) == nullptr) {
    LogMissingClip(animationName);
    return 0.0f;
  }
  // The result is the clip's own span. Neither the delay nor the time scale enters it, unlike the
  // result of PlayAnimation.
  return ClipSpan(skeleton->state()->AddAnimation(0, animationName, isLoop, delay));
}

float SpineExtension::AddAnimation(platform::SkeletonGraphic* graphic, const std::string& animationName, bool isLoop,
                                   float delay) {
  if (graphic == nullptr || graphic->state() == nullptr) return 0.0f;
  if (graphic->skeletonData()->FindAnimation(animationName) == nullptr) {
    LogMissingClip(animationName);
    return 0.0f;
  }
  return ClipSpan(graphic->state()->AddAnimation(0, animationName, isLoop, delay));
}

void SpineExtension::UpdateAnimationFrame(SkeletonInstance* skeleton, float updateFrame) {
  if (updateFrame <= 0.0f || IsMissing(skeleton)) return;
  const TrackEntry* entry = skeleton->state()->GetCurrent(0);
  if (entry == nullptr || entry->animation() == nullptr) return;
  const float duration = entry->animation()->duration;
  // A clip that does not loop is left untouched when the jump would pass its end.
  if (!entry->loop() && updateFrame > duration) return;
  // A loop needs only the remainder: with a duration of 2, a jump of 5 advances by 1. The test for
  // a duration above 0 keeps fmod from dividing by zero.
  const float advance = updateFrame > duration && duration > 0.0f ? std::fmod(updateFrame, duration) : updateFrame;
  const float timeScale = skeleton->timeScale;
  // The jump is meant in clip time, so the skeleton's own speed is set aside for this one update
  // and then put back.
  skeleton->timeScale = 1.0f;
  skeleton->Update(advance);
  skeleton->timeScale = timeScale;
}

bool SpineExtension::OnUpdateFixedTime(SkeletonInstance* skeleton, float deltaTime, float& accumulatedTime,
                                       float frameDeltaTime, int maxFrameSkip) {
  // Added before the tests, so time is kept, not lost, on the calls that return false.
  accumulatedTime += deltaTime;
  if (accumulatedTime < frameDeltaTime || IsMissing(skeleton)) return false;
  const TrackEntry* entry = skeleton->state()->GetCurrent(0);
  if (entry == nullptr || entry->animation() == nullptr) return false;
  // A maximum of 0 or less still lets one frame through; otherwise the time would pile up with no
  // advance.
  const int cap = std::max(maxFrameSkip, 1);
  int frames = 0;
  // With frames of 0.1, 0.35 accumulated and a cap of 2, two frames are taken: the skeleton
  // advances by 0.2 in one update, and 0.15 stays for later calls.
  while (accumulatedTime >= frameDeltaTime && frames < cap) {
    accumulatedTime -= frameDeltaTime;
    ++frames;
  }
  skeleton->Update(static_cast<float>(frames) * frameDeltaTime);
  return true;
}

bool SpineExtension::IsPlaying(SkeletonInstance* skeleton, const std::string& animationName) {
  if (IsMissing(skeleton) || animationName.empty()) return false;
  const TrackEntry* entry = skeleton->state()->GetCurrent(0);
  if (entry == nullptr || entry->animation() == nullptr || !SameName(entry->animation()->name, animationName))
    return false;
  // A loop passes its end again and again without stopping, so it counts as playing for as long as
  // it is the current clip.
  return entry->loop() || !entry->IsComplete();
}

bool SpineExtension::IsPlaying(SkeletonInstance* skeleton, const std::vector<std::string>& clips) {
  if (IsMissing(skeleton) || clips.empty()) return false;
  const TrackEntry* entry = skeleton->state()->GetCurrent(0);
  if (entry == nullptr || entry->animation() == nullptr) return false;
  const std::string& playing = entry->animation()->name;
  // The list is read as a sequence in which only the last clip can finish. An earlier clip counts
  // as playing even when complete, so the moment before the next one starts does not read as a
  // stop.
  if (playing == clips.back()) return entry->loop() || !entry->IsComplete();
  return std::find(clips.begin(), clips.end(), playing) != clips.end();
}

void SpineExtension::UpdateAnimationSpeed(SkeletonInstance* skeleton, float speed) {
  // Needs no skeleton data, so the speed can be set before the skeleton is ready.
  if (skeleton != nullptr && skeleton->timeScale != speed) skeleton->timeScale = speed;
}

platform::Vector2 SpineExtension::GetColliderSize(const SkeletonInstance* skeleton, platform::Vector3& position) {
  if (IsMissing(skeleton)) {
    // The position is written on this path too, so the caller does not go on with an old one.
    position = platform::Vector3::zero();
    return platform::Vector2::zero();
  }
  // The bounds come from the skeleton data and not from the current pose, so the playing clip does
  // not change them.
  const platform::SkeletonBounds& bounds = skeleton->skeletonData()->bounds();
  const platform::Vector3 scale = skeleton->node() != nullptr ? skeleton->node()->localScale() : platform::Vector3::one();
  position = platform::Vector3(0.0f, bounds.height * scale.y * 0.5f + scale.y + bounds.y, 0.0f);
  return platform::Vector2(bounds.width + scale.x, bounds.height * scale.y);
}
