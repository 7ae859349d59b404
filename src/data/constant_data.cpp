#include "data/constant_data.h"

#include <stdexcept>
#include <string_view>

#include "app/scenes/zelra_statics.h"
#include "core/invariant_number.h"
#include "core/log_util.h"

namespace {

std::string RemoveBraces(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '{' && c != '}') out.push_back(c);
  return out;
}

// Splits at each comma, empty parts kept.
std::vector<std::string> SplitParts(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

int32_t ToInt(const std::string& text) {
  if (auto value = core::ParseInvariantInteger<int32_t>(text)) return *value;
  throw std::invalid_argument("'" + text + "' is not a 32-bit integer");
}

float ToFloat(const std::string& text) {
  if (auto value = core::ParseInvariantFloat(text)) return *value;
  throw std::invalid_argument("'" + text + "' is not a number");
}

const std::string& Part(const std::vector<std::string>& parts, size_t index, const std::string& owner) {
  if (index >= parts.size()) throw std::out_of_range("the entry of " + owner + " is cut short");
  return parts[index];
}

template <class Dic, class K, class V>
void AddEntry(Dic& dic, const K& key, V value, const std::string& keyText) {
  if (!dic.try_emplace(key, std::move(value)).second) throw std::invalid_argument("the key " + keyText + " is given twice");
}

}  // namespace

std::optional<std::string> ConstantData::init(const std::string& id, const std::string& value_type, const std::string& value) {
  _id = id;
  _value_type = value_type;
  _value = value;
  try {
    if (value_type == "string") {
      // The getter returns the text itself.
    } else if (value_type == "int") {
      _value_int = ToInt(value);
    } else if (value_type == "float") {
      _value_float = ToFloat(value);
    } else if (value_type == "Dic_ItemGrade_Int") {
      const auto parts = SplitParts(RemoveBraces(value));
      for (size_t i = 0; i < parts.size(); i += 2) {
        const ItemGrade grade = ZELRA::ZELRAStatics::ConvertStringToType<ItemGrade>(parts[i]);
        AddEntry(value_dic_ItemGrade_int, grade, ToInt(Part(parts, i + 1, parts[i])), parts[i]);
      }
    } else if (value_type == "Dic_Int_String") {
      const auto parts = SplitParts(RemoveBraces(value));
      for (size_t i = 0; i < parts.size(); i += 2) {
        const int32_t key = ToInt(parts[i]);
        AddEntry(value_dic_int_string, key, Part(parts, i + 1, parts[i]), parts[i]);
      }
    } else if (value_type == "Array_int") {
      for (const std::string& part : SplitParts(value)) value_array_int.push_back(ToInt(part));
    } else if (value_type == "Dic_ItemGrade_IntArray4") {
      const auto parts = SplitParts(RemoveBraces(value));
      for (size_t i = 0; i < parts.size(); i += 5) {
        const ItemGrade grade = ZELRA::ZELRAStatics::ConvertStringToType<ItemGrade>(parts[i]);
        const auto start = static_cast<int32_t>(value_array_int.size());
        for (size_t k = 1; k <= 4; ++k) value_array_int.push_back(ToInt(Part(parts, i + k, parts[i])));
        AddEntry(value_dic_ItemGrade_int, grade, start, parts[i]);
      }
    }
  } catch (const std::exception& e) {
    LogUtil::LogError("convert error. id : " + id + " error : " + e.what());
    return std::string(e.what());
  }
  return std::nullopt;
}
