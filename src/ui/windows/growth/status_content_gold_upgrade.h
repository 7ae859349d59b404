#pragma once
// The gold-training page of the status window: one row per training option, bought with gold 1, 10
// or 100 levels at a time. Purchases change the hero at once; leaving the page through Hide saves
// behind the wait spinner and reports every purchase of the visit in one game log.
//
// The template's parts (part/status_page_gold.json): "Ratio" (a ToggleGroup) with the multiplier
// toggles "Ratio/X1", "Ratio/X10", "Ratio/X100" (bound to onTab), and "Rows", whose children are
// the row widgets (part/gold_upgrade_row.json).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/windows/growth/status_content.h"

namespace platform {
class Toggle;
}
namespace ZELRA::Data {
class UpGoldData;
}
class ListItemGoldUpgrade;
enum class NetworkRequestResult : int;

class StatusContentGoldUpgrade : public StatusContent {
 public:
  static constexpr const char* ClassName = "StatusContentGoldUpgrade";
  // The log's goods key.
  static constexpr const char* GOLD_KEY = "gold";

  StatusContentGoldUpgrade() = default;
  StatusContentGoldUpgrade(const StatusContentGoldUpgrade& other) : StatusContent(other) {}

  NewMarkType TabNewMark() const override { return NewMarkType::BottomStatusGoldUpgrade; }
  void init(UserData* userData) override;
  void Refresh() override;
  void OnClose() override;
  void Hide(std::function<void()> callback) override;

  void onTab(bool is_on);
  int32_t GetEnableIndex() const;
  void RefreshList();
  void RefreshListForRatioUpgrade();
  void OnDirtyUpgradeLevel() { needSave = true; }

  // One entry of the accumulator: (first value, accumulated change).
  using LogEntry = std::pair<std::string, std::pair<int64_t, int64_t>>;
  // Shared by every page, in first-added order: "gold" (balance before, spent), then each option's
  // key (level before, levels bought).
  static std::vector<LogEntry>& log_vlaues();
  // Adds (first, change) under a new key, else adds the change to the key's accumulated value.
  static void AddLogValue(const std::string& key, int64_t first, int64_t change);

  bool NeedSave() const { return needSave; }
  int32_t RatioUpgrade() const { return ratioUpgrade; }
  const std::vector<const ZELRA::Data::UpGoldData*>& GoldData() const { return listGoldData; }

  std::vector<platform::Toggle*> listToggle;
  std::vector<ListItemGoldUpgrade*> listUpGold;

 protected:
  void Awake() override;

 private:
  void BuildGoldData();
  void OnSaved(NetworkRequestResult result, std::function<void()> callback);

  bool needSave = false;
  int32_t ratioUpgrade = 1;
  int idServerWaitWindow = 0;
  int64_t log_startTime = 0;
  bool goldDataBuilt = false;
  std::vector<const ZELRA::Data::UpGoldData*> listGoldData;
};
