/*
 * Converts chat records to and from JSON, the player's form building on the base form; absent or
 * null members leave a field unchanged.
 */
#include "net/chat_message.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

template <class T>
void ReadMember(const Json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it != j.end() && !it->is_null()) field = it->get<T>();
}

void RequireObject(const Json& j) {
  // Searching a non-object finds nothing, so without this check an array would pass as an empty
  // message.
  if (!j.is_object()) throw Json::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
}

}  // namespace

void to_json(Json& j, const ChatMessage& r) { j = Json{{"name", r.name}, {"message", r.message}}; }

void to_json(Json& j, const UserChatMessage& r) {
  // The cast picks the base overload; without it this would call itself.
  to_json(j, static_cast<const ChatMessage&>(r));
  j["userId"] = r.userId;
  j["rank"] = r.rank;
  j["sendTime"] = r.sendTime;
}

void from_json(const Json& j, ChatMessage& r) {
  RequireObject(j);
  ReadMember(j, "name", r.name);
  ReadMember(j, "message", r.message);
}

void from_json(const Json& j, UserChatMessage& r) {
  from_json(j, static_cast<ChatMessage&>(r));
  ReadMember(j, "userId", r.userId);
  ReadMember(j, "rank", r.rank);
  ReadMember(j, "sendTime", r.sendTime);
}
