/*
 * Looks a title up by id through the shared helper, which logs misses.
 */
#include "data/player_title_data_table.h"

#include "core/log_util.h"
#include "data/table_lookup.h"

const PlayerTitleData* PlayerTitleDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist PlayerTitleData id : {0}");
}
