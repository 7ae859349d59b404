/*
 * Adds the extra values to a check string either through a JSON map or directly as text. Both ways
 * must give the same text, so a change to one belongs in the other.
 */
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

void IOriginTableDataExtension::AppendExtraValues(std::string& text, const std::vector<ExtraValue>& obscuredValues) {
  // Keeps its buffer between calls; being shared, it must not be used by two threads at once.
  static std::string key;
  for (size_t i = 0; i < obscuredValues.size(); ++i) {
    const ExtraValue& extra = obscuredValues[i];
    // A missing name counts as an empty one, since both give the key "ex_".
    const std::string_view name = extra.name ? std::string_view(*extra.name) : std::string_view();
    // Every key starts with "ex_", so only an earlier value of the same name can hold it.
    bool taken = false;
    for (size_t j = 0; j < i && !taken; ++j)
      taken = (obscuredValues[j].name ? std::string_view(*obscuredValues[j].name) : std::string_view()) == name;
    if (taken) continue;
    key.assign("ex_").append(name);
    // The comma needs no test for a first member, because the caller has already written "b".
    text += ',';
    platform::AppendJsonString(text, key);
    text += ':';
    if (extra.value.is_boolean()) text += extra.value.get<bool>() ? '1' : '0';
    else platform::AppendJsonDocument(text, extra.value);
  }
}
