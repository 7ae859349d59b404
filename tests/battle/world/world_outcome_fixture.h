#pragma once
// A sample field world whose drop rule answers with the rewards a test gives it and whose kill and
// boss hooks keep a journal, with the toast template loaded and the save marks at hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/world/i_item_drop_behaviour.h"
#include "battle/world/world_fixture.h"
#include "data/monster_info.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/template_asset.h"
#include "ui/framework/ui_alert.h"
#include "ui/hud/alert_text.h"

namespace world_outcome_test {

using namespace world_test;
using Item::RewardItemData;

inline constexpr int kField = 101;
inline constexpr int kSlime = 10001, kBoss = 10101;
inline constexpr int kPotion = 20001;

// A drop rule that answers with the rewards the test gives it.
class ScriptedDrops : public IItemDropBehaviour {
 public:
  bool GetDropItem(const MonsterData* monster, const CharacterRuntimeStat* stats,
                   std::vector<RewardItemData>& rewardItems) override {
    asked.push_back(monster);
    statsGiven = stats;
    rewardItems = rewards;
    return !rewards.empty();
  }
  void Refresh(const MapInfo*) override {}
  bool GetHitItem(const MonsterData*, const CharacterRuntimeStat*, std::vector<RewardItemData>&) override {
    return false;
  }
  std::vector<RewardItemData> rewards;
  std::vector<const MonsterData*> asked;
  const CharacterRuntimeStat* statsGiven = nullptr;
};

class OutcomeWorld : public FieldTestWorld {
 public:
  using World::AddExp;
  using World::DropGoods;
  using World::DropItem;

  ScriptedDrops* UseScriptedDrops() {
    auto rule = std::make_unique<ScriptedDrops>();
    ScriptedDrops* held = rule.get();
    itemDropHelper = std::move(rule);
    return held;
  }

  std::vector<std::string> journal;

 protected:
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* data) override {
    journal.push_back("kill " + std::to_string(data->no) + (heroData != nullptr ? " by hero" : ""));
    (void)monster;
  }
  void OnBossDeath(HeroData* heroData, MonsterData* data) override {
    journal.push_back("boss " + std::to_string(data->no) + (heroData != nullptr ? " by hero" : ""));
  }
};

inline RewardItemData Reward(RewardItemType type, int32_t subType, int32_t no, int64_t count) {
  RewardItemData reward;
  reward.set_type(type);
  reward.subType = subType;
  reward.no = no;
  reward.count = count;
  return reward;
}

inline RewardItemData Goods(GoodsType type, int64_t count) {
  return Reward(RewardItemType::Goods, static_cast<int32_t>(type), 0, count);
}

class WorldOutcomesTest : public WorldFixture<OutcomeWorld> {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    // The sample toast template, so that toasts show at once.
    const std::string address = resources->GetPrefabAddress("UIAlert");
    std::string error;
    auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
  }
  NetworkManager* net() { return NetworkManager::Instance(); }
  void ClearMarks() {
    nlohmann::ordered_json document;
    net()->TryGetSaveDatas(document, true);
    ASSERT_TRUE(net()->SaveTypeList().Empty());
    ASSERT_TRUE(net()->SaveUserSheetTypeList().Empty());
  }
  std::vector<UserSheetType> SheetMarks() {
    return {net()->SaveUserSheetTypeList().begin(), net()->SaveUserSheetTypeList().end()};
  }
  int Toasts(const std::string& text) {
    int count = 0;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines())
        if (line->Label() != nullptr && line->Label()->text() == text) ++count;
    return count;
  }
  // The drops laid this step and the ones before, pending ones included.
  std::vector<DropObject*> Drops() const { return drops->GetAll<DropObject>(true); }
};

}  // namespace world_outcome_test
