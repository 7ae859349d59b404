// The second part of the window cases: the inventory, the equipment and item windows, and the rest
// of the HUD.
#include "ui/framework/window_template_cases.h"

#include <optional>
#include <vector>

#include "data/attendance_data.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "ui/hud/floating_ui_widget.h"
#include "ui/hud/ui_death_confirm_window.h"
#include "ui/hud/ui_minimap.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/stat_stone_popup.h"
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
#include "ui/windows/meta/attendance_popup.h"
#include "ui/windows/meta/mission_pass_popup.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/passive_skill_detail_window.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/meta/quest_popup.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/shop/pet_purchase_popup.h"
#include "ui/windows/shop/pet_shop_popup.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/summon_rate_window.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/summon_window.h"

namespace ui_test::window_templates {
namespace {

// Supplies the inventory, growth, shop and remaining HUD cases to the template check. Windows that
// need data have an opener above the list, which builds the item, pet or popup data in code or,
// for attendance, reads a table row, and then creates the window in the test's scene. Most of this
// data is local to one call; the stat stone alone is static, because its popup holds on to a
// pointer. Where a template may lack a part, the case names the path and component, so that the
// check does not report it.
DecomposeTargetConfirmPopup* OpenWithSpareCopies(WindowTemplatesTest& test) {
  return test.manager->CreateWindow<DecomposeTargetConfirmPopup, Item::ItemData>(Item::ItemData(30501, 3, false), test.scene);
}

DecomposeTargetsConfirmPopup* OpenWithTargets(WindowTemplatesTest& test) {
  // Makes a vector with one element, a copy of the given item. It is held by a shared pointer
  // because the popup's data takes the list in that form, and each call builds a new one.
  auto stones = std::make_shared<std::vector<Item::ItemData>>(1, Item::ItemData(80004, 2, false));
  // The data type has to be spelled out, since a braced list gives the compiler nothing to deduce
  // it from. Moving the pointer hands this function's share of the list to the popup's data.
  return test.manager->CreateWindow<DecomposeTargetsConfirmPopup, DecomposeTargetsConfirmPopup::UIData>(
      {"msg1", "msg2", std::move(stones)}, test.scene);
}

AttendancePopup* OpenAttendance(WindowTemplatesTest& test) {
  const auto* table = TableManager::Instance()->GetTable<ZELRA::Data::AttendanceDataTable>();
  // A missing table gives a null row instead of a call through a null pointer. The popup is opened
  // in either case, so it may be handed null.
  const ZELRA::Data::AttendanceData* row = table != nullptr ? table->GetValue(3) : nullptr;
  return test.manager->CreateWindow<AttendancePopup, const ZELRA::Data::AttendanceData*>(row, test.scene);
}

StatStoneInfoPopup* OpenWithStone(WindowTemplatesTest& test) {
  // The popup keeps the stone; made again for each case, so that its row comes from this case's tables.
  static std::optional<Item::ItemData> stone;
  // Emplace destroys the stone of the previous call and builds the new one in the same storage. A
  // popup from an earlier opening would therefore point at the new stone, so only the latest popup
  // should be in use.
  stone.emplace(80004, 1, false);
  // &*stone turns the optional into a plain pointer to the item inside, which is valid because the
  // line before has just filled it. A local stone would be gone on return, while the popup still
  // pointed at it.
  return test.manager->CreateWindow<StatStoneInfoPopup, StatStoneInfoPopup::ShowInfo>({&*stone, EquipSlot::Stone1, nullptr},
                                                                                      test.scene);
}

// Fills the pet by hand, so the opener needs no pet row from the tables. Only the id, the name and
// one stat are set; the price is left alone, unlike in OpenWithPetOnSale.
PetInfoPopup* OpenWithPet(WindowTemplatesTest& test) {
  PetData pet;
  pet.id = 2;
  pet.name = "pet_name_2";
  // Sets the stat to 120 whether or not the map already has an entry for MagnetRange.
  pet.dicStat.insert_or_assign(ItemOption::MagnetRange, 120.0f);
  return test.manager->CreateWindow<PetInfoPopup, PetData>(pet, test.scene);
}

// Builds its pet as OpenWithPet does, but adds the price that a purchase needs: priceId 10002 with
// a priceValue of 3000.
PetPurchasePopup* OpenWithPetOnSale(WindowTemplatesTest& test) {
  PetData pet;
  pet.id = 3;
  pet.name = "pet_name_3";
  pet.priceId = 10002;
  pet.priceValue = 3000;
  pet.dicStat.insert_or_assign(ItemOption::MoveSpeed, 350.0f);
  return test.manager->CreateWindow<PetPurchasePopup, PetData>(pet, test.scene);
}

}  // namespace

// A window opened with data needs its opener as the second template argument, so the opener must
// be a function known at compile time that returns a pointer to the window class. The coverage
// test compares names only; whether the right opener is used shows when the case runs.
std::vector<WindowCase> CasesPartTwo() {
  // An optional pair covers one component at one path, which is why "Tooltip" stands here twice,
  // for its ContentSizeFitter and its Image. A child needs its own pair as well: the misspelt-path
  // test shows that a missing "Popup/BtnOk" is reported apart from "Popup/BtnOk/Text". Keep these
  // lists short, as a part named here can vanish from the template without failing the check.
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
      Window<MissionPassPopup>("MissionPassPopup"),
      Window<AttendancePopup, OpenAttendance>("AttendancePopup"),
      Window<DecomposeTargetConfirmPopup, OpenWithSpareCopies>("DecomposeTargetConfirmPopup"),
      Window<StatStonePopup>("StatStonePopup"),
      Window<StatStoneInfoPopup, OpenWithStone>("StatStoneInfoPopup"),
      Window<DecomposeTargetsConfirmPopup, OpenWithTargets>("DecomposeTargetsConfirmPopup"),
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
      Window<::StatusWindow>("StatusWindow"),  // the game's, not the manager tests' stand-in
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
      Window<PetPopup>("PetPopup"),
      Window<PetInfoPopup, OpenWithPet>("PetInfoPopup"),
      Window<PetShopPopup>("PetShopPopup"),
      Window<PetPurchasePopup, OpenWithPetOnSale>("PetPurchasePopup"),
      Window<CreateCharacterWindow>("CreateCharacterWindow"),
      Window<QuestPopup>("QuestPopup"),
  };
}

}  // namespace ui_test::window_templates
