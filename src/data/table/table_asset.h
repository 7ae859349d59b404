#pragma once
// Table assets: the stored rows of one table, each with its asset key and check key, and the
// routine that fills the table from them at load. The import from CSV runs on the data build only.
#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "core/type_name.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset_helper.h"
#include "data/table/table_integrity.h"
#include "platform/asset.h"
#include "platform/asset_json_text.h"
#include "platform/data_asset.h"
#include "platform/routine.h"
#include "platform/text_asset.h"

// How the loader and the data build drive any table asset. The data build fills the row list from
// CSV through the importers of data/table/table_import.h; the game only reads stored assets.
class ITableAsset {
 public:
  virtual ~ITableAsset() = default;

  // Fills the table in one go (the data build's path).
  virtual void Initialize() = 0;
  // Fills the table over several frames.
  virtual platform::Routine InitializeRoutine() = 0;
  virtual ITable* GetTable() = 0;
  // Hands the filled table to its new owner; the asset keeps none afterwards.
  virtual std::unique_ptr<ITable> ReleaseTable() = 0;
  virtual void UpdateCheckKeys() = 0;
  virtual std::type_index GetDataType() const = 0;
  virtual std::string GetDataTypeName() const = 0;

  // The address of the CSV text that the data build imports (the CSV row type's marker).
  virtual std::string_view CsvAddress() const = 0;
  virtual size_t RowCount() const = 0;
  // Rows whose check key failed in the last fill.
  virtual size_t FailedCheckKeyCount() const = 0;
  // The asset as stored.
  virtual std::string WriteAssetText() = 0;
  // Reads the stored text without the JSON document; false, with no rows, on a text it leaves to
  // the document.
  virtual bool TryReadAssetText(std::string_view text) = 0;
};

// One row entry of a table asset, stored as "n", "d", "c".
template <class TData>
struct DataWithCheckKey {
  std::string n;                // the key in readable form; not used for lookup
  std::shared_ptr<TData> d;     // the row
  std::string c;                // check key, 32 lowercase hex digits
};

namespace table_asset_detail {

template <class T>
concept HasSerializationHooks = std::is_base_of_v<platform::ISerializationCallbackReceiver, T>;

template <class T>
void BeforeSerialize(T& row) {
  if constexpr (HasSerializationHooks<T>) row.OnBeforeSerialize();
}

template <class T>
void AfterDeserialize(T& row) {
  if constexpr (HasSerializationHooks<T>) row.OnAfterDeserialize();
}

}  // namespace table_asset_detail

template <class TData, class TTable>
class TableAsset : public platform::Asset, public ITableAsset {
 public:
  using DataType = TData;
  using TableType = TTable;
  using Entry = DataWithCheckKey<TData>;

  static constexpr int DEFAULT_SAME_FRAME_LOAD_COUNT = 300;

  void Initialize() override {
    PrepareTable();
    for (Entry& entry : list) AddEntry(entry);
  }

  ITable* GetTable() override { return table.get(); }
  std::unique_ptr<ITable> ReleaseTable() override { return std::move(table); }
  std::type_index GetDataType() const override { return typeid(TData); }
  std::string GetDataTypeName() const override { return core::TypeName<TData>(); }
  size_t RowCount() const override { return list.size(); }
  size_t FailedCheckKeyCount() const override { return failedCheckKeys_; }

  // The check-key test: the stored key equals the key of the row as it is now (MakeCheckKey(row),
  // compared without making the key's text).
  bool IsAvaliable(Entry& entry) {
    if (!entry.d) return false;
    table_asset_detail::BeforeSerialize(*entry.d);
    return TableAssetHelper::IsCheckKey(entry.c, GetDataString(*entry.d), TableIntegrity::e(), TableIntegrity::TABLE_KEY());
  }

  // Runs the row's before-serialise hook, then keys its row string.
  std::string MakeCheckKey(TData& row) {
    table_asset_detail::BeforeSerialize(row);
    return MakeCheckKey(GetDataString(row));
  }

  static std::string MakeCheckKey(std::string_view dataString) {
    return TableAssetHelper::MakeCheckKey(dataString, TableIntegrity::e(), TableIntegrity::TABLE_KEY());
  }

  // Rows added per frame by InitializeRoutine.
  virtual int SameFrameLoadCount() const { return DEFAULT_SAME_FRAME_LOAD_COUNT; }

  platform::Routine InitializeRoutine() override {
    PrepareTable();
    int remaining = SameFrameLoadCount();
    for (size_t i = 0; i < list.size(); ++i) {
      AddEntry(list[i]);
      if (--remaining == 0) {
        remaining = SameFrameLoadCount();
        co_await platform::NextFrame{};
      }
    }
  }

  void UpdateCheckKeys() override {
    for (Entry& entry : list) {
      if (!entry.d) continue;
      entry.c = MakeCheckKey(*entry.d);
    }
  }

  std::string_view CsvAddress() const override {
    if constexpr (HasCSVData<TData>) return CSVData(TData::CSV_DATA).TableAddress;
    else return {};
  }

  // The stored text is read directly into the rows; a text that the direct reader does not take is
  // read through the document, which gives the same rows or the error.
  void ReadAssetText(std::string_view text) override {
    if (platform::DirectAssetJson()) {
      try {
        if (TryReadAssetText(text)) return;
      } catch (const std::exception&) {
        // An after-deserialise step threw: the document read below throws it in its own way.
      }
    }
    ReadAsset(platform::ParseAssetText(text));
  }

  void ReadAsset(const platform::AssetJson& json) override {
    if (!json.is_object()) throw platform::AssetFormatError("expected an object, found " + std::string(json.type_name()));
    list.clear();
    const auto it = json.find("list");
    if (it == json.end()) return;
    if (!it->is_array()) throw platform::AssetFormatError("list: expected an array, found " + std::string(it->type_name()));
    list.reserve(it->size());
    for (size_t i = 0; i < it->size(); ++i) {
      const platform::AssetJson& item = (*it)[i];
      try {
        if (!item.is_object()) throw platform::AssetFormatError("expected an object, found " + std::string(item.type_name()));
        Entry entry;
        entry.d = std::make_shared<TData>();
        if (const auto n = item.find("n"); n != item.end()) platform::FromAssetJson(*n, entry.n);
        if (const auto d = item.find("d"); d != item.end()) platform::FromAssetJson(*d, *entry.d);
        if (const auto c = item.find("c"); c != item.end()) platform::FromAssetJson(*c, entry.c);
        list.push_back(std::move(entry));
      } catch (const platform::AssetFormatError& e) {
        throw platform::AssetFormatError("list[" + std::to_string(i) + "]: " + e.what());
      }
    }
  }

  // ReadAsset(parse(text)) without the document.
  bool TryReadAssetText(std::string_view text) override {
    list.clear();
    // One entry per line as written; the count only sizes the list.
    list.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')));
    platform::AssetJsonReader in(text);
    bool sawList = false;
    const bool ok = in.ReadObject([&](std::string_view key) {
      if (key != "list") return in.SkipValue();
      if (std::exchange(sawList, true)) return false;
      return in.ReadArray([&] { return TryReadEntry(in); });
    }) && in.Finish();
    if (!ok) list.clear();
    return ok;
  }

  // One entry per line, so a built asset reads and diffs row by row.
  std::string WriteAssetText() override {
    std::string text = "{\"list\":[";
    for (size_t i = 0; i < list.size(); ++i) {
      Entry& entry = list[i];
      platform::AssetJson item = platform::AssetJson::object();
      item["n"] = entry.n;
      item["d"] = entry.d ? platform::ToAssetJson(*entry.d) : platform::AssetJson();
      item["c"] = entry.c;
      text += i == 0 ? "\n" : ",\n";
      text += item.dump();
    }
    text += "\n]}\n";
    return text;
  }

  // The serialised row list, in asset order.
  std::vector<Entry> list;
  // The table built from `list` at load.
  std::unique_ptr<TTable> table;

  virtual std::unique_ptr<TTable> CreateTable(int capacity) = 0;
  // The row's integer key.
  virtual int32_t GetKey(TData& row) = 0;
  // The key in readable form; by default the integer key in decimal.
  virtual std::string GetAssetKey(TData& row) { return std::to_string(GetKey(row)); }
  // The text hashed into the check key; by default the row as compact JSON.
  virtual std::string GetDataString(TData& row) { return platform::AssetJsonText(row); }

 protected:
  // Empties the table, or makes it with the number of entries as capacity.
  void PrepareTable() {
    failedCheckKeys_ = 0;
    if (table) table->Clear();
    else table = CreateTable(static_cast<int>(list.size()));
  }

  // Tests one entry and adds its row unless its key is taken; the row is used even when its
  // check key fails.
  void AddEntry(Entry& entry) {
    if (!entry.d) return;
    if (!IsAvaliable(entry)) {
      ++failedCheckKeys_;
      LogUtil::LogWarning("유효하지 않은 데이터 입니다." + name() + " key:" + std::to_string(GetKey(*entry.d)) +
                          " c:" + entry.c);
    }
    const int32_t key = GetKey(*entry.d);
    if (!table->TryAdd(key, entry.d)) {
      LogUtil::LogWarning(core::TypeNameOf(typeid(*this)) + " duplicatedKey! key[" + std::to_string(key) + "]");
    }
  }

 private:
  bool TryReadEntry(platform::AssetJsonReader& in) {
    Entry entry;
    entry.d = std::make_shared<TData>();
    bool n = false, d = false, c = false;
    // Written in the order n, d, c.
    const auto expect = [&]() -> std::string_view { return !n ? "n" : !d ? "d" : !c ? "c" : ""; };
    const bool ok = in.ReadObject(expect, [&](std::string_view key) {
      if (key == "n") return !std::exchange(n, true) && platform::TryReadAssetJson(in, entry.n);
      if (key == "d") return !std::exchange(d, true) && platform::TryReadAssetJson(in, *entry.d);
      if (key == "c") return !std::exchange(c, true) && platform::TryReadAssetJson(in, entry.c);
      return in.SkipValue();
    });
    if (!ok) return false;
    list.push_back(std::move(entry));
    return true;
  }

  size_t failedCheckKeys_ = 0;
};

// The interface of an origin row: the CSV row of a table whose stored rows differ from it.
template <class TTableData>
class IOriginTableData {
 public:
  virtual ~IOriginTableData() = default;
  // The stored row made from this CSV row, or null to drop it.
  virtual std::shared_ptr<TTableData> ToData() = 0;
  // The origin check string of a stored row.
  virtual std::string GetDataCheckString(TTableData& data) = 0;
};

// Builds origin check strings: {"b": row, "ex_<name>": value, ...}, keys in insertion order.
class IOriginTableDataExtension {
 public:
  struct ExtraValue {
    // Null for a value without a name, which is filed under "ex_".
    std::optional<std::string> name;
    platform::AssetJson value;
  };

  // A null row gives "{}". Booleans go in as 1 or 0; a name met again keeps its first value.
  template <class T>
  static std::string GetJsonStringCommmon(T* data, const std::vector<ExtraValue>& obscuredValues) {
    if (!data) return "{}";
    if (platform::DirectAssetJson()) {
      // The text the map below would give, written directly.
      std::string text;
      text.reserve(256);
      text += "{\"b\":";
      platform::AppendAssetJson(text, *data);
      AppendExtraValues(text, obscuredValues);
      text += '}';
      return text;
    }
    platform::AssetJson& map = dataStringDic();
    map = platform::AssetJson::object();
    map["b"] = platform::ToAssetJson(*data);
    AddExtraValues(map, obscuredValues);
    std::string text = map.dump();
    map = platform::AssetJson::object();
    return text;
  }

 private:
  static void AddExtraValues(platform::AssetJson& map, const std::vector<ExtraValue>& obscuredValues);
  // The extra values as AddExtraValues puts them in the map, written after the row.
  static void AppendExtraValues(std::string& text, const std::vector<ExtraValue>& obscuredValues);
  // One map reused for every check string; emptied before and after each.
  static platform::AssetJson& dataStringDic();
};

// A table asset whose CSV rows are origin rows, turned into stored rows by ToData().
template <class TData, class TTable, class TOriginData>
class TableAssetHasConvertClass : public TableAsset<TData, TTable> {
 public:
  using Entry = typename TableAsset<TData, TTable>::Entry;
  using OriginType = TOriginData;

  std::string_view CsvAddress() const override {
    if constexpr (HasCSVData<TOriginData>) return CSVData(TOriginData::CSV_DATA).TableAddress;
    else return {};
  }

  std::string GetDataString(TData& row) override { return checker.GetDataCheckString(row); }

 protected:
  // Used only for check strings.
  TOriginData checker;
};

// A table asset keyed by one integer member of its row, with the table made at the row count. The
// base is the plain asset or a converting one.
template <class TData, class TTable, auto KeyMember, class TBase = TableAsset<TData, TTable>>
class KeyedTableAsset : public TBase {
 public:
  std::unique_ptr<TTable> CreateTable(int capacity) override { return std::make_unique<TTable>(capacity); }
  int32_t GetKey(TData& row) override { return row.*KeyMember; }
};

// A converting table asset whose conversion may refuse a row (ToData throws RowImportError): the
// data build's import then stops at that row and leaves the asset's rows as they were.
template <class TData, class TTable, class TOriginData>
class TableAssetHasCheckedConvertClass : public TableAssetHasConvertClass<TData, TTable, TOriginData> {
 public:
  static constexpr bool CHECKED_CONVERT = true;
};
