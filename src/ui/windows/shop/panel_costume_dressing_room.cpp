/*
 * Runs a page where costumes are tried on a private copy of the hero and bought through a confirm
 * popup. Awake finds the parts, OnCreate wires them, and Refresh copies the hero into previewData
 * and fills the list; a click on a cell then changes only that copy and looks up the cost.
 * OnClickChange checks and asks, OnConsumeConfirm checks again, spends, writes the look to the
 * hero and starts the save, and OnChangeComplete passes the answer to the base page. IsCloseLock
 * stands from the spending until that answer or a full refresh.
 */
#include "ui/windows/shop/panel_costume_dressing_room.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_type.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_drop_down_option_view.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/costume_window.h"
#include "ui/windows/shop/dressing_room_item.h"
#include "ui/windows/shop/dressing_room_item_scroll.h"

PanelCostumeDressingRoom::PanelCostumeDressingRoom() : previewData(std::make_unique<HeroData>()) {
  costumeList.reserve(100);
}
// Only the item size is taken from the other page: parts, tabs and lists are found again in Awake
// and OnCreate, and each page owns its preview hero.
PanelCostumeDressingRoom::PanelCostumeDressingRoom(const PanelCostumeDressingRoom& other)
    : PanelCostume(other), subCategoryItemSize(other.subCategoryItemSize), previewData(std::make_unique<HeroData>()) {
  costumeList.reserve(100);
}
PanelCostumeDressingRoom::~PanelCostumeDressingRoom() = default;

void PanelCostumeDressingRoom::Awake() {
  PanelCostume::Awake();
  uiCost = UI::FindPart<UIWealthCost>(node(), "Cost");
  scroll = UI::FindPart<DressingRoomItemScroll>(node(), "itemScroll");
  toggleHaveItem = UI::FindPart<platform::Toggle>(node(), "HaveItem");
  dropDownFilter = UI::FindPart<UI::UIDropDown>(node(), "Filter");
  typeToggles.clear();
  if (platform::SceneNode* tabs = UI::FindNode(node(), "TypeTabs")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) typeToggles.push_back(toggle);
    // The tabs form the group of their parent, when it has one.
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : typeToggles) toggle->SetGroup(group);
  }
}

void PanelCostumeDressingRoom::OnCreate(CostumeWindow* parentWindow) {
  PanelCostume::OnCreate(parentWindow);
  toggleToType.clear();
  constexpr CostumeType tabTypes[] = {CostumeType::Cloth, CostumeType::Costume};
  // Paired by position among the toggles found: the first is Cloth, the second Costume, and
  // further ones stay unmapped, which OnToggleType ignores.
  for (size_t i = 0; i < typeToggles.size() && i < std::size(tabTypes); ++i) toggleToType[typeToggles[i]] = tabTypes[i];

  const platform::ObjectRef<PanelCostumeDressingRoom> self(this);
  if (scroll != nullptr)
    scroll->onClick.AddListener([self](DressingRoomItem* cell) {
      if (PanelCostumeDressingRoom* page = self.Get()) page->OnClickItem(cell);
    });

  // The call also fills filterOptions, whose entries must stay in step with the option texts
  // because the drop-down reports only an index.
  const std::vector<std::string> options = UIHelper::GetSubTypeOptions(ItemType::Armor, filterOptions);
  const int count = static_cast<int>(filterOptions.size());
  if (dropDownFilter != nullptr) {
    UI::UIDropDownOptionView* view = dropDownFilter->optionView != nullptr
                                         ? dropDownFilter->optionView
                                         : dropDownFilter->node()->GetComponentInChildren<UI::UIDropDownOptionView>(true);
    if (auto* rect = view != nullptr ? view->node()->GetComponent<platform::RectTransform>() : nullptr) {
      // For 5 options at a size of 40 the view is 200 high and its y is 40 * (5 / 2 + 1) = 120,
      // the halving being whole-number.
      rect->SetSizeDelta({rect->sizeDelta().x, subCategoryItemSize * static_cast<float>(count)});
      rect->SetAnchoredPosition({rect->anchoredPosition().x, subCategoryItemSize * static_cast<float>(count / 2 + 1)});
    }
    dropDownFilter->onValueChanged.AddListener([self](int index) {
      if (PanelCostumeDressingRoom* page = self.Get()) page->OnFilterChange(index);
    });
  }
  currentFilter = filterOptions.empty() ? SubType::None : filterOptions.front();
  if (dropDownFilter != nullptr) dropDownFilter->Initialize(options, 0);
}

void PanelCostumeDressingRoom::Refresh() {
  PanelCostume::Refresh();
  // Drops what was tried on and not bought; with no hero the preview keeps its last contents.
  if (HeroData* hero = SceneHero()) hero->CopyTo(*previewData);
  ShowPreview();
  // Without a chosen item CheckChange refuses, so a purchase needs a new click after each full
  // refresh.
  previewItem.reset();
  if (uiCost != nullptr) uiCost->SetEmpty();
  costType = GoodsType::None;
  costValue = 0;
  IsCloseLock = false;
  Refresh(currentType);
}

void PanelCostumeDressingRoom::ShowPreview() {
  if (parent != nullptr) parent->RefreshHeroImage(previewData.get(), HERO_DIRECTION);
}

void PanelCostumeDressingRoom::FillList() {
  HeroData* hero = SceneHero();
  const bool isAll = toggleHaveItem == nullptr || !toggleHaveItem->isOn();
  if (auto* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<CostumePriceTable>() : nullptr)
    table->GetCostumeDataList(hero, currentFilter, isAll, costumeList);
  else
    costumeList.clear();
  // Called even when there is no table, so the scroll gets the empty list instead of keeping the
  // old one.
  if (scroll != nullptr) scroll->Refresh(hero, costumeList);
}

void PanelCostumeDressingRoom::Refresh(CostumeType type) {
  currentType = type;
  FillList();
  HeroData* hero = SceneHero();
  if (hero == nullptr) return;
  // The alert concerns only a worn costume that the current filter lists and the inventory lacks;
  // an id below 1 skips the check.
  const int32_t worn = hero->look.costume.GetCostumeID(type);
  if (worn < 1) return;
  const bool listed = std::any_of(costumeList.begin(), costumeList.end(),
                                  [worn, type](const CostumeItemData& entry) { return entry.type == type && entry.id == worn; });
  if (listed && !IsHasItem(hero, CostumeItemData{type, worn})) UIAlert::Pop(NOT_HAVE);
}

void PanelCostumeDressingRoom::OnToggleType(bool isOn) {
  // The tab switched off by the group says nothing: the one turning on decides.
  if (!isOn) return;
  const auto on = std::find_if(typeToggles.begin(), typeToggles.end(), [](const platform::Toggle* t) { return t->isOn(); });
  if (on == typeToggles.end()) return;
  const auto type = toggleToType.find(*on);
  if (type == toggleToType.end()) return;
  switch (type->second) {
    case CostumeType::Cloth:
      Refresh(CostumeType::Cloth);
      return;
    case CostumeType::Costume:
      UIAlert::Pop(UPDATE_TEXT);
      SetDefaultTab();
      // The first tab is chosen at once and again after DEFAULT_TAB_DELAY; this tab never fills
      // the list with its own type.
      StartRoutine(SetDefaultTabLater());
      return;
    default:
      return;
  }
}

void PanelCostumeDressingRoom::SetDefaultTab() {
  if (!typeToggles.empty()) typeToggles.front()->SetIsOn(true);
}

platform::Routine PanelCostumeDressingRoom::SetDefaultTabLater() {
  co_await platform::WaitForSeconds{DEFAULT_TAB_DELAY};
  SetDefaultTab();
}

void PanelCostumeDressingRoom::OnToggleHaveItem(bool isOn) {
  (void)isOn;
  // The argument isn't needed, as FillList reads the toggle itself.
  Refresh(currentType);
}

void PanelCostumeDressingRoom::OnFilterChange(int index) {
  if (index < 0 || index >= static_cast<int>(filterOptions.size())) return;
  currentFilter = filterOptions[static_cast<size_t>(index)];
  // Only the list is rebuilt: the preview, chosen item and cost stay, and the check on the worn
  // costume isn't repeated.
  FillList();
}

void PanelCostumeDressingRoom::OnClickCostumeButton() { UIAlert::Pop(UPDATE_TEXT); }

void PanelCostumeDressingRoom::OnClickItem(DressingRoomItem* cell) {
  if (cell == nullptr) return;
  const CostumeItemData& entry = cell->GetData();
  if (entry.type != CostumeType::Cloth && entry.type != CostumeType::Costume) return;
  previewItem = entry;
  previewData->look.costume.SetCostumeID(entry.type, entry.id);
  // White first, or the red of an earlier item that was too dear would stay.
  if (uiCost != nullptr) uiCost->SetTextColor({1.0f, 1.0f, 1.0f, 1.0f});
  if (previewItem->TryEquipCost(costType, costValue)) {
    if (uiCost != nullptr) {
      uiCost->Refresh(costType, costValue, nullptr, UIWealthCost::ValueFormatType::Comma);
      const HeroData* hero = SceneHero();
      if (hero == nullptr || !hero->wealth.Enough(costType, costValue)) uiCost->SetTextColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
  } else if (uiCost != nullptr) {
    uiCost->SetEmpty();
  }
  ShowPreview();
}

// True only when an item is chosen, the look differs, the item is owned, its cost is known and the
// hero can pay; the first failure raises its own alert or log. The flag changes the order alone: a
// hero who lacks both item and goods hears about the goods when it is false, about the item when
// it is true.
bool PanelCostumeDressingRoom::CheckChange(const HeroData& hero, bool ownershipFirst) {
  if (!previewItem || previewData->look.costume.Equals(&hero.look.costume)) {
    UIAlert::Pop(PanelCostume::CHANGE_NEXT_INFO);
    return false;
  }
  const auto owned = [this, &hero] {
    if (IsHasItem(&hero, *previewItem)) return true;
    UIAlert::Pop(NOT_HAVE);
    return false;
  };
  if (ownershipFirst && !owned()) return false;
  // The cost is looked up again instead of relying on the click, and the wealth test below uses
  // the values written here.
  if (!previewItem->TryEquipCost(costType, costValue)) {
    LogUtil::LogError(core::Format("비용 정보 로딩 실패!. type:{0}, id:{1}", platform::EnumToString(previewItem->type),
                                   previewItem->id));
    return false;
  }
  if (!hero.wealth.Enough(costType, costValue)) {
    UIAlert::NotEnoughPop(costType, true);
    return false;
  }
  return ownershipFirst || owned();
}

void PanelCostumeDressingRoom::OnClickChange() {
  if (IsCloseLock) return;
  HeroData* hero = SceneHero();
  if (hero == nullptr) return;
  if (NetworkManager::ContentLock(ContentsType::Costume)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  if (!CheckChange(*hero, false)) return;
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[costType] = costValue;
  const platform::ObjectRef<PanelCostumeDressingRoom> self(this);
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText(PanelCostume::CONFIRM_COMMENT), spend),
                              [self](bool confirmed, std::shared_ptr<SpendListInfo::Spend> answer) {
                                if (PanelCostumeDressingRoom* page = self.Get()) page->OnConsumeConfirm(confirmed, std::move(answer));
                              });
}

void PanelCostumeDressingRoom::OnConsumeConfirm(bool confirmed, std::shared_ptr<SpendListInfo::Spend> spend) {
  (void)spend;
  if (!confirmed || IsCloseLock) return;
  HeroData* hero = SceneHero();
  // Checked anew because the hero, goods or preview can change while the popup is open.
  if (hero == nullptr || !CheckChange(*hero, true)) return;
  // Set before anything is spent, so a second confirm returns at the top while the save runs.
  IsCloseLock = true;
  // Read before Consume, since the log record needs the old amount: 1000 held and 300 spent is
  // logged as 1000, -300 and whatever Consume returns.
  const int64_t before = hero->wealth.Get(costType);
  remainValue = hero->wealth.Consume(costType, costValue);
  NetworkManager* net = NetworkManager::Instance();
  net->AddSaveDataType({costType});
  const int64_t now = NetworkManager::ServerTime();
  const std::vector<LogGoodsData> records{LogGoodsData(LogDefine::Log_Goods(costType), before, -costValue, remainValue)};
  net->RequestGameLog(PanelCostume::LOG_TITLE, records, now, now, LOG_SUB_TITLE);
  std::vector<int32_t> form;
  // Only the costume crosses over to the hero, by way of the server form; the rest of the preview
  // copy is never written back.
  previewData->look.costume.ToServerData(form);
  hero->look.costume.CopyFrom(&form);
  // Goods and costume are both marked before the one save request, so that request covers the two
  // together.
  net->AddSaveDataType({UserSheetType::costume});
  const platform::ObjectRef<PanelCostumeDressingRoom> self(this);
  net->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& text) {
        if (PanelCostumeDressingRoom* page = self.Get()) page->OnChangeComplete(result, text);
      },
      {});
}

void PanelCostumeDressingRoom::OnChangeComplete(NetworkRequestResult result, const std::string& text) {
  (void)text;
  // Passed by value, which matters because the base calls Refresh, and that clears costType and
  // costValue.
  OnPaidChangeSaved(result, costType, costValue, remainValue);
}

bool PanelCostumeDressingRoom::IsHasItem(const HeroData* hero, const CostumeItemData& data) {
  // Ownership is defined only for Cloth; another type is logged and counts as not owned, so
  // CheckChange turns it down.
  if (data.type != CostumeType::Cloth) {
    LogUtil::LogError(core::Format("not defined item type : {0}", platform::EnumToString(data.type)));
    return false;
  }
  return hero != nullptr && hero->inventory.HasItem(data.id);
}
