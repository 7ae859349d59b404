#pragma once
// A page of the summon window: one summon group per summon type, the three toggles (auto summon,
// skip animation, merge list) kept in the preferences as one record per page, and the buttons of
// the rate window and of each group's reward popup.
//
// The template's parts: the groups under "Scroll View/Groups" in type order (UISummonGroup), the toggles
// "autoSummonToggle", "skipAnimationToggle" and "mergeListToggle". The toggles and the rate
// button are bound on the template to the page's operations.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <utility>
#include "model/items/goods_type.h"
#include "model/items/item_type.h"
#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class Toggle;
}
struct WealthChangeData;
class HeroData;
class SummonResultWindow;
class SummonWindow;
class UISummonGroup;

class SummonPage : public platform::Component {
 public:
  struct UIData {
    bool autoSummon = false;
    bool skipAnimation = false;
    bool mergeList = false;
  };

  SummonPage() = default;
  SummonPage(const SummonPage& other) : platform::Component(other) {}
  ~SummonPage() override;

  virtual std::vector<ItemType> GetSummonTypes() const = 0;
  virtual std::string UISaveKey() const = 0;
  virtual void OnCreate(SummonWindow* parent, HeroData* heroData, int pageIndex);
  virtual void Refresh();
  void Close();

  void OnToggleAutoSummon(bool isOn);
  void OnToggleSkipAnimation(bool isOn);
  void OnToggleMergeList(bool isOn);
  void OnWealthChange(const WealthChangeData& data);
  void OnClickSummon(ItemType type, int count);
  void OnCompleteSummon(bool success, ItemType type, GoodsType priceType, const std::vector<Item::RewardItemData>& results,
                        int count);
  void OnLoadingCompleteResultWIndow(SummonResultWindow* window);
  void OnClickReardButton(ItemType type);
  void OnClickSummonRateInfo();

  bool AutoSummon() const { return saveData.autoSummon; }
  bool SkipAnimation() const { return saveData.skipAnimation; }
  bool MergeList() const { return saveData.mergeList; }
  int PageIndex() const { return pageIndex; }
  int ResultLockId() const { return resultLockId; }
  UISummonGroup* GroupOf(ItemType type) const;
  // A parked window reopened over another scene takes that scene's hero.
  void SetHeroData(HeroData* hero) { heroData = hero; }

  std::vector<UISummonGroup*> summonGroups;
  platform::Toggle* autoSummonToggle = nullptr;
  platform::Toggle* skipAnimationToggle = nullptr;
  platform::Toggle* mergeListToggle = nullptr;

 protected:
  void Awake() override;

 private:
  void SaveToggles() const;

  // The group of each type, in type order; the first group of a type wins.
  std::vector<std::pair<ItemType, UISummonGroup*>> summonGroupTable;
  int pageIndex = -1;
  UIData saveData;
  int resultLockId = -1;
  platform::ObjectRef<SummonWindow> parentRef;
  HeroData* heroData = nullptr;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SummonPage::UIData, autoSummon, skipAnimation, mergeList)

class SummonPageEquipment : public SummonPage {
 public:
  static constexpr const char* ClassName = "SummonPageEquipment";
  using SummonPage::SummonPage;
  std::vector<ItemType> GetSummonTypes() const override {
    return {ItemType::Weapon, ItemType::SubWeapon, ItemType::Armor, ItemType::Accessory};
  }
  std::string UISaveKey() const override { return "ZELRA_UI_SUMMON_WIN"; }
};

class SummonPageStone : public SummonPage {
 public:
  static constexpr const char* ClassName = "SummonPageStone";
  using SummonPage::SummonPage;
  std::vector<ItemType> GetSummonTypes() const override { return {ItemType::Stone}; }
  std::string UISaveKey() const override { return "ZELRA_UI_SUMMON_WIN_STONE"; }
};
