#pragma once
// What the device tells of itself beyond its language: the battery. A headless machine reports no
// battery (level -1, status Unknown); tests set what a phone would report.
namespace platform {

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

class SystemInfo {
 public:
  // The charge from 0 to 1, or below 0 when the device does not know.
  static float batteryLevel();
  static BatteryStatus batteryStatus();
  static void SetBattery(float level, BatteryStatus status);
};

}  // namespace platform
