#pragma once
// How the server records meet JSON, shared by their readers and writers (included from .cpp files
// only). A record lists its members once, in a Describe overload that hands each member name and
// field to a visitor; the same list then reads and writes it. Both nlohmann::json and
// nlohmann::ordered_json are served: the ordered form keeps a document's member order in maps.
//
// Reading follows the engine's JSON reader: a text holding a number reads into a numeric field, a
// number into a text field gives its text, a member that is absent or null leaves its field alone.
// A value that fits none of that raises nlohmann's type or range error.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/invariant_number.h"

namespace Game::Network::Server::record_json {

template <class J>
concept Json = std::same_as<J, nlohmann::json> || std::same_as<J, nlohmann::ordered_json>;

// R is the record T, const or not: lets one Describe overload serve the reader and the writer.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

template <class T>
inline constexpr bool kIsIntegerVector = std::is_same_v<T, std::vector<int32_t>> || std::is_same_v<T, std::vector<int64_t>>;

template <class T>
inline constexpr bool kIsTextMap = false;
template <class T>
inline constexpr bool kIsTextMap<std::vector<std::pair<std::string, T>>> = true;

[[noreturn]] inline void TypeError(std::string_view expected, const nlohmann::json::value_t found) {
  const char* names[] = {"null", "object", "array", "string", "boolean", "number", "number", "number", "binary"};
  const auto index = static_cast<size_t>(found);
  throw nlohmann::json::type_error::create(
      302, "type must be " + std::string(expected) + ", but is " + (index < 9 ? names[index] : "discarded"),
      nullptr);
}

template <class I, class J>
I ReadInteger(const J& j) {
  if (j.is_number_unsigned()) {
    const auto value = j.template get<uint64_t>();
    if (!std::in_range<I>(value)) throw nlohmann::json::out_of_range::create(406, "number out of range", nullptr);
    return static_cast<I>(value);
  }
  if (j.is_number_integer()) {
    const auto value = j.template get<int64_t>();
    if (!std::in_range<I>(value)) throw nlohmann::json::out_of_range::create(406, "number out of range", nullptr);
    return static_cast<I>(value);
  }
  if (j.is_string()) {
    const auto& text = j.template get_ref<const std::string&>();
    if (const auto value = core::ParseInvariantInteger<I>(text)) return *value;
    if (core::ParseInvariantInteger<int64_t>(text) || core::ParseInvariantInteger<uint64_t>(text))
      throw nlohmann::json::out_of_range::create(406, "number out of range: " + text, nullptr);
  }
  TypeError("an integer", j.type());
}

template <class J>
bool ReadBool(const J& j) {
  if (j.is_boolean()) return j.template get<bool>();
  if (j.is_number_integer()) return j.template get<int64_t>() != 0;
  if (j.is_string()) {
    const auto& text = j.template get_ref<const std::string&>();
    std::string lower;
    for (const char c : text) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "true") return true;
    if (lower == "false") return false;
  }
  TypeError("a boolean", j.type());
}

template <class J>
std::string ReadText(const J& j) {
  if (j.is_string()) return j.template get<std::string>();
  if (j.is_number() || j.is_boolean()) return j.dump();
  TypeError("a string", j.type());
}

// Reads one value of type T (number, flag, text, list, text-keyed map or record) from j.
template <class T, Json J>
void Read(const J& j, T& out) {
  if constexpr (kIsOptional<T>) {
    typename T::value_type value{};
    Read(j, value);
    out = std::move(value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = ReadBool(j);
  } else if constexpr (std::is_integral_v<T>) {
    out = ReadInteger<T>(j);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = ReadText(j);
  } else if constexpr (kIsTextMap<T>) {
    if (!j.is_object()) TypeError("an object", j.type());
    T map;
    map.reserve(j.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
      map.emplace_back(it.key(), typename T::value_type::second_type{});
      Read(it.value(), map.back().second);
    }
    out = std::move(map);
  } else if constexpr (kIsVector<T>) {
    if (!j.is_array()) TypeError("an array", j.type());
    T list;
    list.reserve(j.size());
    for (const auto& element : j) Read(element, list.emplace_back());
    out = std::move(list);
  } else {
    from_json(j, out);  // a record
  }
}

// An ordered object is a vector of pairs with const keys: each time it grows it copies every value
// it holds, nested ones included. Sized once for its members, it never does.
template <Json J>
void ReserveMembers(J& object, size_t count) {
  if constexpr (std::same_as<J, nlohmann::ordered_json>) object.template get_ref<typename J::object_t&>().reserve(count);
}

template <Json J, class T>
J Write(const T& value) {
  if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    return J(value);
  } else if constexpr (kIsTextMap<T>) {
    J map = J::object();
    ReserveMembers(map, value.size());
    for (const auto& [key, entry] : value) map[key] = Write<J>(entry);
    return map;
  } else if constexpr (kIsIntegerVector<T>) {
    return J(value);  // the same numbers as one by one, made in one pass
  } else if constexpr (kIsVector<T>) {
    J list = J::array();
    list.template get_ref<typename J::array_t&>().reserve(value.size());
    for (const auto& element : value) list.push_back(Write<J>(element));
    return list;
  } else {
    J record;
    to_json(record, value);
    return record;
  }
}

// The visitor that fills fields from the members of an object. With `tolerant` a member that does
// not read leaves its field as it was, and the others still read.
template <Json J>
struct MemberReader {
  const J& object;
  bool tolerant = false;

  template <class T>
  void operator()(const char* name, T& field) const {
    const auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!tolerant) {
      Read(*it, field);
      return;
    }
    try {
      T value{};
      Read(*it, value);
      field = std::move(value);
    } catch (const nlohmann::json::exception&) {
    }
  }
};

// The visitor that writes every field that has a value. A record lists each member name once, so
// an ordered object takes the member at its end without looking for the name among the others.
template <Json J>
struct MemberWriter {
  J& object;

  template <class T>
  void operator()(const char* name, const T& field) const {
    if constexpr (kIsOptional<T>) {
      if (field) Put(name, Write<J>(*field));
    } else {
      Put(name, Write<J>(field));
    }
  }

  void Put(const char* name, J&& value) const {
    if constexpr (std::same_as<J, nlohmann::ordered_json>)
      object.template get_ref<typename J::object_t&>().emplace_back(name, std::move(value));
    else
      object[name] = std::move(value);
  }
};

// The visitor that counts the members a record lists.
struct MemberCounter {
  size_t& count;

  template <class T>
  void operator()(const char* /*name*/, const T& /*field*/) const {
    ++count;
  }
};

// A record that is itself a text-keyed map and has no member of its own.
template <class R>
concept MapRecord = requires { typename R::value_type; } &&
                    std::derived_from<R, std::vector<typename R::value_type>> &&
                    kIsTextMap<std::vector<typename R::value_type>>;

// A record from an object: absent members keep the record type's defaults. The record is built
// aside, so a failed read leaves r untouched.
template <class R, Json J>
void ReadRecord(const J& j, R& r) {
  if (!j.is_object()) TypeError("an object", j.type());
  R record{};
  if constexpr (MapRecord<R>) {
    Read(j, static_cast<std::vector<typename R::value_type>&>(record));
  } else {
    Describe(record, MemberReader<J>{j});
  }
  r = std::move(record);
}

template <class R, Json J>
void WriteRecord(J& j, const R& r) {
  if constexpr (MapRecord<R>) {
    j = Write<J>(static_cast<const std::vector<typename R::value_type>&>(r));
  } else {
    j = J::object();
    size_t members = 0;
    Describe(r, MemberCounter{members});
    ReserveMembers(j, members);
    Describe(r, MemberWriter<J>{j});
  }
}

}  // namespace Game::Network::Server::record_json

// The four JSON functions of a record that lists its members in a Describe overload.
#define RPG_RECORD_JSON(Record)                                                                   \
  void from_json(const nlohmann::json& j, Record& r) { record_json::ReadRecord(j, r); }          \
  void from_json(const nlohmann::ordered_json& j, Record& r) { record_json::ReadRecord(j, r); }  \
  void to_json(nlohmann::json& j, const Record& r) { record_json::WriteRecord(j, r); }           \
  void to_json(nlohmann::ordered_json& j, const Record& r) { record_json::WriteRecord(j, r); }
