/*
 * Loads the table assets by label and moves their tables into a registry searched by table type or
 * row type. The load finds the locations, loads the assets, initialises and registers them one by
 * one, and calls OnLoad once all are in. Lookups go through positions in one vector, which only
 * grows between resets.
 */
#include "data/table/table_set.h"

#include "data/table/table_asset.h"
#include "data/table/table_asset_helper.h"
#include "platform/asset_catalog.h"

platform::Routine TableSet::load() {
  auto locations = platform::Assets::LoadResourceLocationsAsync(DATA_TABLE_LABEL);
  co_await locations;
  if (locations.Status() == platform::AsyncOperationStatus::Failed) {
    LogUtil::LogError(locations.Error());
    platform::Assets::Release(locations);
    if (onLoadFailed) onLoadFailed("Table load fail(1)");
    co_return;
  }
  std::vector<platform::ResourceLocation> found = locations.Result();
  platform::Assets::Release(locations);
  // Runs only once the locations are known, so a failure before this point leaves the earlier
  // tables in place. The count must be read before the list is moved away below.
  Reset(found.size());

  auto assets = platform::Assets::LoadAssetsAsync<ITableAsset>(std::move(found));
  co_await assets;

  TableAssetHelper::AllocBuffer();
  // The result is in address order, so the winner of a duplicate is the same on every run.
  for (ITableAsset* asset : assets.Result()) {
    // Must finish before Register, which reads the failed key count and takes the table out of the
    // asset.
    co_await asset->InitializeRoutine();
    Register(*asset);
  }
  TableAssetHelper::ClearBuffer();

  if (assets.Status() == platform::AsyncOperationStatus::Failed) {
    LogUtil::LogError(assets.Error());
    platform::Assets::Release(assets);
    if (onLoadFailed) onLoadFailed("Table load fail(2)");
    co_return;
  }
  // Registered tables were already taken over from their assets, so they outlive this release.
  platform::Assets::Release(assets);
  RunOnLoad();
}

uint64_t TableSet::NextStamp() {
  // One counter serves all sets, so two sets never share a stamp.
  static uint64_t last = 0;
  return ++last;
}

ITable* TableSet::FindTable(const std::type_info& type, TypeNameFn typeName) const {
  const auto it = index_.find(std::type_index(type));
  if (it == index_.end()) {
    // The name is built only on a miss, keeping successful lookups free of that work.
    const std::string name = typeName();
    LogUtil::LogError("not find table. " + name + " " + name);
    return nullptr;
  }
  return tables_[it->second].table.get();
}

ITable* TableSet::FindTableByData(const std::type_info& rowType, TypeNameFn typeName) const {
  const auto key = dataToTableKey_.find(std::type_index(rowType));
  if (key == dataToTableKey_.end()) {
    LogUtil::LogError("not find data to table key. " + typeName());
    return nullptr;
  }
  const auto it = index_.find(key->second.type);
  if (it == index_.end()) {
    LogUtil::LogError("not find table. " + key->second.name + " " + typeName());
    return nullptr;
  }
  return tables_[it->second].table.get();
}

void TableSet::Reset(size_t capacity) {
  stamp_ = NextStamp();
  // A second load starts from an empty registry: row types keep no mapping to tables that are gone.
  tables_.clear();
  index_.clear();
  dataToTableKey_.clear();
  tables_.reserve(capacity);
  index_.reserve(capacity);
  dataToTableKey_.reserve(capacity);
  failedCheckKeys_ = 0;
}

void TableSet::Register(ITableAsset& asset) {
  stamp_ = NextStamp();
  // Added before the null test, so an asset without a table still contributes its failures.
  failedCheckKeys_ += asset.FailedCheckKeyCount();
  ITable* table = asset.GetTable();
  if (!table) return;
  const std::type_index type(typeid(*table));
  const std::string name = core::TypeNameOf(typeid(*table));
  if (index_.contains(type)) {
    LogUtil::LogError("duplicated table key! key : " + name);
  } else {
    // The size before the push is the new table's position: the first gets 0.
    index_.emplace(type, tables_.size());
    tables_.push_back(Registered{type, name, asset.ReleaseTable()});
  }
  const std::type_index dataType = asset.GetDataType();
  // Checked apart from the table type: when two table types share a row type, both are registered,
  // but the row type leads to the first.
  if (dataToTableKey_.contains(dataType)) {
    LogUtil::LogError("duplicated table key! data key : " + asset.GetDataTypeName());
  } else {
    dataToTableKey_.emplace(dataType, TableKey{type, name});
  }
}

void TableSet::RunOnLoad() {
  for (Registered& registered : tables_) registered.table->OnLoad();
}

size_t TableSet::RowCount() const {
  size_t rows = 0;
  for (const Registered& registered : tables_) rows += registered.table->Count();
  return rows;
}

std::vector<std::string> TableSet::TableNames() const {
  std::vector<std::string> names;
  names.reserve(tables_.size());
  for (const Registered& registered : tables_) names.push_back(registered.name);
  return names;
}
