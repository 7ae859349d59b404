#include "platform/scene_node.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace platform {
namespace {

float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

Vector3 SafeDivide(Vector3 a, Vector3 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)}; }

}  // namespace

std::unique_ptr<SceneNode> SceneNode::CreateTemplate(std::string name) {
  auto node = std::unique_ptr<SceneNode>(new SceneNode(std::move(name)));
  node->RefreshState();
  return node;
}

SceneNode::SceneNode(std::string name) : name_(std::move(name)) {}

SceneNode::~SceneNode() = default;

Engine* SceneNode::engine() const { return scene_ != nullptr ? scene_->engine_ : nullptr; }

bool SceneNode::IsKeptAcrossLoads() const { return scene_ != nullptr && scene_->kept_; }

bool SceneNode::IsBeingDestroyed() const {
  for (const SceneNode* n = this; n != nullptr; n = n->parent_)
    if (n->destroying_) return true;
  return false;
}

SceneNode* SceneNode::root() {
  SceneNode* n = this;
  while (n->parent_ != nullptr) n = n->parent_;
  return n;
}

void SceneNode::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshState();
}

void SceneNode::RefreshState() {
  const bool wasActive = activeInHierarchy_;
  const bool wasLive = live_;
  activeInHierarchy_ = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  live_ = activeSelf_ && !destroying_ &&
          (parent_ != nullptr ? parent_->live_ : (scene_ != nullptr && scene_->loaded_));
  if (wasActive == activeInHierarchy_ && wasLive == live_) return;
  // The calls may add components or children (made in the right state already) and may move
  // children away (refreshed by the move); nothing is freed meanwhile, since destruction from
  // inside a call is deferred.
  if (wasLive != live_) {
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->OnActiveChanged();
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->SyncLife();
  }
  if (children_.empty()) return;
  // A snapshot of the children, on the stack for the usual few: shown and hidden list cells and
  // pooled items pass here every frame.
  constexpr size_t kInline = 16;
  std::array<SceneNode*, kInline> inlineChildren;
  std::vector<SceneNode*> manyChildren;
  SceneNode** children = inlineChildren.data();
  const size_t count = children_.size();
  if (count > kInline) {
    manyChildren.resize(count);
    children = manyChildren.data();
  }
  for (size_t i = 0; i < count; ++i) children[i] = children_[i].get();
  for (size_t i = 0; i < count; ++i)
    if (children[i]->parent_ == this) children[i]->RefreshState();
}

void SceneNode::AssignScene(Scene* scene) {
  scene_ = scene;
  if (scene != nullptr)
    for (auto& c : components_)
      if (c->slot_ < 0) scene->engine_->Register(c.get());
  for (auto& child : children_) child->AssignScene(scene);
}

SceneNode* SceneNode::CreateChild(std::string name) {
  auto child = std::unique_ptr<SceneNode>(new SceneNode(std::move(name)));
  SceneNode* raw = child.get();
  raw->parent_ = this;
  raw->scene_ = scene_;
  children_.push_back(std::move(child));
  raw->RefreshState();
  return raw;
}

std::vector<std::unique_ptr<SceneNode>>* SceneNode::SiblingList() {
  if (parent_ != nullptr) return &parent_->children_;
  if (scene_ != nullptr) return &scene_->roots_;
  return nullptr;
}

std::unique_ptr<SceneNode> SceneNode::TakeFromOwner() {
  auto* list = SiblingList();
  if (list == nullptr) return nullptr;
  // From the back: nodes that move in numbers (pooled items, parked windows) are mostly the newest.
  auto it = std::find_if(list->rbegin(), list->rend(), [this](const auto& p) { return p.get() == this; });
  if (it == list->rend()) return nullptr;
  std::unique_ptr<SceneNode> owned = std::move(*it);
  list->erase(std::next(it).base());
  return owned;
}

bool SceneNode::SetParent(SceneNode* newParent, bool worldPositionStays) {
  if (newParent == parent_) return true;
  auto refuse = [&](const char* why) {
    Log::Error("SetParent(" + name_ + "): " + why);
    return false;
  };
  if (newParent != nullptr && newParent->IsChildOf(this)) return refuse("the new parent lies below the node");
  if (IsTemplate() && parent_ == nullptr) return refuse("a template root belongs to its owner");
  if (newParent == nullptr && IsTemplate()) return refuse("a template node needs a parent");
  if (newParent != nullptr && newParent->IsTemplate() != IsTemplate())
    return refuse("nodes do not move between a template and a scene");
  if (newParent != nullptr && newParent->engine() != engine()) return refuse("the new parent runs in another engine");
  if (IsBeingDestroyed() || (newParent != nullptr && newParent->IsBeingDestroyed()))
    return refuse("being destroyed");

  const Vector3 worldPosition = worldPositionStays ? position() : Vector3();
  const Quaternion worldRotation = worldPositionStays ? rotation() : Quaternion::identity();
  const Vector3 worldScale = worldPositionStays ? lossyScale() : Vector3::one();
  std::unique_ptr<SceneNode> self = TakeFromOwner();
  parent_ = newParent;
  TransformChanged();
  Scene* target = newParent != nullptr ? newParent->scene_ : scene_;
  if (newParent != nullptr) newParent->children_.push_back(std::move(self));
  else target->roots_.push_back(std::move(self));
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    localScale_ = SafeDivide(worldScale, newParent != nullptr ? newParent->lossyScale() : Vector3::one());
    TransformChanged();
  }
  if (target != scene_) AssignScene(target);
  RefreshState();
  return true;
}

int SceneNode::GetSiblingIndex() const {
  auto* list = const_cast<SceneNode*>(this)->SiblingList();
  if (list == nullptr) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneNode::SetSiblingIndex(int index) {
  auto* list = SiblingList();
  if (list == nullptr) return;
  const int from = GetSiblingIndex();
  const int last = static_cast<int>(list->size()) - 1;
  const int to = std::clamp(index, 0, last);
  if (from == to) return;
  std::unique_ptr<SceneNode> self = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(self));
}

void SceneNode::SetAsLastSibling() {
  auto* list = SiblingList();
  // Already last: the move would find it there and change nothing, after a search of the list.
  if (list == nullptr || (!list->empty() && list->back().get() == this)) return;
  SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

SceneNode* SceneNode::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const SceneNode* current = this;
  size_t start = 0;
  while (current != nullptr && start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    const std::string_view part = path.substr(start, slash - start);
    const SceneNode* next = nullptr;
    for (const auto& child : current->children_) {
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    }
    current = next;
    start = slash + 1;
  }
  return const_cast<SceneNode*>(current);
}

bool SceneNode::IsChildOf(const SceneNode* ancestor) const {
  for (const SceneNode* n = this; n != nullptr; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

uint64_t SceneNode::NextTransformVersion() {
  static uint64_t last = 0;
  return ++last;
}

void SceneNode::TransformChanged() {
  if (!transformRead_) return;
  transformRead_ = false;
  transformVersion_ = NextTransformVersion();
  if (placementWatchers_ > 0)
    for (const auto& c : components_) c->OnPlacementChanged();
  // A child not read since its last change has nothing to tell, and neither has anything below it.
  for (const auto& child : children_)
    if (child->transformRead_) child->TransformChanged();
}

void SceneNode::MarkTransformRead() const {
  for (const SceneNode* at = this; at != nullptr && !at->transformRead_; at = at->parent_) at->transformRead_ = true;
}

namespace {
// Exactly the identity rotation and the unit scale, told by their bits in four integer tests. The
// float test stays behind it for the signed zeros, which it takes as plain too.
bool PlainBits(const Quaternion& q, const Vector3& s) {
  constexpr uint32_t kOne = 0x3f800000;
  static_assert(sizeof(Quaternion) == 16 && sizeof(Vector3) == 12);
  const auto* rotationBytes = reinterpret_cast<const unsigned char*>(&q);
  const auto* scaleBytes = reinterpret_cast<const unsigned char*>(&s);
  uint64_t rotationXY, rotationZW, scaleXY;
  uint32_t scaleZ;
  std::memcpy(&rotationXY, rotationBytes, 8);
  std::memcpy(&rotationZW, rotationBytes + 8, 8);
  std::memcpy(&scaleXY, scaleBytes, 8);
  std::memcpy(&scaleZ, scaleBytes + 8, 4);
  // Read in place, two parts at a time (little-endian: the second part in the high half).
  return rotationXY == 0 && rotationZW == uint64_t{kOne} << 32 && scaleXY == (uint64_t{kOne} << 32 | kOne) &&
         scaleZ == kOne;
}

bool PassesPlainUnchanged(Vector3 v) {
  constexpr uint32_t kExponent = 0x7f800000, kNegativeZero = 0x80000000;
  for (const float part : {v.x, v.y, v.z}) {
    const uint32_t bits = std::bit_cast<uint32_t>(part);
    if ((bits & kExponent) == kExponent || bits == kNegativeZero) return false;
  }
  return true;
}
}  // namespace

Vector3 SceneNode::TransformPoint(Vector3 local) const {
  // From this node up to its root, one node's step at a time; most nodes neither turn nor scale,
  // and their step is a sum.
  Vector3 point = local;
  for (const SceneNode* at = this; at != nullptr; at = at->parent_) {
    const bool plain = PlainBits(at->localRotation_, at->localScale_) ||
                       (at->localRotation_ == Quaternion::identity() && at->localScale_ == Vector3::one());
    point = at->localPosition_ + (plain ? point : at->localRotation_ * Vector3::Scale(at->localScale_, point));
  }
  return point;
}

namespace {
// One node's step from its parent's space into its own.
Vector3 IntoLocal(Vector3 inParent, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const Vector3 offset = inParent - position;
  // A plain node turns nothing and divides by one: the full sum gives the offset back bit for bit,
  // unless a part is not finite or is a negative zero (its zero terms would make that +0).
  if (PlainBits(rotation, scale) && PassesPlainUnchanged(offset)) return offset;
  return SafeDivide(rotation.Inverse() * offset, scale);
}
}  // namespace

Vector3 SceneNode::InverseTransformPoint(Vector3 world) const {
  // The root's step comes first, so the chain is listed from this node up and walked back down;
  // a chain deeper than the list takes the steps by recursion.
  constexpr size_t kListed = 32;
  std::array<const SceneNode*, kListed> chain;
  size_t count = 0;
  const SceneNode* at = this;
  for (; at != nullptr && count < kListed; at = at->parent_) chain[count++] = at;
  Vector3 point = at != nullptr ? at->InverseTransformPoint(world) : world;
  while (count > 0) {
    const SceneNode* node = chain[--count];
    point = IntoLocal(point, node->localPosition_, node->localRotation_, node->localScale_);
  }
  return point;
}

Vector3 SceneNode::WorkOutPosition() const {
  const uint64_t version = TransformVersion();
  if (positionVersion_ != version) {
    positionVersion_ = version;
    position_ = parent_->TransformPoint(localPosition_);
  }
  return position_;
}

void SceneNode::SetPosition(Vector3 world) {
  localPosition_ = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
  TransformChanged();
}

Quaternion SceneNode::rotation() const {
  return parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
}

void SceneNode::SetRotation(Quaternion world) {
  localRotation_ = parent_ != nullptr ? parent_->rotation().Inverse() * world : world;
  TransformChanged();
}

Vector3 SceneNode::lossyScale() const {
  return parent_ != nullptr ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

std::unique_ptr<SceneNode> SceneNode::CloneTree(const SceneNode& original, const SceneNode* parent) {
  auto copy = std::unique_ptr<SceneNode>(new SceneNode(original.name_));
  copy->activeSelf_ = original.activeSelf_;
  copy->activeInHierarchy_ = original.activeSelf_ && (parent == nullptr || parent->activeInHierarchy_);
  copy->localPosition_ = original.localPosition_;
  copy->localRotation_ = original.localRotation_;
  copy->localScale_ = original.localScale_;
  for (const auto& c : original.components_) {
    std::unique_ptr<Component> clone = c->cloner_ != nullptr ? c->cloner_(*c) : nullptr;
    if (clone == nullptr) {
      Log::Error("Instantiate(" + original.name_ + "): a component of this node cannot be copied");
      continue;
    }
    clone->node_ = copy.get();
    clone->cloner_ = c->cloner_;
    copy->components_.push_back(std::move(clone));
  }
  copy->ComponentsChanged();
  for (const auto& child : original.children_) {
    auto childCopy = CloneTree(*child, copy.get());
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

void* SceneNode::FindComponent(const std::type_info* type, void* (*cast)(Component*)) const {
  void* found = nullptr;
  for (const auto& c : components_)
    if ((found = cast(c.get())) != nullptr) break;
  componentLookup_.emplace_back(type, found);
  return found;
}

Component* SceneNode::AddComponentInstance(std::unique_ptr<Component> component, Component::CloneFn cloner) {
  if (component == nullptr) return nullptr;
  Component* raw = component.get();
  raw->node_ = this;
  raw->cloner_ = cloner;
  components_.push_back(std::move(component));
  ComponentsChanged();
  raw->OnActiveChanged();
  if (scene_ != nullptr) scene_->engine_->Register(raw);
  raw->SyncLife();
  return raw;
}

}  // namespace platform
