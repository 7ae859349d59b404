/*
 * Carries a hero's actions and position from the owner's object to its copies. On the owner,
 * started actions pile up in streamBuffer until the serialisation tick, when Write sends a count,
 * then the values, and empties the buffer. On a copy, Read takes the tick apart, passes each
 * action to OnStartAction and leaves the newest position in lastPosition, which Update approaches
 * between ticks. OnEnable prepares this shared state again for each new life of a pooled object.
 */
#include "battle/characters/character_photon_sync.h"

#include <variant>

#include "battle/characters/character.h"
#include "battle/combat/character_action_controller.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "platform/time.h"

namespace {

using platform::RoomValue;
using platform::Vector3;
using Act = CharacterActionType;

bool SamePosition(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < CharacterPhotonSync::POSITION_TOLERANCE; }

// From (0, 0, 0) toward (3, 4, 0) the length is 5, so a step of 2 gives (1.2, 1.6, 0). A step of 5
// or more lands exactly on the target, and the zero test keeps a negative step from dividing by
// zero.
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
  const Vector3 gap = target - current;
  const float length = gap.magnitude();
  if (length <= maxDistanceDelta || length == 0.0f) return target;
  return current + gap / length * maxDistanceDelta;
}

}  // namespace

// Fills only links that are still null, so links set beforehand stay and OnEnable can call it
// again.
void CharacterPhotonSync::Awake() {
  platform::SceneNode* own = node();
  if (own == nullptr) return;
  if (character == nullptr) character = own->GetComponent<Character>();
  if (actionController == nullptr) actionController = own->GetComponentInChildren<CharacterActionController>(true);
  if (view == nullptr) view = own->GetComponent<platform::RoomView>();
}

void CharacterPhotonSync::OnEnable() {
  // Components added after this one on a live node are found now.
  if (character == nullptr || actionController == nullptr || view == nullptr) Awake();
  // Makes the next Write send a position even if the hero stands still, and the next Read place
  // the copy at once. Entries left from an earlier life are dropped with the buffer.
  isFirstFrame = true;
  streamBuffer.clear();
  // A pooled hero keeps the last life's target otherwise: a copy whose owner stands still would
  // be put there (or at the origin) by its first read.
  if (character != nullptr) lastPosition = character->LocalPosition();
  if (ViewID() == 0) SetEnabled(false);
}

void CharacterPhotonSync::SetViewID(int32_t viewID) {
  // The id must reach the view before the component is enabled: OnEnable reads it back and
  // disables the component again when it is 0.
  if (view != nullptr) view->SetViewID(viewID);
  if (viewID == 0)
    SetEnabled(false);
  else if (!enabled())
    SetEnabled(true);
}

int32_t CharacterPhotonSync::ViewID() const { return view != nullptr ? view->ViewID() : 0; }

bool CharacterPhotonSync::CanSend() const { return view != nullptr && view->ViewID() != 0 && view->IsMine(); }

int CharacterPhotonSync::Rate() const {
  // Without a client the rate is 0, which makes the step in FollowStep 0 and leaves the copy where
  // it is.
  const platform::RoomClient* client = view != nullptr ? view->Client() : nullptr;
  return client != nullptr ? client->SerializationRate() : 0;
}

void CharacterPhotonSync::Queue(CharacterActionType actionType, std::string actionDataJson) {
  const Vector3 position = character != nullptr ? character->LocalPosition() : Vector3{};
  lastPosition = position;
  // Read splits the values by three and takes them in this order, so two queued actions must give
  // exactly 6 values.
  streamBuffer.emplace_back(position);
  streamBuffer.emplace_back(static_cast<int32_t>(actionType));
  streamBuffer.emplace_back(std::move(actionDataJson));
}

void CharacterPhotonSync::OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo&) {
  if (!enabled() || ViewID() == 0) return;
  if (stream.IsWriting())
    Write(stream);
  else
    Read(stream);
}

void CharacterPhotonSync::Write(platform::RoomStream& stream) {
  // Queued actions carry their own positions, so a bare one is added only to an empty buffer.
  // lastPosition is not updated here: a hero away from its last action's start sends its position
  // on each tick without actions.
  if (streamBuffer.empty() && character != nullptr) {
    const Vector3 position = character->LocalPosition();
    if (isFirstFrame || !SamePosition(position, lastPosition)) streamBuffer.emplace_back(position);
  }
  // The count goes out even when it is 0, because Read expects it first in every tick.
  stream.SendNext(static_cast<int32_t>(streamBuffer.size()));
  for (RoomValue& value : streamBuffer) stream.SendNext(std::move(value));
  streamBuffer.clear();
  isFirstFrame = false;
}

void CharacterPhotonSync::Read(platform::RoomStream& stream) {
  const RoomValue* count = stream.ReceiveNext();
  const int32_t* n = count != nullptr ? std::get_if<int32_t>(count) : nullptr;
  if (n == nullptr) {
    LogUtil::LogWarning("CharacterPhotonSync: a tick without its count, view " + std::to_string(ViewID()));
  } else if (*n == 1) {
    const RoomValue* value = stream.ReceiveNext();
    if (const Vector3* position = value != nullptr ? std::get_if<Vector3>(value) : nullptr)
      lastPosition = *position;
    else
      LogUtil::LogWarning("CharacterPhotonSync: a position was announced and did not come, view " +
                          std::to_string(ViewID()));
  } else if (*n > 2) {
    // A count beyond what arrived would read past the tick: only whole entries are read.
    size_t triplets = static_cast<size_t>(*n / 3);
    // With 9 values announced and 7 left, 3 triplets are cut to 2 and the seventh value stays
    // unread.
    if (triplets > stream.Remaining() / 3) {
      LogUtil::LogWarning("CharacterPhotonSync: " + std::to_string(*n) + " values announced, " +
                          std::to_string(stream.Remaining()) + " came, view " + std::to_string(ViewID()));
      triplets = stream.Remaining() / 3;
    }
    for (size_t i = 0; i < triplets; ++i) {
      const RoomValue* at = stream.ReceiveNext();
      const RoomValue* type = stream.ReceiveNext();
      const RoomValue* json = stream.ReceiveNext();
      // std::get_if gives null for a null pointer as well as for another type, so the test below
      // covers both. A dropped entry leaves lastPosition as it was.
      const auto* position = std::get_if<Vector3>(at);
      const auto* action = std::get_if<int32_t>(type);
      const auto* data = std::get_if<std::string>(json);
      if (position == nullptr || action == nullptr || data == nullptr) {
        LogUtil::LogWarning("CharacterPhotonSync: an action entry of the wrong kinds is dropped, view " +
                            std::to_string(ViewID()));
        continue;
      }
      OnStartAction(*action, *position, *data);
    }
  }
  // The first tick places the copy directly, since there is no earlier received position to glide
  // from. Later ticks only measure the gap left after all entries are handled, and FollowStep
  // covers it.
  if (isFirstFrame) {
    PlaceAt(lastPosition);
  } else if (character != nullptr) {
    distance = Vector3::Distance(character->LocalPosition(), lastPosition);
  }
  isFirstFrame = false;
}

void CharacterPhotonSync::PlaceAt(Vector3 position) {
  if (character == nullptr || character->Data == nullptr) return;
  character->Data->position = position;
  character->PositionDataSync();
}

void CharacterPhotonSync::OnStartAction(int32_t action, Vector3 position, const std::string& actionDataJson) {
  // Stored before the controller check, so a copy without a controller still follows the received
  // positions.
  lastPosition = position;
  if (actionController == nullptr) return;
  switch (static_cast<Act>(action)) {
    case Act::Idle:
      // Clears the direction that FollowStep sets on each frame of a run.
      if (character != nullptr && character->Data != nullptr) character->Data->RuntimeStat.SetMoveDirection({0.0f, 0.0f});
      actionController->StartAction(Act::Idle, true);
      break;
    case Act::AttackWeapon:
    case Act::AttackAuxiliary:
    case Act::Death:
      actionController->StartAction(static_cast<Act>(action), true);
      break;
    case Act::Run: {
      const MoveData received = DeserializeActionData<MoveData>(actionDataJson);
      // Only the direction is taken over; isMove is false whatever the owner sent, and the other
      // fields keep their defaults.
      MoveData data;
      data.dirction = received.dirction;
      data.isMove = false;
      actionController->StartAction(Act::Run, data, false);
      break;
    }
    case Act::Hit:
      actionController->StartAction(Act::Hit, DeserializeActionData<ProjectileHitData>(actionDataJson), true);
      break;
    case Act::MoveToPosition: {
      const MoveToTargetPositionData data = DeserializeActionData<MoveToTargetPositionData>(actionDataJson);
      // FollowStep does nothing while this action is active, so the copy has to stand at the start
      // position before the walk begins.
      PlaceAt(lastPosition);
      actionController->StartAction(Act::MoveToPosition, data, true);
      break;
    }
    default:
      // Dash, Skill, Stun, Knockback, MoveToNextMap and Rotate arrive but are not replayed.
      break;
  }
}

void CharacterPhotonSync::Update() { FollowStep(platform::Time::deltaTime()); }

void CharacterPhotonSync::FollowStep(float deltaTime) {
  if (view == nullptr || view->ViewID() == 0 || view->IsMine()) return;
  if (character == nullptr || character->Data == nullptr) return;
  if (actionController != nullptr && actionController->IsActive(Act::MoveToPosition)) return;
  Vector3& logical = character->Data->position;
  if (SamePosition(logical, lastPosition)) return;
  // During a run the gap is measured anew each frame, so the steps shrink as the copy gets closer;
  // otherwise distance keeps the value from the last Read and the speed is even.
  if (actionController != nullptr && actionController->IsActive(Act::Run)) {
    const Vector3 gap = lastPosition - logical;
    if (gap.sqrMagnitude() < POSITION_TOLERANCE) return;
    character->Data->RuntimeStat.SetMoveDirection({gap.x, gap.y});
    character->UpdateDirection();
    distance = gap.magnitude();
  }
  // With distance 2, a rate of 10 and frames of 0.02 s the step is 0.4, so a fixed distance is
  // covered in 5 frames, one tick interval. In a run the next step is 0.32, from the remaining
  // 1.6.
  const float step = distance * deltaTime * static_cast<float>(Rate());
  logical = MoveTowards(character->LocalPosition(), lastPosition, step);
  character->PositionDataSync();
}
