#pragma once
// The hair shop: the parts of the portrait stepped on a preview copy of the hero, then made the
// hero's for the hair-change price. Every change is paid, saved at once, logged, shown on the hero
// in the battle scene and sent to the shared room.
//
// The template's parts: "Selectors" (its children with a UISkinGroup, one per portrait part) and
// "Cost" (UIWealthCost). The confirm button is bound to OnClickComplete.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_direction.h"
#include "model/items/goods_type.h"
#include "net/network_request_result.h"
#include "ui/windows/shop/panel_costume.h"
#include "ui/windows/shop/potrait_change_behaviour.h"
#include "ui/windows/shop/ui_skin_group.h"

class UIWealthCost;

class PanelCostumeHairShop : public PanelCostume {
 public:
  static constexpr const char* ClassName = "PanelCostumeHairShop";
  static constexpr CharacterDirectionType HERO_DIRECTION = CharacterDirectionType::Right;
  static constexpr const char* LOG_SUB_TITLE = "미용실";

  PanelCostumeHairShop();
  PanelCostumeHairShop(const PanelCostumeHairShop& other);
  ~PanelCostumeHairShop() override;

  void OnCreate(CostumeWindow* parentWindow) override;
  void Refresh() override;

  void OnClickChangeSkin(UISkinGroup* group, UISkinGroup::ChanageDirection direction);
  void OnClickComplete();
  void OnConsumeConfirm(bool confirmed, int64_t price);
  void OnSaveComplete(NetworkRequestResult result, const std::string& text);
  // True when the price was found.
  bool UpdateCostValue();
  void RefreshCostValue();

  const HeroData& PreviewData() const { return *previewData; }
  const std::vector<UISkinGroup*>& SkinGroups() const { return skinGroups; }
  UISkinGroup* SkinGroup(UISkinGroup::SkinSelectType type) const;
  GoodsType CostType() const { return costType; }
  int64_t CostValue() const { return costValue; }

  std::vector<UISkinGroup*> skinGroups;
  UIWealthCost* uiCost = nullptr;

 protected:
  void Awake() override;

 private:
  void ShowPreview();

  std::map<UISkinGroup::SkinSelectType, UISkinGroup*> skinGroupTable;
  PotraitChangeBehaviour changer;
  std::unique_ptr<HeroData> previewData;
  GoodsType costType = GoodsType::Gem;
  int64_t costValue = 50;
  int64_t remainValue = 0;
};
