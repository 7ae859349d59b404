/*
 * Picks the price column for an item grade with a plain switch, so a grade without its own case is
 * priced 0.
 */
#include "data/grade_columns.h"

namespace ZELRA::Data {

int32_t GradeColumns::GetPrice(ItemGrade itemGrade) const {
  switch (itemGrade) {
    case ItemGrade::Normal: return normal;
    case ItemGrade::Superior: return superior;
    case ItemGrade::Magic: return magic;
    case ItemGrade::Rare: return rare;
    case ItemGrade::Unique: return unique;
    case ItemGrade::Legend: return legend;
    case ItemGrade::Legend2: return legend2;
    default: return 0;
  }
}

}  // namespace ZELRA::Data
