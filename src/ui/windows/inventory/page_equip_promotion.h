#pragma once
// The content of the promotion window: a fixed number of copies of an item (the need) makes one
// copy of the next item, the one numbered one higher. The player picks how many promotions to make
// with a slider or by one promotion at a time; at least one copy always stays. The page saves and
// logs by itself.
//
// The template's parts: "uiItemIconCurrent" and "uiItemIconNext" (EquipItemIcon), "txtNameCurrent",
// "txtResultCountCurrent", "txtNameNext", "txtResultCountNext", "txtConsumeCount" (labels),
// "sliderMakeCount" (Slider, bound to OnValueChangedSlider), "btnMinusConsumeCount" and
// "btnPlusConsumeCount" (bound to OnBtnMinus and OnBtnPlus), "btnEnablePromotion" and
// "btnDisablePromotion" (bound to OnBtnPromotion and OnBtnDisablePromotion), "objImgLock" (the cover)
// holding "txtUnlockCondition" (label).
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "net/network_request_result.h"
#include "platform/component.h"

namespace Item {
class ItemData;
class FakeItemData;
}  // namespace Item
namespace platform {
class Button;
class Label;
class SceneNode;
class Slider;
}  // namespace platform
class EquipItemIcon;

class PageEquipPromotion : public platform::Component {
 public:
  static constexpr const char* ClassName = "PageEquipPromotion";
  static constexpr const char* CONSUME_FORMAT = "<color=red>(-{0})</color>";
  static constexpr const char* GAIN_FORMAT = "<color=#7fdb52>(+{0})</color>";

  PageEquipPromotion();
  PageEquipPromotion(const PageEquipPromotion& other);
  ~PageEquipPromotion() override;

  void Refresh(Item::ItemData* itemData);
  void SetConsumeCount(int count);

  // Bound on the template.
  void OnValueChangedSlider(float value);
  void OnBtnMinus();
  void OnBtnPlus();
  void OnBtnPromotion();
  void OnBtnDisablePromotion();

  // The save's answers.
  void OnRefreshStatChange();
  void OnSaveDataByInven(NetworkRequestResult result, const std::string& responseData);

  Item::ItemData* CurrentItem() const { return itemDataCurrent; }
  Item::ItemData* NextItem() const { return itemDataNext; }
  int ConsumeCount() const { return consumeCount; }
  int MaxMakeCount() const { return maxMakeCount; }
  int Need() const { return promotion_consume_count; }
  int ServerWaitBlockId() const { return serverWaitBlockId; }

  EquipItemIcon* uiItemIconCurrent = nullptr;
  platform::Label* txtNameCurrent = nullptr;
  platform::Label* txtResultCountCurrent = nullptr;
  EquipItemIcon* uiItemIconNext = nullptr;
  platform::Label* txtNameNext = nullptr;
  platform::Label* txtResultCountNext = nullptr;
  platform::Slider* sliderMakeCount = nullptr;
  platform::Label* txtConsumeCount = nullptr;
  platform::Button* btnMinusConsumeCount = nullptr;
  platform::Button* btnPlusConsumeCount = nullptr;
  platform::Button* btnEnablePromotion = nullptr;
  platform::Button* btnDisablePromotion = nullptr;
  platform::SceneNode* objImgLock = nullptr;
  platform::Label* txtUnlockCondition = nullptr;

 protected:
  void Awake() override;

 private:
  // Steps by whole promotions in 64 bits, so that a need near the 32-bit limit cannot wrap.
  void StepConsumeCount(int64_t count);

  Item::ItemData* itemDataCurrent = nullptr;
  Item::ItemData* itemDataNext = nullptr;
  // The display-only next item while it is not held; kept until the next one replaces it, since the
  // icon points at it.
  std::unique_ptr<Item::FakeItemData> fakeNext_;
  int consumeCount = -1;
  int maxMakeCount = 0;
  int serverWaitBlockId = -1;
  int promotion_consume_count = std::numeric_limits<int32_t>::max();
};
