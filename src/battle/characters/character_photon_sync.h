#pragma once
// A hero's room synchronisation over its view. On the player's own hero it writes, at every
// serialisation tick of the rooms service, its position when it moved away from where its last
// action started and every action started since the last tick. On the copies of other players'
// heroes it reads that stream, starts the received actions through the copy's action controller
// and glides the copy toward the received positions once per frame.
//
// One tick's stream: an integer N, then N = 0 nothing; N = 1 one position; N = 3k k triplets in
// the order the actions started: the start position, the action type, the action data as JSON.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/combat/action_data_json.h"
#include "battle/combat/character_action_type.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_stream.h"

class Character;
class CharacterActionController;
namespace platform {
class RoomView;
}

class CharacterPhotonSync : public platform::Component, public platform::IRoomObserver {
 public:
  // Below this squared distance two positions are the same (the engine's vector equality).
  static constexpr float POSITION_TOLERANCE = 9.9999994e-11f;

  CharacterPhotonSync() = default;
  // A copy (a template instantiated) finds its own links when it wakes.
  CharacterPhotonSync(const CharacterPhotonSync& other) : Component(other) {}

  // Stores the id on the view; 0 disables the component, another id enables a disabled one.
  void SetViewID(int32_t viewID);
  int32_t ViewID() const;

  // Queues one started action for the next tick; only on the player's own hero in a room.
  template <class T>
  void SendStartAction(CharacterActionType actionType, const T& actionData);
  // The JSON text of an action data record, and one read back: a text that yields no T logs
  // "DeserializeObject fail!!! type: {0} jsonString: {1}" and gives a T at its defaults.
  template <class T>
  static std::string SerializeActionData(const T& actionData);
  template <class T>
  static T DeserializeActionData(const std::string& json);
  // Replays one received action on the copy.
  void OnStartAction(int32_t action, platform::Vector3 position, const std::string& actionDataJson);

  // A copy's per-frame step over deltaTime seconds: the glide toward lastPosition. Nothing on
  // the owner's side, outside a room or while the copy walks to a position.
  void FollowStep(float deltaTime);

  // The view's tick: written on the owner's side, read on the others'.
  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo& info) override;

  Character* character = nullptr;
  CharacterActionController* actionController = nullptr;
  platform::RoomView* view = nullptr;
  // Outgoing entries queued since the last tick.
  std::vector<platform::RoomValue> streamBuffer;
  bool isFirstFrame = false;
  // Writer: where the last sent action started. Reader: where the copy heads.
  platform::Vector3 lastPosition;
  // Reader: the gap to cover per serialisation interval.
  float distance = 0.0f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Update() override;
  // The owner's side may queue: a view with an id that is the local player's.
  bool CanSend() const;
  void Queue(CharacterActionType actionType, std::string actionDataJson);
  void Write(platform::RoomStream& stream);
  void Read(platform::RoomStream& stream);
  // The character's logical position set and applied to its node.
  void PlaceAt(platform::Vector3 position);
  // The serialisation rate of the view's client (ticks per second).
  int Rate() const;
};

template <class T>
void CharacterPhotonSync::SendStartAction(CharacterActionType actionType, const T& actionData) {
  if (!CanSend()) return;
  Queue(actionType, SerializeActionData(actionData));
}

template <class T>
std::string CharacterPhotonSync::SerializeActionData(const T& actionData) {
  if constexpr (requires { ActionDataJson(actionData); }) {
    return ActionDataJson(actionData);
  } else {
    nlohmann::ordered_json json = actionData;
    return json.dump();
  }
}

template <class T>
T CharacterPhotonSync::DeserializeActionData(const std::string& json) {
  T data{};
  if constexpr (requires { ReadActionDataJson(json, data); }) {
    if (ReadActionDataJson(json, data)) return data;
  } else {
    try {
      from_json(nlohmann::json::parse(json), data);
      return data;
    } catch (const nlohmann::json::exception&) {
    }
  }
  LogUtil::LogError("DeserializeObject fail!!! type: " + core::TypeName<T>() + " jsonString: " + json);
  return T{};
}
