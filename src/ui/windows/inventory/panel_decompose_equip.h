#pragma once
// The decomposition page: the equipment list, the chosen item's panel and the break-stone counter.
// A confirmed choice takes the copies, adds the stones, saves at once and logs the change.
//
// The template's parts: "PaneEquipList" (PaneEquipListForlDecompose), "PanelInfo"
// (PanelDecomposeInfo) and the counter of BreakStoneCounter, its button bound to
// ShowBreakStoneCountToolTip.
#include "ui/windows/inventory/panel_decompose.h"

class PaneEquipListForlDecompose;
class PanelDecomposeInfo;

class PanelDecomposeEquip : public PanelDecompose {
 public:
  PanelDecomposeEquip() = default;
  PanelDecomposeEquip(const PanelDecomposeEquip& other) : PanelDecompose(other) {}

  void Refresh() override;
  void OnSelectedItemForDecompose(int itemId, int decomposeCount);
  void OnDecomposeConfirm(bool decompose, int itemId, int decomposeCount);
  void PlayDecompose(int itemId, int decomposeCount);
  void OnSaveDataByInven();
  void UpdateUiWealthExpansion(const WealthChangeData& change) { counter.UpdateUiWealthExpansion(change); }
  void ShowBreakStoneCountToolTip() { counter.ShowBreakStoneCountToolTip(); }
  void HideTooltip() { counter.HideTooltip(); }

  // The spinner held while the save runs; 0 for none.
  int ServerWaitBlockId() const { return serverWaitBlockId; }

  PanelDecomposeInfo* panelInfo = nullptr;
  PaneEquipListForlDecompose* panelEquipList = nullptr;
  BreakStoneCounter counter;

 protected:
  void Awake() override;

 private:
  int serverWaitBlockId = 0;
};
