#include "data/player_title_data_table.h"

#include "core/log_util.h"

const PlayerTitleData* PlayerTitleDataTable::GetValue(int32_t id) const {
  const PlayerTitleData* row = TryGetValue(id);
  if (!row) LogUtil::LogFormat("Not exist PlayerTitleData id : {0}", id);
  return row;
}
