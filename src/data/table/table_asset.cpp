#include "data/table/table_asset.h"

platform::AssetJson& IOriginTableDataExtension::dataStringDic() {
  static platform::AssetJson map = platform::AssetJson::object();
  return map;
}

void IOriginTableDataExtension::AddExtraValues(platform::AssetJson& map, const std::vector<ExtraValue>& obscuredValues) {
  for (const ExtraValue& extra : obscuredValues) {
    std::string key = "ex_" + extra.name.value_or("");
    if (map.contains(key)) continue;
    if (extra.value.is_boolean()) map[key] = extra.value.get<bool>() ? 1 : 0;
    else map[key] = extra.value;
  }
}
