/*
 * Answers two questions about a worn item from one shared asset: which pair of clips glows for its
 * effect number, and which aura clip its grade and step earn. Both lookups go through Instance()
 * and report failure by returning false with empty names. The aura search relies on the order that
 * OnAfterDeserialize gives the grade list.
 */
#include "battle/characters/hero_fx_data.h"

#include <algorithm>

#include "battle/world/battle_assets.h"
#include "resources/resource_manager.h"
#include "core/log_util.h"

HeroFxData::HeroFxData() {
  clipTable[1] = FxClipName{"item_effect_green", "", {}};
  clipTable[2] = FxClipName{"item_effect_blue", "", {}};
  clipTable[3] = FxClipName{"item_effect_purple", "", {}};
  clipTable[4] = FxClipName{"item_effect_red", "item_effect_red_in", {}};
  clipTable[5] = FxClipName{"item_effect_rainbow", "item_effect_rainbow_in", {}};
  clipTable[6] = FxClipName{"item_effect_gold", "item_effect_gold_in", {}};
  gradeList = {GradeFxData{ItemGrade::Legend2, 2, "item_effect_gold_side"},
               GradeFxData{ItemGrade::Magic, 1, "item_effect_gold_side"}};
}

void HeroFxData::OnAfterDeserialize() {
  // The sort is stable, so entries with equal sort order keep the asset's order and the earlier
  // one wins the search.
  std::stable_sort(gradeList.begin(), gradeList.end(),
                   [](const GradeFxData& a, const GradeFxData& b) { return a.SortOrder() > b.SortOrder(); });
}

bool FxClipName::TryGetClipName(SubType itemSubType, std::string& bgName, std::string& fgName) const {
  // Only the plain pair is tested here. True therefore does not promise a name for an item held
  // rotated, whose pair comes from r.
  if (IsEmpty()) {
    bgName.clear();
    fgName.clear();
    return false;
  }
  const bool rotate = IsRotateItem(itemSubType);
  bgName = rotate ? r.bgClipName : bgClipName;
  fgName = rotate ? r.fgClipName : fgClipName;
  return true;
}

HeroFxData* HeroFxData::Instance() {
  // The resource manager owns the loaded asset; a pointer taken from an earlier one would dangle.
  if (ResourceManager::HasInstance()) instance = BattleAssets::GetHeroFxData();
  return instance;
}

bool HeroFxData::TryClipName(int32_t effectNo, SubType itemSubType, std::string& bgClipName, std::string& fgClipName) {
  // Cleared first, so that every early return leaves empty names.
  bgClipName.clear();
  fgClipName.clear();
  const HeroFxData* data = Instance();
  if (data == nullptr) {
    LogUtil::LogError("not loaded hero fx data");
    return false;
  }
  const auto found = data->clipTable.find(effectNo);
  if (found == data->clipTable.end()) return false;
  return found->second.TryGetClipName(itemSubType, bgClipName, fgClipName);
}

bool HeroFxData::TryGradeClipName(ItemGrade grade, int32_t itemStep, SubType subType, bool& isRotate,
                                  std::string& clipName) {
  isRotate = false;
  clipName.clear();
  const HeroFxData* data = Instance();
  if (data == nullptr) {
    LogUtil::LogError("not loaded hero fx data");
    return false;
  }
  isRotate = FxClipName::IsRotateItem(subType);
  // The grade weighs 100 and the step 1, so a grade outranks a lower one while steps stay below
  // 100. Against an entry of grade value 3, step 2 (302), an item of grade 3, step 1 (301) falls
  // through to the next entry, while grade 4, step 0 (400) takes it.
  const int32_t order = GradeFxData::ComputeSortOrder(grade, itemStep);
  for (const GradeFxData& entry : data->gradeList)
    if (entry.SortOrder() <= order) {
      clipName = entry.clipName;
      return true;
    }
  return false;
}
