/*
 * Instantiates the cap table's templates in one place and registers its asset type by name.
 */
#include "model/stats/max_stat_info.h"

#include "data/table/table_types.h"

MaxStatTableAsset::~MaxStatTableAsset() = default;

template class Table<MaxStatInfo>;
template class TableAsset<MaxStatInfo, Table<MaxStatInfo>>;

void RegisterMaxStatTableTypes() { TableTypes::Add<MaxStatTableAsset>("MaxStatTableAsset"); }
