/*
 * Keeps frame time in seconds and wall time in ticks. BeginFrame advances scaled and unscaled
 * time, then passes the step to OnBeginFrame, where ManualClock moves the real time its UTC is
 * reckoned from. SystemClock reads the device's clocks instead.
 */
#include "platform/clock.h"

#include <cmath>
#include <ctime>

#include "platform/ticks.h"

namespace platform {

void Clock::BeginFrame(float unscaledDelta) {
  // A bad step counts as zero, so time doesn't run backwards, though the frame is still counted.
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0f) unscaledDelta = 0.0f;
  ++frameCount_;
  unscaledDeltaTime_ = unscaledDelta;
  deltaTime_ = unscaledDelta * timeScale_;
  unscaledTime_ += unscaledDelta;
  time_ += deltaTime_;
  OnBeginFrame(unscaledDelta);
}

void Clock::SetTimeScale(float scale) {
  // Zero stops time_ while unscaledTime_ goes on.
  timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

int64_t Clock::WallClockMilliseconds() const { return UtcNowTicks() / ticks::kPerMillisecond; }

std::unique_ptr<ManualClock> ManualClock::StartingAtDeviceTime() {
  const SystemClock device;
  auto clock = std::make_unique<ManualClock>();
  clock->SetUtcNow(device.UtcNowTicks());
  clock->SetUtcOffset(device.UtcOffsetTicks());
  return clock;
}

int64_t ManualClock::UtcNowTicks() const { return utcAtZero_ + ticks::FromSeconds(realtime_); }

// With realtime_ at 5 s, utcAtZero_ becomes t less 5 s, so UtcNowTicks gives t now and t plus 2 s
// two seconds later.
void ManualClock::SetUtcNow(int64_t t) { utcAtZero_ = t - ticks::FromSeconds(realtime_); }

void ManualClock::AdvanceRealtime(double seconds) {
  if (std::isfinite(seconds) && seconds > 0.0) realtime_ += seconds;
}

void ManualClock::OnBeginFrame(float unscaledDelta) { realtime_ += unscaledDelta; }

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::realtimeSinceStartup() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::UtcNowTicks() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const int64_t hundredNs = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                                sinceEpoch)
                                .count();
  return ticks::kUnixEpoch + hundredNs;
}

int64_t SystemClock::UtcOffsetTicks() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  // tm_gmtoff is in seconds east of UTC, so two hours ahead is 7200.
  return static_cast<int64_t>(local.tm_gmtoff) * ticks::kPerSecond;
}

}  // namespace platform
