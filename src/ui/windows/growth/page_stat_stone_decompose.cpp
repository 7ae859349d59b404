/*
 * Breaks stat stones down into stone pieces, either one chosen stone or the stones of the ticked
 * grades in the shown tab. Both ways go through a confirm popup, check the inventory again, remove
 * the stones and meet in FinishDecompose, which credits the pieces, logs and requests the save.
 * The player sees the outcome only when that save answers. The target is kept as an item number
 * and a count and looked up at each use, since popups and saves answer later. Those late callbacks
 * hold an ObjectRef and do nothing once the page is gone.
 */
#include "ui/windows/growth/page_stat_stone_decompose.h"

#include <utility>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/contents_type.h"
#include "net/log_define.h"
#include "net/network_manager.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"

namespace {

StringManager& Texts() { return *StringManager::Instance(); }

constexpr int kResponseOk = static_cast<int>(UICommonPopup::Response::Ok);

HeroData* CurrentHero() { return GameContext::GetCurrentHeroData(); }

std::string RefusalLog(int32_t no) {
  return core::Format("분해 가능한 아이템이 아니거나 아이템 수량이 부족합니다.{0}", no);
}

// Null without a UI manager; the callers then show no popup and change nothing.
UICommonPopup* OpenCommonPopup() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->CreateWindow<UICommonPopup>() : nullptr;
}

}  // namespace

void PageStatStoneDecompose::Awake() {
  PageStatStone::Awake();
  using UI::FindNode;
  using UI::FindPart;
  uiTargetStone = FindPart<UISlotStatStone>(node(), "Target/UISlotStatStone");
  targetStoneNameLabel = FindPart<platform::Label>(node(), "Target/TxtName");
  targetStoneCountLabel = FindPart<platform::Label>(node(), "Target/TxtCount");
  resultCountLabel = FindPart<platform::Label>(node(), "Target/TxtResult");
  emptyObj = FindNode(node(), "Target/Empty");
  toggleAGrade = FindPart<platform::Toggle>(node(), "ToggleAGrade");
  toggleSGrade = FindPart<platform::Toggle>(node(), "ToggleSGrade");
}

// Needs the toggles found by Awake. The A toggle stands for ItemGrade::Rare and the S toggle for
// ItemGrade::Unique. The chosen values in decomposeAllToggleValue are left alone.
void PageStatStoneDecompose::init() {
  PageStatStone::init();
  // The toggles report through their bindings (OnToggleAGrade, OnToggleSGrade).
  decomposeAllToggles = {{ItemGrade::Rare, toggleAGrade}, {ItemGrade::Unique, toggleSGrade}};
}

// A grade with no stored value counts as not chosen; find is used so that asking adds no entry.
bool PageStatStoneDecompose::GradeChosen(ItemGrade grade) const {
  const auto found = decomposeAllToggleValue.find(grade);
  return found != decomposeAllToggleValue.end() && found->second;
}

// The number 0 means no target. The result is also null once the stone has left the inventory, so
// callers have to test it each time and should not keep the pointer across a removal.
Item::ItemData* PageStatStoneDecompose::TargetStone() const {
  const HeroData* hero = CurrentHero();
  return targetStoneNo > 0 && hero != nullptr ? hero->inventory.Get(targetStoneNo) : nullptr;
}

void PageStatStoneDecompose::Refresh() {
  // Puts the stored choices back on the toggles, then clears the target through the other
  // overload.
  for (const auto& [grade, toggle] : decomposeAllToggles)
    if (toggle != nullptr) toggle->SetIsOn(GradeChosen(grade));
  Refresh(nullptr, 0);
}

// Stores the number and the count as given, without limiting the count to what is held. The target
// is drawn before the list is tested, so a page without a list still shows it.
void PageStatStoneDecompose::Refresh(Item::ItemData* selectStone, int count) {
  PageStatStone::Refresh();
  targetStoneNo = selectStone != nullptr ? selectStone->no : 0;
  targetStoneCount = count;
  RefreshTargetStone();
  if (uiPanelList == nullptr) return;
  const platform::ObjectRef<PageStatStoneDecompose> self(this);
  uiPanelList->Refresh([self](UIItemStone* item) {
    if (PageStatStoneDecompose* page = self.Get()) page->OnBtnItem(item);
  });
  uiPanelList->Select(selectStone);
}

bool PageStatStoneDecompose::Hide() { return PageStatStone::Hide(); }

void PageStatStoneDecompose::RefreshTargetStone() {
  const Item::ItemData* stone = TargetStone();
  if (emptyObj != nullptr) emptyObj->SetActive(stone == nullptr);
  if (uiTargetStone != nullptr) {
    // The slot is given a null stone too, so that it follows a cleared target; the scale is set
    // afterwards, and only when there is a stone.
    uiTargetStone->Refresh(EquipSlot::None, stone, nullptr);
    if (stone != nullptr) uiTargetStone->SetIconScale(targetIconScale);
  }
  if (stone == nullptr) {
    if (targetStoneCountLabel != nullptr) targetStoneCountLabel->SetText("");
    if (resultCountLabel != nullptr) resultCountLabel->SetText("");
    if (targetStoneNameLabel != nullptr) targetStoneNameLabel->SetText("");
    return;
  }
  // Widened before multiplying, so a large count cannot overflow 32 bits. With 3 stones at 20
  // pieces each, the labels show "-3" and "60".
  const int64_t pieces = static_cast<int64_t>(targetStoneCount) * ConstantDataTable::GetDecomposeStoneCount(stone);
  if (targetStoneCountLabel != nullptr)
    targetStoneCountLabel->SetText("-" + Texts().GetDigtStringWithComma(static_cast<int64_t>(targetStoneCount)));
  if (resultCountLabel != nullptr) resultCountLabel->SetText(Texts().GetDigtStringWithComma(pieces));
  UIHelper::SetItemNameLabel(targetStoneNameLabel, stone);
}

// A press does not change the target yet; that happens in OnTargetConfirmPopup. The refusals go in
// order: not owned, locked, none available.
void PageStatStoneDecompose::OnBtnItem(UIItemStone* item) {
  const Item::ItemData* shown = item != nullptr ? item->Data() : nullptr;
  HeroData* hero = CurrentHero();
  // The list's record serves only for its number; the checks below use the inventory's own record,
  // which holds the current lock and count.
  Item::ItemData* stone = shown != nullptr && hero != nullptr ? hero->inventory.Get(shown->no) : nullptr;
  if (stone == nullptr) {
    UIAlert::Pop("notown");
    return;
  }
  if (stone->lockDecompose) {
    if (UICommonPopup* popup = OpenCommonPopup())
      popup->Open("", Texts().GetText("break_stone_lock_txt"), "", Texts().GetText("confirm2"), nullptr);
    return;
  }
  if (ConstantDataTable::GetAvailableDecomposeCount(stone) > 0) {
    const platform::ObjectRef<PageStatStoneDecompose> self(this);
    DecomposeTargetConfirmPopup::Show(*stone, [self](bool ok, int itemId, int count) {
      if (PageStatStoneDecompose* page = self.Get()) page->OnTargetConfirmPopup(ok, itemId, count);
    });
    return;
  }
  UIAlert::Pop("break_nothing_txt");
}

// When the popup is cancelled the earlier target and count stay, and are merely redrawn.
void PageStatStoneDecompose::OnTargetConfirmPopup(bool decomposeOk, int itemId, int decomposeCount) {
  if (decomposeOk) {
    const HeroData* hero = CurrentHero();
    const Item::ItemData* stone = hero != nullptr ? hero->inventory.Get(itemId) : nullptr;
    targetStoneNo = stone != nullptr ? stone->no : 0;
    const int held = stone != nullptr ? stone->count : 0;
    // Keeps the count between 0 and what is held: with 3 held, 5 becomes 3 and -1 becomes 0. If
    // the stone is gone, held is 0 and so is the count.
    targetStoneCount = decomposeCount < 0 ? 0 : (decomposeCount > held ? held : decomposeCount);
  }
  RefreshTargetStone();
}

void PageStatStoneDecompose::OnCancelTarget() {
  targetStoneNo = 0;
  targetStoneCount = 0;
  RefreshTargetStone();
}

// Only asks; the removal waits for OnConfirmDecompose. A locked content is refused before the
// target is looked at.
void PageStatStoneDecompose::OnDecompose() {
  if (NetworkManager::ContentLock(ContentsType::StatStone)) {
    UIAlert::Pop("content_lock_txt");
    return;
  }
  const Item::ItemData* stone = TargetStone();
  // A target with a count of 0 is treated like no target, since there would be nothing to remove.
  if (stone == nullptr || targetStoneCount == 0) {
    UIAlert::Pop("break_stone_choice");
    return;
  }
  UICommonPopup* popup = OpenCommonPopup();
  if (popup == nullptr) return;
  const int64_t pieces = static_cast<int64_t>(targetStoneCount) * ConstantDataTable::GetDecomposeStoneCount(stone);
  const platform::ObjectRef<PageStatStoneDecompose> self(this);
  popup->Open("", Texts().GetText("break_stone_grade_s_popup", false, {Texts().GetDigtStringWithComma(pieces)}),
              Texts().GetText("cancel"), Texts().GetText("confirm2"), [self](UICommonPopup::Response response) {
                if (PageStatStoneDecompose* page = self.Get()) page->OnConfirmDecompose(static_cast<int>(response));
              });
}

// Looks up the stone again and repeats the count check, because the inventory may have changed
// while the popup was open.
void PageStatStoneDecompose::OnConfirmDecompose(int response) {
  if (response != kResponseOk) return;
  HeroData* hero = CurrentHero();
  const Item::ItemData* stone = TargetStone();
  if (hero == nullptr || stone == nullptr) return;
  // Number and count are copied because the stone pointer must not be used after DecomposeItem.
  const int32_t no = stone->no;
  const int count = targetStoneCount;
  const int32_t available = ConstantDataTable::GetAvailableDecomposeCount(stone);
  // A count that is too high is refused, not cut down: with 2 available, a request for 3 removes
  // nothing.
  if (available == 0 || available < count) {
    UIAlert::Pop("break_nothing");
    return;
  }
  // Read before the removal: a record that lost its last copy leaves the inventory.
  const int64_t perStone = ConstantDataTable::GetDecomposeStoneCount(stone);
  std::vector<LogGoodsData> records;
  // A null result means the inventory refused, so the method leaves before any pieces are
  // credited. On success the records go on to the log.
  if (hero->inventory.DecomposeItem(no, count, &records) == nullptr) {
    LogUtil::LogError(RefusalLog(no));
    return;
  }
  DecomposeData result;
  result.AddDecomposeItem(no, count);
  // 4 stones at 20 pieces each give 80.
  result.resultAddCount = static_cast<int64_t>(count) * perStone;
  FinishDecompose(records, std::move(result));
}

void PageStatStoneDecompose::OnDecomposeAll() {
  std::vector<ItemGrade> grades;
  for (const auto& [grade, chosen] : decomposeAllToggleValue)
    if (chosen) grades.push_back(grade);
  if (grades.empty()) {
    UIAlert::Pop("break_stat_stone_option_not");
    return;
  }
  const HeroData* hero = CurrentHero();
  if (hero == nullptr) return;
  // Only the stone type of the open tab is broken down, so stones in the other tabs are not
  // touched. Without a list, P_Stone is used.
  const StoneSubType shownType = uiPanelList != nullptr ? uiPanelList->SelectedTabType : StoneSubType::P_Stone;
  // Shared, because the popup and its callback need the list after this method has returned. It
  // holds copies of the records, so later inventory changes do not show in it;
  // OnConfirmDecomposeAll checks for them.
  auto list = std::make_shared<std::vector<Item::ItemData>>();
  hero->inventory.GetDecomposeStoneList(*list, static_cast<SubType>(shownType), grades);
  if (list->empty()) {
    UIAlert::Pop("break_stat_stone_not");
    return;
  }
  // Whole stacks are counted: 2 stones at 10 pieces and 3 at 20 give 80. The sum is for the
  // popup's text; the credit is worked out again during the removal.
  int64_t sum = 0;
  for (const Item::ItemData& entry : *list)
    sum += static_cast<int64_t>(entry.count) * ConstantDataTable::GetDecomposeStoneCount(&entry);
  const platform::ObjectRef<PageStatStoneDecompose> self(this);
  DecomposeTargetsConfirmPopup::Show(
      Texts().GetText("break_stone_grade_s_popup", false, {Texts().GetDigtStringWithComma(sum)}),
      Texts().GetText("break_stone_popup"), std::move(list),
      [self](bool confirm, DecomposeTargetsConfirmPopup::ItemList targets) {
        if (PageStatStoneDecompose* page = self.Get()) page->OnConfirmDecomposeAll(confirm, std::move(targets));
      });
}

// Works in two passes: the first checks the entries against the present inventory, the second
// removes them and adds up the pieces.
void PageStatStoneDecompose::OnConfirmDecomposeAll(bool confirm, std::shared_ptr<std::vector<Item::ItemData>> targetList) {
  if (!confirm || targetList == nullptr) return;
  HeroData* hero = CurrentHero();
  if (hero == nullptr) return;
  // Nothing changes unless every entry can go; an entry that gives no pieces is left out here,
  // before anything is removed, since the inventory would refuse it halfway.
  std::vector<const Item::ItemData*> entries;
  entries.reserve(targetList->size());
  for (const Item::ItemData& entry : *targetList) {
    const Item::ItemData* owned = hero->inventory.Get(entry.no);
    // A single entry that falls short cancels the whole batch: if one asks for 5 and 4 are
    // available, no stone is removed.
    if (ConstantDataTable::GetAvailableDecomposeCount(owned) < entry.count) {
      UIAlert::Pop("break_nothing");
      return;
    }
    if (ConstantDataTable::GetDecomposeStoneCount(owned) <= 0) {
      LogUtil::LogError(RefusalLog(entry.no));
      continue;
    }
    // Points into targetList, which this call holds until the removal loop is done.
    entries.push_back(&entry);
  }
  if (entries.empty()) {
    UIAlert::Pop("break_nothing");
    return;
  }
  std::vector<LogGoodsData> records;
  DecomposeData result;
  for (const Item::ItemData* entry : entries) {
    // Looked up for each entry just before its removal, since the inventory may no longer have the
    // record afterwards.
    const int64_t perStone = ConstantDataTable::GetDecomposeStoneCount(hero->inventory.Get(entry->no));
    if (hero->inventory.DecomposeItem(entry->no, entry->count, &records) == nullptr) {
      // The entries removed so far keep their pieces: credited, logged and saved below.
      LogUtil::LogError(RefusalLog(entry->no));
      break;
    }
    result.AddDecomposeItem(entry->no, entry->count);
    result.resultAddCount += static_cast<int64_t>(entry->count) * perStone;
  }
  // Empty when the very first removal was refused; there is then nothing to credit, log or save.
  if (result.decomposeIds.empty()) return;
  FinishDecompose(records, std::move(result));
}

// Expects the stones to be removed already and a current hero to exist, which both callers have
// checked. It adds its own entry to the caller's records.
void PageStatStoneDecompose::FinishDecompose(std::vector<LogGoodsData>& records, DecomposeData result) {
  HeroData* hero = CurrentHero();
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // Credit.
  const int64_t pieces = result.resultAddCount;
  // Read before the credit, because both the log and the later wealth event need the old amount:
  // 100 held plus 60 pieces gives 160.
  const int64_t prev = hero->wealth.Get(GoodsType::StonePiece);
  const int64_t now = hero->wealth.Add(GoodsType::StonePiece, pieces);
  if (net != nullptr) net->AddSaveDataType({GoodsType::StonePiece});
  // The gained pieces follow the removal records, so one log request carries both sides of the
  // exchange.
  records.emplace_back(LogDefine::Log_Goods(GoodsType::StonePiece), prev, pieces, now);
  // Log.
  if (net != nullptr) {
    const int64_t time = NetworkManager::ServerTime();
    net->RequestGameLogUsePool(LOG_DECOMPOSE, records, time, time, "");
  }
  // A newer decompose replaces the one waiting.
  result.resultPrevCount = prev;
  // Stored before the save is requested, since OnSaveCompleteDecompse takes the result from here.
  decomposeResult = std::move(result);
  // Save.
  if (net == nullptr) return;
  const ItemType types[] = {ItemType::Stone};
  const platform::ObjectRef<PageStatStoneDecompose> self(this);
  net->RequestSaveDataByInven(
      true,
      [self](NetworkRequestResult saved, const std::string& text) {
        if (PageStatStoneDecompose* page = self.Get()) page->OnSaveCompleteDecompse(saved, text);
      },
      types);
}

void PageStatStoneDecompose::OnSaveCompleteDecompse(NetworkRequestResult result, const std::string& /*responseData*/) {
  // The removed stones and the pieces stay in the model for the next save; the target and the
  // waiting result stay too.
  if (result != NetworkRequestResult::Success) {
    UIAlert::Pop("error_request_fail", false, "", {"(save stat stone decompose)"});
    return;
  }
  // With two decomposes under way, the first successful answer takes the stored result and the
  // next one finds nothing to report.
  if (!decomposeResult.has_value()) return;
  const DecomposeData done = std::move(*decomposeResult);
  // Emptied before the events go out, so the same result cannot be announced twice.
  decomposeResult.reset();
  for (const int no : done.decomposeIds) UI::UIManager::SendEventUseItem(no);
  // The new total comes from the stored numbers, so it matches this decompose even if the wealth
  // has changed again since.
  UI::UIManager::SendWealthChangeEvent(GoodsType::StonePiece, done.resultAddCount,
                                       done.resultPrevCount + done.resultAddCount);
  UIAlert::PopText(Texts().GetText("get_stat_stone_gem", false, {Texts().GetDigtStringWithComma(done.resultAddCount)}));
  // A page hidden meanwhile stays hidden.
  if (objPage != nullptr && !objPage->activeSelf()) {
    // Refresh would switch the page's node back on, so only the target is cleared here.
    targetStoneNo = 0;
    targetStoneCount = 0;
    return;
  }
  Refresh(nullptr, 0);
}
