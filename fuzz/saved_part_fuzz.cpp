// Each saved member record of the cloud-save document, picked by the input's first byte, read from
// the rest of the input; a record that reads writes back JSON that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/saved_part_records.h"
#include "record_check.h"
#include "targets.h"

namespace {

using namespace Game::Network::Server;
using Reader = bool (*)(const nlohmann::ordered_json&);

// Turns each record type into a plain function pointer: the lambda captures nothing, so it
// converts to Reader and unrelated types fit in one list. CheckRecord reports a failure under the
// type's own name, not under this label.
template <class T>
std::pair<std::string, Reader> Part(const char* name) {
  return {name, [](const nlohmann::ordered_json& document) { return fuzz::CheckRecord<T>(document, typeid(T).name()); }};
}

// Order matters: SavedPlayer in the seed writer puts an index into kSavedPartKeys in the first
// byte, so the two lists have to run in step.
const std::vector<std::pair<std::string, Reader>>& Parts() {
  static const std::vector<std::pair<std::string, Reader>> parts = {
      Part<PassiveSkillResponse>("passive"), Part<ActiveSkillReponse>("skill"), Part<UserPetDataForServer>("pet"),
      Part<HeroPurchaseDataResponse>("buy"), Part<ClearLevelResponse>("clearLev"), Part<MobKillResponse>("mobKill"),
      Part<HeroMissionResponse>("asgmt"), Part<AttendanceResponse>("attendance"),
      Part<HeroEventDataResponse>("evtProc"), Part<HeroEventInfoResponse>("evtProc item"),
      Part<HeroMissionPassDataResponse>("pass"), Part<HeroGuideQuestResponse>("guideQuest"),
      Part<HeroSlotOptionResponse>("eqSlot"), Part<HeroSlotOptionPresetResponse>("eqSlot preset"),
      Part<HeroMissionDailyResponse>("asgmt daily")};
  return parts;
}

// Runs during static initialisation, before any input. It compares counts, not order.
const bool kPartsMatchTheSeeds = [] {
  fuzz::Check(Parts().size() == fuzz::kSavedPartCount, "the part list and the seed writer disagree");
  return true;
}();

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no part to pick, and size - 1 would wrap.
  if (size == 0) return 0;
  const auto& parts = Parts();
  // With 15 parts, a first byte of 17 gives 17 % 15 = 2, "pet".
  const auto& part = parts[data[0] % parts.size()];
  nlohmann::ordered_json document;
  if (!fuzz::ParseDocument(fuzz::Text(data + 1, size - 1), document)) return 0;
  part.second(document);
  return 0;
}
