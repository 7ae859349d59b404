/*
 * Lets the player pick a conversion target and reports the pick through a callback that fires
 * once. Show creates the window asynchronously and hands it the callback when it exists; Refresh
 * then fills the headers and lists, whose clicks come back to OnOpenItemGroup and OnSelectItem. A
 * pick goes straight to Answer, or by way of the warning popup when it is lower than the source.
 * Answer empties the callback before it closes the window, so that OnClose, which reports null for
 * a close without a pick, has nothing left to report.
 */
#include "ui/windows/inventory/equip_item_convert_select_window.h"

#include <algorithm>
#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "model/player/zelra_statics.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/item_level_convert_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_list.h"

void EquipItemConvertSelectWindow::Show(Item::ItemData* itemData, Callback callback) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  if (UI::UIManager::Instance()->GetActiveWidget<EquipItemConvertSelectWindow>() != nullptr) return;
  // Set until onCreated runs, so a second call in between returns at the first check instead of
  // requesting another window.
  isLoading = true;
  const int blockId = UI::ServerWaitWindow::Pop();
  std::function<void(EquipItemConvertSelectWindow*)> onCreated =
      [blockId, callback = std::move(callback)](EquipItemConvertSelectWindow* window) {
        // The flag is cleared and the spinner closed even when creation gave no window; otherwise
        // later calls would be refused until ResetLoading.
        isLoading = false;
        if (window != nullptr) window->init(callback);
        UI::ServerWaitWindow::Close(blockId);
      };
  if (GameScene* scene = GameContext::CurrentGameScene())
    scene->CreateWidgetAsync<EquipItemConvertSelectWindow, Item::ItemData*>(itemData, std::move(onCreated));
  else
    UI::UIManager::Instance()->CreateWidgetAsync<EquipItemConvertSelectWindow, Item::ItemData*>(
        itemData, std::move(onCreated), nullptr);
}

void EquipItemConvertSelectWindow::Awake() {
  UI::UIWindow::Awake();
  listItemGroupNameBar = node()->GetComponentsInChildren<EquipItemGroupNameBar>(true);
  listeEquipList = node()->GetComponentsInChildren<EquipItemList>(true);
  // One group per header with its list; a header without a list of its own has no group.
  const size_t pairs = std::min(listItemGroupNameBar.size(), listeEquipList.size());
  if (listItemGroupNameBar.size() != listeEquipList.size())
    LogUtil::LogWarning(core::Format("그룹 헤더와 리스트의 수가 다릅니다. header : {0} list : {1}",
                                     listItemGroupNameBar.size(), listeEquipList.size()));
  listEquipGroup.clear();
  listEquipGroup.reserve(pairs);
  // Pairing is by index alone: with 5 headers and 4 lists, the first 4 of each form groups.
  for (size_t i = 0; i < pairs; ++i) {
    EquipGroup group;
    group.itemGroupNameBar = listItemGroupNameBar[i];
    group.itemGroup = listeEquipList[i];
    listEquipGroup.push_back(std::move(group));
  }
  listAwake_.assign(pairs, false);
}

void EquipItemConvertSelectWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  // The pointer form of any_cast gives null for an empty or differently typed value instead of
  // throwing, so such data refreshes the window as if it had no source.
  Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData);
  Refresh(item != nullptr ? *item : nullptr);
}

void EquipItemConvertSelectWindow::Refresh(Item::ItemData* source) {
  // 1.
  itemData = source;
  HeroData* hero = GameContext::GetCurrentHeroData();
  // Each header is switched once: the groups filled below show theirs, the others hide.
  size_t filled = 0;
  // This filter must match the one in the fill loop below, since header i shows only when i <
  // filled. With sub types None, A, B and C and a source of B, filled is 2 and headers 0 and 1
  // show. Without a source or hero it stays 0 and each group's header hides.
  if (source != nullptr && hero != nullptr)
    for (const int32_t value : ZELRA::ZELRAStatics::GetListSubType(source->Type()))
      if (value != static_cast<int32_t>(SubType::None) && static_cast<SubType>(value) != source->GetSubType()) ++filled;
  for (size_t i = 0; i < listEquipGroup.size(); ++i) {
    listEquipGroup[i].itemGroupNameBar->node()->SetActive(i < filled);
    listEquipGroup[i].itemGroup->node()->SetActive(false);
  }
  if (source == nullptr || hero == nullptr) return;
  // 2.
  const ZELRA::Data::ItemLevelConvertData* row = source->GetItemLevelConvertData();
  // 3.
  const SubType own = source->GetSubType();
  // The header and cell callbacks may run much later, so they hold this reference and check it on
  // each call rather than keep a bare this.
  const platform::ObjectRef<EquipItemConvertSelectWindow> self(this);
  size_t k = 0;
  for (const int32_t value : ZELRA::ZELRAStatics::GetListSubType(source->Type())) {
    const auto subType = static_cast<SubType>(value);
    if (subType == SubType::None || subType == own) continue;
    // k advances only for a sub type that gets a group, so k - 1 is the current group's index
    // further down. Sub types beyond the last group are logged and skipped.
    if (k >= listEquipGroup.size()) {
      LogUtil::LogWarning(core::Format("변환 그룹이 부족합니다. subType : {0} group : {1}", value, listEquipGroup.size()));
      continue;
    }
    EquipGroup& group = listEquipGroup[k++];
    group.subType = subType;
    hero->inventory.GetShowItemList(group.listItemData, source->Type(), subType, source->Grade());
    RemoveUnavailableItem(group.listItemData, row);
    // Counts entries, not copies: entries with counts 3, 0 and 1 give 2. At 0 the header turns its
    // open button off, and the list is not filled.
    const int held = static_cast<int>(std::count_if(group.listItemData.begin(), group.listItemData.end(),
                                                    [](const Item::ItemData* item) { return item->count > 0; }));
    group.itemGroupNameBar->Refresh(subType, held, [self](SubType opened) {
      if (EquipItemConvertSelectWindow* window = self.Get()) window->OnOpenItemGroup(opened);
    });
    if (held > 0) {
      // Cells wake when first shown, and cells the list adds are made hidden with it: a list that
      // may grow is filled shown, so that its cells have found their parts.
      const bool wake = group.listItemData.size() > group.itemGroup->listEquipItemIcon.size() ||
                        !listAwake_[k - 1];
      if (wake) group.itemGroup->node()->SetActive(true);
      group.itemGroup->Refresh(source, group.listItemData, [self](Item::ItemData* item) {
        if (EquipItemConvertSelectWindow* window = self.Get()) window->OnSelectItem(item);
      });
      // Hidden again at once, because a list opens only from its header. Remembering the wake lets
      // later refreshes fill the list while hidden, as long as it has enough cells.
      if (wake) {
        group.itemGroup->node()->SetActive(false);
        listAwake_[k - 1] = true;
      }
    }
  }
}

void EquipItemConvertSelectWindow::RemoveUnavailableItem(std::vector<Item::ItemData*>& list,
                                                         const ZELRA::Data::ItemLevelConvertData* row) {
  // A source without a conversion row loses all its entries here, which leaves each group with a
  // held count of 0.
  std::erase_if(list, [row](const Item::ItemData* item) {
    return row == nullptr || !row->dic_targetgrade_price.contains(item->Grade());
  });
}

void EquipItemConvertSelectWindow::OnOpenItemGroup(SubType subType) {
  // All lists close before the matching one opens, so the group opened before does not stay open.
  // Selecting the header of an open group leaves that group open.
  for (EquipGroup& group : listEquipGroup) group.itemGroup->node()->SetActive(false);
  for (EquipGroup& group : listEquipGroup)
    if (group.subType == subType) group.itemGroup->node()->SetActive(true);
}

void EquipItemConvertSelectWindow::OnSelectItem(Item::ItemData* item) {
  if (item == nullptr || itemData == nullptr) return;
  // For a source of grade 4 and rank 2, a target of grade 3, or of grade 4 and rank 1, asks first;
  // grade 4 with rank 2, or grade 5, is answered directly.
  const bool lower = item->Grade() < itemData->Grade() ||
                     (item->Grade() == itemData->Grade() && item->Rank() < itemData->Rank());
  if (lower) {
    ShowWarningPopup(item);
    return;
  }
  Answer(item);
}

void EquipItemConvertSelectWindow::ShowWarningPopup(Item::ItemData* item) {
  // Held here while the popup is up, as its response carries only the button pressed;
  // OnWarningPopup picks the entry up again.
  selectedItemData = item;
  GameScene* scene = GameContext::CurrentGameScene();
  UICommonPopup* popup = scene != nullptr ? scene->CreateWindow<UICommonPopup>()
                                          : UI::UIManager::Instance()->CreateWindow<UICommonPopup>();
  if (popup == nullptr) return;
  StringManager* texts = StringManager::Instance();
  const platform::ObjectRef<EquipItemConvertSelectWindow> self(this);
  popup->Open("", texts->GetText("ui_equip_convert_unavailable_target"), texts->GetText("cancel"),
              texts->GetText("confirm2"), [self](UICommonPopup::Response response) {
                if (EquipItemConvertSelectWindow* window = self.Get()) window->OnWarningPopup(response);
              });
}

void EquipItemConvertSelectWindow::OnWarningPopup(UICommonPopup::Response res) {
  // Taken into a local and cleared first, so no pending entry outlives the popup. A response other
  // than Ok keeps the window open and its callback in place for another pick.
  Item::ItemData* chosen = selectedItemData;
  selectedItemData = nullptr;
  if (res == UICommonPopup::Response::Ok) Answer(chosen);
}

void EquipItemConvertSelectWindow::Answer(Item::ItemData* target) {
  // Moved out and reset before the call, so neither a callback that closes the window nor the
  // close below can report a second time. The explicit null matters because a moved-from
  // std::function is not guaranteed to be empty.
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(target);
  OnClickClose();
}

void EquipItemConvertSelectWindow::OnClose() {
  // Still set only when no target was answered, so the opener learns of the cancelled pick through
  // null.
  if (callback) {
    Callback answer = std::move(callback);
    callback = nullptr;
    answer(nullptr);
  }
  selectedItemData = nullptr;
  UI::UIWindow::OnClose();
}
