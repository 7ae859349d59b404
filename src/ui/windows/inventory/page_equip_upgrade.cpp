/*
 * Runs an equipment upgrade from button press to announced outcome. Refresh lays out the page for
 * an item, and the slider and step buttons all change the sub gem count through
 * SetUpgradeGemSubType. A paid upgrade goes from OnBtnUpgrade through the popup to RunUpgrade,
 * which rolls the outcome; a full gauge enters at OnBtnUpgradeConfirm without roll or price. Both
 * meet in StartUpgrade, whose routine is given EquipUpgrade as its action and OnRequestSave as its
 * completion, and OnUpgaradeFxComplete ends the run. Across these steps run_upgrade bars a second
 * start, upgradeSuccess holds the outcome, and upgradeApplied tells a failed roll from a refused
 * action.
 */
#include "ui/windows/inventory/page_equip_upgrade.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "resources/resource_manager.h"
#include "battle/world/battle_state.h"
#include "core/game_context.h"
#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/log_util.h"
#include "core/string_helper.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/growth_texts.h"
#include "model/items/item_charm_info.h"
#include "model/items/item_data.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_data.h"
#include "platform/random.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/hud/ui_guide_quest.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

// Loads the page's sounds; runs on the window manager so that it finishes while the page is hidden.
platform::Routine PreloadSounds() {
  std::vector<std::string> addresses;
  addresses.reserve(PageEquipUpgrade::PreloadSoundNames().size());
  for (const std::string& name : PageEquipUpgrade::PreloadSoundNames())
    addresses.push_back(SoundManager::GetSFXAddress(name));
  // Without a resource manager the routine ends here and nothing is preloaded.
  if (!ResourceManager::HasInstance()) co_return;
  platform::Routine load = ResourceManager::Instance()->LoadSounds(std::move(addresses));
  co_await std::move(load);
}

void PlaySound(const char* name) {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(name);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& PageEquipUpgrade::PreloadSoundNames() {
  static const std::vector<std::string> names = {SFX_UPGRADE_SUCCESS,          SFX_UPGRADE_FAIL,
                                                 ItemUpgradeFx::SFX_START_SOUND, ItemUpgradeFx::SFX_ANVIL_HIT_1,
                                                 ItemUpgradeFx::SFX_ANVIL_HIT_2, ItemUpgradeFx::SFX_ANVIL_HIT_3};
  return names;
}

// Defined here because the header only forward-declares ItemUpgradeFx, which upgradeFx refers to;
// this file includes its full definition.
PageEquipUpgrade::~PageEquipUpgrade() = default;

ItemUpgradeFx* PageEquipUpgrade::UpgradeFx() const { return upgradeFx.Get(); }

// The base Awake runs first, since objView belongs to the base page and every lookup below starts
// from it. A part the template lacks is left null, which is why the other methods test the parts
// before using them.
void PageEquipUpgrade::Awake() {
  PageEquip::Awake();
  using UI::FindNode;
  using UI::FindPart;
  const platform::SceneNode* view = objView;
  uiItemIcon = FindPart<EquipItemIcon>(view, "uiItemIcon");
  txtName = FindPart<platform::Label>(view, "txtName");
  txtMaxLevel = FindPart<platform::Label>(view, "txtMaxLevel");
  txtCharm = FindPart<platform::Label>(view, "txtCharm");
  objUpgradeInfo = FindNode(view, "objUpgradeInfo");
  txtUpgradePercent = FindPart<platform::Label>(view, "objUpgradeInfo/txtUpgradePercent");
  objUpgradeGemSub = FindNode(view, "objUpgradeGemSub");
  txtUpgradePercentWithUpgradeGemSub = FindPart<platform::Label>(view, "objUpgradeGemSub/txtUpgradePercentWithUpgradeGemSub");
  uiUpgradeGemSubCount = FindPart<UIWealthCost>(view, "objUpgradeGemSub/uiUpgradeGemSubCount");
  sliderUpgradeGemSub = FindPart<platform::Slider>(view, "objUpgradeGemSub/sliderUpgradeGemSub");
  txtUgradeGemAvailableMax = FindPart<platform::Label>(view, "objUpgradeGemSub/txtUgradeGemAvailableMax");
  frameEnhanceMemory = FindNode(view, "frameEnhanceMemory");
  sliderEnhanceMemory = FindPart<platform::Slider>(view, "frameEnhanceMemory/sliderEnhanceMemory");
  txtPercentEnhanceMemory = FindPart<platform::Label>(view, "frameEnhanceMemory/txtPercentEnhanceMemory");
  uiPrice = FindPart<UIWealthCost>(view, "uiPrice");
  objBtnUpgrade = FindNode(view, "objBtnUpgrade");
  objBtnUpgradeConfirm = FindNode(view, "objBtnUpgradeConfirm");
  upgradeResultFx = FindPart<ItemUpgradeResultFx>(view, "upgradeResultFx");
  // The lookups above may run again, but a second listener would handle each slider move twice, so
  // the listener and the sound preload are set up once.
  if (loaded_) return;
  loaded_ = true;
  if (sliderUpgradeGemSub != nullptr) {
    const platform::ObjectRef<PageEquipUpgrade> self(this);
    sliderUpgradeGemSub->onValueChanged().AddListener([self](float value) {
      if (PageEquipUpgrade* page = self.Get()) page->OnSliderUpgradeGem(value);
    });
  }
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->StartRoutine(PreloadSounds());
}

// The choice depends on the current selection, and with no selection it falls to the equipment
// gem. AvailableUpgrade files the sub gems in the price under this key and RunUpgrade and
// EquipUpgrade look them up by it, so a key that differs in between would read as 0 sub gems.
GoodsType PageEquipUpgrade::UpgradeGemSubGoods() const {
  const bool weapon = itemDataSelected != nullptr && itemDataSelected->isWeapon();
  return weapon ? GoodsType::UpgradeGemSub : GoodsType::EquipUpgradeGemSub;
}

// goodsType is filled in even when there is no hero and the balance is 0, so a caller can still
// name the goods in a notice.
int64_t PageEquipUpgrade::GetHaveUpgradeGemSubCount(GoodsType& goodsType) const {
  goodsType = UpgradeGemSubGoods();
  const HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? hero->wealth.Get(goodsType) : 0;
}

// Resets the page to no sub gems, then picks one of three layouts: full gauge (confirm button, no
// price, no sub gems), sub gems allowed (the rate is shown inside the sub gem group), or plain
// (the rate is shown in objUpgradeInfo). A null item only ends the running state and leaves the
// display as it was.
void PageEquipUpgrade::Refresh(Item::ItemData* itemData, std::optional<bool> success) {
  PageEquip::Refresh(itemData, success);
  run_upgrade = false;
  if (itemData == nullptr) return;
  UIHelper::SetItemNameLabel(txtName, itemData);
  if (uiItemIcon != nullptr) uiItemIcon->Refresh(itemData, nullptr);
  SetUpdateOptionText(itemData);

  upgradeGemSubCount = 0;
  // Set silently, since a notified change would run SetUpgradeGemSubType in the middle of the
  // refresh.
  if (sliderUpgradeGemSub != nullptr) sliderUpgradeGemSub->SetValueWithoutNotify(0.0f);
  SetUpgradePercent(itemData, 0);
  if (uiUpgradeGemSubCount != nullptr)
    uiUpgradeGemSubCount->Refresh(UpgradeGemSubGoods(), 0, nullptr, UIWealthCost::ValueFormatType::Comma);
  if (txtUgradeGemAvailableMax != nullptr)
    txtUgradeGemAvailableMax->SetText(Texts().GetText("ui_equip_upgrade_gem_sub_available_max", false,
                                                      {std::to_string(ConstantDataTable::EquipUpgradeGemSubAvailableMax())}));
  SetEnhanceMemory(itemData);

  bool isGoods = true;
  GoodsType costType = GoodsType::None;
  int32_t costTypeNo = 0;
  int64_t costValue = 0;
  // A cost that isn't goods counts as no price, because uiPrice and the purse check work with
  // goods types only.
  const bool hasPrice = itemData->TryGetUpgradeCost(isGoods, costType, costTypeNo, costValue) && isGoods;
  if (hasPrice) {
    if (uiPrice != nullptr) uiPrice->Refresh(costType, costValue, nullptr, UIWealthCost::ValueFormatType::Unit);
  } else {
    UI::SetPartActive(uiPrice, false);
    LogUtil::LogError("find upgrade cost error");
  }

  // From here the full gauge overrides what was set above: the price is hidden even when one was
  // found, and the text below replaces the rate written by SetUpgradePercent. It must therefore
  // stay after those calls.
  const bool full = itemData->failCount >= ENHANCE_MEMORY_FULL;
  const bool showSubGems = !full && itemData->AvailableUpgradeGemSub();
  UI::SetPartActive(uiPrice, !full && hasPrice);
  if (objBtnUpgrade != nullptr) objBtnUpgrade->SetActive(!full);
  if (objBtnUpgradeConfirm != nullptr) objBtnUpgradeConfirm->SetActive(full);
  if (objUpgradeGemSub != nullptr) objUpgradeGemSub->SetActive(showSubGems);
  if (full && txtUpgradePercent != nullptr)
    txtUpgradePercent->SetText(Texts().GetText("ui_equip_upgrade_enhance_memory_full"));
  if (objUpgradeInfo != nullptr) objUpgradeInfo->SetActive(!showSubGems);

  // An outcome plays its effect; a refresh without one hides whatever an earlier upgrade left
  // showing.
  if (upgradeResultFx != nullptr) {
    if (success.has_value())
      upgradeResultFx->Play(*success);
    else
      upgradeResultFx->Hide();
  }
}

void PageEquipUpgrade::SetUpdateOptionText(Item::ItemData* item) {
  if (item == nullptr) return;
  if (txtMaxLevel != nullptr) {
    txtMaxLevel->SetRichText(true);
    // The format puts a sign on the step: level 20 with a step of 10 reads "20 +10", the second
    // number in green.
    txtMaxLevel->SetText(core::Format("{0} <color=green>{1:+0;-#}</color>", item->level,
                                      ConstantDataTable::EquipMaxLevelByUpgradeStep()));
  }
  if (txtCharm == nullptr) return;
  const Item::ItemInfo* row = item->Info();
  const ItemCharmOptionMap* charms = row != nullptr ? row->CharmInfo() : nullptr;
  if (charms == nullptr || charms->empty()) {
    txtCharm->SetText("");
    return;
  }
  // Only the first entry of the charm map is shown. The emptiness test above is what makes begin()
  // valid here.
  const auto& [option, charm] = *charms->begin();
  // Stays empty when the item has no value for this option, so the formatter can tell that from a
  // value of 0.
  std::optional<float> current;
  if (const ItemOptionFloatMap* values = item->CharmStats())
    if (const auto it = values->find(option); it != values->end()) current = it->second;
  const float up = charm != nullptr ? charm->up_value : 0.0f;
  txtCharm->SetRichText(true);
  txtCharm->SetText(core::Format("{0} {1} + <color=green>{2:+0;-#}</color>",
                                 Texts().GetText(EnumHelper<ItemOption>::GetStringKey(option)),
                                 ItemOptionExtension::GetStringValue(option, current, true, false),
                                 ItemOptionExtension::GetStringValue(option, std::optional<float>(up), true, true)));
}

// Writes the same rate to both labels, as only one of their groups is visible at a time. The count
// is the number of sub gems to reckon with, not necessarily the one stored on the page.
void PageEquipUpgrade::SetUpgradePercent(Item::ItemData* item, int64_t count) {
  if (item == nullptr) return;
  // Rates are in ten-thousandths: 2550 becomes 0.255, which P2 shows as a percentage with two
  // decimals, 25.50.
  const double rate = static_cast<double>(item->GetUpgradeRate(count)) / 10000.0;
  const std::string successRate = Texts().GetText("success_rate");
  if (txtUpgradePercent != nullptr) txtUpgradePercent->SetText(successRate + "\n" + core::Format("{0:P2}", rate));
  if (txtUpgradePercentWithUpgradeGemSub != nullptr)
    txtUpgradePercentWithUpgradeGemSub->SetText(core::Format("{0} {1:P2}", successRate, rate));
}

void PageEquipUpgrade::SetEnhanceMemory(Item::ItemData* item) {
  if (frameEnhanceMemory == nullptr || item == nullptr) return;
  if (!item->AvailableEnhanceMemory()) {
    frameEnhanceMemory->SetActive(false);
    return;
  }
  frameEnhanceMemory->SetActive(true);
  // The cast keeps the division from truncating to 0: a failCount of 2500 gives 0.25. Counts above
  // the full mark are capped at 1.
  const double fill = std::min(static_cast<double>(item->failCount) / ENHANCE_MEMORY_FULL, 1.0);
  if (txtPercentEnhanceMemory != nullptr) txtPercentEnhanceMemory->SetText(core::Format("{0:P2}", fill));
  if (sliderEnhanceMemory != nullptr) sliderEnhanceMemory->SetValueWithoutNotify(static_cast<float>(fill));
}

// The single way to change the sub gem count once the page is refreshed. The request is first
// limited to 0 up to the allowed maximum, then to what the purse holds: with a maximum of 30 and
// 12 held, asking for 40 becomes 30, raises the notice and ends at 12.
void PageEquipUpgrade::SetUpgradeGemSubType(int64_t count) {
  const int64_t maximum = ConstantDataTable::EquipUpgradeGemSubAvailableMax();
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed.
  count = std::clamp<int64_t>(count, 0, std::max<int64_t>(maximum, 0));
  GoodsType goods = GoodsType::None;
  const int64_t held = GetHaveUpgradeGemSubCount(goods);
  if (count > held) {
    UIAlert::NotEnoughPop(goods, false);
    count = std::max<int64_t>(held, 0);
  }
  if (count == upgradeGemSubCount) return;
  upgradeGemSubCount = count;
  if (uiUpgradeGemSubCount != nullptr)
    uiUpgradeGemSubCount->Refresh(goods, count, nullptr, UIWealthCost::ValueFormatType::Comma);
  SetUpgradePercent(itemDataSelected, count);
  // A notified change would come back through OnSliderUpgradeGem, where rounding can cost a gem: 7
  // of 10 is stored as a float just under 0.7, and the floor would make it 6.
  if (sliderUpgradeGemSub != nullptr && maximum > 0)
    sliderUpgradeGemSub->SetValueWithoutNotify(static_cast<float>(count) / static_cast<float>(maximum));
}

// Turns the slider's fraction into whole gems, rounding down: 0.5 of a maximum of 25 gives 12.
void PageEquipUpgrade::OnSliderUpgradeGem(float value) {
  const int64_t maximum = ConstantDataTable::EquipUpgradeGemSubAvailableMax();
  SetUpgradeGemSubType(static_cast<int64_t>(std::floor(static_cast<double>(maximum) * value)));
}

// An upgrade is open only at exact multiples of the step: with a step of 10, levels 10 and 20 pass
// and 15 is turned away with a notice. An item already at its last upgrade is refused too.
bool PageEquipUpgrade::CheckLevel() {
  const Item::ItemData* item = itemDataSelected;
  if (item == nullptr) return false;
  const int32_t step = ConstantDataTable::EquipMaxLevelByUpgradeStep();
  // The test for a step of 0 or less comes first because the remainder would otherwise divide by
  // zero.
  if (step <= 0 || item->level % step != 0) {
    UIAlert::Pop("ui_equip_upgrade_not_enough");
    return false;
  }
  if (item->isMaxUpgrade()) {
    UIAlert::Pop(growth_texts::kMaxLevelKey);
    return false;
  }
  return true;
}

// Checks level, cost and purse in that order and hands back both parts of the price. The outputs
// are cleared first, so a failed level or cost check leaves them at None and 0; after a failed
// purse check they hold the price that could not be met.
bool PageEquipUpgrade::AvailableUpgrade(GoodsType& upgradeGemType, int64_t& upgradeGemCount,
                                        GoodsType& upgradeGemSubType, int64_t& upgradeGemSubCountOut) {
  upgradeGemType = GoodsType::None;
  upgradeGemCount = 0;
  upgradeGemSubType = GoodsType::None;
  upgradeGemSubCountOut = 0;
  if (!CheckLevel()) return false;
  bool isGoods = true;
  int32_t costTypeNo = 0;
  if (!itemDataSelected->TryGetUpgradeCost(isGoods, upgradeGemType, costTypeNo, upgradeGemCount) || !isGoods) {
    LogUtil::LogError("not find upgrade cost!");
    upgradeGemType = GoodsType::None;
    upgradeGemCount = 0;
    return false;
  }
  upgradeGemSubType = UpgradeGemSubGoods();
  upgradeGemSubCountOut = upgradeGemSubCount;
  Price price;
  price[upgradeGemType] = upgradeGemCount;
  price[upgradeGemSubType] = upgradeGemSubCountOut;
  return CheckWeath(&price);
}

// run_upgrade is taken before the checks and stays set while the popup is open, so further presses
// are ignored. Each way out that doesn't lead to an upgrade has to clear it, or the button would
// stay dead until the next Refresh.
void PageEquipUpgrade::OnBtnUpgrade() {
  if (run_upgrade) return;
  run_upgrade = true;
  GoodsType gem = GoodsType::None, sub = GoodsType::None;
  int64_t gems = 0, subs = 0;
  if (!AvailableUpgrade(gem, gems, sub, subs)) {
    run_upgrade = false;
    return;
  }
  // Both entries, the sub gem's even at 0.
  auto price = std::make_shared<Price>();
  (*price)[gem] = gems;
  (*price)[sub] = subs;
  const platform::ObjectRef<PageEquipUpgrade> self(this);
  ShowConfirmPopup(price, Texts().GetText("ui_confirm_popup_equip_upgrade"),
                   [self](bool confirm, std::shared_ptr<Price> confirmed) {
                     if (PageEquipUpgrade* page = self.Get()) page->OnConfirmPopup(confirm, std::move(confirmed));
                   });
}

// The checks are repeated because level and purse may have changed while the popup was open. Their
// amounts are dropped: the price the player confirmed is the one passed on.
void PageEquipUpgrade::OnConfirmPopup(bool confirm, std::shared_ptr<Price> price) {
  if (!confirm) {
    run_upgrade = false;
    UIAlert::Pop("msg_cancel");
    return;
  }
  GoodsType gem = GoodsType::None, sub = GoodsType::None;
  int64_t gems = 0, subs = 0;
  if (AvailableUpgrade(gem, gems, sub, subs))
    RunUpgrade(std::move(price));
  else
    run_upgrade = false;
}

// Settles the outcome before the animation and the action start; both merely carry it out. The sub
// gems are read from the confirmed price, not from the page's counter, so the odds match what is
// paid for.
void PageEquipUpgrade::RunUpgrade(std::shared_ptr<Price> price) {
  Item::ItemData* item = itemDataSelected;
  if (item == nullptr) {
    run_upgrade = false;
    return;
  }
  int64_t subGems = 0;
  if (price != nullptr)
    if (const auto it = price->find(UpgradeGemSubGoods()); it != price->end()) subGems = it->second;
  const int roll = platform::Random::Range(0, 10000);
  // The rate is compared in ten-thousandths: at 2500, rolls 0 to 2499 succeed.
  upgradeSuccess = roll < item->GetUpgradeRate(subGems);
  StartUpgrade(std::move(price), true);
}

// Refresh shows this button only while the gauge is full. With no price, EquipUpgrade finds no sub
// gems and passes 0.
void PageEquipUpgrade::OnBtnUpgradeConfirm() {
  if (run_upgrade) return;
  run_upgrade = true;
  upgradeSuccess = true;
  StartUpgrade(nullptr, false);
}

void PageEquipUpgrade::StartUpgrade(std::shared_ptr<Price> price, bool withSceneLock) {
  // Cleared before each run so that a refused action isn't mistaken for the previous run's
  // success.
  upgradeApplied = false;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Without a hero there is no option to read, and the animation is played.
  const bool animate = hero == nullptr || hero->optionInfo.EnableEnhanceAni();
  UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
  if (ui != nullptr && ui->uiGuideQuest != nullptr) ui->uiGuideQuest->Hide();
  const platform::ObjectRef<PageEquipUpgrade> self(this);
  auto action = [self](bool success, const Price* spend, std::string& title, core::StringHelper& sub,
                       std::vector<LogGoodsData>& records) -> std::string {
    PageEquipUpgrade* page = self.Get();
    // If the page is gone, the non-empty text reports a refusal, as an empty one would mean the
    // item was changed.
    return page != nullptr ? page->EquipUpgrade(success, spend, title, sub, records) : growth_texts::NotOwned();
  };
  auto done = [self] {
    if (PageEquipUpgrade* page = self.Get()) page->OnRequestSave();
  };
  // On this path upgradeFx stays unset, so OnRequestSave goes straight to the completion.
  if (!animate || ui == nullptr) {
    StartRoutine(RequestEquipItemAction(upgradeSuccess, std::move(price), std::move(action), std::move(done)));
    return;
  }
  int spinner = 0;
  if (withSceneLock) {
    // The lock is kept in a member because OnUpgaradeFxComplete releases it at the end of the run,
    // whereas the spinner only covers the creation of the widget and is closed by its callback.
    blockId = GameContext::SceneLock();
    spinner = UI::ServerWaitWindow::Pop();
  }
  ui->CreateWidgetAsync<ItemUpgradeFx>(
      [self, spinner, price = std::move(price), action = std::move(action), done = std::move(done)](ItemUpgradeFx* fx) mutable {
        // Closed before the page is looked up, so the spinner goes away even if the page was
        // destroyed meanwhile.
        if (spinner != 0) UI::ServerWaitWindow::Close(spinner);
        PageEquipUpgrade* page = self.Get();
        if (page == nullptr) return;
        // Stored before the routine starts, because OnRequestSave decides by it whether to wait
        // for the animation.
        page->upgradeFx = platform::ObjectRef<ItemUpgradeFx>(fx);
        EquipWealthStrip::Hide();
        page->StartRoutine(page->RequestEquipItemAction(page->upgradeSuccess, std::move(price), std::move(action),
                                                        std::move(done)));
      },
      nullptr);
}

// The log texts are filled in before the item is checked, so a refusal carries them too, with item
// number 0 when nothing is selected.
std::string PageEquipUpgrade::EquipUpgrade(bool success, const Price* dicInfoForSpend, std::string& logContents,
                                           core::StringHelper& sbLogSubContent, std::vector<LogGoodsData>& logRecords) {
  Item::ItemData* item = itemDataSelected;
  logContents = growth_texts::kEquipUpgradeLog;
  sbLogSubContent.Append(core::Format(success ? growth_texts::kUpgradeSuccessSub : growth_texts::kUpgradeFailSub,
                                      item != nullptr ? item->no : 0));
  if (item == nullptr) return growth_texts::NotOwned();
  int64_t subGems = 0;
  if (dicInfoForSpend != nullptr)
    if (const auto it = dicInfoForSpend->find(UpgradeGemSubGoods()); it != dicInfoForSpend->end()) subGems = it->second;
  std::string result = item->UpgradeEquipment(success, subGems, &logRecords);
  // An empty text means the item accepted the attempt, not that the roll succeeded: a failed roll
  // also counts as applied and is announced as a failure.
  if (result.empty()) {
    upgradeApplied = true;
    UI::UIManager::SendEventItemChange({item->no});
  }
  return result;
}

// With an anvil on screen the outcome is handed to it and the run ends when it calls back;
// otherwise the run ends at once.
void PageEquipUpgrade::OnRequestSave() {
  ItemUpgradeFx* fx = upgradeFx.Get();
  if (fx == nullptr) {
    OnUpgaradeFxComplete();
    return;
  }
  const platform::ObjectRef<PageEquipUpgrade> self(this);
  fx->OnResult([self] {
    if (PageEquipUpgrade* page = self.Get()) page->OnUpgaradeFxComplete();
  });
}

// Ends the run on both paths: announces the outcome, closes the anvil, brings back what
// StartUpgrade hid, and tells the owner. The guide quest returns only in a battle scene.
void PageEquipUpgrade::OnUpgaradeFxComplete() {
  if (dynamic_cast<IBattleScene*>(GameContext::CurrentGameScene()) != nullptr)
    if (UI::UIManager::HasInstance() && UI::UIManager::Instance()->uiGuideQuest != nullptr)
      UI::UIManager::Instance()->uiGuideQuest->Show(BattleState::CurrentMapType());
  run_upgrade = false;
  ItemUpgradeFx* fx = upgradeFx.Get();
  // After a refusal nothing changed: its notice has told the player, so no outcome is announced.
  const bool applied = upgradeApplied;
  if (applied && upgradeSuccess) {
    UIAlert::Pop("upgrade_success");
    PlaySound(SFX_UPGRADE_SUCCESS);
    // Needed on success only, as the stat refresh follows from the item's new upgrade.
    RefreshHeroStat(CharacterManager::MyCharacter.Get());
  } else if (applied) {
    UIAlert::Pop("upgrade_fail");
    PlaySound(SFX_UPGRADE_FAIL);
  }
  // Played here only when an anvil was shown, and started before that widget is closed.
  if (applied && fx != nullptr && upgradeResultFx != nullptr) upgradeResultFx->Play(upgradeSuccess);
  if (fx != nullptr) fx->OnClickClose();
  upgradeFx = nullptr;
  EquipWealthStrip::Show();
  if (callback) {
    // A refusal is passed as no outcome, so the owner can tell it from a failed roll, which
    // arrives as false.
    const std::optional<bool> outcome = applied ? std::optional<bool>(upgradeSuccess) : std::nullopt;
    callback(itemDataSelected, outcome);
  }
  // Released last, so the scene stays locked while the callback runs. The id goes back to 0 so
  // that a later run without a lock doesn't unlock it again.
  if (blockId > 0) {
    GameContext::SceneUnlock(blockId);
    blockId = 0;
  }
}
