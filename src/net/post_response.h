#pragma once
// One mail post of the platform server's mailbox, with its rewards read from its content.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Item {
class RewardItemData;
}

class PostResponse {
 public:
  struct Content {
    std::string type;
    int32_t cnt = 0;
  };

  int32_t no = 0;
  std::string user_no;
  int32_t type = 0;
  std::string title;
  std::string sender;
  // A JSON array of Content.
  std::string content;
  int32_t taken = 0;
  std::string birth_time;
  std::string end_time;

  PostResponse();
  PostResponse(const PostResponse& other);
  PostResponse& operator=(const PostResponse& other);
  ~PostResponse();

  // One reward per content element, in order, built on first read and kept; none for no content.
  const std::vector<Item::RewardItemData>& Rewards();
  // The content read; none when it is empty.
  std::optional<std::vector<Content>> GetContents() const;
  // The same post: the same no and user_no.
  bool Equals(const PostResponse& other) const { return no == other.no && user_no == other.user_no; }

 private:
  std::optional<std::vector<Item::RewardItemData>> rewards;
};

void from_json(const nlohmann::ordered_json& j, PostResponse& r);
void to_json(nlohmann::ordered_json& j, const PostResponse& r);
void from_json(const nlohmann::ordered_json& j, PostResponse::Content& r);
void to_json(nlohmann::ordered_json& j, const PostResponse::Content& r);
