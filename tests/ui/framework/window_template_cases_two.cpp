// The second part of the window cases: the inventory, the equipment and item windows, and the rest
// of the HUD.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_minimap.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/summon_rate_window.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/summon_window.h"

namespace ui_test::window_templates {
namespace {

DecomposeTargetConfirmPopup* OpenWithSpareCopies(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<DecomposeTargetConfirmPopup, Item::ItemData>(Item::ItemData(30501, 3, false), test.scene);
}

}  // namespace

std::vector<WindowCase> CasesPartTwo() {
  return {
      // A slot cell may go without the toggle of its filled look, a goods cell without its own
      // tooltip bubble and button.
      Window<InventoryWIndow>("InventoryWIndow", {{"equipToggle", "ToggleObject"},
                                                  {"Tooltip", "ContentSizeFitter"},
                                                  {"Tooltip", "Image"},
                                                  {"Tooltip/Text", "Label"},
                                                  {"BtnTooltip", "Button"}}),
      Window<SlotOptionDicePopup>("SlotOptionDicePopup"),
      Window<SlotOptionRateWindow>("SlotOptionRateWindow"),
      Window<EqupItemInfoWindow>("EqupItemInfoWindow"),
      Window<EquipItemUpgradeWindow>("EquipItemUpgradeWindow"),
      Window<EquipItemPromotionWindow>("EquipItemPromotionWindow"),
      Window<ItemUpgradeFx>("ItemUpgradeFx"),
      // The plates' HP bars go without their number label.
      Window<FloatingUIWidget>("FloatingUIWidget", {{"Label", "Label"}}),
      Window<UIDeathConfirmWindow>("UIDeathConfirmWindow"),
      Window<UIMinimap>("UIMinimap"),
      Window<DecomposeWindow>("DecomposeWindow"),
      Window<DecomposeTargetConfirmPopup, OpenWithSpareCopies>("DecomposeTargetConfirmPopup"),
      Window<ChestItemWindow>("ChestItemWindow"),
      Window<RandomBoxItemWindow>("RandomBoxItemWindow"),
      Window<PotionItemWindow>("PotionItemWindow"),
      Window<UseBuffPotionWIndow>("UseBuffPotionWIndow"),
      Window<UseOnetimeItemWindow>("UseOnetimeItemWindow"),
      Window<SelectBoxWindow>("SelectBoxWindow"),
      Window<EquipItemTransSelectWindow>("EquipItemTransSelectWindow"),
      Window<ItemSelectWindow>("ItemSelectWindow"),
      Window<EquipItemConvertSelectWindow>("EquipItemConvertSelectWindow"),
      Window<ShopWindow>("ShopWindow"),
      Window<SkillWindow>("SkillWindow"),
      Window<ActiveSkillRegistWindow>("ActiveSkillRegistWindow"),
      // The prerequisite icon is the tree's list icon without its name label.
      Window<ActiveSkillDetailWindow>("ActiveSkillDetailWindow", {{"Name", "Label"}}),
      Window<UILearnSkillPathConfirmPopup>("UILearnSkillPathConfirmPopup"),
      Window<PassiveSkillDetailWindow>("PassiveSkillDetailWindow"),
      Window<BuyItemPopup>("BuyItemPopup"),
      Window<SummonResultWindow>("SummonResultWindow"),
      Window<SummonRateWindow>("SummonRateWindow"),
      Window<SummonRewardPopup>("SummonRewardPopup"),
      Window<SummonWindow>("SummonWindow"),
      Window<CostumeWindow>("CostumeWindow"),
      Window<CreateCharacterWindow>("CreateCharacterWindow"),
  };
}

}  // namespace ui_test::window_templates
