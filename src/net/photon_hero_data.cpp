/*
 * Converts a hero record to and from JSON, with one writer and one reader template serving both
 * the sorted and the insertion-ordered nlohmann types. The reader accepts missing members, raises
 * an error for the wrong kinds it checks, and hands over the record only when all of it has been
 * read.
 */
#include "net/photon_hero_data.h"

#include <string>

#include <nlohmann/json.hpp>

#include "core/invariant_number.h"
#include "net/record_json.h"

namespace Game::Network::Server {

namespace {

template <record_json::Json J>
void Write(J& j, const PhotonHeroData& r) {
  j = J::object();
  j["userId"] = r.userId;
  j["level"] = r.level;
  j["portrait"] = r.portrait;
  j["costume"] = r.costume;
  j["equipTitle"] = r.equipTitle;
  J equip = J::array();
  // An empty slot is written as null rather than skipped, since the position in the array tells
  // which slot an entry belongs to.
  for (const auto& entry : r.equip) equip.push_back(entry ? J(*entry) : J(nullptr));
  j["equip"] = std::move(equip);
  J stat = J::object();
  // JSON keys are texts, so code 12 becomes "12"; if a code occurs twice, the later value wins.
  for (const auto& [code, value] : r.stat) stat[std::to_string(code)] = value;
  j["stat"] = std::move(stat);
}

template <record_json::Json J>
void ReadInto(const J& j, PhotonHeroData& out) {
  if (!j.is_object()) record_json::TypeError("an object", j.type());
  // Filled aside and moved out at the end, so an error midway leaves the caller's record
  // untouched.
  PhotonHeroData r;
  const auto member = [&j](const char* name) -> const J* {
    const auto it = j.find(name);
    // A null member counts as missing and keeps its default.
    return it == j.end() || it->is_null() ? nullptr : &*it;
  };
  if (const J* v = member("userId")) record_json::Read(*v, r.userId);
  if (const J* v = member("level")) record_json::Read(*v, r.level);
  if (const J* v = member("portrait")) record_json::Read(*v, r.portrait);
  if (const J* v = member("costume")) record_json::Read(*v, r.costume);
  if (const J* v = member("equipTitle")) record_json::Read(*v, r.equipTitle);
  if (const J* v = member("equip")) {
    if (!v->is_array()) record_json::TypeError("an array", v->type());
    r.equip.reserve(v->size());
    for (const J& entry : *v) {
      auto& slot = r.equip.emplace_back();
      // The slot is added before the null check, so [null, [5]] gives an empty slot 0 and {5} in
      // slot 1.
      if (!entry.is_null()) record_json::Read(entry, slot.emplace());
    }
  }
  if (const J* v = member("stat")) {
    if (!v->is_object()) record_json::TypeError("an object", v->type());
    r.stat.reserve(v->size());
    for (auto it = v->begin(); it != v->end(); ++it) {
      const std::optional<int32_t> code = core::ParseInvariantInteger<int32_t>(it.key());
      // Skipped before its value is looked at, so a bad key never raises an error, whatever it
      // holds.
      if (!code) continue;
      if (!it.value().is_number()) record_json::TypeError("a number", it.value().type());
      r.stat.emplace_back(*code, it.value().template get<double>());
    }
  }
  out = std::move(r);
}

}  // namespace

void to_json(nlohmann::json& j, const PhotonHeroData& r) { Write(j, r); }
void to_json(nlohmann::ordered_json& j, const PhotonHeroData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, PhotonHeroData& r) { ReadInto(j, r); }
void from_json(const nlohmann::ordered_json& j, PhotonHeroData& r) { ReadInto(j, r); }

}  // namespace Game::Network::Server
