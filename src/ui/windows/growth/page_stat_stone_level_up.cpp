/*
 * Turns the stone picked in the list into one of four states, shows the layout for that state, and
 * carries out level-ups and upgrades on the inventory's own record. A refresh stores the chosen
 * record, derives the state from its level, cap and upgrade, then swaps and fills the layout, so
 * that order has to hold. A level-up checks, pays and redraws within one call. An upgrade goes
 * from a click through a confirmation or a full enhance memory to the roll, the payment and a save
 * request, and the page redraws when the answer arrives. Layouts compare the stone with a display
 * copy one step ahead and hold no game state of their own.
 */
#include "ui/windows/growth/page_stat_stone_level_up.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/hero_equip_data.h"
#include "net/log_extension.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup_with_item.h"
#include "ui/framework/ui_consume_item.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

// The gauge is full above this.
constexpr int32_t kEnhanceMemoryFull = 10000;
// OnClickUpgrade also passes this value itself, so that a full memory takes the same path as an
// accepted confirmation.
constexpr int kResponseOk = 1;

// Callers test the result for null and go on without logging, so the log does not decide whether a
// level-up or an upgrade goes through.
LogSingleTon* Collector() { return LogSingleTon::Instance(); }

// A missing node gives an empty list rather than an error here; RefreshOptionValues then reports
// too few rows at the first option it has to place.
std::vector<UIItemStatDescriptionDetail*> StatRows(const platform::SceneNode* parent, const char* path) {
  const platform::SceneNode* list = UI::FindNode(parent, path);
  if (list == nullptr) return {};
  return list->GetComponentsInChildren<UIItemStatDescriptionDetail>(true);
}

// One row per option of the cache, in cache order; with a preview, the increase up to it.
void RefreshOptionValues(std::vector<UIItemStatDescriptionDetail*>* statList, const ItemOptionDataCache& options,
                         const ItemOptionDataCache* preview) {
  // The list is passed by pointer, but its rows stay owned by the scene; this function fills,
  // shows and hides them.
  if (statList == nullptr) {
    LogUtil::LogError("stat list is null");
    return;
  }
  size_t index = 0;
  for (const auto& [option, info] : options) {
    // A null entry is logged and passed over, so the option moves on to the next usable row
    // instead of being dropped.
    while (index < statList->size() && (*statList)[index] == nullptr) {
      LogUtil::LogError(core::Format("statList[{0}] is null", index));
      ++index;
    }
    // The options left over are not shown. Returning here skips the hiding loop below, which has
    // nothing to do once the rows have run out.
    if (index >= statList->size()) {
      LogUtil::LogError("statList is not enougth");
      return;
    }
    // Stays empty without a preview, and also when the preview lacks this option, so the row can
    // tell "no increase known" from an increase of 0. A current value of 12 against 15 in the
    // preview gives 3.
    std::optional<float> increase;
    if (preview != nullptr)
      if (const auto found = preview->find(option); found != preview->end())
        increase = found->second.currValue - info.currValue;
    UIItemStatDescriptionDetail* row = (*statList)[index++];
    // Shown first: a row never shown finds its labels only then.
    row->node()->SetActive(true);
    row->Refresh(info.optionType, EnumHelper<ItemOption>::GetStringKey(info.optionType), info.currValue, increase,
                 std::nullopt);
  }
  // Rows beyond the last option may still show an earlier stone: with 3 options and 5 rows, the
  // last 2 are switched off.
  for (; index < statList->size(); ++index)
    if ((*statList)[index] != nullptr) (*statList)[index]->node()->SetActive(false);
}

// A display copy of the stone's number; made again only when the number changes.
Item::FakeItemData& Preview(std::unique_ptr<Item::FakeItemData>& preview, int32_t no) {
  // The copy is reused for the same number and keeps the level and upgrade written last, so
  // callers set both before reading options or caps. A reference from an earlier call dies when
  // the number changes.
  if (preview == nullptr || preview->no != no) preview = std::make_unique<Item::FakeItemData>(no);
  return *preview;
}

}  // namespace

// --- layouts ---------------------------------------------------------------------------------

void PageStatStoneLevelUp::ContentLayout::Awake() {
  platform::Component::Awake();
  uiTargetStone = UI::FindPart<UISlotStatStone>(node(), "UISlotStatStone");
  targetStoneNameLabel = UI::FindPart<platform::Label>(node(), "TxtName");
}

// Shared by the three layouts. The name is set before the slot check, so a template without the
// slot part still shows the name.
void PageStatStoneLevelUp::ContentLayout::RefreshTarget(const Item::ItemData& stone) {
  UIHelper::SetItemNameLabel(targetStoneNameLabel, &stone);
  if (uiTargetStone == nullptr) return;
  uiTargetStone->Refresh(EquipSlot::None, &stone, nullptr);
  uiTargetStone->SetIconScale(targetIconScale);
}

// Number 0 is a placeholder; the first Refresh for a stone with another number replaces the copy.
LevelUpLayout::LevelUpLayout() : previewItemData(std::make_unique<Item::FakeItemData>(0)) {}
// The preview is made anew because a unique_ptr cannot be copied. The part pointers and row lists
// are not taken over either; they stay empty until Awake finds the parts below the new node.
LevelUpLayout::LevelUpLayout(const LevelUpLayout& other)
    : PageStatStoneLevelUp::ContentLayout(other), previewItemData(std::make_unique<Item::FakeItemData>(0)) {}
// Defined here because the header only forward-declares FakeItemData, and the unique_ptr needs the
// complete type to delete it.
LevelUpLayout::~LevelUpLayout() = default;

void LevelUpLayout::Awake() {
  ContentLayout::Awake();
  levelLabel = UI::FindPart<platform::Label>(node(), "TxtLevel");
  beforeStatList = StatRows(node(), "BeforeStats");
  afterStatList = StatRows(node(), "AfterStats");
  uiCost = UI::FindPart<UIWealthCost>(node(), "UICost");
  upgradeResultFx = UI::FindPart<ItemUpgradeResultFx>(node(), "upgradeResultFx");
}

// A null target leaves the layout as it was; the page hides the layouts itself when no stone is
// chosen.
void LevelUpLayout::Refresh(Item::ItemData* targetItem) {
  if (targetItem == nullptr) return;
  const Item::ItemData& stone = *targetItem;
  RefreshTarget(stone);
  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  // Shows the progress within the current upgrade step, not the total level: with a step of 10,
  // level 23 reads "3/10" and level 20 reads "0/10". The test on step avoids a division by zero.
  if (levelLabel != nullptr) levelLabel->SetText(core::Format("{0}/{1}", step > 0 ? stone.level % step : stone.level, step));
  Item::FakeItemData& preview = Preview(previewItemData, stone.no);
  // One level up at the same upgrade. Both fields must be set before EquipOption is read below.
  preview.level = stone.level + 1;
  preview.upgrade = stone.upgrade;
  // The left list shows current values with their increase, the right list the resulting values
  // without one.
  RefreshOptionValues(&beforeStatList, stone.EquipOption(), &preview.EquipOption());
  RefreshOptionValues(&afterStatList, preview.EquipOption(), nullptr);
  GoodsType costType = GoodsType::None;
  int64_t cost = 0;
  // Without a price the cost part is hidden rather than left showing the previous stone's cost.
  if (stone.TryGetLevelUpCost(costType, cost)) {
    UI::SetPartActive(uiCost, true);
    if (uiCost != nullptr) uiCost->Refresh(costType, cost, nullptr, UIWealthCost::ValueFormatType::Comma);
  } else {
    UI::SetPartActive(uiCost, false);
    LogUtil::LogError(core::Format("not find levelup cost value. no:{0} level:{1}", stone.no, stone.level));
  }
  // Clears an effect still showing from an earlier result. PlayResultFx must therefore come after
  // Refresh, or its effect would be hidden at once.
  if (upgradeResultFx != nullptr) upgradeResultFx->Hide();
}

void LevelUpLayout::PlayResultFx(bool isSuccess) {
  if (upgradeResultFx != nullptr) upgradeResultFx->Play(isSuccess);
}

void MaxLevelLayout::Awake() {
  ContentLayout::Awake();
  statList = StatRows(node(), "Stats");
}

// No preview is passed, since a stone in this state has no further step to compare with.
void MaxLevelLayout::Refresh(Item::ItemData* targetItem) {
  if (targetItem == nullptr) return;
  RefreshTarget(*targetItem);
  RefreshOptionValues(&statList, targetItem->EquipOption(), nullptr);
}

// The preview starts out null here, unlike in LevelUpLayout; the helper Preview creates it on the
// first Refresh.
UpgradeLayout::UpgradeLayout() = default;
UpgradeLayout::UpgradeLayout(const UpgradeLayout& other) : PageStatStoneLevelUp::ContentLayout(other) {}
UpgradeLayout::~UpgradeLayout() = default;

void UpgradeLayout::Awake() {
  ContentLayout::Awake();
  using UI::FindNode;
  using UI::FindPart;
  currentMaxLevelLabel = FindPart<platform::Label>(node(), "TxtCurrentMaxLevel");
  nextMaxLevelLabel = FindPart<platform::Label>(node(), "TxtNextMaxLevel");
  deltaMaxLevelLabel = FindPart<platform::Label>(node(), "TxtDeltaMaxLevel");
  upgradeRateLabel = FindPart<platform::Label>(node(), "FrameNormalUpgrade/TxtUpgradeRate");
  materialIcon = FindPart<UIConsumeItem>(node(), "FrameNormalUpgrade/MaterialIcon");
  frameNormalUpgrade = FindNode(node(), "FrameNormalUpgrade");
  frameEnhanceMemory = FindNode(node(), "FrameEnhanceMemory");
  frameFullEnhanceMemory = FindNode(node(), "FrameFullEnhanceMemory");
  sliderEnhanceMemory = FindPart<platform::Slider>(node(), "FrameEnhanceMemory/SliderEnhanceMemory");
  txtPercentEnhanceMemory = FindPart<platform::Label>(node(), "FrameEnhanceMemory/TxtPercentEnhanceMemory");
  upgradeResultFx = FindPart<ItemUpgradeResultFx>(node(), "upgradeResultFx");
}

void UpgradeLayout::Refresh(Item::ItemData* targetItem) {
  if (targetItem == nullptr) return;
  const Item::ItemData& stone = *targetItem;
  RefreshTarget(stone);
  Item::FakeItemData& preview = Preview(previewItemData, stone.no);
  // The level stays and the upgrade rises by one, so the two MaxLevel calls below differ by what
  // the upgrade adds to the cap: 20 against 30 shows "+10".
  preview.level = stone.level;
  preview.upgrade = stone.upgrade + 1;
  const std::string maxLevel = Texts().GetText("max_level");
  if (currentMaxLevelLabel != nullptr) currentMaxLevelLabel->SetText(maxLevel + " " + std::to_string(stone.MaxLevel()));
  if (nextMaxLevelLabel != nullptr) nextMaxLevelLabel->SetText(maxLevel + " " + std::to_string(preview.MaxLevel()));
  if (deltaMaxLevelLabel != nullptr) deltaMaxLevelLabel->SetText("+" + std::to_string(preview.MaxLevel() - stone.MaxLevel()));
  // The chance in single precision, as a percentage.
  const float chance = static_cast<float>(stone.GetUpgradeRate(0)) / 10000.0f;
  if (upgradeRateLabel != nullptr)
    upgradeRateLabel->SetText(core::Format("{0} {1:P2}", Texts().GetText("success_rate"), static_cast<double>(chance)));
  // Everything is switched off first, so the branches below need only switch on what applies to
  // this stone.
  for (platform::SceneNode* frame : {frameNormalUpgrade, frameEnhanceMemory, frameFullEnhanceMemory})
    if (frame != nullptr) frame->SetActive(false);
  // A stone with enhance memory shows the gauge together with either the full frame or the normal
  // frame with chance and material. A stone without it shows the normal frame alone.
  if (stone.AvailableEnhanceMemory()) {
    if (frameEnhanceMemory != nullptr) frameEnhanceMemory->SetActive(true);
    // Clamped because the fail count may pass the full mark: 2500 gives 0.25, while 10000 and
    // 12000 both give 1.0. The clamp also keeps the percentage text and the slider from going past
    // full.
    const float fill = std::min(static_cast<float>(stone.failCount) / static_cast<float>(kEnhanceMemoryFull), 1.0f);
    const bool full = fill >= 1.0f;
    if (frameFullEnhanceMemory != nullptr) frameFullEnhanceMemory->SetActive(full);
    if (frameNormalUpgrade != nullptr) frameNormalUpgrade->SetActive(!full);
    if (txtPercentEnhanceMemory != nullptr) txtPercentEnhanceMemory->SetText(core::Format("{0:P2}", static_cast<double>(fill)));
    // Set without notifying, since this is a display update and not input from the player.
    if (sliderEnhanceMemory != nullptr) sliderEnhanceMemory->SetValueWithoutNotify(fill);
  } else if (frameNormalUpgrade != nullptr) {
    frameNormalUpgrade->SetActive(true);
  }
  bool isGoods = false;
  GoodsType costType = GoodsType::None;
  int32_t costNo = 0;
  int64_t cost = 0;
  const bool hasPrice = stone.TryGetUpgradeCost(isGoods, costType, costNo, cost);
  // The price is shown as copies of the stone itself, so of the four values filled in only cost is
  // used.
  UI::SetPartActive(materialIcon, hasPrice);
  if (hasPrice && materialIcon != nullptr) materialIcon->Refresh(stone.no, cost, UIWealthCost::ValueFormatType::Comma);
  if (upgradeResultFx != nullptr) upgradeResultFx->Hide();
}

void UpgradeLayout::PlayResultFx(bool isSuccess) {
  if (upgradeResultFx != nullptr) upgradeResultFx->Play(isSuccess);
}

// --- page ------------------------------------------------------------------------------------

void PageStatStoneLevelUp::Awake() {
  PageStatStone::Awake();
  emptyToggle = node()->GetComponent<UI::ToggleObject>();
  levelUpLayout = UI::FindPart<LevelUpLayout>(node(), "LevelUpLayout");
  upgradeLayout = UI::FindPart<UpgradeLayout>(node(), "UpgradeLayout");
  maxUpgradeLayout = UI::FindPart<MaxLevelLayout>(node(), "MaxLevelLayout");
}

void PageStatStoneLevelUp::init() { PageStatStone::init(); }

// Refreshing without a stone drops the current choice and leads to the Empty state.
void PageStatStoneLevelUp::Refresh() { Refresh(nullptr); }

void PageStatStoneLevelUp::Refresh(Item::ItemData* selectStone) {
  PageStatStone::Refresh();
  // The page keeps a plain pointer to a record it does not own. RefreshTargetStone reads it to set
  // the status, and RefreshCostLayout reads that status, so these lines cannot be reordered.
  targetStone = selectStone;
  RefreshTargetStone();
  RefreshCostLayout();
  if (uiPanelList == nullptr) return;
  // The list keeps the callback, so it holds a reference that is checked on use instead of a bare
  // this.
  const platform::ObjectRef<PageStatStoneLevelUp> self(this);
  uiPanelList->Refresh([self](UIItemStone* item) {
    if (PageStatStoneLevelUp* page = self.Get()) page->OnBtnItem(item);
  });
  uiPanelList->Select(selectStone);
}

void PageStatStoneLevelUp::OnBtnItem(UIItemStone* item) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // A null item, an item without data or a missing hero ends with no stone chosen, which shows the
  // Empty state. The list itself is not rebuilt on a click.
  const Item::ItemData* shown = item != nullptr ? item->Data() : nullptr;
  // The list shows the inventory's records; the page grows the record itself.
  targetStone = shown != nullptr && hero != nullptr ? hero->inventory.Get(shown->no) : nullptr;
  RefreshTargetStone();
  RefreshCostLayout();
}

// Derives the status from upgrade and level. With a cap of 20, level 19 is LevelUpAble even at the
// last upgrade; level 20 is UpgradeAble, or MaxUpgrade when no upgrade is left.
void PageStatStoneLevelUp::RefreshTargetStone() {
  if (emptyToggle != nullptr) emptyToggle->SetIsOn(targetStone == nullptr);
  if (targetStone == nullptr) {
    status = Status::Empty;
    return;
  }
  const int32_t maxLevel = targetStone->MaxLevel();
  if (targetStone->isMaxUpgrade() && targetStone->level >= maxLevel)
    status = Status::MaxUpgrade;
  else if (targetStone->level < maxLevel)
    status = Status::LevelUpAble;
  else
    status = Status::UpgradeAble;
}

void PageStatStoneLevelUp::RefreshCostLayout() {
  // Hiding the three layouts before the switch keeps at most one visible, and Empty can simply
  // return.
  UI::SetPartActive(levelUpLayout, false);
  UI::SetPartActive(upgradeLayout, false);
  UI::SetPartActive(maxUpgradeLayout, false);
  ContentLayout* shown = nullptr;
  switch (status) {
    case Status::MaxUpgrade:
      shown = maxUpgradeLayout;
      break;
    case Status::LevelUpAble:
      shown = levelUpLayout;
      break;
    case Status::UpgradeAble:
      shown = upgradeLayout;
      break;
    case Status::Empty:
      return;
  }
  if (shown == nullptr) return;
  // Shown before it is filled, the same order RefreshOptionValues keeps for its rows.
  UI::SetPartActive(shown, true);
  shown->Refresh(targetStone);
}

void PageStatStoneLevelUp::OnClickLevelUp() {
  // A nonzero wiatId means a level-up is still being handled, so a second click in that time is
  // dropped.
  if (wiatId != 0 || targetStone == nullptr) return;
  Item::ItemData* stone = targetStone;
  if (stone->level >= stone->MaxLevel()) {
    UIAlert::Pop("ui_equip_levelup_max");
    return;
  }
  GoodsType costType = GoodsType::None;
  int64_t cost = 0;
  if (!stone->TryGetLevelUpCost(costType, cost)) {
    LogUtil::LogError(core::Format("not find item level up cost! item.no:{0}, item.level: {1}", stone->no, stone->level));
    return;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  // Checked before LevelUp, because the level is raised before the wealth is consumed. A missing
  // hero is answered like missing material.
  if (hero == nullptr || !hero->wealth.Enough(costType, cost)) {
    UIAlert::Pop("not_enough_material", true);
    return;
  }
  wiatId = UI::ServerWaitWindow::Pop();
  // An empty text means the level was raised. Any other text is the reason for the refusal, and
  // nothing is consumed.
  if (const std::string refusal = stone->LevelUp(nullptr); !refusal.empty()) {
    UIAlert::PopText(refusal);
  } else {
    // Read before Consume, as the log needs the amount held beforehand. A cost of 120 is logged
    // and sent to listeners as -120.
    const int64_t before = hero->wealth.Get(costType);
    const int64_t now = hero->wealth.Consume(costType, cost);
    if (LogSingleTon* log = Collector())
      LogExtension::AddGoodsLog(*log, costType, before, -cost, now, "", false);
    // Counts successful level-ups for the one log entry that Hide writes.
    ++levelupCount;
    UI::UIManager::SendWealthChangeEvent(costType, -cost, now);
    if (NetworkManager::HasInstance()) {
      // Marks both the spent goods and the stones, so that payment and new level are saved
      // together. This method itself requests no save.
      NetworkManager::Instance()->AddSaveDataType({costType});
      NetworkManager::Instance()->AddSaveDataType({SaveType::statStone});
    }
    UI::UIManager::SendEventItemChange({stone->no});
    EquipSlot slot = EquipSlot::None;
    // Only a stone the hero wears affects the hero's stats; the slot filled in is not needed here.
    if (hero->equip.IsFittedStone(stone->no, slot)) statChange = true;
    Refresh(stone);
  }
  // Reached by success and refusal alike. The earlier returns lie before the window opens, so none
  // of them can leave it standing.
  if (wiatId != 0) UI::ServerWaitWindow::Close(wiatId);
  wiatId = 0;
}

// More than a query: most refusals pop an alert. It runs on the click and again on confirmation,
// because the stone or its count may have changed while the popup was open. A true result also
// guarantees that targetStone is set.
bool PageStatStoneLevelUp::IsUpgradeAble() {
  const Item::ItemData* stone = targetStone;
  if (stone == nullptr) return false;
  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  // The level must sit on a step boundary: with a step of 10, level 20 passes and level 23 is
  // refused. A step of 0 or less is refused before the modulo could divide by it.
  if (step <= 0 || stone->level % step != 0) {
    UIAlert::Pop("ui_equip_upgrade_not_enough");
    return false;
  }
  if (stone->isMaxUpgrade()) {
    UIAlert::Pop("its_max_level");
    return false;
  }
  // The memory counts as full from 10000 on, that value included. Price and copies are not looked
  // at, because this upgrade is free.
  if (stone->AvailableEnhanceMemory() && stone->failCount >= kEnhanceMemoryFull) return true;
  bool isGoods = false;
  GoodsType costType = GoodsType::None;
  int32_t costNo = 0;
  int64_t cost = 0;
  if (!stone->TryGetUpgradeCost(isGoods, costType, costNo, cost)) {
    LogUtil::LogError(
        core::Format("not found upgrade cost! something wrong! itemNo:{0}, upgrade:{1}", stone->no, stone->upgrade));
    return false;
  }
  // The material is the stone's own number: one copy more stays as the stone upgraded.
  if (static_cast<int64_t>(stone->count) >= cost + 1) return true;
  // Too few copies: a cost of 3 needs a count of 4, since the stone being upgraded must remain.
  UIAlert::Pop("not_enough_material", false);
  return false;
}

void PageStatStoneLevelUp::OnClickUpgrade() {
  if (!IsUpgradeAble()) return;
  // A full memory skips the popup, as there is no payment to confirm.
  if (targetStone->AvailableEnhanceMemory() && targetStone->failCount >= kEnhanceMemoryFull) {
    OnConfirmUpgradeForce(kResponseOk);
    return;
  }
  bool isGoods = false;
  GoodsType costType = GoodsType::None;
  int32_t costNo = 0;
  int64_t cost = 0;
  if (!targetStone->TryGetUpgradeCost(isGoods, costType, costNo, cost)) return;
  // Keyed by the stone's own number, because the popup lists copies of that stone as the material.
  auto spend = std::make_shared<SpendListItemInfo::Spend>();
  (*spend)[targetStone->no] = cost;
  const platform::ObjectRef<PageStatStoneLevelUp> self(this);
  UIConsumeConfirmPopupWithItem::Show(
      SpendListItemInfo(Texts().GetText("ui_confirm_popup_equip_upgrade"), std::move(spend)),
      [self](bool confirm, std::shared_ptr<SpendListItemInfo::Spend> items) {
        if (PageStatStoneLevelUp* page = self.Get()) page->OnConfirmUpgradeNormal(confirm, std::move(items));
      });
}

void PageStatStoneLevelUp::OnConfirmUpgradeNormal(bool isConfirm,
                                                  std::shared_ptr<core::OrderedDictionary<int32_t, int64_t>> /*consumeItems*/) {
  // The popup's list is ignored; the price is read afresh from the stone below, so what is paid
  // matches its present state.
  if (!isConfirm || !IsUpgradeAble()) return;
  Item::ItemData* stone = targetStone;
  bool isGoods = false;
  GoodsType costType = GoodsType::None;
  int32_t costNo = 0;
  int64_t price = 0;
  if (!stone->TryGetUpgradeCost(isGoods, costType, costNo, price)) {
    LogUtil::LogError("impossible");
    return;
  }
  // The price must be takeable before the roll is applied, or a refused payment leaves a free
  // upgrade behind. IsUpgradeAble has checked the copies, the stone itself kept.
  if (price > std::numeric_limits<int32_t>::max() || price < 0) {
    LogUtil::LogError(core::Format("아이템의 수량은 int.MaxValue({0})를 넘을 수 없습니다.", std::numeric_limits<int32_t>::max()));
    return;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  const int roll = platform::Random::Range(0, 10000);
  // The rate counts in ten-thousandths: 3500 succeeds on rolls from 0 to 3499, matching the 35
  // percent the layout shows.
  const bool success = roll < stone->GetUpgradeRate(0);
  // Kept in the page because the result is announced only when the save has answered.
  upgradeSuccess = success;
  // Runs for a failed roll too, so the stone can take note of the failure. A refusal stops here,
  // before any copy is used.
  if (!UpgradeCmd(success)) return;
  LogSingleTon* log = Collector();
  // Drops records left from earlier actions, so the entry saved below carries this upgrade's
  // records.
  if (log != nullptr) log->ClearRecords();
  const int32_t no = stone->no;
  // Taken before UseItem lowers the count, so the log can show the amounts on both sides of the
  // payment.
  const int64_t before = stone->count;
  if (price > 0) {
    if (!hero->inventory.UseItem(no, static_cast<int32_t>(price))) {
      LogUtil::LogError("아이템 사용 실패");
      return;
    }
    // Looked up again by number after the use instead of reading through the old pointer; a record
    // that is gone counts as 0.
    const Item::ItemData* left = hero->inventory.Get(no);
    const int64_t after = left != nullptr ? left->count : 0;
    if (log != nullptr) LogExtension::AddItemLog(*log, no, before, -price, after, "", true, ItemGrade::Unique);
  }
  // The detail joins number and outcome: a success with stone 7 gives "7_성공", a failure "7_실패".
  if (log != nullptr) log->saveLogData(LOG_UPGRADE, core::Format(success ? "{0}_성공" : "{0}_실패", no));
  SaveUpgrade();
}

void PageStatStoneLevelUp::OnConfirmUpgradeForce(int response) {
  if (response != kResponseOk || !IsUpgradeAble()) return;
  LogSingleTon* log = Collector();
  if (log != nullptr) log->ClearRecords();
  // Nothing is paid.
  Item::ItemData* stone = targetStone;
  // IsUpgradeAble also accepts a stone that could pay with copies, so the full memory is tested
  // again here. UpgradeCmd stands last because it changes the stone, and it runs only when both
  // tests pass.
  if (!stone->AvailableEnhanceMemory() || stone->failCount < kEnhanceMemoryFull || !UpgradeCmd(true)) return;
  upgradeSuccess = true;
  if (log != nullptr) log->saveLogData(LOG_UPGRADE, core::Format("{0}_성공", stone->no));
  SaveUpgrade();
}

// Used by both upgrade paths. It only sends the request; alert, redraw and effect wait for
// OnCompleteUpgradeSave.
void PageStatStoneLevelUp::SaveUpgrade() {
  if (!NetworkManager::HasInstance()) return;
  const ItemType types[] = {ItemType::Stone};
  const platform::ObjectRef<PageStatStoneLevelUp> self(this);
  NetworkManager::Instance()->RequestSaveDataByInven(
      true,
      [self](NetworkRequestResult result, const std::string& text) {
        if (PageStatStoneLevelUp* page = self.Get()) page->OnCompleteUpgradeSave(result, text);
      },
      types);
}

// The result tells whether the stone accepted the command, not whether the upgrade succeeded: a
// failed roll that was applied returns true. A refusal is shown in a popup, and callers stop
// without paying or saving.
bool PageStatStoneLevelUp::UpgradeCmd(bool isSuccess) {
  if (targetStone == nullptr) return false;
  const std::string refusal = targetStone->UpgradeStone(isSuccess);
  if (refusal.empty()) return true;
  UI::UIManager::ShowNoticePopup("", refusal, Texts().GetText("confirm2"), "", nullptr);
  return false;
}

void PageStatStoneLevelUp::OnCompleteUpgradeSave(NetworkRequestResult result, const std::string& /*responseData*/) {
  // The model keeps the change for the next save; the player hears of the failure.
  if (result != NetworkRequestResult::Success) {
    UIAlert::Pop("error_request_fail", false, "", {"(save stat stone upgrade)"});
    return;
  }
  // Comes before the test for a chosen stone, so the player learns the outcome even after leaving
  // the page.
  UIAlert::Pop(upgradeSuccess ? "upgrade_success" : "upgrade_fail");
  // A page hidden meanwhile has forgotten its stone and stays hidden.
  if (targetStone == nullptr) return;
  // Redraws before the effect plays, because the layouts' Refresh hides it.
  Refresh(targetStone);
  if (upgradeSuccess) {
    // A success raises the cap, so a stone at 20 of 20 becomes 20 of 30 and the level-up layout is
    // now the visible one. After a failure the stone still waits for its upgrade, so the effect
    // plays there.
    if (levelUpLayout != nullptr) levelUpLayout->PlayResultFx(true);
  } else if (upgradeLayout != nullptr) {
    upgradeLayout->PlayResultFx(false);
  }
}

bool PageStatStoneLevelUp::Hide() {
  // Forgetting the stone also tells a save answer arriving later not to redraw the hidden page.
  targetStone = nullptr;
  // One entry covers the level-ups made since the last Hide; without any, nothing is logged. The
  // reset keeps a second Hide from logging them again.
  if (levelupCount > 0) {
    levelupCount = 0;
    if (LogSingleTon* log = Collector()) log->saveLogData(LOG_LEVEL_UP, "");
  }
  return PageStatStone::Hide();
}
