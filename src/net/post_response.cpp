/*
 * Converts a mailbox post to and from JSON and turns its content text into rewards. The content is
 * itself JSON kept as a string, so it is parsed separately: GetContents parses it on every call,
 * while Rewards does so once and keeps the result.
 */
#include "net/post_response.h"

#include <nlohmann/json.hpp>

#include "core/log_util.h"
#include "model/items/reward_item_data.h"

using json = nlohmann::ordered_json;

// Defaulted here rather than in the header, where RewardItemData is only declared and the vector
// of them could not be copied or destroyed.
PostResponse::PostResponse() = default;
PostResponse::PostResponse(const PostResponse& other) = default;
PostResponse& PostResponse::operator=(const PostResponse& other) = default;
PostResponse::~PostResponse() = default;

std::optional<std::vector<PostResponse::Content>> PostResponse::GetContents() const {
  if (content.empty()) return std::nullopt;
  try {
    // One malformed element makes the whole read fail; no partial list is returned.
    return json::parse(content).get<std::vector<Content>>();
  } catch (const json::exception& e) {
    LogUtil::LogError(std::string("PostResponse content does not read : ") + e.what());
    return std::nullopt;
  }
}

const std::vector<Item::RewardItemData>& PostResponse::Rewards() {
  if (!rewards) {
    // Filled before the read, so empty or unreadable content is also remembered as no rewards and
    // is not parsed again. Changing content afterwards does not rebuild the list.
    rewards.emplace();
    if (const std::optional<std::vector<Content>> contents = GetContents())
      for (const Content& each : *contents) rewards->emplace_back(each.type, each.cnt);
  }
  return *rewards;
}

void from_json(const json& j, PostResponse::Content& r) {
  // An absent key takes the default, so {"type":"a"} gives a count of 0; a value of the wrong type
  // throws, which GetContents catches.
  r.type = j.value("type", std::string());
  r.cnt = j.value("cnt", 0);
}

void to_json(json& j, const PostResponse::Content& r) { j = json{{"type", r.type}, {"cnt", r.cnt}}; }

void from_json(const json& j, PostResponse& r) {
  // Starting from a fresh post also drops rewards kept from earlier content.
  r = PostResponse();
  r.no = j.value("no", 0);
  r.user_no = j.value("user_no", std::string());
  r.type = j.value("type", 0);
  r.title = j.value("title", std::string());
  r.sender = j.value("sender", std::string());
  r.content = j.value("content", std::string());
  r.taken = j.value("taken", 0);
  r.birth_time = j.value("birth_time", std::string());
  r.end_time = j.value("end_time", std::string());
}

void to_json(json& j, const PostResponse& r) {
  j = json{{"no", r.no},       {"user_no", r.user_no}, {"type", r.type},         {"title", r.title},
           {"sender", r.sender}, {"content", r.content}, {"taken", r.taken},     {"birth_time", r.birth_time},
           {"end_time", r.end_time}};
}
