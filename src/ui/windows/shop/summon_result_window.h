#pragma once
// The results of a summon: the opening effect, then the cards revealed one by one; afterwards a
// repeat summon of the same type and count, an automatic repeat and closing. The back key stops
// the automatic repeat, skips the reveal or closes, in that order.
//
// The template's parts: "itemScroll" (UISummonList), "openAnimation" (SummonResultFx),
// "bottomButtonPivot" with "skipButtonObj", "summonButtonObj" (with "uiCost", a UIWealthCost),
// "closeButtonObj" and "autoSummonToggle" (ToggleObject). Template field "bottomButtonPositionYs"
// (one height per layout). Buttons: OnClickSkipAnimation, OnClickSummon, OnClickClose,
// OnClickStopAutoSummon.
#include <any>
#include <cstdint>
#include <vector>

#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/reward_item_data.h"
#include "ui/framework/ui_window.h"

namespace platform {
class SceneNode;
}
class SummonResultFx;
namespace UI {
class ToggleObject;
}
class UISummonList;
class UISummonListItem;
class UIWealthCost;

class SummonResultWindow : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "SummonResultWindow";

  struct UIData {
    ItemType summonType = ItemType::None;
    std::vector<Item::RewardItemData> itemList;
    bool autoSummon = false;
    bool skipAnimation = false;
    bool mergeList = false;
    GoodsType priceType = GoodsType::None;
    int32_t summonCount = 0;
  };

  SummonResultWindow() = default;
  SummonResultWindow(const SummonResultWindow& other);

  void OnCreate(GameScene* scene) override;
  void Refresh(const std::any& data) override;
  using UI::UIWindow::Refresh;
  void OnClickClose() override;
  bool OnUpdate(float deltaTime) override;

  void OnCompleteOpenAnimation();
  void OnOpenComplete();
  void OnClickSummon();
  void OnCompleteSummon(bool success, ItemType type, GoodsType paidType, const std::vector<Item::RewardItemData>& results,
                        int count);
  void RefreshCostLabel(UIWealthCost* label, int count);
  void RefreshBottomButotns();
  bool IsAutoSummonable() const;
  void OnClickStopAutoSummon();
  void OnClickSkipAnimation();
  void OnClickItem(UISummonListItem* card);

  // The position of nextSummonCount among the type's offered counts (0 for the smallest).
  int LayoutIndex() const;
  bool AutoSummon() const { return autoSummon; }
  bool OpenComplete() const { return openComplete; }
  float AutoSummonDelay() const { return autoSummonDelay; }
  int32_t NextSummonCount() const { return nextSummonCount; }
  bool IsSummoning() const { return summoning; }

  UISummonList* itemScroll = nullptr;
  platform::SceneNode* skipButtonObj = nullptr;
  platform::SceneNode* summonButtonObj = nullptr;
  platform::SceneNode* closeButtonObj = nullptr;
  UIWealthCost* uiCost = nullptr;
  UI::ToggleObject* autoSummonToggle = nullptr;
  SummonResultFx* openAnimation = nullptr;
  platform::SceneNode* bottomButtonPivot = nullptr;
  std::vector<float> bottomButtonPositionYs{-13.0f, -66.0f, -66.0f};

 protected:
  void Awake() override;

 private:
  ItemType summonType = ItemType::None;
  GoodsType priceType = GoodsType::None;
  int32_t summonCount = 0;
  int32_t nextSummonCount = 0;
  bool autoSummon = false;
  bool skipAnimation = false;
  bool mergeList = false;
  float autoSummonDelay = -1.0f;
  bool openComplete = false;
  // A repeat asked for and not answered yet: a second press is ignored.
  bool summoning = false;
};
