/*
 * Carries a decomposition from the tap to the saved result. The list's callback gives the item and
 * count to the info panel, whose answer either drops the choice or starts PlayDecompose. That
 * takes the copies, adds the stones, announces both changes and asks for a save, and
 * OnSaveDataByInven ends the wait and rebuilds the list. Callbacks reach the page through an
 * ObjectRef, so an answer that comes after the page is gone is dropped.
 */
#include "ui/windows/inventory/panel_decompose_equip.h"

#include <string>
#include <vector>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/items/growth_texts.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_info.h"

namespace {
constexpr const char* kBreakStoneRecord = "분해석";
}

void PanelDecomposeEquip::Awake() {
  // The base sets objPanel, which the base Refresh and Hide need to switch the page on and off.
  PanelDecompose::Awake();
  panelEquipList = UI::FindPart<PaneEquipListForlDecompose>(node(), "PaneEquipList");
  panelInfo = UI::FindPart<PanelDecomposeInfo>(node(), "PanelInfo");
  counter.Find(this);
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      const platform::ObjectRef<PanelDecomposeEquip> self(this);
      UI::HudChannels().ListenTo<WealthChangeData>(node(), channel, "onChangeWealth", [self](WealthChangeData change) {
        if (PanelDecomposeEquip* page = self.Get()) page->UpdateUiWealthExpansion(change);
      });
    }
}

void PanelDecomposeEquip::Refresh() {
  // 1.
  PanelDecompose::Refresh();
  const platform::ObjectRef<PanelDecomposeEquip> self(this);
  // 2.
  if (panelInfo != nullptr) panelInfo->Refresh(0, 0, nullptr);
  // 3.
  if (panelEquipList != nullptr)
    panelEquipList->Refresh(ItemType::Weapon, [self](int itemId, int count) {
      if (PanelDecomposeEquip* page = self.Get()) page->OnSelectedItemForDecompose(itemId, count);
    });
  // 4.
  counter.ShowHeld();
}

void PanelDecomposeEquip::OnSelectedItemForDecompose(int itemId, int decomposeCount) {
  if (panelInfo == nullptr) return;
  const platform::ObjectRef<PanelDecomposeEquip> self(this);
  // The panel hands the item number and count back with its answer, so the page keeps no copy of
  // the choice.
  panelInfo->Refresh(itemId, decomposeCount, [self](bool decompose, int id, int count) {
    if (PanelDecomposeEquip* page = self.Get()) page->OnDecomposeConfirm(decompose, id, count);
  });
}

void PanelDecomposeEquip::OnDecomposeConfirm(bool decompose, int itemId, int decomposeCount) {
  if (decompose) {
    PlayDecompose(itemId, decomposeCount);
  } else if (panelEquipList != nullptr) {
    // Nothing was taken, so lifting the lock is enough and the list need not be rebuilt.
    panelEquipList->Deselected(false);
  }
}

// The checks that can refuse come before any stones are added, so a refusal leaves the wealth
// untouched.
void PanelDecomposeEquip::PlayDecompose(int itemId, int decomposeCount) {
  // A refusal also drops the choice and rebuilds the list, so the locks match what is held now. A
  // null key means no toast from here.
  const auto refuse = [this](const char* toastKey) {
    if (toastKey != nullptr) UIAlert::Pop(toastKey);
    if (panelEquipList != nullptr) panelEquipList->Deselected(true);
  };
  HeroData* hero = GameContext::GetCurrentHeroData();
  NetworkManager* net = NetworkManager::HasInstance() ? NetworkManager::Instance() : nullptr;
  // 1.
  if (NetworkManager::ContentLock(ContentsType::Break)) {
    refuse("content_lock_txt");
    return;
  }
  // 2.
  if (hero == nullptr || ConstantDataTable::GetAvailableDecomposeCount(hero->inventory.Get(itemId)) < 1) {
    refuse("break_nothing");
    return;
  }
  // 3.
  std::vector<LogGoodsData> records;
  // Fills records with its own entries; the stone record is added to the same list below, so one
  // log request carries both.
  Item::ItemData* item = hero->inventory.DecomposeItem(itemId, decomposeCount, &records);
  if (item == nullptr) {
    refuse(nullptr);
    return;
  }
  // 4.
  UI::UIManager::SendEventItemChange({itemId});
  // 5.
  const int64_t stones = static_cast<int64_t>(ConstantDataTable::GetDecomposeStoneCount(item)) * decomposeCount;
  // Read before the stones are added, because the log record needs the count on both sides of the
  // change.
  const int64_t before = hero->wealth.Get(GoodsType::BreakStone);
  const int64_t remain = hero->wealth.Add(GoodsType::BreakStone, stones);
  // 6.
  if (net != nullptr) net->AddSaveDataType({GoodsType::BreakStone});
  // The label is not redrawn here; the counter takes its new count from a wealth change that
  // reaches the listener set in Awake.
  UI::UIManager::SendWealthChangeEvent(GoodsType::BreakStone, stones, remain);
  // 7.
  records.emplace_back(kBreakStoneRecord, before, stones, remain);
  // 8. The save's answer is not looked at: the spinner closes and the list is rebuilt either way.
  const ItemType savedType = item->Type();
  if (net != nullptr) {
    // The id is stored before the save is requested, since OnSaveDataByInven closes the spinner by
    // it.
    serverWaitBlockId = UI::ServerWaitWindow::Pop();
    net->AddSaveDataType({savedType});
    const platform::ObjectRef<PanelDecomposeEquip> self(this);
    net->ApplyToHeroStatData(
        [self] {
          if (PanelDecomposeEquip* page = self.Get()) page->OnSaveDataByInven();
        },
        true);
    // 9.
    const int64_t now = NetworkManager::ServerTime();
    net->RequestGameLog(growth_texts::kEquipDecomposeLog, records, now, now, "");
  }
  // 10.
  UIAlert::PopText(StringManager::Instance()->GetText("get_break_stone", false, {std::to_string(stones)}), false);
}

void PanelDecomposeEquip::OnSaveDataByInven() {
  // 11.
  UI::ServerWaitWindow::Close(serverWaitBlockId);
  serverWaitBlockId = 0;
  // The rebuild reads the new counts, so with the filter on an item with no copies left to spare
  // drops out of the list.
  if (panelEquipList != nullptr) panelEquipList->Deselected(true);
}
