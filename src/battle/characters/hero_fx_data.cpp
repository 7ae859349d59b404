#include "battle/characters/hero_fx_data.h"

#include <algorithm>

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
  std::stable_sort(gradeList.begin(), gradeList.end(),
                   [](const GradeFxData& a, const GradeFxData& b) { return a.SortOrder() > b.SortOrder(); });
}
