/*
 * Fills the pet window from the current hero data and keeps it in step with the player's actions.
 * Show creates the widget, Awake finds its parts, and Refresh resets the per-showing state before
 * drawing everything. The shop and the upgrade rows report back through callbacks that set
 * needSave and redraw what they affect. A close with needSave set sends the save first, and the
 * window then goes away in OnSave. The bonus text and the tooltip are finished by routines over
 * later frames, so each restart has to stop the run before it.
 */
#include "ui/windows/shop/pet_popup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/keyed_channel.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "data/pet_data.h"
#include "data/pet_upgrade_data.h"
#include "data/stat_value_format.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "model/player/zelra_statics.h"
#include "net/contents_type.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/shop/pet_item_icon.h"
#include "ui/windows/shop/pet_shop_popup.h"
#include "ui/windows/shop/ui_pet_upgrade_item_scroll.h"

namespace {

// Seconds between the tooltip's text appearing and its frame lighting up, about three frames at 60
// fps.
constexpr float TOOLTIP_FRAME_DELAY = 0.05f;

void SetShown(platform::SceneNode* node, bool show) {
  if (node != nullptr) node->SetActive(show);
}

void SetFitter(platform::ContentSizeFitter* fitter, bool on) {
  if (fitter != nullptr) fitter->SetEnabled(on);
}

// Looked up on each use instead of being stored. Callers must handle null, which they draw as no
// candy or no stats.
HeroData* PlayerHero() { return GameContext::GetCurrentHeroData(); }

}  // namespace

void PetPopup::Show(bool openShop) {
  // A call made while a window is being created is dropped whole: it returns before openShowShop
  // is written, so its openShop has no effect.
  if (isLoading) return;
  if (NetworkManager::ContentLock(ContentsType::Pet)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UI::UIManager::HasInstance()) return;
  // Raised only after the checks above. An early return past this point would leave the flag up
  // and block later calls until ResetLoading.
  isLoading = true;
  // Held in a static because no window exists yet; Refresh reads it once there is one.
  openShowShop = openShop;
  // The flag is lowered without looking at the window passed in, so a null result releases it as
  // well.
  scene->CreateWidgetAsync<PetPopup>([](PetPopup*) { isLoading = false; });
}

void PetPopup::Awake() {
  UI::UIWindow::Awake();
  platform::SceneNode* own = node();
  uiPetIcon = UI::FindPart<PetItemIcon>(own, "Popup/PetIcon");
  objTempPetIcon = UI::FindNode(own, "Popup/TempPetIcon");
  objTextPetSelect = UI::FindNode(own, "Popup/TextPetSelect");
  objTextPetChange = UI::FindNode(own, "Popup/TextPetChange");
  objTxtBox = UI::FindNode(own, "Popup/StatusBox");
  txtStatus = UI::FindPart<platform::Label>(own, "Popup/StatusBox/Text");
  objTxtBox2 = UI::FindNode(own, "Popup/StatusBox2");
  sizeFitterBox2 = UI::FindPart<platform::ContentSizeFitter>(own, "Popup/StatusBox2");
  txtStatus2 = UI::FindPart<platform::Label>(own, "Popup/StatusBox2/Text");
  sizeFitterStatus2 = UI::FindPart<platform::ContentSizeFitter>(own, "Popup/StatusBox2/Text");
  txtCandyCount = UI::FindPart<platform::Label>(own, "Popup/Candy/Count");
  // The order of the list matters: a toggle's index picks the upgrade step in onTab. Children of
  // the tabs node without a Toggle are skipped and take up no index.
  listToggle.clear();
  if (platform::SceneNode* tabs = UI::FindNode(own, "Popup/Tabs")) {
    for (size_t i = 0; i < tabs->childCount(); ++i)
      if (auto* toggle = tabs->GetChild(i)->GetComponent<platform::Toggle>()) listToggle.push_back(toggle);
    if (auto* group = tabs->GetComponent<platform::ToggleGroup>())
      for (platform::Toggle* toggle : listToggle) toggle->SetGroup(group);
  }
  uiUpgradeScroll = UI::FindPart<UIPetUpgradeItemScroll>(own, "Popup/UpgradeList");
  imgFrameTooltip = UI::FindPart<platform::Image>(own, "Popup/Tooltip");
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(own, "Popup/Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(own, "Popup/Tooltip/Text");
}

void PetPopup::Refresh() {
  UI::UIWindow::Refresh();
  // The window is reusable, so the last showing's state must go. A leftover saving flag would make
  // OnClickClose return at once, and a leftover needSave would send a save with nothing changed.
  needSave = false;
  saving = false;
  ratioUpgrade = 1;
  // Set quietly: the step is already x1 and the list is built once, below.
  for (platform::Toggle* toggle : listToggle) toggle->SetIsOnWithoutNotify(false);
  if (!listToggle.empty()) listToggle.front()->SetIsOnWithoutNotify(true);
  HeroData* hero = PlayerHero();
  SetSelectedPet(hero != nullptr ? hero->petInfo.selectedPetId : 0);
  SetCandyCount(hero != nullptr ? hero->wealth.Get(GoodsType::PetCandy) : 0);
  // Has to follow the reset of ratioUpgrade, since each row's context copies the step when the
  // list is built.
  RefreshUpgradeList();
  SetPetStatus2();
  if (openShowShop) OpenPetShop();
}

// Turns the id into its table row. Without a table manager or table the row is null, which the
// overload below draws as no pet equipped.
void PetPopup::SetSelectedPet(int32_t id) {
  const PetDataTable* pets = TableManager::HasInstance() ? TableManager::Instance()->GetTable<PetDataTable>() : nullptr;
  SetSelectedPet(pets != nullptr ? pets->GetValue(id) : nullptr);
}

// Draws only: the hero's selectedPetId is not written here. The companion stats come from the hero
// data and not from the argument, so the hero must already hold the new pet when this is called.
// The icon keeps the pointer while shown, so pass a table row and not a temporary.
void PetPopup::SetSelectedPet(const PetData* data) {
  const bool equipped = data != nullptr;
  SetShown(objTextPetSelect, !equipped);
  SetShown(objTempPetIcon, !equipped);
  SetShown(objTextPetChange, equipped);
  if (uiPetIcon != nullptr) {
    uiPetIcon->node()->SetActive(equipped);
    if (equipped) uiPetIcon->Refresh(data, false, false);
  }
  SetPetStatus();
}

void PetPopup::SetPetStatus() {
  HeroData* hero = PlayerHero();
  if (hero == nullptr) return;
  const auto& stats = hero->petInfo.GetPetApplyStats();
  if (stats.empty()) {
    SetShown(objTxtBox, false);
    if (txtStatus != nullptr) txtStatus->SetText("");
    return;
  }
  SetShown(objTxtBox, true);
  std::string text;
  // The fixed list sets the line order and leaves out other options, whatever the map holds.
  for (const ItemOption option : {ItemOption::MagnetRange, ItemOption::MoveSpeed}) {
    const auto it = stats.find(option);
    if (it == stats.end()) continue;
    if (!text.empty()) text += "\n";
    // Shows at most two decimals and drops trailing zeros: 1.5 gives "1.5" and 2 gives "2".
    text += core::Format("{0} : {1:0.##}", ZELRA::ZELRAStatics::ToTextName(option), it->second);
  }
  if (txtStatus != nullptr) txtStatus->SetText(text);
}

void PetPopup::SetPetStatus2() {
  HeroData* hero = PlayerHero();
  // A run still waiting between frames would otherwise switch the fitters and write its text in
  // the middle of the new one.
  StopRoutine(status2Routine);
  status2Routine = {};
  if (hero == nullptr || hero->petInfo.listGet.empty() || hero->petInfo.GetListOptionInfoForAddHeroStat().empty()) {
    SetShown(objTxtBox2, false);
    return;
  }
  SetShown(objTxtBox2, true);
  status2Routine = StartRoutine(SetPetStatus2Routine());
}

// Frame one turns both fitters off, frame two sets the text, frame three turns the label's fitter
// on and frame four the box's. The label goes first so that the box is fitted around a label that
// already has its new size.
platform::Routine PetPopup::SetPetStatus2Routine() {
  // Four frames, so that the layout is rebuilt around the new text.
  SetFitter(sizeFitterBox2, false);
  SetFitter(sizeFitterStatus2, false);
  co_await platform::NextFrame{};
  std::vector<std::pair<ItemOption, float>> options;
  // Fetched again after the wait, because the hero checked by SetPetStatus2 belongs to an earlier
  // frame.
  if (HeroData* hero = PlayerHero())
    for (const auto& [option, value] : hero->petInfo.GetListOptionInfoForAddHeroStat()) options.emplace_back(option, value);
  // Sorting by the enum's number keeps the lines in the same order however the source yields them.
  std::sort(options.begin(), options.end(), [](const auto& a, const auto& b) {
    return static_cast<int32_t>(a.first) < static_cast<int32_t>(b.first);
  });
  std::string text;
  for (const auto& [option, value] : options)
    text += ZELRA::ZELRAStatics::ToTextName(option) + " : " + core::Format(stat_value_format::Of(option), value) + "\n";
  if (txtStatus2 != nullptr) txtStatus2->SetText(text);
  co_await platform::NextFrame{};
  SetFitter(sizeFitterStatus2, true);
  co_await platform::NextFrame{};
  SetFitter(sizeFitterBox2, true);
  // The routine drops its own handle at the end, so a later SetPetStatus2 has no finished run to
  // stop.
  status2Routine = {};
}

void PetPopup::SetCandyCount(int64_t value) {
  if (txtCandyCount != nullptr) txtCandyCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(value, 1));
}

// Rebuilds the contexts from the upgrade table, one per entry. Each holds a raw pointer to a row
// the table owns, the current step and the callback, so the table must outlive the list.
void PetPopup::RefreshUpgradeList() {
  listUpgradeData.clear();
  // The callback is copied into the contexts, so it holds a checked reference: once the window is
  // gone, Get returns null and the call does nothing.
  const platform::ObjectRef<PetPopup> self(this);
  const std::function<void()> callback = [self] {
    if (PetPopup* window = self.Get()) window->OnDirtyUpgradeLevel();
  };
  if (const PetUpgradeDataTable* upgrades =
          TableManager::HasInstance() ? TableManager::Instance()->GetTable<PetUpgradeDataTable>() : nullptr)
    for (const auto& entry : *upgrades) listUpgradeData.push_back({entry.row.get(), ratioUpgrade, callback});
  // The scroll receives the address of the member vector. onTab later edits that same vector and
  // asks for a redraw without passing it again.
  if (uiUpgradeScroll != nullptr) uiUpgradeScroll->Refresh(&listUpgradeData);
}

void PetPopup::onTab(bool isOn) {
  // Switching tabs also reports the toggle that went off. Acting only on the one that came on
  // redraws the list once per switch.
  if (!isOn) return;
  switch (GetEnableIndex()) {
    case 0:
      ratioUpgrade = 1;
      break;
    case 1:
      ratioUpgrade = 10;
      break;
    case 2:
      ratioUpgrade = 100;
      break;
    // An index past the third tab leaves the step as it was.
    default:
      break;
  }
  // Only the step changes, in place, so the rows and their callbacks need no rebuild. With the
  // second tab on, each context goes to 10.
  for (PetUpgradeListItem::Context& context : listUpgradeData) context.ratioUpgrade = ratioUpgrade;
  RefreshListForRatioUpgrade();
}

int32_t PetPopup::GetEnableIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int32_t>(i);
  return 0;
}

void PetPopup::RefreshListForRatioUpgrade() {
  if (listUpgradeData.empty() || uiUpgradeScroll == nullptr) return;
  uiUpgradeScroll->RefreshByDataChange();
}

// Reached from an upgrade row through its context's callback. It marks the change and redraws the
// candy count; the save itself waits for the close.
void PetPopup::OnDirtyUpgradeLevel() {
  needSave = true;
  HeroData* hero = PlayerHero();
  SetCandyCount(hero != nullptr ? hero->wealth.Get(GoodsType::PetCandy) : 0);
}

void PetPopup::OnBtnShop() { OpenPetShop(); }

void PetPopup::OpenPetShop() {
  const platform::ObjectRef<PetPopup> self(this);
  PetShopPopup::Show([self](bool changed, const PetData* selected) {
    if (PetPopup* window = self.Get()) window->OnPetShopPopup(changed, selected);
  });
}

// An unchanged return leaves the window alone. After a change the collection bonus is redrawn too,
// as it depends on the pets owned and not just on the one equipped.
void PetPopup::OnPetShopPopup(bool changed, const PetData* selected) {
  if (!changed) return;
  needSave = true;
  SetSelectedPet(selected);
  RefreshUpgradeList();
  SetPetStatus2();
}

void PetPopup::ShowPetCandyCountToolTip() {
  // Cancels both timers of an earlier press, so that a second press gets the full display time
  // instead of being cut short by the first one's timer.
  HideTooltip();
  SetTextTooltip();
  tooltipFrameRoutine = StartRoutine(ShowTooltipFrameLater());
  // Both timers start together, so the display time counts from the press and not from when the
  // frame appears.
  tooltipHideRoutine = StartRoutine(HideTooltipLater(ConstantDataTable::TooltipTime()));
}

void PetPopup::SetTextTooltip() {
  if (txtTooltip == nullptr) return;
  HeroData* hero = PlayerHero();
  const int64_t balance = hero != nullptr ? hero->wealth.Get(GoodsType::PetCandy) : 0;
  const std::string name = StringManager::Instance()->GetText(Wealth::GetWealthTypeString(GoodsType::PetCandy));
  // The full balance with thousands separators, under the name in brackets: 12345 gives "12,345"
  // and zero gives "0".
  txtTooltip->SetText(core::Format("[{0}]", name) + "\n" + core::Format("{0:#,0}", balance));
  txtTooltip->node()->SetActive(true);
}

void PetPopup::ResetTooltipFrame() {
  SetFitter(sizeFitterTooltip, true);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
}

// Serves both to end a tooltip and to clear the ground for a new one, so it must work when nothing
// is shown.
void PetPopup::HideTooltip() {
  StopRoutine(tooltipHideRoutine);
  tooltipHideRoutine = {};
  // A frame still to come would light up the hidden tooltip.
  StopRoutine(tooltipFrameRoutine);
  tooltipFrameRoutine = {};
  SetFitter(sizeFitterTooltip, false);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

platform::Routine PetPopup::ShowTooltipFrameLater() {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  tooltipFrameRoutine = {};
  ResetTooltipFrame();
}

platform::Routine PetPopup::HideTooltipLater(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  // Dropped before HideTooltip, which stops whatever this handle names; otherwise the routine
  // would be stopping itself while it runs.
  tooltipHideRoutine = {};
  HideTooltip();
}

void PetPopup::OnClickClose() {
  if (!IsActive() || saving) return;
  if (needSave && NetworkManager::HasInstance()) {
    // Set before the request goes out. If the answer came back during the call, setting it
    // afterwards would undo OnSave's reset and block further closes.
    saving = true;
    idServerWaitWindow = UI::ServerWaitWindow::Pop();
    const platform::ObjectRef<PetPopup> self(this);
    const SaveType parts[] = {SaveType::pet};
    NetworkManager::Instance()->RequestSaveData(
        true,
        [self](NetworkRequestResult result, const std::string& text) {
          if (PetPopup* window = self.Get()) window->OnSave(result, text);
        },
        parts);
    // Raised without waiting for the save's answer, and for any pending change, so listeners may
    // receive the pet id they already have.
    if (HeroData* hero = PlayerHero(); hero != nullptr && petChangeEvent != nullptr)
      petChangeEvent->Raise(hero->userId, hero->petInfo.selectedPetId);
  } else {
    UI::UIWindow::OnClickClose();
  }
  // Runs on both paths above, so pending logs go out on the press itself, even while the save is
  // unanswered.
  LogSingleTon* log = LogSingleTon::Instance();
  if (log->checkRecodes()) log->saveLogData(LOG_TITLE, "");
}

void PetPopup::OnSave(NetworkRequestResult result, const std::string& text) {
  (void)text;
  UI::ServerWaitWindow::Close(idServerWaitWindow);
  idServerWaitWindow = -1;
  saving = false;
  if (result != NetworkRequestResult::Success) {
    // The pet part stays marked, so the next save carries the changes.
    if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({SaveType::pet});
    UIAlert::Pop("error_request_fail", false, "", {"pet save"});
  }
  // Cleared after a failure too, since the network manager now carries the pending part. The base
  // close is called directly because this class's own override would start from the save check
  // again.
  needSave = false;
  UI::UIWindow::OnClickClose();
}

void PetPopup::RegisterType() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<PetPopup>(ClassName, [](PetPopup& window, const platform::AssetJson& p) {
    std::string key;
    // With a missing or empty key the channel stays as it was, null by default, and the close then
    // skips the event.
    if (platform::ReadProperty(p, "petChangeEvent", key) && !key.empty()) window.petChangeEvent = KeptChannelOf<GameEventPet>(key);
  });
  UIOperations::Register<PetPopup>(ClassName, "OnBtnClose", &PetPopup::OnBtnClose);
  UIOperations::Register<PetPopup>(ClassName, "OnClickClose", &PetPopup::OnClickClose);
  UIOperations::Register<PetPopup>(ClassName, "OnBtnShop", &PetPopup::OnBtnShop);
  UIOperations::Register<PetPopup>(ClassName, "ShowPetCandyCountToolTip", &PetPopup::ShowPetCandyCountToolTip);
  UIOperations::Register<PetPopup, bool>(ClassName, "onTab", &PetPopup::onTab);
}
