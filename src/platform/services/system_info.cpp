/*
 * Keeps one process-wide battery reading: SetBattery stores level and status as given, and the
 * getters return the latest pair.
 */
#include "platform/services/system_info.h"

namespace platform {

namespace {
float gLevel = -1.0f;
BatteryStatus gStatus = BatteryStatus::Unknown;
}  // namespace

float SystemInfo::batteryLevel() { return gLevel; }
BatteryStatus SystemInfo::batteryStatus() { return gStatus; }
void SystemInfo::SetBattery(float level, BatteryStatus status) {
  gLevel = level;
  gStatus = status;
}

}  // namespace platform
