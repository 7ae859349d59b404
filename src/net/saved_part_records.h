#pragma once
// The records of the saved document's members, one per saved part of the hero. Plain data: the
// model's parts build them for a save and read them back at login. Absent members keep their
// defaults: no value for arrays, maps and records, 0 for numbers.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class HeroEventProgressInfo;

namespace Game::Network::Server {

// A JSON object keyed by texts (decimal ids, or "empty"), in the order it was written or read.
template <class T>
using RecordMap = std::vector<std::pair<std::string, T>>;

using IntArray = std::vector<int32_t>;
using LongArray = std::vector<int64_t>;
using IntArrays = std::vector<IntArray>;
using LongArrays = std::vector<LongArray>;

struct SkillResponse {
  std::optional<IntArrays> hold;
};

struct PassiveSkillResponse : SkillResponse {
  static constexpr const char* SAVEK_KEY = "passive";
};

struct ActiveSkillReponse : SkillResponse {
  static constexpr const char* SAVEK_KEY = "skill";
  std::optional<IntArray> slot;
};

struct UserPetDataForServer {
  static constexpr const char* SAVE_KEY = "pet";
  int32_t selected = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  std::optional<IntArray> get;
  std::optional<IntArray> level;
  int64_t candy = 0;
};

struct HeroPurchaseDataResponse {
  static constexpr const char* SAVE_KEY = "buy";
  std::optional<RecordMap<IntArray>> shop;
  std::optional<RecordMap<IntArray>> break_shop;
  std::optional<RecordMap<IntArray>> stone_shop;
};

struct ClearLevelResponse {
  std::optional<IntArray> chaosTower;
  std::optional<IntArray> chaosCurrent;
  std::optional<IntArray> cowRanch;
  std::optional<IntArray> dokkebe;
  std::optional<LongArray> goldCave;
  std::optional<std::vector<std::string>> dragon;
};

struct MobKillResponse {
  static constexpr const char* SAVE_KEY = "mobKill";
  int32_t boss = 0;
  std::optional<IntArray> mob;
  std::optional<IntArrays> book;
};

struct HeroMissionDailyResponse {
  int64_t finish = 0;
  std::optional<RecordMap<IntArray>> quest;
};

struct HeroMissionResponse {
  static constexpr const char* SAVE_KEY = "asgmt";
  std::optional<HeroMissionDailyResponse> daily;
  std::optional<RecordMap<int32_t>> repeat;
  std::optional<RecordMap<int32_t>> trophy;
};

struct AttendanceResponse {
  static constexpr const char* SAVE_KEY = "attendance";
  std::optional<LongArray> basic;
  std::optional<RecordMap<LongArray>> evt;
};

struct HeroEventInfoResponse {
  HeroEventInfoResponse() = default;
  // One event's progress in its saved form; the maps keep the model's order.
  explicit HeroEventInfoResponse(const HeroEventProgressInfo& progress);

  std::optional<RecordMap<int32_t>> item;
  std::optional<RecordMap<IntArray>> buy;
  std::optional<RecordMap<IntArray>> pass;
};

// A map by event id and nothing else.
struct HeroEventDataResponse : RecordMap<HeroEventInfoResponse> {
  static constexpr const char* SAVE_KEY = "evtProc";
};

struct HeroMissionPassDataResponse {
  static constexpr const char* SAVE_KEY = "pass";
  std::optional<IntArray> daily;
  std::optional<RecordMap<IntArray>> etc;
};

// A map by guide-quest group id and nothing else.
struct HeroGuideQuestResponse : RecordMap<IntArray> {
  static constexpr const char* SAVE_KEY = "guideQuest";
};

struct HeroSlotOptionPresetItemResponse {
  int32_t grade = 0;
  std::string stat;
  int32_t value = 0;
};

struct HeroSlotOptionPresetClassificationResponse {
  std::optional<std::vector<HeroSlotOptionPresetItemResponse>> current;
  std::optional<std::vector<HeroSlotOptionPresetItemResponse>> wait;
  std::optional<IntArray> listRand;
};

struct HeroSlotOptionPresetResponse {
  int32_t open = 0;
  std::optional<std::vector<HeroSlotOptionPresetClassificationResponse>> equip;
};

struct HeroSlotOptionResponse {
  static constexpr const char* SAVE_KEY = "eqSlot";
  int32_t select = 0;
  std::optional<RecordMap<HeroSlotOptionPresetResponse>> preset;
};

// JSON forms. Readers take what is present and leave the rest at its default; writers write every
// member that has a value.
void from_json(const nlohmann::json& j, SkillResponse& r);
void to_json(nlohmann::json& j, const SkillResponse& r);
void from_json(const nlohmann::json& j, PassiveSkillResponse& r);
void to_json(nlohmann::json& j, const PassiveSkillResponse& r);
void from_json(const nlohmann::json& j, ActiveSkillReponse& r);
void to_json(nlohmann::json& j, const ActiveSkillReponse& r);
void from_json(const nlohmann::json& j, UserPetDataForServer& r);
void to_json(nlohmann::json& j, const UserPetDataForServer& r);
void from_json(const nlohmann::json& j, HeroPurchaseDataResponse& r);
void to_json(nlohmann::json& j, const HeroPurchaseDataResponse& r);
void from_json(const nlohmann::json& j, ClearLevelResponse& r);
void to_json(nlohmann::json& j, const ClearLevelResponse& r);
void from_json(const nlohmann::json& j, MobKillResponse& r);
void to_json(nlohmann::json& j, const MobKillResponse& r);
void from_json(const nlohmann::json& j, HeroMissionDailyResponse& r);
void to_json(nlohmann::json& j, const HeroMissionDailyResponse& r);
void from_json(const nlohmann::json& j, HeroMissionResponse& r);
void to_json(nlohmann::json& j, const HeroMissionResponse& r);
void from_json(const nlohmann::json& j, AttendanceResponse& r);
void to_json(nlohmann::json& j, const AttendanceResponse& r);
void from_json(const nlohmann::json& j, HeroEventInfoResponse& r);
void to_json(nlohmann::json& j, const HeroEventInfoResponse& r);
void from_json(const nlohmann::json& j, HeroEventDataResponse& r);
void to_json(nlohmann::json& j, const HeroEventDataResponse& r);
void from_json(const nlohmann::json& j, HeroMissionPassDataResponse& r);
void to_json(nlohmann::json& j, const HeroMissionPassDataResponse& r);
void from_json(const nlohmann::json& j, HeroGuideQuestResponse& r);
void to_json(nlohmann::json& j, const HeroGuideQuestResponse& r);
void from_json(const nlohmann::json& j, HeroSlotOptionPresetItemResponse& r);
void to_json(nlohmann::json& j, const HeroSlotOptionPresetItemResponse& r);
void from_json(const nlohmann::json& j, HeroSlotOptionPresetClassificationResponse& r);
void to_json(nlohmann::json& j, const HeroSlotOptionPresetClassificationResponse& r);
void from_json(const nlohmann::json& j, HeroSlotOptionPresetResponse& r);
void to_json(nlohmann::json& j, const HeroSlotOptionPresetResponse& r);
void from_json(const nlohmann::json& j, HeroSlotOptionResponse& r);
void to_json(nlohmann::json& j, const HeroSlotOptionResponse& r);

// The same over nlohmann::ordered_json, which keeps a document's member order in the maps.
void from_json(const nlohmann::ordered_json& j, SkillResponse& r);
void to_json(nlohmann::ordered_json& j, const SkillResponse& r);
void from_json(const nlohmann::ordered_json& j, PassiveSkillResponse& r);
void to_json(nlohmann::ordered_json& j, const PassiveSkillResponse& r);
void from_json(const nlohmann::ordered_json& j, ActiveSkillReponse& r);
void to_json(nlohmann::ordered_json& j, const ActiveSkillReponse& r);
void from_json(const nlohmann::ordered_json& j, UserPetDataForServer& r);
void to_json(nlohmann::ordered_json& j, const UserPetDataForServer& r);
void from_json(const nlohmann::ordered_json& j, HeroPurchaseDataResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroPurchaseDataResponse& r);
void from_json(const nlohmann::ordered_json& j, ClearLevelResponse& r);
void to_json(nlohmann::ordered_json& j, const ClearLevelResponse& r);
void from_json(const nlohmann::ordered_json& j, MobKillResponse& r);
void to_json(nlohmann::ordered_json& j, const MobKillResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroMissionDailyResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroMissionDailyResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroMissionResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroMissionResponse& r);
void from_json(const nlohmann::ordered_json& j, AttendanceResponse& r);
void to_json(nlohmann::ordered_json& j, const AttendanceResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroEventInfoResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroEventInfoResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroEventDataResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroEventDataResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroMissionPassDataResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroMissionPassDataResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroGuideQuestResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroGuideQuestResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroSlotOptionPresetItemResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroSlotOptionPresetItemResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroSlotOptionPresetClassificationResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroSlotOptionPresetClassificationResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroSlotOptionPresetResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroSlotOptionPresetResponse& r);
void from_json(const nlohmann::ordered_json& j, HeroSlotOptionResponse& r);
void to_json(nlohmann::ordered_json& j, const HeroSlotOptionResponse& r);

// The key of the one entry that an empty saved map is written with.
inline constexpr const char* kEmptyMapKey = "empty";

// The saved form of a map of arrays: an empty map becomes the single entry "empty" holding
// `length` zeros, so the member is still written; a map with entries is returned as it is.
template <class Element>
RecordMap<std::vector<Element>> EmptyMarked(RecordMap<std::vector<Element>> map, std::size_t length) {
  if (map.empty()) map.emplace_back(kEmptyMapKey, std::vector<Element>(length, Element{}));
  return map;
}

}  // namespace Game::Network::Server
