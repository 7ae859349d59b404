#pragma once
// Soundness of a JSON record reader: it reads or raises a JSON error with a reason; a record that
// read writes JSON that reads back into a record writing the same JSON.
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"

namespace fuzz {

// The document of the input, or nothing when the input is not JSON.
inline bool ParseDocument(std::string_view text, nlohmann::ordered_json& document) {
  document = nlohmann::ordered_json::parse(text, nullptr, false);
  return !document.is_discarded();
}

template <class T>
nlohmann::ordered_json Written(const T& record) {
  nlohmann::ordered_json j;
  to_json(j, record);
  return j;
}

// True when document read into a T (checked for its round trip); false on a reported error.
template <class T>
bool CheckRecord(const nlohmann::ordered_json& document, std::string_view name, T* out = nullptr) {
  T record{};
  try {
    from_json(document, record);
  } catch (const std::exception& e) {
    Check(*e.what() != '\0', "a failed record read gave no reason", name);
    return false;
  }
  const nlohmann::ordered_json first = Written(record);
  T again{};
  try {
    from_json(first, again);
  } catch (const std::exception& e) {
    Fail(std::string(name) + ": the written record does not read back (" + e.what() + ")", first.dump());
  }
  const nlohmann::ordered_json second = Written(again);
  if (first != second) Fail(std::string(name) + ": the record reads back different", first.dump() + "\n---\n" + second.dump());
  if (out) *out = std::move(record);
  return true;
}

}  // namespace fuzz
