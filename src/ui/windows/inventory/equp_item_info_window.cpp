/*
 * Shows one item with its equip, release, upgrade and promotion buttons, and leads to the windows
 * for the last two. Refresh is the centre: opening, the arrows, equipping, releasing and the
 * answers of the two child windows all pass through it, so the buttons are always worked out from
 * the item's present state. Equipping itself is not done here but raised on an event channel the
 * window owns. The isClose flag stops the child windows from being opened once closing has begun,
 * and Refresh clears it for the next use.
 */
#include "ui/windows/inventory/equp_item_info_window.h"

#include <utility>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "sound/sound_manager.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equip_wealth_strip.h"
#include "ui/windows/inventory/page_equip_item_info.h"

EqupItemInfoWindow::EqupItemInfoWindow() : ownedChannel_(std::make_unique<GameEventEquipItem>()) {
  // A plain pointer into the channel owned by this object, valid as long as the window lives.
  onClickEqupItem = ownedChannel_.get();
}

// A copy makes its own channel and takes over only the key. Copying the pointer instead would
// leave the new window raising events on the template's channel.
EqupItemInfoWindow::EqupItemInfoWindow(const EqupItemInfoWindow& other)
    : UI::UIWindow(other), ownedChannel_(std::make_unique<GameEventEquipItem>()) {
  onClickEqupItem = ownedChannel_.get();
  ownedChannel_->key = other.ownedChannel_->key;
}

EqupItemInfoWindow::~EqupItemInfoWindow() = default;

// Only stores the key. Awake is what enables the channel, and only if the key is set by then, so
// the key belongs on the template before it is copied.
void EqupItemInfoWindow::SetEquipChannelKey(const std::string& key) { ownedChannel_->key = key; }

void EqupItemInfoWindow::Show(Item::ItemData* item, FoundItem delegateFoundItem) {
  if (isLoading || !UI::UIManager::HasInstance()) return;
  isLoading = true;
  std::function<void(EqupItemInfoWindow*)> onCreated = [item, finder = std::move(delegateFoundItem)](EqupItemInfoWindow* window) {
    // Reset whether or not a window came back, since Show refuses every call while the flag is
    // set.
    isLoading = false;
    if (window != nullptr) window->SetDelegateFoundItem(item, finder);
  };
  if (GameScene* scene = GameContext::CurrentGameScene())
    scene->CreateWidgetAsync<EqupItemInfoWindow, Item::ItemData*>(item, std::move(onCreated));
  else
    UI::UIManager::Instance()->CreateWidgetAsync<EqupItemInfoWindow, Item::ItemData*>(item, std::move(onCreated), nullptr);
}

void EqupItemInfoWindow::Awake() {
  UI::UIWindow::Awake();
  btnPrev = UI::FindPart<platform::Button>(node(), "btnPrev");
  btnNext = UI::FindPart<platform::Button>(node(), "btnNext");
  btnEquip = UI::FindPart<platform::Button>(node(), "objBtnFrame/btnEquip");
  btnRelease = UI::FindPart<platform::Button>(node(), "objBtnFrame/btnRelease");
  btnUpgrade = UI::FindPart<platform::Button>(node(), "objBtnFrame/btnUpgrade");
  btnPromotion = UI::FindPart<platform::Button>(node(), "objBtnFrame/btnPromotion");
  imgLockPromotion = UI::FindNode(node(), "objBtnFrame/btnPromotion/imgLockPromotion");
  objBtnFrame = UI::FindNode(node(), "objBtnFrame");
  pageInfo = UI::FindPart<PageEquipItemInfo>(node(), "pageInfo");
  // Only a live window speaks on the channel, never the template.
  if (!ownedChannel_->key.empty()) ownedChannel_->OnEnable();
}

void EqupItemInfoWindow::OnCreate(GameScene* scene) { UI::UIWindow::OnCreate(scene); }

void EqupItemInfoWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  Item::ItemData* const* item = std::any_cast<Item::ItemData*>(&uiData);
  Refresh(item != nullptr ? *item : nullptr);
}

void EqupItemInfoWindow::Refresh(Item::ItemData* itemData) {
  EquipWealthStrip::Show();
  // Has to be set before SetPromotionButton, which reads the field and takes no item.
  currItemData = itemData;
  isClose = false;
  RefreshNeighbours(itemData);
  if (pageInfo != nullptr) pageInfo->Refresh(itemData);
  EquipSlot slot = EquipSlot::None;
  // Only the answer matters here; the slot is an output the call requires.
  const bool worn = itemData != nullptr && itemData->IsEquipItem(slot);
  UI::SetPartActive(btnEquip, !worn);
  UI::SetPartActive(btnRelease, worn);
  SetPromotionButton();
  const bool owned = itemData != nullptr && itemData->userHave;
  // Hiding the frame takes all the action buttons with it, whatever their own state, so an item
  // the player does not have can be viewed but not acted on.
  if (objBtnFrame != nullptr) objBtnFrame->SetActive(owned);
  if (owned && itemData->isNew) {
    // The mark is cleared before the event goes out, so listeners already see the item as no
    // longer new, and later refreshes do not send it again.
    itemData->isNew = false;
    UI::UIManager::SendEventItemChange({itemData->no});
  }
}

void EqupItemInfoWindow::RefreshNeighbours(Item::ItemData* itemData) {
  prevItemData = nullptr;
  nextItemData = nullptr;
  bool hasPrev = false;
  bool hasNext = false;
  if (delegateFoundItem) {
    hasPrev = delegateFoundItem(itemData, false, prevItemData);
    hasNext = delegateFoundItem(itemData, true, nextItemData);
    // The finder's answer decides, not what it wrote: a pointer left behind by a false answer
    // would still be followed by OnBtnPrev.
    if (!hasPrev) prevItemData = nullptr;
    if (!hasNext) nextItemData = nullptr;
  }
  UI::SetPartActive(btnPrev, hasPrev);
  UI::SetPartActive(btnNext, hasNext);
}

void EqupItemInfoWindow::SetDelegateFoundItem(Item::ItemData* itemData, FoundItem finder) {
  // The finder arrives separately from the item, so the arrows are worked out again for the same
  // item.
  delegateFoundItem = std::move(finder);
  RefreshNeighbours(itemData);
}

void EqupItemInfoWindow::SetPromotionButton() {
  const bool hasNext = currItemData != nullptr && TableManager::HasInstance() &&
                       TableManager::Instance()->Get<Item::ItemInfo>(currItemData->no + 1) != nullptr;
  UI::SetPartActive(btnPromotion, hasNext);
  // The lock shows when a next row exists but copies are short; the button stays active, and
  // OnBtnPromotion answers the tap with an alert. Because hasNext is false for a null item, the
  // item is not dereferenced then.
  if (imgLockPromotion != nullptr) imgLockPromotion->SetActive(hasNext && !currItemData->EnoughPromotionCount());
}

void EqupItemInfoWindow::PlayEquipEffectSound(EquipSlot slot) {
  using SFX = SoundManager::SFXType;
  SFX sound;
  switch (slot) {
    case EquipSlot::Weapon:
      sound = SFX::Button_put_mainweapon;
      break;
    case EquipSlot::SubWeapon:
      sound = SFX::Button_put_sideweapon;
      break;
    case EquipSlot::Armor:
      sound = SFX::Button_put_clothes;
      break;
    case EquipSlot::Accessory1:
    case EquipSlot::Accessory2:
      sound = SFX::Button_put_accessory;
      break;
    case EquipSlot::Boot:
      sound = SFX::Button_put_shoes;
      break;
    default:
      // Other slots, None included, are silent; returning here also keeps the unset sound from
      // being played.
      return;
  }
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(sound);
}

void EqupItemInfoWindow::OnBtnPrev() {
  if (prevItemData != nullptr) Refresh(prevItemData);
}

void EqupItemInfoWindow::OnBtnNext() {
  if (nextItemData != nullptr) Refresh(nextItemData);
}

void EqupItemInfoWindow::OnBtnEquip() {
  // Held locally, so a listener that changes the window's item during Raise does not change which
  // item is refreshed afterwards.
  Item::ItemData* item = currItemData;
  if (item == nullptr || item->Type() == ItemType::Usable) return;
  EquipSlot slot = EquipSlot::None;
  item->IsEquipItem(slot);
  if (onClickEqupItem != nullptr) onClickEqupItem->Raise(slot, item);
  PlayEquipEffectSound(slot);
  Refresh(item);
}

void EqupItemInfoWindow::OnBtnRelease() {
  Item::ItemData* item = currItemData;
  if (item == nullptr || item->Type() == ItemType::Usable) return;
  EquipSlot slot = EquipSlot::None;
  item->IsEquipItem(slot);
  // The same channel serves both actions: a slot with a null item means release, while OnBtnEquip
  // sends the item.
  if (onClickEqupItem != nullptr) onClickEqupItem->Raise(slot, nullptr);
  Refresh(item);
}

void EqupItemInfoWindow::OnBtnUpgrade() {
  if (isClose) return;
  // The upgrade window may answer after this one has been destroyed, so the callback tests a
  // reference instead of capturing the window itself.
  const platform::ObjectRef<EqupItemInfoWindow> self(this);
  EquipItemUpgradeWindow::Show(currItemData, nullptr, [self](Item::ItemData* item) {
    if (EqupItemInfoWindow* window = self.Get()) window->OnEquipItemUpgradeWindow(item);
  });
}

void EqupItemInfoWindow::OnBtnPromotion() {
  if (isClose) return;
  if (currItemData == nullptr) return;
  if (!currItemData->EnoughPromotionCount()) {
    UIAlert::Pop("not_enough_item");
    return;
  }
  const platform::ObjectRef<EqupItemInfoWindow> self(this);
  // The finder is passed as a copy, so both windows browse the same list and this one keeps its
  // own arrows working.
  EquipItemPromotionWindow::Show(currItemData, delegateFoundItem, [self](Item::ItemData* item) {
    if (EqupItemInfoWindow* window = self.Get()) window->OnEquipItemPromotionWindow(item);
  });
}

void EqupItemInfoWindow::OnEquipItemUpgradeWindow(Item::ItemData* itemData) {
  // An answer can come after this window has closed; refreshing then would clear isClose and bring
  // the goods strip back.
  if (IsActive()) Refresh(itemData);
}

void EqupItemInfoWindow::OnEquipItemPromotionWindow(Item::ItemData* itemData) {
  if (IsActive()) Refresh(itemData);
}

void EqupItemInfoWindow::OnClickClose() {
  EquipWealthStrip::Hide();
  // The close is turned down while an upgrade window is still being created, as that window will
  // answer to this one.
  if (EquipItemUpgradeWindow::IsLoading()) return;
  isClose = true;
  UI::UIWindow::OnClickClose();
}

void EqupItemInfoWindow::OnClose() {
  // Set here as well for closes that do not come through OnClickClose. The finder and the items
  // are dropped so that a reused window does not start with those of its last opening.
  isClose = true;
  delegateFoundItem = nullptr;
  currItemData = nullptr;
  prevItemData = nullptr;
  nextItemData = nullptr;
  UI::UIWindow::OnClose();
}
