/*
 * Shows the hero's slot-option presets as tabs and lets the player switch to a preset, buy a
 * locked one or open the dice popup for a slot. A tab turning on reaches onTab, which either draws
 * the preset, asks for confirmation or goes back. activeToggleIndex is the preset last drawn and
 * changes in Refresh(int32_t), so a cancelled choice can return to it. A confirmed switch or
 * purchase changes the hero's data, queues the save and shows a wait window, and the page is
 * redrawn from the save callback.
 */
#include "ui/windows/inventory/page_slot_option.h"

#include <string>
#include <utility>

#include "core/game_context.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"

namespace {

// Points into the current hero and is null without one. Callers fetch it anew each time, also
// inside callbacks, instead of keeping a pointer that a change of hero would leave behind.
HeroSlotOptionData* SlotOptions() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  return hero != nullptr ? &hero->slotOptionInfo : nullptr;
}

}  // namespace

// Tabs, locks and rows are matched to presets and slots by their position in these lists. Children
// without the expected component are skipped, which moves the later tabs or rows up by one.
void PageSlotOption::Awake() {
  if (platform::SceneNode* tabs = UI::FindNode(node(), "listTogglePreset")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) listTogglePreset.push_back(toggle);
    // One tab is on at a time.
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : listTogglePreset) toggle->SetGroup(group);
  }
  if (platform::SceneNode* locks = UI::FindNode(node(), "listObjPresetLock")) {
    for (size_t i = 0; i < locks->childCount(); ++i) listObjPresetLock.push_back(locks->GetChild(i));
  }
  if (platform::SceneNode* rows = UI::FindNode(node(), "listSlotOption")) {
    for (size_t i = 0; i < rows->childCount(); ++i)
      if (auto* row = rows->GetChild(i)->GetComponent<UiEquipSlotOption>()) listSlotOption.push_back(row);
  }
  const platform::ObjectRef<PageSlotOption> self(this);
  for (platform::Toggle* toggle : listTogglePreset) {
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (PageSlotOption* page = self.Get()) page->onTab(isOn);
    });
  }
  diceCounter.Bind(this, [self](const WealthChangeData& change) {
    if (PageSlotOption* page = self.Get()) page->UpdateUiWealthExpansion(change);
  });
}

// Gives null for an index outside the tabs, negative ones included, which lets ShowTab ignore a
// page that has no active preset yet.
platform::Toggle* PageSlotOption::Tab(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(listTogglePreset.size())) return nullptr;
  return listTogglePreset[static_cast<size_t>(index)];
}

void PageSlotOption::Refresh() {
  HeroSlotOptionData* options = SlotOptions();
  if (options == nullptr) return;
  // Every tab is hidden first, then shown again for positions that have both a lock object and
  // preset data. With 5 tabs and locks but 3 presets, the last 2 tabs stay hidden.
  for (platform::Toggle* toggle : listTogglePreset) toggle->node()->SetActive(false);
  for (size_t i = 0; i < listObjPresetLock.size(); ++i) {
    const HeroSlotOptionPresetData* preset = options->GetPresetData(static_cast<int32_t>(i));
    if (preset == nullptr) continue;
    if (platform::Toggle* tab = Tab(static_cast<int32_t>(i))) tab->node()->SetActive(true);
    listObjPresetLock[i]->SetActive(!preset->open);
  }
  ShowTab(options->SelectPreset());
  if (HeroData* hero = GameContext::GetCurrentHeroData()) diceCounter.ShowCount(hero->wealth.Get(GoodsType::Dice));
}

// Draws one preset and makes it the active one. It does not change the hero's selected preset;
// that happens after a confirmation.
void PageSlotOption::Refresh(int32_t indexPreset) {
  activeToggleIndex = indexPreset;
  const platform::ObjectRef<PageSlotOption> self(this);
  const auto& slots = HeroSlotOptionData::PRESET_EQUIP_CLASSIFICATION;
  // Stops at the shorter of the two lists, so extra rows or extra slots are left alone.
  for (size_t i = 0; i < slots.size() && i < listSlotOption.size(); ++i) {
    listSlotOption[i]->Refresh(indexPreset, slots[i], [self](EquipSlot slot) {
      if (PageSlotOption* page = self.Get()) page->OnBtnEquipSlot(slot);
    });
  }
}

void PageSlotOption::ShowTab(int32_t index) {
  platform::Toggle* tab = Tab(index);
  if (tab == nullptr) return;
  // Turning on a tab that is already on raises no change event, so it is drawn directly. Otherwise
  // the event leads through onTab, which does the drawing.
  if (tab->isOn())
    Refresh(index);
  else
    tab->SetIsOn(true);
}

// Undoes a refused tab tap. With preset 0 active and tab 2 tapped, tab 0 is turned on again; onTab
// then finds index 0 equal to activeToggleIndex and just draws it.
void PageSlotOption::BackToActiveTab() { ShowTab(activeToggleIndex); }

// The listeners do not say which tab changed, so the first one that is on is taken. This depends
// on the toggle group keeping a single tab on; with none on the answer is 0.
int32_t PageSlotOption::GetEnableIndex() const {
  for (size_t i = 0; i < listTogglePreset.size(); ++i)
    if (listTogglePreset[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

void PageSlotOption::onTab(bool isOn) {
  // The tab going off raises an event as well; ignoring it handles each switch once.
  if (!isOn) return;
  HeroSlotOptionData* options = SlotOptions();
  if (options == nullptr) return;
  const int32_t index = GetEnableIndex();
  const HeroSlotOptionPresetData* preset = options->GetPresetData(index);
  if (NetworkManager::ContentLock(ContentsType::SlotOption)) {
    UIAlert::Pop("content_lock_txt");
    BackToActiveTab();
    return;
  }
  // Checked before the switch warning, so a locked preset leads to the purchase question and not
  // to both.
  if (preset != nullptr && !preset->open) {
    ShowBuyAddPreset(index);
    return;
  }
  // A negative activeToggleIndex means no preset has been drawn, so the first draw asks nothing.
  // Returning to the active tab passes for the same index.
  if (activeToggleIndex >= 0 && activeToggleIndex != index) {
    ShowWarningSelectPreset(index);
    return;
  }
  Refresh(index);
}

void PageSlotOption::ShowWarningSelectPreset(int32_t indexPreset) {
  StringManager* texts = StringManager::Instance();
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>();
  if (popup == nullptr) {
    // Without a popup nobody can confirm, so the tab goes back as if the switch had been
    // cancelled.
    BackToActiveTab();
    return;
  }
  const platform::ObjectRef<PageSlotOption> self(this);
  popup->Open("", texts->GetText("slot_exchange_freeset_change"), texts->GetText("cancel"), texts->GetText("confirm2"),
              [self, indexPreset](UICommonPopup::Response response) {
                PageSlotOption* page = self.Get();
                if (page == nullptr) return;
                if (response != UICommonPopup::Response::Ok) {
                  page->BackToActiveTab();
                  return;
                }
                HeroSlotOptionData* options = SlotOptions();
                if (options == nullptr) return;
                // Set before the save type is queued and applied, so that the save carries the new
                // choice.
                options->SetSelectPreset(indexPreset);
                NetworkManager* net = NetworkManager::Instance();
                net->AddSaveDataType({SaveType::eqSlot});
                page->idServerWaitWindow = UI::ServerWaitWindow::Pop();
                net->ApplyToHeroStatData(
                    [self] {
                      if (PageSlotOption* alive = self.Get()) alive->OnSave();
                    },
                    true);
              });
}

// Ends the wait and draws the selected preset. Its tab is already on after the player's tap, so
// ShowTab draws it directly and the switch warning does not come up again.
void PageSlotOption::OnSave() {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  if (HeroSlotOptionData* options = SlotOptions()) ShowTab(options->SelectPreset());
}

void PageSlotOption::ShowBuyAddPreset(int32_t presetIndex) {
  // Kept in a member because the confirm callback returns just the answer and the spend, not the
  // preset.
  buyPresetIndex = presetIndex;
  auto spend = std::make_shared<Spend>();
  (*spend)[GoodsType::Gem] = ConstantDataTable::SlotOptionPresetPrice();
  const platform::ObjectRef<PageSlotOption> self(this);
  UIConsumeConfirmPopup::Show(SpendListInfo(StringManager::Instance()->GetText("slot_exchange_freeset_open"), spend),
                              [self](bool confirm, std::shared_ptr<Spend> answer) {
                                if (PageSlotOption* page = self.Get()) page->OnConfirmAddPreset(confirm, std::move(answer));
                              });
}

// Handles the answer to the purchase question. Each refusal returns to the active tab, and all
// checks come before the first change, so no early return leaves gems spent or a preset half
// opened.
void PageSlotOption::OnConfirmAddPreset(bool confirm, std::shared_ptr<Spend> spend) {
  if (!confirm) {
    UIAlert::Pop("msg_cancel");
    BackToActiveTab();
    return;
  }
  HeroData* hero = GameContext::GetCurrentHeroData();
  int64_t price = 0;
  if (spend != nullptr)
    if (const auto it = spend->find(GoodsType::Gem); it != spend->end()) price = it->second;
  // The balance is checked here, at the answer, because it may have changed while the popup was
  // open.
  if (hero == nullptr || !hero->wealth.Enough(GoodsType::Gem, price)) {
    UIAlert::NotEnoughPop(GoodsType::Gem, false);
    BackToActiveTab();
    return;
  }
  HeroSlotOptionPresetData* preset = hero->slotOptionInfo.GetPresetData(buyPresetIndex);
  if (preset == nullptr) {
    BackToActiveTab();
    return;
  }
  NetworkManager* net = NetworkManager::Instance();
  const int64_t remain = hero->wealth.Consume(GoodsType::Gem, price);
  net->AddSaveDataType({GoodsType::Gem});
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gem, -price, remain);
  // The balance before the purchase is rebuilt from the one after it: with 200 left and a price of
  // 300 the record holds 500, -300 and 200.
  const std::vector<LogGoodsData> records{LogGoodsData("젬", remain + price, -price, remain)};
  preset->open = true;
  // The bought preset also becomes the selected one, so the Refresh after the save shows it
  // without a further question.
  hero->slotOptionInfo.SetSelectPreset(buyPresetIndex);
  net->AddSaveDataType({SaveType::eqSlot});
  idServerWaitWindow = UI::ServerWaitWindow::Pop();
  const platform::ObjectRef<PageSlotOption> self(this);
  net->ApplyToHeroStatData(
      [self] {
        if (PageSlotOption* page = self.Get()) page->OnSaveForAddPreset();
      },
      true);
  const int64_t now = NetworkManager::ServerTime();
  net->RequestGameLog(GAME_LOG_TITLE, records, now, now, core::Format("프리셋 구매({0})", buyPresetIndex));
}

void PageSlotOption::OnSaveForAddPreset() {
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  // The full Refresh is needed, unlike in OnSave, because the lock objects must be updated for the
  // newly opened preset.
  Refresh();
}

void PageSlotOption::OnBtnEquipSlot(EquipSlot equipSlot) {
  const platform::ObjectRef<PageSlotOption> self(this);
  // The popup works on the preset being shown, so the rows must have been drawn by
  // Refresh(int32_t) first, which sets the index and hands out this callback.
  SlotOptionDicePopup::Show(activeToggleIndex, equipSlot, [self](bool update) {
    if (PageSlotOption* page = self.Get()) page->OnUpdateInfo(update);
  });
}

void PageSlotOption::OnUpdateInfo(bool update) {
  // Redraws the rows of the active preset just when the popup reports a change.
  if (update) Refresh(activeToggleIndex);
}
