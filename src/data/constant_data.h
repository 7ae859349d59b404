#pragma once
// One named constant of the game: a text key, a declared value type and the value, converted once on
// the data build into the typed field that its getters read.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/table_dictionaries.h"
#include "data/csv_data.h"
#include "platform/data_asset.h"

// The CSV row of the constants table: three text columns.
class OrgContantData {
 public:
  static constexpr CSVData CSV_DATA{"ConstantDataTable", "id"};

  std::string id;
  std::string value_type;
  std::string value;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &OrgContantData::id),
                           platform::Field("value_type", &OrgContantData::value_type),
                           platform::Field("value", &OrgContantData::value));
  }
};

class ConstantData {
 public:
  // Keeps the three texts and fills the typed field of the value type. A value that does not
  // convert logs "convert error. id : ..."; what was filled before the failure stays. Returns the
  // failure's message, or nothing when the value converted.
  std::optional<std::string> init(const std::string& id, const std::string& value_type, const std::string& value);

  const std::string& idx() const { return _id; }
  const std::string& value_type() const { return _value_type; }
  const std::string& value_string() const { return _value; }
  int32_t value_int() const { return _value_int; }
  float value_float() const { return _value_float; }

  Dic_ItemGrade_Int value_dic_ItemGrade_int;
  Dic_Int_String value_dic_int_string;
  std::vector<int32_t> value_array_int;

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("_id", &ConstantData::_id),
                           platform::Field("_value_type", &ConstantData::_value_type),
                           platform::Field("_value", &ConstantData::_value),
                           platform::Field("_value_int", &ConstantData::_value_int),
                           platform::Field("_value_float", &ConstantData::_value_float),
                           platform::Field("value_dic_ItemGrade_int", &ConstantData::value_dic_ItemGrade_int),
                           platform::Field("value_dic_int_string", &ConstantData::value_dic_int_string),
                           platform::Field("value_array_int", &ConstantData::value_array_int));
  }

 private:
  std::string _id;
  std::string _value_type;
  std::string _value;
  int32_t _value_int = 0;
  float _value_float = 0.0f;
};
