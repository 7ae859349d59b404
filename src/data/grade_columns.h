#pragma once
// The seven grade columns of a row that prices something by item grade (level-up gold, upgrade
// gems). A row derives from it and splices Fields<Row>() into its own field list where the seven
// columns stand.
#include <cstdint>
#include <tuple>

#include "model/items/item_grade.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class GradeColumns {
 public:
  int32_t normal = 0;
  int32_t superior = 0;
  int32_t magic = 0;
  int32_t rare = 0;
  int32_t unique = 0;
  int32_t legend = 0;
  int32_t legend2 = 0;

  // The column of that grade; 0 for None and any value outside Normal to Legend2.
  int32_t GetPrice(ItemGrade itemGrade) const;

  // The seven columns as serialised fields of Row, normal to legend2.
  template <class Row>
  static constexpr auto Fields() {
    return std::make_tuple(platform::Field("normal", &Row::normal), platform::Field("superior", &Row::superior),
                           platform::Field("magic", &Row::magic), platform::Field("rare", &Row::rare),
                           platform::Field("unique", &Row::unique), platform::Field("legend", &Row::legend),
                           platform::Field("legend2", &Row::legend2));
  }
};

}  // namespace ZELRA::Data
