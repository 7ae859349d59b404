#pragma once
// The decompose page of the stat-stone window: breaks a chosen count of one stone, or every
// decomposable stone of the shown sub-type and the chosen grades, into stone pieces; confirms,
// credits, logs and saves, and reports the pieces once the save answered.
//
// The template's parts, below the page's node: "StoneList" (UIPanelStoneList), "Target" with
// "UISlotStatStone", "TxtName", "TxtCount", "TxtResult" and "Empty"; the Toggles "ToggleAGrade"
// (grade Rare) and "ToggleSGrade" (grade Unique), bound to OnToggleAGrade and OnToggleSGrade; the
// buttons "BtnCancel", "BtnDecompose" and "BtnDecomposeAll", bound to OnCancelTarget, OnDecompose
// and OnDecomposeAll.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/items/item_grade.h"
#include "net/log_goods_data.h"
#include "net/network_request_result.h"
#include "ui/windows/growth/page_stat_stone.h"

namespace Item {
class ItemData;
}
namespace platform {
class Label;
class SceneNode;
class Toggle;
}  // namespace platform
class UIItemStone;
class UISlotStatStone;

class PageStatStoneDecompose : public PageStatStone {
 public:
  static constexpr const char* ClassName = "PageStatStoneDecompose";
  static constexpr const char* LOG_DECOMPOSE = "스톤 분해";

  // The decompose waiting for its save.
  struct DecomposeData {
    std::vector<int> decomposeIds;
    std::vector<int> decomposeCounts;
    int64_t resultPrevCount = 0;
    int64_t resultAddCount = 0;

    void AddDecomposeItem(int itemId, int itemCount) {
      decomposeIds.push_back(itemId);
      decomposeCounts.push_back(itemCount);
    }
  };

  PageStatStoneDecompose() = default;
  PageStatStoneDecompose(const PageStatStoneDecompose& other) : PageStatStone(other), targetIconScale(other.targetIconScale) {}

  void init() override;
  void Refresh() override;
  void Refresh(Item::ItemData* selectStone, int count);
  bool Hide() override;
  void RefreshTargetStone();

  void OnBtnItem(UIItemStone* item);
  void OnTargetConfirmPopup(bool decomposeOk, int itemId, int decomposeCount);
  void OnCancelTarget();
  void OnDecompose();
  void OnDecomposeAll();
  void OnToggleAGrade(bool isOn) { decomposeAllToggleValue[ItemGrade::Rare] = isOn; }
  void OnToggleSGrade(bool isOn) { decomposeAllToggleValue[ItemGrade::Unique] = isOn; }
  // The response of a confirmation: 1 is OK.
  void OnConfirmDecompose(int response);
  void OnConfirmDecomposeAll(bool confirm, std::shared_ptr<std::vector<Item::ItemData>> targetList);
  void OnSaveCompleteDecompse(NetworkRequestResult result, const std::string& responseData);

  // The chosen stone: the inventory's record of the chosen number, none when it left.
  Item::ItemData* TargetStone() const;
  int TargetStoneCount() const { return targetStoneCount; }
  const std::optional<DecomposeData>& DecomposeResult() const { return decomposeResult; }
  bool GradeChosen(ItemGrade grade) const;

  UISlotStatStone* uiTargetStone = nullptr;
  platform::Label* targetStoneNameLabel = nullptr;
  platform::Label* targetStoneCountLabel = nullptr;
  platform::Label* resultCountLabel = nullptr;
  platform::SceneNode* emptyObj = nullptr;
  platform::Toggle* toggleAGrade = nullptr;
  platform::Toggle* toggleSGrade = nullptr;
  std::map<ItemGrade, bool> decomposeAllToggleValue = {{ItemGrade::Rare, false}, {ItemGrade::Unique, false}};
  std::map<ItemGrade, platform::Toggle*> decomposeAllToggles;
  // Template value.
  float targetIconScale = 1.2f;

 protected:
  void Awake() override;

 private:
  // Credits the pieces of what was removed, logs it and asks for the save.
  void FinishDecompose(std::vector<LogGoodsData>& records, DecomposeData result);

  int32_t targetStoneNo = 0;
  int targetStoneCount = 0;
  std::optional<DecomposeData> decomposeResult;
};
