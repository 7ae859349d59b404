#pragma once
// The growth page of the status window: the player spends stat points on the six basic stats.
// Additions go to a preview copy of the hero, so the page shows the stats they would give; save
// moves them into the hero, cancel drops them, and a reset gives every spent point back for gems.
//
// Template values (paths below the page): statPointLabel, uiResetAllStatPrice (a UIWealthCost),
// saveButtonGroup, btnSaveAddStatus, btnCancelAddStatus, figures (the node whose children carry the
// UIStatFigures), addButtons (the same for the UIStatAddButtons), detailLabelLeftRoot and
// detailLabelRightRoot (the label rows, UICharacterStat, of each column), ratioToggles (the four
// multiplier toggles giving 1, 10, 100 and 1000), and the display types leftStats and rightStats.
// The buttons are bound to OnClickSave, OnClickResetAddPoint and OnClickRestAllStat.
#include <cstdint>
#include <memory>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "model/items/goods_type.h"
#include "ui/framework/spend_list_info.h"
#include "ui/hud/ui_stat_description.h"
#include "ui/windows/growth/status_content.h"

class CharacterRuntimeStat;
class CharacterStat;
class HeroData;
class LogGoodsData;
class UICharacterStat;
class UIStatAddButton;
class UIStatFigure;
class UIWealthCost;
namespace platform {
class Button;
class Label;
class SceneNode;
class Toggle;
}  // namespace platform

class StatusContentGrowth : public StatusContent {
 public:
  static constexpr const char* ClassName = "StatusContentGrowth";
  using StatDisplayType = UIStatDescription::StatDisplayType;

  StatusContentGrowth();
  StatusContentGrowth(const StatusContentGrowth& other);
  ~StatusContentGrowth() override;

  NewMarkType TabNewMark() const override { return NewMarkType::BottomStatusGrowth; }
  void init(UserData* userData) override;
  void Refresh() override;
  void OnClose() override {}

  void OnClickAdd(StatType statType, int32_t count);
  void OnClickResetAddPoint() { Refresh(); }
  void OnClickSave();
  void OnClickRestAllStat();
  void OnConfirmResetStatAll(bool confirm, std::shared_ptr<SpendListInfo::Spend> dicInfoForSpend);
  double ResetStatGemPrice() const;
  // Marks the changed stats for saving and reports the last of them (Str, Con, Dex, Wis, Wil, Luc)
  // to the guide quests; whether any differs.
  bool CheckSaveStatTypes(const CharacterStat& a, const CharacterStat& b);
  void RefreshRemainPoint();
  void RefreshStatValue();
  void RefreshStatDescriptionAll();
  void onTab(bool isOn);
  int32_t GetEnableIndex() const;

  HeroData* Hero() const;
  int64_t RemainStatPoint() const { return remainStatPoint; }
  int32_t AddRatio() const { return addRatio; }
  const HeroData& Preview() const { return *addStatData; }
  const std::vector<UIStatAddButton*>& AddButtons() const { return statAddButtons; }
  const std::vector<UICharacterStat*>& LeftRows() const { return leftListUiStatDesc; }
  const std::vector<UICharacterStat*>& RightRows() const { return rightListUiStatDesc; }
  const std::vector<platform::Toggle*>& RatioToggles() const { return listToggle; }
  // The row of a display type, or nullptr.
  UICharacterStat* DetailRow(StatDisplayType type) const;

  std::string statPointLabelPath;
  std::string uiResetAllStatPricePath;
  std::string saveButtonGroupPath;
  std::string btnSaveAddStatusPath;
  std::string btnCancelAddStatusPath;
  std::string figuresPath;
  std::string addButtonsPath;
  std::string detailLabelLeftRootPath;
  std::string detailLabelRightRootPath;
  std::string ratioTogglesPath;
  std::vector<StatDisplayType> leftStats;
  std::vector<StatDisplayType> rightStats;

  platform::Label* statPointLabel = nullptr;
  UIWealthCost* uiResetAllStatPrice = nullptr;
  platform::SceneNode* saveButtonGroup = nullptr;
  platform::Button* btnSaveAddStatus = nullptr;
  platform::Button* btnCancelAddStatus = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void FillColumn(const std::vector<StatDisplayType>& types, const std::vector<UICharacterStat*>& rows, const char* side);
  // Sends the growth log and redraws once the save answered; a failed save is told.
  void OnSaved(bool saved, const std::vector<LogGoodsData>& records, const std::string& sub);

  std::vector<UIStatFigure*> listStatFigure;
  std::vector<UIStatAddButton*> statAddButtons;
  std::vector<platform::Toggle*> listToggle;
  std::vector<UICharacterStat*> leftListUiStatDesc;
  std::vector<UICharacterStat*> rightListUiStatDesc;
  UserData* userData = nullptr;
  int64_t remainStatPoint = 0;
  std::unique_ptr<HeroData> addStatData;
  std::unique_ptr<CharacterRuntimeStat> currentRuntimeStat;
  // Built by the first init, in the columns' order.
  std::optional<std::vector<std::pair<StatDisplayType, UICharacterStat*>>> statDetailLabelTable;
  int32_t addRatio = 1;
};
