#pragma once
// Time sources injected into the engine. Frame times advance only through BeginFrame (one call per
// engine frame); the device clocks (real time, UTC, local time, wall clock) come from the concrete
// clock: the manual one for tests and headless runs, the system one for runs with a window.
#include <chrono>
#include <cstdint>
#include <memory>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Starts a frame of `unscaledDelta` seconds (negative or not finite counts as 0).
  void BeginFrame(float unscaledDelta);

  // Scaled frame time and its sum over frames.
  float deltaTime() const { return deltaTime_; }
  float time() const { return static_cast<float>(time_); }
  double timeAsDouble() const { return time_; }
  // Frame time without the time scale.
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  double unscaledTimeAsDouble() const { return unscaledTime_; }
  // Frames begun so far; during the first frame it is 1.
  int64_t frameCount() const { return frameCount_; }
  float timeScale() const { return timeScale_; }
  // Negative or not finite scales count as 0.
  void SetTimeScale(float scale);

  // Real seconds since the clock was made (not tied to frames).
  virtual double realtimeSinceStartup() const = 0;
  // Device time in ticks (100 ns since 0001-01-01).
  virtual int64_t UtcNowTicks() const = 0;
  int64_t LocalNowTicks() const { return UtcNowTicks() + UtcOffsetTicks(); }
  // Local time minus UTC at the current instant.
  virtual int64_t UtcOffsetTicks() const = 0;
  // Milliseconds of device UTC (ticks / 10000), for whole-millisecond deadlines.
  int64_t WallClockMilliseconds() const;

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  int64_t frameCount_ = 0;
  float timeScale_ = 1.0f;

 protected:
  virtual void OnBeginFrame(float unscaledDelta) { (void)unscaledDelta; }
};

// Deterministic: real time moves only with frames (and AdvanceRealtime); UTC starts at a settable
// instant and moves with real time.
class ManualClock final : public Clock {
 public:
  // 2024-01-01 00:00:00 UTC.
  static constexpr int64_t kDefaultStartUtc = 638'396'640'000'000'000;

  // The clock of a headless run: it starts at the device's UTC and local offset of this moment and
  // from there follows the frames only, so whatever reads the device time sees simulated time.
  static std::unique_ptr<ManualClock> StartingAtDeviceTime();

  double realtimeSinceStartup() const override { return realtime_; }
  int64_t UtcNowTicks() const override;
  int64_t UtcOffsetTicks() const override { return utcOffset_; }

  // Sets the device UTC to `ticks` now; it keeps advancing with real time from there.
  void SetUtcNow(int64_t ticks);
  void SetUtcOffset(int64_t offsetTicks) { utcOffset_ = offsetTicks; }
  // Moves real time (and so UTC and the wall clock) without a frame: a slow step or a pause.
  void AdvanceRealtime(double seconds);

 protected:
  void OnBeginFrame(float unscaledDelta) override;

 private:
  double realtime_ = 0.0;
  int64_t utcAtZero_ = kDefaultStartUtc;  // UTC when realtime_ was 0
  int64_t utcOffset_ = 0;
};

// Real device time; frames still advance by the step given to the engine.
class SystemClock final : public Clock {
 public:
  SystemClock();
  double realtimeSinceStartup() const override;
  int64_t UtcNowTicks() const override;
  int64_t UtcOffsetTicks() const override;

 private:
  std::chrono::steady_clock::time_point start_;
};

}  // namespace platform
