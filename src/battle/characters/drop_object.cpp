/*
 * Runs the life of one drop as a state machine advanced by OnUpdate. Refresh starts a flight,
 * GetDropPosition integrates it to rest, and Get, reached directly or at the end of a pull by a
 * pet, starts the rise that ends in Finish. Horizontal motion goes to the object's own node and
 * height to the lifted visual, with lastObjectPosition as the reference that the flight, the pull
 * and the rise share. The static queries turn physics hits into drops through one shared queue, so
 * the result of one query is gone once the next begins.
 */
#include "battle/characters/drop_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_setting.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "core/log_util.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/sprite_renderer.h"

namespace {

// The shared query buffers: every caller empties the queue before its next query.
std::array<platform::Collider2D*, DropObject::MAX_COLLISION_COUNT> colliders{};
std::array<platform::RaycastHit2D, DropObject::MAX_COLLISION_COUNT> hits{};
std::deque<DropObject*> collisionResult;

// Steps toward the target without overshooting: from 12 to 10 with a maxDelta of 0.5 gives 11.5,
// and from 10.3 it lands exactly on 10.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

const char* ToString(DropObject::DropObjectType type) {
  switch (type) {
    case DropObject::DropObjectType::Gold: return "Gold";
    case DropObject::DropObjectType::ItemEquip: return "ItemEquip";
    case DropObject::DropObjectType::ItemUse: return "ItemUse";
    case DropObject::DropObjectType::Goods: return "Goods";
  }
  return "Unknown";
}

DropObject::DropObject(const DropObject& other)
    : Unit(other),
      objectTransformPath(other.objectTransformPath),
      dropSetting(other.dropSetting),
      dropSettingAddress(other.dropSettingAddress),
      getEvent(other.getEvent),
      ownedGetEvent(other.ownedGetEvent) {}

const DropSetting& DropObject::Setting() const {
  return dropSetting != nullptr ? *dropSetting : DropSetting::Default();
}

// Must run before Refresh or SetAlpha have an effect, since it finds the visual, shadow and
// sensors they work on. Without the named child the node itself stands in as the visual.
void DropObject::OnCreat() {
  platform::SceneNode* own = node();
  if (own == nullptr) return;
  objectTransform = own->Find(objectTransformPath);
  if (objectTransform == nullptr) objectTransform = own;
  shadowTransform = own->Find("shadow");
  shadowImg = shadowTransform != nullptr ? shadowTransform->GetComponent<platform::SpriteRenderer>() : nullptr;
  // The shadow's own alpha is read before any fade changes it; SetAlpha scales from this value.
  if (shadowImg != nullptr) showdowAlpha = shadowImg->color().a;
  sensors = own->GetComponentsInChildren<CollisionParts>(true);
  // Only looks the asset up; the manager requests it before building its pools. If nothing is
  // found, Setting falls back to the defaults.
  if (dropSetting == nullptr && !dropSettingAddress.empty())
    if (ResourceManager* resources = ResourceManager::Instance())
      dropSetting = resources->GetScriptableData<DropSetting>(dropSettingAddress);
}

void DropObject::OnPush() { state = State::Sleep; }

void DropObject::OnDestroy() {
  getEvent = nullptr;
  ownedGetEvent.reset();
  shadowImg = nullptr;
}

// Resets what the previous life of a pooled drop left behind, including the pickup guard, the
// faded shadow and the disabled sensors.
void DropObject::Refresh(int amount) {
  Amount = amount;
  elapsed = 0.0f;
  state = State::Drop;
  IsGet = false;
  isLanded = false;
  bounceCount = 0;
  followTargetId = -1;
  endTime = World::DropDisapearTime();
  moveVec = Setting().GetStartMoveVector();
  // The x taken here predates the manager's placement of the drop. That does no harm, because
  // SetObjectPosition applies only differences in x.
  lastObjectPosition = platform::Vector2(LocalPosition().x, 0.0f);
  if (objectTransform != nullptr) objectTransform->SetLocalPosition(platform::Vector3::zero());
  SetAlpha(1.0f);
  SetSensors(true);
}

// Moves the node by the change in x since the last call, not to x itself. With a last x of 0 and
// the node placed at 300, a call with x 2 moves it to 302. When the visual is the node itself,
// height is recorded but not shown.
void DropObject::SetObjectPosition(float x, float height) {
  if (objectTransform != nullptr && objectTransform != node())
    objectTransform->SetLocalPosition(platform::Vector3(0.0f, height, 0.0f));
  platform::Vector3 position = LocalPosition();
  position.x += x - lastObjectPosition.x;
  LocalPosition(position);
  lastObjectPosition = platform::Vector2(x, height);
}

void DropObject::SetSensors(bool on) {
  for (CollisionParts* sensor : sensors)
    if (sensor != nullptr) sensor->SetIsOn(on);
}

// The value is a factor on the shadow's original alpha: 0.4 on a shadow of 0.5 gives 0.2.
void DropObject::SetAlpha(float alpha) {
  if (shadowImg == nullptr) return;
  platform::Color color = shadowImg->color();
  color.a = alpha * showdowAlpha;
  shadowImg->SetColor(color);
}

void DropObject::OnLand() { isLanded = true; }

bool DropObject::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  // The life time is checked before the state, so it also cuts short a pull or a rise still in
  // progress.
  if (endTime <= elapsed) {
    // Timed out: finished whatever it was doing, with no pickup.
    state = State::Finish;
    return true;
  }
  switch (state) {
    case State::FollowTarget: GetFollowPosition(deltaTime); break;
    case State::Get: UpdateGet(); break;
    case State::Drop: GetDropPosition(deltaTime); break;
    default: break;
  }
  return state == State::Finish;
}

void DropObject::GetDropPosition(float deltaTime) {
  const DropSetting& setting = Setting();
  const float t = setting.timeScale * deltaTime;
  // The position advances with the velocity from before this step; bounce, gravity and friction
  // below affect the next one.
  const platform::Vector2 v = moveVec;
  const float height = lastObjectPosition.y;
  float h = height + t * v.y;
  // Reaching the ground flips and damps the vertical speed: -8 with a bounciness of 0.5 becomes 4.
  // Gravity is skipped on this step and on the one that leaves the ground, as that one starts at
  // height 0.
  if (h <= 0.0f) {
    ++bounceCount;
    moveVec.y = -setting.bounciness * moveVec.y;
    h = 0.0f;
    if (bounceCount == 1) OnLand();
  } else if (height > 0.0f) {
    moveVec += setting.gravity * t;
  }
  // From the third ground contact on, upward speed is dropped, so the remaining motion is a slide.
  if (bounceCount >= 3 && moveVec.y > 0.0f) moveVec.y = 0.0f;
  // Friction takes its share per step on the ground, whatever deltaTime is. At 0.5, a slide of 100
  // halves each step and falls below the rest speed of 0.00001 after 24 steps.
  if (h == 0.0f && setting.friction > 0.0f) {
    const float loss = moveVec.x * setting.friction;
    moveVec.x = std::fabs(loss) >= std::fabs(moveVec.x) ? 0.0f : moveVec.x - loss;
  }
  SetObjectPosition(lastObjectPosition.x + t * v.x, h);
  if (moveVec.sqrMagnitude() < REST_SQR_SPEED) {
    state = State::Idle;
    OnDropBounceEnd();
  }
}

bool DropObject::Get() {
  if (IsGet) return false;
  SetSensors(false);
  // Set before the channel is raised, so a listener that calls Get again is refused and the pickup
  // is raised once per life.
  IsGet = true;
  if (getEvent != nullptr) getEvent->Raise(RuntimeID());
  getStartTime = elapsed;
  currentGetStartPosition = lastObjectPosition;
  currentGetEndPosition = Setting().GetGetEndPosition(currentGetStartPosition);
  state = State::Get;
  return true;
}

void DropObject::UpdateGet() {
  const DropSetting& setting = Setting();
  const float e = elapsed - getStartTime;
  float alpha = 1.0f;
  const platform::Vector2 position = setting.GetGetPosition(currentGetStartPosition, currentGetEndPosition, e, alpha);
  SetObjectPosition(position.x, position.y);
  SetAlpha(alpha);
  // Measured in unscaled time since the pickup; timeScale speeds up the curves inside
  // GetGetPosition but not this end.
  if (e > setting.getDuration) state = State::Finish;
}

bool DropObject::FollowTarget(Character* pet) {
  if (IsGet || state == State::FollowTarget || pet == nullptr) return false;
  SetSensors(false);
  followSpeed = Setting().GetFollowStartSpeed();
  // Keeps the id, not the pointer, so the pet is looked up again each step and may disappear
  // during the pull.
  followTargetId = pet->RuntimeID();
  state = State::FollowTarget;
  return true;
}

void DropObject::GetFollowPosition(float deltaTime) {
  Character* pet = nullptr;
  if (followTargetId != -1 && CharacterManager::HasInstance()) pet = CharacterManager::Instance()->Get(followTargetId);
  // Stays true when the pet is gone, so the drop is then picked up where it is.
  bool arrived = true;
  if (pet == nullptr || pet->node() == nullptr) {
    followTargetId = -1;
  } else {
    followSpeed += Setting().followSpeedAcc * deltaTime;
    const float step = followSpeed * deltaTime;
    platform::SceneNode* own = node();
    const platform::Vector3 from = own->position();
    const platform::Vector3 to = pet->node()->position();
    const platform::Vector3 offset = to - from;
    const float d = offset.magnitude();
    if (step >= d) {
      own->SetPosition(to);
    } else {
      if (d > 1e-5f) own->SetPosition(from + offset * (step / d));
      // With 100 left and a step of 60, 40 remain, which is within the arrival distance; with 200
      // left, 140 remain and the pull goes on.
      arrived = d - step <= FOLLOW_ARRIVE_DISTANCE;
    }
  }
  const float height = MoveTowards(lastObjectPosition.y, FOLLOW_HEIGHT, FOLLOW_HEIGHT_SPEED * deltaTime);
  // The node moved itself: the horizontal reference stays, only the height changes.
  SetObjectPosition(lastObjectPosition.x, height);
  if (arrived) Get();
}

// The hero's body collects only drops at rest, while OnTouch calls Get in whatever state the drop
// is.
void DropObject::OnCollisionByHero() {
  if (state == State::Idle) Get();
}

void DropObject::OnCollisionByPet(Character* pet) {
  // One ground contact is enough: a drop still bouncing can be pulled, one on its first arc
  // cannot.
  if (!isLanded) return;
  if (state == State::Sleep || state == State::Drop || state == State::Idle) FollowTarget(pet);
}

// The first sensor speaks for the rest, because SetSensors switches them together.
bool DropObject::IsActiveSensor() const {
  return !sensors.empty() && sensors.front() != nullptr && sensors.front()->IsOn();
}

platform::Vector3 DropObject::GetLabelPosition() const {
  if (objectTransform != nullptr) return objectTransform->position();
  return node() != nullptr ? node()->position() : platform::Vector3::zero();
}

void DropObject::SetSadowSize(float width) {
  if (shadowTransform == nullptr || shadowImg == nullptr || shadowImg->sprite() == nullptr) return;
  const float pixels = shadowImg->sprite()->rectSize.x;
  if (pixels == 0.0f) return;
  platform::Vector3 scale = shadowTransform->localScale();
  // A width of 50 on a sprite 100 wide gives a scale of 100. The division is why a zero sprite
  // width returns early.
  scale.x = width / pixels * 200.0f;
  shadowTransform->SetLocalScale(scale);
}

int DropObject::GetCollisionMask() {
  // Computed on first use and cached; -1 marks it as not yet computed.
  if (collisionMask == -1) collisionMask = platform::LayerMask::GetMask({LAYER_NAME});
  return collisionMask;
}

void DropObject::Collect(platform::Collider2D* collider) {
  if (collider == nullptr || !collider->CompareTag(COLLISION_TAG_NAME) || collider->node() == nullptr) return;
  CollisionParts* parts = collider->node()->GetComponent<CollisionParts>();
  if (parts == nullptr) return;
  if (parts->Owner() == nullptr) {
    LogUtil::LogError("CollisionParts.owner is null!");
    return;
  }
  // Gold is most of what a sweep finds: its exact kind is cast without the search of the class tree.
  Unit* owner = parts->Owner();
  DropObject* drop =
      typeid(*owner) == typeid(DropGold) ? static_cast<DropGold*>(owner) : dynamic_cast<DropObject*>(owner);
  // Nothing removes duplicates: a drop with two sensors in the area is queued twice, and the IsGet
  // guard makes a second Get return false.
  if (drop != nullptr) collisionResult.push_back(drop);
}

std::deque<DropObject*>& DropObject::GetDropObjectFromCollider(platform::Vector3 position, float radius) {
  const int count = platform::Physics2D::OverlapCircleNonAlloc(platform::Vector2(position.x, position.y), radius,
                                                               colliders.data(), MAX_COLLISION_COUNT,
                                                               GetCollisionMask());
  // The returned queue is this same object, so clearing it here also empties what an earlier
  // caller still refers to.
  collisionResult.clear();
  for (int i = 0; i < count; ++i) Collect(colliders[static_cast<size_t>(i)]);
  return collisionResult;
}

std::deque<DropObject*>& DropObject::GetDropObjectFromRaycast(platform::Vector3 origin, platform::Vector3 direction) {
  const int count = platform::Physics2D::RaycastNonAlloc(
      platform::Vector2(origin.x, origin.y), platform::Vector2(direction.x, direction.y), hits.data(),
      MAX_COLLISION_COUNT, std::numeric_limits<float>::infinity(), GetCollisionMask());
  collisionResult.clear();
  for (int i = 0; i < count; ++i) Collect(hits[static_cast<size_t>(i)].collider);
  return collisionResult;
}
