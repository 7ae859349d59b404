#pragma once
// A node of a scene: name, active flag, placement, children and components, all owned by the node.
//
// A node lives either in a scene of an engine, or in a template: a free-standing tree made with
// CreateTemplate and owned by the caller, whose components never run and which Instantiate copies
// into a scene. Nodes never move between a template and a scene.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"

namespace platform {

class Engine;
class Scene;

class SceneNode final : public Object {
 public:
  static std::unique_ptr<SceneNode> CreateTemplate(std::string name);

  ~SceneNode() override;
  SceneNode(const SceneNode&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  // This node and every ancestor are active (for a template too).
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // nullptr for a template node.
  Scene* scene() const { return scene_; }
  Engine* engine() const;
  bool IsTemplate() const { return scene_ == nullptr; }
  bool IsKeptAcrossLoads() const;
  // Destroy has begun on this node or an ancestor.
  bool IsBeingDestroyed() const;

  // Hierarchy.
  SceneNode* parent() const { return parent_; }
  SceneNode* root();
  size_t childCount() const { return children_.size(); }
  SceneNode* GetChild(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // A new active child, last among its siblings.
  SceneNode* CreateChild(std::string name);
  // Moves this node under `parent`, last among its siblings; nullptr makes it a root of its scene.
  // With worldPositionStays the world placement is kept, else the local one. Refused (logged,
  // false) for a parent below this node, across the template/scene boundary, for a template root,
  // or while either side is being destroyed.
  bool SetParent(SceneNode* parent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Descendant by path of child names, "a/b/c"; inactive ones included. The first child of a name
  // wins at each step. nullptr when missing.
  SceneNode* Find(std::string_view path) const;
  // This node is `ancestor` or lies below it.
  bool IsChildOf(const SceneNode* ancestor) const;

  // Placement. World values go through the parents (position with their rotation and scale).
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    TransformChanged();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    TransformChanged();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    TransformChanged();
  }
  // A number that changes whenever the node's place in the world may have changed (its own
  // transform, a parent's, or its parent), so that what is worked out from it can be kept until then.
  // Inline: the physics queries read it for every collider they test.
  uint64_t TransformVersion() const {
    if (!transformRead_) MarkTransformRead();
    return transformVersion_;
  }
  // Inline while the kept world position holds: the hit tests read it for every target they find.
  Vector3 position() const {
    if (parent_ == nullptr) return localPosition_;
    if (transformRead_ && positionVersion_ == transformVersion_) return position_;
    return WorkOutPosition();
  }
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  // World scale as the product of the local scales.
  Vector3 lossyScale() const;
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  // Components, in the order they were added.
  template <class T, class... Args>
    requires std::derived_from<T, Component>
  T* AddComponent(Args&&... args);
  // Adds an already made component; `cloner` copies it for Instantiate (nullptr: not copied).
  Component* AddComponentInstance(std::unique_ptr<Component> component, Component::CloneFn cloner);
  size_t componentCount() const { return components_.size(); }
  Component* GetComponentAt(size_t index) const {
    return index < components_.size() ? components_[index].get() : nullptr;
  }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This node and its descendants, depth first; inactive nodes only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This node and its ancestors, nearest first.
  template <class T>
  T* GetComponentInParent() const;

  // Visits this node's subtree depth first (node, then its children in order). A false return
  // from `visit` stops the walk. Returns false when stopped.
  template <class F>
  bool VisitSubtree(bool includeInactive, F&& visit) const;

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;

  explicit SceneNode(std::string name);

  // Recomputes the cached hierarchy state and delivers life-cycle calls where it changed.
  void RefreshState();
  // Moves the subtree into `scene`, registering its components with the engine.
  void AssignScene(Scene* scene);
  // Takes this node out of its parent's children or its scene's roots (nullptr for a template
  // root, which its caller owns).
  std::unique_ptr<SceneNode> TakeFromOwner();
  std::vector<std::unique_ptr<SceneNode>>* SiblingList();

  template <class T>
  static std::unique_ptr<Component> CloneAs(const Component& original);
  // A deep copy in template form (no scene, nothing awake), placed as if under `parent`.
  static std::unique_ptr<SceneNode> CloneTree(const SceneNode& original, const SceneNode* parent);

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;  // active in a loaded scene and not being destroyed
  bool destroying_ = false;
  // Components that asked for OnPlacementChanged. Before components_, so it outlives them when the
  // node goes.
  int placementWatchers_ = 0;
  Scene* scene_ = nullptr;
  SceneNode* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneNode>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  // Whether the version was read since the last change. A node not read is marked already, and so is
  // everything below it (reading one reads its parents), so a change stops going down there.
  mutable bool transformRead_ = false;
  uint64_t transformVersion_ = NextTransformVersion();
  // The world position as of positionVersion_: the queries of a step read it many times per node.
  mutable uint64_t positionVersion_ = 0;
  mutable Vector3 position_;
  static uint64_t NextTransformVersion();
  void TransformChanged();
  void MarkTransformRead() const;
  Vector3 WorkOutPosition() const;
  // GetComponent's answers by type (null ones too), so the searches of every step skip the casts.
  // Emptied whenever a component joins or leaves.
  mutable std::vector<std::pair<const std::type_info*, void*>> componentLookup_;
  void ComponentsChanged() { componentLookup_.clear(); }
  // The search behind GetComponent, the same for every type: the first component that cast
  // gives, remembered under type.
  void* FindComponent(const std::type_info* type, void* (*cast)(Component*)) const;
  template <class T>
  static void* CastComponent(Component* c) {
    return static_cast<void*>(dynamic_cast<T*>(c));
  }
};

template <class T>
std::unique_ptr<Component> SceneNode::CloneAs(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(original));
  } else if constexpr (std::is_default_constructible_v<T>) {
    return std::make_unique<T>();
  } else {
    return nullptr;
  }
}

template <class T, class... Args>
  requires std::derived_from<T, Component>
T* SceneNode::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Component::CloneFn cloner = &SceneNode::CloneAs<T>;
  if constexpr (!std::is_copy_constructible_v<T> && !std::is_default_constructible_v<T>) cloner = nullptr;
  AddComponentInstance(std::move(component), cloner);
  return raw;
}

template <class T>
T* SceneNode::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (const auto& [known, found] : componentLookup_)
    if (known == type) return static_cast<T*>(found);
  return static_cast<T*>(FindComponent(type, &CastComponent<T>));
}

template <class T>
std::vector<T*> SceneNode::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
bool SceneNode::VisitSubtree(bool includeInactive, F&& visit) const {
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!visit(*this)) return false;
  for (size_t i = 0; i < children_.size(); ++i)
    if (!children_[i]->VisitSubtree(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* SceneNode::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitSubtree(includeInactive, [&](const SceneNode& n) {
    found = n.GetComponent<T>();
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> SceneNode::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitSubtree(includeInactive, [&](const SceneNode& n) {
    for (const auto& c : n.components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* SceneNode::GetComponentInParent() const {
  for (const SceneNode* n = this; n != nullptr; n = n->parent_)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return node_ != nullptr ? node_->GetComponent<T>() : nullptr;
}

}  // namespace platform
