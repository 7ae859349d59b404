#pragma once
// The dressing room: the armour items of the item table as clothes worn over the armour, the worn
// one first, narrowed by sub type and to owned items. A picked cloth is previewed on a copy of the
// hero with its price; wearing it is paid each time, saved at once, logged, shown on the hero and
// sent to the shared room. The Costume tab and button only tell that costumes come later.
//
// The template's parts: "TypeTabs" (its children with a Toggle: Cloth, then Costume, bound to
// OnToggleType), "HaveItem" (Toggle, bound to OnToggleHaveItem), "Filter" (UIDropDown),
// "itemScroll" (DressingRoomItemScroll) and "Cost" (UIWealthCost). The change and Costume buttons
// are bound to OnClickChange and OnClickCostumeButton.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/character_direction.h"
#include "data/costume_price_info.h"
#include "model/items/goods_type.h"
#include "model/items/sub_type.h"
#include "net/network_request_result.h"
#include "platform/routine.h"
#include "ui/framework/spend_list_info.h"
#include "ui/windows/shop/panel_costume.h"

namespace platform {
class Toggle;
}
namespace UI {
class UIDropDown;
}
class DressingRoomItem;
class DressingRoomItemScroll;
class UIWealthCost;

class PanelCostumeDressingRoom : public PanelCostume {
 public:
  static constexpr const char* ClassName = "PanelCostumeDressingRoom";
  static constexpr CharacterDirectionType HERO_DIRECTION = CharacterDirectionType::Right;
  static constexpr const char* LOG_SUB_TITLE = "의상실";
  static constexpr const char* NOT_HAVE = "cloth_change_not_have_txt";
  static constexpr const char* UPDATE_TEXT = "update_text";
  // The Costume tab turns the Cloth tab back on again after this long.
  static constexpr float DEFAULT_TAB_DELAY = 0.01f;

  PanelCostumeDressingRoom();
  PanelCostumeDressingRoom(const PanelCostumeDressingRoom& other);
  ~PanelCostumeDressingRoom() override;

  void OnCreate(CostumeWindow* parentWindow) override;
  void Refresh() override;
  // Lists one type.
  void Refresh(CostumeType type);

  void OnToggleType(bool isOn);
  void SetDefaultTab();
  void OnToggleHaveItem(bool isOn);
  void OnFilterChange(int index);
  void OnClickCostumeButton();
  void OnClickItem(DressingRoomItem* cell);
  void OnClickChange();
  void OnConsumeConfirm(bool confirmed, std::shared_ptr<SpendListInfo::Spend> spend);
  void OnChangeComplete(NetworkRequestResult result, const std::string& text);
  static bool IsHasItem(const HeroData* hero, const CostumeItemData& data);

  const HeroData& PreviewData() const { return *previewData; }
  const std::vector<CostumeItemData>& CostumeList() const { return costumeList; }
  const std::optional<CostumeItemData>& PreviewItem() const { return previewItem; }
  const std::vector<SubType>& FilterOptions() const { return filterOptions; }
  SubType CurrentFilter() const { return currentFilter; }
  CostumeType CurrentType() const { return currentType; }
  GoodsType CostType() const { return costType; }
  int64_t CostValue() const { return costValue; }

  UIWealthCost* uiCost = nullptr;
  DressingRoomItemScroll* scroll = nullptr;
  std::vector<platform::Toggle*> typeToggles;
  platform::Toggle* toggleHaveItem = nullptr;
  UI::UIDropDown* dropDownFilter = nullptr;
  float subCategoryItemSize = 69.0f;

 protected:
  void Awake() override;

 private:
  // Fills the list for the current type and filter, and shows it.
  void FillList();
  // The checks the change button and the confirmation both make, the confirmation asking for
  // ownership before the price; false after their toast or log.
  bool CheckChange(const HeroData& hero, bool ownershipFirst);
  void ShowPreview();
  platform::Routine SetDefaultTabLater();

  std::unique_ptr<HeroData> previewData;
  CostumeType currentType = CostumeType::Cloth;
  std::optional<CostumeItemData> previewItem;
  GoodsType costType = GoodsType::None;
  int64_t costValue = 0;
  int64_t remainValue = 0;
  std::vector<CostumeItemData> costumeList;
  std::map<const platform::Toggle*, CostumeType> toggleToType;
  std::vector<SubType> filterOptions;
  SubType currentFilter = SubType::None;
};
