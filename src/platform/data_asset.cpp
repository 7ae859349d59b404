/*
 * Non-template helpers behind the JSON reader and writer of data assets: they convert numbers with
 * range checks and raise the errors. AssetFormatError starts here without a location;
 * FromAssetJson adds field names and indexes on the way up, and ReadDataAsset wraps the result
 * with the address.
 */
#include "platform/data_asset.h"

namespace platform {

// The base is built first, so address is read for the message before it is moved from.
DataAssetError::DataAssetError(std::string address, const std::string& reason)
    : std::runtime_error("data asset \"" + address + "\": " + reason), address_(std::move(address)) {}

namespace detail {

void ThrowShape(std::string_view expected, const AssetJson& found) {
  throw AssetFormatError("expected " + std::string(expected) + ", found " + found.type_name());
}

// JSON has no NaN or infinities; they are written as the texts the float parser reads back.
AssetJson FloatToJson(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return value;
}

double FloatFromJson(const AssetJson& json) {
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  }
  ThrowShape("a number", json);
}

int64_t SignedFromJson(const AssetJson& json, int64_t min, int64_t max) {
  // The parser stores non-negative integers as unsigned, so only max matters here: 200 for an
  // int8_t exceeds 127 and throws below.
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    if (v <= static_cast<uint64_t>(max)) return static_cast<int64_t>(v);
  } else if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    if (v >= min && v <= max) return v;
  } else {
    ThrowShape("an integer", json);
  }
  throw AssetFormatError("integer " + json.dump() + " out of range");
}

uint64_t UnsignedFromJson(const AssetJson& json, uint64_t max) {
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    // A negative integer skips both branches and is reported as out of range, while 3.0 is a float
    // and fails as a wrong shape.
    if (v <= max) return v;
  } else if (!json.is_number_integer()) {
    ThrowShape("an integer", json);
  }
  throw AssetFormatError("integer " + json.dump() + " out of range");
}

}  // namespace detail

// Malformed text throws the JSON library's own parse error.
AssetJson ParseAssetText(std::string_view text) { return AssetJson::parse(text); }

}  // namespace platform
