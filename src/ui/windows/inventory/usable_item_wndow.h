#pragma once
// The use windows of the bag's usable items: one window per kind of item, opened by Pop. The base
// shows the item's icon, name, description and level limit; a window parks on close and is reused.
//
// The template's parts, each optional: "Popup/Icon" (UIItemIcon), "Popup/Name", "Popup/Desc" and
// "Popup/LimitLevel" (Labels).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "model/items/item_type.h"
#include "net/network_request_result.h"

#include "platform/object.h"
#include "ui/framework/ui_window.h"
#include "ui/hud/hud_channel_listener.h"

namespace Item {
class ItemData;
class ItemInfo;
}  // namespace Item
namespace platform {
class Button;
class Label;
class SceneNode;
class Slider;
}  // namespace platform
class Character;
class HeroData;
class UIItemIcon;
class UseableItemInfo;

class UsableItemWndow : public UI::UIWindow {
 public:
  // Opens the window that fits the item; nothing for an item without one.
  static void Pop(Item::ItemData* item);

  UsableItemWndow() = default;
  // A copy (of a template) keeps nothing of the original's item or listeners.
  UsableItemWndow(const UsableItemWndow& other) : UI::UIWindow(other) {}

  bool Reusable() const override { return true; }
  void OnCreate(GameScene* scene) override;
  // An ItemData is shown; any other data closes the window.
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  virtual std::string GetDescriptionString();
  // The shown item was used elsewhere: shows it again with its new count.
  void OnUseItem(int itemNo);

  Item::ItemData* Data = nullptr;
  // The shown item's number, kept apart: Data goes with the item's last copy.
  int32_t dataNo = 0;
  UIItemIcon* icon = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* descLabel = nullptr;
  platform::Label* limitLevelLabel = nullptr;

 protected:
  void Awake() override;
  // The base refresh; false (the window closing) when the data is no item.
  bool ShowItem(const std::any& data);
  // The usable row of the shown item; null without one.
  const UseableItemInfo* UsableRow() const;

 private:
  UI::HudChannels channels_;
};

// A count picked with a slider and plus and minus buttons, from 1 to a maximum. The template's
// parts: "Popup/Count" (Label) and "Popup/CountSlider" (Slider), each optional.
class UseCountPicker {
 public:
  void Find(platform::SceneNode* root);
  // Subscribes the slider's value change.
  void Listen(std::function<void(float)> onChange);
  // The count from a slider value from 0 to 1: floor((maximum - 1) x v) + 1.
  void OnSliderChange(float value, int32_t maximum);
  // Clamps the count to 1..maximum and redraws; with updateSlider the slider follows quietly.
  void UpdateConsumeCount(int32_t count, bool updateSlider, int32_t maximum, int32_t itemCount);

  platform::Label* consueCountLabel = nullptr;
  platform::Slider* consumeCountSlier = nullptr;
  int32_t consumeCount = 1;
};

// The buff-potion and one-time windows: they apply the item themselves, request the save and close
// once it has answered and their class's lock time has passed.
class ItemUseSaveWindow : public UsableItemWndow {
 public:
  ItemUseSaveWindow() = default;
  ItemUseSaveWindow(const ItemUseSaveWindow& other) : UsableItemWndow(other) {}

  void OnClickClose() override;
  void OnCompleteSave(NetworkRequestResult result, const std::string& responseData);
  void OnFinishSave();
  bool IsPending() const { return blockUIId > 0; }

  int32_t blockUIId = 0;

 protected:
  // The class's lock, in server seconds.
  virtual int64_t LockTime() const = 0;
  // The checks of a use once the window may start one: the hero's item of the shown number when
  // it holds count or more, is within its level limit and is not cooling down; null (with the
  // toast) otherwise.
  Item::ItemData* CheckUse(HeroData& hero, Character& character, int32_t count);
  // Applies count of the item, consumes them, starts the cool time and the class's lock (lockTime
  // = server clock + lockSeconds), advances the guide quest and requests the save behind the
  // spinner. onConsumed hears the row and the counts before and after. False when the effect or
  // the consumption refused.
  bool ApplyUse(HeroData& hero, Character& character, Item::ItemData& item, int32_t count, int64_t& lockTime,
                int64_t lockSeconds,
                const std::function<void(const Item::ItemInfo& row, int32_t prevCount, int32_t nowCount)>& onConsumed);

 private:
  // The use's save marks, the spinner and the save request.
  void SaveUse(int32_t itemNo, ItemType itemType, bool useBuff, bool combatChanged);

  int32_t pendingItemNo_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
