/*
 * Ties the type and operation names written in UI templates to C++ classes. A class is entered in
 * ComponentTypes under its ClassName, and the handlers its templates may bind are entered in
 * UIOperations under that same name. Where a template carries settings for a component, a reader
 * callback copies them from the JSON into the instance. RegisterShopWindowTypes is the one
 * function here visible to other code, and it runs the group functions in turn. The shop and
 * summon windows are also handed to BattleBottomWidget under their window type. The names are
 * strings, so a mismatch with a template does not show at compile time.
 */
#include "ui/windows/shop/shop_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/game_scene.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/shop/legacy/legacy_shop_types.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"
#include "ui/windows/shop/ui_shop_group.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_shop_section.h"
#include "ui/windows/shop/summon_rate_window.h"
#include "ui/windows/shop/summon_result_fx.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_reward_popup.h"
#include "ui/windows/shop/ui_summon_list.h"
#include "ui/windows/shop/ui_summon_list_item.h"
#include "ui/windows/growth/ui_stat_desc_list.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/buy_item_popup_layout.h"
#include "ui/windows/shop/ui_package_shop_item_deco.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_item_icon.h"
#include "ui/windows/shop/summon_page.h"
#include "ui/windows/shop/summon_window.h"
#include "ui/windows/shop/ui_summon_button.h"
#include "ui/windows/shop/ui_summon_group.h"
#include "ui/windows/shop/ui_summon_scroll_view_size_handler.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/dressing_room_item.h"
#include "ui/windows/shop/dressing_room_item_scroll.h"
#include "ui/windows/shop/panel_costume_dressing_room.h"
#include "ui/windows/shop/panel_costume_hair_shop.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/windows/shop/ui_character_image.h"
#include "ui/windows/shop/ui_skin_group.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/light_cloud.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_item_icon.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/shop/pet_purchase_popup.h"
#include "ui/windows/shop/pet_shop_item.h"
#include "ui/windows/shop/pet_shop_popup.h"
#include "ui/windows/shop/pet_upgrade_list_item.h"
#include "ui/windows/shop/ui_pet_upgrade_item_scroll.h"

namespace {

// The shop window, its pages, groups, sections and category toggles.
void RegisterShopTypes() {
  // ClassName is the key a template uses, so a changed constant still compiles but no longer
  // matches the templates that name the old one. The five types of this group have no reader:
  // nothing in them is filled from the template's JSON here.
  platform::ComponentTypes::Register<ShopWindow>(ShopWindow::ClassName);
  // The handler is inherited, so the member pointer is that of UI::UIWidget, while the template
  // argument and the first name say which window it is entered for. An entry made for one window
  // does not serve another, hence the same line for the summon, rate, reward and costume windows.
  platform::UIOperations::Register<ShopWindow>(ShopWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UIShopPage>(UIShopPage::ClassName);
  platform::ComponentTypes::Register<UIShopGroup>(UIShopGroup::ClassName);
  platform::ComponentTypes::Register<UIShopSection>(UIShopSection::ClassName);
  platform::ComponentTypes::Register<UIShopCategoryToggle>(UIShopCategoryToggle::ClassName);
  // The bottom menu's Shop toggle, the Shop shortcut and the Shop NPC open the window; the bar
  // hands it the asked shop type.
  BattleBottomWidget::RegistBottomWindow<ShopWindow>(UI::Battle::BottomWindow::WindowType::Shop);
}

// One skeletal-animation effect of a template: {"isLoop", "clipNames"}.
SummonResultFx::SpineFx ReadSpineFx(const platform::AssetJson& p) {
  // Starts from the struct's own defaults, so an entry that is not an object, such as null or a
  // number, gives a default effect instead of stopping the read. The list readers below rely on
  // this: they push one result per entry without checking it.
  SummonResultFx::SpineFx fx;
  if (!p.is_object()) return fx;
  platform::ReadProperty(p, "isLoop", fx.isLoop);
  platform::ReadProperty(p, "clipNames", fx.clipNames);
  return fx;
}

// The summon results with their cards and opening effect, the rate pages and the fixed reward.
void RegisterSummonResultTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // SummonPage::OnCompleteSummon opens this window and passes the results in a UIData; the reader
  // supplies only the button heights, which belong to the template.
  ComponentTypes::Register<SummonResultWindow>(SummonResultWindow::ClassName, [](SummonResultWindow& window,
                                                                               const platform::AssetJson& p) {
    const auto heights = p.find("bottomButtonPositionYs");
    // Returning before the clear keeps the heights the window already has when the list is missing
    // or is not an array. A list that is present replaces them whole: [40, 90] leaves exactly
    // those two, not two more behind the old ones, and [] leaves none.
    if (heights == p.end() || !heights->is_array()) return;
    window.bottomButtonPositionYs.clear();
    for (const auto& height : *heights) window.bottomButtonPositionYs.push_back(height.get<float>());
  });
  // Taken through SummonResultWindow, not through UI::UIWidget as for the shop window: name lookup
  // starts in the window's own class, so a version declared there is the one bound.
  UIOperations::Register<SummonResultWindow>(SummonResultWindow::ClassName, "OnClickClose", &SummonResultWindow::OnClickClose);
  UIOperations::Register<SummonResultWindow>(SummonResultWindow::ClassName, "OnClickSummon", &SummonResultWindow::OnClickSummon);
  UIOperations::Register<SummonResultWindow>(SummonResultWindow::ClassName, "OnClickSkipAnimation",
                                             &SummonResultWindow::OnClickSkipAnimation);
  UIOperations::Register<SummonResultWindow>(SummonResultWindow::ClassName, "OnClickStopAutoSummon",
                                             &SummonResultWindow::OnClickStopAutoSummon);
  ComponentTypes::Register<SummonResultFx>(SummonResultFx::ClassName, [](SummonResultFx& fx, const platform::AssetJson& p) {
    platform::ReadProperty(p, "skeletonData", fx.skeletonData);
    // Each of the three single effects is assigned only when its key exists, so a key left out
    // keeps what the component already holds. A key that exists but holds no object is another
    // case: ReadSpineFx returns a default effect, and that overwrites the field.
    if (p.contains("lightLineNormal")) fx.lightLineNormal = ReadSpineFx(p["lightLineNormal"]);
    if (p.contains("lightLineRare")) fx.lightLineRare = ReadSpineFx(p["lightLineRare"]);
    if (p.contains("twinkle")) fx.twinkle = ReadSpineFx(p["twinkle"]);
    const auto starts = p.find("openStarts");
    if (starts != p.end() && starts->is_array()) {
      // Without the clear, effects already in the list would come first and shift the template's.
      // Length and order follow the array, because a bad entry becomes a default effect and not a
      // gap: for an effect, a null and an effect, the list has three entries and the last is still
      // at index 2.
      fx.openStarts.clear();
      for (const auto& start : *starts) fx.openStarts.push_back(ReadSpineFx(start));
    }
  });
  ComponentTypes::Register<UISummonList>(UISummonList::ClassName, [](UISummonList& list, const platform::AssetJson& p) {
    platform::ReadProperty(p, "openFadeInTime", list.openFadeInTime);
    platform::ReadProperty(p, "openAnimationTime", list.openAnimationTime);
    platform::ReadProperty(p, "scrollCount", list.scrollCount);
  });
  ComponentTypes::Register<UISummonListItem>(UISummonListItem::ClassName, [](UISummonListItem& card,
                                                                            const platform::AssetJson& p) {
    const auto lights = p.find("rareSpineLights");
    // Same rule as for the result window's heights: without an array the card keeps its lights,
    // with one they are all replaced.
    if (lights == p.end() || !lights->is_array()) return;
    card.rareSpineLights.clear();
    for (const auto& light : *lights) card.rareSpineLights.push_back(ReadSpineFx(light));
  });
  // SummonPage::OnClickSummonRateInfo opens this window with the index of the page it was pressed
  // on; the page count is not part of that call and comes from the template.
  ComponentTypes::Register<SummonRateWindow>(SummonRateWindow::ClassName, [](SummonRateWindow& window,
                                                                           const platform::AssetJson& p) {
    platform::ReadProperty(p, "pageCount", window.pageCount);
  });
  UIOperations::Register<SummonRateWindow>(SummonRateWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // SummonPage::OnClickReardButton opens this popup with the item type of the group whose button
  // was pressed.
  ComponentTypes::Register<SummonRewardPopup>(SummonRewardPopup::ClassName);
  UIOperations::Register<SummonRewardPopup>(SummonRewardPopup::ClassName, "OnClickGetReward",
                                            &SummonRewardPopup::OnClickGetReward);
  UIOperations::Register<SummonRewardPopup>(SummonRewardPopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

// The product cell with its picture and decoration, the buy popup with its two layouts, and the
// stone stat list.
void RegisterShopCellTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<UIShopItem>(UIShopItem::ClassName);
  // The string is what templates bind and is independent of the method's C++ name. If the method
  // is renamed, only the pointer changes; the string has to stay as the templates spell it.
  UIOperations::Register<UIShopItem>(UIShopItem::ClassName, "OnBtnSelect", &UIShopItem::OnBtnSelect);
  UIOperations::Register<UIShopItem>(UIShopItem::ClassName, "OnShowTooltip", &UIShopItem::OnShowTooltip);
  ComponentTypes::Register<UIShopItemIcon>(UIShopItemIcon::ClassName);
  ComponentTypes::Register<UIPackageShopItemDeco>(UIPackageShopItemDeco::ClassName,
                                                  [](UIPackageShopItemDeco& deco, const platform::AssetJson& p) {
                                                    // Key and field differ in name: "sprites" fills
                                                    // listSprite. The key belongs to the asset, so the
                                                    // field can be renamed without touching templates,
                                                    // but the string cannot.
                                                    platform::ReadProperty(p, "sprites", deco.listSprite);
                                                  });
  ComponentTypes::Register<BuyItemPopup>(BuyItemPopup::ClassName);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnPurchase", &BuyItemPopup::OnBtnPurchase);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnCancel", &BuyItemPopup::OnBtnCancel);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnMinus", &BuyItemPopup::OnBtnMinus);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnPlus", &BuyItemPopup::OnBtnPlus);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnMinus10", &BuyItemPopup::OnBtnMinus10);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnPlus10", &BuyItemPopup::OnBtnPlus10);
  UIOperations::Register<BuyItemPopup>(BuyItemPopup::ClassName, "OnBtnItemInfoOpen", &BuyItemPopup::OnBtnItemInfoOpen);
  // The extra float argument declares that this operation carries a value, which OnSliderValue
  // receives; the button handlers above take none. It has to agree with the method's parameter.
  UIOperations::Register<BuyItemPopup, float>(BuyItemPopup::ClassName, "OnSliderValue", &BuyItemPopup::OnSliderValue);
  // The two layouts enter no operations of their own here; the purchase, cancel and amount
  // handlers are all entered for BuyItemPopup, so a binding has to name the popup.
  ComponentTypes::Register<BuyItemPopupDefaultLayout>(BuyItemPopupDefaultLayout::ClassName);
  ComponentTypes::Register<BuyItemPopupStoneLayout>(BuyItemPopupStoneLayout::ClassName);
  ComponentTypes::Register<UIStatDescList>(UIStatDescList::ClassName);
}

// The summon window, its two pages, their groups and buttons, and the scroll view's height.
void RegisterSummonWindowTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<SummonWindow>(SummonWindow::ClassName);
  UIOperations::Register<SummonWindow, bool>(SummonWindow::ClassName, "OnTabPage", &SummonWindow::OnTabPage);
  UIOperations::Register<SummonWindow>(SummonWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // Registers one concrete page. The pointer parameter only lets the compiler deduce Page, which
  // is why the calls pass a typed nullptr that is never dereferenced. SummonPage is abstract, with
  // GetSummonTypes and UISaveKey left pure, so no instance of it can be made and each subclass is
  // entered under its own ClassName.
  const auto registerPage = []<class Page>(Page*) {
    ComponentTypes::Register<Page>(Page::ClassName);
    // The handlers are written once in SummonPage but entered per page. Each of the three bool
    // ones stores the toggle's state and saves the record under that page's UISaveKey, so the
    // equipment and stone pages keep separate choices while sharing this code.
    UIOperations::Register<Page, bool>(Page::ClassName, "OnToggleAutoSummon", &SummonPage::OnToggleAutoSummon);
    UIOperations::Register<Page, bool>(Page::ClassName, "OnToggleSkipAnimation", &SummonPage::OnToggleSkipAnimation);
    UIOperations::Register<Page, bool>(Page::ClassName, "OnToggleMergeList", &SummonPage::OnToggleMergeList);
    UIOperations::Register<Page>(Page::ClassName, "OnClickSummonRateInfo", &SummonPage::OnClickSummonRateInfo);
  };
  // A further page subclass needs its own call here; otherwise neither its type name nor its
  // toggle and rate operations have an entry.
  registerPage(static_cast<SummonPageEquipment*>(nullptr));
  registerPage(static_cast<SummonPageStone*>(nullptr));
  // Only the outline colour is template data. The hero and the item type reach the group through
  // its Refresh, first called from SummonPage::OnCreate.
  ComponentTypes::Register<UISummonGroup>(UISummonGroup::ClassName, [](UISummonGroup& group, const platform::AssetJson& p) {
    platform::ReadProperty(p, "descriptionOutlineColor", group.descriptionOutlineColor);
  });
  UIOperations::Register<UISummonGroup>(UISummonGroup::ClassName, "OnClickRewardButton", &UISummonGroup::OnClickRewardButton);
  ComponentTypes::Register<UISummonButton>(UISummonButton::ClassName);
  UIOperations::Register<UISummonButton>(UISummonButton::ClassName, "OnClick", &UISummonButton::OnClick);
  ComponentTypes::Register<UISummonScrollViewSizeHandler>(UISummonScrollViewSizeHandler::ClassName);
  // The bottom menu's Summon toggle and the Summon shortcut open the window.
  BattleBottomWidget::RegistBottomWindow<SummonWindow>(UI::Battle::BottomWindow::WindowType::Summon);
}

// The live character preview, the look selector row and the falling lights.
void RegisterPreviewTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<UICharacterImage>(UICharacterImage::ClassName, [](UICharacterImage& image,
                                                                           const platform::AssetJson& p) {
    // The keys "image" and "mirror" fill imagePath and mirrorPath, whereas the two flags share
    // their names with the fields; keep the strings when renaming a field.
    platform::ReadProperty(p, "image", image.imagePath);
    platform::ReadProperty(p, "mirror", image.mirrorPath);
    platform::ReadProperty(p, "useMirror", image.useMirror);
    platform::ReadProperty(p, "allowAsyncLoading", image.allowAsyncLoading);
  });
  ComponentTypes::Register<UISkinGroup>(UISkinGroup::ClassName, [](UISkinGroup& group, const platform::AssetJson& p) {
    platform::ReadEnumName(p, "selectType", group.selectType);
  });
  // Both step operations are entered for the row component and not for the window around it, so a
  // window with several rows needs no handler per row.
  UIOperations::Register<UISkinGroup>(UISkinGroup::ClassName, "OnClickPrev", &UISkinGroup::OnClickPrev);
  UIOperations::Register<UISkinGroup>(UISkinGroup::ClassName, "OnClickNext", &UISkinGroup::OnClickNext);
  RegisterLightCloudTypes();
}

// The costume window with its hair shop and dressing room, and the dressing room's cells.
void RegisterCostumeTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<CostumeWindow>(CostumeWindow::ClassName);
  // Spelled with a small o, unlike OnTabPage of the summon window. The name is data shared with
  // the template, so its case must be kept.
  UIOperations::Register<CostumeWindow, bool>(CostumeWindow::ClassName, "onTab", &CostumeWindow::onTab);
  UIOperations::Register<CostumeWindow>(CostumeWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  ComponentTypes::Register<PanelCostumeHairShop>(PanelCostumeHairShop::ClassName);
  // The panels' handlers are entered under the panels' own names. CostumeWindow itself has just
  // onTab and OnClickClose, so a button inside a panel has to be bound to the panel.
  UIOperations::Register<PanelCostumeHairShop>(PanelCostumeHairShop::ClassName, "OnClickComplete",
                                               &PanelCostumeHairShop::OnClickComplete);
  ComponentTypes::Register<PanelCostumeDressingRoom>(PanelCostumeDressingRoom::ClassName,
                                                     [](PanelCostumeDressingRoom& page, const platform::AssetJson& p) {
                                                       platform::ReadProperty(p, "subCategoryItemSize", page.subCategoryItemSize);
                                                     });
  UIOperations::Register<PanelCostumeDressingRoom, bool>(PanelCostumeDressingRoom::ClassName, "OnToggleType",
                                                         &PanelCostumeDressingRoom::OnToggleType);
  UIOperations::Register<PanelCostumeDressingRoom, bool>(PanelCostumeDressingRoom::ClassName, "OnToggleHaveItem",
                                                         &PanelCostumeDressingRoom::OnToggleHaveItem);
  UIOperations::Register<PanelCostumeDressingRoom>(PanelCostumeDressingRoom::ClassName, "OnClickChange",
                                                   &PanelCostumeDressingRoom::OnClickChange);
  UIOperations::Register<PanelCostumeDressingRoom>(PanelCostumeDressingRoom::ClassName, "OnClickCostumeButton",
                                                   &PanelCostumeDressingRoom::OnClickCostumeButton);
  ComponentTypes::Register<DressingRoomItem>(DressingRoomItem::ClassName);
  // An instance of a framework function template takes the place of the lambda readers used
  // elsewhere, so the keys this scroll accepts are set in ReadScrollListProperties and not here.
  ComponentTypes::Register<DressingRoomItemScroll>(DressingRoomItemScroll::ClassName,
                                                   UI::ReadScrollListProperties<DressingRoomItemScroll>);
}

}  // namespace

// Character creation: its steps, selectors, outfit sets and buttons.
static void RegisterCreateCharacterTypes() {
  using platform::UIOperations;
  using W = CreateCharacterWindow;
  platform::ComponentTypes::Register<W>(W::ClassName);
  UIOperations::Register<W>(W::ClassName, "OnClickClose", &W::OnClickClose);
  // The three previews take no parameter, so the bound name alone tells which one was pressed; a
  // fourth would need its own method and its own entry.
  UIOperations::Register<W>(W::ClassName, "OnClickPreview1", &W::OnClickPreview1);
  UIOperations::Register<W>(W::ClassName, "OnClickPreview2", &W::OnClickPreview2);
  UIOperations::Register<W>(W::ClassName, "OnClickPreview3", &W::OnClickPreview3);
  UIOperations::Register<W>(W::ClassName, "OnClickUnequipment", &W::OnClickUnequipment);
  UIOperations::Register<W>(W::ClassName, "OnClickAttack", &W::OnClickAttack);
  UIOperations::Register<W>(W::ClassName, "OnClickSkill", &W::OnClickSkill);
  UIOperations::Register<W>(W::ClassName, "OnClickSkinComplete", &W::OnClickSkinComplete);
  UIOperations::Register<W>(W::ClassName, "OnClickMoveToSkinChange", &W::OnClickMoveToSkinChange);
  UIOperations::Register<W>(W::ClassName, "OnClickComplete", &W::OnClickComplete);
}

// Call this before building a template that names one of these types, since a lookup by name needs
// the entry to exist. It also gives the bottom menu its Shop and Summon windows. A new group
// function has no effect until it is called from here.
void RegisterShopWindowTypes() {
  RegisterCreateCharacterTypes();
  RegisterCostumeTypes();
  RegisterPreviewTypes();
  RegisterSummonWindowTypes();
  RegisterShopCellTypes();
  RegisterShopTypes();
  RegisterLegacyShopTypes();
  // Belongs together with RegisterSummonWindowTypes: the summon pages entered there open the
  // result, rate and reward windows entered here.
  RegisterSummonResultTypes();
  // Each pet class enters itself through a static RegisterType instead of a group function in this
  // namespace, so a new pet type needs both that function and a call in this list.
  PetPopup::RegisterType();
  PetItemIcon::RegisterType();
  PetInfoPopup::RegisterType();
  PetShopPopup::RegisterType();
  PetShopItem::RegisterType();
  PetPurchasePopup::RegisterType();
  PetUpgradeListItem::RegisterType();
  UIPetUpgradeItemScroll::RegisterType();
}
