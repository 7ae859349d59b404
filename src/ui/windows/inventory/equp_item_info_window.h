#pragma once
// The equipment info window: an item beside the hero's worn item of its slot. From it the player
// equips or releases the item (a request on the equipment channel, which the equipment page
// applies), browses the opener's list, opens the action window or the promotion window.
//
// The template's parts: "btnPrev", "btnNext", "objBtnFrame/btnEquip", "objBtnFrame/btnRelease",
// "objBtnFrame/btnUpgrade", "objBtnFrame/btnPromotion" (buttons), "objBtnFrame/btnPromotion/imgLockPromotion"
// (the lock mark), "objBtnFrame" (the frame of the action buttons), "pageInfo" (PageEquipItemInfo),
// "btnClose" (button). Template field: "onClickEqupItem", the key of the equipment-request channel.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/game_event_channels.h"
#include "model/items/equip_slot.h"
#include "platform/ui/button.h"
#include "ui/framework/ui_window.h"

class PageEquipItemInfo;
namespace Item {
class ItemData;
}

class EqupItemInfoWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "EqupItemInfoWindow";
  // Gives the item before (next false) or after (next true) the current one; false, and none, when
  // there is none.
  using FoundItem = std::function<bool(Item::ItemData* current, bool next, Item::ItemData*& found)>;

  EqupItemInfoWindow();
  EqupItemInfoWindow(const EqupItemInfoWindow& other);
  ~EqupItemInfoWindow() override;

  static void Show(Item::ItemData* item, FoundItem delegateFoundItem);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading() { isLoading = false; }

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(Item::ItemData* itemData);
  void OnClose() override;
  void OnClickClose() override;

  void SetDelegateFoundItem(Item::ItemData* itemData, FoundItem delegateFoundItem);
  void SetPromotionButton();
  static void PlayEquipEffectSound(EquipSlot slot);

  void OnBtnPrev();
  void OnBtnNext();
  void OnBtnEquip();
  void OnBtnRelease();
  void OnBtnUpgrade();
  void OnBtnPromotion();
  void OnEquipItemUpgradeWindow(Item::ItemData* itemData);
  void OnEquipItemPromotionWindow(Item::ItemData* itemData);

  // The key of the equipment-request channel (the template's field); the equipment page listens on it.
  void SetEquipChannelKey(const std::string& key);
  Item::ItemData* CurrentItem() const { return currItemData; }
  Item::ItemData* PrevItem() const { return prevItemData; }
  Item::ItemData* NextItem() const { return nextItemData; }
  bool IsClose() const { return isClose; }

  platform::Button* btnPrev = nullptr;
  platform::Button* btnNext = nullptr;
  platform::Button* btnEquip = nullptr;
  platform::Button* btnRelease = nullptr;
  platform::Button* btnUpgrade = nullptr;
  platform::Button* btnPromotion = nullptr;
  platform::SceneNode* imgLockPromotion = nullptr;
  platform::SceneNode* objBtnFrame = nullptr;
  PageEquipItemInfo* pageInfo = nullptr;
  GameEventEquipItem* onClickEqupItem = nullptr;

 protected:
  void Awake() override;

 private:
  void RefreshNeighbours(Item::ItemData* itemData);

  static inline bool isLoading = false;

  std::unique_ptr<GameEventEquipItem> ownedChannel_;
  FoundItem delegateFoundItem;
  Item::ItemData* currItemData = nullptr;
  Item::ItemData* prevItemData = nullptr;
  Item::ItemData* nextItemData = nullptr;
  bool isClose = false;
};
