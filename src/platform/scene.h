#pragma once
// A scene: a named set of root nodes. Built by a registered builder when loaded; nodes made while it
// is being built wake (Awake, OnEnable) together once the build is over.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene_node.h"

namespace platform {

class Engine;

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  // Built and not unloaded; only loaded scenes run their nodes.
  bool isLoaded() const { return loaded_; }
  // The scene that holds the nodes kept across scene loads.
  bool isKeptScene() const { return kept_; }
  Engine& engine() const { return *engine_; }

  // A new active root node, last among the roots.
  SceneNode* CreateNode(std::string name);
  size_t rootCount() const { return roots_.size(); }
  SceneNode* GetRoot(size_t index) const { return index < roots_.size() ? roots_[index].get() : nullptr; }
  std::vector<SceneNode*> GetRootNodes() const;

 private:
  friend class Engine;
  friend class SceneNode;

  Scene(Engine& engine, std::string name, bool kept);

  Engine* engine_;
  std::string name_;
  bool loaded_ = false;
  bool kept_ = false;
  std::vector<std::unique_ptr<SceneNode>> roots_;
};

}  // namespace platform
