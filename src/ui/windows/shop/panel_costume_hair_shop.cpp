/*
 * Lets the player step through portrait parts on a private HeroData copy and pay to move the
 * result onto the real hero. Awake finds the rows, OnCreate indexes them by type and wires their
 * callbacks, and Refresh reloads the copy from the hero, dropping unpaid steps. A purchase runs
 * from OnClickComplete through the confirm popup to OnConsumeConfirm, which takes the price and
 * requests the save, and ends in OnSaveComplete. costType, costValue and remainValue carry the
 * payment between those steps, and IsCloseLock stops a further answer from paying meanwhile.
 */
#include "ui/windows/shop/panel_costume_hair_shop.h"

#include <memory>

#include "core/log_util.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "data/costume_price_info.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_define.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/costume_window.h"

PanelCostumeHairShop::PanelCostumeHairShop() : previewData(std::make_unique<HeroData>()) {}
// A copied page gets its own fresh preview instead of sharing the source's; its rows, index and
// cost start from their defaults until Awake and OnCreate fill them.
PanelCostumeHairShop::PanelCostumeHairShop(const PanelCostumeHairShop& other)
    : PanelCostume(other), previewData(std::make_unique<HeroData>()) {}
PanelCostumeHairShop::~PanelCostumeHairShop() = default;

void PanelCostumeHairShop::Awake() {
  PanelCostume::Awake();
  // Cleared first so that a repeated Awake does not list a row twice.
  skinGroups.clear();
  if (platform::SceneNode* selectors = UI::FindNode(node(), "Selectors"))
    for (size_t i = 0; i < selectors->childCount(); ++i)
      if (auto* group = selectors->GetChild(i)->GetComponent<UISkinGroup>()) skinGroups.push_back(group);
  uiCost = UI::FindPart<UIWealthCost>(node(), "Cost");
}

UISkinGroup* PanelCostumeHairShop::SkinGroup(UISkinGroup::SkinSelectType type) const {
  const auto it = skinGroupTable.find(type);
  return it != skinGroupTable.end() ? it->second : nullptr;
}

void PanelCostumeHairShop::OnCreate(CostumeWindow* parentWindow) {
  PanelCostume::OnCreate(parentWindow);
  skinGroupTable.clear();
  const platform::ObjectRef<PanelCostumeHairShop> self(this);
  for (UISkinGroup* group : skinGroups) {
    // If two rows share a selectType, the first one stays in the table; the second still gets its
    // callback but SkinGroup does not return it.
    skinGroupTable.try_emplace(group->selectType, group);
    group->Initialize([self](UISkinGroup* changed, UISkinGroup::ChanageDirection direction) {
      if (PanelCostumeHairShop* page = self.Get()) page->OnClickChangeSkin(changed, direction);
    });
  }
  RefreshCostValue();
}

void PanelCostumeHairShop::Refresh() {
  PanelCostume::Refresh();
  IsCloseLock = false;
  // With no scene hero the preview keeps what it last held. The copy has to come before the resets
  // below, or it would put the equipment and costume back on.
  if (HeroData* hero = SceneHero()) hero->CopyTo(*previewData);
  // The bare body: only the face and the hair are being chosen.
  previewData->equip.Reset();
  previewData->look.costume.Reset();
  ShowPreview();
  for (UISkinGroup* group : skinGroups) group->Refresh(previewData->look.portrait);
  RefreshCostValue();
}

void PanelCostumeHairShop::ShowPreview() {
  if (parent != nullptr) parent->RefreshHeroImage(previewData.get(), HERO_DIRECTION);
}

void PanelCostumeHairShop::OnClickChangeSkin(UISkinGroup* group, UISkinGroup::ChanageDirection direction) {
  if (group == nullptr) return;
  // One step can change other parts than the row that was pressed, so the rows to redraw are taken
  // from the types ChangeNext returns.
  const std::vector<UISkinGroup::SkinSelectType>& changed =
      changer.ChangeNext(previewData->look.portrait, group->selectType, direction);
  for (const UISkinGroup::SkinSelectType type : changed)
    if (UISkinGroup* row = SkinGroup(type)) row->Refresh(previewData->look.portrait);
  ShowPreview();
}

// Resolves the price in three lookups: the hair row of the price table, the item its priceType
// names, and that item's goods type. The members are written only after the last one succeeds, so
// a failure returns false and leaves the earlier currency and value, at first Gem and 50.
bool PanelCostumeHairShop::UpdateCostValue() {
  CostumePriceTable* table = TableManager::HasInstance() ? TableManager::Instance()->GetTable<CostumePriceTable>() : nullptr;
  const CostumePriceInfo* price = table != nullptr ? table->GetHairChangeCost() : nullptr;
  if (price == nullptr) {
    LogUtil::LogError("not find change hair cost!!");
    return false;
  }
  const Item::ItemInfo* goods = TableManager::Instance()->Get<Item::ItemInfo>(price->priceType);
  if (goods == nullptr) {
    LogUtil::LogError(core::Format("not find item info. no : {0}", price->priceType));
    return false;
  }
  GoodsType goodsType = GoodsType::None;
  if (!goods->TryGoodsType(goodsType)) {
    LogUtil::LogError(core::Format("item no : {0} is not goodsType!!", price->priceType));
    return false;
  }
  costType = goodsType;
  costValue = price->priceValue;
  return true;
}

void PanelCostumeHairShop::RefreshCostValue() {
  // A failed lookup leaves the cost display as it was.
  if (!UpdateCostValue()) return;
  if (uiCost != nullptr) uiCost->Refresh(costType, costValue, nullptr, UIWealthCost::ValueFormatType::Comma);
}

// Turns away what can be refused without asking, then opens the popup. Nothing is spent here; the
// payment waits for OnConsumeConfirm.
void PanelCostumeHairShop::OnClickComplete() {
  HeroData* hero = SceneHero();
  if (hero == nullptr) return;
  if (NetworkManager::ContentLock(ContentsType::Costume)) {
    UIAlert::Pop(TextKey::MSG_CONTENTS_LOCK);
    return;
  }
  // An unchanged portrait stops here, so nothing is charged for the look the hero already has.
  if (previewData->look.portrait.Equals(&hero->look.portrait)) {
    UIAlert::Pop(PanelCostume::CHANGE_NEXT_INFO);
    return;
  }
  if (!hero->wealth.Enough(costType, costValue)) {
    UIAlert::NotEnoughPop(costType, true);
    return;
  }
  if (!UpdateCostValue()) {
    LogUtil::LogError("변환 비용 테이블에서 찾을 수 없음");
    return;
  }
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[costType] = costValue;
  const platform::ObjectRef<PanelCostumeHairShop> self(this);
  // Captured by value because the answer is searched by currency: it must be the one put in the
  // spend list, even if costType has changed by then.
  const GoodsType asked = costType;
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText(PanelCostume::CONFIRM_COMMENT), spend),
                              [self, asked](bool confirmed, std::shared_ptr<SpendListInfo::Spend> answer) {
                                PanelCostumeHairShop* page = self.Get();
                                if (page == nullptr) return;
                                // Stays 0 when there is no answer or it lacks that currency.
                                int64_t price = 0;
                                if (answer != nullptr)
                                  if (const auto it = answer->find(asked); it != answer->end()) price = it->second;
                                page->OnConsumeConfirm(confirmed, price);
                              });
}

// Repeats the portrait and wealth checks, since either may have changed while the popup was open.
// The amount taken is costValue, not the price handed in.
void PanelCostumeHairShop::OnConsumeConfirm(bool confirmed, int64_t price) {
  (void)price;
  if (!confirmed || IsCloseLock) return;
  HeroData* hero = SceneHero();
  if (hero == nullptr) return;
  // A late second answer finds the portrait already paid for: it must not pay again.
  if (previewData->look.portrait.Equals(&hero->look.portrait)) {
    UIAlert::Pop(PanelCostume::CHANGE_NEXT_INFO);
    return;
  }
  if (!hero->wealth.Enough(costType, costValue)) {
    UIAlert::NotEnoughPop(costType, true);
    return;
  }
  // Set before the wealth is touched, so that a further answer stops at the first check. Refresh
  // releases it.
  IsCloseLock = true;
  // Has to be read before Consume, for the log record. With 120 held and a price of 50, the record
  // carries 120, -50 and the value Consume returned.
  const int64_t before = hero->wealth.Get(costType);
  remainValue = hero->wealth.Consume(costType, costValue);
  NetworkManager* net = NetworkManager::Instance();
  const int64_t now = NetworkManager::ServerTime();
  const std::vector<LogGoodsData> records{LogGoodsData(LogDefine::Log_Goods(costType), before, -costValue, remainValue)};
  net->RequestGameLog(LOG_TITLE, records, now, now, LOG_SUB_TITLE);
  const std::vector<int32_t> form = previewData->look.portrait.ToServerData();
  hero->look.portrait.CopyFrom(&form);
  // The portrait and the spent currency are both queued ahead of the one save request, so the new
  // look and its payment go out together.
  net->AddSaveDataType({UserSheetType::portrait});
  net->AddSaveDataType({costType});
  const platform::ObjectRef<PanelCostumeHairShop> self(this);
  net->RequestSaveData(
      true,
      [self](NetworkRequestResult result, const std::string& text) {
        if (PanelCostumeHairShop* page = self.Get()) page->OnSaveComplete(result, text);
      },
      {});
}

void PanelCostumeHairShop::OnSaveComplete(NetworkRequestResult result, const std::string& text) {
  (void)text;
  // The callback brings only the result and a text, so the currency, price and remaining balance
  // come from the members.
  OnPaidChangeSaved(result, costType, costValue, remainValue);
}
