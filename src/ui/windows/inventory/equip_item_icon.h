#pragma once
// The equipment icon of the equipment windows: grade frame and marks, the equipment picture, the
// level and promotion count, a lock with its message, and a select button that reports the item.
//
// The template's parts: "UIItemFrame" (UIItemFrame), "UIItemGrade" (UIItemGrade), "ImgEquipIcon"
// (Image), "TxtLevel" and "TxtCount" (Label), "BtnSelect" (Button; else a Button on the icon's own
// node; the template binds it to OnBtnSelect), "ObjImgLock" (the lock mark) and "TxtLockMessage" (Label).
#include <cstdint>
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/routine.h"

namespace Item {
class ItemData;
class ItemInfo;
}  // namespace Item
namespace platform {
class Button;
class Image;
class Label;
class SceneNode;
}  // namespace platform
class UIItemFrame;
class UIItemFrameData;
class UIItemGrade;

class EquipItemIcon : public platform::Component {
 public:
  // The item is owned by the inventory (or by the window showing a display-only item).
  using Callback = std::function<void(Item::ItemData*)>;

  EquipItemIcon() = default;
  EquipItemIcon(const EquipItemIcon& other) : platform::Component(other) {}

  // Shows the item; the button and the frame's touch work only with a callback. Hides the lock.
  void Refresh(Item::ItemData* item, Callback callback);
  // Locked: the button is off and a non-empty message shows. Unlocked: the button works only with
  // a callback.
  void SetLock(bool enable, const std::string& message);
  // Refresh, then SetLock(true, lockMessage) when locked. A cell that already shows all of this (the
  // item and each of its fields drawn, the lock, the data the drawing looks up) only takes the item
  // and callback again and starts its frame animations over, as a Refresh would. Any other drawing
  // call on the icon makes the next Show draw in full; the parts are drawn only through the icon.
  void Show(Item::ItemData* item, Callback callback, bool locked, const std::string& lockMessage);
  void OnBtnSelect();
  // Types the level text ("nlv", or "max_level" at the item's maximum level) out over half of
  // aniTime while the label springs back from endScale to its own scale over aniTime.
  void PlayAniLevelText(int level, float endScale, float aniTime);

  Item::ItemData* itemData = nullptr;
  Callback callback;

  UIItemFrame* uiFrame = nullptr;
  UIItemGrade* uiGrade = nullptr;
  platform::Image* imgEquipIcon = nullptr;
  platform::Label* txtLevel = nullptr;
  platform::Label* txtCount = nullptr;
  platform::Button* btnSelect = nullptr;
  platform::SceneNode* objImgLock = nullptr;
  platform::Label* txtLockMessage = nullptr;

  bool IsLocked() const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Everything a Show draws from. Not kept is a look whose drawing logs (no row, no UI atlas yet).
  struct Look {
    bool kept = false;
    const Item::ItemData* item = nullptr;
    const Item::ItemInfo* row = nullptr;
    int32_t no = 0;
    int32_t level = 0;
    int32_t count = 0;
    int32_t promotionNeed = 0;
    bool fake = false;
    bool touchable = false;
    bool locked = false;
    std::string lockMessage;
    const UIItemFrameData* frameData = nullptr;
    uint64_t resources = 0;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(const Item::ItemData* item, bool touchable, bool locked, const std::string& lockMessage) const;

  platform::Routine AnimateLevelText(std::string text, float endScale, float aniTime);

  platform::Vector3 levelScale_ = platform::Vector3::one();
  platform::RoutineHandle levelRoutine_;
  // What the last Show drew, while nothing else has drawn since.
  Look shown_;
  bool showing_ = false;
};
