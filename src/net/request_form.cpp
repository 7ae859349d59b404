/*
 * Keeps request entries in a vector of pairs, so insertion order survives into the JSON. Lookups
 * scan from the front by key, and because the adding methods check for the key first, a form holds
 * no duplicates. ToJson and Dump walk the same entries, one building a value and the other text.
 */
#include "net/request_form.h"

#include <algorithm>

#include "core/json_text.h"

namespace {

// Templated on the container so that const and non-const callers share one linear scan and get the
// matching iterator type.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view key) {
  return std::find_if(entries.begin(), entries.end(), [key](const auto& entry) { return entry.first == key; });
}

}  // namespace

void RequestForm::Set(std::string_view key, Value value) {
  if (auto it = FindEntry(entries_, key); it != entries_.end())
    it->second = std::move(value);
  else
    entries_.emplace_back(std::string(key), std::move(value));
}

void RequestForm::SetFirst(std::string_view key, Value value) {
  // Erasing first keeps the key unique; the later insert at the front shifts the remaining entries
  // back by one.
  if (auto it = FindEntry(entries_, key); it != entries_.end()) entries_.erase(it);
  entries_.emplace(entries_.begin(), std::string(key), std::move(value));
}

bool RequestForm::Add(std::string_view key, Value value) {
  if (ContainsKey(key)) return false;
  entries_.emplace_back(std::string(key), std::move(value));
  return true;
}

void RequestForm::AddAll(const Value& object) {
  // Null, arrays and plain values are ignored, leaving the form unchanged.
  if (!object.is_object()) return;
  for (const auto& [key, value] : object.items()) Set(key, value);
}

void RequestForm::AddAll(Value&& object) {
  if (!object.is_object()) return;
  // Non-const items yield references into object, so the move empties the caller's values while
  // its keys stay.
  for (auto& [key, value] : object.items()) Set(key, std::move(value));
}

bool RequestForm::ContainsKey(std::string_view key) const { return FindEntry(entries_, key) != entries_.end(); }

const RequestForm::Value* RequestForm::Find(std::string_view key) const {
  const auto it = FindEntry(entries_, key);
  return it != entries_.end() ? &it->second : nullptr;
}

bool RequestForm::Remove(std::string_view key) {
  const auto it = FindEntry(entries_, key);
  if (it == entries_.end()) return false;
  entries_.erase(it);
  return true;
}

RequestForm::Value RequestForm::ToJson(std::string_view skipKey) const {
  Value json = Value::object();
  for (const auto& [key, value] : entries_)
    if (skipKey.empty() || key != skipKey) json[key] = value;
  return json;
}

std::string RequestForm::Dump(std::string_view skipKey) const {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : entries_) {
    // Skipped before the comma logic, so leaving out the first entry gives no leading comma: a, b,
    // c without a becomes {"b":..,"c":..}.
    if (!skipKey.empty() && key == skipKey) continue;
    if (!first) text += ',';
    first = false;
    core::AppendJsonString(text, key);
    text += ':';
    core::AppendJson(text, value);
  }
  text += '}';
  return text;
}

void RequestForm::Reset() {
  // The form holds its "record" list as JSON (a copy), so nothing of a shared list pool is left to
  // give back: clearing the mark and the entries is the whole reset.
  usingRecordPool = false;
  entries_.clear();
}
